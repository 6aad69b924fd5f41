#pragma once
/// A level button on the map: its picture by the level's kind and whether it has been played, its number (shown up
/// to the current level), its stars, the current-level marker and the avatar standing on the current level. A press
/// opens the level-start panel of a level that can be played. It also plays the stars' pop-in on the level just won.
///
/// Its template holds a `Button`, an `Image`, the number text "Num", a padlock "Lock" shown while the number is
/// hidden, and the star slots "Star1" to "Star3", each holding its earned star "Full".
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace map {

class MapBtn final : public engine::Component {
public:
    /// The played and unplayed pictures by kind (kind 1 first); a kind past the list uses the last.
    static constexpr std::array<const char*, 9> MapBtnType1{"map/map/level1", "map/map/level2", "map/map/level3",
                                                            "map/map/level4", "map/map/level5", "map/map/level6",
                                                            "map/map/level7", "map/map/level8", "map/map/level9"};
    static constexpr std::array<const char*, 9> MapBtnType2{
        "map/map/levelNew1", "map/map/levelNew2", "map/map/levelNew3", "map/map/levelNew4", "map/map/levelNew5",
        "map/map/levelNew6", "map/map/levelNew7", "map/map/levelNew8", "map/map/levelNew9"};
    static constexpr float markerHeight = 15;

    void awake() override;

    /// Sets the button up as level `level` of page `page`, at `position` in its layer.
    void UpBtn(engine::Vec2 position, int level, int page);
    void SetStarLv(int stars);
    void SetLevel(int level);
    /// The press: opens the level-start panel unless the map is moving or the level is locked.
    void SelectLevel();
    /// The kind of a level by the level-select table: 1 when it has no row.
    static int levelKind(int level);
    void setPicture(const char* picture);
    /// Adds an effect from a template at the marker's place above the button.
    engine::Node* addEffect(const std::string& templateName);

    void StarAni(int Lv);
    engine::Routine IEStarAni(int Lv);
    void OpenFx_StarAni(engine::Node& starObj);

    int level() const { return level_; }

    engine::Ref<engine::Text> levelText;
    std::array<engine::Ref<engine::Node>, 6> starLv;  // 0 to 2 the earned stars, 3 to 5 their slots
    float distanceToTarget = 0;

private:
    void clearMarks();

    engine::Ref<engine::Node> lock_;
    int level_ = 0;
};

}  // namespace map
