/*
 * Answers density requests from the source installed for the running world, falling back to the
 * desktop source, which reports the engine's screen density.
 */
#include "engine/platform/display_metrics.h"

#include "engine/core/per_world.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

std::shared_ptr<DisplayMetricsSource>& CurrentSource() {
    static PerWorld<std::shared_ptr<DisplayMetricsSource>> source;  // the running world's
    return *source;
}

}  // namespace

std::optional<DisplayDensity> DesktopDisplayMetrics::Read(std::string& error) {
    const float dpi = Screen::dpi();
    // Zero or less counts as unknown, and the reason goes to `error`.
    if (dpi <= 0.0f) {
        error = "the screen density is unknown";
        return std::nullopt;
    }
    return DisplayDensity{dpi, dpi};
}

std::optional<DisplayDensity> DisplayMetrics::Read(std::string& error) {
    // This shared pointer keeps the source alive through the read, even if SetSource replaces it
    // meanwhile.
    const std::shared_ptr<DisplayMetricsSource> source = CurrentSource();
    if (source == nullptr) {
        DesktopDisplayMetrics desktop;
        return desktop.Read(error);
    }
    return source->Read(error);
}

void DisplayMetrics::SetSource(std::shared_ptr<DisplayMetricsSource> source) {
    CurrentSource() = std::move(source);
}

}  // namespace engine
