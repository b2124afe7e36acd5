/*
 * Drives an input field as a player would, by taps, typed text and key presses, and checks the
 * text it holds and the events it sends. SetUp builds the field with a label and a placeholder and
 * records both events in vectors. Type and Press step the world after feeding the input, so the
 * expectations see its effect. Typed text goes to the UI system, not to the field, so a test has
 * to tap the field before typing into it.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class InputFieldTest : public test::UiTest {
  protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas("Canvas");
        field_ = MakeImage("Level", canvas->gameObject(), kAt, {400.0f, 80.0f})
                     ->gameObject()
                     .AddComponent<InputField>();
        // Positions count from the parent's lower-left corner: {200, 40} is the middle of the 400
        // x 80 field.
        label_ = MakeRect("Text", field_->gameObject(), {200.0f, 40.0f}, {380.0f, 60.0f})
                     ->gameObject()
                     .AddComponent<Text>();
        placeholder_ = MakeRect("Placeholder", field_->gameObject(), {200.0f, 40.0f}, {380.0f, 60.0f})
                           ->gameObject()
                           .AddComponent<Text>();
        field_->SetTextComponent(label_);
        field_->SetPlaceholder(placeholder_);
        changed_ = field_->onValueChanged().Subscribe([this](const std::string& t) { values_.push_back(t); });
        ended_ = field_->onEndEdit().Subscribe([this](const std::string& t) { ends_.push_back(t); });
        Step();
    }

    void Type(std::string_view text) {
        UiSystem::Current().TypeText(text);
        Step();
    }
    // Press and release fall in separate frames, so the key is down for a whole step.
    void Press(KeyCode key) {
        input().KeyDown(key);
        Step();
        input().KeyUp(key);
        Step();
    }

    static constexpr Vector2 kAt{540.0f, 1200.0f};
    InputField* field_ = nullptr;
    Text* label_ = nullptr;
    Text* placeholder_ = nullptr;
    Subscription changed_, ended_;
    std::vector<std::string> values_, ends_;
};

TEST_F(InputFieldTest, ATapFocusesItAndReturnEndsTheEdit) {
    Type("12");
    EXPECT_TRUE(field_->text().empty());  // not focused yet
    EXPECT_TRUE(placeholder_->enabled());

    gestures().Tap(kAt);
    EXPECT_TRUE(field_->isFocused());
    Type("12");
    Press(KeyCode::Backspace);
    Type("5");
    EXPECT_EQ(field_->text(), "15");
    EXPECT_EQ(label_->text(), "15");
    EXPECT_FALSE(placeholder_->enabled());
    // The typed "12" is one change, not one per character; Backspace then leaves "1" and the "5"
    // makes "15".
    EXPECT_EQ(values_, (std::vector<std::string>{"12", "1", "15"}));

    Press(KeyCode::Return);
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ends_, (std::vector<std::string>{"15"}));
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndTappingElsewhereKeepsIt) {
    field_->SetText("7");
    gestures().Tap(kAt);
    Type("00");
    // The field holds "700" here. Escape puts back the text from the start of the edit and still
    // reports an end.
    Press(KeyCode::Escape);
    EXPECT_EQ(field_->text(), "7");
    EXPECT_EQ(ends_, (std::vector<std::string>{"7"}));

    gestures().Tap(kAt);
    Type("1");
    // The field covers x 340 to 740 and y 1160 to 1240, so this tap lands outside it.
    gestures().Tap({100.0f, 100.0f});
    EXPECT_FALSE(field_->isFocused());
    EXPECT_EQ(ends_.back(), "71");
}

TEST_F(InputFieldTest, TheContentTypeAndTheLimitFilterTheText) {
    // A limit of 0 means no limit. A minus is kept at the front and dropped later on, and a second
    // decimal point is dropped. The pin row has to stay last, because the label is checked for its
    // mask after the loop.
    const struct {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {InputField::ContentType::Standard, 0, "Farm 1!", "Farm 1!"},
        {InputField::ContentType::Standard, 4, "Ферма 1", "Ферм"},  // characters, not bytes
        {InputField::ContentType::IntegerNumber, 0, "-1-2a3", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "-1.5.2", "-1.52"},
        {InputField::ContentType::Alphanumeric, 0, "ab c_9", "abc9"},
        {InputField::ContentType::Pin, 3, "12345", "123"},
    };
    for (const auto& c : cases) {
        field_->SetTextWithoutNotify("");
        field_->SetContentType(c.type);
        field_->SetCharacterLimit(c.limit);
        gestures().Tap(kAt);
        Type(c.typed);
        EXPECT_EQ(field_->text(), c.kept) << c.typed;
        Press(KeyCode::Return);
    }
    EXPECT_EQ(label_->text(), "***");  // a pin is masked

    field_->SetContentType(InputField::ContentType::Standard);
    field_->SetCharacterLimit(0);
    field_->SetText("a\nb");
    EXPECT_EQ(field_->text(), "ab");
    // A lower limit also cuts the text already held.
    field_->SetCharacterLimit(1);
    EXPECT_EQ(field_->text(), "a");
}

TEST_F(InputFieldTest, AReadOnlyOrLockedFieldTakesNoText) {
    field_->SetReadOnly(true);
    gestures().Tap(kAt);
    Type("9");
    EXPECT_TRUE(field_->text().empty());

    // Ends any edit the first tap began, so the focus check below depends on the second tap alone.
    Press(KeyCode::Return);
    field_->SetReadOnly(false);
    field_->SetInteractable(false);
    gestures().Tap(kAt);
    EXPECT_FALSE(field_->isFocused());
}

}  // namespace
}  // namespace engine
