/*
 * Edits one line of text: new characters are filtered through Append, then the label and
 * placeholder are refreshed before listeners hear of the change. Set rebuilds the text from
 * nothing, typing extends what is there, and Backspace takes off the last character. Focusing
 * saves the text, and the ways an edit ends meet in DeactivateInputField, which also puts a
 * cancelled edit back.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/pointer_event_data.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

bool IsDigit(std::string_view c) {
    // The size test keeps multi-byte characters out, and the cast is needed because isdigit is
    // undefined for negative char values.
    return c.size() == 1 && std::isdigit(static_cast<unsigned char>(c[0]));
}

// Whether the character may follow `text` in a field of that content type.
bool Allowed(InputField::ContentType type, const std::string& text, std::string_view c) {
    // Control characters are refused for every content type, so a pasted line break cannot get in.
    if (c.size() == 1 && (std::iscntrl(static_cast<unsigned char>(c[0])))) {
        return false;
    }
    switch (type) {
        case InputField::ContentType::Standard:
        case InputField::ContentType::Password:
            return true;
        case InputField::ContentType::IntegerNumber:
        case InputField::ContentType::Pin:
            return IsDigit(c) || (c == "-" && text.empty());
        case InputField::ContentType::DecimalNumber:
            // Each character is judged against the text kept so far: "1-2.5.3" becomes "12.53", as
            // the minus is not first and the second point is a repeat.
            return IsDigit(c) || (c == "-" && text.empty()) ||
                   (c == "." && text.find('.') == std::string::npos);
        case InputField::ContentType::Alphanumeric:
            return c.size() == 1 && std::isalnum(static_cast<unsigned char>(c[0]));
    }
    return false;
}

}  // namespace

void InputField::OnEnable() {
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

std::string InputField::Append(std::string text, std::string_view added) const {
    size_t count = SplitCharacters(text).size();
    for (std::string_view c : SplitCharacters(added)) {
        // Only accepted characters count towards the limit: with a limit of 3, "a12b34" in an
        // integer field gives "123".
        if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) {
            break;
        }
        if (Allowed(contentType_, text, c)) {
            text += c;
            ++count;
        }
    }
    return text;
}

void InputField::Set(std::string_view text, bool notify) {
    // Starting from an empty string judges the whole text by the current type and limit, which is
    // why their setters pass the text back in.
    std::string kept = Append(std::string(), text);
    if (kept == text_) {
        return;
    }
    text_ = std::move(kept);
    UpdateLabel();
    if (notify) {
        onValueChanged_.Raise(text_);
    }
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    Set(std::string(text_), true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Set(std::string(text_), true);
}

void InputField::SetTextComponent(Text* label) {
    textComponent_ = label;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) {
        const bool masked = contentType_ == ContentType::Password || contentType_ == ContentType::Pin;
        // One star per character, not per byte: "é1" is three bytes in UTF-8 but shows two stars.
        label->SetText(masked ? std::string(SplitCharacters(text_).size(), '*') : text_);
    }
    if (Graphic* placeholder = placeholder_.Get()) {
        placeholder->SetEnabled(text_.empty());
    }
}

// [SECTION] Focus and editing

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) {
        return;
    }
    focused_ = true;
    canceled_ = false;
    originalText_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before any listener runs, so a handler that calls this method again returns at the
    // check above.
    focused_ = false;
    if (canceled_) {
        canceled_ = false;
        // Going through SetText means onValueChanged is raised first if the text differs, and
        // onEndEdit then carries the restored text.
        SetText(originalText_);
    }
    onEndEdit_.Raise(text_);
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& /*data*/) {
    if (IsInteractable()) {
        ActivateInputField();
    }
}

void InputField::OnTextInput(std::string_view typed) {
    if (!focused_ || readOnly_) {
        return;
    }
    std::string longer = Append(text_, typed);
    if (longer != text_) {
        text_ = std::move(longer);
        UpdateLabel();
        onValueChanged_.Raise(text_);
    }
}

void InputField::OnKeyDown(KeyCode key) {
    if (!focused_) {
        return;
    }
    switch (key) {
        case KeyCode::Backspace:
            if (!readOnly_ && !text_.empty()) {
                // Removes all bytes of the last character, so "aé" shrinks from three bytes to one
                // and no partial sequence stays behind.
                text_.resize(text_.size() - SplitCharacters(text_).back().size());
                UpdateLabel();
                onValueChanged_.Raise(text_);
            }
            break;
        case KeyCode::Return:
            DeactivateInputField();
            break;
        case KeyCode::Escape:
            // Must be set before the call below, which reads it to decide whether to restore the
            // saved text.
            canceled_ = true;
            DeactivateInputField();
            break;
        default:
            break;
    }
}

}  // namespace engine
