/*
 * Draws one backpack cell and handles its tap. SetIcon picks one of three looks, held item, timed
 * booster or empty cover, using the widgets that awake found. A tap passes the item's code to the
 * owning panel, so `owner` must be set for it to have an effect. Res uses up one lives item and
 * has the owner rebuild the grid when none is left.
 */
#include "rewards/beibao_cell.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "foundation/user_manager.h"
#include "rewards/beibao_panel.h"
#include "ui/base_ui_animation.h"

#include <fmt/format.h>

namespace rewards {
namespace {

constexpr long long secondsPerHour = 3600, secondsPerMinute = 60, hoursPerDay = 24;
constexpr int fiveLives = 5;

// Gives an empty reference when the node or its component is missing, so callers test each part
// before use. Only a missing node is logged.
template <typename T>
engine::Ref<T> part(engine::Node& cell, std::string_view path) {
    engine::Node* found = cell.find(path);
    if (!found) {
        engine::log::error("UI error :a backpack cell has no {}", path);
        return {};
    }
    if constexpr (std::is_same_v<T, engine::Node>)
        return *found;
    else if (T* component = found->get<T>())
        return *component;
    return {};
}

// An unknown picture hides the image, so the cell does not keep showing an earlier item.
void showPicture(const engine::Ref<engine::Image>& image, int item) {
    if (!image) return;
    const std::string picture = std::string(ui::BaseUIAnimation::awardPicturePrefix) + std::to_string(item);
    const bool known = engine::world().resources().findPicture(picture);
    if (known)
        image->setPicture(picture);
    else
        engine::log::error("backpack: no picture {}", picture);
    image->node().setActive(known);
}

}  // namespace

// 3725 seconds give "01:02". Whole days drop out: 90000 seconds, which is 25 hours, give "01:00".
std::string beibaoScript::timeText(long long seconds) {
    const long long hours = seconds / secondsPerHour % hoursPerDay;
    const long long minutes = seconds % secondsPerHour / secondsPerMinute;
    return fmt::format("{:02}:{:02}", hours, minutes);
}

void beibaoScript::awake() {
    Icon = part<engine::Image>(node(), "Image");
    Count = part<engine::Text>(node(), "Count");
    Time = part<engine::Node>(node(), "Time");
    sTimeText = part<engine::Text>(node(), "Time/Count (2)");
    NullObj = part<engine::Node>(node(), "NullObj");
    if (auto* button = get<engine::Button>())
        button->onClick([self = engine::Ref<beibaoScript>(*this)] {
            if (self) self->ClickRemark();
        });
}

void beibaoScript::onDestroy() {
    owner = {};
}

void beibaoScript::SetIcon(int icon, int count) {
    // Code 103 is timed booster 3 and takes picture 3, with `count` read as seconds; code 3 is a
    // held item.
    const bool timed = icon >= timedCodes;
    if (Time) Time->setActive(timed);
    if (Count) Count->node().setActive(!timed && icon != 0);
    if (NullObj) NullObj->setActive(icon == 0);
    if (timed) {
        // With both at zero a timed cell ignores taps and Res refuses to use it.
        IconID = 0;
        iCount_ = 0;
        // A timed list is kept under its booster's item number, so that number is also its picture.
        showPicture(Icon, icon - timedCodes);
        startRoutine(countDown(*this, count));
        return;
    }
    IconID = icon;
    iCount_ = count;
    if (Count) Count->setText("x" + std::to_string(count));
    if (icon == 0) {
        if (Icon) Icon->node().setActive(false);
        return;
    }
    showPicture(Icon, icon);
}

engine::Routine beibaoScript::countDown(engine::Ref<beibaoScript> self, long long secondsLeft) {
    // Shown at once, then a minute less every minute; a time run out keeps its last text.
    for (;;) {
        // The panel destroys its cells on a rebuild, so the reference is tested again after every
        // wait. From 150 seconds the text runs "00:02", "00:01", "00:00" and then stays.
        if (!self) co_return;
        if (secondsLeft > 0 && self->sTimeText) self->sTimeText->setText(timeText(secondsLeft));
        secondsLeft -= timeStepSeconds;
        co_await engine::seconds(float(timeStepSeconds));
    }
}

void beibaoScript::ClickRemark() {
    if (IconID == 0) return;
    if (BeiBaoPanel* panel = owner.get()) panel->ShowRemark(*this, IconID);
}

void beibaoScript::Res(int lives) {
    if (iCount_ <= 0) {
        engine::log::info("backpack: no lives item left to use");
        return;
    }
    foundation::UserManager& user = foundation::UserManager::Instance();
    user.addPower(lives, true);
    iCount_ -= 1;
    if (Count) Count->setText("x" + std::to_string(iCount_));
    if (lives == fiveLives)
        user.DelLove5();
    else
        user.DelLove1();
    if (iCount_ > 0) return;
    if (NullObj) NullObj->setActive(true);
    IconID = 0;
    // The rebuild destroys this cell's node, so this call must stay last and nothing may touch the
    // cell after it.
    if (BeiBaoPanel* panel = owner.get()) panel->Res();
}

}  // namespace rewards
