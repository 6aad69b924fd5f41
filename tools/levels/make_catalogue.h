#pragma once
/// The campaign's obstacles in the order they first appear: the level each is introduced on, the hint clip that
/// shows it, and how a level file names it. Also the level kinds that the map buttons and level-start lines show.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

struct Obstacle {
    std::string_view name;
    int firstLevel;
    std::string_view clip;
};

/// Every obstacle of the campaign, by first level.
std::span<const Obstacle> obstacles();
/// The obstacle that a key of any layer belongs to, or nothing for candies, cells and empty strings.
const Obstacle* obstacleOfKey(const std::string& key);

/// The level kinds: 1 colours only, 2 ice or cookies, 3 ice creams, 4 chocolate, 5 cakes brought down, 6 floor,
/// 7 jelly, 8 candy machines, 9 anything else or several kinds at once.
int kindOfGoal(const std::string& key);
int kindOfGoals(const std::vector<std::string>& keys);

}  // namespace levels
