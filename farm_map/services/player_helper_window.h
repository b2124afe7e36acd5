#pragma once

#include "engine/core/component.h"
#include "farm_map/save/object_type.h"

namespace MetaWorld::Services {

// The window of timed tips for the player, as the farm map asks for it. A component of the farm's
// windows derives from it; the map finds it in the scene and shows no tip while there is none.
class IPlayerHelperWindow : public engine::Component {
  public:
    virtual void ShowTipMapIsOccupied() = 0;
    virtual void ShowTipLivesIsMissing() = 0;
    // The warehouse's kind.
    virtual void ShowTipWarehouseIsFull(ObjectType warehouse) = 0;
    // The game could not be saved; it is saved again at the next chance.
    virtual void ShowTipSaveFailed() = 0;
};

}  // namespace MetaWorld::Services
