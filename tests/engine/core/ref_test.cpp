/*
 * Checks that engine::Ref follows an object's identity and not just its place in memory or its
 * slot. Refs are taken to live objects, then the objects are destroyed or the world is restarted,
 * and the old refs must read null. The objects belong to the world of the fixture.
 */
#include "engine/core/ref.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"

namespace {

class Marker final : public engine::Component {};

// A holder that names its target before the target's class is complete, as a header that only
// declares the class ahead does.
class DeclaredAhead;
// Both a single ref and a vector of them must compile while the target is only declared.
struct Holder {
    engine::Ref<DeclaredAhead> target;
    std::vector<engine::Ref<DeclaredAhead>> others;
};
class DeclaredAhead final : public engine::Component {};

class RefTest : public engine::test::WorldTest {};

TEST_F(RefTest, AnOldRefNeverReadsTheObjectThatTakesItsSlot) {
    auto* first = engine::GameObject::Create("first");
    engine::Ref<engine::GameObject> oldRef = first;
    const engine::ObjectId oldId = first->objectId();
    engine::Destroy(first);
    // The step completes the destruction and frees the slot. Without it the next object would not
    // take the same index.
    Step();

    auto* second = engine::GameObject::Create("second");
    // With equal indices, the index alone cannot tell the two objects apart, so the null below
    // shows that the ref checks more than that.
    ASSERT_EQ(second->objectId().index, oldId.index) << "the freed slot is reused";
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(oldRef.Get(), nullptr);
    EXPECT_EQ(engine::Ref<engine::GameObject>(second).Get(), second);
}

TEST_F(RefTest, ComponentRefsConvertToTheirBaseAndCompareByIdentity) {
    auto* marker = engine::GameObject::Create("o")->AddComponent<Marker>();
    engine::Ref<Marker> ref = marker;
    engine::Ref<engine::Component> base = ref;
    EXPECT_EQ(base.Get(), marker);
    EXPECT_TRUE(base == ref);
    EXPECT_FALSE(engine::Ref<Marker>() == ref);
}

TEST_F(RefTest, AHandleDeclaredBeforeItsTypeIsCompleteReadsLikeAnyOther) {
    Holder holder;
    auto* target = engine::GameObject::Create("target")->AddComponent<DeclaredAhead>();
    holder.target = target;
    holder.others.emplace_back(target);
    EXPECT_EQ(holder.target.Get(), target);
    // Destroying the game object takes the component with it, so refs to the component must read
    // null as well.
    engine::Destroy(&target->gameObject());
    Step();
    EXPECT_FALSE(holder.target);
    EXPECT_EQ(holder.others.front().Get(), nullptr);
}

TEST_F(RefTest, ARefFromAnEndedWorldReadsNullInTheNext) {
    engine::Ref<engine::GameObject> old = engine::GameObject::Create("before restart");
    Restart();
    engine::GameObject::Create("after restart");
    EXPECT_FALSE(old);
}

}  // namespace
