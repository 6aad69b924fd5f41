/*
 * Draws the level editor's board from its model and turns pointer strokes into painted cells.
 * Every change rebuilds all child nodes from the model's layer arrays, so the nodes hold no state
 * worth keeping. The cell size worked out in a redraw also serves the conversion between screen
 * positions and cells, which keeps drawing and picking in step. A stroke goes from pointer to
 * cell, then to the model, then to a redraw, and last to the callback.
 */
#include "editor/editor_board_view.h"

#include "editor/editor_pictures.h"
#include "editor/level_editor.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace editor {
namespace {

constexpr float boardPicture = 76;      // the board's pictures are drawn for a cell of this size
constexpr float dropMarkScale = 0.42f;  // a refill key is shown small in the cell's corner
const engine::Color holeColour{0.16f, 0.1f, 0.2f, 0.55f};
const engine::Color floorKeyOutline{0.15f, 0.12f, 0.25f, 1.0f};

// Drawing order of the layers within the board.
enum Layer { floorLayer, iceLayer, beltLayer, markerLayer, barrierLayer, pieceLayer, dropLayer, coverLayer };

}  // namespace

// The model is kept by address, so it must outlive its use by this view.
void EditorBoardView::show(LevelEditor& model, glm::vec2 room, float largestCell) {
    model_ = &model;
    room_ = room;
    largestCell_ = largestCell;
    redraw();
}

void EditorBoardView::redraw() {
    for (const auto& child : node().children()) child->destroy();
    // Without a model or with no cells the view still takes up the whole room, and no cell is
    // drawn.
    if (!model_ || model_->mRow < 1 || model_->mCol < 1) {
        node().setSize({room_.x, room_.y});
        return;
    }
    const int rows = model_->mRow, cols = model_->mCol;
    // The largest square cell that fits both ways, up to the cap: a room of 720 by 900 with 9
    // columns and 10 rows allows 80 and 90, so a cap of 76 wins.
    cell_ = std::min({largestCell_, room_.x / float(cols), room_.y / float(rows)});
    node().setSize({cell_ * float(cols), cell_ * float(rows)});
    engine::Node& cells = node().addChild("Cells");
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) drawCell(cells, r, c);
}

engine::Vec2 EditorBoardView::cellCentre(int row, int col) const {
    const float cols = model_ ? float(model_->mCol) : 0, rows = model_ ? float(model_->mRow) : 0;
    // The board is centred on the node: with 9 columns, column 0 lies 4 cells left of the middle
    // and column 4 on it. Rows grow upwards in the same way.
    const engine::Vec2 local{(float(col) - (cols - 1) / 2) * cell_, (float(row) - (rows - 1) / 2) * cell_};
    return node().screenPosition() + local;
}

std::optional<glm::ivec2> EditorBoardView::cellAt(engine::Vec2 screen) const {
    if (!model_ || model_->mRow < 1) return std::nullopt;
    const engine::Vec2 local = screen - node().screenPosition();
    // The inverse of cellCentre(): with 9 columns, a point 4 cells left of the middle gives
    // floor(-4 + 4.5) = 0. Taking the floor before converting matters, as a plain cast would turn
    // -0.3 into column 0 and accept a point outside the board.
    const int col = int(std::floor(local.x / cell_ + float(model_->mCol) / 2));
    const int row = int(std::floor(local.y / cell_ + float(model_->mRow) / 2));
    if (row < 0 || col < 0 || row >= model_->mRow || col >= model_->mCol) return std::nullopt;
    return glm::ivec2{row, col};
}

void EditorBoardView::drawCell(engine::Node& layer, int row, int col) {
    // Back to a position relative to the node, which is what the child nodes are placed by.
    const engine::Vec2 centre = cellCentre(row, col) - node().screenPosition();
    const float scale = cell_ / boardPicture;
    // A picture of `span` cells whose anchor is this cell: it reaches right and down as the board lays it.
    const auto place = [&](const ShownPicture& shown, Layer order, float extraScale = 1, engine::Vec2 offset = {}) {
        // An empty name means that there is nothing to draw for this key, so no node is made.
        if (shown.name.empty()) return;
        engine::Node& made = layer.addChild("L" + std::to_string(order));
        // A 2 by 2 picture in cells of 76 moves by (38, -38), so its centre falls on the corner
        // shared by its four cells.
        const engine::Vec2 reach{float(shown.span.x - 1) * cell_ / 2, -float(shown.span.y - 1) * cell_ / 2};
        made.setPosition(centre + reach + offset);
        made.setRotation(shown.rotation);
        made.setScale(scale * extraScale);
        made.setOrder(int(order));
        auto& image = made.add<engine::Image>();
        image.setPicture(shown.name);
        // A picture without a natural size is given the standard cell size, so the scale above
        // still fits it to the cell.
        made.setSize(image.naturalSize().value_or(engine::Vec2{boardPicture, boardPicture}));
    };
    const std::optional<EditorObj>& floor = model_->CellObjArray.at(row, col);
    const FloorLook look = floor ? floorLookOf(floor->Key) : FloorLook{holeColour, "", true};
    // Three cases: no floor entry gives a hole, a floor with a word gives a tinted square and its
    // key, and a floor without a word gets the chequered picture below.
    if (!look.word.empty() || !floor) {
        // Holes and the other floor kinds: a square of their colour, a little inset so the board's grid shows.
        engine::Node& square = layer.addChild(look.hole ? "Hole" : "Floor");
        square.setPosition(centre);
        square.setSize({cell_ - 2, cell_ - 2});
        square.setOrder(int(floorLayer));
        square.add<engine::Image>().setColor(floor ? look.tint : holeColour);
    } else {
        place({(row + col) % 2 == 1 ? "board/candies/cellAlt" : "board/candies/cell"}, floorLayer);
    }
    if (floor && !look.word.empty()) drawFloorKey(layer, centre, floor->Key, look);
    if (const auto& ice = model_->IceArray.at(row, col)) place(icePictureOf(ice->Key), iceLayer);
    if (const auto& belt = model_->BeltArray.at(row, col)) place(beltPictureOf(belt->Key), beltLayer);
    if (const auto& marker = model_->BeltArray2.at(row, col)) place(markerPictureOf(marker->Key), markerLayer, 0.8f);
    if (const auto& barrier = model_->BarrierArray.at(row, col)) place(barrierPictureOf(barrier->Key), barrierLayer);
    if (const auto& piece = model_->CandyObjArray.at(row, col))
        place(piecePictureOf(piece->Key, model_->CandyObjSkillArray.at(row, col)), pieceLayer);
    // Shifted up and right by 0.28 of a cell and drawn above the piece, so a cell can show both
    // its piece and its refill.
    if (const auto& drop = model_->CandyObjDropArray.at(row, col))
        place(piecePictureOf(drop->Key, false), dropLayer, dropMarkScale, {cell_ * 0.28f, cell_ * 0.28f});
    if (const auto& cover = model_->TopArray.at(row, col))
        for (const ShownPicture& shown : coverPictures(*cover)) place(shown, coverLayer);
}

void EditorBoardView::drawFloorKey(engine::Node& layer, engine::Vec2 centre, const std::string& key,
                                   const FloorLook& look) {
    // Along the cell's foot, above whatever stands on it, light on dark so that it reads on any tint.
    engine::Node& name = layer.addChild("FloorKey");
    // Follows the cell but never falls below 15: a cell of 76 gives about 16.7, while one of 60
    // would give 13.2 and is raised to 15.
    const float size = std::max(15.f, cell_ * 0.22f);
    name.setPosition(centre + engine::Vec2{0, -cell_ / 2 + size * 0.8f});
    name.setSize({cell_, size * 1.6f});  // text shrinks to fit its box: a full line high
    // One above the last layer, so covers do not hide the key.
    name.setOrder(int(coverLayer) + 1);
    auto& text = name.add<engine::Text>();
    text.setText(key + " " + look.word);
    text.setSize(size);
    text.setColor(engine::Color::white());
    text.setOutline(floorKeyOutline, 3);
}

void EditorBoardView::paintAt(engine::Vec2 screen) {
    const std::optional<glm::ivec2> cell = cellAt(screen);
    // Repeated events within one cell paint it once. Only the latest cell is remembered, so a
    // stroke that leaves a cell and comes back paints it again.
    if (!cell || !model_ || (lastPainted_ && *lastPainted_ == *cell)) return;
    lastPainted_ = cell;
    model_->paint(cell->x, cell->y);
    redraw();
    // Called last, when the model and the picture both show the change.
    if (painted_) painted_();
}

void EditorBoardView::pointerDown(const engine::PointerEvent& event) {
    // Forgetting the last cell lets a new press paint the same cell again, for example with
    // another choice in the editor.
    lastPainted_.reset();
    paintAt(event.screen);
}

void EditorBoardView::pointerUp(const engine::PointerEvent&) {
    lastPainted_.reset();
}

bool EditorBoardView::dragBegin(const engine::PointerEvent& event) {
    // The press has usually painted this cell already, in which case paintAt() skips it.
    paintAt(event.screen);
    return true;
}

void EditorBoardView::dragMove(const engine::PointerEvent& event) {
    paintAt(event.screen);
}

}  // namespace editor
