#pragma once
/// The panda meter on the level screen: a round button whose ring fills with the score that the panda collects;
/// once full the panda is ready, glows, and can be sent onto the board through the level screen's panda button.
/// Publishes itself in `action`.
///
/// In this edition nothing collects for the panda (`AddScore` has no caller), so the meter stays empty but for the
/// tutorial, which shows the panda itself.
///
/// Its node holds "Ring/Fill" (the ring's `Image`, filled radially), "pandaSkilliCon" (the face that is pressed)
/// and "Fx" (where the ready glow is made); `PandaPat` is where the aiming icon goes.
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace hud {

class PandaSkill final : public engine::Component {
public:
    static inline engine::Ref<PandaSkill> action;
    static constexpr float tick = 0.1f;
    static constexpr int stepPerTick = 58;
    static constexpr const char* pandai_fx = "Level/PandaReady";
    static constexpr const char* pandaiicon_fx_anim = "Level/PandaAim";

    int iScore = 0;
    int iNowScore = 0;
    int iMarkScore = 1;
    bool skillReady = false;
    bool isShow = true;
    engine::Node* PandaPat = nullptr;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void AddScore(int score) { iScore += score; }
    /// After the panda was used: empty again, the glow gone, and the meter filling anew.
    void ResetScore();
    /// Full and ready at once, with its glow: the tutorial shows the panda this way, since nothing fills the meter.
    void ShowReady();
    /// Lifts the meter above the tutorial's mask, and back.
    void Thehighest();
    void Restore();
    /// The ring's fill for a shown score and a threshold, at most 1.
    static float fillFor(int shown, int threshold);

private:
    engine::Routine progress();

    engine::Image* Scoreprogress = nullptr;
    engine::Node* fxParent_ = nullptr;
    engine::Ref<engine::Node> ready_;
};

/// The panda itself: it plays "add" once and then "static" for ever.
class PlayerPandaCs final : public engine::Component {
public:
    void start() override;
};

/// A pressable sprite: while held it shows its pressed picture (`pressed`), or, without one, it is tinted grey.
class PandaSkillCon final : public engine::Component {
public:
    void configure(const engine::Fields& fields) override;
    void update() override;

private:
    std::string normal_, pressed_;
    bool down_ = false;
};

/// A look picked by a colour number (1 to 6) from lists of pictures: the colour ball's parts ("ball", "base" and
/// "bubble" children) and the dropper's jam splash ("splash").
class ColourLook final : public engine::Component {
public:
    void configure(const engine::Fields& fields) override;
    void SetStyle(int colour);
    void SetSkillStyle(int colour) { SetStyle(colour); }

private:
    std::vector<std::pair<std::string, std::vector<std::string>>> lists_;  // child path, pictures by colour
};

}  // namespace hud
