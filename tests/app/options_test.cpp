/*
 * Checks how a command line becomes app::Options, or else an error message. Accepted lines are
 * compared field by field, refused ones by the exact text of the message, so rewording a message
 * means changing the table here too.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts a program name in front, as main's argv has one, so the tests list only the arguments
// themselves.
std::optional<app::Options> Parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "hayloft");
    return app::ParseArguments(static_cast<int>(args.size()), args.data(), error);
}

TEST(OptionsTest, ReadsEveryOption) {
    std::string error;
    const auto window = Parse({"--frames", "120", "--data-dir", "/tmp/farm"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_FALSE(window->headless);
    EXPECT_EQ(window->frames, 120);
    EXPECT_EQ(window->dataDir, std::filesystem::path("/tmp/farm"));

    // An absent seed stays empty instead of becoming 0, which is itself a seed one can ask for.
    EXPECT_EQ(window->seed, std::nullopt);

    // 4294967295 is 2^32 - 1, the largest seed accepted; the next number up is refused in the
    // table below.
    const auto script = Parse({"--headless", "--script", "steps.txt", "--seed", "4294967295"}, error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->headless);
    EXPECT_EQ(script->script, std::filesystem::path("steps.txt"));
    EXPECT_EQ(script->seed, 4294967295u);

    // A screenshot or a script is taken without a window, whether or not --headless is given.
    const auto shot = Parse({"--screenshot", "farm.png"}, error);
    ASSERT_TRUE(shot) << error;
    EXPECT_TRUE(shot->headless);
    EXPECT_EQ(shot->screenshot, std::filesystem::path("farm.png"));
}

TEST(OptionsTest, RefusesWhatItDoesNotKnowOrWhatDoesNotGoTogether) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // A missing value and an empty one are told apart: a bare --frames "needs a value", while an
    // empty --data-dir "needs a folder".
    const Case cases[] = {
        {{"--fast"}, "unknown argument '--fast'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a whole number of frames, 0 or more, not '-3'"},
        {{"--frames", "10x"}, "--frames needs a whole number of frames, 0 or more, not '10x'"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--script", ""}, "--script needs a file"},
        {{"--headless", "--script", "a.txt", "--frames", "3"},
         "--frames, --script and --screenshot each end the run: give one of them"},
        {{"--script", "a.txt", "--screenshot", "b.png"},
         "--frames, --script and --screenshot each end the run: give one of them"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
