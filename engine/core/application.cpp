/*
 * Answers questions about the run from the current world and passes a quit request on to it. The
 * two platform settings are held per world and start at -1 and false. Their setters store any
 * value unchecked, and nothing here acts on it.
 */
#include "engine/core/application.h"

#include "engine/core/per_world.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// The running world's, as the game set them.
PerWorld<int> g_targetFrameRate{Application::kDefaultTargetFrameRate};
PerWorld<bool> g_sustainedPerformanceMode{false};

}  // namespace

std::string Application::persistentDataPath() {
    std::string path = World::Current().dataFolder().string();
    // Stops at one character, so the root "/" stays whole while "/data//" becomes "/data"; an
    // empty path stays empty.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

void Application::Quit() {
    World::Current().RequestQuit();
}

bool Application::isQuitRequested() {
    return World::Current().quitRequested();
}

bool Application::isHeadless() {
    return World::Current().headless();
}

bool Application::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

int Application::targetFrameRate() {
    return *g_targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    *g_targetFrameRate = framesPerSecond;
}

bool Application::sustainedPerformanceMode() {
    return *g_sustainedPerformanceMode;
}

void Application::SetSustainedPerformanceMode(bool value) {
    *g_sustainedPerformanceMode = value;
}

}  // namespace engine
