#pragma once
/// A one-line box the player types into: the editor's numbers and names, the gift code. A tap focuses it; while
/// focused it takes the typed text, Backspace takes off the last character, and Return ends the edit, as does a
/// press anywhere else. Only one field is focused at a time, and the window's text input is wanted while one is.
///
/// Its children, by path: `text` shows what is typed (a `Text`), `placeholder` shows while it is empty, `caret`
/// blinks after the text while focused. `content` keeps out what does not belong ("integer": digits with a leading
/// minus; "decimal": the same with one point; "any"); `limit` is the most characters it holds (0: no limit).
///
///     field.onEndEdit([this](const std::string& typed) { apply(typed); });
#include "engine/scene/component.h"
#include "engine/ui/linked_node.h"
#include "engine/ui/listeners.h"
#include "engine/ui/pointer_handler.h"

#include <string>

namespace engine {

class InputField final : public Component, public PointerHandler {
public:
    enum class Content { any, integer, decimal };

    void configure(const Fields& fields) override;
    void awake() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    const std::string& text() const { return text_; }
    /// Replaces the text, cut to what the content type and limit allow; tells no listener.
    void setText(std::string text);
    Content content() const { return content_; }
    void setContent(Content content) { content_ = content; }
    int limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    bool focused() const { return focused_; }
    void focus();
    /// Ends the edit, telling the end-edit listeners, when it was focused.
    void endEdit();

    /// After each change by typing, with the new text.
    void onChange(std::function<void(const std::string&)> listener) { changes_.add(std::move(listener)); }
    /// When an edit ends, with the text as it stands.
    void onEndEdit(std::function<void(const std::string&)> listener) { ends_.add(std::move(listener)); }

    void pointerClick(const PointerEvent& event) override;

    /// Whether `typed` may follow `before` in a field of this content type.
    static bool accepts(Content content, const std::string& before, char32_t typed);

private:
    /// Adds the typed characters that fit; true when any did.
    bool type(const std::string& typed);
    bool backspace();
    void show();
    void placeCaret();
    void dropFocus();
    bool pressedElsewhere() const;

    LinkedNode textNode_, placeholder_, caret_;
    Listeners<const std::string&> changes_, ends_;
    std::string text_;
    Content content_ = Content::any;
    int limit_ = 0;
    bool interactable_ = true;
    bool focused_ = false;
    double focusedAt_ = 0;  // unscaled seconds: the caret blinks from here
};

}  // namespace engine
