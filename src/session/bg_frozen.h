#pragma once
/// The remark shown while the panda skill waits for its target: a label that tells the player to tap the candy that
/// the panda will clear. It takes its words from table Language when it starts; the label keeps the look that its
/// template gives it.
#include "engine/scene/component.h"

#include <string>

namespace session {

class BgFrozen final : public engine::Component {
public:
    /// The text key, and the path of the label below the component's node.
    static constexpr const char* remarkKey = "PANDASKILLREMARK";
    std::string PANDASKILLREMARK = remarkKey;

    void configure(const engine::Fields& fields) override;
    void start() override;
};

}  // namespace session
