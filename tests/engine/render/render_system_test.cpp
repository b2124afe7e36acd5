/*
 * Runs whole frames of small scenes against the headless backend and compares the draw commands it
 * recorded with hand-worked names, pixels and flags. The fixture supplies a tagged main camera and
 * a fixed list of sorting layers, and a helper makes named sprites. A test changes components,
 * calls Step to produce a frame, and only then reads the backend. Two of the tests carry one scene
 * through many frames, so that lists kept between frames are compared with what a fresh sort and
 * placement would give.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/headless/headless_render_backend.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/world_test.h"

namespace {

using engine::SpriteRenderer;
using engine::Vector3;

class RenderSystemTest : public engine::test::WorldTest {
  protected:
    void SetUp() override {
        auto* object = engine::GameObject::Create("Main Camera");
        object->SetTag(engine::Camera::kMainCameraTag);
        // At z = -10 the camera has the sprites at larger z, so a smaller z means nearer to it.
        // The depth expectations below rest on this.
        object->transform().SetPosition({0, 0, -10});
        camera_ = object->AddComponent<engine::Camera>();
        // Half the view's height is 5 units and half the picture's is 960 pixels, which gives the
        // 192 pixels per unit used throughout these tests.
        camera_->SetOrthographicSize(5);
        // The position in this list is the drawing order: Background is drawn first and UI last. A
        // layer name outside the list is treated as Default.
        engine::SortingLayers::SetLayers({"Background", "Default", "Items", "UI"});
    }

    // The name goes to both the object and its picture, because the backend reports draws by the
    // picture's name. The picture keeps its default size of one unit and its central pivot unless
    // a test sets another. The returned pointer is borrowed from the object and ends with it.
    SpriteRenderer* Sprite(const char* name, const char* layer, int order, Vector3 position = {}) {
        auto* object = engine::GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(engine::Sprite(name));
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(RenderSystemTest, DrawsByLayerThenOrderThenDepthThenCreation) {
    Sprite("item-5", "Items", 5);
    Sprite("ground", "Background", 100);
    Sprite("item-1", "Items", 1);
    Sprite("overlay", "UI", -3);
    Sprite("far twin", "Items", 2, {0, 0, 4});
    Sprite("near twin", "Items", 2, {0, 0, -1});
    Sprite("first of equals", "Default", 0);
    Sprite("second of equals", "Default", 0);
    Step();

    // Layer outranks order, so "ground" with order 100 comes first and "overlay" with order -3
    // comes last. Within Items at order 2 the twin at z = 4 precedes the one at z = -1, which
    // paints the nearer one on top. The two equals differ in nothing but their creation, and that
    // decides.
    const std::vector<std::string> expected = {"ground",   "first of equals", "second of equals", "item-1",
                                               "far twin", "near twin",       "item-5",           "overlay"};
    EXPECT_EQ(renderBackend().DrawnNames(), expected);
    EXPECT_EQ(engine::SortingLayers::NameOf(renderBackend().lastFrame().back().sortingLayer), "UI");
}

TEST_F(RenderSystemTest, PlacesSpritesOnTheScreenWithColourFlipAndTurn) {
    auto* sprite = Sprite("cow", "Default", 0, {1, 2, 0});
    // With the pivot in the corner, the centre of this 2 by 1 picture lies at (1, 0.5) from the
    // pivot. The quarter turn takes that to (-0.5, 1), and adding the position (1, 2) gives (0.5,
    // 3).
    sprite->SetSprite(engine::Sprite("cow", {2, 1}, {0, 0}));
    sprite->SetColor(engine::Color::red());
    // The flip travels as a flag and leaves the centre where it was. Mirroring about the pivot
    // would have put the centre at (0.5, 1) instead.
    sprite->SetFlipX(true);
    sprite->transform().SetLocalRotation(90);
    Step();

    // 5 world units are 960 pixels; the sprite's centre is 1 unit up and 0.5 left of its pivot once
    // turned: (0.5, 3) in the world.
    const engine::DrawCommand* cow = renderBackend().Find("cow");
    ASSERT_NE(cow, nullptr);
    EXPECT_NEAR(cow->center.x, 540 + 0.5f * 192, 1e-2f);
    // Screen y grows upwards here: three units above the camera's axis is 960 + 576 = 1536.
    EXPECT_NEAR(cow->center.y, 960 + 3 * 192, 1e-2f);
    // The size is that of the unturned picture, 384 by 192. The turn is carried on its own in the
    // rotation, so width and height do not change places.
    EXPECT_NEAR(cow->size.x, 2 * 192, 1e-2f);
    EXPECT_NEAR(cow->size.y, 192, 1e-2f);
    EXPECT_NEAR(cow->rotation, 90, 1e-3f);
    EXPECT_TRUE(cow->flipX);
    EXPECT_EQ(cow->color, engine::Color::red());
    EXPECT_EQ(cow->source, sprite->gameObject().objectId());
}

TEST_F(RenderSystemTest, DrawsOnlyWhatACameraSeesAndAUnknownLayerFallsBackToDefault) {
    Sprite("seen", "Nowhere", 0, {0, 0, 0});
    Sprite("across the edge", "Default", 0, {3.2f, 0, 0});  // the view reaches 2.81 each side
    // Sprites are one unit wide, so the left edge decides: 3.2 - 0.5 = 2.7 is inside the view,
    // while 3.4 - 0.5 = 2.9 is past it.
    Sprite("beyond the edge", "Default", 0, {3.4f, 0, 0});
    Sprite("off screen", "Default", 0, {50, 0, 0});
    Sprite("disabled", "Default", 0)->SetEnabled(false);
    // This is the object's layer, which the culling mask tests. It has nothing to do with the
    // sorting layer "Default" that the sprite also carries.
    Sprite("other layer", "Default", 0)->gameObject().SetLayer(5);
    // Clears bit 5 alone, so objects on the other layers stay visible to the camera.
    camera_->SetCullingMask(~(1u << 5));
    Step();
    // "seen" comes first although its layer is unknown: once it falls back to Default it ties with
    // its neighbour, and creation order settles the tie.
    EXPECT_EQ(renderBackend().DrawnNames(), (std::vector<std::string>{"seen", "across the edge"}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Unknown sorting layer 'Nowhere'"));
}

TEST_F(RenderSystemTest, VisibilityCallbacksFollowTheCameraView) {
    auto* sprite = Sprite("wanderer", "Default", 0, {0, 0, 0});
    std::vector<std::string> calls;
    auto shown = sprite->OnBecameVisible().Subscribe([&] { calls.push_back("visible"); });
    auto hidden = sprite->OnBecameInvisible().Subscribe([&] { calls.push_back("invisible"); });

    Step();
    EXPECT_TRUE(sprite->isVisible());
    sprite->transform().SetPosition({20, 0, 0});
    Step();
    // A second frame out of view must not report "invisible" again, because the callbacks mark
    // changes and not states.
    Step();
    // The sprite stays where it is and the camera comes to it, so visibility has to be worked out
    // again even when only the camera moved.
    camera_->transform().SetPosition({20, 0, -10});
    Step();
    // Switching the renderer off counts as leaving the view, although its position is still inside
    // it.
    sprite->SetEnabled(false);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
    EXPECT_FALSE(sprite->isVisible());
}

TEST_F(RenderSystemTest, OwnMaterialsAreCopiesAndSharedOnesAreShared) {
    // The list's type is spelled out because make_shared cannot deduce one from bare braces.
    auto outline = std::make_shared<engine::Material>(
        "Outline", std::initializer_list<std::pair<std::string_view, float>>{{"_OutlineWidth", 1.0f}});
    auto* dog = engine::GameObject::Create("Dog")->AddComponent<engine::SkinnedMeshRenderer>();
    auto* kennel = engine::GameObject::Create("Kennel")->AddComponent<engine::MeshRenderer>();
    dog->SetSharedMaterial(outline);
    kennel->SetSharedMaterial(outline);

    const int width = engine::Shader::PropertyToID("_OutlineWidth");
    EXPECT_EQ(width, engine::Shader::PropertyToID("_OutlineWidth"));
    // Asking for material() gives the dog a copy of its own and puts it in place of the shared
    // one. The write of 4 therefore stays off the outline, and from here on sharedMaterial() on
    // the dog also returns the copy.
    dog->material()->SetFloat(width, 4.0f);
    EXPECT_EQ(dog->materials().front()->GetFloat(width), 4.0f);
    EXPECT_EQ(outline->GetFloat(width), 1.0f);
    EXPECT_EQ(dog->sharedMaterial()->name(), "Outline (Instance)");

    // The kennel never asked for its own material, so this write goes to the outline itself and
    // would show on every renderer still using it.
    kennel->sharedMaterial()->SetFloat("_OutlineWidth", 2.5f);
    EXPECT_EQ(outline->GetFloat(width), 2.5f);
    EXPECT_TRUE(outline->HasProperty("_OutlineWidth"));
    EXPECT_FALSE(outline->HasProperty("_Glow"));
    // Reading a property the material lacks gives zero, so HasProperty is the way to tell absent
    // from zero.
    EXPECT_EQ(outline->GetFloat("_Glow"), 0.0f);
}

// An overlay that draws a filled rectangle and a label on the screen, over every camera's picture.
class Overlay final : public engine::DrawSource {
  public:
    void AppendDraws(engine::DrawList& list) override {
        // A list with a camera belongs to that camera's picture. Adding nothing there keeps the
        // panel and label out of the world and leaves them to the pass without a camera.
        if (list.camera() != nullptr) {
            return;
        }
        engine::DrawCommand panel;
        panel.kind = engine::DrawKind::RectFill;
        panel.name = "panel";
        list.AddSorted(panel);
        engine::DrawCommand label;
        label.kind = engine::DrawKind::Text;
        label.name = "Hello";
        label.fontSize = 32;
        // Label and panel have the same default sorting values, so the label lands on top by being
        // added second.
        list.AddSorted(label);
    }
};

TEST_F(RenderSystemTest, DrawSourcesDrawInTheScreenPassAfterTheWorld) {
    Overlay overlay;
    engine::RenderSystem::Current()->AddDrawSource(&overlay);
    Sprite("ground", "Background", 0);
    Step();
    // The system holds a plain pointer to a local of this test, so the source must be taken off
    // before the local goes out of scope.
    engine::RenderSystem::Current()->RemoveDrawSource(&overlay);
    EXPECT_EQ(renderBackend().DrawnNames(), (std::vector<std::string>{"ground", "panel", "Hello"}));
    EXPECT_EQ(renderBackend().lastFrame().back().kind, engine::DrawKind::Text);
    EXPECT_EQ(renderBackend().lastFrameInfo().width, 1080);
}

// A farm at rest draws its kept lists again; each change below is made after a few such frames and
// must show in the next one exactly as a first drawing would place it.
TEST_F(RenderSystemTest, AFrameAfterFramesAtRestShowsEveryChange) {
    struct Change {
        const char* what;
        std::function<void(SpriteRenderer& cow, SpriteRenderer& hen, engine::Camera& camera)> make;
        std::vector<std::string> drawn;  // in drawing order
        Vector3 cowCenter;               // pixels, when the cow is drawn
    };
    // Each row names its change, makes it, and gives the names then drawn and the cow's centre. A
    // camera one unit higher puts the cow 192 pixels lower, for example. Rows in which no "cow" is
    // drawn leave the centre empty, since it is not compared.
    const Change changes[] = {
        {"nothing", [](auto&, auto&, auto&) {}, {"cow", "hen"}, {540, 960, 0}},
        {"the cow's parent moved",
         [](SpriteRenderer& cow, auto&, auto&) {
             cow.transform().parent()->SetPosition({1, 0, 0});
         },
         {"cow", "hen"},
         {540 + 192, 960, 0}},
        {"the camera moved",
         [](auto&, auto&, engine::Camera& camera) {
             camera.transform().SetPosition({0, 1, -10});
         },
         {"cow", "hen"},
         {540, 960 - 192, 0}},
        {"the camera zoomed",
         [](auto&, auto&, engine::Camera& camera) { camera.SetOrthographicSize(10); },
         {"cow", "hen"},
         {540, 960, 0}},
        {"the cow's picture",
         [](SpriteRenderer& cow, auto&, auto&) { cow.SetSprite(engine::Sprite("calf")); },
         {"calf", "hen"},
         {}},
        {"the hen put behind",
         [](auto&, SpriteRenderer& hen, auto&) { hen.SetSortingOrder(-1); },
         {"hen", "cow"},
         {540, 960, 0}},
        {"the hen on another layer",
         [](auto&, SpriteRenderer& hen, auto&) { hen.gameObject().SetLayer(5); },
         {"cow"},
         {540, 960, 0}},
        {"the hen switched off",
         [](auto&, SpriteRenderer& hen, auto&) { hen.SetEnabled(false); },
         {"cow"},
         {540, 960, 0}},
        {"the cow's parent switched off",
         [](SpriteRenderer& cow, auto&, auto&) { cow.transform().parent()->gameObject().SetActive(false); },
         {"hen"},
         {}},
        {"the hen destroyed",
         [](auto&, SpriteRenderer& hen, auto&) { engine::Destroy(&hen.gameObject()); },
         {"cow"},
         {540, 960, 0}},
    };
    // Hides object layer 5, which the row that moves the hen to another layer depends on.
    camera_->SetCullingMask(~(1u << 5));
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // The camera is shared by all rows, so a move or zoom made by an earlier one has to be
        // undone first.
        camera_->transform().SetPosition({0, 0, -10});
        camera_->SetOrthographicSize(5);
        auto* barn = engine::GameObject::Create("barn");
        // The barn stands at the origin, so hanging the cow under it leaves the cow's place as it
        // was until a row moves the barn.
        auto* cow = Sprite("cow", "Default", 0);
        (void)cow->transform().SetParent(&barn->transform());
        auto* hen = Sprite("hen", "Default", 1);
        // Gives the renderer frames without any change, so that the lists it keeps are in use when
        // the change arrives.
        Step(3);
        ASSERT_EQ(renderBackend().DrawnNames(), (std::vector<std::string>{"cow", "hen"}));
        change.make(*cow, *hen, *camera_);
        Step();
        EXPECT_EQ(renderBackend().DrawnNames(), change.drawn);
        if (const engine::DrawCommand* drawn = renderBackend().Find("cow")) {
            // Reads the zoom after the change: at size 5 a one-unit sprite is 192 pixels wide, at
            // size 10 it is 96. The zoomed row keeps its centre, so only this width reveals a
            // stale list.
            const float pixels = 960.0f / camera_->orthographicSize();
            EXPECT_NEAR(drawn->center.x, change.cowCenter.x, 1e-2f);
            EXPECT_NEAR(drawn->center.y, change.cowCenter.y, 1e-2f);
            EXPECT_NEAR(drawn->size.x, pixels, 1e-2f);
        }
        engine::Destroy(barn);
        engine::Destroy(&cow->gameObject());
        // That row's hen went away in the Step after its change, so the pointer must not be used
        // again. The string_view makes this a comparison of text and not of addresses.
        if (std::string_view(change.what) != "the hen destroyed") {
            engine::Destroy(&hen->gameObject());
        }
        // Carries out the destruction, so that the next row does not find a second cow and hen.
        Step();
    }
}

// Sprites that walk, change rows and are switched off and on, frame after frame: each frame draws
// what a list made from scratch would, in its order and at its places.
TEST_F(RenderSystemTest, SpritesOnTheMoveDrawInOrderEveryFrame) {
    constexpr int kSprites = 12;
    // The state a sprite ought to have. The frames change this copy, and both the renderer's
    // settings and the expected drawing are taken from it.
    struct Walker {
        SpriteRenderer* renderer = nullptr;
        int order = 0;
        float x = 0.0f;
        float z = 0.0f;
        bool on = true;
    };
    std::vector<Walker> walkers(kSprites);
    const std::vector<std::string> names = [] {
        std::vector<std::string> made;
        for (int i = 0; i < kSprites; ++i) {
            made.push_back("walker-" + std::to_string(i));
        }
        return made;
    }();
    for (int i = 0; i < kSprites; ++i) {
        walkers[static_cast<size_t>(i)].order = i % 4;
        walkers[static_cast<size_t>(i)].renderer =
            Sprite(names[static_cast<size_t>(i)].c_str(), "Items", i % 4);
    }
    // Writes the full state of every walker each frame, changed or not, so setting a value to what
    // it already was must do no harm.
    const auto place = [&] {
        for (Walker& w : walkers) {
            w.renderer->transform().SetPosition({w.x, 0.0f, w.z});
            w.renderer->SetSortingOrder(w.order);
            w.renderer->SetEnabled(w.on);
        }
    };
    struct Frame {
        const char* what;
        std::function<void(int frame, Walker& w, int index)> change;
    };
    // Changes pile up from one row to the next and nothing is reset. Walker 7, for instance, is
    // off in frames 15 and 17 and stays off through the last row, and walker 2 keeps the depth it
    // reached.
    const Frame frames[] = {
        {"at rest", [](int, Walker&, int) {}},
        {"a few walk",
         [](int frame, Walker& w, int i) { w.x = i % 3 == 0 ? 0.1f * static_cast<float>(frame) : w.x; }},
        {"one changes row",
         [](int frame, Walker& w, int i) { w.order = i == 5 ? (frame % 2 == 0 ? 3 : -1) : w.order; }},
        {"every row turned over", [](int, Walker& w, int) { w.order = 10 - w.order; }},
        {"one steps nearer",
         [](int frame, Walker& w, int i) { w.z = i == 2 ? -0.1f * static_cast<float>(frame) : w.z; }},
        {"one switched off and on", [](int frame, Walker& w, int i) { w.on = i != 7 || frame % 2 == 0; }},
        {"all walk and change rows",
         [](int frame, Walker& w, int i) {
             // The remainder is at most 10, so x stays within 0.5. No walker leaves the view, and
             // culling plays no part in the expected list.
             w.x = 0.05f * static_cast<float>((frame * 7 + i * 3) % 11);
             w.order = (frame + i) % 5;
         }},
    };
    int frame = 0;
    for (const Frame& f : frames) {
        for (int repeat = 0; repeat < 3; ++repeat, ++frame) {
            SCOPED_TRACE(std::string(f.what) + ", frame " + std::to_string(frame));
            for (int i = 0; i < kSprites; ++i) {
                f.change(frame, walkers[static_cast<size_t>(i)], i);
            }
            place();
            Step();
            std::vector<int> expected;
            for (int i = 0; i < kSprites; ++i) {
                if (walkers[static_cast<size_t>(i)].on) {
                    expected.push_back(i);
                }
            }
            // The indices start in creation order and the sort is stable, so walkers equal in
            // order and depth keep it. Larger z goes first because it is farther away.
            std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
                const Walker& x = walkers[static_cast<size_t>(a)];
                const Walker& y = walkers[static_cast<size_t>(b)];
                return x.order != y.order ? x.order < y.order : x.z > y.z;
            });
            const auto& drawn = renderBackend().lastFrame();
            // Has to stop the test on a mismatch, as the loop below indexes both lists by the same
            // k.
            ASSERT_EQ(drawn.size(), expected.size());
            for (size_t k = 0; k < expected.size(); ++k) {
                const Walker& w = walkers[static_cast<size_t>(expected[k])];
                EXPECT_EQ(drawn[k].name, names[static_cast<size_t>(expected[k])]) << k;
                EXPECT_NEAR(drawn[k].center.x, 540.0f + 192.0f * w.x, 1e-2f) << k;
                EXPECT_EQ(drawn[k].sortingOrder, w.order) << k;
            }
        }
    }
}

}  // namespace
