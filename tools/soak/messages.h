#pragma once
/// Messages such as the phone's native side sends the game (the store, the ad network, the system): well-formed ones
/// with the fields and values it would send, and malformed ones (cut short, junk, unknown methods), at random.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace soak {

struct NativeMessage {
    std::string method;
    std::string text;
    /// Whether a real native side could send it; the game may refuse the others, and log that it did.
    bool wellFormed = true;
};

class MessageMaker {
public:
    /// `productKeys` are the store's products, as the pay table names them.
    explicit MessageMaker(std::vector<std::string> productKeys) : productKeys_(std::move(productKeys)) {}

    NativeMessage make(std::mt19937_64& random);

private:
    NativeMessage wellFormed(std::mt19937_64& random);
    NativeMessage malformed(std::mt19937_64& random);
    std::string product(std::mt19937_64& random) const;
    std::string token(std::mt19937_64& random);

    std::vector<std::string> productKeys_;
    std::vector<std::string> tokens_;
};

}  // namespace soak
