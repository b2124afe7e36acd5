#pragma once
#include "pan_math.h"
#include "../../../farm_map/grid/cell.h"
#include "../../../../outside.h"
