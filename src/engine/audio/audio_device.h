#pragma once
/// The output that OpenAL plays into: the system's default device, or a loopback device that plays only when it is
/// asked to render, for tests. Opening one makes its context current; only one is open at a time.
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    /// The default device, or null when there is none (`why` then says what failed).
    static std::unique_ptr<AudioDevice> openDefault(std::string& why);
    /// A loopback device mixing stereo floats at `rate` frames a second, or null (`why` says why).
    static std::unique_ptr<AudioDevice> openLoopback(int rate, std::string& why);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool loopback() const;
    int rate() const { return rate_; }
    /// Mixes `frames` stereo frames into `out` (2 x frames floats); loopback devices only.
    void render(float* out, std::size_t frames);

private:
    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles, int rate);
    static std::unique_ptr<AudioDevice> finishOpening(std::unique_ptr<Handles> handles, const int* attributes, int rate,
                                                      std::string& why);

    std::unique_ptr<Handles> handles_;
    int rate_ = 0;
};

}  // namespace engine
