#pragma once
/// The campaign as a whole, over the level folder: each level from 1 to the highest present has its file under the
/// name the game reads (levels 1 to 100 "lvN_1.txt", later ones "lvN.txt"), and each file's "name" is its suffix.
#include "fault.h"

#include <map>
#include <string>

namespace levels {

/// The level a campaign file holds, by its file name, or 0 for a name of no campaign level.
int campaignLevel(const std::string& fileName);
/// The file name the game reads for level `n`.
std::string campaignFile(int n);
/// The suffix a campaign file's "name" must be: "16_1", "101".
std::string campaignName(const std::string& fileName);

/// Faults of the folder, from the names of its level files and the "name" each one holds (as read by the loader).
/// Each fault's `where` is the file.
Faults campaignFaults(const std::map<std::string, std::string>& namesByFile);

}  // namespace levels
