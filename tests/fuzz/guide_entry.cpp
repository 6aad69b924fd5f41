#include "engine/core/error.h"
#include "entries.h"
#include "hud/guide_script.h"

#include <string>

namespace fuzz {

namespace {

constexpr int stepsAtMost = 64;  // the shipped scripts have a handful; the count itself comes from the input

}

Outcome feedGuide(std::string_view bytes) {
    if (bytes.empty()) return Outcome::refused;
    // The board of the script: 1 to 16 cells each way, as the first byte says.
    const auto sizeByte = static_cast<unsigned char>(bytes.front());
    const board::Size visible{1 + (sizeByte & 0x0f), 1 + (sizeByte >> 4)};
    const std::string_view text = bytes.substr(1);
    try {
        for (int number = 1; number <= stepsAtMost; ++number) {
            const auto step = hud::readGuideStep(text, "fuzz-guide.txt", number, visible);
            if (!step) break;
            if (step->GuideObj) {
                if (int(step->GuideObj->size()) != visible.height) throw EntryFault("a step's grid lacks rows");
                for (const auto& row : *step->GuideObj)
                    if (int(row.size()) != visible.width) throw EntryFault("a step's grid lacks cells");
            }
        }
    } catch (const engine::DataError&) {
        return Outcome::refused;
    }
    return Outcome::taken;
}

}  // namespace fuzz
