#pragma once

#include <string>

#include "foundation/analytics/custom_analytic.h"

namespace Analytics {

// The providers of the game's analytics services, one component each in the scene that holds them.

// The second attribution service: the event name and a map of property name to value.
class AppsFlyerAnalytic final : public CustomAnalytic {
  public:
    [[nodiscard]] std::string analyticName() const override { return "AppsFlyer"; }
    [[nodiscard]] bool isActived() const override { return true; }
    [[nodiscard]] bool Use(const CustomEvent& event) override;
};

// The analytics service's custom event, its parameters as "name=value;" run together.
class ByteBrewAnalytic final : public CustomAnalytic {
  public:
    [[nodiscard]] std::string analyticName() const override { return "ByteBrew"; }
    [[nodiscard]] bool isActived() const override { return true; }
    [[nodiscard]] bool Use(const CustomEvent& event) override;
};

// The game-analytics service's design event with value 1; its id is the event name followed by
// ":name:value" for each property with a name.
class GAAnalytic final : public CustomAnalytic {
  public:
    [[nodiscard]] std::string analyticName() const override { return "GameAnalytic"; }
    [[nodiscard]] bool isActived() const override { return false; }
    [[nodiscard]] bool Use(const CustomEvent& event) override;
};

}  // namespace Analytics
