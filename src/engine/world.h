#pragma once
/// The running game: the scene tree with its kept roots, the clocks, the routines, the camera, the screen, input and
/// the systems that animate and draw, advanced one fixed step at a time.
///
/// One step: input, pending starts, updates, due routines, systems (tweens, clips), late updates, drawing,
/// end-of-step routines, destruction, end-of-step hooks (saving), then a scene load asked for during the step.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/routine/scheduler.h"
#include "engine/time/time.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;
class Component;
class DrawList;
class Resources;
class Loader;

/// Something the world advances every step besides the components: tweens, the pointer's widget events, audio.
class System {
public:
    virtual ~System() = default;
    /// After the input is taken and before the components' starts and updates.
    virtual void input() {}
    /// After the routines, with the tweens and the clips.
    virtual void animate() {}
    /// After the late updates.
    virtual void lateUpdate() {}
};

/// The world camera, orthographic: it shows `halfHeight` world units above and below `position`.
struct Camera {
    Vec2 position{0, 0};
    float halfHeight = 6.4f;
    /// A blur of what the world and the canvases below `blurBelowOrder` show, from 0 (none) to 1.
    float blur = 0;
    int blurBelowOrder = 2000;
};

/// An asynchronous scene load: it prepares the scene and waits to be let in.
class SceneLoad {
public:
    /// From 0 to 1; it stops at 0.9 until activation is allowed, as the scene is ready then.
    float progress() const { return done_ ? 1.0f : progress_; }
    bool done() const { return done_; }
    void allowActivation(bool allow = true) { allowed_ = allow; }
    bool activationAllowed() const { return allowed_; }
    const std::string& scene() const { return scene_; }

private:
    friend class World;
    std::string scene_;
    float progress_ = 0;
    bool allowed_ = true;
    bool done_ = false;
    std::size_t preparedSteps_ = 0;
};

class World {
public:
    struct Options {
        Vec2 screenPixels{720, 1280};
        std::uint64_t seed = 1;
        std::shared_ptr<Resources> resources;
    };

    explicit World(Options options);
    ~World();
    World(const World&) = delete;

    /// The running world; throws when there is none.
    static World& current();
    static bool exists();

    // Clocks and services.
    Time& time() { return time_; }
    Scheduler& routines() { return scheduler_; }
    Input& input() { return input_; }
    Camera& camera() { return camera_; }
    Resources& resources();
    const std::shared_ptr<Resources>& sharedResources() const { return resources_; }
    Loader& loader() { return *loader_; }

    template <typename T>
    T& system();
    template <typename T>
    T* findSystem();
    void addSystem(std::unique_ptr<System> system, std::type_index type);
    template <typename T, typename... Args>
    T& addSystem(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& kept = *made;
        addSystem(std::move(made), typeid(T));
        return kept;
    }

    // Screen.
    Vec2 screenPixels() const { return screenPixels_; }
    void setScreenPixels(Vec2 pixels) { screenPixels_ = pixels; }
    /// Pixels per design pixel for a canvas that keeps all of 720 x 1280 in view.
    float designScale() const;
    /// The screen in design pixels: at least 720 x 1280.
    Vec2 screenDesignSize() const;
    /// Screen design pixels (origin in the middle, y up) and game-screen pixels (origin top left, y down).
    Vec2 pixelToScreen(Vec2 pixel) const;
    Vec2 screenToPixel(Vec2 screen) const;
    /// World design pixels to screen design pixels.
    Affine cameraMatrix() const;
    Vec2 worldToScreen(Vec2 worldUnits) const;
    Vec2 screenToWorld(Vec2 screen) const;

    // Tree.
    Node& createRoot(std::string name);
    /// Takes a built tree as a root, and wakes it.
    Node& adoptRoot(std::unique_ptr<Node> root);
    /// Gives up a root, for re-parenting.
    std::unique_ptr<Node> releaseRoot(Node& root);
    const std::vector<std::unique_ptr<Node>>& roots() const { return roots_; }
    /// The node at a path whose first part names a root ("Canvas/Mask"), or null.
    Node* find(std::string_view path) const;
    /// Builds the template below `parent` (a new root when null) and wakes it before returning.
    Node& instantiate(std::string_view templateName, Node* parent = nullptr);

    // Scenes.
    /// Replaces the scene before the next step; kept roots stay.
    void loadScene(std::string name);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string name);
    const std::string& sceneName() const { return sceneName_; }
    /// A scene load was asked for and has not happened yet.
    bool sceneChangePending() const { return !requestedScene_.empty() || asyncLoad_ != nullptr; }
    /// Whether a component that is switched on waits for its start; one that is switched off waits for nothing.
    bool startsPending() const;
    /// Loads a scene now; for the host before the first step, and for tests.
    void loadSceneNow(const std::string& name);

    // Steps.
    /// Advances one step. `draw`, when given, is called in the drawing phase.
    void step(const std::function<void()>& draw = {});
    void runSteps(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) step();
    }
    /// Runs steps for that much game time.
    void runFor(double seconds);
    /// Called at the end of every step, after destruction: the save's commit goes here.
    void onEndOfStep(std::function<void()> hook) { endOfStepHooks_.push_back(std::move(hook)); }
    /// The application goes to the background or comes back: every component hears it.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }

    /// Adds everything shown this step to the list, back to front by sorting order and tree order.
    void collectDrawing(DrawList& list) const;

    // For nodes and components.
    void queueStart(Component& component);
    void queueDestroy(Node& node);
    /// Calls a hook of a component, logging what it throws.
    static void guarded(Component& component, const char* hook, const std::function<void()>& call);

private:
    void runStarts();
    void visitComponents(const std::function<void(Component&)>& visit);
    enum class StepHook { update, lateUpdate };
    void runStepHook(StepHook hook);
    void destroyPending();
    void replaceScene(const std::string& name);
    void advanceAsyncLoad();

    Time time_;
    Scheduler scheduler_{time_};
    Input input_;
    Camera camera_;
    Vec2 screenPixels_;
    std::shared_ptr<Resources> resources_;
    std::unique_ptr<Loader> loader_;
    std::vector<std::unique_ptr<Node>> roots_;
    std::vector<Ref<Component>> pendingStarts_;
    bool startQueued_ = false;  // a component was queued since the last pass over the waiting ones
    std::vector<Ref<Node>> pendingDestroy_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    std::vector<std::function<void()>> endOfStepHooks_;
    std::string sceneName_;
    std::string requestedScene_;
    std::shared_ptr<SceneLoad> asyncLoad_;
    bool paused_ = false;
};

template <typename T>
T* World::findSystem() {
    for (auto& [type, system] : systems_)
        if (type == typeid(T)) return static_cast<T*>(system.get());
    return nullptr;
}

template <typename T>
T& World::system() {
    if (T* found = findSystem<T>()) return *found;
    throw Error(std::string("no system ") + typeid(T).name());
}

/// Shorthands for the running world.
inline World& world() {
    return World::current();
}
inline Time& gameTime() {
    return World::current().time();
}

}  // namespace engine
