#pragma once
/// Runs the immediate-mode debug interface for the world: it keeps the pointer of every step for the next frame,
/// builds a frame in any step with a press or release so that the interface sees each where it happened, and when
/// a frame is drawn it builds the windows of the enabled `GuiComponent`s and turns them into triangles of
/// the draw list, above everything else. The font's texture is made with the first frame built.
#include "engine/draw/draw_list.h"
#include "engine/world.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace engine {

class GuiComponent;
class PixelTexture;

class GuiSystem final : public System {
public:
    /// The sorting order that the windows draw at: above every panel and overlay of the game.
    static constexpr int drawOrder = 32000;

    /// The world's system, added when first asked for.
    static GuiSystem& of(World& world);
    GuiSystem();
    ~GuiSystem() override;

    void input() override;

    void add(GuiComponent& component);
    void remove(GuiComponent& component);
    /// The component that hands the frame to the list: the first enabled one.
    const GuiComponent* lead() const;
    /// Builds this step's frame once, then adds it to the list.
    void drawFrame(DrawList& list);
    /// Whether the font texture was made: only a built frame makes it.
    bool fontMade() const { return font_ != nullptr; }

private:
    struct Context;
    /// One frame of the interface; `takeChange` hands it the oldest press or release not yet taken.
    void buildFrame(bool takeChange);
    void buildGuarded(bool takeChange);
    void takeButtonChanges();
    void makeFont();

    std::unique_ptr<Context> context_;
    std::vector<Ref<GuiComponent>> components_;
    std::unique_ptr<PixelTexture> font_;
    Vec2 pointer_{-1, -1};
    bool buttonDown_ = false;
    std::deque<bool> buttonChanges_;  // presses and releases not yet given to a frame, one to a frame
    float wheel_ = 0;
    std::uint64_t builtStep_ = UINT64_MAX;
    // The last frame, ready to add again if the same step is drawn twice.
    struct Piece {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        Rect clip;
    };
    std::vector<Piece> pieces_;
};

}  // namespace engine
