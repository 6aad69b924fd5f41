#pragma once
/// A scene object: a name in slash-separated paths, a place in the tree, a transform, a rectangle, a look
/// (alpha, tint, sorting order) and components.
///
/// The tree owns every node; everyone else holds `Ref<Node>`. Positions are design pixels below a `Canvas` and world
/// units (100 design pixels) elsewhere; sizes are design pixels everywhere. y points up, rotations are degrees
/// anticlockwise. Destroying waits for the end of the step.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

inline constexpr float designPixelsPerUnit = 100;

class Node final : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    // Tree.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Node& childAt(std::size_t index) const;
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    /// The first child of that name, or null.
    Node* child(std::string_view name) const;
    /// The node at a slash-separated path below this one ("Panel/bg/Close"), or null.
    Node* find(std::string_view path) const;
    /// Like `find`, but a missing node throws, naming the path.
    Node& at(std::string_view path) const;
    /// The path from the root, for messages.
    std::string path() const;
    Node& root();
    bool isAncestorOf(const Node& other) const;

    /// A new empty child, built and awake.
    Node& addChild(std::string name);
    /// Moves the node below another. With `keepWorld` it stays where it is seen; otherwise its local layout is kept.
    void setParent(Node& parent, bool keepWorld = false);

    // Activity.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    /// In the running world: attached below a root, and not yet destroyed.
    bool live() const { return live_; }

    // Transform, in the parent's units.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    // Rectangle, in design pixels.
    Vec2 size() const;  // the stretched size where `stretch` is set
    Vec2 ownSize() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Axes on which the size is the parent's plus `size`.
    bool stretchX() const { return stretchX_; }
    bool stretchY() const { return stretchY_; }
    void setStretch(bool x, bool y) { stretchX_ = x, stretchY_ = y; }
    /// The rectangle in the node's own design pixels, around its origin by the pivot.
    Rect rect() const;

    /// Design pixels per unit of `position`: 1 below a canvas, 100 elsewhere.
    float unit() const;
    bool underCanvas() const;
    /// Marks a root as a screen-space canvas; done by the `Canvas` component.
    void setScreenSpace(bool screenSpace) { screenSpace_ = screenSpace; }
    bool screenSpace() const { return screenSpace_; }

    /// From the node's design pixels to its root's design pixels.
    Affine rootMatrix() const;
    /// From the node's design pixels to the screen's design pixels (origin in the middle, y up).
    Affine screenMatrix() const;
    /// The position in the root's units: world units, or canvas design pixels.
    Vec2 worldPosition() const;
    void setWorldPosition(Vec2 position);
    /// The position as seen on screen, in screen design pixels, and back.
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 position);
    float worldRotation() const;
    Vec2 worldScale() const;

    // Look.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    /// Alpha and tint multiplied from the root down.
    Color worldColor() const;
    std::optional<int> order() const { return order_; }
    void setOrder(std::optional<int> order) { order_ = order; }
    /// The node's own order, or that of the nearest parent that has one, or 0.
    int sortingOrder() const;

    // Components.
    template <typename T, typename... Args>
    T& add(Args&&... args);
    template <typename T>
    T* get() const;
    template <typename T>
    T& require() const;
    template <typename T>
    T* getInChildren(bool includeInactive = false) const;
    template <typename T>
    T* getInParent() const;
    template <typename T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& addComponent(std::unique_ptr<Component> component, const char* registeredName = nullptr);

    // Lifetime.
    /// Destroys the node and all below it at the end of the step; it reads as gone to a `Ref` from then on.
    void destroy();
    bool destroying() const { return destroying_; }
    /// Keeps this root across scene loads.
    void keepAcrossLoads();
    bool keptAcrossLoads() const { return kept_; }

    /// How many components in this subtree have their own `update` or `lateUpdate`: the step walks no subtree
    /// without one.
    std::size_t stepHookCount() const { return stepHooks_; }

    // Called by the world and the loader.
    void attachChild(std::unique_ptr<Node> child, std::optional<std::size_t> index = std::nullopt);
    std::unique_ptr<Node> detachChild(Node& child);
    /// Wakes and enables what is active below this node, once it is attached to the running world.
    void goLive();
    void markDestroying();
    void sendDestroy();

private:
    void refreshActivity(bool wasActive);
    void enableComponents();
    void disableComponents();
    Affine localMatrix() const;
    /// Adds to (or takes from) the step-hook count of this node and its parents.
    void countStepHooks(std::ptrdiff_t change);

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t stepHooks_ = 0;

    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchor_{0.5f, 0.5f};
    bool stretchX_ = false;
    bool stretchY_ = false;

    float alpha_ = 1;
    Color tint_;
    std::optional<int> order_;

    bool active_ = true;
    bool live_ = false;
    bool screenSpace_ = false;
    bool destroying_ = false;
    bool kept_ = false;
};

template <typename T, typename... Args>
T& Node::add(Args&&... args) {
    return static_cast<T&>(addComponent(T::template makeComponent<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* Node::get() const {
    for (const auto& component : components_)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

[[noreturn]] void throwMissingComponent(const Node& node, const char* type);

template <typename T>
T& Node::require() const {
    if (T* found = get<T>()) return *found;
    throwMissingComponent(*this, typeid(T).name());
}

template <typename T>
T* Node::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* found = get<T>()) return found;
    for (const auto& child : children_)
        if (T* found = child->getInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
T* Node::getInParent() const {
    for (const Node* node = this; node; node = node->parent_)
        if (T* found = node->get<T>()) return found;
    return nullptr;
}

template <typename T>
std::vector<T*> Node::getAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    for (const auto& child : children_) {
        auto below = child->getAllInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace engine
