#pragma once
/// The order box of order levels: a picture that fills up as an order is served. It starts as the empty box of the
/// ordered object (`SetBoxStyle`), shows the box being filled and then full as the count still to serve drops
/// (`CheckBoxStyle`), and closes into the finished box when nothing is left; each step bursts a small effect at the
/// box. Tiger levels serve pieces on a dish instead of in a box.
///
/// The pictures come in lists by stage and goal kind; entry i of a list is the list's name followed by i
/// ("board/boxes/null3" is entry 3 of `LNullBox`). The entry of an object is its type less one, so the candies A to
/// F take entries 0 to 5. A picture that is missing, as those of barriers, covers and ice creams still are, is
/// logged by name and the box keeps what it showed.
///
/// Its picture is the child "PBox". The effects are the templates `ParUI_Box` (a step) and `parUI_box_end` (the
/// last), each with a child "particle" whose children are the emitters.
#include "board/level/board_types.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

#include <string>

namespace session {

class Box final : public engine::Component {
public:
    /// Pictures named by a list and an index.
    struct PictureList {
        const char* name;
        std::string entry(int index) const { return name + std::to_string(index); }
    };
    /// The empty, filling and full pictures of one goal kind.
    struct Stages {
        PictureList empty, underway, over;
    };

    // Tiger levels: the empty dish is one picture for every piece.
    static constexpr const char* LNullDishBox = "board/boxes/nullDish";
    static constexpr PictureList LUnderwaDishBox{"board/boxes/underwayDish"};
    static constexpr PictureList LOverDishBox{"board/boxes/overDish"};
    static constexpr PictureList LOverBoxForDish{"board/boxes/overForDish"};
    // Every other level, by goal kind.
    static constexpr PictureList LNullBox{"board/boxes/null"};
    static constexpr PictureList LUnderwayBox{"board/boxes/underway"};
    static constexpr PictureList LOverBox{"board/boxes/over"};
    static constexpr PictureList LBarrNullBox{"board/boxes/barrierNull"};
    static constexpr PictureList LBarrUnderwayBox{"board/boxes/barrierUnderway"};
    static constexpr PictureList LBarrOverBox{"board/boxes/barrierOver"};
    static constexpr PictureList LTOPNullBox{"board/boxes/coverNull"};
    static constexpr PictureList LTOPUnderwayBox{"board/boxes/coverUnderway"};
    static constexpr PictureList LTOPOverBox{"board/boxes/coverOver"};
    static constexpr PictureList LICENullBox{"board/boxes/iceNull"};
    static constexpr PictureList LICEUnderwayBox{"board/boxes/iceUnderway"};
    static constexpr PictureList LICEOverBox{"board/boxes/iceOver"};
    /// The finished box of an ordinary level, whatever was ordered.
    static constexpr const char* OverBox = "board/boxes/finished";

    // The entrance: from a tenth of its size up to 1.3, then back to 1.
    static constexpr float startScale = 0.1f;
    static constexpr float popScale = 1.3f;
    static constexpr float popSeconds = 0.2f;
    static constexpr float settleSeconds = 0.1f;
    // Shares of the order served, in percent, at which the picture changes.
    static constexpr int overAt = 90;
    static constexpr int dishOverAt = 31;
    static constexpr int dishUnderwayAt = 10;
    static constexpr int tigerReleaseAt = 50;

    engine::Ref<engine::Node> PBox;
    /// Set when the tiger's order is given; cleared once half of it is served.
    bool role_boss_tiger_get = false;
    board::ObjType objTypeRemember = board::ObjType::NONE;
    /// The ordered object's type, as its pictures are indexed (one more than the entry).
    int iCandyTypeRemember = 0;
    std::string ParUI_Box = "Board/BoxPop";
    std::string parUI_box_end = "Board/BoxDone";
    /// Whether the box is shaking; the order's customer sets and reads it.
    bool IsShaking = false;

    void configure(const engine::Fields& fields) override;
    void awake() override;
    void start() override;

    /// The empty box for an order of `key`, an object of the `objType` table.
    void SetBoxStyle(const std::string& key, board::ObjType objType);
    /// The picture for `n` still to serve out of `sum`, with the effect of a step or, at 0, of the last.
    void CheckBoxStyle(int n, int sum);
    /// The tiger has given its order; `n` is not used.
    void SetNumberSum(int n);

    /// The lists of a goal kind; null for a kind without a box.
    static const Stages* stagesOf(board::ObjType objType);

private:
    /// The entry of the remembered object in a list.
    int entry() const;
    void show(const std::string& picture);
    void showEntry(const PictureList& list);
    void playEffect(const std::string& templateName);
};

}  // namespace session
