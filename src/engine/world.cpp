#include "engine/world.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/draw_list.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"
#include "engine/scene/loader.h"
#include "engine/scene/node.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace engine {
namespace {

World* running = nullptr;
constexpr Vec2 designScreen{720, 1280};

}  // namespace

World::World(Options options) : screenPixels_(options.screenPixels), resources_(std::move(options.resources)) {
    if (running) throw Error("a world is running already");
    if (!resources_) resources_ = std::make_shared<Resources>(std::vector<std::filesystem::path>{}, "");
    loader_ = std::make_unique<Loader>(*resources_);
    random().seed(options.seed);
    particleRandom().seed(options.seed ^ 0x9e3779b97f4a7c15ull);
    running = this;
    setScheduler(&scheduler_);
}

World::~World() {
    // Components hear that they go, while the world still answers them.
    for (auto& root : roots_) root->sendDestroy();
    roots_.clear();
    systems_.clear();
    setScheduler(nullptr);
    running = nullptr;
}

World& World::current() {
    if (!running) throw Error("no world is running");
    return *running;
}

bool World::exists() {
    return running != nullptr;
}

Resources& World::resources() {
    return *resources_;
}

void World::addSystem(std::unique_ptr<System> system, std::type_index type) {
    systems_.emplace_back(type, std::move(system));
}

// Screen.

float World::designScale() const {
    return std::min(screenPixels_.x / designScreen.x, screenPixels_.y / designScreen.y);
}

Vec2 World::screenDesignSize() const {
    return screenPixels_ / designScale();
}

Vec2 World::pixelToScreen(Vec2 pixel) const {
    const float scale = designScale();
    return {(pixel.x - screenPixels_.x * 0.5f) / scale, (screenPixels_.y * 0.5f - pixel.y) / scale};
}

Vec2 World::screenToPixel(Vec2 screen) const {
    const float scale = designScale();
    return {screenPixels_.x * 0.5f + screen.x * scale, screenPixels_.y * 0.5f - screen.y * scale};
}

Affine World::cameraMatrix() const {
    const float zoom = screenDesignSize().y / (2 * camera_.halfHeight * designPixelsPerUnit);
    return scaling({zoom, zoom}) * translation(-camera_.position * designPixelsPerUnit);
}

Vec2 World::worldToScreen(Vec2 worldUnits) const {
    return apply(cameraMatrix(), worldUnits * designPixelsPerUnit);
}

Vec2 World::screenToWorld(Vec2 screen) const {
    return apply(glm::inverse(cameraMatrix()), screen) / designPixelsPerUnit;
}

// Tree.

Node& World::createRoot(std::string name) {
    return adoptRoot(std::make_unique<Node>(std::move(name)));
}

Node& World::adoptRoot(std::unique_ptr<Node> root) {
    Node& adopted = *roots_.emplace_back(std::move(root));
    adopted.goLive();
    return adopted;
}

std::unique_ptr<Node> World::releaseRoot(Node& root) {
    const auto found = std::find_if(roots_.begin(), roots_.end(), [&root](const auto& n) { return n.get() == &root; });
    if (found == roots_.end()) return nullptr;
    auto released = std::move(*found);
    roots_.erase(found);
    return released;
}

Node* World::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != first || root->destroying()) continue;
        if (slash == std::string_view::npos) return root.get();
        if (Node* found = root->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& World::instantiate(std::string_view templateName, Node* parent) {
    auto built = loader_->buildTemplate(templateName);
    Node& made = *built;
    if (parent) {
        parent->attachChild(std::move(built));
    } else {
        adoptRoot(std::move(built));
    }
    return made;
}

// Scenes.

void World::loadScene(std::string name) {
    requestedScene_ = std::move(name);
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string name) {
    asyncLoad_ = std::make_shared<SceneLoad>();
    asyncLoad_->scene_ = std::move(name);
    return asyncLoad_;
}

void World::loadSceneNow(const std::string& name) {
    replaceScene(name);
}

void World::replaceScene(const std::string& name) {
    // Read the new scene before the old one goes, so that a bad file leaves the game where it was.
    auto built = loader_->buildScene(name);
    std::vector<std::unique_ptr<Node>> leaving;
    for (auto& root : roots_)
        if (!root->keptAcrossLoads()) leaving.push_back(std::move(root));
    std::erase(roots_, nullptr);
    for (auto& root : leaving) root->sendDestroy();
    leaving.clear();
    sceneName_ = name;
    const std::size_t first = roots_.size();
    for (auto& root : built) roots_.push_back(std::move(root));
    // Every component of the scene wakes before any starts; starts wait for the next step.
    for (std::size_t i = first; i < roots_.size(); ++i) roots_[i]->goLive();
}

void World::advanceAsyncLoad() {
    if (!asyncLoad_) return;
    SceneLoad& load = *asyncLoad_;
    if (load.preparedSteps_ == 0) {
        loader_->prepareScene(load.scene_);
        load.progress_ = 0.5f;
    } else {
        load.progress_ = 0.9f;
    }
    ++load.preparedSteps_;
    if (load.preparedSteps_ >= 2 && load.allowed_) {
        auto finished = std::move(asyncLoad_);
        replaceScene(finished->scene_);
        finished->done_ = true;
    }
}

// Steps.

void World::step(const std::function<void()>& draw) {
    setScheduler(&scheduler_);
    time_.advance();
    input_.beginStep();
    // By index: a system that a pass adds (the first animator wakes inside a tween's completion) runs in it too.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->input();
    runStarts();
    runStepHook(StepHook::update);
    scheduler_.resumeDue();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->animate();
    runStepHook(StepHook::lateUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].second->lateUpdate();
    if (draw) draw();
    scheduler_.resumeEndOfStep();
    destroyPending();
    for (auto& hook : endOfStepHooks_) hook();
    if (!requestedScene_.empty()) {
        replaceScene(std::exchange(requestedScene_, {}));
    } else {
        advanceAsyncLoad();
    }
}

void World::runFor(double seconds) {
    const double until = time_.unscaledTime() + seconds;
    while (!time_.reachedUnscaled(until)) step();
}

void World::runStarts() {
    // A waiting component can only become ready to start through a path that queues it again (switched on, its
    // node switched on or made live), so with nothing queued since the last pass there is nothing to start; the
    // pass would ask every waiting component on a hidden node the same question again.
    if (!startQueued_) return;
    startQueued_ = false;
    // Starts queued by other starts run in the same pass.
    for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
        Component* component = pendingStarts_[i].get();
        if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
        component->started_ = true;
        guarded(*component, "start", [component] { component->start(); });
    }
    std::erase_if(pendingStarts_, [](const Ref<Component>& c) { return !c || c->started_; });
}

void World::visitComponents(const std::function<void(Component&)>& visit) {
    std::function<void(Node&)> walk = [&](Node& node) {
        if (!node.activeSelf()) return;
        for (std::size_t i = 0; i < node.components().size(); ++i) {
            Component& component = *node.components()[i];
            if (component.enabled() && component.started_ && node.activeSelf()) visit(component);
        }
        for (std::size_t i = 0; i < node.childCount(); ++i) walk(*node.children()[i]);
    };
    for (std::size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
}

// Twice a step over the whole tree: a plain walk that calls only the components whose class has the hook.
void World::runStepHook(StepHook hook) {
    const auto call = [hook](Component& c) {
        try {
            if (hook == StepHook::update) {
                c.update();
            } else {
                c.lateUpdate();
            }
        } catch (const std::exception& error) {
            log::error("{} of {} on {}: {}", hook == StepHook::update ? "update" : "lateUpdate", c.typeName(),
                       c.node().path(), error.what());
        }
    };
    const auto walk = [&](const auto& self, Node& node) -> void {
        // A component added during the walk has not started, so a subtree that had no hook when reached has none
        // to call now.
        if (!node.activeSelf() || node.stepHookCount() == 0) return;
        // By index and with the flags read again each time: a hook may add components and children, or switch
        // its node off.
        for (std::size_t i = 0; i < node.components().size(); ++i) {
            Component& c = *node.components()[i];
            const bool has = hook == StepHook::update ? c.ownUpdate_ : c.ownLateUpdate_;
            if (has && c.enabled() && c.started_ && node.activeSelf()) call(c);
        }
        for (std::size_t i = 0; i < node.childCount(); ++i) self(self, *node.children()[i]);
    };
    for (std::size_t i = 0; i < roots_.size(); ++i) walk(walk, *roots_[i]);
}

void World::setApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    visitComponents(
        [paused](Component& c) { guarded(c, "onApplicationPause", [&c, paused] { c.onApplicationPause(paused); }); });
}

bool World::startsPending() const {
    return std::any_of(pendingStarts_.begin(), pendingStarts_.end(),
                       [](const Ref<Component>& c) { return c && !c->started_ && c->isActiveAndEnabled(); });
}

void World::queueStart(Component& component) {
    pendingStarts_.emplace_back(component);
    startQueued_ = true;
}

void World::queueDestroy(Node& node) {
    pendingDestroy_.emplace_back(node);
}

void World::destroyPending() {
    // Destroying may ask for more destruction; that goes in the same pass.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
        Node* node = pendingDestroy_[i].get();
        if (!node) continue;
        node->sendDestroy();
        if (Node* parent = node->parent()) {
            parent->detachChild(*node);
        } else {
            releaseRoot(*node);
        }
    }
    pendingDestroy_.clear();
}

void World::collectDrawing(DrawList& list) const {
    std::function<void(const Node&)> walk = [&](const Node& node) {
        if (!node.activeSelf()) return;
        list.setOrder(node.sortingOrder());
        const std::size_t firstVertex = list.vertices().size();
        for (const auto& component : node.components())
            if (component->enabled()) component->draw(list);
        for (const auto& component : node.components())
            if (component->enabled()) component->afterNodeDrawn(list, firstVertex);
        for (const auto& child : node.children()) walk(*child);
        for (const auto& component : node.components())
            if (component->enabled()) component->drawAfterChildren(list);
    };
    for (const auto& root : roots_) walk(*root);
    list.sort();
}

void World::guarded(Component& component, const char* hook, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        log::error("{} of {} on {}: {}", hook, component.typeName(), component.node().path(), error.what());
    }
}

}  // namespace engine
