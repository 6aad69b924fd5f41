#pragma once
/// A side button of the map: the piggy bank (kind 1), the treasure chest (2), the gift code (3) or the win streak
/// (4). On start it sets itself up by its kind (the win streak's waits for level 10, the piggy bank's for the bank
/// to open); a press opens its panel. The piggy bank and the chest publish themselves so that their panels can
/// refresh them.
///
/// Its node holds, as its kind needs: "Btn_Obj" (an `Animator` with "full" and "no_full", or "stand" and "open"),
/// the texts "feizhubiText" and "OpenText", the fill "imgLine" and the ready sign "BaoxiangOpenObj".
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/ui_panel_type.h"

#include <string_view>

namespace map {

class MapBtnscriptFun final : public engine::Component {
public:
    enum Kind { piggyBank = 1, chest = 2, giftCode = 3, winStreak = 4 };

    static inline engine::Ref<MapBtnscriptFun> FeizhuBtn;
    static inline engine::Ref<MapBtnscriptFun> baoxiangBtn;

    static constexpr int winStreakFromLevel = 10;
    static constexpr int piggyBankFull = 300;

    void configure(const engine::Fields& fields) override;
    void start() override;
    void onDestroy() override;

    /// Opens the kind's panel.
    void Click();
    /// After the bank was emptied.
    void ClearFeizhuBi();
    /// After a chest was opened.
    void ClearBaoxiang();
    /// After the language changed.
    void ResLang();

    /// The chest's target: 5 levels for the first, 10 for the second, 15 after that.
    static int chestTarget(int chestsOpened);

    int EnumUITypeType = 0;

private:
    /// The panel a press opens.
    ui::UIPanelType panelOfKind() const;
    void loop(std::string_view clip, bool queued);
    void setCount(const std::string& text);
    void showChest();
};

}  // namespace map
