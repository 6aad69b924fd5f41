#pragma once
/// One cell of the backpack: an item the player holds with its count, a running timed booster with the time it has
/// left, or an empty cover. Tapping a held item shows its remark in the backpack.
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Node;
class Text;
class Image;
}  // namespace engine

namespace rewards {

class BeiBaoPanel;

class beibaoScript final : public engine::Component {
public:
    /// Codes from here on are timed boosters: code − this is the booster.
    static constexpr int timedCodes = 100;
    static constexpr int timeStepSeconds = 60;

    void awake() override;
    void onDestroy() override;

    /// Shows code `icon` (0 = empty) with `count`: a held count, or the seconds left of a timed booster.
    void SetIcon(int icon, int count);
    /// The tap: shows this cell's remark when it holds an item.
    void ClickRemark();
    /// Uses one lives item worth `lives` lives: adds them and takes the item away; the backpack rebuilds itself
    /// once the last one is used. An empty count gives nothing.
    void Res(int lives);

    /// "HH:MM" of `seconds` (hours within a day), for the timed cells.
    static std::string timeText(long long seconds);

    engine::Ref<BeiBaoPanel> owner;
    int IconID = 0;
    int iCount_ = 0;

private:
    engine::Routine countDown(engine::Ref<beibaoScript> self, long long secondsLeft);

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> sTimeText;
    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Node> NullObj;
    engine::Ref<engine::Node> Time;
};

}  // namespace rewards
