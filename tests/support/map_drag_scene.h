#pragma once

// A small farm under the map camera, for the tests of what the player touches on the map: the
// camera rig of map_camera_scene.h zoomed to show the whole farm, and a fixture grid centred on the
// world origin.

#include <string>
#include <vector>

#include "farm_map/drag/map2d_drag_n_drop_core.h"
#include "tests/support/grid_fixture.h"
#include "tests/support/map_camera_scene.h"

namespace hayloft::testing {

struct MapDragScene {
    MapCameraRig rig;
    FixtureGrid grid;
};

// A square farm of `side` cells (odd), its middle cell at the world origin, under the map camera at
// zoom 3. The drag switches start as on a fresh farm, unlocked.
inline MapDragScene BuildMapDragScene(int side = 5) {
    Map2DragNDrop::Map2dDragNDropCore::SetIsLock(false);
    MapCameraRig rig = BuildMapCameraRig({20.0f, 20.0f});
    rig.metaCamera->defaultOrtho = 3.0f;
    rig.metaCamera->minOrtho = 1.0f;
    rig.metaCamera->maxOrtho = 5.0f;
    const float half = static_cast<float>(side / 2);
    return MapDragScene{rig,
                        FixtureGrid(std::vector<std::string>(static_cast<size_t>(side),
                                                             std::string(static_cast<size_t>(side), '#')),
                                    {-half, half})};
}

}  // namespace hayloft::testing
