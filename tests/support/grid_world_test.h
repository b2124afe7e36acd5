#pragma once

// A test world with a fixture grid seen from above, for the grid's own tests.

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/world_test.h"
#include "tests/support/grid_fixture.h"

namespace hayloft::testing {

class GridWorldTest : public engine::test::WorldTest {
  protected:
    // The grid from those rows, its cell (x, y) at world (x, -y), under a camera over its middle;
    // its objects awake.
    void Build(const std::vector<std::string>& rows) {
        fixture_.emplace(rows);
        (void)AddTopDownCamera(fixture_->Middle(), 8.0f);
        Step();
    }
    [[nodiscard]] Map2DragNDrop::Map2dGridManager& grid() { return fixture_->grid(); }
    [[nodiscard]] MetaWorld::MetaWorldTile* Cell(int x, int y) { return fixture_->Cell(x, y); }

    std::optional<FixtureGrid> fixture_;
};

}  // namespace hayloft::testing
