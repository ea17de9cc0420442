/*
 * Turns the label's string and base style into styled runs, and into a size for layouts.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextMetrics.h"

namespace engine {

std::vector<RichText::Run> Text::runs() const {
    RichText::Style base;
    base.color = color();
    base.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    base.italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    base.size = fontSize_;
    // Skips the parser so that tags stay ordinary characters; an empty string gives no runs rather
    // than one empty run.
    if (!supportRichText_) return text_.empty() ? std::vector<RichText::Run>{} : std::vector<RichText::Run>{{text_, base}};
    return RichText::Parse(text_, base);
}

std::string Text::visibleText() const { return supportRichText_ ? RichText::Strip(text_) : text_; }

Vector2 Text::preferredSize() const {
    bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    // Tags take up no room here, and the base size and weight apply to the whole string.
    return TextMetrics::Size(visibleText(), fontSize_, bold, lineSpacing_);
}

}  // namespace engine
