/*
 * Checks that local times are written as month/day/year with a 24-hour clock, that such text is
 * read back to the same moment, and that other text is refused. Literal strings pin the form
 * itself, and round trips cover the edges of the calendar.
 */
#include "engine/platform/date_text.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

TEST(DateTextTest, FormatsAndParsesTheFixedForm) {
    // The fraction of a second is dropped, not rounded: 9.75 seconds is written as 09.
    const auto moment = engine::MakeLocalDateTime(2026, 12, 18, 14, 5, 9) + std::chrono::milliseconds(750);
    EXPECT_EQ(engine::DateText::Format(moment), "12/18/2026 14:05:09");
    EXPECT_EQ(engine::DateText::Parse("12/18/2026 14:05:09"),
              engine::MakeLocalDateTime(2026, 12, 18, 14, 5, 9));

    // A leap day at midnight, the last second of a day and the largest four-digit year.
    const engine::LocalDateTime cases[] = {
        engine::MakeLocalDateTime(2024, 2, 29, 0, 0, 0),
        engine::MakeLocalDateTime(1999, 1, 1, 23, 59, 59),
        engine::MakeLocalDateTime(9999, 12, 31, 12, 0, 0),
    };
    for (const auto& c : cases) {
        const std::string text = engine::DateText::Format(c);
        EXPECT_EQ(engine::DateText::Parse(text), c) << text;
    }
}

TEST(DateTextTest, IgnoresTheLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = previous ? previous : "C";
    // The German locale may not be installed; setlocale then returns null and changes nothing, so
    // another one is tried.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
        std::setlocale(LC_ALL, "C.UTF-8");
    }
    EXPECT_EQ(engine::DateText::Format(engine::MakeLocalDateTime(2026, 3, 4, 5, 6, 7)),
              "03/04/2026 05:06:07");
    EXPECT_TRUE(engine::DateText::Parse("03/04/2026 05:06:07"));
    // The locale belongs to the whole process. The checks above do not end the test when they
    // fail, so it is put back either way.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(DateTextTest, RejectsTextThatIsNotARealMomentInTheForm) {
    const char* rejected[] = {
        "",
        "13/01/2026 10:00:00",   // month 13
        "00/10/2026 10:00:00",   // month 0
        "02/30/2026 10:00:00",   // February 30
        "02/29/2025 10:00:00",   // not a leap year
        "01/01/2026 24:00:00",   // hour 24
        "01/01/2026 10:60:00",   // minute 60
        "01/01/2026 10:00:60",   // second 60
        "01/01/2026 10:00:00 ",  // trailing text
        "1/1/2026 10:00:00",     // single digits
        "01-01-2026 10:00:00",   // other separators
        "01/01/2026T10:00:00",
        "01/01/0000 10:00:00",  // year 0
        "01/01/20x6 10:00:00",
        "+1/01/2026 10:00:00",
        "2026-01-01 10:00:00",
    };
    for (const char* text : rejected) {
        // The quotes make an empty text or a trailing space visible in the failure message.
        EXPECT_FALSE(engine::DateText::Parse(text)) << '"' << text << '"';
    }
}

}  // namespace
