#pragma once
/// The timed-activity state kept for the whole run on the persistent host: whether the unlimited-lives offer is
/// still open and which timed activity is running. This edition starts no timed activity; the purchase grant closes
/// the offer and clears the running activity, and the map's gold and sale buttons read it.
#include "foundation/ddol_singleton.h"

#include <vector>

namespace foundation {

class GameActivity final : public DDOLSingleton<GameActivity> {
public:
    /// The one kept for the run, made on first use.
    static GameActivity& activity() { return Instance(); }

    /// The economy's hook on every booster use, gold spend and top-up; no activity of this edition counts them.
    static void FirstActivate() {}
    /// A coin purchase that ends the unlimited-lives offer: marks it taken in the save ("GameActivity" + id).
    void closeUnlimitedLivesOffer();

    bool isopeninfinite_power = true;
    int isopeninfinite_power_num = 0;
    int infinite_power_id = 0;
    std::vector<int> LActivateNumber;
    int iNowActivity = 0;  // the running timed activity; 0 = none
};

}  // namespace foundation
