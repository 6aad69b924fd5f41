/*
 * Edits one line of UTF-8 text from the characters and keys that update() reads while the field is
 * focused. Both typing and setText() go through type(), so the content type and limit apply to
 * either. show() then brings the child nodes in line with the text and focus. One file-wide
 * reference names the field that has the keyboard; focus() takes it and dropFocus() gives it back.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/ui/raycast.h"
#include "engine/world.h"

#include <cmath>

namespace engine {
namespace {

constexpr float caretGap = 3;            // design pixels between the last character and the caret
constexpr double caretHalfPeriod = 0.5;  // seconds shown, then seconds hidden

// The field that has the keyboard; at most one.
Ref<InputField> focusedField;

// UTF-8 bytes after the first of a character have the form 10xxxxxx. In "é" (C3 A9) only A9
// matches, so characters() counts one.
bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

int characters(const std::string& text) {
    int count = 0;
    for (unsigned char byte : text) count += !continuation(byte);
    return count;
}

/// The characters of a UTF-8 text, each with its bytes; a broken sequence is passed on byte by byte.
std::vector<std::pair<char32_t, std::string>> split(const std::string& text) {
    std::vector<std::pair<char32_t, std::string>> out;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
        // A sequence cut off by the end of the text falls back to one byte, so the loop below
        // never reads past it.
        if (at + length > text.size()) length = 1;
        // The mask keeps the lead byte's payload bits: for C3 A9, length 2 gives C3 & 1F = 3, and
        // the loop makes (3 << 6) | 29 hex = E9, "é".
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        out.emplace_back(code, text.substr(at, length));
        at += length;
    }
    return out;
}

InputField::Content contentNamed(const Fields& fields) {
    const std::string name = fields.text("content", "any");
    if (name == "any") return InputField::Content::any;
    if (name == "integer") return InputField::Content::integer;
    if (name == "decimal") return InputField::Content::decimal;
    fields.fail("content is \"" + name + "\"; it is any, integer or decimal");
}

}  // namespace

void InputField::configure(const Fields& fields) {
    fields.allowOnly({"text", "placeholder", "caret", "content", "limit", "interactable", "value"});
    textNode_.read(fields, "text");
    placeholder_.read(fields, "placeholder");
    caret_.read(fields, "caret");
    content_ = contentNamed(fields);
    limit_ = fields.integer("limit", 0);
    if (limit_ < 0) fields.fail("limit is below 0");
    interactable_ = fields.flag("interactable", true);
    // Kept as given here; awake() passes it through setText(), which filters it once the child
    // nodes are found.
    text_ = fields.text("value", "");
}

void InputField::awake() {
    textNode_.resolve(node());
    placeholder_.resolve(node());
    caret_.resolve(node());
    setText(text_);
}

// Text only grows at its end, so a minus fits only when `before` is empty. Unfinished numbers such
// as "-" or "." pass, and whoever parses the text must expect them.
bool InputField::accepts(Content content, const std::string& before, char32_t typed) {
    if (typed < 0x20 || typed == 0x7F) return false;  // control characters never enter a one-line field
    if (content == Content::any) return true;
    if (typed >= '0' && typed <= '9') return true;
    if (typed == '-') return before.empty();
    return content == Content::decimal && typed == '.' && before.find('.') == std::string::npos;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since the text may be the field's own
void InputField::setText(std::string text) {
    text_.clear();
    type(text);
    show();
}

void InputField::setInteractable(bool interactable) {
    interactable_ = interactable;
    // Unlike disabling the component, this confirms the edit: the end-edit listeners are called.
    if (!interactable_) endEdit();
}

void InputField::focus() {
    if (focused_ || !interactable_ || !isActiveAndEnabled()) return;
    // The other field must end first: its dropFocus() clears focusedField and turns text input
    // off, and the lines below set both again for this one.
    if (InputField* other = focusedField.get(); other && other != this) other->endEdit();
    focusedField = Ref<InputField>(*this);
    focused_ = true;
    focusedAt_ = world().time().unscaledTime();
    world().input().setTextWanted(true);
    show();
}

void InputField::endEdit() {
    if (!focused_) return;
    // Focus goes before the listeners run, so one that calls endEdit() again returns at once
    // instead of looping.
    dropFocus();
    ends_.call(*this, "end edit", text_);
}

void InputField::dropFocus() {
    focused_ = false;
    if (focusedField.get() == this) {
        focusedField = nullptr;
        if (World::exists()) world().input().setTextWanted(false);
    }
    show();
}

void InputField::onDisable() {
    // A field that goes away takes no more keys, but the edit it had is not confirmed by that.
    if (focused_) dropFocus();
}

void InputField::onDestroy() {
    if (focused_) dropFocus();
}

void InputField::pointerClick(const PointerEvent&) {
    if (interactable_) focus();
}

// A press on the field's node or on a node below it counts as inside; a press that hits nothing
// counts as elsewhere.
bool InputField::pressedElsewhere() const {
    const Input& in = world().input();
    if (!in.pressed()) return false;
    const Node* hit = raycast(world().pixelToScreen(in.pointerPixel()));
    return !hit || (hit != &node() && !node().isAncestorOf(*hit));
}

void InputField::update() {
    if (!focused_) return;
    if (pressedElsewhere()) {
        endEdit();
        return;
    }
    const Input& in = world().input();
    // Typed text goes in before the keys are handled, so "ab" and a Backspace in the same step
    // leave "a".
    bool changed = type(in.typed());
    bool ended = false;
    for (const std::string& key : in.keys()) {
        if (key == "Backspace") changed |= backspace();
        if (key == "Return") ended = true;
    }
    // Changes are told before the end, so a digit and Return in one step reach the change
    // listeners first.
    if (changed) {
        show();
        changes_.call(*this, "change", text_);
    }
    if (ended) {
        endEdit();
        return;
    }
    placeCaret();
}

// Characters that do not fit are skipped, but a full field stops the loop. Each is checked against
// the text grown so far: a decimal field given "1.2.3" ends up with "1.23".
bool InputField::type(const std::string& typed) {
    bool any = false;
    int count = characters(text_);
    for (const auto& [code, bytes] : split(typed)) {
        if (limit_ > 0 && count >= limit_) break;
        if (!accepts(content_, text_, code)) continue;
        text_ += bytes;
        ++count;
        any = true;
    }
    return any;
}

bool InputField::backspace() {
    if (text_.empty()) return false;
    // Steps back over continuation bytes to the lead byte, so a whole character goes: "aé" (61 C3
    // A9) is cut at index 1, leaving "a".
    std::size_t end = text_.size() - 1;
    while (end > 0 && continuation(static_cast<unsigned char>(text_[end]))) --end;
    text_.erase(end);
    return true;
}

void InputField::show() {
    if (Node* shown = textNode_.get())
        if (Text* words = shown->get<Text>()) words->setText(text_);
    if (Node* hint = placeholder_.get()) hint->setActive(text_.empty() && !focused_);
    placeCaret();
}

void InputField::placeCaret() {
    Node* caret = caret_.get();
    if (!caret) return;
    // Counting from focusedAt_ makes the caret visible at once on focus: shown for the first 0.5
    // s, hidden until 1 s, then again.
    const bool blinkOn = std::fmod(world().time().unscaledTime() - focusedAt_, 2 * caretHalfPeriod) < caretHalfPeriod;
    caret->setActive(focused_ && blinkOn);
    if (!focused_) return;
    const Node* shown = textNode_.get();
    const Text* words = shown ? shown->get<Text>() : nullptr;
    if (!words) return;
    // The caret stands after the last character, wherever the text's alignment puts it in its box.
    const float width = text_.empty() ? 0 : words->measure().size.x;
    const float box = shown->size().x;
    // The left edge of the words, from the middle of their box. With a box of 200 and words 50
    // wide it is -100 for left, 50 for right and -25 for centred text.
    const float start = words->style().align == TextAlign::left    ? -box / 2
                        : words->style().align == TextAlign::right ? box / 2 - width
                                                                   : -width / 2;
    caret->setAnchor({0.5f, 0.5f});
    caret->setPosition({shown->position().x + start + width + caretGap, shown->position().y});
}

}  // namespace engine
