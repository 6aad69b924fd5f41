// The campaign's choices for a generated level: what it features, its shape and layouts, its goals and moves.
#include "make_composer.h"

#include "make_board.h"
#include "make_bottom_row.h"
#include "make_catalogue.h"
#include "make_goals.h"
#include "make_room.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

namespace levels {
namespace {

constexpr int firstComposed = 41, lastLevel = 800;
constexpr int attempts = 60;
constexpr int fewestMoves = 12, mostMoves = 45;
constexpr int usualFewest = 16, gentleFewest = 20;  // a level asks for fewer only when tuned so
constexpr double minDifficulty = 0.05;
constexpr double easeStep = 0.15;
constexpr int mostEase = 6;          // the difficulty that one step of a tuned ease takes off
constexpr int hardEvery = 7;         // a hard level every seventh, a breather after it
constexpr int sixColoursFrom = 150;  // hard levels after this may deal six colours
const std::string colourKeys = "ABCDEF";

/// The obstacles this composer lays, by the catalogue's names; the others wait for their own layouts.
const std::vector<std::string>& laidObstacles() {
    static const std::vector<std::string> names = {"ice",
                                                   "cookie",
                                                   "floor",
                                                   "cage",
                                                   "icecream",
                                                   "box",
                                                   "chocolate",
                                                   "jelly",
                                                   "colour-chocolate",
                                                   "belt",
                                                   "shield",
                                                   "biscuit",
                                                   "cake",
                                                   "door",
                                                   "chain",
                                                   "flea",
                                                   "machine",
                                                   "jelly-machine",
                                                   "colour-candy",
                                                   "launcher",
                                                   "layered-cake",
                                                   "pie",
                                                   "wrapped",
                                                   "wheel",
                                                   "special-launcher",
                                                   "double-flea"};
    return names;
}

bool laid(std::string_view name) {
    const auto& names = laidObstacles();
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// Obstacles that are never a goal themselves: they stand in the way of another goal.
bool hindrance(std::string_view name) {
    for (std::string_view h : {"cage", "box", "door", "belt", "shield", "biscuit", "chain", "flea", "wheel",
                               "special-launcher", "double-flea"})
        if (name == h) return true;
    return false;
}

/// How hard a level is meant to be, from 0 (gentle) to 1.
double difficultyOf(int number, bool hard, bool breather, bool introduction, Dice& dice) {
    const double along = double(number - firstComposed) / double(lastLevel - firstComposed);
    double d = 0.3 + 0.4 * along + 0.08 * (dice.below(5) - 2) / 2.0;
    if (hard) d += 0.25;
    if (breather) d -= 0.2;
    if (introduction) d = std::min(d, 0.2);
    return std::clamp(d, minDifficulty, 1.0);
}

int roundTo(double value, int step) {
    return int(std::lround(value / step)) * step;
}

}  // namespace

Composer::Composer(std::vector<Drawing> shapes, std::vector<Drawing> layouts, std::map<int, Tuning> tuning, Judge judge)
    : shapes_(std::move(shapes)), layouts_(std::move(layouts)), tuning_(std::move(tuning)), judge_(std::move(judge)) {
    if (shapes_.empty() || layouts_.empty()) throw std::runtime_error("no shapes or no layouts to compose from");
    // Every shape in turn, in an order of its own, so that the campaign uses them all.
    shapeOrder_.resize(shapes_.size());
    for (std::size_t i = 0; i < shapes_.size(); ++i) shapeOrder_[i] = int(i);
    std::mt19937 order(1);
    for (std::size_t i = shapeOrder_.size() - 1; i > 0; --i) std::swap(shapeOrder_[i], shapeOrder_[order() % (i + 1)]);
}

std::string Composer::boardPrint(const LevelDraft& level) {
    std::string print = std::to_string(level.width) + "x" + std::to_string(level.height);
    for (const Layer* layer : {&level.sub, &level.obj, &level.top, &level.ice, &level.transfer, &level.barrier})
        for (const auto& row : *layer)
            for (const std::string& cell : row) print += "|" + cell;
    return print;
}

namespace {

/// Goals that ask for a whole board's work whatever their size: spreading jelly and the floor. A level tuned to the
/// most ease, and still too hard, features something else.
bool spreadsOrCovers(const std::string& name) {
    return name == "jelly" || name == "jelly-machine" || name == "floor";
}

}  // namespace

int Composer::easeOf(int number) const {
    const auto tuned = tuning_.find(number);
    return tuned == tuning_.end() ? 0 : tuned->second.ease;
}

LevelDraft Composer::compose(int number, CampaignSoFar& soFar) const {
    const auto bottomRow = bottomRowOn(number);
    if (!bottomRow) return composeWith(number, soFar, std::nullopt);
    // The level is first composed as it would be without its bottom row, on a copy of the campaign so far; the
    // level with it keeps that level's goal kind and its mark as hard or not, and the board it replaces stays
    // taken, so every later level comes out the same either way.
    CampaignSoFar without = soFar;
    const LevelDraft plain = composeWith(number, without, std::nullopt);
    const Extra extra{bottomRow->name, bottomRow->first, without.kinds[number]};
    LevelDraft level;
    try {
        level = composeWith(number, soFar, extra);
    } catch (const std::runtime_error&) {
        Extra before = extra;
        before.layFirst = true;
        level = composeWith(number, soFar, before);
    }
    soFar.boards.insert(boardPrint(plain));
    soFar.lastWasHard = without.lastWasHard;
    return level;
}

LevelDraft Composer::composeWith(int number, CampaignSoFar& soFar, const std::optional<Extra>& extra) const {
    const auto kindAt = [&](int n) {
        const auto found = soFar.kinds.find(n);
        return found == soFar.kinds.end() ? 0 : found->second;
    };
    const int banned = kindAt(number - 1) != 0 && kindAt(number - 1) == kindAt(number - 2) ? kindAt(number - 1) : 0;
    const bool hard = number % hardEvery == 3 && !soFar.lastWasHard;
    const bool breather = soFar.lastWasHard;

    std::vector<std::string> known;
    std::string introduced, recent;
    for (const Obstacle& obstacle : obstacles()) {
        if (!laid(obstacle.name) || obstacle.firstLevel > number) continue;
        known.emplace_back(obstacle.name);
        if (obstacle.firstLevel == number) introduced = obstacle.name;
        if (number - obstacle.firstLevel >= 1 && number - obstacle.firstLevel <= 3) recent = obstacle.name;
    }

    std::string refusal = "nothing fitted";
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Dice dice(std::uint32_t(number) * 7919u + std::uint32_t(attempt));
        const bool introduction = !introduced.empty() || (extra && extra->first);
        const double d =
            std::max(minDifficulty, difficultyOf(number, hard && !introduction, breather, introduction, dice) -
                                        easeStep * double(easeOf(number)));

        // The featured obstacle, and the goal it brings.
        const bool featureRecent = !recent.empty() && !(easeOf(number) >= mostEase && spreadsOrCovers(recent));
        std::string feature = extra && extra->first                     ? extra->name
                              : introduction                            ? introduced
                              : featureRecent && attempt < attempts / 2 ? recent
                                                                        : "";
        if (feature.empty()) {
            std::vector<std::string> goalKinds = {"colours"};
            for (const std::string& name : known)
                if (!hindrance(name) && !(easeOf(number) >= mostEase && spreadsOrCovers(name)))
                    goalKinds.push_back(name);
            feature = dice.pick(goalKinds);
        }
        std::vector<std::string> others;
        if (!introduction) {
            std::vector<std::string> pool;
            for (const std::string& name : known)
                if (name != feature && (hindrance(name) || name == "ice" || name == "cookie")) pool.push_back(name);
            const int count = std::min<int>(int(pool.size()), (d > 0.35) + (d > 0.6) + (d > 0.85 && number > 150));
            for (int i = 0; i < count; ++i) {
                const std::string& name = dice.pick(pool);
                if (std::find(others.begin(), others.end(), name) == others.end()) others.push_back(name);
            }
        }

        // Colours: five, of six on some hard levels later on.
        std::string dealt = colourKeys;
        const bool six = number > sixColoursFrom && hard && dice.chance(0.6);
        if (!six) {
            const char left = colourKeys[std::size_t(dice.below(6))];
            if (feature == "launcher" && left == 'B')
                dealt.erase(dealt.find('F'), 1);
            else
                dealt.erase(dealt.find(left), 1);
        }

        const Drawing& shape = shapes_[std::size_t(shapeOrder_[std::size_t(number + attempt) % shapeOrder_.size()])];
        DraftBoard board(shape);
        GoalPlan plan{board, layouts_, dealt, d, introduction};
        // A level that shows its bottom row first keeps an ice goal when it had one, as if colours were banned.
        plan.bannedKind = extra && extra->first && extra->kind == 2 ? 1 : banned;
        // Laid last, the bottom row leaves the rest of the level as it would be without it; laid first, the other
        // obstacles go round it.
        const auto layExtra = [&] {
            if (!layBottomRow(board, extra->name, false, d)) {
                refusal = "no room for " + extra->name + " along the bottom row";
                return false;
            }
            plan.work += 2;
            return true;
        };
        const bool extraLaid = extra && !extra->first;
        if (extraLaid && extra->layFirst && !layExtra()) continue;
        if (!layFeature(plan, feature, dice)) continue;
        for (const std::string& name : others) layHindrance(plan, name, dice);
        if (extraLaid && !extra->layFirst && !layExtra()) continue;
        if (plan.goals.empty()) plan.goals = colourGoals(plan, dice, feature == "colours" ? 3 : 1);

        LevelDraft level = board.draft();
        level.name = std::to_string(number) + (number <= 100 ? "_1" : "");
        level.levelType = plan.floor ? 4 : 1;
        level.goals = plan.goals;
        for (char c : dealt) level.colours.emplace_back(1, c);
        std::vector<std::string> goalKeys;
        for (const auto& goal : level.goals) goalKeys.push_back(goal.first);
        const int kind = kindOfGoals(goalKeys);
        if (kind == banned || (extra && kind != extra->kind)) continue;
        const std::string print = boardPrint(level);
        if (soFar.boards.contains(print)) continue;
        if (!roomToPlay(level)) {
            refusal = "too few places to move at the start";
            continue;
        }

        const double moves = plan.work * (1.2 - 0.35 * d) + 2.0 * double(others.size()) + 6;
        level.moves = std::clamp(std::max(int(std::lround(moves)), introduction ? gentleFewest : usualFewest),
                                 fewestMoves, mostMoves);
        level.star1 = std::max(1000, roundTo(level.moves * 260.0, 500));
        level.star2 = level.star1 + roundTo(level.moves * 1200.0, 500);
        level.star3 = level.star2 + roundTo(level.moves * 700.0, 500);
        if (const auto tuned = tuning_.find(number); tuned != tuning_.end()) {
            level.moves = tuned->second.moves;
            level.star1 = tuned->second.star1;
            level.star2 = tuned->second.star2;
            level.star3 = tuned->second.star3;
            scaleGoals(level.goals, tuned->second.goalPercent);
        }
        if (judge_) {
            if (const auto refused = judge_(level)) {
                refusal = *refused;
                continue;
            }
        }
        soFar.kinds[number] = kind;
        soFar.boards.insert(print);
        soFar.lastWasHard = hard && !introduction;
        return level;
    }
    throw std::runtime_error("level " + std::to_string(number) + ": no sound level in " + std::to_string(attempts) +
                             " attempts; the last refused: " + refusal);
}

namespace {

/// Goals that play makes more of (dropped colours, cakes, machine fills, spreading jelly) may grow; the others count
/// what the board holds and may only shrink.
bool madeInPlay(const std::string& key) {
    static const std::set<std::string> made = {"A", "B", "C", "D", "E", "F", "DG", "AF", "BF", "CF", "DF", "EF", "FF"};
    return made.contains(key);
}

}  // namespace

void scaleGoals(std::vector<std::pair<std::string, int>>& goals, int percent) {
    for (auto& [key, count] : goals) {
        // A floor level asks for the whole floor, as its line says; a jelly goal follows the jelly on the board.
        if (key == "PDB" || key == "GD") continue;
        const int scaled = std::max(1, int(std::lround(count * percent / 100.0)));
        count = madeInPlay(key) ? scaled : std::min(count, scaled);
    }
}

std::map<int, Tuning> readTuning(const std::string& file) {
    std::map<int, Tuning> tuning;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        int level = 0;
        Tuning row;
        if (!(fields >> level >> row.moves >> row.star1 >> row.star2 >> row.star3)) continue;
        if (!(fields >> row.goalPercent)) row.goalPercent = 100;
        if (!(fields >> row.ease)) row.ease = 0;
        tuning[level] = row;
    }
    return tuning;
}

}  // namespace levels
