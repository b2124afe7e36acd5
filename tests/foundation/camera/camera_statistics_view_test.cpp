/*
 * Runs a CameraStatisticsView with a text below it and one without, then pinches the map camera
 * and reads the new zoom. The camera's own debug label is checked beside the panel's text.
 */
#include "foundation/camera/camera_statistics_view.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/testing/world_test.h"
#include "engine/ui/text.h"
#include "tests/support/map_camera_scene.h"

namespace {

class CameraStatisticsViewTest : public engine::test::WorldTest {};

TEST_F(CameraStatisticsViewTest, ItShowsTheZoomOrSwitchesItselfOff) {
    hayloft::testing::MapCameraRig rig = hayloft::testing::BuildMapCameraRig();
    auto* label = engine::GameObject::Create("Pinch Label")->AddComponent<engine::Text>();
    rig.metaCamera->debugText = label;
    auto* panel = engine::GameObject::Create("Statistics");
    auto* text = engine::GameObject::Create("Label", panel)->AddComponent<engine::Text>();
    panel->AddComponent<Zeth::CameraStatisticsView>();
    auto* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<Zeth::CameraStatisticsView>();
    Step(2);
    EXPECT_EQ(text->text(), "Camera:\n scale 1.30");
    EXPECT_FALSE(bare->activeSelf());  // no label to show it on

    // The zoom follows the ratio of the distances: 1.3 * 300 / 400 = 0.975. The label is read
    // right after the gesture, the panel after one more Step.
    gestures().Pinch({540, 960}, 300, 400, 0.2);
    EXPECT_EQ(label->text(), "scale: 1.00");  // 0.98 asked for, held at the end of the range
    Step();
    EXPECT_EQ(text->text(), "Camera:\n scale 1.00");
}

}  // namespace
