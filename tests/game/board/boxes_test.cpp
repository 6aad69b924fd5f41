// The order box as its order is served on an ordinary and on a tiger level, its effects and entrance, the panda
// skill's remark in two languages, and the spinning prop, each from its shipped template in a real world.
#include "board/components.h"
#include "board/fx/fx_prop_rotation.h"
#include "board/level/level_manager.h"
#include "engine/core/log.h"
#include "engine/draw/picture.h"
#include "engine/particles/components.h"
#include "engine/particles/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/text/components.h"
#include "engine/text/text.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/components.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/components.h"
#include "foundation/data_manager.h"
#include "foundation/support.h"
#include "session/bg_frozen.h"
#include "session/box.h"
#include "ui/ui_components.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace session {
namespace {

namespace fs = std::filesystem;
using board::LevelManager;
using board::LevelsType;
using board::ObjType;
using foundation::DataManager;
using testing::ElementsAre;
using testing::HasSubstr;

// Reads a whole table from the game data. A file that can't be opened gives an empty string and no
// error here, so the caller's added rows would then be the whole table.
std::string shippedTable(const char* name) {
    std::ifstream file(foundation::test::gameData / "Data" / (std::string(name) + ".txt"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stream is a temporary, so it is closed at the end of its statement and the text is on disk
// before a loader opens the file.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class Boxes : public ::testing::Test {
protected:
    // Errors left in the log by an earlier test are dropped first, because the destructor fails
    // the test for each one still in the log.
    Boxes() {
        engine::log::takeErrors();
        engine::log::setPrinted(false);
        // Beside the shipped pieces: a colour variant of C, a late kind that has no art yet, and a barrier.
        write(folder.path() / "Data" / "GameObj.txt",
              shippedTable("GameObj") + "\nV,37,1,,,Y,Y,Y,Y,N,Y,,,Y,N,Y,N,N,\nL,42,1,,,N,N,N,N,N,Y,,,N,N,N,N,N,");
        // The added row starts with a line break so that it can't run into the last shipped row if
        // that one ends without a break.
        write(folder.path() / "Data" / "GameBarrier.txt", shippedTable("GameBarrier") + "\nW3,3,Y,,,");
        // The fixture is constructed anew for each test, but the component types belong to the
        // process, so a static initialiser registers them only once.
        static const bool registered = [] {
            engine::registerUiComponents();
            engine::registerTextComponents();
            engine::registerParticleComponents();
            foundation::registerFoundationComponents();
            ui::registerPanelComponents();
            board::registerBoardComponents();
            return true;
        }();
        (void)registered;
        // The temporary folder stands before the shipped data, so the extended tables written
        // above are found in place of the shipped ones. Everything else still comes from the
        // shipped folders.
        auto resources = std::make_shared<engine::Resources>(
            std::vector<fs::path>{folder.path(), foundation::test::gameData}, fs::path(ASSET_DIR));
        world.emplace(engine::World::Options{.resources = resources});
        engine::addTweenSystem(*world);
        engine::particleSystem(*world);
        preferences.emplace(folder.path() / "preferences.db");
        // The data manager outlives the fixture but is handed this test's resources, preferences
        // and clock, so it has to be attached before the tables load and detached before those
        // members go.
        DataManager::Instance().attach(*resources, *preferences, clock, platform::PlatformId::Android);
        DataManager::Instance().LocalStaticLoadData();
    }
    // This body runs before the members are destroyed: the world goes first, while its components
    // can still reach the data manager, then the manager lets go of the preferences and clock.
    // Language and level kind are process-wide, so they are put back for the next test. An error
    // that a test provokes must be taken out by that test, or the last check fails it.
    ~Boxes() override {
        world.reset();
        DataManager::Instance().detach();
        DataManager::Language = "English";
        LevelManager::Instance().levelTpye = LevelsType::COMMON;
        engine::log::setPrinted(true);
        EXPECT_EQ(engine::log::takeErrors(), std::vector<std::string>());
    }

    /// A box from its template on the level screen, started.
    Box& makeBox() {
        engine::Node& box = world->instantiate("Board/Box", &screen());
        box.setPosition({-120, 300});
        world->step();
        return box.require<Box>();
    }

    // Made on first use and then found again by name, so the boxes, their effects and the remarks
    // of one test share a parent.
    engine::Node& screen() {
        if (engine::Node* found = world->find("Screen")) return *found;
        return world->createRoot("Screen");
    }

    // An image without a picture reads as an empty name, so a comparison fails with a message
    // instead of dereferencing null.
    static std::string shown(const Box& box) {
        const engine::Picture* picture = box.PBox->require<engine::Image>().picture();
        return picture ? picture->name : "";
    }

    foundation::test::TemporaryFolder folder;
    platform::WallClock clock;
    std::optional<platform::Preferences> preferences;
    std::optional<engine::World> world;
};

// The rows pin these steps: an ordinary box changes at 90 % and again only when nothing is left,
// so 19 of 20 still shows "over2". The dish changes at 10 %, just above 30 % and when nothing is
// left. The tiger's flag follows its own limit: it drops at 50 %, between two rows with the same
// picture, and is set again for a finished order.
struct Served {
    int served, sum;
    const char* ordinary;  // the picture on an ordinary level
    const char* tiger;     // and on a tiger level
    bool tigerStillWaits;  // the tiger's order is still out
};

// The order of a C, whose pictures are entry 2. The shares sit on each side of the picture's thresholds; 9 of 10 is
// exactly 90 %.
const Served servedCases[] = {
    {0, 10, "underway2", "nullDish", true},      {9, 100, "underway2", "nullDish", true},
    {1, 10, "underway2", "underwayDish2", true}, {30, 100, "underway2", "underwayDish2", true},
    {31, 100, "underway2", "overDish2", true},   {49, 100, "underway2", "overDish2", true},
    {50, 100, "underway2", "overDish2", false},  {89, 100, "underway2", "overDish2", false},
    {9, 10, "over2", "overDish2", false},        {19, 20, "over2", "overDish2", false},
    {10, 10, "finished", "overForDish2", true},
};

TEST_F(Boxes, FillsAsItsOrderIsServedInABoxOrOnTheTigersDish) {
    for (const bool tiger : {false, true}) {
        LevelManager::Instance().levelTpye = tiger ? LevelsType::TIGER : LevelsType::COMMON;
        for (const Served& at : servedCases) {
            SCOPED_TRACE(std::to_string(at.served) + " of " + std::to_string(at.sum) + (tiger ? " for the tiger" : ""));
            Box& box = makeBox();
            box.SetNumberSum(at.sum);
            box.SetBoxStyle("C", ObjType::CANDY);
            EXPECT_EQ(shown(box), tiger ? "board/boxes/nullDish" : "board/boxes/null2");
            // The first argument is what is left, not what was served: 9 of 10 is passed as (1,
            // 10) and a finished order as (0, 10).
            box.CheckBoxStyle(at.sum - at.served, at.sum);
            EXPECT_EQ(shown(box), std::string("board/boxes/") + (tiger ? at.tiger : at.ordinary));
            if (tiger) {
                EXPECT_EQ(box.role_boss_tiger_get, at.tigerStillWaits);
            }
            box.node().destroy();
        }
    }
}

TEST_F(Boxes, OtherKindsTakeTheirOwnEntriesAndAMissingPictureIsNamed) {
    Box& variant = makeBox();
    variant.SetBoxStyle("V", ObjType::CANDY);
    EXPECT_EQ(shown(variant), "board/boxes/null2");
    variant.CheckBoxStyle(5, 10);
    EXPECT_EQ(shown(variant), "board/boxes/underway2");
    // An order of 0 has no share to work out: the call logs an error and leaves the picture alone.
    // Taking the error here also keeps it out of the count of four below.
    variant.CheckBoxStyle(3, 0);
    EXPECT_THAT(engine::log::takeErrors(), ElementsAre(HasSubstr("3 left of an order of 0")));
    EXPECT_EQ(shown(variant), "board/boxes/underway2");

    // Pictures that are not drawn yet are logged by name, and the box keeps what it showed.
    Box& late = makeBox();
    late.SetBoxStyle("L", ObjType::CANDY);
    // One left of 10 is 90 % served, so this asks for the "over" picture of entry 23, the second
    // of the four errors.
    late.CheckBoxStyle(1, 10);
    Box& barrier = makeBox();
    barrier.SetBoxStyle("W3", ObjType::BARRIER);
    // An unknown key is logged and changes nothing: the box still remembers BARRIER although CANDY
    // was passed with the key.
    barrier.SetBoxStyle("nothing", ObjType::CANDY);
    const std::vector<std::string> errors = engine::log::takeErrors();
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_THAT(errors[0], HasSubstr("board/boxes/null23"));
    EXPECT_THAT(errors[1], HasSubstr("board/boxes/over23"));
    EXPECT_THAT(errors[2], HasSubstr("board/boxes/barrierNull2"));
    EXPECT_THAT(errors[3], HasSubstr("\"nothing\""));
    EXPECT_EQ(shown(late), "board/boxes/null0");
    EXPECT_EQ(barrier.objTypeRemember, ObjType::BARRIER);

    // On a tiger level a late kind is served on the dish of the seventh.
    LevelManager::Instance().levelTpye = LevelsType::TIGER;
    // The same box is styled again, so the level kind counts when the style is set, not when the
    // box is made. Kind 42 is remembered as 7, whose dish pictures are entry 6; 5 of 10 then asks
    // for "overDish6". The empty dish has no number and logs nothing.
    late.SetBoxStyle("L", ObjType::CANDY);
    EXPECT_EQ(late.iCandyTypeRemember, 7);
    late.CheckBoxStyle(5, 10);
    EXPECT_THAT(engine::log::takeErrors(), ElementsAre(HasSubstr("board/boxes/overDish6")));
}

TEST_F(Boxes, PopsInAndBurstsBesideItselfAtEachStep) {
    // The entrance, step by step: from small up to 1.3 at 0.2 s, and down to 1 by 0.3 s.
    Box& box = makeBox();
    // The first sample comes after the one step taken in makeBox, so sample i is i steps later:
    // sample 18 lies at 18 / 60 = 0.3 s and the peak is due near sample 12. The two-frame
    // tolerance on the peak covers that offset.
    std::vector<float> scales{box.node().scale().x};
    for (int i = 0; i < 30; ++i) {
        world->step();
        scales.push_back(box.node().scale().x);
    }
    const auto peak = std::max_element(scales.begin(), scales.end());
    EXPECT_LT(scales.front(), 0.35f);
    EXPECT_NEAR(*peak, Box::popScale, 0.01f);
    EXPECT_NEAR(float(peak - scales.begin()) / 60, Box::popSeconds, 2.f / 60);
    EXPECT_NEAR(scales[18], 1, 0.01f);
    EXPECT_EQ(scales.back(), 1);

    box.SetBoxStyle("A", ObjType::CANDY);
    box.CheckBoxStyle(3, 4);
    box.CheckBoxStyle(0, 4);
    std::vector<std::string> effects;
    // The bursts are siblings of the box, not children, so their positions compare directly with
    // its own. The world isn't stepped after the calls, so both are still there, in the order they
    // were added.
    for (const auto& child : screen().children()) {
        if (child.get() == &box.node()) continue;
        effects.push_back(child->name());
        EXPECT_EQ(child->position(), box.node().position());
        const engine::Node& particles = child->at("particle");
        ASSERT_GT(particles.childCount(), 0u);
        // Six above what the box stands on, so the burst shows over the card beneath the box.
        for (const auto& emitter : particles.children()) EXPECT_EQ(emitter->order(), screen().sortingOrder() + 6);
    }
    EXPECT_THAT(effects, ElementsAre("BoxPop", "BoxDone"));
    // Both bursts have removed themselves by now, and only the box is left on the screen.
    world->runFor(2.05f);
    EXPECT_EQ(screen().childCount(), 1u);
}

TEST_F(Boxes, ThePandaRemarkSpeaksTheInterfaceLanguage) {
    const std::pair<const char*, const char*> languages[] = {
        {"English", "Tap a candy for the panda to clear!"},
        {"German", "Tippe auf ein Bonbon, und der Panda räumt es weg!"},
    };
    for (const auto& [language, words] : languages) {
        // The language is set before the remark is made, and each language gets a new remark, so a
        // change while one is showing isn't covered here.
        DataManager::Language = language;
        engine::Node& remark = world->instantiate("Board/BgFrozen", &screen());
        world->step();
        EXPECT_EQ(remark.at(BgFrozen::remarkKey).require<engine::Text>().text(), words) << language;
    }
}

TEST_F(Boxes, ThePropTurnsFiveDegreesAStepAndStaysWithinOneTurn) {
    // Ten steps of 5 degrees add 50: 0 becomes 50, while 340 reaches 390 and wraps to 390 - 360 =
    // 30.
    const std::pair<float, float> turns[] = {{0, 50}, {340, 30}};
    for (const auto& [from, to] : turns) {
        engine::Node& prop = screen().addChild("Prop");
        prop.setRotation(from);
        prop.add<board::FxPropRotation>();
        world->runSteps(10);
        EXPECT_NEAR(prop.rotation(), to, 0.001f) << "from " << from;
        prop.destroy();
    }
}

}  // namespace
}  // namespace session
