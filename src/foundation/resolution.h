#pragma once
/// Fitting the board and a few screens to the screen's shape.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace foundation {

class Resolution final : public engine::Component {
public:
    static inline engine::Ref<Resolution> resolution;
    static constexpr float devWidth = 7.2f;
    static constexpr float devHeight = 10.28f;
    static constexpr int BASE_WIDTH = 720;
    static constexpr int BASE_HEIGHT = 1280;

    void awake() override { resolution = engine::Ref<Resolution>(*this); }
    /// Fits the camera to the board and places the board's parent (this node) for a visible grid of that size.
    void setScale(int visibleWidth, int visibleHeight, bool inEditor = false);
    /// The board parent's world height.
    float GetPosY() const;

    float fhshipei = 0;
};

/// Raises its object a little on screens of one shape.
class ScreenPeople final : public engine::Component {
public:
    void start() override;
};

/// Scales its object down on wide screens.
class GameScreenUI final : public engine::Component {
public:
    void start() override;
};

/// Publishes itself; its scale step does nothing.
class ResolutionPeople final : public engine::Component {
public:
    static inline engine::Ref<ResolutionPeople> action;
    void awake() override { action = engine::Ref<ResolutionPeople>(*this); }
    bool isShowAD = false;
};

}  // namespace foundation
