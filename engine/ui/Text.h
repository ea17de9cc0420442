#pragma once
// A label. With rich text on (the default) the subset of RichText marks up colour, bold, italics and size;
// with it off the string shows exactly as given, so a player's name never turns into markup.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

    Text() { SetColor(Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1)); }

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s > 0 ? s : 1; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool on) { supportRichText_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    /// Font name the drawing layer looks up.
    const std::string& font() const { return font_; }
    void SetFont(std::string f) { font_ = std::move(f); }

    /// The text cut into runs of one style (one run of the whole string when rich text is off).
    std::vector<RichText::Run> runs() const;
    /// What the reader sees: the string without its tags (the string itself when rich text is off).
    std::string visibleText() const;
    Vector2 preferredSize() const override;

private:
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool supportRichText_ = true;
    float lineSpacing_ = 1.0f;
    std::string font_ = "DejaVuSans";
};

}  // namespace engine
