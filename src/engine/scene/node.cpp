/*
 * Runs the scene tree: it owns children, tells components when they wake, switch on or off and go,
 * and turns local layout into world and screen coordinates. A node becomes live when attached
 * below a live one, and hooks run only while the node and its parents are active. Flags on each
 * component record which hooks it has had, so the same walk can be repeated without sending one
 * twice. Geometry is not cached: every query climbs through `parent_`, so a change above shows at
 * once.
 */
#include "engine/scene/node.h"

#include "engine/core/error.h"
#include "engine/scene/component.h"
#include "engine/world.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children and components go first, so that they still see a whole parent while they go.
    children_.clear();
    // Left to the language, members go in reverse order of declaration, which would take the
    // components before the children.
    components_.clear();
}

void throwMissingComponent(const Node& node, const char* type) {
    throw Error(node.path() + " has no component " + type);
}

// Tree.

Node& Node::childAt(std::size_t index) const {
    if (index >= children_.size())
        throw Error(path() + " has no child " + std::to_string(index) + " (it has " + std::to_string(children_.size()) +
                    ")");
    return *children_[index];
}

std::size_t Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return std::size_t(
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; }) -
        siblings.begin());
}

void Node::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const std::size_t from = siblingIndex();
    // The index counts places after the node has been taken out, so the last valid one is size -
    // 1. Moving A to 2 in A B C D first leaves B C D, then gives B C A D.
    index = std::min(index, siblings.size() - 1);
    auto moved = std::move(siblings[from]);
    siblings.erase(siblings.begin() + std::ptrdiff_t(from));
    siblings.insert(siblings.begin() + std::ptrdiff_t(index), std::move(moved));
}

Node* Node::child(std::string_view name) const {
    // Nodes waiting to be destroyed are passed over, so a new child can take the name of an old
    // one within the same step.
    for (const auto& child : children_)
        if (child->name_ == name && !child->destroying_) return child.get();
    return nullptr;
}

Node* Node::find(std::string_view path) const {
    const Node* at = this;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        at = at->child(path.substr(0, slash));
        // "Panel/bg/Close" looks up Panel and leaves "bg/Close"; the last name has no slash, which
        // empties the path and ends the loop. An empty path gives the node itself.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(at);
}

Node& Node::at(std::string_view path) const {
    if (Node* found = find(path)) return *found;
    throw Error(this->path() + " has no node " + std::string(path));
}

std::string Node::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

Node& Node::root() {
    Node* at = this;
    while (at->parent_) at = at->parent_;
    return *at;
}

bool Node::isAncestorOf(const Node& other) const {
    for (const Node* at = other.parent_; at; at = at->parent_)
        if (at == this) return true;
    return false;
}

Node& Node::addChild(std::string name) {
    auto made = std::make_unique<Node>(std::move(name));
    Node& child = *made;
    attachChild(std::move(made));
    return child;
}

void Node::attachChild(std::unique_ptr<Node> child, std::optional<std::size_t> index) {
    // The parent must be set before `goLive`, which climbs `parent_` to learn whether the node is
    // active.
    child->parent_ = this;
    Node& attached = *child;
    const auto at = index ? children_.begin() + std::ptrdiff_t(std::min(*index, children_.size())) : children_.end();
    children_.insert(at, std::move(child));
    // The child brings the count of its whole subtree, not just its own components.
    countStepHooks(std::ptrdiff_t(attached.stepHooks_));
    if (live_) attached.goLive();
}

// Hands ownership to the caller, or null if the node is not a direct child. No hooks are sent and
// `live_` stays as it was; `setParent` relies on this to move a node without switching it off and
// on.
std::unique_ptr<Node> Node::detachChild(Node& child) {
    const auto found =
        std::find_if(children_.begin(), children_.end(), [&child](const auto& n) { return n.get() == &child; });
    if (found == children_.end()) return nullptr;
    auto detached = std::move(*found);
    children_.erase(found);
    detached->parent_ = nullptr;
    countStepHooks(-std::ptrdiff_t(detached->stepHooks_));
    return detached;
}

void Node::countStepHooks(std::ptrdiff_t change) {
    if (change == 0) return;
    for (Node* at = this; at; at = at->parent_) at->stepHooks_ = std::size_t(std::ptrdiff_t(at->stepHooks_) + change);
}

void Node::setParent(Node& parent, bool keepWorld) {
    if (&parent == parent_) return;
    // Without this check a node could end up owning itself through its descendants, and climbing
    // to the root would never end.
    if (&parent == this || isAncestorOf(parent)) throw Error("cannot put " + path() + " below itself");
    // These are read through the old parent, so they must be taken before the node is detached.
    const Vec2 seen = screenPosition();
    const float turned = worldRotation();
    const Vec2 sized = worldScale();
    const bool wasActive = live_ && activeInHierarchy();
    std::unique_ptr<Node> self;
    if (parent_) {
        self = parent_->detachChild(*this);
    } else {
        self = World::current().releaseRoot(*this);
    }
    if (!self) throw Error("cannot move " + path());
    const bool wasLive = live_;
    parent.attachChild(std::move(self));
    if (keepWorld) {
        const float parentRotation = parent.worldRotation();
        const Vec2 parentScale = parent.worldScale();
        // World rotation is a plain sum, so the difference restores it: a node seen at 30 degrees
        // below a parent at 90 gets -60. Scale is divided in the same way, except on an axis where
        // the parent's scale is 0.
        rotation_ = turned - parentRotation;
        scale_ = {parentScale.x != 0 ? sized.x / parentScale.x : sized.x,
                  parentScale.y != 0 ? sized.y / parentScale.y : sized.y};
        setScreenPosition(seen);
    }
    // `attachChild` has already enabled what became active; this mainly switches off a node moved
    // from an active parent to an inactive one.
    if (wasLive && live_) refreshActivity(wasActive);
}

// Activity.

bool Node::activeInHierarchy() const {
    for (const Node* at = this; at; at = at->parent_)
        if (!at->active_) return false;
    return true;
}

void Node::setActive(bool active) {
    if (active == active_) return;
    // Read before the flag changes, so that the two states can be compared. Below an inactive
    // parent both are false and no hook runs.
    const bool wasActive = live_ && activeInHierarchy();
    active_ = active;
    if (live_) refreshActivity(wasActive);
}

void Node::refreshActivity(bool wasActive) {
    const bool isActive = activeInHierarchy();
    if (isActive && !wasActive) enableComponents();
    if (!isActive && wasActive) disableComponents();
}

void Node::goLive() {
    // The whole tree is live at once; only its active part wakes now, the rest when it is switched on.
    std::function<void(Node&)> markLive = [&markLive](Node& node) {
        node.live_ = true;
        for (auto& child : node.children_) markLive(*child);
    };
    // Every node is marked before any hook runs, so that a hook which adds children or components
    // deeper down finds those nodes already live.
    markLive(*this);
    if (activeInHierarchy()) enableComponents();
}

void Node::enableComponents() {
    // Components added by a hook are woken by `addComponent`, so walk by index.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!component.awoken_) {
            component.awoken_ = true;
            World::guarded(component, "awake", [&component] { component.awake(); });
        }
        if (!activeInHierarchy()) return;  // a hook switched the node off
        // `enableSent_` pairs each `onEnable` with one `onDisable`, and lets this walk pass again
        // over components that are already on.
        if (component.enabled_ && !component.enableSent_) {
            component.enableSent_ = true;
            World::guarded(component, "onEnable", [&component] { component.onEnable(); });
            if (!component.started_) World::current().queueStart(component);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->active_) children_[i]->enableComponents();
    }
}

void Node::disableComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.enableSent_) {
            component.enableSent_ = false;
            World::guarded(component, "onDisable", [&component] { component.onDisable(); });
        }
        // Routines are stopped even for a component that never had `onEnable`.
        if (World::exists()) World::current().routines().stopAll(component);
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]->active_) children_[i]->disableComponents();
}

Component& Node::addComponent(std::unique_ptr<Component> component, const char* registeredName) {
    component->node_ = this;
    component->registeredName_ = registeredName;
    // The reference is to the component itself, not to its slot, so it stays valid if a hook adds
    // more and the vector grows.
    Component& added = *components_.emplace_back(std::move(component));
    if (added.ownUpdate_ || added.ownLateUpdate_) countStepHooks(1);
    if (live_ && activeInHierarchy()) {
        added.awoken_ = true;
        World::guarded(added, "awake", [&added] { added.awake(); });
        // `awake` may have disabled the component or switched the node off, so both are checked
        // again.
        if (added.enabled_ && activeInHierarchy()) {
            added.enableSent_ = true;
            World::guarded(added, "onEnable", [&added] { added.onEnable(); });
            World::current().queueStart(added);
        }
    }
    return added;
}

// Lifetime.

void Node::destroy() {
    if (destroying_) return;
    // The whole subtree is marked, so a later `destroy` on a descendant does nothing and it goes
    // with this node.
    markDestroying();
    if (World::exists()) World::current().queueDestroy(*this);
}

void Node::markDestroying() {
    destroying_ = true;
    for (auto& child : children_) child->markDestroying();
}

void Node::sendDestroy() {
    // Must come before `live_` is cleared. It sends `onDisable` to the active subtree first; then
    // `onDestroy` runs from the deepest nodes up, and only for components that were awoken.
    if (live_ && activeInHierarchy()) disableComponents();
    for (auto& child : children_) child->sendDestroy();
    for (auto& component : components_) {
        if (component->awoken_) World::guarded(*component, "onDestroy", [&component] { component->onDestroy(); });
        if (World::exists()) World::current().routines().stopAll(*component);
    }
    live_ = false;
}

void Node::keepAcrossLoads() {
    if (parent_) throw Error(path() + ": only a root can be kept across scene loads");
    kept_ = true;
}

// Rectangle and transform.

Vec2 Node::size() const {
    if (!parent_ || (!stretchX_ && !stretchY_)) return size_;
    const Vec2 parentSize = parent_->size();
    // On a stretched axis `size_` is a difference: -40 below a parent 800 wide gives 760.
    return {stretchX_ ? parentSize.x + size_.x : size_.x, stretchY_ ? parentSize.y + size_.y : size_.y};
}

Rect Node::rect() const {
    // The origin sits at the pivot: a width of 100 runs from -50 to 50 with pivot 0.5, and from 0
    // to 100 with pivot 0.
    const Vec2 extent = size();
    return {-pivot_ * extent, (Vec2(1, 1) - pivot_) * extent};
}

bool Node::underCanvas() const {
    const Node* at = this;
    while (at->parent_) at = at->parent_;
    // Only the root's flag counts; one set further down has no effect here.
    return at->screenSpace_;
}

float Node::unit() const {
    return underCanvas() ? 1.0f : designPixelsPerUnit;
}

Affine Node::localMatrix() const {
    Vec2 offset = position_ * unit();
    if (parent_) {
        const Rect parentRect = parent_->rect();
        // The position is measured from the anchor point in the parent's rectangle. Below a
        // canvas, with a parent spanning -100 to 100, anchor 1 and x -10 give -100 + 200 - 10 =
        // 90.
        offset += parentRect.min + anchor_ * parentRect.size();
    }
    // Most nodes are not turned; their matrix needs no trigonometry.
    Affine local = rotation_ == 0 ? Affine(1.0f) : engine::rotation(rotation_);
    local[0] *= scale_.x;
    local[1] *= scale_.y;
    local[2] = glm::vec3(offset, 1.0f);
    return local;
}

Affine Node::rootMatrix() const {
    return parent_ ? parent_->rootMatrix() * localMatrix() : localMatrix();
}

Affine Node::screenMatrix() const {
    return underCanvas() ? rootMatrix() : World::current().cameraMatrix() * rootMatrix();
}

Vec2 Node::worldPosition() const {
    return apply(rootMatrix(), {0, 0}) / unit();
}

void Node::setWorldPosition(Vec2 position) {
    if (!parent_) {
        position_ = position;
        return;
    }
    const Affine toParent = glm::inverse(parent_->rootMatrix());
    const Vec2 local = apply(toParent, position * unit());
    const Rect parentRect = parent_->rect();
    // Undoes `localMatrix`: takes off the anchor point, then turns design pixels back into the
    // node's units.
    position_ = (local - (parentRect.min + anchor_ * parentRect.size())) / unit();
}

Vec2 Node::screenPosition() const {
    return apply(screenMatrix(), {0, 0});
}

void Node::setScreenPosition(Vec2 position) {
    // Below a canvas the root's space is already the screen's, so no camera is involved.
    const Affine toRoot = underCanvas() ? Affine(1.0f) : glm::inverse(World::current().cameraMatrix());
    setWorldPosition(apply(toRoot, position) / unit());
}

float Node::worldRotation() const {
    return (parent_ ? parent_->worldRotation() : 0) + rotation_;
}

Vec2 Node::worldScale() const {
    return (parent_ ? parent_->worldScale() : Vec2(1, 1)) * scale_;
}

Color Node::worldColor() const {
    Color own = tint_;
    own.a *= alpha_;
    return parent_ ? parent_->worldColor() * own : own;
}

int Node::sortingOrder() const {
    // The nearest order replaces those above it rather than adding to them, and an explicit 0 also
    // ends the search.
    for (const Node* at = this; at; at = at->parent_)
        if (at->order_) return *at->order_;
    return 0;
}

}  // namespace engine
