#pragma once
/// Small scripts that developers put on scene objects to try things out; nothing in the game places them.
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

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

}  // namespace devtools
