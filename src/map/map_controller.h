#pragma once
/// The world map: a tall strip of identical pages, ten level buttons a page, scrolled by a recycling scroller that
/// keeps six page objects around the visible one. On its scene's load it builds the button positions of every
/// level, scrolls to the player's level, and once its pages are set up hides the loading overlay and runs the
/// arrival: the stars of a level just won pop in, the avatar walks to the level it opened, and the arrival's pop-ups
/// open in their order. It also grants rewards by item number, with the map screen's flights.
///
/// Content units are the page picture's: a page is 720 x 1280, page p's bottom edge at y = 1280 p. On a screen wider
/// than 720 the content is scaled to the screen's width, so the numbers below never change with the screen.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace map {

class ScrollLoopController;
class MapBtn;

class MapController final : public engine::Component {
public:
    /// The live map; null outside the map scene.
    static inline engine::Ref<MapController> controller;
    /// The arrival's pop-ups wait to be opened.
    static inline bool popUpsPending = false;

    static constexpr float pageHeight = 1280;
    static constexpr float pageCentreX = 360;
    /// How far below the screen's middle a level stands when the map scrolls to it.
    static constexpr float restBelowCentre = 200;
    /// The avatar stands this far above its level's button.
    static constexpr float avatarLift = 125;
    static constexpr float loadWatchInterval = 0.1f;
    static constexpr float walkSeconds = 1;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    // Where things stand.
    /// The button of a level relative to its page's button layer (x from the page's centre, y from its bottom);
    /// levels 1 to 800.
    engine::Vec2 levelPosition(int level) const;
    /// The content's vertical position, in content units below the view's middle (0: page 0's bottom edge in the
    /// middle of the screen; scrolling up the map makes it more negative).
    float contentY() const;
    /// The content position at which the highest level passed rests (as the map opens on it); `atLeast` raises the
    /// level's height on its page first, as the back-to-current button does.
    float restingY(float atLeast = 0) const;
    /// Rebuilds the pages around `page` and puts the content at `y` (as `contentY` counts).
    void jumpTo(int page, float y);
    /// The page whose buttons the highest level passed shows on: (passed - 1) div 10, 0 before the first win.
    static int currentPage();

    // The arrival.
    /// Runs once when the pages are ready: the walk to a newly opened level, or straight to the pop-ups.
    void MoveCandyPeople();
    /// Lights the new level's button when the walk ends, selects it, and starts the pop-ups.
    void OpenNextLevelBtn();
    /// The pop-ups of an arrival, after 0.4 s on the persistent routine host; `isUnlockLevel`: a win opened a level.
    static engine::Routine IEOPENUI(bool isUnlockLevel);
    static void openGoogleUI(bool isUnlockLevel);

    // Grants.
    /// Gives `count` of reward item `iOverResultiRewardID`: boosters 1 to 5 and 9 to 11, gold 6, lives 7,
    /// half-hours of unlimited lives 8. Plays "reward"; gold and lives fly into the map screen's counters when it
    /// is there. Outside the map it grants all the same, without the flights.
    static void SendReward(int iOverResultiRewardID, int iOverResultiRewardCount);
    /// The booster that the free-drops panel shows.
    static void ShowSkillIcon(int iSkillID, bool bHideRewardIcon);
    static void ShowSkillIconForSuperSaleUI(int iSkillID);

    // Scene-set.
    engine::Ref<engine::Node> MapScrollView;
    engine::Ref<engine::Node> PeopleObjIcon;
    engine::Ref<engine::Node> loadCloudUP;
    engine::Ref<engine::Node> loadCloudDown;
    std::string LeveStarAniObj;        // template of the star pop effect
    std::string parUI_levelUnlockObj;  // template of the unlock effect
    std::string parUI_levelSelectObj;  // template of the current-level marker

    // State.
    engine::Ref<ScrollLoopController> scroll;
    int mapCount = 0;
    int maxLevel = 0;
    std::array<engine::Vec2, 53> mapposTmp2{};
    std::vector<engine::Vec2> mapposTmp;
    engine::Ref<MapBtn> NextLevelBtn;
    engine::Ref<MapBtn> TempSaveNowPassBtn;
    int TempSaveNowPassStarCount = 0;
    int LoadMapCount = 0;
    int mapLoadEndCount = 0;
    bool bplayui = true;

    /// The content's scale: 1 on a screen 720 wide, more on a wider one.
    float contentScale() const;

private:
    void buildPositions();
    void placeAtStart();
    engine::Routine checkLoadEnd();

    // The scene objects' paths, found when the scene wakes.
    std::string scrollViewPath_, avatarPath_, cloudUpPath_, cloudDownPath_;
};

}  // namespace map
