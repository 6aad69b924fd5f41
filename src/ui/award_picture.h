#pragma once
/// The picture of a reward item as every reward shows it: "Img/ShowIcon/boosters_icon_" + the item's number.
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace ui {

std::string awardPicture(int item);
/// Puts item's picture on the image of `node` and shows it; a picture that the game lacks is logged, naming `what`
/// shows it, and the node is hidden. A missing node does nothing.
void showAwardPicture(engine::Node* node, int item, std::string_view what);

}  // namespace ui
