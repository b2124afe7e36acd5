/*
 * Counts seed flights in and out; an end with none under way is ignored.
 */
#include "farm_map/merge/seed_core.h"

namespace MetaWorld::SeedSystem {

void SeedCore::SetFlyState(bool isFlying) {
    if (isFlying) {
        ++*_isFlying;
    } else if (*_isFlying > 0) {
        --*_isFlying;
    }
}

}  // namespace MetaWorld::SeedSystem
