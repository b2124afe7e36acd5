#pragma once

#include <string>

#include "engine/math/vector2_int.h"
#include "engine/math/vector3.h"

namespace app {

class ScriptRunner;

// The script steps that know the farm, found in the running scenes through its grid manager:
//
// | step                                   | what it does                                           |
// |----------------------------------------|--------------------------------------------------------|
// | tap-cell GX GY, doubletap-cell GX GY   | tap, doubletap at the world centre of that map cell     |
// | drag-cell GX1 GY1 GX2 GY2 SECONDS      | drag between the centres of the two cells               |
// | print items                            | `item TYPE SORT LEVEL GX GY` for every map item, by its |
// |                                        | main cell: rows from the top (y), then left to right (x) |
//
// Without a farm, or for a grid position where the map has no cell, the step fails and says so.
void AddFarmSteps(ScriptRunner& runner);

// The world centre of the farm's cell at that grid position, as the farm placed it. False with the
// reason when the running scenes have no farm or its map has no cell there.
[[nodiscard]] bool FarmCellCentre(engine::Vector2Int at, engine::Vector3& centre, std::string& error);

// Whether the farm, if the running scenes have one, has put its saved items back on the map: until
// then a script or a screenshot would meet an empty farm.
[[nodiscard]] bool FarmIsRestored();

}  // namespace app
