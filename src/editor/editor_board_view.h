#pragma once
/// The level editor's board: draws every cell of the model with the board's own pictures, layer over layer (floor,
/// ice cream, conveyor and its marker, barrier, piece or placed special, refill key, cover with its chain sides),
/// and paints the cells that the pointer passes over while it is held.
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string>

namespace editor {

class LevelEditor;
struct FloorLook;

class EditorBoardView final : public engine::Component, public engine::PointerHandler {
public:
    /// Shows this model, fitted into `room` design pixels, with cells no larger than `largestCell`.
    void show(LevelEditor& model, glm::vec2 room, float largestCell);
    /// Draws the model's grids again.
    void redraw();
    /// Called after every cell painted.
    void onPainted(std::function<void()> listener) { painted_ = std::move(listener); }

    /// The cell (row, col) under a point in screen design pixels, or none.
    std::optional<glm::ivec2> cellAt(engine::Vec2 screen) const;
    /// The middle of a cell in screen design pixels.
    engine::Vec2 cellCentre(int row, int col) const;
    float cellSize() const { return cell_; }

    void pointerDown(const engine::PointerEvent& event) override;
    void pointerUp(const engine::PointerEvent& event) override;
    bool dragBegin(const engine::PointerEvent& event) override;
    void dragMove(const engine::PointerEvent& event) override;

private:
    void paintAt(engine::Vec2 screen);
    void drawCell(engine::Node& layer, int row, int col);
    void drawFloorKey(engine::Node& layer, engine::Vec2 centre, const std::string& key, const FloorLook& look);

    LevelEditor* model_ = nullptr;
    glm::vec2 room_{600, 600};
    float largestCell_ = 84;
    float cell_ = 76;
    std::optional<glm::ivec2> lastPainted_;  // the cell this press painted last, so a held pointer paints it once
    std::function<void()> painted_;
};

}  // namespace editor
