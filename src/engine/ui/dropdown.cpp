/*
 * Keeps a list of options and the index of the chosen one, and mirrors both into nodes: a caption
 * on the box and one row per option in the list. Configure only reads the fields; awake resolves
 * the linked nodes, adds the catcher, picks the first choice and builds the rows. Later choices by
 * value or by a tapped row go through choose, which updates the caption and then tells the
 * listeners.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/world.h"

#include <algorithm>

namespace engine {
namespace {

// The catcher behind the open list is made this many design pixels across, centred on the list, so that it covers
// any screen the list can be on.
constexpr float shadeSpan = 20000;

}  // namespace

void Dropdown::configure(const Fields& fields) {
    fields.allowOnly({"label", "list", "content", "item", "options", "value"});
    label_.read(fields, "label");
    list_.read(fields, "list");
    content_.read(fields, "content");
    item_ = fields.text("item", "Kit/DropdownItem");
    options_.clear();
    for (const Fields& option : fields.list("options")) {
        Option read{option.text("value"), option.text("caption")};
        if (read.value.empty()) option.fail("an option needs a value");
        if (read.caption.empty()) read.caption = read.value;
        options_.push_back(std::move(read));
    }
    firstValue_ = fields.text("value");
}

void Dropdown::awake() {
    label_.resolve(node());
    list_.resolve(node());
    content_.resolve(node());
    if (Node* list = list_.get()) {
        Node& shade = list->addChild("Shade");
        shade.setSize({shadeSpan, shadeSpan});
        // First among the list's children puts the catcher behind the others, so that it does not
        // cover the rows.
        shade.setSiblingIndex(0);
        shade.add<Button>().onClick([this] { setOpen(false); });
        shade_ = &shade;
        list->setActive(false);
    }
    chosen_.reset();
    if (!firstValue_.empty()) {
        // Listeners are not told of the initial choice. An unknown value is logged, and the first
        // option is taken below.
        if (!setValue(firstValue_, false)) log::error("{}: no option has the value {}", node().path(), firstValue_);
    }
    if (!chosen_ && !options_.empty()) chosen_ = 0;
    buildRows();
    showCaption();
}

void Dropdown::setOptions(std::vector<Option> options) {
    // Copied before the options are replaced, because chosen_ is an index into the old list.
    const std::string kept = value();
    options_ = std::move(options);
    chosen_.reset();
    // The loop runs to the end, so the last of several equal values wins: keeping "a" in a, b, a
    // gives index 2, while setValue would find index 0. Listeners are not told here, even when the
    // choice falls back to the first option.
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i].value == kept) chosen_ = i;
    if (!chosen_ && !options_.empty()) chosen_ = 0;
    buildRows();
    showCaption();
}

std::string Dropdown::value() const {
    return chosen_ ? options_[*chosen_].value : std::string();
}

bool Dropdown::setValue(std::string_view value, bool notify) {
    const auto found = std::ranges::find(options_, value, &Option::value);
    if (found == options_.end()) return false;
    choose(std::size_t(found - options_.begin()), notify);
    return true;
}

bool Dropdown::open() const {
    return list_.get() && list_.get()->activeSelf();
}

void Dropdown::setOpen(bool open) {
    if (Node* list = list_.get()) list->setActive(open);
}

void Dropdown::pointerClick(const PointerEvent&) {
    setOpen(!open());
}

void Dropdown::buildRows() {
    Node* content = content_.get();
    if (!content) return;
    // Rows go at the end of the step; until then they are hidden, so the new ones alone are seen and found.
    for (const auto& row : content->children()) {
        row->setName("");
        row->setActive(false);
        row->destroy();
    }
    for (std::size_t i = 0; i < options_.size(); ++i) {
        Node& row = world().instantiate(item_, content);
        row.setName("Option" + std::to_string(i));
        if (Node* label = row.find("Label"))
            if (auto* text = label->get<Text>()) text->setText(options_[i].caption);
        // The index is captured by value and stays in step with options_, because setOptions
        // rebuilds the rows whenever it replaces them.
        if (auto* button = row.get<Button>())
            button->onClick([this, i] {
                // Listeners hear the change while the list is still open; it closes after they
                // return.
                choose(i, true);
                setOpen(false);
            });
    }
}

void Dropdown::choose(std::size_t index, bool notify) {
    // An empty chosen_ differs from every index, so a first choice counts as a change. Choosing
    // the same option again refreshes the caption but tells nobody.
    const bool changed = chosen_ != index;
    chosen_ = index;
    showCaption();
    if (changed && notify) changes_.call(*this, "change", options_[index].value);
}

void Dropdown::showCaption() {
    if (Node* label = label_.get())
        if (auto* text = label->get<Text>()) text->setText(chosen_ ? options_[*chosen_].caption : std::string());
}

}  // namespace engine
