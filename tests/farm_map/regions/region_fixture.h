#pragma once

// A small map of regions and locks built from map data as the farm builds its own, over an empty
// save game and a Tracks balance of 0.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/testing/world_test.h"
#include "farm_map/cells/map_layout.h"
#include "farm_map/cells/world_tilemap_meta.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/regions/lock_progress_extension.h"
#include "farm_map/regions/region_builder.h"
#include "farm_map/regions/world_areas.h"
#include "farm_map/save/save_system_adapter.h"

namespace hayloft::testing {

class RegionFixture : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        engine::test::WorldTest::SetUp();
        MetaWorld::CurrencySystemAdapter::PrepareCurrency();
    }

    // Builds the map and its regions; the registry starts in the next frame (Start()).
    void Build(const std::vector<std::string>& regions, const nlohmann::json& locks) {
        nlohmann::json rows = nlohmann::json::array();
        for (const std::string& row : regions) {
            rows.push_back(std::string(row.size(), '#'));
        }
        const nlohmann::json asset = {
            {"matrixSize", {static_cast<int>(regions.front().size()), static_cast<int>(regions.size())}},
            {"rows", rows},
            {"regions", regions},
            {"locks", locks}};
        layout_ = *MetaWorld::MapLayout::FromJson(asset, "Test");
        map_ = MetaWorld::BuildMapCells(layout_)->GetComponent<MetaWorld::WorldTilemapMeta>();
        registry_ = MetaWorld::BuildRegions(layout_, *map_);
    }
    void Start() { Step(); }

    [[nodiscard]] MetaWorld::WorldAreas& registry() const { return *registry_; }
    [[nodiscard]] MetaWorld::WorldArea& region(int id) const { return *registry_->FindRegionById(id); }
    [[nodiscard]] MetaWorld::WorldVirtualArea& lock(int x, int y) const {
        return *registry_->GetAreaLockByIndex(engine::Vector2Int{x, y});
    }
    [[nodiscard]] MetaWorld::MetaWorldTile& cell(int x, int y) const {
        return *map_->FindArea({x, y}, false);
    }
    // The region's record in the save game, or null.
    [[nodiscard]] static std::shared_ptr<SaveSystem::RegionData> Record(int id) {
        for (const auto& item : SaveSystem::SaveSystemAdapter::Data().MapItemsData()) {
            auto region = std::dynamic_pointer_cast<SaveSystem::RegionData>(item);
            if (region != nullptr && region->id == id) {
                return region;
            }
        }
        return nullptr;
    }
    static void SetTracks(int amount) {
        MetaWorld::CurrencySystemAdapter::TracksEarn(amount - MetaWorld::CurrencySystemAdapter::TracksGet());
    }
    // Runs the reveal to its end.
    void RunReveal() { RunFor(1.2); }

    MetaWorld::MapLayout layout_;
    MetaWorld::WorldTilemapMeta* map_ = nullptr;
    MetaWorld::WorldAreas* registry_ = nullptr;
};

}  // namespace hayloft::testing
