#pragma once
/// Tweens: properties of a node carried to new values over time, built as a sequence in one line.
///
///     tween(panel).moveY(-30, 0.23f).then().moveY(13, 0.12f).then().moveY(0, 0.11f);
///     tween(icon).scaleFrom({0, 0}, 0.5f).ease(Ease::outBack).onComplete([icon = Ref(icon)] { ... });
///     tween(button).scale({1.04f, 0.95f}, 1).then().scale({0.95f, 1.04f}, 1.2f).loop(Tween::forever, Loop::rerun);
///
/// Building. Each call adds a tween at the sequence's current point; `then()` moves the point to the end of all that
/// was added since the last `then()`, which is when the last of those tweens ends (a paused one holds it back).
/// `delay`, `ease` and `inWorld` apply to the tween added last; `loop`, `unscaled` and `onComplete` to the whole
/// sequence. A sequence is built in the call that makes it: once it has advanced, building it further throws.
///
/// The rules that the game relies on:
/// - A tween reads its start value when its delay ends, so it starts from wherever the object is by then. The
///   default ease is out-quad (punches: linear).
/// - A from-tween sets its from value at once, in the call; it goes to the value the property had before.
/// - A path starts where the object is when the path begins, and then passes through the points.
/// - Tweens on one property run side by side; in a step, the one whose delay ended last writes last and wins.
/// - They go on while their node is switched off, and vanish without completing once it is destroyed (or is being
///   destroyed). A completion runs only while the node lives.
/// - `killTweens`, `pauseTweens` and `resumeTweens` of a node act on its motion (position, scale, rotation,
///   counters by setter), not on its fades (alpha, tint), unless asked for `TweenKinds::all`. A sequence with a
///   killed tween never completes.
/// - Game time, following the time scale; `unscaled()` ones go on at scale 0.
/// - Completions run inside the step; one that throws is logged and ends only itself.
///
/// Timing. Tweens advance in the animate phase of the step, after the routines. A tween made before that phase (in
/// input, a start, an update, or a routine resumed in the step) first advances in the same step; one made after it
/// (late update, drawing, end of step, a completion, between steps) first advances in the next step. Ends are
/// compared with the time tolerance, so a 0.1 s tween always advances in exactly six steps. So when code that runs
/// before the animate phase makes a 0.1 s tween and a routine starts `co_await seconds(0.1f)` in the same step, the
/// routine resumes in the step after the tween's last: it finds the tween finished and its completion run. Made
/// later in a step, the two end in the same step, the routine first.
///
/// The tween system is created on the first `tween()` of a world; `addTweenSystem` creates it earlier, to fix its
/// place among the systems.
#include "engine/core/ease.h"
#include "engine/core/geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;
struct TweenSequence;

/// How a sequence repeats.
enum class Loop {
    restart,  // every pass starts again from the values of the first: the object jumps back
    yoyo,     // passes alternate forwards and backwards
    rerun,    // every pass is made anew from where the last left the object: a pulse, or a spin by 360
};

/// The curve of a path through its points.
enum class Path { linear, catmullRom };

/// What the node-wide kill and pause calls act on.
enum class TweenKinds { motion, all };

class Tween {
public:
    static constexpr int forever = -1;

    /// An empty handle, to keep one as a member before there is a sequence to hold.
    Tween() = default;

    // Position, in the parent's units (world units, or design pixels below a canvas).
    Tween& move(Vec2 to, float seconds);
    Tween& moveX(float x, float seconds);
    Tween& moveY(float y, float seconds);
    Tween& moveBy(Vec2 offset, float seconds);
    Tween& moveFrom(Vec2 from, float seconds);
    /// A move that lasts as long as its distance takes at this speed, in units a second.
    Tween& moveAtSpeed(Vec2 to, float unitsPerSecond);
    /// Through the points in `seconds`, at an even speed; `resolution` is the samples per span of a curve.
    Tween& path(std::vector<Vec2> through, float seconds, Path kind = Path::catmullRom, int resolution = 10);
    /// Makes the last move, move by, from-move or path one of the world position (the root's units).
    Tween& inWorld();

    // Scale.
    Tween& scale(Vec2 to, float seconds);
    Tween& scale(float to, float seconds) { return scale(Vec2{to, to}, seconds); }
    Tween& scaleX(float x, float seconds);
    Tween& scaleY(float y, float seconds);
    Tween& scaleFrom(Vec2 from, float seconds);

    // Rotation, in degrees anticlockwise; values are not wrapped, so a tween may pass 360.
    Tween& rotate(float degrees, float seconds);
    Tween& rotateBy(float degrees, float seconds);
    Tween& rotateFrom(float degrees, float seconds);

    // Look.
    Tween& fade(float alpha, float seconds);
    Tween& fadeFrom(float alpha, float seconds);
    Tween& tint(Color to, float seconds);

    /// Any float: `set` is called every step with the eased value, and last with `to`.
    Tween& value(float from, float to, float seconds, std::function<void(float)> set);

    /// Pushes the property away by `amount` and lets it spring back to where it was, swinging `vibrato` times; an
    /// elasticity of 0 never swings past the start, 1 swings as far back as forth.
    Tween& punchScale(Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
    Tween& punchPosition(Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
    Tween& punchRotation(float degrees, float seconds, int vibrato = 10, float elasticity = 1);

    /// A pause at the current point, that moves nothing: `tween(node).wait(0.5f).onComplete(...)` is a timer that
    /// dies with the node.
    Tween& wait(float seconds);

    // The last tween added.
    Tween& delay(float seconds);
    Tween& ease(Ease ease);

    // The sequence.
    Tween& then();
    /// Plays the sequence `passes` times in all (a yoyo's way back is a pass), or without end.
    Tween& loop(int passes = forever, Loop style = Loop::restart);
    Tween& unscaled();
    /// Runs once all of the sequence has finished, never for a sequence without end or a killed one.
    Tween& onComplete(std::function<void()> done);

    // As a handle, kept to stop this sequence later.
    /// Ends the sequence without completing it; fades included.
    void kill();
    void pause();
    void resume();
    /// Not yet finished nor killed, and its node alive.
    bool playing() const;

private:
    friend Tween tween(Node& target);
    explicit Tween(const std::shared_ptr<TweenSequence>& sequence) : sequence_(sequence) {}
    TweenSequence& building() const;

    std::weak_ptr<TweenSequence> sequence_;
};

/// A new sequence on the node.
Tween tween(Node& target);

/// The node's tweens, by kind (see the rules above).
void killTweens(Node& target, TweenKinds kinds = TweenKinds::motion);
void pauseTweens(Node& target, TweenKinds kinds = TweenKinds::motion);
void resumeTweens(Node& target, TweenKinds kinds = TweenKinds::motion);

}  // namespace engine
