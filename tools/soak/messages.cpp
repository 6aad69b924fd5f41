/*
 * Turns a caller's random generator into messages for the game, about one in three of them
 * malformed. MessageMaker::make chooses the branch, and both branches draw from the fixed name
 * lists and the maker's product keys. The only state that changes between calls is the list of
 * purchase tokens already used, which lets a later purchase repeat an earlier one. A message thus
 * depends on the generator's state and on the calls made before it.
 */
#include "messages.h"

#include <array>

namespace soak {
namespace {

/// The tags that the rewarded videos of the game pay out under.
constexpr std::array videoTags{"FreePower", "LosePanel", "buyGold", "BoxFree", "loseBuyStep",
                               "winPlay",   "google",    "lottery", "AdFree"};
/// Every method the game answers, for the malformed messages to aim at.
constexpr std::array methods{"GoogleCallBack",     "PayReward",       "CommodityPricesSave",
                             "SaveGoogleID",       "ShowProductList", "PayError",
                             "OpenQuit",           "ResultVideo",     "ResultVideo1",
                             "VideoCallBack2",     "ReshFreeBtn",     "UnVideoCallBack",
                             "HasVideo",           "showVideo",       "SaveDataBase",
                             "invokeMetaCallback", "IOSToU",          "ProvideContent",
                             "ReissueOrder",       "openpop",         "closepop"};

// The range must not be empty, since size minus one would wrap around. The element comes back as a
// copy, so it outlives later changes to the range.
template <typename Range>
auto pick(std::mt19937_64& random, const Range& range) {
    return range[std::uniform_int_distribution<std::size_t>(0, std::size(range) - 1)(random)];
}

// Gives 0 to below - 1, so `below` must be at least 1; roll(random, 3) == 0 holds one time in
// three.
int roll(std::mt19937_64& random, int below) {
    return std::uniform_int_distribution<int>(0, below - 1)(random);
}

std::string junk(std::mt19937_64& random) {
    // The long number exceeds 64 bits, and the bytes ff fe cannot occur in valid UTF-8.
    static constexpr std::array pieces{
        "#",    "##", ",",  "|",  " ",    "true", "-1", "99999999999999999999", "\xff\xfe", "\xe2\x9d\xa4",
        "%s%n", "\\", "\"", "{}", "null", "0",    "nan"};
    std::string text;
    // Zero to seven pieces, so the text can come out empty.
    const int count = roll(random, 8);
    for (int i = 0; i < count; ++i) text += pick(random, pieces);
    if (roll(random, 20) == 0) text.append(std::size_t(roll(random, 20000)), 'x');  // a very long one
    return text;
}

}  // namespace

NativeMessage MessageMaker::make(std::mt19937_64& random) {
    return roll(random, 3) == 0 ? malformed(random) : wellFormed(random);
}

std::string MessageMaker::product(std::mt19937_64& random) const {
    return productKeys_.empty() ? std::string("none") : pick(random, productKeys_);
}

// Mostly a new purchase token; now and then one the store told of before, as a store may.
std::string MessageMaker::token(std::mt19937_64& random) {
    // Testing for an empty list first keeps pick from an empty range; after that, one call in four
    // repeats a token.
    if (!tokens_.empty() && roll(random, 4) == 0) return pick(random, tokens_);
    tokens_.push_back("soak-token-" + std::to_string(random()));
    return tokens_.back();
}

NativeMessage MessageMaker::wellFormed(std::mt19937_64& random) {
    switch (roll(random, 12)) {
        case 0: {
            const std::string key = product(random);
            return {"GoogleCallBack", key + "#com.example.vantrope#" + key + "#" + token(random)};
        }
        case 1: return {"PayReward", product(random)};
        case 2: return {"PayError", product(random) + "#cancelled by the player"};
        case 3: {
            // With keys a, b and c drawn, this builds "a#$1.99|b#$2.99|c#$3.99"; the draws are
            // independent, so a key may repeat.
            std::string prices;
            for (int i = 0; i < 3; ++i)
                prices += (i ? "|" : "") + product(random) + "#$" + std::to_string(i + 1) + ".99";
            return {"CommodityPricesSave", prices};
        }
        case 4:
            return {"invokeMetaCallback",
                    std::string(roll(random, 2) ? "6" : "7") + "," + (roll(random, 2) ? "true" : "false")};
        case 5: return {roll(random, 2) ? "ResultVideo" : "ResultVideo1", pick(random, videoTags)};
        case 6: return {"VideoCallBack2", ""};
        case 7: return {"ReshFreeBtn", ""};
        case 8: return {"UnVideoCallBack", ""};
        case 9: return {"OpenQuit", ""};
        case 10: return {"SaveGoogleID", "player-" + std::to_string(roll(random, 1000))};
        // Only a roll of 11 lands here, so each of these five names comes up about once in sixty
        // well-formed messages.
        default: return {pick(random, std::array{"HasVideo", "showVideo", "SaveDataBase", "IOSToU", "openpop"}), ""};
    }
}

NativeMessage MessageMaker::malformed(std::mt19937_64& random) {
    NativeMessage message{pick(random, methods), junk(random), false};
    // Renaming comes before the purchase check below, so an unknown method always keeps its junk
    // text.
    if (roll(random, 6) == 0) message.method = "NoSuchMethod" + std::to_string(roll(random, 10));
    // Three fields where wellFormed sends four: the token is missing, and the two keys may differ.
    if (message.method == "GoogleCallBack" && roll(random, 2))
        message.text = product(random) + "#pkg#" + product(random);  // a field short
    return message;
}

}  // namespace soak
