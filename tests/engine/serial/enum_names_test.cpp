/*
 * Pins down a compile-time table that maps enum members to their names and back. The static
 * assertions prove that lookups work in constant expressions, and the tests then cover round
 * trips, values outside the enum and tables with duplicates. Lookups report a miss through an
 * empty optional, while two fallback forms return text in every case.
 */
#include "engine/serial/enum_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class Phase : int { Down = 0, Left = 1, Up = 2, Right = 3, Gap = 10 };

constexpr auto kPhaseNames = engine::MakeEnumNames<Phase>({
    {Phase::Down, "Down"},
    {Phase::Left, "Left"},
    {Phase::Up, "Up"},
    {Phase::Right, "Right"},
    {Phase::Gap, "Gap"},
});

// Usable where a constant is needed.
static_assert(kPhaseNames.Name(Phase::Up) == "Up");
// Parse gives an optional, which equals a plain enum value when it holds that value, so a failed
// parse would fail here too.
static_assert(kPhaseNames.Parse("Right") == Phase::Right);
static_assert(kPhaseNames.size() == 5);

TEST(EnumNamesTest, MembersAndNamesGoBothWaysAndAnythingElseIsRefused) {
    for (const engine::EnumEntry<Phase>& entry : kPhaseNames.entries()) {
        EXPECT_EQ(kPhaseNames.Parse(entry.name), entry.value) << entry.name;
        EXPECT_EQ(kPhaseNames.NameOrNumber(entry.value), std::string(entry.name));
    }
    // Names are exact: no other case, no spaces, no numbers.
    for (const char* text : {"down", "DOWN", " Down", "Down ", "0", ""}) {
        EXPECT_FALSE(kPhaseNames.Parse(text).has_value()) << '"' << text << '"';
    }
}

TEST(EnumNamesTest, AValueThatIsNoMemberFallsBackAsEachCallerAsks) {
    // 7 lies in the hole between Right (3) and Gap (10), so this shows that membership depends on
    // the listed entries and not on the range from lowest to highest.
    const auto stray = static_cast<Phase>(7);
    EXPECT_FALSE(kPhaseNames.Name(stray).has_value());
    EXPECT_FALSE(kPhaseNames.Contains(stray));
    EXPECT_EQ(kPhaseNames.NameOrNumber(stray), "7");
    EXPECT_EQ(kPhaseNames.NameOrNumber(static_cast<Phase>(-3)), "-3");
    EXPECT_EQ(kPhaseNames.NameOr(stray, "?"), "?");
    EXPECT_TRUE(kPhaseNames.Contains(Phase::Gap));
}

TEST(EnumNamesTest, ATableListingAValueOrANameTwiceIsNotUnique) {
    using Names = engine::EnumNames<Phase, 2>;
    EXPECT_TRUE(Names({{{Phase::Down, "Down"}, {Phase::Up, "Up"}}}).Unique());
    // The first refusal repeats a value under two names, the second gives one name to two values;
    // either would make one direction of the lookup ambiguous.
    EXPECT_FALSE(Names({{{Phase::Down, "Down"}, {Phase::Down, "Up"}}}).Unique());
    EXPECT_FALSE(Names({{{Phase::Down, "Down"}, {Phase::Up, "Down"}}}).Unique());
}

}  // namespace
