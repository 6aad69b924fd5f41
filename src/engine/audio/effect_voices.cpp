/*
 * Plays decoded clips on sources made once in the constructor and reused until destruction. play()
 * asks freeOrOldest() for a source, and OpenAL's own source state decides which ones are busy, so
 * nothing has to be told when an effect ends.
 */
#include "engine/audio/effect_voices.h"

#include <AL/al.h>

#include <algorithm>

namespace engine {
namespace {

ALint stateOf(unsigned source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

EffectVoices::EffectVoices(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        // The pool keeps the sources made so far; with none at all, play() returns false.
        if (alGetError() != AL_NO_ERROR) break;
        // At the listener, so that nothing pans or fades with distance.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        voices_.push_back({.source = source});
    }
}

EffectVoices::~EffectVoices() {
    for (const Voice& voice : voices_) {
        alSourceStop(voice.source);
        // Lets go of the clip's buffer, since OpenAL will not delete a buffer that a source still
        // holds.
        alSourcei(voice.source, AL_BUFFER, 0);
        alDeleteSources(1, &voice.source);
    }
}

EffectVoices::Voice* EffectVoices::freeOrOldest() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        const ALint state = stateOf(voice.source);
        if (state == AL_STOPPED || state == AL_INITIAL) return &voice;
        // Paused voices count as busy. With starts 7, 5 and 6 all busy, the voice numbered 5 is
        // taken.
        if (!oldest || voice.started < oldest->started) oldest = &voice;
    }
    return oldest;
}

bool EffectVoices::play(unsigned buffer, float gain, float pitch) {
    Voice* voice = freeOrOldest();
    if (!voice) return false;
    // OpenAL refuses a new buffer on a playing or paused source, so the stop comes first.
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, ALint(buffer));
    alSourcef(voice->source, AL_GAIN, gain);
    alSourcef(voice->source, AL_PITCH, pitch);
    alSourcePlay(voice->source);
    voice->started = ++starts_;
    return true;
}

void EffectVoices::stopAll() {
    for (const Voice& voice : voices_) alSourceStop(voice.source);
}

void EffectVoices::setPaused(bool paused) {
    for (const Voice& voice : voices_) {
        // Only paused voices resume; starting a stopped one would sound its old effect again.
        const ALint state = stateOf(voice.source);
        if (paused && state == AL_PLAYING) alSourcePause(voice.source);
        if (!paused && state == AL_PAUSED) alSourcePlay(voice.source);
    }
}

std::size_t EffectVoices::playing() const {
    return std::size_t(std::count_if(voices_.begin(), voices_.end(),
                                     [](const Voice& voice) { return stateOf(voice.source) == AL_PLAYING; }));
}

}  // namespace engine
