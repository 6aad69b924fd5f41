/*
 * Runs the first loading screen with two routines and a per-frame update. One routine cycles the
 * dots, the other picks the first scene and starts its load with activation held back. The update
 * waits for `operation`, moves the shown percentage towards the load's progress, and at 100 sets
 * `isLoadingEnd`, which also stops the dots, and lets the scene in.
 */
#include "foundation/begin_load.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/game_controller.h"
#include "foundation/init_game.h"
#include "foundation/scene_manager.h"

namespace foundation {
namespace {

constexpr float dotStep = 0.1f;
constexpr float loadDelay = 0.1f;
constexpr float readyProgress = 0.9f;
constexpr const char* dots[] = {"Loading", "Loading.", "Loading..", "Loading..."};

}  // namespace

void BeginLoad::configure(const engine::Fields& fields) {
    fields.allowOnly({"loadingText", "loadingBar", "loadingNum"});
    textPath_ = fields.text("loadingText");
    barPath_ = fields.text("loadingBar");
    numberPath_ = fields.text("loadingNum");
}

// Looks the paths up from the root of this component's own tree, so `configure` must have run. A
// path that finds nothing leaves its reference empty, and that widget is skipped later.
void BeginLoad::awake() {
    engine::Node& root = node().root();
    if (engine::Node* text = root.find(textPath_)) loadingText_ = text->get<engine::Text>();
    if (engine::Node* bar = root.find(barPath_)) loadingBar_ = bar->get<engine::Image>();
    if (engine::Node* number = root.find(numberPath_)) loadingNum_ = number->get<engine::Text>();
}

void BeginLoad::start() {
    startRoutine(loadingText());
    startRoutine(loadFirstScene());
}

engine::Routine BeginLoad::loadingText() {
    // The step runs 0, 1, 2, 3 and back to 0, matching the four entries of `dots`.
    for (int step = 0; !isLoadingEnd; step = (step + 1) % 4) {
        if (loadingText_) loadingText_->setText(dots[step]);
        co_await engine::seconds(dotStep);
    }
}

engine::Routine BeginLoad::loadFirstScene() {
    co_await engine::seconds(loadDelay);
    InitGame* init = InitGame::Action.get();
    DataManager& data = DataManager::Instance();
    EnumSceneType target = EnumSceneType::LevelScene;
    // The flag is set as it is read, so this branch is taken once. Without an `InitGame` the start
    // counts as a later one.
    if (init && init->iDB_FirstLogin == 0) {
        GameController::launchType = 1;
        init->iDB_FirstLogin = 1;
        target = EnumSceneType::GameScene;
    } else {
        GameController::launchType = 2;
    }
    data.ChangeSceneType = target;
    auto name = SceneManager::Instance().GetSceneName(target);
    // Only the scene's name is replaced; `ChangeSceneType` keeps the target chosen above.
    if (!firstSceneInstead.empty()) name = firstSceneInstead;
    // With no name `operation` stays null, and `update` goes on returning early.
    if (!name) co_return;
    operation = engine::world().loadSceneAsync(*name);
    // A load starts with activation allowed, so without this the scene could come in before the
    // bar is full.
    operation->allowActivation(false);
}

void BeginLoad::update() {
    if (!operation || isLoadingEnd) return;
    // 100% is shown for a frame before the scene comes in.
    if (displayProgress >= 100) {
        isLoadingEnd = true;
        operation->allowActivation();
        return;
    }
    // The percentage follows the load to 90%, then climbs on to 100 by itself, one a frame, and never goes down.
    toProgress = operation->progress() < readyProgress ? int(operation->progress() * 100) : 100;
    // At a progress of 0.5 the target is 50, and a display of 30 becomes 31 in this frame.
    if (displayProgress < toProgress) show(displayProgress + 1);
}

void BeginLoad::show(int percent) {
    displayProgress = percent;
    if (loadingBar_) loadingBar_->setFill(float(percent) / 100.0f);
    if (loadingNum_) loadingNum_->setText(std::to_string(percent) + "%");
}

}  // namespace foundation
