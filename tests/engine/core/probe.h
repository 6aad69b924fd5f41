/*
 * Records its own life cycle: each hook appends a word and the label to one shared list, which
 * tests compare with the expected order and clear between phases.
 */
#pragma once
// A component that writes what happens to it into a journal, for the tests of the engine's rules.
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"

#include <string>
#include <vector>

namespace test {

// One list for the whole test program, so lines outlive a test until someone clears it.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Probe : public engine::Component {
public:
    std::string label = "probe";
    void configure(const engine::Fields& fields) override {
        fields.allowOnly({"label"});
        label = fields.text("label", "probe");
    }
    void awake() override { journal().push_back("awake " + label); }
    void onEnable() override { journal().push_back("enable " + label); }
    void start() override { journal().push_back("start " + label); }
    void update() override { journal().push_back("update " + label); }
    void onDisable() override { journal().push_back("disable " + label); }
    void onDestroy() override { journal().push_back("destroy " + label); }
};

inline void registerProbe() {
    // The static makes repeat calls harmless: registration runs on the first one only.
    static const bool once = (engine::registerComponent<Probe>("Probe"), true);
    (void)once;
}

}  // namespace test
