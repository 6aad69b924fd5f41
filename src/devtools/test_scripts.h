#pragma once
/// Small scripts that developers put on scene objects to try things out; nothing in the game places them.
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>
#include <vector>

namespace devtools {

/// Publishes itself; showing a picture does nothing.
class peopleScript final : public engine::Component {
public:
    static inline engine::Ref<peopleScript> action;
    void start() override { action = engine::Ref<peopleScript>(*this); }
    void ShowImage() {}
};

/// Opens the (switched-off) BuyChina panel on start.
class testStart final : public engine::Component {
public:
    void start() override;
};

/// Hides its object `obj` (a child path) on start and shows it again after `ShowTime` seconds.
class SetDelay final : public engine::Component {
public:
    void configure(const engine::Fields& fields) override;
    void start() override;

private:
    engine::Routine showLater(engine::Ref<engine::Node> target);
    std::string obj_;
    float ShowTime_ = 1;
};

/// Carries `tf` (a child path; its own object when empty) along a curved path through four points of its parent's
/// space in 10 s, from where it stands. The tween is kept in `tweener`.
class testANI final : public engine::Component {
public:
    static constexpr float seconds = 10;
    static constexpr int resolution = 10;
    static const std::vector<engine::Vec2>& points();

    void configure(const engine::Fields& fields) override;
    void start() override;
    std::string tf;  // field "tf"
    engine::Tween tweener;
};

/// Gives every child of its object a random colour (any hue, full saturation, a value from 0.5 to 1) in the frame
/// in which `_isUpdate` is set, then clears it. A child's picture takes the colour as its tint; a child without one
/// is tinted as a whole.
class RandomColor final : public engine::Component {
public:
    void configure(const engine::Fields& fields) override;
    void start() override;
    void update() override;
    bool _isUpdate = false;
    const std::vector<engine::Ref<engine::Node>>& objects() const { return objectstoColor_; }

private:
    std::vector<engine::Ref<engine::Node>> objectstoColor_;
};

/// A colour from hue, saturation and value, each 0 to 1.
engine::Color colorFromHsv(float hue, float saturation, float value);

}  // namespace devtools
