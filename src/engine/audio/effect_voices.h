#pragma once
/// A small fixed pool of OpenAL sources that play one-shot effects. When every source is busy, the one that started
/// first gives way to the new effect.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class EffectVoices {
public:
    explicit EffectVoices(std::size_t count);
    ~EffectVoices();
    EffectVoices(const EffectVoices&) = delete;
    EffectVoices& operator=(const EffectVoices&) = delete;

    /// Starts a decoded clip at once. Returns false when no source could be made.
    bool play(unsigned buffer, float gain, float pitch);
    void stopAll();
    void setPaused(bool paused);
    /// Sources sounding now.
    std::size_t playing() const;

private:
    struct Voice {
        unsigned source = 0;
        std::uint64_t started = 0;
    };

    Voice* freeOrOldest();

    std::vector<Voice> voices_;
    std::uint64_t starts_ = 0;
};

}  // namespace engine
