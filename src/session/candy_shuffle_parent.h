#pragma once
/// The overlay of a reshuffle: two animations that open over the board, churn while the pieces are mixed and burst
/// away, and the two flags that the reshuffle waits on: `candy_in` (the pieces may gather) and `candy_out` (the
/// pieces may be dealt out). The automatic reshuffle shows no overlay and uses only the flags. Publishes itself in
/// `action` when it starts.
///
/// The animations are the templates `xipai1` and `xipai2`, each with an `Animator` holding the clips "open",
/// "shake" and "close". A missing template or clip is logged and both flags are set at once, so that a reshuffle
/// never waits for an overlay that cannot play.
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

#include <string>

namespace session {

class CandyShuffleParent final : public engine::Component {
public:
    static inline engine::Ref<CandyShuffleParent> action;

    engine::Node* ImgShuffle = nullptr;  // the parent of the animations: the child "ImgShuffle", made when missing
    std::string xipai1 = "Board/Shuffle1";
    std::string xipai2 = "Board/Shuffle2";
    engine::Ref<engine::Node> xipai1Obj;
    engine::Ref<engine::Node> xipai2Obj;
    bool candy_in = false;
    bool candy_out = false;

    static constexpr float shakeDelay = 0.8f;
    static constexpr float closeDelay = 1.1f;
    static constexpr float closeSeconds = 1.0f;
    /// Where the animations stand below their parent, whatever place is asked for.
    static constexpr engine::Vec2 overlayOffset{0, -1};

    /// The live overlay; when the scene has none, one is made below `parent` (a new root without one) at `at`.
    static CandyShuffleParent& instance(engine::Node* parent, engine::Vec2 at);

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    /// Opens both animations; `candy_in` is set when the first has opened, `candy_out` when it has churned.
    void ShowImgShuffle();
    void UpdateImgPos(engine::Vec2 pos);

private:
    engine::Node* makeAnimation(const std::string& templateName);
    void play(const char* clip);
    /// Sets both flags: the reshuffle goes on without the overlay.
    void giveUp(const std::string& why);
    engine::Routine shakeAndClose();
    bool opened_ = false;
};

}  // namespace session
