#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/events/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace PopUpManager {

// A panel drawn above the farm screen (parcel slots, the neighbour exchange). Hidden from its
// creation until its first Show; a tap on its close button closes it. Every show and close is
// announced through OnVisibleChanged, unless the view ignores the background manager.
class PopUpView : public engine::Component {
  public:
    // --- Showing
    virtual void Show() = 0;
    virtual void Close() = 0;
    // From a show to the next close.
    [[nodiscard]] bool IsActive() const { return isActive_; }
    [[nodiscard]] const std::string& SortingLayer() const { return sortingLayer; }
    [[nodiscard]] int SortingOrder() const { return sortingOrder; }
    [[nodiscard]] bool IgnoreBackgroundManager() const { return ignoreBackgroundManager; }
    void SetIgnoreBackgroundManager(bool value) { ignoreBackgroundManager = value; }

    // --- Events
    // At the start of every show.
    [[nodiscard]] engine::EventView<> OnBeforeShow() { return onBeforeShow_.View(); }
    // At the end of every close, announced or not.
    [[nodiscard]] engine::EventView<> OnClose() { return onClose_.View(); }
    // After IsActive changed on an announced show (true) or close (false); the view is valid for
    // the raise.
    [[nodiscard]] static engine::EventView<PopUpView&, bool> OnVisibleChanged() {
        return onVisibleChanged().View();
    }

    // Scene data.
    engine::Ref<engine::Button> popUpCloseButton;  // found by the name "PopUpClose" when empty
    std::string sortingLayer = "PopUp";
    int sortingOrder = 201;
    bool ignoreBackgroundManager = false;  // shows and closes are not announced

  protected:
    PopUpView() = default;

    // Hides the popup as it is created.
    virtual void PrepareOnAwake() = 0;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void RaiseBeforeShow() { onBeforeShow_.Raise(); }
    // Puts the canvas on the popup's sorting layer and order and enables it; nothing when null.
    void ShowCanvas(engine::Canvas* canvas) const;
    // Sets IsActive, announces it unless ignoring the background manager, and ends a close with
    // OnClose.
    void Announce(bool visible);
    void SetActiveFlag(bool value) { isActive_ = value; }

  private:
    static engine::Event<PopUpView&, bool>& onVisibleChanged();

    bool isActive_ = false;
    engine::Event<> onBeforeShow_{"OnBeforeShow"};
    engine::Event<> onClose_{"OnClose"};
    engine::Subscription closeClick_;
};

}  // namespace PopUpManager
