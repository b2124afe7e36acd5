/*
 * Builds two trees of UI objects from shared helpers: the settings window's content and the
 * testers' debug panel. The helpers nest: a placed rectangle gets an image, a button adds a click
 * sound and a label, and a row puts a caption beside its controls. Offsets are measured from an
 * anchor on the parent, so a row's y runs down from the panel's top edge and the bottom buttons
 * count up from its lower edge. Siblings made later draw over earlier ones, which fixes the order
 * of creation. Actions that reach a component or page hold an engine::Ref and test it at each
 * press.
 */
#include "scenes/templates/farm_panels.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "farm_map/debug/debug_api.h"
#include "farm_map/debug/debug_menu.h"
#include "farm_map/debug/debug_region.h"
#include "farm_map/debug/debug_remove_focused.h"
#include "farm_map/debug/debug_spawner_ui.h"
#include "farm_map/regions/world_area.h"
#include "foundation/audio/button_click_sfx.h"
#include "foundation/audio/set_volume_streams.h"
#include "foundation/audio/single_sfx.h"
#include "foundation/audio/switch_enable_strems.h"
#include "foundation/kit/fps_limiter_view.h"
#include "foundation/kit/quality_prefs_view.h"
#include "foundation/kit/toggle_value.h"
#include "foundation/kit/v_sync_view.h"
#include "foundation/ui/close_button.h"
#include "foundation/ui/game_ui_manager.h"
#include "foundation/ui/settings_window.h"
#include "scenes/bindings/button_action.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kPanelOpenClip = "ui_panel_open_01";  // SingleSfx of the panels
// At 55 percent opacity this darkens what lies behind without hiding it. It serves both the
// settings backdrop and the debug panel's background.
const Color kBackdrop{0.0f, 0.0f, 0.0f, 0.55f};
const Color kPanel{0.96f, 0.92f, 0.80f, 1.0f};
const Color kButton{0.36f, 0.62f, 0.30f, 1.0f};
const Color kDebugButton{0.30f, 0.45f, 0.70f, 1.0f};
const Color kTrack{0.55f, 0.50f, 0.42f, 1.0f};
const Color kFill{0.95f, 0.70f, 0.25f, 1.0f};
const Color kInk{0.20f, 0.16f, 0.10f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A rectangle of `size` whose centre lies `offset` from the anchor, a share of its parent.
engine::RectTransform& Placed(GameObject& object, Vector2 anchor, Vector2 offset, Vector2 size) {
    auto& rect = engine::RectTransform::Require(object);
    // Both anchors are the same point, so the size delta is the rectangle's full size and does not
    // depend on the parent. For example, anchor {0.5, 1} with offset {0, -80} puts the centre 80
    // units below the middle of the parent's top edge.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

// Covers its parent.
engine::RectTransform& Stretched(GameObject& object) {
    auto& rect = engine::RectTransform::Require(object);
    // The anchors span the parent's opposite corners, so here a size delta of zero means "as large
    // as the parent", and the rectangle follows the parent when that changes size.
    rect.SetAnchors(Vector2::zero(), Vector2::one());
    rect.SetSizeDelta(Vector2::zero());
    rect.SetAnchoredPosition(Vector2::zero());
    return rect;
}

// The object owns the image. The pointer is returned for further setup, such as switching off
// touches on a slider's fill or naming a toggle's checkmark.
engine::Image* AddImage(GameObject& object, Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

// The text sits on a child stretched over the parent, so it stays centred in whatever rectangle
// the parent has, and the parent itself stays free to carry an Image.
engine::Text* AddLabel(GameObject& parent, const std::string& text, int fontSize, Color color) {
    GameObject* object = GameObject::Create("Label", &parent);
    Stretched(*object);
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);  // the touch is the button's
    return label;
}

// A button with its label and the click sound.
engine::Button* AddButton(GameObject& parent, const std::string& name, const std::string& label,
                          Vector2 anchor, Vector2 offset, Vector2 size, Color color) {
    GameObject* object = GameObject::Create(name, &parent);
    Placed(*object, anchor, offset, size);
    AddImage(*object, color);
    // The button has no action yet. The caller gives it one through a ButtonAction or hands the
    // button to another component.
    auto* button = object->AddComponent<engine::Button>();
    object->AddComponent<Audio::ButtonClickSfx>();
    AddLabel(*object, label, 40, kWhite);
    return button;
}

// The action lives in a ButtonAction on the button's own object, so it can outlast whatever it
// refers to. Capture an engine::Ref rather than a raw pointer to anything that may be destroyed
// earlier.
engine::Button* AddActionButton(GameObject& parent, const char* name, const std::string& label,
                                Vector2 anchor, Vector2 offset, Vector2 size, std::function<void()> action) {
    engine::Button* button = AddButton(parent, name, label, anchor, offset, size, kButton);
    button->gameObject().AddComponent<ButtonAction>()->SetAction(std::move(action));
    return button;
}

// A volume slider of the group: a track, the fill up to the value and the handle.
void AddVolumeSlider(GameObject& row, Audio::StreamGroup group) {
    GameObject* object = GameObject::Create("Volume", &row);
    // Measured from the middle of the 860-wide row, the caption covers -430 to -210, this slider
    // -190 to 210 and the switch 255 to 425. Widening one of them means checking the other two.
    Placed(*object, {0.5f, 0.5f}, {10.0f, 0.0f}, {400.0f, 40.0f});  // clear of the caption and switch
    AddImage(*object, kTrack);
    GameObject* fill = GameObject::Create("Fill", object);
    auto& fillRect = Stretched(*fill);
    // Neither the fill nor the handle takes touches, so a press anywhere on them reaches the
    // track, whose object carries the Slider.
    AddImage(*fill, kFill)->SetRaycastTarget(false);
    GameObject* handle = GameObject::Create("Handle", object);
    // The handle is anchored to the track's left end. At 64 units high on a 40-unit track it
    // stands out by 12 above and below.
    auto& handleRect = Placed(*handle, {0.0f, 0.5f}, Vector2::zero(), {44.0f, 64.0f});
    AddImage(*handle, kInk)->SetRaycastTarget(false);
    auto* slider = object->AddComponent<engine::Slider>();
    // The slider needs both rectangles to show its value, so they are built before it.
    slider->SetFillRect(&fillRect);
    slider->SetHandleRect(&handleRect);
    object->AddComponent<Audio::SetVolumeStreams>()->group = group;
}

// One row of the audio settings: the name, the volume and the switch (green on, red off).
void AddAudioRow(GameObject& panel, const char* name, const char* title, Audio::StreamGroup group, float y) {
    GameObject* row = GameObject::Create(name, &panel);
    // y is the row's centre below the panel's top edge and is therefore negative. A row at -230
    // covers -170 to -290, and the next at -380 starts at -320, leaving a gap of 30.
    Placed(*row, {0.5f, 1.0f}, {0.0f, y}, {860.0f, 120.0f});
    GameObject* caption = GameObject::Create("Caption", row);
    Placed(*caption, {0.0f, 0.5f}, {110.0f, 0.0f}, {220.0f, 100.0f});
    AddLabel(*caption, title, 44, kInk);
    AddVolumeSlider(*row, group);
    // The row's name is part of the button's, giving "MusicSwitch" and "SoundsSwitch". The switch
    // component added below shares the slider's stream group, so one row acts on one group.
    engine::Button* toggle = AddButton(*row, std::string(name) + "Switch", "on / off", {1.0f, 0.5f},
                                       {-90.0f, 0.0f}, {170.0f, 90.0f}, kButton);
    toggle->gameObject().AddComponent<Audio::SwitchEnableStrems>()->group = group;
}

// A choice of one quality setting: a caption and one toggle per value, exclusive in their group.
template <class View>
void AddQualityChoice(GameObject& panel, const char* name, const char* title,
                      const std::vector<std::pair<int, std::string>>& values, float y) {
    // View can be any component with SetToggles and SetToggleGroup. In each pair the number is the
    // setting's value and the string is both the toggle's label and part of its object's name.
    GameObject* row = GameObject::Create(name, &panel);
    Placed(*row, {0.5f, 1.0f}, {0.0f, y}, {860.0f, 120.0f});
    GameObject* caption = GameObject::Create("Caption", row);
    Placed(*caption, {0.0f, 0.5f}, {110.0f, 0.0f}, {220.0f, 100.0f});
    AddLabel(*caption, title, 40, kInk);
    auto* group = row->AddComponent<engine::ToggleGroup>();
    std::vector<engine::Ref<Zeth::QualitySettings::ToggleValue>> toggles;
    // Toggles 240 wide at steps of 260 leave gaps of 20. Two of them, centred at -70 and 190, end
    // at 310, within the row's half-width of 430. A third would end at 570, so longer lists need
    // other sizes.
    float x = -70.0f;
    for (const auto& [value, label] : values) {
        GameObject* object = GameObject::Create("Toggle " + label, row);
        Placed(*object, {0.5f, 0.5f}, {x, 0.0f}, {240.0f, 90.0f});
        AddImage(*object, kTrack);
        GameObject* mark = GameObject::Create("Checkmark", object);
        // The checkmark covers the whole toggle, so the chosen value shows as a green field
        // instead of the track's colour. The label is made after it and stays readable on top.
        Stretched(*mark);
        engine::Image* checkmark = AddImage(*mark, kButton);
        checkmark->SetRaycastTarget(false);
        AddLabel(*object, label, 36, kWhite);
        auto* toggle = object->AddComponent<engine::Toggle>();
        toggle->SetGraphic(checkmark);
        auto* toggleValue = object->AddComponent<Zeth::QualitySettings::ToggleValue>();
        toggleValue->SetValue(value);
        // Named here: the view reads it when the panel opens, before the toggle's own start.
        toggleValue->SetToggle(toggle);
        toggles.emplace_back(toggleValue);
        x += 260.0f;
    }
    auto* view = row->AddComponent<View>();
    // The list is complete by now and is moved into the view, so it must not be read after this
    // line.
    view->SetToggles(std::move(toggles));
    view->SetToggleGroup(group);
}

}  // namespace

// Call this once per window: nothing is looked up or replaced, so a second call would add a second
// backdrop and panel.
void BuildSettingsContent(GUIManager::SettingsWindow& window) {
    GameObject& root = window.gameObject();
    // The backdrop takes the touches that would reach the farm behind the window.
    AddImage(Stretched(*GameObject::Create("Backdrop", &root)).gameObject(), kBackdrop);
    GameObject* panel = GameObject::Create("Panel", &root);
    Placed(*panel, {0.5f, 0.5f}, Vector2::zero(), {960.0f, 1000.0f});
    AddImage(*panel, kPanel);
    GameObject* title = GameObject::Create("Title", panel);
    Placed(*title, {0.5f, 1.0f}, {0.0f, -80.0f}, {600.0f, 100.0f});
    AddLabel(*title, "Settings", 60, kInk);

    AddAudioRow(*panel, "Music", "Music", Audio::StreamGroup::Music, -230.0f);
    AddAudioRow(*panel, "Sounds", "Sounds", Audio::StreamGroup::FX, -380.0f);

    auto* prefsView = panel->AddComponent<Zeth::QualitySettings::QualityPrefsView>();
    // The action below outlives this function, so it keeps a Ref. If the view has been destroyed,
    // Get returns null and the press does nothing.
    engine::Ref<Zeth::QualitySettings::QualityPrefsView> viewRef = prefsView;
    AddActionButton(*panel, "GraphicsButton", "graphics", {0.5f, 0.0f}, {0.0f, 330.0f}, {360.0f, 100.0f},
                    [viewRef] {
                        if (auto* view = viewRef.Get()) {
                            view->ShowPrefsView();
                        }
                    });
    engine::Button* close =
        AddActionButton(*panel, "CloseButton", "close", {0.5f, 0.0f}, {0.0f, 90.0f}, {300.0f, 100.0f},
                        [] { GUIManager::GameUIManager::Hide(GUIManager::WindowType::Settings, nullptr); });
    close->gameObject().AddComponent<GUIManager::CloseButton>();

    // The graphics choices on a page of their own over the whole panel (made last, so drawn above
    // it and taking its touches), opened by the graphics button and left by its back button.
    GameObject* quality = GameObject::Create("GraphicsPanel", panel);
    Stretched(*quality);
    AddImage(*quality, kPanel);
    GameObject* qualityTitle = GameObject::Create("Title", quality);
    Placed(*qualityTitle, {0.5f, 1.0f}, {0.0f, -80.0f}, {600.0f, 100.0f});
    AddLabel(*qualityTitle, "Graphics", 60, kInk);
    // These two rows use the same heights as the audio rows on the page beneath, so the layout
    // does not jump when the page opens.
    AddQualityChoice<Zeth::QualitySettings::FpsLimiterView>(*quality, "FrameRate", "Frames",
                                                            {{30, "30 fps"}, {60, "60 fps"}}, -230.0f);
    AddQualityChoice<Zeth::QualitySettings::VSyncView>(*quality, "VSync", "VSync",
                                                       {{0, "vsync off"}, {1, "vsync on"}}, -380.0f);
    quality->AddComponent<Audio::SingleSfx>()->clips = {kPanelOpenClip};
    const engine::Ref<GameObject> qualityRef = quality;
    AddActionButton(*quality, "GraphicsBack", "back", {0.5f, 0.0f}, {0.0f, 90.0f}, {300.0f, 100.0f},
                    [qualityRef] {
                        if (GameObject* live = qualityRef.Get()) {
                            live->SetActive(false);
                        }
                    });
    // The page starts hidden, and only once its rows, sound and back button are in place.
    quality->SetActive(false);
    // The view learns its page here, at the end, which is early enough because the graphics button
    // cannot be pressed before this function returns.
    prefsView->SetPrefsViewPanel(quality);
}

// The panel belongs to `parent`, and the returned reference is what the caller uses to show it. Of
// `regions` only the first entry is read.
GameObject& BuildDebugPanel(GameObject& parent, const std::vector<MetaWorld::WorldArea*>& regions) {
    GameObject* panel = GameObject::Create("DebugPanel", &parent);
    Stretched(*panel);
    GameObject* back = GameObject::Create("Back", panel);
    Placed(*back, {0.5f, 0.5f}, Vector2::zero(), {1040.0f, 1500.0f});
    AddImage(*back, kBackdrop);
    GameObject* title = GameObject::Create("Title", panel);
    Placed(*title, {0.5f, 0.5f}, {0.0f, 680.0f}, {600.0f, 90.0f});
    AddLabel(*title, "Debug", 56, kWhite);
    panel->AddComponent<MetaWorld::DebugAPI>();
    auto* menu = panel->AddComponent<MetaWorld::DebugMenu>();

    // Two columns of buttons, from the top.
    int slot = 0;
    const auto place = [&](const char* name, const char* label) {
        // Even slots go left and odd ones right, and the integer division gives both of a pair the
        // same row: slots 0 and 1 lie at y 560, slot 2 at 430. The eighteen buttons end with slot
        // 17 at y -480, inside the background's lower edge at -750.
        const float x = slot % 2 == 0 ? -250.0f : 250.0f;
        const float y = 560.0f - 130.0f * static_cast<float>(slot / 2);
        ++slot;
        return AddButton(*panel, name, label, {0.5f, 0.5f}, {x, y}, {480.0f, 110.0f}, kDebugButton);
    };
    // Each call of place takes the next slot, so the order of these lines is the order on screen.
    // These buttons get no ButtonAction; the menu receives the buttons themselves.
    menu->restartScene = place("RestartScene", "restart farm");
    menu->addCoins = place("AddCoins", "+5 coins");
    menu->addWoods = place("AddWoods", "+5 wood");
    menu->addCrystals = place("AddCrystals", "+5 crystals");
    menu->skipTutorial = place("SkipTutorial", "skip tutorial");
    menu->skipIntro = place("SkipIntro", "skip intro");
    menu->unlockNextArea = place("UnlockNextArea", "pay next lock");
    menu->unlockAllAreas = place("UnlockAllAreas", "pay all locks");
    menu->unlockNextRegion = place("UnlockNextRegion", "reveal next region");
    menu->unlockAllRegions = place("UnlockAllRegions", "reveal all regions");
    menu->wakeupDogs = place("WakeUpDogs", "wake dogs");
    menu->deletePets = place("DeletePets", "delete pets");
    menu->destroyItems = place("DestroyItems", "remove all items");
    menu->discardProgress = place("DiscardProgress", "discard progress");
    menu->resetTasks = place("ResetTasks", "reset tasks");

    engine::Button* spawn = place("SpawnChest", "spawn chest");
    auto* spawner = spawn->gameObject().AddComponent<MetaWorld::DebugSpawnerUI>();
    // Each press spawns what these two fields name, a chest of level 1.
    spawner->type = MetaWorld::ObjectType::Chest;
    spawner->level = 1;
    engine::Ref<MetaWorld::DebugSpawnerUI> spawnerRef = spawner;
    spawn->gameObject().AddComponent<ButtonAction>()->SetAction([spawnerRef] {
        if (auto* live = spawnerRef.Get()) {
            live->Spawn();
        }
    });

    engine::Button* open = place("OpenRegion", "open first region");
    auto* region = open->gameObject().AddComponent<MetaWorld::DebugRegion>();
    // Without regions the button is still made, so the layout stays the same, but its region list
    // is left as it was.
    if (!regions.empty()) {
        region->regions = {regions.front()};
    }
    engine::Ref<MetaWorld::DebugRegion> regionRef = region;
    open->gameObject().AddComponent<ButtonAction>()->SetAction([regionRef] {
        if (auto* live = regionRef.Get()) {
            live->OpenIsland();
        }
    });

    engine::Button* remove = place("RemoveFocused", "delete touched item");
    // This component is given its button directly, as the menu is, so no ButtonAction is added.
    remove->gameObject().AddComponent<MetaWorld::DebugRemoveFocused>()->button = remove;

    panel->AddComponent<Audio::SingleSfx>()->clips = {kPanelOpenClip};
    panel->SetActive(false);
    return *panel;
}

}  // namespace scenes
