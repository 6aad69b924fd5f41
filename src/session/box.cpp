/*
 * Picks and shows the picture of an order box as its order is served. `SetBoxStyle` looks up the
 * ordered object's type and remembers it with its kind; `CheckBoxStyle` later turns the count left
 * into a stage and uses the remembered pair to find the picture. Both go through `entry` and
 * `show`, so an order must be set before progress is reported. Tiger levels take their own branch
 * with dish pictures and other thresholds. Failed lookups, pictures and effects are logged and the
 * box carries on.
 */
#include "session/box.h"

#include "board/level/level_manager.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"
#include "ui/base_ui_animation.h"

#include <algorithm>
#include <cstdint>

namespace session {
namespace {

using board::ObjType;

constexpr const char* pictureChild = "PBox";

// Pieces whose pictures are not at their type: six colour variants share the candies' entries, and two late kinds
// sit at the end of the list.
constexpr int colourVariantFirst = 35;
constexpr int colourVariantLast = 40;
// Type 42 uses entry 23 and type 44 entry 24, where the usual rule of type less one would give 41
// and 43.
constexpr int lateKindA = 42;
constexpr int lateKindAEntry = 23;
constexpr int lateKindB = 44;
constexpr int lateKindBEntry = 24;
/// Tiger levels know dishes for the first seven kinds only.
constexpr int tigerTypeCap = 7;

constexpr Box::Stages pieceStages{Box::LNullBox, Box::LUnderwayBox, Box::LOverBox};
constexpr Box::Stages barrierStages{Box::LBarrNullBox, Box::LBarrUnderwayBox, Box::LBarrOverBox};
constexpr Box::Stages coverStages{Box::LTOPNullBox, Box::LTOPUnderwayBox, Box::LTOPOverBox};
constexpr Box::Stages iceStages{Box::LICENullBox, Box::LICEUnderwayBox, Box::LICEOverBox};

bool onTigerLevel() {
    return board::LevelManager::Instance().levelTpye == board::LevelsType::TIGER;
}

/// Whether at least `percent` of `sum` is served when `n` is still to serve, counted exactly so that 9 of 10 is 90.
bool servedAtLeast(int n, int sum, int percent) {
    // Multiplying instead of dividing avoids rounding: at 31 percent of 10, 3 served gives 300
    // against 310 and fails, 4 gives 400 and passes. The products are 64-bit so that large orders
    // do not overflow an int.
    return (std::int64_t(sum) - n) * 100 >= std::int64_t(percent) * sum;
}

/// The ordered object's type as its table gives it.
int typeOf(const std::string& key, ObjType objType) {
    // Ice keeps its type in column "resType", the other kinds in "type". The throw for any other
    // kind is caught in `SetBoxStyle`.
    const foundation::DataManager& data = foundation::DataManager::Instance();
    switch (objType) {
        case ObjType::CANDY: return data.dDataGameObj.at(key).integer("type");
        case ObjType::BARRIER: return data.dDataGameBarrier.at(key).integer("type");
        case ObjType::TOP: return data.dDataGameTop.at(key).integer("type");
        case ObjType::ICE: return data.dDataIce.at(key).integer("resType");
        default: throw engine::Error("goal kind " + std::to_string(int(objType)) + " has no box");
    }
}

}  // namespace

// Must cover the same kinds as `typeOf`: `SetBoxStyle` uses the result without a null test once
// `typeOf` has accepted the kind. The lists are constants of this file, so the pointer stays
// valid.
const Box::Stages* Box::stagesOf(ObjType objType) {
    switch (objType) {
        case ObjType::CANDY: return &pieceStages;
        case ObjType::BARRIER: return &barrierStages;
        case ObjType::TOP: return &coverStages;
        case ObjType::ICE: return &iceStages;
        default: return nullptr;
    }
}

void Box::configure(const engine::Fields& fields) {
    fields.allowOnly({"ParUI_Box", "parUI_box_end"});
    ParUI_Box = fields.text("ParUI_Box", ParUI_Box);
    parUI_box_end = fields.text("parUI_box_end", parUI_box_end);
}

// Without the child the box still works but `show` quietly does nothing, so the problem is logged
// once, here.
void Box::awake() {
    if (engine::Node* picture = node().find(pictureChild))
        PBox = engine::Ref<engine::Node>(*picture);
    else
        engine::log::error("the order box {} has no picture child \"{}\"", node().path(), pictureChild);
}

void Box::start() {
    node().setScale(startScale);
    engine::tween(node()).scale(popScale, popSeconds).then().scale(1, settleSeconds);
}

void Box::SetBoxStyle(const std::string& key, ObjType objType) {
    int type = 0;
    try {
        type = typeOf(key, objType);
    } catch (const engine::Error& error) {
        engine::log::error("the order box cannot show an order of \"{}\": {}", key, error.what());
        return;
    }
    // Remembered only once the type is known, so an order that cannot be looked up leaves the
    // former one and its picture in place.
    objTypeRemember = objType;
    iCandyTypeRemember = type;
    if (objType != ObjType::CANDY) {
        showEntry(stagesOf(objType)->empty);
        return;
    }
    if (onTigerLevel()) {
        // Type 5 stays 5 and uses dish entry 4; type 9 becomes 7 and uses entry 6. The colour
        // variants below are not folded here, so type 37 is capped to 7 as well.
        iCandyTypeRemember = std::min(type, tigerTypeCap);
        show(LNullDishBox);
        return;
    }
    // Type 37 becomes 3 and so shares entry 2. The folded type is what later steps see.
    if (type >= colourVariantFirst && type <= colourVariantLast) iCandyTypeRemember = type - colourVariantFirst + 1;
    showEntry(LNullBox);
}

void Box::CheckBoxStyle(int n, int sum) {
    const bool tiger = onTigerLevel();
    // Tested before `sum`, so a finished order shows its last picture even when the sum is 0.
    if (n == 0) {
        playEffect(parUI_box_end);
        if (tiger)
            showEntry(LOverBoxForDish);
        else
            show(OverBox);
        return;
    }
    playEffect(ParUI_Box);
    if (sum <= 0) {
        engine::log::error("the order box {} has {} left of an order of {}", node().path(), n, sum);
        return;
    }
    if (tiger) {
        // Comes before the test for candies, so an order of any kind can release the tiger.
        if (servedAtLeast(n, sum, tigerReleaseAt)) role_boss_tiger_get = false;
        if (objTypeRemember != ObjType::CANDY) return;
        // Of 10 pieces, 1 served shows the dish being filled, 3 served (30 percent) still does,
        // and 4 served shows it full. Under 10 percent neither applies and the empty dish stays.
        if (servedAtLeast(n, sum, dishOverAt))
            showEntry(LOverDishBox);
        else if (servedAtLeast(n, sum, dishUnderwayAt))
            showEntry(LUnderwaDishBox);
        return;
    }
    const Stages* stages = stagesOf(objTypeRemember);
    if (!stages) {
        engine::log::error("the order box {} was given no order", node().path());
        return;
    }
    // Of 10 pieces, 8 served still shows the box being filled and 9 shows it full. The finished
    // box waits for the last piece.
    showEntry(servedAtLeast(n, sum, overAt) ? stages->over : stages->underway);
}

void Box::SetNumberSum(int) {
    role_boss_tiger_get = true;
}

// The late kinds are matched for candies only, because the same type number in another table means
// a different object.
int Box::entry() const {
    if (objTypeRemember == ObjType::CANDY && iCandyTypeRemember == lateKindA) return lateKindAEntry;
    if (objTypeRemember == ObjType::CANDY && iCandyTypeRemember == lateKindB) return lateKindBEntry;
    return iCandyTypeRemember - 1;
}

void Box::showEntry(const PictureList& list) {
    show(list.entry(entry()));
}

void Box::show(const std::string& picture) {
    engine::Node* shown = PBox.get();
    if (!shown) return;
    try {
        shown->require<engine::Image>().setPicture(picture);
    } catch (const engine::Error& error) {
        engine::log::error("the order box {} cannot show {}: {}", node().path(), picture, error.what());
    }
}

// The effect hangs beside the box under the same parent, not below it, so the box's own entrance
// scaling does not reach it. A failure is logged and the caller still changes the picture.
void Box::playEffect(const std::string& templateName) {
    try {
        engine::Node& effect = engine::world().instantiate(templateName, node().parent());
        effect.setPosition(node().position());
        ui::BaseUIAnimation::instance().effectsBox(effect);
    } catch (const engine::Error& error) {
        engine::log::error("the order box {} cannot play {}: {}", node().path(), templateName, error.what());
    }
}

}  // namespace session
