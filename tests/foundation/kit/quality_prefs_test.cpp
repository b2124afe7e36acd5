/*
 * Checks how quality settings travel between stored preferences, the engine and panels of toggles.
 * At start-up the stored values, or defaults, are applied to the engine. A panel reads its stored
 * value when it is shown and marks the matching toggle; after that, a toggle switched on is stored
 * and applied at once. Showing must do neither, so the tests look at both the preference and the
 * engine value. The preference has to be in place before the panel is shown.
 */
#include "foundation/kit/quality_prefs.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/quality_settings.h"
#include "engine/storage/preferences.h"
#include "engine/testing/world_test.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "foundation/kit/core_initialize.h"
#include "foundation/kit/fps_limiter_view.h"
#include "foundation/kit/toggle_value.h"
#include "foundation/kit/v_sync_view.h"

namespace {

using Zeth::QualitySettings::FpsLimiterView;
using Zeth::QualitySettings::QualityPrefs;
using Zeth::QualitySettings::ToggleValue;
using Zeth::QualitySettings::VSyncView;

class QualityPrefsTest : public engine::test::WorldTest {
  protected:
    // A hidden panel of toggles with these values, under one group.
    template <class View>
    View& MakePanel(const std::vector<int>& values, bool allowSwitchOff = false) {
        panel_ = engine::GameObject::Create("Panel");
        // Kept inactive while it is put together, so the view wakes in Show with its toggles and
        // group already set.
        panel_->SetActive(false);
        group_ = panel_->AddComponent<engine::ToggleGroup>();
        group_->SetAllowSwitchOff(allowSwitchOff);
        std::vector<engine::Ref<ToggleValue>> entries;
        // Drops the pointers to an earlier panel's toggles, which may be destroyed by now.
        toggles_.clear();
        for (const int value : values) {
            auto* object = engine::GameObject::Create("Option", panel_);
            toggles_.push_back(object->AddComponent<engine::Toggle>());
            auto* entry = object->AddComponent<ToggleValue>();
            entry->SetValue(value);
            entries.emplace_back(entry);
        }
        auto* view = panel_->AddComponent<View>();
        view->SetToggles(std::move(entries));
        view->SetToggleGroup(group_);
        return *view;
    }
    void Show() {
        panel_->SetActive(true);
        Step();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> on;
        for (const engine::Toggle* toggle : toggles_) {
            on.push_back(toggle->isOn());
        }
        return on;
    }

    engine::GameObject* panel_ = nullptr;
    engine::ToggleGroup* group_ = nullptr;
    std::vector<engine::Toggle*> toggles_;
};

TEST_F(QualityPrefsTest, StartUpAppliesTheStoredSettingsOrTheDefaults) {
    // Starts from 0 so that the default of 1 can be seen to have been applied.
    engine::QualitySettings::SetVSyncCount(0);
    QualityPrefs::QualityPrefsInit();
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 0);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);

    QualityPrefs::SaveMasterTextureLimitPrefs(1);
    QualityPrefs::SaveVSyncCountPrefs(0);
    QualityPrefs::SaveTargetFrameRatePrefs(30);
    // Acts as a new launch, so the values checked below have to come from storage.
    Restart();
    QualityPrefs::QualityPrefsInit();
    EXPECT_EQ(engine::QualitySettings::masterTextureLimit(), 1);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

TEST_F(QualityPrefsTest, ShowingThePanelMarksTheStoredValueAndStoresNothing) {
    // Written straight to the preferences, so the engine keeps its default rate; a panel that
    // applied 30 while marking it would fail the check below.
    engine::Preferences::SetInt(QualityPrefs::LimitFPS, 30);
    (void)MakePanel<FpsLimiterView>({30, 60});
    Show();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(engine::Application::targetFrameRate(), engine::Application::kDefaultTargetFrameRate);

    // A stored value that no toggle carries: the first shows on, as the group holds, still unstored.
    engine::Destroy(panel_);
    Step();
    // No toggle carries 45. The group does not allow all toggles to be off and turns its first one
    // on; that must not pass for a choice and overwrite 45 with 30.
    engine::Preferences::SetInt(QualityPrefs::LimitFPS, 45);
    (void)MakePanel<FpsLimiterView>({30, 60});
    Show();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(group_->GetFirstActiveToggle(), toggles_[0]);
    EXPECT_EQ(QualityPrefs::LoadTargetFrameRatePrefs(), 45);
    EXPECT_EQ(engine::Application::targetFrameRate(), engine::Application::kDefaultTargetFrameRate);
}

TEST_F(QualityPrefsTest, ChoosingAToggleStoresAndAppliesItsValue) {
    struct Case {
        bool vsync;
        std::vector<int> values;
        int stored;
        std::size_t chosen;
    };
    // From a stored 30 the second toggle is chosen, giving 60; from a stored 1 the first, giving
    // 0, which has to count as a real value and not as unset.
    const Case cases[] = {{false, {30, 60}, 30, 1}, {true, {0, 1, 2}, 1, 0}};
    for (const Case& c : cases) {
        if (c.vsync) {
            QualityPrefs::SaveVSyncCountPrefs(c.stored);
            (void)MakePanel<VSyncView>(c.values);
        } else {
            QualityPrefs::SaveTargetFrameRatePrefs(c.stored);
            (void)MakePanel<FpsLimiterView>(c.values);
        }
        Show();
        toggles_[c.chosen]->SetIsOn(true);  // the old one turns off first, reporting nothing
        const int want = c.values[c.chosen];
        EXPECT_EQ(c.vsync ? QualityPrefs::LoadVSyncCountPrefs() : QualityPrefs::LoadTargetFrameRatePrefs(),
                  want);
        EXPECT_EQ(c.vsync ? engine::QualitySettings::vSyncCount() : engine::Application::targetFrameRate(),
                  want);
    }
}

TEST_F(QualityPrefsTest, SwitchingAToggleOffOrAHiddenPanelStoresNothing) {
    QualityPrefs::SaveTargetFrameRatePrefs(30);
    (void)MakePanel<FpsLimiterView>({30, 60}, true);
    Show();
    // This group allows having no toggle on. Switching one off makes no new choice, so 30 stays
    // stored.
    toggles_[0]->SetIsOn(false);
    EXPECT_EQ(QualityPrefs::LoadTargetFrameRatePrefs(), 30);
    EXPECT_EQ(engine::Application::targetFrameRate(), engine::Application::kDefaultTargetFrameRate);

    panel_->SetActive(false);
    // The second toggle carries 60, but a hidden panel does not pass the change on, so 30 stays.
    toggles_[1]->SetIsOn(true);
    EXPECT_EQ(QualityPrefs::LoadTargetFrameRatePrefs(), 30);
}

TEST_F(QualityPrefsTest, SustainedPerformanceLastsWithItsScene) {
    auto* core = engine::GameObject::Create("Core");
    (void)core->AddComponent<Zeth::QualitySettings::CoreInitialize>();
    (void)core->AddComponent<Zeth::QualitySettings::CoreDestructor>();
    Step();
    EXPECT_TRUE(engine::Application::sustainedPerformanceMode());
    // No Step follows: switching the object off has to end the mode at once.
    core->SetActive(false);
    EXPECT_FALSE(engine::Application::sustainedPerformanceMode());
}

}  // namespace
