#include "engine/ui/text.h"

#include <algorithm>

namespace engine {

void Text::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        runsValid_ = false;
    }
}

void Text::SetFontSize(int size) {
    fontSize_ = std::max(size, 0);
    runsValid_ = false;
}

void Text::SetFontStyle(FontStyle style) {
    fontStyle_ = style;
    runsValid_ = false;
}

void Text::SetSupportRichText(bool value) {
    richText_ = value;
    runsValid_ = false;
}

const std::vector<TextRun>& Text::runs() const {
    const TextStyle base{color(), static_cast<float>(fontSize_),
                         fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic,
                         fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic};
    // The colour can change without the label knowing (a tween of it), so it is compared here.
    if (!runsValid_ || base != runsStyle_) {
        runsStyle_ = base;
        runs_.clear();
        if (!richText_) {
            if (!text_.empty()) {
                runs_.push_back({text_, base});
            }
        } else {
            runs_ = ParseRichText(text_, base);
        }
        runsValid_ = true;
    }
    return runs_;
}

std::string Text::shownText() const {
    return richText_ ? StripRichText(text_) : text_;
}

}  // namespace engine
