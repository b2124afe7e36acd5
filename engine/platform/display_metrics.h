#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

// The density of the display as the platform reports it, in dots per inch along each axis.
struct DisplayDensity {
    float xdpi = 0.0f;
    float ydpi = 0.0f;
};

// Where the display's density comes from: a phone asks its system's display metrics. Read gives the
// density, or empty with the reason in `error`.
class DisplayMetricsSource {
  public:
    virtual ~DisplayMetricsSource() = default;
    [[nodiscard]] virtual std::optional<DisplayDensity> Read(std::string& error) = 0;
};

// The desktop's source: no system display metrics to ask, so it reports the engine's own screen
// density (Screen::dpi) on both axes, and fails when that is unknown (0).
class DesktopDisplayMetrics final : public DisplayMetricsSource {
  public:
    [[nodiscard]] std::optional<DisplayDensity> Read(std::string& error) override;
};

// The display metrics of the platform in use.
class DisplayMetrics {
  public:
    [[nodiscard]] static std::optional<DisplayDensity> Read(std::string& error);
    // Replaces the source (tests, a phone's platform layer); null: the desktop's.
    static void SetSource(std::shared_ptr<DisplayMetricsSource> source);
};

}  // namespace engine
