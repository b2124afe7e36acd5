/*
 * Checks that plain structs listed in the record macro convert to JSON text and back. One test
 * fixes the exact output for a record nested in a vector, the other shows what happens with
 * incomplete or unsuitable input.
 */
#include "engine/serial/json_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TimerData {
    int timerIndex = -1;
    std::string startDateTimeStr;
    int timerSeconds = 0;
    bool dataIsReady = false;
};
// These names become the JSON keys, so renaming a field changes the saved format.
HAYLOFT_JSON_RECORD(TimerData, timerIndex, startDateTimeStr, timerSeconds, dataIsReady)

struct TimersSave {
    std::vector<TimerData> timersData;
};
HAYLOFT_JSON_RECORD(TimersSave, timersData)

TEST(JsonRecordTest, WritesFieldsInDeclarationOrderCompactly) {
    TimersSave save;
    save.timersData.push_back({3, "12/18/2026 14:05:09", 600, true});
    EXPECT_EQ(engine::ToJson(save),
              R"({"timersData":[{"timerIndex":3,"startDateTimeStr":"12/18/2026 14:05:09","timerSeconds":600,)"
              R"("dataIsReady":true}]})");
    const auto back = engine::FromJson<TimersSave>(engine::ToJson(save));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->timersData.size(), 1u);
    EXPECT_EQ(back->timersData[0].timerSeconds, 600);
}

// Reading starts from a default-constructed struct: with just timerSeconds given, timerIndex stays
// -1. Empty text, an array in place of an object and a string in place of a number each give an
// empty result.
TEST(JsonRecordTest, MissingMembersKeepTheirDefaultsAndBadTextIsRejected) {
    const auto partial = engine::FromJson<TimerData>(R"({"timerSeconds":5})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->timerIndex, -1);
    EXPECT_EQ(partial->timerSeconds, 5);

    EXPECT_FALSE(engine::FromJson<TimerData>(""));
    EXPECT_FALSE(engine::FromJson<TimerData>("[]"));
    EXPECT_FALSE(engine::FromJson<TimerData>(R"({"timerSeconds":"five"})"));
}

}  // namespace
