#pragma once
/// One coin pack of the gold shop: its coin pile, its coins as base and bonus, the unlimited-lives hours it
/// includes, its sale marker and its price, from one row of table BuyGold. Its buy button asks the store for the
/// pack: after the press animation it logs "IAP:" + key and, one frame later, hands the key to the purchase
/// manager, which makes the one purchase and grants the pack when the store says it succeeded.
///
/// Its node (`Templates/Shop/GoldRow`) holds "liCon", "Num", "Bonus", "Lives/Text", "SaleObj", "SaleObj2",
/// "PayKeyTextObj" (hidden; the key the purchase reads) and "BuyBtn" with its "Label".
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>

namespace shop {

class BuyGoldeUI_Lgold final : public engine::Component {
public:
    /// The coin pictures by the row's "iconType": a pile that grows with the pack.
    static constexpr int iconTypes = 6;

    /// Fills the row from table BuyGold row `index`; throws `engine::Error` when the table has no such row.
    void InitGoldUI(int index);
    /// The buy button.
    void Pay();

    /// The labels of a pack by its coins: base and bonus ("300", "30"), and the unlimited-lives text ("0H").
    struct Labels {
        std::string base, bonus, lives;
    };
    static Labels labelsFor(int coins, std::string_view livesHours);

    std::string payKey() const;

private:
    engine::Routine CallPay(float delay);
};

}  // namespace shop
