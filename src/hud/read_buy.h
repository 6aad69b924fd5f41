#pragma once
/// The item-confirmation window over the gold shop: one item of the daily list with its picture, count and gold
/// price, bought with Buy. Without enough gold it says so and stays open; a second press while a purchase goes
/// through is ignored.
#include "engine/core/ref.h"
#include "ui/base_ui.h"

#include <string>

namespace hud {

class ReadBuy final : public ui::BaseUI {
public:
    static inline engine::Ref<ReadBuy> action;
    /// Prices above this move the price and the coin left, to make room for the fifth digit.
    static constexpr int widePrice = 9999;
    static constexpr float widePriceShift = 30;
    /// The daily list's saved slots: "DB_BuyInitlist0" to "DB_BuyInitlist5".
    static constexpr const char* dailyListKey = "DB_BuyInitlist";
    static constexpr int dailySlots = 6;

    int iSkillIndex = 0;
    int iSkillId = 0;
    bool benter = true;  // no purchase is under way

    ui::EnumUIType GetUIType() const override { return ui::EnumUIType::ReadBuy; }
    void OnStart() override;
    void onDestroy() override;
    void Buy();

private:
    void pressed(engine::Node& button, bool buys);
};

}  // namespace hud
