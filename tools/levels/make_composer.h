#pragma once
/// Composes the campaign's generated levels from drawn shapes and obstacle layouts, following the campaign's
/// schedule: each obstacle first alone and gently, then mixed with those before it, on a difficulty that saws
/// (a hard level every few, a breather after it), with no three goal kinds in a row and no board twice.
#include "make_draft.h"
#include "make_drawings.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace levels {

/// Moves and star thresholds measured for a level, which replace the composer's estimate, and how large its goals
/// are against the composed ones, in percent.
struct Tuning {
    int moves = 0, star1 = 0, star2 = 0, star3 = 0;
    int goalPercent = 100;
    int ease = 0;  // steps by which the level is composed gentler than its place in the campaign asks
};

/// What the campaign looked like before the level being composed: the kind of every level so far (by number) and
/// the layers of every board so far.
struct CampaignSoFar {
    std::map<int, int> kinds;
    std::set<std::string> boards;
    bool lastWasHard = false;
};

/// Answers why a composed level would be refused or unsound in play, or nothing when it is sound.
using Judge = std::function<std::optional<std::string>(const LevelDraft&)>;

class Composer {
public:
    /// `judge`, when given, has the last word on each attempt: an attempt it refuses gives way to the next one.
    Composer(std::vector<Drawing> shapes, std::vector<Drawing> layouts, std::map<int, Tuning> tuning, Judge judge = {});

    /// Composes level `number`, repeatably: its only randomness is a generator seeded by the level number. Records
    /// the level in `soFar`. Throws `std::runtime_error` when no attempt gives a sound level, naming
    /// the last refusal.
    LevelDraft compose(int number, CampaignSoFar& soFar) const;

    /// The layers of a level as one text, to tell boards apart.
    static std::string boardPrint(const LevelDraft& level);

private:
    int easeOf(int number) const;
    /// What a level must hold beyond its usual composition: an obstacle along its bottom row, and the goal kind the
    /// level had without it, which it keeps so that the levels after it are composed as before. It is laid after
    /// the level's other obstacles, or before them when the bottom row would have no room left.
    struct Extra {
        std::string name;
        bool first = false;
        int kind = 0;
        bool layFirst = false;
    };
    LevelDraft composeWith(int number, CampaignSoFar& soFar, const std::optional<Extra>& extra) const;

    std::vector<Drawing> shapes_, layouts_;
    std::map<int, Tuning> tuning_;
    Judge judge_;
    std::vector<int> shapeOrder_;
};

/// Scales each goal's count by `percent`, never below 1, and never above the composed count for a goal of what the
/// board holds.
void scaleGoals(std::vector<std::pair<std::string, int>>& goals, int percent);

/// Reads "level,moves,star1,star2,star3[,goal percent[,ease]]" lines; a missing file gives no tuning.
std::map<int, Tuning> readTuning(const std::string& file);

}  // namespace levels
