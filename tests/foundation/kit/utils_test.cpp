#include "foundation/kit/utils.h"

#include <gtest/gtest.h>

#include "engine/testing/world_test.h"
#include "engine/tween/tweens.h"
#include "foundation/kit/scriptable_object_base.h"

namespace {

// A database named after an asset of the game's data.
class Warehouses final : public Kestrin::ScriptableObjectBase {
  public:
    static constexpr const char* TypeName = "WarehousesDatabase";
    Warehouses() : ScriptableObjectBase("WarehousesDatabase") {}
    nlohmann::json read;

  private:
    [[nodiscard]] nlohmann::ordered_json ToJson() const override { return {}; }
    void FromJson(const nlohmann::json& json) override { read = json; }
};

class Missing final : public Kestrin::ScriptableObjectBase {
  public:
    static constexpr const char* TypeName = "NoSuchDatabase";
    Missing() : ScriptableObjectBase("NoSuchDatabase") {}

  private:
    [[nodiscard]] nlohmann::ordered_json ToJson() const override { return {}; }
    void FromJson(const nlohmann::json&) override {}
};

class UtilsTest : public engine::test::WorldTest {};

TEST_F(UtilsTest, GetAsset2ReadsTheDatabaseNamedAfterItsTypeOrNone) {
    const auto warehouses = Kestrin::Utils::GetAsset2<Warehouses>();
    ASSERT_NE(warehouses, nullptr);
    EXPECT_TRUE(warehouses->read.contains("warehouses"));
    EXPECT_EQ(Kestrin::Utils::GetAsset2<Missing>(), nullptr);
}

TEST_F(UtilsTest, StopTweenKillsAGivenTweenAndTakesNone) {
    float value = 0.0f;
    engine::Tween tween = engine::Tweens::Float(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    Kestrin::Utils::StopTween(&tween);
    EXPECT_FALSE(tween.IsActive());
    Kestrin::Utils::StopTween(nullptr);
}

}  // namespace
