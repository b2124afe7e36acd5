/*
 * Lists the living virtual cameras, from constructor to destructor, and numbers each enabling.
 */
#include "engine/render/virtual_camera.h"

namespace engine {
namespace {

std::uint64_t g_lastEnabled = 0;

std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

}  // namespace

VirtualCamera::VirtualCamera() {
    Registry().push_back(this);
}

VirtualCamera::~VirtualCamera() {
    std::erase(Registry(), this);
}

const std::vector<VirtualCamera*>& VirtualCamera::all() {
    return Registry();
}

void VirtualCamera::OnEnable() {
    // Counting starts at 1, so 0 means never enabled; enabling again gives a higher number.
    enabledSerial_ = ++g_lastEnabled;
}

}  // namespace engine
