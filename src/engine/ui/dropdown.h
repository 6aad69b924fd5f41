#pragma once
/// A closed box that shows the chosen option's caption and opens a list of all the options when tapped. Tapping an
/// option chooses it and closes the list; a tap anywhere outside the list closes it and chooses nothing. A long list
/// scrolls by drag and by the wheel. Each option has a value, which the game compares, and a caption, which the
/// player reads.
///
/// Fields: `label` (the path of the box's `Text`), `list` (the node that opens, inactive while closed), `content`
/// (the path below the node where the option rows go, inside a `ScrollView`), `item` (the template of one row: a
/// `Button` with a `Label` child that has a `Text`), `options` (a list of `{ "value": ..., "caption": ... }`; a
/// caption left out is the value) and `value` (the one chosen at first; the first option when left out).
#include "engine/scene/component.h"
#include "engine/ui/linked_node.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_handler.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Dropdown final : public Component, public PointerHandler {
public:
    struct Option {
        std::string value;
        std::string caption;
    };

    void configure(const Fields& fields) override;
    void awake() override;

    const std::vector<Option>& options() const { return options_; }
    /// Replaces the options; the chosen value stays if it is among them, else the first is chosen.
    void setOptions(std::vector<Option> options);
    /// The chosen option's value; empty when there are no options.
    std::string value() const;
    /// The chosen option's index, or none.
    std::optional<std::size_t> index() const { return chosen_; }
    /// Chooses the option with that value and tells the listeners if that changed it. An unknown value is refused.
    bool setValue(std::string_view value, bool notify = true);
    bool open() const;
    void setOpen(bool open);

    /// Hears the value whenever the player or `setValue` changes it.
    void onChange(std::function<void(const std::string&)> listener) { changes_.add(std::move(listener)); }

    void pointerClick(const PointerEvent& event) override;

private:
    void buildRows();
    void choose(std::size_t index, bool notify);
    void showCaption();

    LinkedNode label_;
    LinkedNode list_;
    LinkedNode content_;
    std::string item_;
    std::vector<Option> options_;
    std::optional<std::size_t> chosen_;
    std::string firstValue_;
    Ref<Node> shade_;  // the full-screen catcher behind the open list
    Listeners<const std::string&> changes_;
};

}  // namespace engine
