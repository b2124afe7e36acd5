/*
 * Checks the seedable game random numbers, the text form of new GUIDs and the secure random
 * source. Tests that need repeatable draws either set the seed themselves or restart the world,
 * while the system byte source is expected to differ on every fill.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "engine/platform/crypto_random.h"
#include "engine/platform/guid.h"
#include "engine/testing/world_test.h"

namespace {

class RandomTest : public engine::test::WorldTest {};

TEST_F(RandomTest, RangesStayInBoundsAndReachBothEnds) {
    std::set<int> ints;
    // Both start beyond the opposite end of the range drawn from, so the first draw replaces them.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        // The integer form leaves out its upper end and the float form may return it, hence the
        // different checks below.
        const int n = engine::Random::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        ints.insert(n);
        const float f = engine::Random::Range(0.25f, 0.75f);
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.75f);
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
    // An even spread puts about 2 draws in 100 within 0.01 of either end, so 4000 draws all but
    // surely reach both.
    EXPECT_LT(lowest, 0.26f);
    EXPECT_GT(highest, 0.74f);
    EXPECT_EQ(engine::Random::Range(4, 4), 4) << "an empty range gives its start";
    // A reversed range is treated like an empty one and gives its first argument.
    EXPECT_EQ(engine::Random::Range(4, 1), 4);
}

TEST_F(RandomTest, TheSameSeedGivesTheSameDraws) {
    // Each call carries on from the generator's present state, so the seed has to be set again
    // before every run that is compared.
    auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 16; ++i) {
            out.push_back(engine::Random::Range(0, 1000));
        }
        return out;
    };
    engine::Random::InitState(42);
    const auto first = draws();
    engine::Random::InitState(42);
    EXPECT_EQ(draws(), first);
    engine::Random::InitState(43);
    EXPECT_NE(draws(), first);
}

// xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx with lower-case hex digits and y one of 8, 9, a, b.
bool IsVersionFourText(const std::string& text) {
    const std::string_view form = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    // Equal lengths let one index serve both strings in the loop below.
    if (text.size() != form.size()) {
        return false;
    }
    for (size_t i = 0; i < form.size(); ++i) {
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        // The dashes and the 4 in the form stand for themselves, so the character at index 14 must
        // be 4, and the one at index 19 is the restricted y.
        const bool ok = form[i] == 'x'   ? hex
                        : form[i] == 'y' ? (c == '8' || c == '9' || c == 'a' || c == 'b')
                                         : c == form[i];
        if (!ok) {
            return false;
        }
    }
    return true;
}

TEST_F(RandomTest, GuidsAreVersionFourInTheirTextForm) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string text = engine::Guid::NewGuid().ToString();
        EXPECT_TRUE(IsVersionFourText(text)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST_F(RandomTest, TheSecureSourceIsSeededInTestsAndRandomOutsideThem) {
    const std::uint32_t inTest = engine::CryptoRandom::NextUInt32();
    // Starting the world again also starts the secure source again, so the first draw after it
    // equals the first draw before it.
    Restart();
    EXPECT_EQ(engine::CryptoRandom::NextUInt32(), inTest) << "tests get repeatable draws";

    engine::SystemByteSource system;
    std::byte a[16];
    std::byte b[16];
    system.Fill(a);
    system.Fill(b);
    // Two fills of 16 bytes could match only by a chance of 1 in 2 to the power of 128.
    EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
}

}  // namespace
