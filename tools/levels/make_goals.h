#pragma once
/// Lays one obstacle on a board being composed, by a drawn layout or a symmetric rule, and sets the goal it brings
/// with a rough measure of the work the goal takes (the moves estimate grows with it).
#include "make_board.h"
#include "make_drawings.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace levels {

class Dice;

struct GoalPlan {
    DraftBoard& board;
    const std::vector<Drawing>& layouts;
    std::string colours;  // the dealt colours, as keys "A".."F"
    double difficulty = 0.5;
    bool gentle = false;  // the level introduces its obstacle: few of it, weak, an easy goal
    std::vector<std::pair<std::string, int>> goals;
    double work = 0;  // about the moves the goals take a decent player
    bool floor = false;
    int bannedKind = 0;  // the goal kind of the two levels before, which a third may not repeat
};

/// Lays the featured obstacle `name` and its goal (colour goals for one that is never a goal). False when the
/// board has no room for it.
bool layFeature(GoalPlan& plan, const std::string& name, Dice& dice);
/// Lays `name` as a hindrance in the way of the level's goals, without a goal of its own; false when
/// it finds no room.
bool layHindrance(GoalPlan& plan, const std::string& name, Dice& dice);
/// `count` colour goals of the dealt colours.
std::vector<std::pair<std::string, int>> colourGoals(GoalPlan& plan, Dice& dice, int count);

/// A small, portable generator: the same seed gives the same level on every machine.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    int below(int n) { return n <= 1 ? 0 : int(engine_() % std::uint32_t(n)); }
    bool chance(double p) { return double(engine_() % 10000u) < p * 10000.0; }
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[std::size_t(below(int(items.size())))];
    }

private:
    std::mt19937 engine_;
};

}  // namespace levels
