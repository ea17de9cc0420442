/*
 * Turns keyboard input into edits of one line of text and keeps the label and placeholder in step.
 * Edits, setters and limit changes go through Change, which fits the text, stores it, refreshes
 * the view and then raises the event. The focused flag marks an edit in progress and makes sure
 * its end is reported once.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
/// Byte length of the UTF-8 sequence starting with b (1 for a stray byte).
std::size_t SequenceLength(unsigned char b) {
    if (b >= 0xF0 && b < 0xF8) return 4;
    if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
    if (b >= 0xC0) return 2;
    return 1;
}

/// The characters of a UTF-8 string, each as its bytes.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        // A sequence cut off by the end of the string yields just the bytes that remain.
        std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(s[i])), s.size() - i);
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}
}  // namespace

std::string InputField::Fit(std::string t) const {
    std::string out;
    int count = 0;
    for (auto& ch : Characters(t)) {
        if (ch == "\n" || ch == "\r") continue;  // one line only
        // Counts characters, not bytes: with a limit of 2, a three-character text whose second
        // character takes two bytes keeps three bytes.
        if (limit_ > 0 && count >= limit_) break;
        out += ch;
        ++count;
    }
    return out;
}

void InputField::Change(std::string t, bool notify) {
    std::string fitted = Fit(std::move(t));
    // Compared after fitting, so typing into a full field raises no event.
    if (fitted == text_) return;
    text_ = std::move(fitted);
    Show();
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::SetText(std::string t) { Change(std::move(t), true); }
void InputField::SetTextWithoutNotify(std::string t) { Change(std::move(t), false); }

void InputField::SetCharacterLimit(int n) {
    limit_ = n < 0 ? 0 : n;
    Change(text_, true);
}

void InputField::SetTextComponent(Text* t) {
    label_ = t;
    if (t) t->SetSupportRichText(false);
    Show();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Show();
}

void InputField::Show() {
    if (Text* t = label_.get()) t->SetText(text_);
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    EventSystem::current().SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again returns at once.
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused_) return;
    // Edits gather in a copy, so a frame with several keys raises at most one change event.
    std::string edited = text_;
    bool submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        auto chars = Characters(edited);
        if (!chars.empty()) edited.resize(edited.size() - chars.back().size());
    }
    for (auto& ch : Characters(Input::inputString())) {
        if (ch == "\b") {
            auto chars = Characters(edited);
            if (!chars.empty()) edited.resize(edited.size() - chars.back().size());
        } else if (ch == "\n" || ch == "\r") {
            submit = true;
            break;
        } else if (static_cast<unsigned char>(ch[0]) >= 0x20 && ch != "\x7f") {
            // The unsigned comparison lets the bytes of multi-byte characters through where char
            // is signed; control characters are dropped.
            edited += ch;
        }
    }
    // Stored before the edit ends, so onEndEdit receives this frame's typing too.
    Change(edited, true);
    if (submit) {
        DeactivateInputField();
        // An onEndEdit listener may have selected another object, and that selection must stay.
        if (EventSystem::current().currentSelectedGameObject() == gameObject())
            EventSystem::current().SetSelectedGameObject(nullptr);
    }
}

}  // namespace engine
