#pragma once
/// The small scene between two others: it shows a tip, then loads the scene that the scene manager remembered.
#include "engine/scene/component.h"

namespace foundation {

class LoadingScene final : public engine::Component {
public:
    void start() override;

private:
    engine::Routine load();
};

}  // namespace foundation
