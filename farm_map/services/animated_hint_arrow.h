#pragma once

#include "engine/core/component.h"

namespace MetaWorld::Services {

// The animated hint arrow of a tip bubble, as the farm map asks for it. A component of the guidance
// derives from it; a bubble without one shows no arrow.
class IAnimatedHintArrow : public engine::Component {
  public:
    // With isAttachCamera the farm camera moves to the arrow.
    virtual void Show(bool isAttachCamera) = 0;
    virtual void Hide() = 0;
};

}  // namespace MetaWorld::Services
