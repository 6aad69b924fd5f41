#pragma once
/// The board's own pictures for what the level editor shows: a palette item's picture, and the pictures of the
/// objects painted on a cell, so that the editor's board looks like the level it will become.
#include "editor/editor_obj.h"
#include "engine/core/geometry.h"

#include <string>
#include <vector>

namespace editor {

/// A picture by name, turned anticlockwise by `rotation` degrees, drawn `span` cells wide and high.
struct ShownPicture {
    std::string name;
    float rotation = 0;
    glm::ivec2 span{1, 1};  // (columns, rows)
    engine::Color tint = engine::Color::white();
    bool solid = false;  // no picture: a square of the tint
};

/// How a floor kind is told apart on the board and in the palette: the game draws every floor with the same cell
/// picture, so the editor shows the others as squares of a colour for what the floor does, named in a short word.
struct FloorLook {
    engine::Color tint = engine::Color::white();
    std::string word;  // empty for a plain floor, drawn with the game's cell picture and no key
    bool hole = false;
};

/// The picture of a palette item or a painted object; empty name for one that has none (an eraser).
ShownPicture pictureOf(const EditorPicture& picture);
/// The pictures of a painted cover: the cover itself, or one chain picture for each side it holds.
std::vector<ShownPicture> coverPictures(const EditorObj& cover);
/// The pictures of what a cell holds, by layer and key: painted and loaded objects alike.
ShownPicture icePictureOf(const std::string& key);
ShownPicture beltPictureOf(const std::string& key);
ShownPicture markerPictureOf(const std::string& key);
ShownPicture barrierPictureOf(const std::string& key);
/// A piece, or with `special` a placed special named by its colour's key, "_" and the special's id.
ShownPicture piecePictureOf(const std::string& key, bool special);
/// The look of a floor key, from what the floor table says it does.
FloorLook floorLookOf(const std::string& key);
/// Whether a floor key makes no cell at all.
bool floorIsHole(const std::string& key);

}  // namespace editor
