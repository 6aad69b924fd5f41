#pragma once
/// A panel's own fade and input switch. Its alpha is its node's alpha, so a fade of either is a fade of the panel;
/// with `interactable` or `blocksRaycasts` off, ray casts pass through the node and everything below it, to what
/// lies behind.
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    /// `alpha` is multiplied into the node's own; `interactable` and `blocksRaycasts` default to true.
    void configure(const Fields& fields) override;

    float alpha() const;
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    /// Whether ray casts may stop at this node or below it.
    bool letsRaysIn() const { return !enabled() || (interactable_ && blocksRaycasts_); }

private:
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
