/*
 * Runs a camera that is placed by a virtual camera following an aim, with a confiner holding the
 * view inside a 2D shape. SetUp builds that rig, and each test then changes the aim, lens,
 * priority or shape and runs a frame before it looks at the real camera. The confiner also reports
 * how far it moved the view, which is checked against distances worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/camera_confiner.h"
#include "engine/render/virtual_camera.h"
#include "engine/testing/world_test.h"

namespace {

using engine::Vector3;

// A square screen keeps the view's half width equal to its half height.
class CameraRigTest : public engine::test::WorldTest {
  protected:
    // The options have to be ready before the base class is built, which is why they come from a
    // static function that needs no fixture object.
    CameraRigTest() : WorldTest(Square()) {}
    static engine::test::TestWorldOptions Square() {
        engine::test::TestWorldOptions options;
        options.screenWidth = 1000;
        options.screenHeight = 1000;
        return options;
    }

    void SetUp() override {
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        camera_ = cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<engine::CameraBrain>();

        aim_ = engine::GameObject::Create("Aim");
        auto* rig = engine::GameObject::Create("Virtual Camera");
        // Following takes over the aim's x and y but keeps the rig's own z, so the camera stays at
        // -10 whatever depth the aim has.
        rig->transform().SetPosition({0, 0, -10});
        virtual_ = rig->AddComponent<engine::VirtualCamera>();
        virtual_->SetFollow(aim_);
        virtual_->lens().orthographicSize = 2;
        confiner_ = rig->AddComponent<engine::CameraConfiner>();

        auto* bounds = engine::GameObject::Create("Map Bounds");
        box_ = bounds->AddComponent<engine::BoxCollider2D>();
        box_->SetSize({10, 6});   // x -5..5, y -3..3
        box_->SetEnabled(false);  // only read by the confiner
        confiner_->SetBoundingShape(box_);
    }

    // The frame has to come after the move, since the camera is placed while the frame runs.
    void AimAt(Vector3 p) {
        aim_->transform().SetPosition(p);
        Step();
    }

    engine::Camera* camera_ = nullptr;
    engine::GameObject* aim_ = nullptr;
    engine::VirtualCamera* virtual_ = nullptr;
    engine::CameraConfiner* confiner_ = nullptr;
    engine::BoxCollider2D* box_ = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CameraRigTest, TheCameraFollowsTheTargetWithTheLensOfTheLiveVirtualCamera) {
    // With a half size of 2 the view covers x -1..3 and y -1.5..2.5, inside the box, so the
    // confiner leaves it alone.
    AimAt({1, 0.5f, 3});
    ExpectNear(camera_->transform().position(), {1, 0.5f, -10});
    EXPECT_EQ(camera_->orthographicSize(), 2.0f);
    EXPECT_EQ(confiner_->GetCameraDisplacementDistance(), 0.0f);

    // It follows nothing and has no confiner, so the camera should take its position just as it is
    // set.
    auto* closeUp = engine::GameObject::Create("Close-up")->AddComponent<engine::VirtualCamera>();
    closeUp->transform().SetPosition({-1, -1, -5});
    closeUp->lens().orthographicSize = 1;
    Step();
    EXPECT_EQ(camera_->orthographicSize(), 1.0f);  // equal priorities: the one enabled last
    // The first virtual camera keeps its default priority, which lies between 9 and 11: this one
    // loses with the lower number and wins with the higher, whichever was enabled last.
    closeUp->SetPriority(9);
    Step();
    EXPECT_EQ(camera_->orthographicSize(), 2.0f);
    closeUp->SetPriority(11);
    Step();
    EXPECT_EQ(camera_->orthographicSize(), 1.0f);
    ExpectNear(camera_->transform().position(), {-1, -1, -5});
}

// The centre may move within the box shrunk by half the view on each side; an axis on which the
// view is larger than the box is held at the box's middle instead.
TEST_F(CameraRigTest, TheConfinerKeepsTheViewInsideAndReportsHowFarItMovedTheCamera) {
    struct Case {
        Vector3 aim;
        float lens;
        Vector3 camera;
        float displacement;
    };
    // With lens 2 the centre may range over x -3..3 and y -1..1, so aiming at (-9, -4) ends at
    // (-3, -1), a move of 6 and 3, or 6.708 in a straight line. With lens 4 the view is 8 high
    // against 6, so y goes to 0 while x may still reach 1.
    const Case cases[] = {
        {{2, 0, 0}, 2, {2, 0, -10}, 0},           // the view fits
        {{4, 0, 0}, 2, {3, 0, -10}, 1},           // right edge held at x 5
        {{-9, -4, 0}, 2, {-3, -1, -10}, 6.708f},  // a corner
        {{4, 2, 0}, 4, {1, 0, -10}, 3.606f},      // taller than the box: centred in y, x as far as it fits
        {{4, 2, 0}, 8, {0, 0, -10}, 4.472f},      // larger every way: the middle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "aim " << c.aim.x << "," << c.aim.y << " lens " << c.lens);
        virtual_->lens().orthographicSize = c.lens;
        AimAt(c.aim);
        ExpectNear(camera_->transform().position(), c.camera);
        EXPECT_NEAR(confiner_->GetCameraDisplacementDistance(), c.displacement, 1e-3f);
        // The aim itself is left where it was.
        ExpectNear(virtual_->transform().position(), {c.aim.x, c.aim.y, -10});
    }
}

TEST_F(CameraRigTest, APolygonShapeConfinesTheViewAndTheCentreAlone) {
    auto* diamondObject = engine::GameObject::Create("Diamond");
    auto* diamond = diamondObject->AddComponent<engine::PolygonCollider2D>();
    // The inside is where |x| + |y| <= 6. A view with half size 1 puts its corner at (x + 1, y +
    // 1), which takes 2 from that limit.
    diamond->SetPoints({{0, -6}, {6, 0}, {0, 6}, {-6, 0}});
    confiner_->SetBoundingShape(diamond);
    virtual_->lens().orthographicSize = 1;

    // A view of 2 x 2 fits where |x| + |y| <= 4.
    AimAt({5, 5, 0});
    ExpectNear(camera_->transform().position(), {2, 2, -10});
    // Now only the centre has to stay inside, so (5, 5) goes to the nearest point of the side x +
    // y = 6. That is (3, 3), a move of 2 each way or 2.828 in all.
    confiner_->SetConfineScreenEdges(false);
    AimAt({5, 5, 0});
    ExpectNear(camera_->transform().position(), {3, 3, -10});
    EXPECT_NEAR(confiner_->GetCameraDisplacementDistance(), 2.828f, 1e-3f);
    EXPECT_TRUE(confiner_->CameraWasDisplaced());

    diamond->SetPoints({{-6, -6}, {6, -6}, {0, 0}, {6, 6}, {-6, 6}});  // a notch on the right
    // The shape is looked at while a frame runs, so the warning can be expected only after this.
    AimAt({0, 0, 0});
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "concave shape"));
}

}  // namespace
