// The covers' going: the picture shrinks away, then the cover leaves its grid and goes.
#include "board/objects/top_obj.h"
#include "board/spawn/top_spawner.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "ui/base_ui_animation.h"

namespace ui {
namespace {

// Without a "render" child, `then` runs before this function returns, so a caller must not count
// on the cover still being there afterwards.
void shrinkThen(board::TopObj& obj, std::function<void()> then) {
    engine::Node* picture = obj.node().child("render");
    if (!picture) {
        then();
        return;
    }
    engine::tween(*picture)
        .scale(engine::Vec2{0, 0}, BaseUIAnimation::coverShrinkSeconds)
        .ease(engine::Ease::outBack)
        .onComplete(std::move(then));
}

}  // namespace

void BaseUIAnimation::DestroyTopAnimation(board::TopObj& obj, int x, int y) {
    shrinkThen(obj, [cover = engine::Ref<board::TopObj>(obj), x, y] {
        board::TopObj* going = cover.get();
        if (!going) return;
        if (board::TopSpawner* spawner = board::TopSpawner::spawn.get())
            if (spawner->at(x, y) == going) spawner->TopObjArray.at(x, y) = nullptr;
        going->node().destroy();
    });
}

// Leaves the grid's entry untouched, so a caller using this variant has to deal with the cell
// itself.
void BaseUIAnimation::DestroyTopAnimation2(board::TopObj& obj, int /*x*/, int /*y*/) {
    shrinkThen(obj, [cover = engine::Ref<board::TopObj>(obj)] {
        if (board::TopObj* going = cover.get()) going->node().destroy();
    });
}

}  // namespace ui
