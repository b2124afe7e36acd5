/*
 * Gives each test a world of its own, since GoogleTest constructs a new fixture object per test,
 * and forwards the harness's calls so that test bodies can use them directly. The log gathers in
 * the harness and is printed in TearDown, while the harness still exists.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "engine/testing/test_world.h"

namespace engine::test {

// GoogleTest fixture giving each test its own TestWorld. On failure the captured log is printed.
//
//   class DoorTest : public engine::test::WorldTest {};
//   TEST_F(DoorTest, OpensWhenTapped) {
//       auto* door = engine::GameObject::Create("Door")->AddComponent<Door>();
//       Step();
//       ...
//   }
class WorldTest : public ::testing::Test {
  protected:
    // A derived fixture can pass other options here, such as a different seed or screen size; the
    // world is ready before SetUp runs.
    explicit WorldTest(TestWorldOptions options = {}) : harness_(std::move(options)) {}

    void TearDown() override {
        // True after EXPECT failures as well as ASSERT ones.
        if (HasFailure()) {
            for (const auto& entry : harness_.log().Entries()) {
                // The name is printed by length, so it needs no terminating zero; the precision
                // argument must be an int.
                std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(LogLevelName(entry.level).size()),
                             LogLevelName(entry.level).data(), entry.message.c_str());
            }
        }
    }

    [[nodiscard]] TestWorld& harness() { return harness_; }
    [[nodiscard]] World& world() { return harness_.world(); }
    [[nodiscard]] FixedClock& clock() { return harness_.clock(); }
    [[nodiscard]] LogCapture& log() { return harness_.log(); }
    [[nodiscard]] InputSystem& input() { return harness_.input(); }
    [[nodiscard]] Gestures gestures() { return harness_.gestures(); }
    [[nodiscard]] HeadlessRenderBackend& renderBackend() { return harness_.renderBackend(); }
    void Step(int frames = 1, std::optional<double> frameTime = std::nullopt) {
        harness_.Step(frames, frameTime);
    }
    void RunFor(double seconds) { harness_.RunFor(seconds); }
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, int maxFrames = 1000) {
        return harness_.RunUntil(condition, maxFrames);
    }
    [[nodiscard]] bool LoadScene(std::string_view name, int maxFrames = 10) {
        return harness_.LoadScene(name, maxFrames);
    }
    // References taken earlier from world(), clock(), input() or renderBackend() are invalid
    // afterwards; harness() and log() remain the same objects.
    void Restart() { harness_.Restart(); }

  private:
    TestWorld harness_;
};

}  // namespace engine::test
