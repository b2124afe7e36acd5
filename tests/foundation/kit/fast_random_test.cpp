#include "foundation/kit/fast_random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/testing/world_test.h"
#include "foundation/kit/random_seed.h"

namespace {

using Zeth::FastRandom;

TEST(FastRandom, SeedsGiveTheirStartingState) {
    struct Case {
        int seed;
        int keptSeed;
        std::uint64_t state;
    };
    const Case cases[] = {
        {1, 1, 1},    {0, 1, 1},                    // 0 is taken as 1
        {-1, -1, 3},                                // sign-extended, then the remainder as unsigned
        {42, 42, 42}, {2147483647, 2147483647, 1},  // would be state 0, stuck at 0 for ever
    };
    for (const Case& c : cases) {
        const FastRandom random(c.seed);
        EXPECT_EQ(random.Seed(), c.keptSeed) << c.seed;
        EXPECT_EQ(random.state(), c.state) << c.seed;
    }
}

TEST(FastRandom, DrawsFromTheStateBeforeItAdvances) {
    FastRandom random(1);
    EXPECT_FLOAT_EQ(random.GetFloat(), static_cast<float>(1.0 / 2147483647.0));
    EXPECT_EQ(random.state(), 1132489760u);
    EXPECT_EQ(random.Range(0, 1000), static_cast<int>(1132489760.0 / 2147483647.0 * 1000));
}

TEST(FastRandom, SameSeedSameSeriesAndReseedingRestartsIt) {
    FastRandom a(987654);
    FastRandom b(987654);
    float first[8];
    for (float& value : first) {
        value = a.Range(0.0f, 0.8f);
        EXPECT_EQ(value, b.Range(0.0f, 0.8f));
    }
    a.NewSeed(987654);
    for (const float value : first) {
        EXPECT_EQ(a.Range(0.0f, 0.8f), value);
    }
}

TEST(FastRandom, RangesStayInsideTheirBounds) {
    FastRandom random(2024);
    std::set<int> colours;
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 2000; ++i) {
        const int colour = random.Range(1, 4);
        colours.insert(colour);
        const float delay = random.Range(0.0f, 0.8f);
        EXPECT_GE(delay, 0.0f);
        EXPECT_LT(delay, 0.8f);
        const float value = random.GetFloat();
        EXPECT_GT(value, 0.0f);
        EXPECT_LT(value, 1.0f);
        const int any = random.GetInt();
        negative = negative || any < 0;
        positive = positive || any > 0;
    }
    EXPECT_EQ(colours, (std::set<int>{1, 2, 3}));  // the upper bound is never reached
    EXPECT_TRUE(negative && positive);             // spread over the whole range, not one value
}

float SignedDraw(double u, float radius) {
    return static_cast<float>(2.0 * u - 1.0) * radius;
}

// The shaped draws, each against the plain draws of the same seed: the circle and the sphere are the
// square and the cube of half-side radius, and the rotation is not normalised.
TEST(FastRandom, ShapedDrawsTakeTheirDrawsInOrder) {
    struct Case {
        const char* name;
        int draws;
        // The result's components from the plain draws u.
        std::vector<float> (*expected)(const std::vector<double>& u);
        std::vector<float> (*drawn)(FastRandom& random);
    };
    const Case cases[] = {
        {"GetInsideCircle(2)", 2,
         [](const std::vector<double>& u) {
             return std::vector<float>{SignedDraw(u[0], 2), SignedDraw(u[1], 2)};
         },
         [](FastRandom& r) {
             const engine::Vector2 p = r.GetInsideCircle(2.0f);
             return std::vector<float>{p.x, p.y};
         }},
        {"GetInsideSphere(3)", 3,
         [](const std::vector<double>& u) {
             return std::vector<float>{SignedDraw(u[0], 3), SignedDraw(u[1], 3), SignedDraw(u[2], 3)};
         },
         [](FastRandom& r) {
             const engine::Vector3 p = r.GetInsideSphere(3.0f);
             return std::vector<float>{p.x, p.y, p.z};
         }},
        {"GetRotation()", 4,
         [](const std::vector<double>& u) {
             return std::vector<float>{SignedDraw(u[0], 1), SignedDraw(u[1], 1), SignedDraw(u[2], 1),
                                       static_cast<float>(u[3])};
         },
         [](FastRandom& r) {
             const engine::Quaternion q = r.GetRotation();
             return std::vector<float>{q.x, q.y, q.z, q.w};
         }},
        {"GetRotationOnSurface(1, 2, 3)", 1,
         [](const std::vector<double>& u) {
             return std::vector<float>{1, 2, 3, static_cast<float>(u[0])};
         },
         [](FastRandom& r) {
             const engine::Quaternion q = r.GetRotationOnSurface({1.0f, 2.0f, 3.0f});
             return std::vector<float>{q.x, q.y, q.z, q.w};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int seed : {77, 5, 123456789}) {
            FastRandom plain(seed);
            std::vector<double> u;
            for (int i = 0; i < c.draws; ++i) {
                u.push_back(static_cast<double>(plain.state()) * FastRandom::ModulusReciprocal);
                (void)plain.GetFloat();
            }
            FastRandom shaped(seed);
            EXPECT_EQ(c.drawn(shaped), c.expected(u)) << seed;
            EXPECT_EQ(shaped.state(), plain.state()) << seed;  // exactly that many draws
        }
    }
    // Corners of the square lie outside the circle: the draw covers them too.
    FastRandom random(77);
    bool outsideCircle = false;
    for (int i = 0; i < 500 && !outsideCircle; ++i) {
        outsideCircle = random.GetInsideCircle(1.0f).magnitude() > 1.0f;
    }
    EXPECT_TRUE(outsideCircle);
}

class RandomSeedTest : public engine::test::WorldTest {};

TEST_F(RandomSeedTest, CryptoSeedsComeFromTheSecureSource) {
    // The harness seeds the secure source: two worlds give the same seeds, and a generator made
    // without a seed takes the next one.
    const int first = Zeth::RandomSeed::Crypto();
    const int second = Zeth::RandomSeed::Crypto();
    EXPECT_NE(first, second);
    Restart();
    EXPECT_EQ(Zeth::RandomSeed::Crypto(), first);
    const FastRandom seeded;
    EXPECT_EQ(seeded.Seed(), second == 0 ? 1 : second);
}

}  // namespace
