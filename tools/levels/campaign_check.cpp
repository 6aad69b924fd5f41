/*
 * Tests level file names by a round trip: a name is parsed to its number, the number is turned
 * back into the one name expected for it, and a difference is a fault. Names that pass set the
 * highest level, below which gaps are then sought.
 */
#include "campaign_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

namespace levels {
namespace {

constexpr int lastVariantLevel = 100;  // levels up to here are read from their "_1" file

}  // namespace

int campaignLevel(const std::string& fileName) {
    static const std::regex pattern("lv([1-9][0-9]*)(_1)?\\.txt");
    std::smatch match;
    // Four digits at most keep std::stoi from overflowing, so "lv12345.txt" gives 0.
    if (!std::regex_match(fileName, match, pattern) || match[1].length() > 4) return 0;
    return std::stoi(match[1].str());
}

std::string campaignFile(int n) {
    return fmt::format("lv{}{}.txt", n, n <= lastVariantLevel ? "_1" : "");
}

std::string campaignName(const std::string& fileName) {
    // Cuts "lv" and ".txt" by length alone, so the name must already have passed campaignLevel.
    std::string name = fileName.substr(2);
    return name.substr(0, name.size() - 4);
}

Faults campaignFaults(const std::map<std::string, std::string>& namesByFile) {
    Faults faults;
    int highest = 0;
    for (const auto& [file, name] : namesByFile) {
        const int n = campaignLevel(file);
        if (n == 0) continue;
        if (file != campaignFile(n)) {
            faults.push_back({file, fmt::format("is never read: the game reads level {} from {}", n, campaignFile(n))});
            continue;
        }
        highest = std::max(highest, n);
        if (name != campaignName(file))
            faults.push_back(
                {file, fmt::format("\"name\" is \"{}\", not its file's \"{}\"", name, campaignName(file))});
    }
    // A misnamed file below the highest level gives two faults: beside "lv6_1.txt", "lv5.txt" is
    // never read and "lv5_1.txt" is missing.
    for (int n = 1; n < highest; ++n)
        if (!namesByFile.contains(campaignFile(n)))
            faults.push_back({campaignFile(n), fmt::format("is missing: level {} has no file", n)});
    return faults;
}

}  // namespace levels
