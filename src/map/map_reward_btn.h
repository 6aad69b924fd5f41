#pragma once
/// The booster tip beside a level on the map: a small bubble with the picture of the booster that winning that
/// level unlocks. It shows only above the highest level passed and only while the booster is still locked; a
/// padlock marks a level that cannot be played yet, a "!" the next level to play. A tap stores the booster for the
/// map screen's tip.
///
/// Data: `"MapRewardBtnScript": { "level": 5 }`; the start loads the tip of that level.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <optional>

namespace map {

class MapRewardBtnScript final : public engine::Component {
public:
    /// The booster that a level unlocks: its lock number ("DB_SkillOpen_" + number) and its reward item number.
    struct Tip {
        int lockNumber = 0;
        int item = 0;
    };
    /// The tip of a level; none for a level that unlocks none of the five in-level boosters.
    static std::optional<Tip> tipOf(int level);
    /// Whether the tip of `level` shows, with the highest level passed and whether its booster is still locked.
    static bool shows(int level, int highestPassed, bool boosterLocked);

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void start() override;

    /// Shows the tip of level `Lv` when its rule says so, else hides it.
    void LoadRewardIcon(int Lv);
    /// The tap: remembers the booster as the one whose tip the map screen shows.
    void ClickReward();
    /// Switches the picture off and takes the tip away.
    void HideRewardIcon();
    void DesMe();

    engine::Ref<engine::Node> thisobj;
    int iLv = 0;    // the reward item whose tip this shows
    int level = 0;  // from data: the level it stands beside

private:
    void showLook(int Lv, int highestPassed);
};

}  // namespace map
