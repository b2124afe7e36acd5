#include "engine/core/application.h"

#include "engine/core/world.h"

namespace engine {

std::string Application::persistentDataPath() {
    std::string path = World::Current().dataFolder().string();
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

}  // namespace engine
