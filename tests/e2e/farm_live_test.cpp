// What a player meets on the loaded farm beyond the map's rules: items that show up, bounce and
// breathe, clouds that puff away, the music and the interface's sounds, the settings window, the
// testers' debug panel on its key, and the notifications planned while the game is away.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/render/quality_settings.h"
#include "engine/services/local_notifications.h"
#include "engine/services/platform_services.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "farm_map/currency/currency_system_adapter.h"
#include "farm_map/debug/debug_api.h"
#include "farm_map/regions/clouds_view.h"
#include "farm_map/regions/world_area.h"
#include "foundation/audio/audio_core_init.h"
#include "foundation/audio/audio_settings.h"
#include "foundation/audio/stream_group_management.h"
#include "foundation/notifications/local_notification_system.h"
#include "foundation/notifications/notification_content.h"
#include "foundation/ui/game_ui_manager.h"
#include "foundation/ui/ui_window_base.h"
#include "tests/support/farm_scene.h"

namespace {

using engine::Vector2Int;
using hayloft::testing::Farm;
using hayloft::testing::SavedItem;
using MetaWorld::ObjectType;
using Records = std::vector<std::shared_ptr<SaveSystem::ISaveData>>;

class FarmLiveTest : public engine::test::WorldTest {
  protected:
    void Load(const Records& saved) {
        // The audio core lives across scene loads, as the loader scene's does.
        engine::GameObject* core = engine::GameObject::Create("AudioCore");
        core->AddComponent<Audio::AudioCoreInit>();
        engine::DontDestroyOnLoad(core);
        Step();
        farm_ = Farm::Load(harness(), &saved);
        ASSERT_NE(farm_, nullptr);
    }
    // The picture of the item on that cell, which its skeleton moves.
    engine::Transform* Picture(Vector2Int cell) const {
        auto* item = farm_->ItemOn(cell);
        return item == nullptr ? nullptr : item->GridItem()->RootTransform();
    }
    static std::string Playing(const engine::Transform& picture) {
        const auto* skeleton = picture.gameObject().GetComponent<engine::SkeletonAnimation>();
        return skeleton == nullptr ? "no skeleton" : skeleton->AnimationName();
    }
    // The shown button of that name, or null.
    static engine::Button* FindButton(const std::string& name) {
        for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
            if (button->gameObject().name() == name && button->isActiveAndEnabled()) {
                return button;
            }
        }
        return nullptr;
    }
    // A finger taps the middle of the button, as the player sees it.
    void TapButton(const std::string& name) {
        engine::Button* button = FindButton(name);
        ASSERT_NE(button, nullptr) << name;
        engine::Vector3 centre;
        for (const engine::Vector3 corner :
             button->GetComponent<engine::RectTransform>()->GetWorldCorners()) {
            centre = centre + corner * 0.25f;
        }
        gestures().Tap({centre.x, centre.y});
    }
    void PressKey(engine::KeyCode key) {
        input().KeyDown(key);
        Step();
        input().KeyUp(key);
        Step();
    }

    std::unique_ptr<Farm> farm_;
};

TEST_F(FarmLiveTest, TheSkeletonsAndTheNotificationsDataLoadWholeWithTheNamesTheFarmPlays) {
    Load({});
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "Skeleton '"));
    // Every animation moves its picture but the clouds' rest.
    struct Row {
        const char* skeleton;
        const char* animation;
        bool moves;
    };
    const Row rows[] = {{"MapItem", "Idle", true},     {"MapItem", "ShowUp_0", true},
                        {"MapItem", "ShowUp_1", true}, {"MapItem", "Bounce", true},
                        {"Cloud", "Idle", false},      {"Cloud", "Destroy", true}};
    for (const Row& row : rows) {
        std::string error;
        const auto data = engine::AnimationSystem::Instance()->LoadSkeleton(row.skeleton, &error);
        ASSERT_NE(data, nullptr) << error;
        const engine::SkeletonAnimationData* animation = data->FindAnimation(row.animation);
        ASSERT_NE(animation, nullptr) << row.skeleton << " " << row.animation;
        EXPECT_EQ(!animation->timelines.empty(), row.moves) << row.skeleton << " " << row.animation;
    }
    std::string error;
    const auto content = Notifications::NotificationContent::Load(engine::Time::Now(), &error);
    ASSERT_TRUE(content.has_value()) << error;
    EXPECT_EQ(content->mandatory.size(), 4u);
    EXPECT_EQ(content->schedule.size(), 4u);
    EXPECT_FALSE(log().Contains(engine::LogLevel::Warning, "Notifications/LocalNotifications"));
}

TEST_F(FarmLiveTest, AMergesResultLandsBreathesAndRestsAndATapBouncesIt) {
    Load({SavedItem(ObjectType::AgriculturalCrops, 1, {10, 10}),
          SavedItem(ObjectType::AgriculturalCrops, 1, {11, 10}),
          SavedItem(ObjectType::AgriculturalCrops, 1, {12, 12})});
    RunFor(1.0);  // the restored items have landed
    ASSERT_NE(Picture({12, 12}), nullptr);
    EXPECT_EQ(Playing(*Picture({12, 12})), "Idle");

    farm_->DragCell({12, 12}, {12, 10});
    engine::Transform* result = Picture({12, 10});
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(farm_->ItemOn({12, 10})->GridItem()->Level(), 2);
    EXPECT_EQ(Playing(*result), "ShowUp_1");
    // Two frames of the show-up differ, and neither is the resting picture.
    const engine::Vector3 first = result->localScale();
    Step(6);
    const engine::Vector3 second = result->localScale();
    EXPECT_NE(first.x, second.x);
    EXPECT_NE(first.x, 1.0f);
    EXPECT_NE(second.x, 1.0f);
    RunFor(1.0);
    EXPECT_EQ(Playing(*result), "Idle");  // its completion chained the idle
    EXPECT_NEAR(result->localScale().x, 1.0f, 0.05f);
    // One breath, and the picture rests as it was made, its skeleton no longer advanced.
    const auto* skeleton = result->gameObject().GetComponent<engine::SkeletonAnimation>();
    EXPECT_FALSE(skeleton->state()->settled());
    RunFor(1.5);
    EXPECT_TRUE(skeleton->state()->settled());
    EXPECT_EQ(engine::AnimationSystem::Instance()->advancedSkeletons(), 0u)
        << "a farm at rest costs its skeletons nothing a frame";
    EXPECT_FLOAT_EQ(result->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(result->localRotation(), 0.0f);

    gestures().TapWorld(farm_->CellCentre({12, 10}));
    EXPECT_EQ(Playing(*result), "Bounce");
    Step(3);
    EXPECT_NE(result->localScale().x, 1.0f);
    RunFor(1.0);
    EXPECT_EQ(Playing(*result), "Idle");
}

TEST_F(FarmLiveTest, ARevealedRegionsCloudsPuffAwayOnce) {
    Load({});
    std::vector<MetaWorld::CloudsView*> clouds = engine::FindObjectsOfType<MetaWorld::CloudsView>();
    ASSERT_FALSE(clouds.empty());
    auto* api = engine::GameObject::Create("Debug")->AddComponent<MetaWorld::DebugAPI>();
    Step();
    api->OpenNextRegionInClouds();
    RunFor(1.0);  // the label's unlock (0.88 s), then the clouds begin to puff
    std::vector<MetaWorld::CloudsView*> puffing;
    for (MetaWorld::CloudsView* cloud : clouds) {
        if (cloud->hidden()) {
            puffing.push_back(cloud);
        }
    }
    ASSERT_FALSE(puffing.empty());
    MetaWorld::CloudsView& cloud = *puffing.front();
    EXPECT_EQ(Playing(cloud.transform()), "Destroy");
    EXPECT_GT(cloud.transform().localScale().x, 0.0f);
    EXPECT_TRUE(cloud.MeshRenderer()->enabled());
    RunFor(2.0);
    EXPECT_FLOAT_EQ(cloud.transform().localScale().x, 0.0f);  // puffed away
    EXPECT_FALSE(cloud.MeshRenderer()->enabled());            // and switched off
}

TEST_F(FarmLiveTest, TheFarmsMusicLoopsAndTheInterfaceClicks) {
    Load({});
    std::vector<std::string> music;
    for (const engine::AudioSource* source :
         Audio::StreamGroupManagement::GetStreamContainer(Audio::StreamGroup::Music)) {
        if (source->clip() != nullptr && source->isPlaying()) {
            music.push_back(source->clip()->name() + (source->loop() ? " loop" : ""));
        }
    }
    EXPECT_EQ(music, std::vector<std::string>{"farm_theme_01 loop"});
    // The clip has samples: the window plays it on the sound device.
    const auto clip = engine::AudioClips::Load("Sounds/NonLanguage/farm_theme_01");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->file().empty());

    TapButton("SettingsButton");
    RunFor(0.6);  // the close button wakes up
    const auto clicks = [] {
        int playing = 0;
        for (const engine::AudioSource* source :
             Audio::StreamGroupManagement::GetStreamContainer(Audio::StreamGroup::FX)) {
            playing += source->clip() != nullptr && source->clip()->name() == "button_click_01" ? 1 : 0;
        }
        return playing;
    };
    EXPECT_GE(clicks(), 1);
    ASSERT_NE(GUIManager::GameUIManager::GetWindow(GUIManager::WindowType::Settings), nullptr);
    EXPECT_TRUE(GUIManager::GameUIManager::GetWindow(GUIManager::WindowType::Settings)->IsVisible());

    // The music switch mutes the music at once and is stored; the sounds slider stores its volume.
    TapButton("MusicSwitch");
    EXPECT_FALSE(Audio::AudioSettings::IsMusicEnabled());
    EXPECT_EQ(engine::Preferences::GetInt("music_on", 1), 0);
    for (const engine::AudioSource* source :
         Audio::StreamGroupManagement::GetStreamContainer(Audio::StreamGroup::Music)) {
        EXPECT_TRUE(source->mute());
    }
    engine::Slider* sounds = nullptr;
    for (engine::Slider* slider : engine::FindObjectsOfType<engine::Slider>()) {
        if (slider->transform().parent() != nullptr &&
            slider->transform().parent()->gameObject().name() == "Sounds") {
            sounds = slider;
        }
    }
    ASSERT_NE(sounds, nullptr);
    sounds->SetValue(0.5f);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("sounds_vol", 1.0f), 0.5f);

    TapButton("CloseButton");
    EXPECT_FALSE(GUIManager::GameUIManager::GetWindow(GUIManager::WindowType::Settings)->IsVisible());
}

TEST_F(FarmLiveTest, TheGraphicsChoicesStoreAndApplyTheFrameRateAndVerticalSync) {
    Load({});
    TapButton("SettingsButton");
    RunFor(0.6);
    TapButton("GraphicsButton");
    Step();
    ASSERT_NE(FindButton("GraphicsBack"), nullptr);
    // Showing the panel stores nothing.
    EXPECT_FALSE(engine::Preferences::HasKey("user_target_frame_rate"));
    for (engine::Toggle* toggle : engine::FindObjectsOfType<engine::Toggle>()) {
        const std::string& name = toggle->gameObject().name();
        if (name == "Toggle 30 fps" || name == "Toggle vsync off") {
            toggle->SetIsOn(true);
        }
    }
    EXPECT_EQ(engine::Preferences::GetInt("user_target_frame_rate", 0), 30);
    EXPECT_EQ(engine::Preferences::GetInt("user_vsync_count", 1), 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
}

TEST_F(FarmLiveTest, TheDebugPanelOpensOnItsKeyAndItsButtonsWork) {
    Load({});
    EXPECT_EQ(FindButton("AddCoins"), nullptr);
    PressKey(engine::KeyCode::F2);
    EXPECT_TRUE(log().Contains("The debug menu is shown"));
    ASSERT_NE(FindButton("AddCoins"), nullptr);

    // Each button does its action where a player taps it (those that reload the farm are left out).
    using MetaWorld::CurrencySystemAdapter;
    const auto items = [this] { return static_cast<int>(farm_->Items().size()); };
    const auto clouded = [] {
        int count = 0;
        for (const MetaWorld::WorldArea* region : engine::FindObjectsOfType<MetaWorld::WorldArea>()) {
            count += region->isInClouds ? 1 : 0;
        }
        return count;
    };
    struct Row {
        const char* button;
        std::function<int()> measure;
        int change;  // INT_MIN: down to none
    };
    const Row rows[] = {
        {"AddCoins", CurrencySystemAdapter::CoinsGet, 5},
        {"AddWoods", CurrencySystemAdapter::WoodsGet, 5},
        {"AddCrystals", CurrencySystemAdapter::CrystalsGet, 5},
        {"SpawnChest", items, 1},
        {"UnlockNextRegion", clouded, -1},
        {"DestroyItems", items, INT_MIN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        const int before = row.measure();
        TapButton(row.button);
        RunFor(0.5);
        EXPECT_EQ(row.measure(), row.change == INT_MIN ? 0 : before + row.change);
    }

    PressKey(engine::KeyCode::F2);
    EXPECT_TRUE(log().Contains("The debug menu is hidden"));
    EXPECT_EQ(FindButton("AddCoins"), nullptr);
}

TEST_F(FarmLiveTest, LosingTheFocusPlansTheNotificationsAndRegainingItCancelsThem) {
    Load({});
    auto& desktop =
        dynamic_cast<engine::DesktopLocalNotifications&>(engine::PlatformServices::Current().notifications());
    EXPECT_TRUE(engine::Preferences::HasKey("LocalNotifications_InstallDate"));
    world().SetApplicationFocus(false);
    std::vector<std::string> titles;
    for (const auto& sent : desktop.pending()) {
        titles.push_back(sent.notification.title);
    }
    // The day's reminders by their time, then the later days' (weeds, parcels and the dog house
    // need their state, which a new farm does not have), and the fixed return notification.
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Your farm is waiting"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Good evening, farmer"), titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(), "Come back to the farm"), titles.end());
    EXPECT_EQ(std::find(titles.begin(), titles.end(), "Weeds are back"), titles.end());
    EXPECT_TRUE(log().Contains(" --- [Local Notification] Schedule: Your farm is waiting"));
    EXPECT_TRUE(engine::Preferences::HasKey("return_notification_1"));

    world().SetApplicationFocus(true);
    EXPECT_TRUE(desktop.pending().empty());
}

// The notifications' system is kept across scenes: the farm built again, as after a level, makes no
// second one that would plan everything twice.
TEST_F(FarmLiveTest, TheFarmBuiltAgainKeepsItsOneNotificationSystem) {
    Load({});
    const auto systems = [] {
        return engine::FindObjectsOfType<Notifications::LocalNotificationSystem>(true);
    };
    ASSERT_EQ(systems().size(), 1U);
    Notifications::LocalNotificationSystem* first = systems().front();
    ASSERT_TRUE(harness().LoadScene("MergeMainScene"));
    RunFor(0.5);
    ASSERT_EQ(systems().size(), 1U);
    EXPECT_EQ(systems().front(), first);
}

}  // namespace
