#include "farm_map/currency/earning_currencies_pool.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/testing/world_test.h"
#include "engine/ui/rect_transform.h"

namespace MetaWorld {
namespace {

// Coin icons flying to a counter at (10, 0); the other kinds have no template.
class EarningCurrenciesPoolTest : public engine::test::WorldTest {
  protected:
    EarningCurrenciesPoolTest() {
        auto* counter = engine::GameObject::Create("Counter");
        target = &engine::RectTransform::Require(*counter);
        counter->transform().SetPosition({10.0f, 0.0f, 0.0f});
        engine::Resources::RegisterTemplate("CoinEarning", [this](engine::GameObject& root) {
            auto* icon = root.AddComponent<EarningCurrency>();
            icon->targetRectTransform = target;
            icon->flySpeed = 5.0f;  // 10 fixed steps
        });
        pool = engine::GameObject::Create("Pool")->AddComponent<EarningCurrenciesPool>();
        pool->coinEarning = "CoinEarning";
        Step();
    }

    engine::RectTransform* target = nullptr;
    EarningCurrenciesPool* pool = nullptr;
};

TEST_F(EarningCurrenciesPoolTest, AnIconArrivesAtItsCounterAndIsReusedAfterwards) {
    const SaveSystem::ObjectData coin(ObjectType::Coin, ObjectSort::None, 1);
    int arrivals = 0;
    ASSERT_TRUE(pool->Fly(coin, {0.0f, 0.0f, 0.0f}, [&] { ++arrivals; }));
    EarningCurrency* first = pool->GetEarning(ObjectType::Coin);  // none idle yet: a second copy
    ASSERT_NE(first, nullptr);
    pool->ReturnEarning(*first, ObjectType::Coin);

    ASSERT_TRUE(RunUntil([&] { return arrivals == 1; }));
    // The flown icon went back behind the idle one: both are handed out again, oldest first.
    EXPECT_EQ(pool->GetEarning(ObjectType::Coin), first);
    EarningCurrency* flown = pool->GetEarning(ObjectType::Coin);
    ASSERT_NE(flown, nullptr);
    EXPECT_NE(flown, first);
    // Its last step lies within one step (a tenth of the way) of the counter.
    EXPECT_GE(flown->transform().position().x, 8.999f);
    EXPECT_LE(flown->transform().position().x, 10.0f);

    EXPECT_FALSE(pool->Fly(SaveSystem::ObjectData(ObjectType::Wood, ObjectSort::None, 1), {}, [] {}));
}

}  // namespace
}  // namespace MetaWorld
