/*
 * Counts the effects that a SingleSfx starts as its object is switched off and on.
 */
#include "foundation/audio/single_sfx.h"

#include <gtest/gtest.h>

#include "tests/support/audio_rig.h"

namespace Audio {
namespace {

class SingleSfxTest : public hayloft::testing::AudioTest {};

TEST_F(SingleSfxTest, EachSwitchOnPlaysOneEffect) {
    StartAudio();
    auto* object = engine::GameObject::Create("Sparkle");
    object->AddComponent<SingleSfx>()->clips = {"a"};
    Step();  // switched on when it wakes
    for (int i = 0; i < 2; ++i) {
        object->SetActive(false);
        object->SetActive(true);
    }
    const auto effects = Playing(StreamGroup::FX, "a");
    // One effect from the first Step and one for each of the two rounds make three; the assert
    // also keeps front() off an empty list.
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_FLOAT_EQ(effects.front()->volume(), 1.0f);
}

}  // namespace
}  // namespace Audio
