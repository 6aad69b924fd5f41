/*
 * Tells how many of a booster are held and whether a timed copy runs, and draws the in-level badge
 * from those answers. boostersHeld and timedBoosterRuns read the user and saved data afresh on
 * each call. A badge keeps what it last showed until Refresh runs again.
 */
#include "hud/skilli_number.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "foundation/data_manager.h"
#include "foundation/economy_keys.h"
#include "foundation/user_manager.h"

#include <charconv>

namespace hud {

int boostersHeld(int number) {
    const foundation::UserManager& user = foundation::UserManager::Instance();
    switch (number) {
        case 1: return user.getSkill_spoon();
        case 2: return user.getSkill_dropper();
        case 3: return user.getSkill_brush();
        case 4: return user.getSkill_xipai();
        case 5: return user.getSkill_cream();
        // The pre-level boosters are stored as 1 to 3, so 6, 7 and 8 become getSkill_play(1), (2)
        // and (3).
        case 6:
        case 7:
        case 8: return user.getSkill_play(number - 5);
        default: return 0;
    }
}

// The timed copies are a list of end instants; one still ahead of the clock runs.
bool timedBoosterRuns(int number) {
    const foundation::Booster* booster = foundation::boosterByNumber(number);
    if (!booster) return false;
    const foundation::DataManager& data = foundation::DataManager::Instance();
    // The saved key ends in the booster's timedListId, which is looked up and not assumed equal to
    // its number.
    const std::string list = data.GetDBKey(
        std::string(foundation::keys::timedBoosters) + std::to_string(booster->timedListId), std::string_view{});
    const std::int64_t now = data.GetAudioNowTime();
    // Walks the comma-separated list piece by piece. With "100,250" and a clock of 200, 100 is
    // past, from becomes 4, and 250 gives true. An empty list never enters the loop and gives
    // false.
    std::size_t from = 0;
    while (from < list.size()) {
        std::size_t to = list.find(',', from);
        if (to == std::string::npos) to = list.size();
        std::int64_t end = 0;
        const auto [ptr, error] = std::from_chars(list.data() + from, list.data() + to, end);
        // A piece counts only if all of it is a number, so an empty or damaged piece is skipped
        // and the search goes on. An end equal to now has already run out.
        if (error == std::errc() && ptr == list.data() + to && end > now) return true;
        from = to + 1;
    }
    return false;
}

void SkilliNumber::configure(const engine::Fields& fields) {
    type = fields.integer("type", type);
    if (type < 1 || type > 5) fields.fail("a booster badge's type is 1 to 5");
}

void SkilliNumber::awake() {
    badge_ = node().get<engine::Image>();
    if (engine::Node* count = node().child("Count")) Count = count->get<engine::Text>();
    addsp = node().child("iImage");
    xianshi = node().child("xianshi");
    if (!badge_ || !Count || !addsp)
        engine::log::error("the booster badge {} lacks its picture, count or plus", node().path());
}

void SkilliNumber::Refresh() {
    const int held = boostersHeld(type);
    if (badge_) badge_->setPicture(held == 0 ? GreenImg : RedImg);
    if (addsp) addsp->setActive(held == 0);
    if (Count) {
        Count->node().setActive(held != 0);
        Count->setText(std::to_string(held));
    }
    // Depends on the timed list alone, so the marker can show even beside a count of zero.
    if (xianshi) xianshi->setActive(timedBoosterRuns(type));
}

}  // namespace hud
