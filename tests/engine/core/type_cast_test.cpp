/*
 * Compares FastCast and FastPointerCast with dynamic_cast, up, down and across a small class tree
 * with two bases. Repeated lookups must give the same answer as first ones, and null must stay
 * null. Pointer values are compared, so a cast that finds the right type but forgets to move the
 * pointer fails too.
 */
#include "engine/core/type_cast.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"

namespace {

// A second base ahead of Component's place in the layout: a cast to either base moves the pointer.
struct Tappable {
    // Makes the type polymorphic, which dynamic_cast needs to start from a Tappable.
    virtual ~Tappable() = default;
    virtual int Taps() const { return 1; }
    int taps = 0;
};

class Button : public Tappable, public engine::Component {};
class BigButton final : public Button {};
class Label final : public engine::Component {};

using TypeCastTest = engine::test::WorldTest;

// Each lookup twice: the second is answered from the table and must agree with the first.
TEST_F(TypeCastTest, AgreesWithDynamicCastForEveryPairAndAgain) {
    auto* object = engine::GameObject::Create("o");
    engine::Component* big = object->AddComponent<BigButton>();
    engine::Component* label = object->AddComponent<Label>();
    engine::Component* button = object->AddComponent<Button>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (engine::Component* c : {big, label, button}) {
            EXPECT_EQ(engine::FastCast<Tappable>(c), dynamic_cast<Tappable*>(c));
            EXPECT_EQ(engine::FastCast<Button>(c), dynamic_cast<Button*>(c));
            EXPECT_EQ(engine::FastCast<BigButton>(c), dynamic_cast<BigButton*>(c));
            EXPECT_EQ(engine::FastCast<Label>(c), dynamic_cast<Label*>(c));
            EXPECT_EQ(engine::FastCast<const Label>(static_cast<const engine::Component*>(c)),
                      dynamic_cast<const Label*>(c));
        }
        // From the other base back to the component.
        auto* tappable = dynamic_cast<Tappable*>(big);
        // Starts from the other base, so the pointer has to be moved back to the Component part.
        EXPECT_EQ(engine::FastCast<engine::Component>(tappable), big);
        EXPECT_EQ(engine::FastCast<Label>(tappable), nullptr);
    }
    // Shows that the two bases really sit at different addresses; otherwise the comparisons above
    // could not catch a missing adjustment.
    EXPECT_NE(static_cast<void*>(engine::FastCast<Tappable>(big)), static_cast<void*>(big));
    EXPECT_EQ(engine::FastCast<Label>(static_cast<engine::Component*>(nullptr)), nullptr);
    // BigButton was added first, so it is the one found. It also counts as a Button, which makes
    // two.
    EXPECT_EQ(object->GetComponent<Tappable>(), dynamic_cast<Tappable*>(big));
    EXPECT_EQ(object->GetComponents<Button>().size(), 2u);
}

TEST_F(TypeCastTest, PointerCastSharesTheObject) {
    std::shared_ptr<Tappable> big = std::make_shared<BigButton>();
    const std::shared_ptr<Button> button = engine::FastPointerCast<Button>(big);
    EXPECT_EQ(button.get(), dynamic_cast<Button*>(big.get()));
    // One owner is big and the other button, so the cast shares the control block and does not
    // make a second one.
    EXPECT_EQ(big.use_count(), 2);
    EXPECT_EQ(engine::FastPointerCast<BigButton>(big).get(), dynamic_cast<BigButton*>(big.get()));
    EXPECT_EQ(engine::FastPointerCast<Label>(big), nullptr);
    EXPECT_EQ(engine::FastPointerCast<Button>(std::shared_ptr<Tappable>()), nullptr);
}

// Has no fixture and keeps the component on the stack: the casts must also work with no world set
// up by the test.
TEST(TypeCastWithoutWorld, CastsStraight) {
    BigButton big;
    engine::Component* c = &big;
    EXPECT_EQ(engine::FastCast<Tappable>(c), static_cast<Tappable*>(&big));
    EXPECT_EQ(engine::FastCast<Label>(c), nullptr);
}

}  // namespace
