#pragma once
/// One row of the pay table read as a pack: its price, coins, boosters, lives and store id, with the words that the
/// store's screen shows for it (its title and a line for each thing it holds, in the interface language).
///
///     const PayPack pack = PayPack::of(DataManager::Instance().dDataPayGold.at("Vantrope_199_01"));
///     store.request({.key = ..., .productId = pack.productId, .title = pack.title(), .contents = pack.contents()});
#include <string>
#include <vector>

namespace foundation {
class TableRow;
}

namespace shop {

struct PayPack {
    /// A booster of the pack: its inventory number, its reward item and how many.
    struct Booster {
        int booster = 0;
        int item = 0;
        int count = 0;
    };

    float money = 0;
    int gold = 0;
    std::vector<Booster> boosters;  // spoon, dropper, brush, shuffle, cream: the order of the grant
    /// Above 0 that many lives; below 0 that many hours of unlimited lives.
    float unlimitedLives = 0;
    std::string productId;
    std::string titleKey;
    std::string remarkKey;  // an optional line above the contents

    /// Reads a row; a missing column or a bad number throws `engine::Error` naming the file and line.
    static PayPack of(const foundation::TableRow& row);

    std::string title() const;
    /// One line for each thing the pack holds, the remark first.
    std::string contents() const;
};

}  // namespace shop
