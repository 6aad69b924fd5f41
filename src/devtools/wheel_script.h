#pragma once
/// A try-out script for a skeleton clip with particles on its bones: keys A, B and C play "color1", "color2" or
/// "color3" once and put a copy of the `Lizi` particles on the first, second or third bone ("bone1" to "bone3"
/// below the bone root), tinted with the matching `LiziColor`, for 2 s; key R plays "remove" looping.
///
/// Fields: `animator` (a child path to the node with the clips; its own object when empty), `boneRoot` (a path
/// below that node, "bones" by default), `Lizi` (a template) and `LiziColor` (three colours).
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

namespace engine {
class Animator;
}

namespace devtools {

class whell final : public engine::Component {
public:
    static constexpr int bones = 3;
    static constexpr float particlesLast = 2;

    void configure(const engine::Fields& fields) override;
    void update() override;

    /// What key A (0), B (1) or C (2) does.
    void playColor(int index);
    /// What key R does.
    void playRemove();

private:
    engine::Animator* animator() const;

    std::string animator_;
    std::string boneRoot_ = "bones";
    std::string Lizi_;
    std::array<engine::Color, bones> LiziColor_{};
};

}  // namespace devtools
