#include "engine/ui/text.h"

#include <algorithm>

#include "engine/render/draw_list.h"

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

// One text per run, in order, over the label's rectangle; the backend sets them on a line. Sizes are
// in the label's own units, so they scale as its rectangle does on the screen: with a canvas's
// scaler, and with the camera's zoom for a canvas in the world.
void Text::AppendDraws(DrawCommand command, float groupAlpha, float depth, DrawList& list) const {
    command.kind = DrawKind::Text;
    command.textAnchor = alignment_;
    const Vector2 local = rectTransform().rect().size();
    const float pixelsPerUnit = local.y > 0.0f   ? command.size.y / local.y
                                : local.x > 0.0f ? command.size.x / local.x
                                                 : 1.0f;
    for (const TextRun& run : runs()) {
        DrawCommand part = command;
        part.name = run.text;
        part.fontSize = run.style.size * pixelsPerUnit;
        part.bold = run.style.bold;
        part.italic = run.style.italic;
        part.color = run.style.color;
        part.color.a *= groupAlpha;
        if (part.color.a > 0.0f) {
            list.AddSorted(std::move(part), depth);
        }
    }
}

}  // namespace engine
