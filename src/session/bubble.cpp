/*
 * Draws a goal counter by setting pictures, positions and draw orders on child nodes that are
 * looked up by name on each call; a part that is not found is skipped. `SetBubbleStyle` stores the
 * key and picks the jar and the goal picture from it, and `start` picks the jar again from
 * whatever key is stored by then. `SetBubbleNumber` works apart from both and redraws the digits
 * from the count alone.
 */
#include "session/bubble.h"

#include "board/objects/object_pictures.h"
#include "board/pieces/candy_obj.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "foundation/table.h"

#include <algorithm>
#include <utility>

namespace session {
namespace {

// One past the last digit, so the check mark can travel through the same `value` argument as the
// digits 0 to 9.
constexpr int doneMark = 10;
constexpr float digitY = 0.023f;

void showDigit(engine::Node* digit, int value, float x, engine::Vec2 scale) {
    if (!digit) return;
    digit->setActive(true);
    digit->setPosition(engine::Vec2{x, digitY} * Bubble::digitScale);
    digit->setScale(scale);
    const std::string picture = value == doneMark ? "board/goals/done" : "board/goals/digit" + std::to_string(value);
    digit->require<engine::Image>().setPicture(picture);
}

}  // namespace

void Bubble::start() {
    setJar();
}

void Bubble::setJar() {
    int jar = 6;
    // Only a single letter from A to F has a jar of its own: "C" gives `guanzi2`. Longer keys, and
    // the empty key of a counter not styled yet, get jar 6.
    if (key.size() == 1 && key[0] >= 'A' && key[0] <= 'F') jar = key[0] - 'A';
    if (engine::Node* guanzi = node().find("BGguanzi"))
        guanzi->require<engine::Image>().setPicture("board/goals/guanzi" + std::to_string(jar));
}

void Bubble::SetBubbleStyle(const std::string& goalKey, board::ObjType objType) {
    key = goalKey;
    setJar();
    engine::Node* sprite = node().find("BubbleSprite");
    const foundation::DataManager& data = foundation::DataManager::Instance();
    std::string picture;
    // At most one of the three layers applies. For any other layer `picture` stays empty and the
    // sprite keeps the picture it had.
    if (objType == board::ObjType::CANDY)
        picture =
            board::CandyObj::pictureOf(board::SkillType::NONE, data.dDataGameObj.at(goalKey).integer("type"), goalKey);
    if (objType == board::ObjType::BARRIER)
        picture = board::barrierGoalPicture(data.dDataGameBarrier.at(goalKey).integer("type"));
    if (objType == board::ObjType::ICE) picture = board::iceGoalPicture(data.dDataIce.at(goalKey).integer("resType"));
    if (sprite && !picture.empty()) sprite->require<engine::Image>().setPicture(picture);
    node().setScale(1);
}

void Bubble::GuideEnhanceSprite() {
    const std::pair<const char*, int> lifted[] = {
        {"BGguanzi", 1001}, {"BubbleSprite", 1002}, {"Number1", 1004}, {"Number2", 1004}, {"Number3", 1004}};
    for (const auto& [part, order] : lifted)
        if (engine::Node* found = node().find(part)) found->setOrder(order);
}

// The parts have no order of their own on the strip: they go back to drawing with it (a fixed low order would put
// them under the strip's card).
void Bubble::GuideRestoreSprite() {
    for (const char* part : {"BGguanzi", "BubbleSprite", "Number1", "Number2", "Number3"})
        if (engine::Node* found = node().find(part)) found->setOrder(std::nullopt);
}

void Bubble::SetBubbleNumber(int n) {
    // The count is stored as given, even below zero; only the drawing clamps it.
    value = n;
    engine::Node* digits[3] = {node().find("Number1"), node().find("Number2"), node().find("Number3")};
    // Each width of number uses other digit nodes: one digit uses `Number3`, two use `Number1` and
    // `Number2`. Without hiding all of them first, going from 10 to 9 would leave the old 1 and 0
    // beside the 9.
    for (engine::Node* digit : digits)
        if (digit) digit->setActive(false);
    const int m = std::max(n, 0);
    if (m < 10) {
        showDigit(digits[2], n < 1 ? doneMark : m, -0.007f, {1, 1});
    } else if (m < 100) {
        showDigit(digits[0], m / 10, -0.08f, {1, 1});
        showDigit(digits[1], m % 10, 0.08f, {1, 1});
    } else {
        const engine::Vec2 narrow{0.8f, 1};
        showDigit(digits[0], m / 100 % 10, -0.14f, narrow);
        showDigit(digits[1], m / 10 % 10, -0.022f, narrow);
        showDigit(digits[2], m % 10, 0.102f, narrow);
    }
}

}  // namespace session
