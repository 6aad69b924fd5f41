#pragma once
/// One item of the gold shop's daily list, from a row of table BuyDaoJuGoogle: the item's picture, "x" + count
/// and its gold price; the first draw of the day is on sale and shows its old price struck through beside the
/// discounted one. Its button hands the item to the confirmation window, which spends the gold and grants it.
///
/// Its node (`Templates/Shop/DailyItem`) holds "Icon", "Count", "Name", "Price", "OldPrice", "SaleObj" and
/// "BuyBtn".
#include "engine/scene/component.h"

#include <string>

namespace shop {

class ByGoogleDaoJu final : public engine::Component {
public:
    /// Fills the row from table row `key`; throws `engine::Error` when the table has no such row.
    void SetType(const std::string& key);
    /// Fills the data manager's purchase fields and opens the confirmation window.
    void ClickBuyDaoju();

    std::string key;
    bool onSale = false;
};

}  // namespace shop
