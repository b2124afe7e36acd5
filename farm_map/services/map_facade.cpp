/*
 * Keeps one non-owning facade pointer for each world; a later install replaces the earlier one,
 * and uninstalling a replaced facade changes nothing.
 */
#include "farm_map/services/map_facade.h"

#include "engine/core/per_world.h"

namespace MetaWorld::Services {
namespace {

engine::PerWorld<IMapFacade*> g_installed;

}  // namespace

void MapFacade::Install(IMapFacade* service) {
    *g_installed = service;
}

void MapFacade::Uninstall(const IMapFacade* service) {
    if (*g_installed == service) {
        *g_installed = nullptr;
    }
}

IMapFacade* MapFacade::Installed() {
    return *g_installed;
}

}  // namespace MetaWorld::Services
