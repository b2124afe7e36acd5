/*
 * Checks that the component switches its object's direct children off whenever it is enabled and
 * on together through EnableChildren. Deeper objects keep their own flag, which activeSelf reports
 * regardless of inactive parents.
 */
#include "foundation/scenes/fade_content_enabler.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"

namespace {

class FadeContentEnablerTest : public engine::test::WorldTest {};

TEST_F(FadeContentEnablerTest, ItsDirectChildrenStartOffEachTimeItIsEnabledAndSwitchTogether) {
    auto* content = engine::GameObject::Create("Content");
    auto* first = engine::GameObject::Create("First", content);
    auto* second = engine::GameObject::Create("Second", content);
    auto* grandchild = engine::GameObject::Create("Grandchild", second);
    auto* enabler = content->AddComponent<FadeContentEnabler>();
    Step();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());

    enabler->EnableChildren(true);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_TRUE(grandchild->activeSelf());

    // Switching the component off and on repeats the initial hiding; the grandchild's flag stays
    // true although its parent is now inactive.
    enabler->SetEnabled(false);
    enabler->SetEnabled(true);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(grandchild->activeSelf());
}

}  // namespace
