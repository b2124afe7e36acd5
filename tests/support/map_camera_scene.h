#pragma once

// The farm map's camera rig without the farm: a main camera with its brain, the camera aim, a
// virtual camera confined to a box, the centre point of the pan limit and the MetaCamera, plus
// tappable objects that note what the camera calls on them. For the camera's own tests and for the
// tests of what builds on it (drag and drop, whole scenes).

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/events/subscription.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "engine/render/camera_confiner.h"
#include "engine/render/virtual_camera.h"
#include "foundation/camera/i_clickable.h"
#include "foundation/camera/meta_camera.h"

namespace hayloft::testing {

// An ordered record of what happened, one word per entry; runs of the per-frame entries (swipes,
// pans, two-finger frames) are kept once.
class Journal {
  public:
    void Note(std::string entry) {
        const bool perFrame = entry.ends_with("Swipe") || entry == "Pan" || entry == "TwoTouches";
        if (perFrame && !entries_.empty() && entries_.back() == entry) {
            return;
        }
        entries_.push_back(std::move(entry));
    }
    // The entries joined by blanks.
    [[nodiscard]] std::string Text() const {
        std::string text;
        for (const std::string& entry : entries_) {
            text += (text.empty() ? "" : " ") + entry;
        }
        return text;
    }
    void Clear() { entries_.clear(); }

  private:
    std::vector<std::string> entries_;
};

// Notes every call as "<object name>.<call>".
class RecordingClickable : public engine::Component, public Zeth::IClickable {
  public:
    void OnClick() override { Note("Click"); }
    void OnReleaseClick() override { Note("ReleaseClick"); }
    void OnDoubleClick() override { Note("DoubleClick"); }
    void OnSwipe() override {
        ++swipes;
        Note("Swipe");
    }

    Journal* journal = nullptr;
    int swipes = 0;

  private:
    void Note(const char* call) {
        if (journal != nullptr) {
            journal->Note(gameObject().name() + "." + call);
        }
    }
};

// Notes the camera's events while it lives: "StartTouch", "Tap", "TapCanceled", "EndTouch",
// "TwoTouches", "TwoTouchesEnd", "Pan" (the glide's OnSwipe) and "Zoom" (OnOrthoUpdate, not noted
// unless asked).
class CameraEventsJournal {
  public:
    explicit CameraEventsJournal(Journal& journal, bool noteZoom = false) {
        using Zeth::MetaCamera;
        Journal* j = &journal;
        subscriptions_.push_back(
            MetaCamera::OnStartTouch().Subscribe([j](engine::Vector2) { j->Note("StartTouch"); }));
        subscriptions_.push_back(MetaCamera::OnTap().Subscribe([j](engine::Vector2) { j->Note("Tap"); }));
        subscriptions_.push_back(MetaCamera::OnTapCanceled().Subscribe([j] { j->Note("TapCanceled"); }));
        subscriptions_.push_back(
            MetaCamera::OnEndTouch().Subscribe([j](engine::Vector2) { j->Note("EndTouch"); }));
        subscriptions_.push_back(MetaCamera::OnTwoTouches().Subscribe([j] { j->Note("TwoTouches"); }));
        subscriptions_.push_back(MetaCamera::OnTwoTouchesEnd().Subscribe([j] { j->Note("TwoTouchesEnd"); }));
        subscriptions_.push_back(MetaCamera::OnSwipe().Subscribe([j](engine::Vector2) { j->Note("Pan"); }));
        if (noteZoom) {
            subscriptions_.push_back(MetaCamera::OnOrthoUpdate().Subscribe([j](float) { j->Note("Zoom"); }));
        }
    }

  private:
    std::vector<engine::Subscription> subscriptions_;
};

// The rig's parts; the objects wake at the next frame.
struct MapCameraRig {
    engine::Camera* camera = nullptr;
    engine::GameObject* aim = nullptr;
    engine::VirtualCamera* virtualCamera = nullptr;
    engine::CameraConfiner* confiner = nullptr;
    engine::BoxCollider2D* bounds = nullptr;
    engine::GameObject* centre = nullptr;
    Zeth::MetaCamera* metaCamera = nullptr;

    // The world point the camera shows at that screen point now.
    [[nodiscard]] engine::Vector3 WorldAt(engine::Vector2 screen) const {
        return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    }
};

// The camera at z -10 looking at the map at z 0, centred on the origin; the view is confined to a
// box of `boundsSize` around the origin. MetaCamera keeps its default settings.
inline MapCameraRig BuildMapCameraRig(engine::Vector2 boundsSize = {8.0f, 8.0f}) {
    MapCameraRig rig;
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    rig.camera = cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<engine::CameraBrain>();

    rig.aim = engine::GameObject::Create("Camera Aim");
    auto* virtualObject = engine::GameObject::Create("Virtual Camera");
    virtualObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    rig.virtualCamera = virtualObject->AddComponent<engine::VirtualCamera>();
    rig.virtualCamera->SetFollow(rig.aim);
    rig.confiner = virtualObject->AddComponent<engine::CameraConfiner>();

    auto* boundsObject = engine::GameObject::Create("Map Bounds");
    rig.bounds = boundsObject->AddComponent<engine::BoxCollider2D>();
    rig.bounds->SetSize(boundsSize);
    rig.bounds->SetEnabled(false);  // only read by the confiner, never hit
    rig.confiner->SetBoundingShape(rig.bounds);

    rig.centre = engine::GameObject::Create("Map Centre");

    rig.metaCamera = cameraObject->AddComponent<Zeth::MetaCamera>();
    rig.metaCamera->mainCamera = rig.camera;
    rig.metaCamera->virtualCamera = rig.virtualCamera;
    rig.metaCamera->confiner = rig.confiner;
    rig.metaCamera->cameraAim = rig.aim;
    rig.metaCamera->centerMapPoint = rig.centre;
    return rig;
}

// A tappable object of that size at a world point: tagged "Clickable" (unless not `tagged`), with a
// box collider and a T, which notes into `journal` when T is a RecordingClickable.
template <class T = RecordingClickable>
T* AddClickable(const std::string& name, engine::Vector3 at, Journal* journal = nullptr,
                engine::Vector2 size = {0.3f, 0.3f}, bool tagged = true) {
    auto* object = engine::GameObject::Create(name);
    object->transform().SetPosition(at);
    if (tagged) {
        object->SetTag(Zeth::MetaCamera::ClickableTag);
    }
    object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    T* clickable = object->AddComponent<T>();
    if constexpr (requires { clickable->journal; }) {
        clickable->journal = journal;
    }
    return clickable;
}

}  // namespace hayloft::testing
