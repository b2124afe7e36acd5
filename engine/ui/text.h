#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_command.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {

// A label, drawn with its canvas every frame while enabled: its text in its rectangle with a size,
// style, alignment and colour, and, unless switched off, the rich-text tags of ParseRichText (<b>,
// <i>, <size=N>, <color=...>).
class Text final : public Graphic {
  public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    using Anchor = TextAnchor;

    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] int fontSize() const { return fontSize_; }
    void SetFontSize(int size);  // at least 0
    [[nodiscard]] FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    [[nodiscard]] Anchor alignment() const { return alignment_; }
    void SetAlignment(Anchor alignment) { alignment_ = alignment; }
    [[nodiscard]] bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value);

    // The text as styled runs, in the label's colour, size and style where no tag says otherwise.
    // Valid until the label next changes.
    [[nodiscard]] const std::vector<TextRun>& runs() const;
    // The text as shown, without its tags.
    [[nodiscard]] std::string shownText() const;

  private:
    void AppendDraws(DrawCommand command, float groupAlpha, float depth, DrawList& list) const override;

    std::string text_;
    int fontSize_ = 14;  // pixels; default 14
    FontStyle fontStyle_ = FontStyle::Normal;
    Anchor alignment_ = Anchor::UpperLeft;
    bool richText_ = true;

    mutable std::vector<TextRun> runs_;  // parsed on demand
    mutable TextStyle runsStyle_;        // the base style runs_ were parsed with
    mutable bool runsValid_ = false;
};

}  // namespace engine
