#pragma once
/// The remote list of the house's other games, as plain text, and the rules that keep it from harming the game.
///
/// The text is split at '*'; the piece before the first '*' is a free header and each further piece is one game,
/// its fields split at ',': a free field, the game's flag name, its name, its store link, its package name, a bonus
/// number, its icon address and its description. The first two bonuses set the interstitial delays.
///
///     std::vector<PromotedApp> apps = parsePromotionList(text);
///
/// The list comes from outside, so: a flag is kept under a prefix of its own and can never name a key of the game;
/// a link or an icon address that is not http or https is dropped (left empty); a record with too few fields or a
/// bonus that is not a number ends the list there, and what came before stays whole. Icons are accepted only as PNG
/// pictures of bounded bytes and pixel size.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ads {

struct PromotedApp {
    std::string dbName;  // the list's own flag name
    std::string name;
    std::string link;         // empty when the list gave no web address
    std::string packageName;  // names the app on a phone; the desktop never finds it installed
    int bonus = 0;
    std::string iconAddress;  // empty when the list gave no web address
    std::string description;

    /// The saved key of the "opened from the game" flag, always under `flagPrefix`.
    std::string savedKey() const;
};

/// Prefix of every saved flag that the list names.
inline constexpr std::string_view flagPrefix = "HouseAds_opened_";
/// Bounds of an icon: its bytes, and its width and height in pixels.
inline constexpr std::size_t maxIconBytes = 256 * 1024;
inline constexpr int maxIconPixels = 512;

std::vector<PromotedApp> parsePromotionList(std::string_view text);

/// Why an icon is refused, or empty when it is a PNG within the bounds.
std::string iconProblem(std::string_view bytes);

/// The width and height in pixels that a PNG picture's header states; (0, 0) when it is too short to state them.
std::pair<int, int> iconPixels(std::string_view bytes);

/// The next game to promote from `start` on, skipping installed ones: `start` past the end begins again at 0; the
/// last game, when installed, gives way to 0; with every game from there on installed, 0.
int nextApp(int start, const std::vector<bool>& installed);

}  // namespace ads
