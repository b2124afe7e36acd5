#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

// A one-line text entry, fed by the event system at the input step. A click focuses it; while
// focused it takes typed text (up to the character limit, and only the characters its content type
// allows) and Backspace; Return ends the edit, Escape ends it and restores the text it had when
// focused, and so does selecting something else (keeping the text). Its text label shows the text
// (masked for passwords and pins) and its placeholder shows while it is empty.
class InputField final : public Selectable, public PointerClickHandler, public KeyboardHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };

    [[nodiscard]] const std::string& text() const { return text_; }
    // Kept to the content type and the limit; reports through onValueChanged when it changes.
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }

    // Characters (not bytes); 0 for no limit. Cuts the text at once.
    [[nodiscard]] int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    [[nodiscard]] ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    [[nodiscard]] bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    [[nodiscard]] Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* label);
    [[nodiscard]] Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    // --- Focus
    [[nodiscard]] bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (onEndEdit), if it was focused.
    void DeactivateInputField();

    // After every change of the text; the argument is the new text, valid for the call.
    [[nodiscard]] EventView<const std::string&> onValueChanged() { return onValueChanged_.View(); }
    // When an edit ends; the argument is the text, valid for the call.
    [[nodiscard]] EventView<const std::string&> onEndEdit() { return onEndEdit_.View(); }

  private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDeselect() override;
    void OnPointerClick(PointerEventData& data) override;
    void OnTextInput(std::string_view typed) override;
    void OnKeyDown(KeyCode key) override;

    void Set(std::string_view text, bool notify);
    // `text` plus what of `added` the limit and the content type let in.
    [[nodiscard]] std::string Append(std::string text, std::string_view added) const;
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;  // characters; default 0: none
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;

    bool focused_ = false;
    bool canceled_ = false;
    std::string originalText_;  // when focus began
    Event<const std::string&> onValueChanged_{"onValueChanged"};
    Event<const std::string&> onEndEdit_{"onEndEdit"};
};

}  // namespace engine
