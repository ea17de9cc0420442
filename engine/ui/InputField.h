#pragma once
// A single-line text entry. A click puts it in edit mode; typed text (Input::inputString) goes in up to
// characterLimit characters (0: no limit; counted in Unicode characters, never splitting one), Backspace
// takes the last character out, Return ends the edit, as does a press elsewhere. Every change of the text
// raises onValueChanged; the end of an edit raises onEndEdit with the text. The label shows the text
// literally (never as markup); the placeholder shows while the text is empty.

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& text() const { return text_; }
    /// Sets the text (cut to the limit, line breaks removed); onValueChanged is raised when it changes.
    void SetText(std::string t);
    void SetTextWithoutNotify(std::string t);
    int characterLimit() const { return limit_; }
    /// Sets the limit and cuts the text to it.
    void SetCharacterLimit(int n);
    Text* textComponent() const { return label_.get(); }
    void SetTextComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    void DeactivateInputField();

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override {}
    void OnDeselect() override;
    void Update() override;
    void OnDisable() override;

private:
    std::string Fit(std::string t) const;
    void Change(std::string t, bool notify);
    void Show();

    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
    Ref<Text> label_;
    Ref<Graphic> placeholder_;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
