#pragma once
#include "features/tasks/task.h"
#include "farm_map/facade/map_adapter.h"
#include "tests/support/test_farm.h"
