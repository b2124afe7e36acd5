#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "engine/ui/text.h"

namespace InGame {

// The name of the running level, "Level 7" for the level object "Level_007", once the level shows.
class UILevelName final : public engine::Component {
  public:
    [[nodiscard]] static std::string Shown(const std::string& levelName);

    engine::Ref<engine::Text> field;

  private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Subscription onActive_;
};

}  // namespace InGame
