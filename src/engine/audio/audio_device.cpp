/*
 * Opens an OpenAL device, either the default one or a loopback one that mixes on request, and
 * makes its context current. Both ways in claim a process-wide flag, gather what they open in a
 * Handles object and pass it to finishOpening, which adds the context and builds the AudioDevice.
 * A failure at any step sets the reason and returns null, and the Handles destructor undoes
 * whatever had been done by then.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <atomic>

namespace engine {
namespace {

// OpenAL has one current context for the whole process, so two open devices would fight over it.
std::atomic<bool> deviceOpen{false};

}  // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    // Set only for a loopback device, so it also tells the two kinds apart.
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    // True only for the opener that took the flag, so a refused second opener does not release the
    // first one's claim.
    bool claimed = false;

    // Runs in reverse order of opening: the context is made not current, then destroyed, then its
    // device is closed. The flag is cleared last, so that no other opener gets in while the old
    // device is still there.
    ~Handles() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
        if (claimed) deviceOpen = false;
    }
};

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles, int rate) : handles_(std::move(handles)), rate_(rate) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::openDefault(std::string& why) {
    auto handles = std::make_unique<Handles>();
    // The exchange sets the flag and reads its old value in one step, so of two threads opening at
    // once only one gets through.
    if (deviceOpen.exchange(true)) {
        why = "another audio output is already open";
        return nullptr;
    }
    handles->claimed = true;
    handles->device = alcOpenDevice(nullptr);
    if (!handles->device) {
        why = "no audio device could be opened";
        return nullptr;
    }
    ALCint rate = 0;
    // Asks the device for its own rate, as no attributes are passed to request one.
    alcGetIntegerv(handles->device, ALC_FREQUENCY, 1, &rate);
    return finishOpening(std::move(handles), nullptr, rate, why);
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int rate, std::string& why) {
    auto handles = std::make_unique<Handles>();
    if (deviceOpen.exchange(true)) {
        why = "another audio output is already open";
        return nullptr;
    }
    handles->claimed = true;
    // Loopback is an OpenAL extension, so its presence is checked and its functions are fetched by
    // name at run time.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        why = "OpenAL has no loopback device";
        return nullptr;
    }
    auto openLoopbackDevice =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    handles->renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    handles->device = openLoopbackDevice ? openLoopbackDevice(nullptr) : nullptr;
    if (!handles->device || !handles->renderSamples) {
        why = "the loopback device could not be opened";
        return nullptr;
    }
    // Plain stereo with no limiter or head model, so that tests read exactly what the sources play.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    return finishOpening(std::move(handles), attributes, rate, why);
}

std::unique_ptr<AudioDevice> AudioDevice::finishOpening(std::unique_ptr<Handles> handles, const int* attributes,
                                                        int rate, std::string& why) {
    // Null attributes, as for the default device, leave the settings to OpenAL.
    handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) {
        why = "OpenAL could not make a context on the device";
        return nullptr;
    }
    // This asks the current context, so it has to come after the context is made current.
    if (!alIsExtensionPresent("AL_EXT_FLOAT32")) {
        why = "OpenAL cannot play float samples";
        return nullptr;
    }
    // Every sound is heard at full strength wherever its source is.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles), rate));
}

bool AudioDevice::loopback() const {
    return handles_->renderSamples != nullptr;
}

void AudioDevice::render(float* out, std::size_t frames) {
    // On the default device this does nothing and leaves the buffer as it was. On loopback, out
    // needs room for two floats per frame, to suit the stereo float format asked for in
    // openLoopback.
    if (handles_->renderSamples) handles_->renderSamples(handles_->device, out, ALCsizei(frames));
}

}  // namespace engine
