#pragma once
/// What an `Animator` reads from data: its rig of parts and skins, its clips, the nodes its clips move, and how it
/// starts. Reading checks everything a clip names (parts, channels, eases, pictures, clips, skins), so that bad data
/// fails at load with the file and the object in the message, never while playing.
#include "engine/clip/clip.h"
#include "engine/clip/rig.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Fields;
class Resources;

struct AnimatorData {
    AnimatorData() = default;
    // Clips point at each other (`following`), so the data moves but is never copied.
    AnimatorData(AnimatorData&&) = default;
    AnimatorData& operator=(AnimatorData&&) = default;
    AnimatorData(const AnimatorData&) = delete;
    AnimatorData& operator=(const AnimatorData&) = delete;

    Rig rig;
    std::vector<Clip> clips;
    std::vector<std::string> nodePaths;  // below the animator's node; "" is the node itself
    std::optional<std::string> play;     // started whenever the animator is switched on
    std::string skin;                    // "" is the parts' own pictures
    float speed = 1;

    const Clip* findClip(std::string_view name) const;
};

/// Reads the fields of an `Animator`.
AnimatorData readAnimatorData(const Fields& fields, const Resources& resources);

}  // namespace engine
