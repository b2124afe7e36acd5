#pragma once

#include "engine/core/per_world.h"

namespace MetaWorld::Services {

// What the farm features and the guidance drop when the player's progress is reset. Each is
// implemented by its owner and installed by the scene list; a reset without one leaves that part alone
// (a game without the feature has nothing of it to drop).
class INeighborExchange {
  public:
    virtual ~INeighborExchange() = default;
    // The saved exchange state emptied and its counter at 0.
    virtual void DebugDiscardData() = 0;
};

class IParcelDelivery {
  public:
    virtual ~IParcelDelivery() = default;
    // Deletes "parcel_delivery_state", "parcel_delivery_progress_state" and
    // "parcel_delivery_low_cost_count".
    virtual void DebugResetProgress() = 0;
};

class ITutorialControl {
  public:
    virtual ~ITutorialControl() = default;
    // Not complete, no step completed, no puzzle visit pending.
    virtual void RemoveData() = 0;
    virtual void SetTutorialComplete(bool complete) = 0;
};

// The installed services, one of each per world; each stays the caller's and null removes it. A call returns
// false while nothing is installed.
class ProgressResetServices {
  public:
    static void Install(INeighborExchange* service) { *neighbors_ = service; }
    static void Install(IParcelDelivery* service) { *parcels_ = service; }
    static void Install(ITutorialControl* service) { *tutorial_ = service; }

    static bool DiscardNeighborData();
    static bool ResetParcelProgress();
    static bool RemoveTutorialData();
    static bool SetTutorialComplete(bool complete);

  private:
    static inline engine::PerWorld<INeighborExchange*> neighbors_;
    static inline engine::PerWorld<IParcelDelivery*> parcels_;
    static inline engine::PerWorld<ITutorialControl*> tutorial_;
};

}  // namespace MetaWorld::Services
