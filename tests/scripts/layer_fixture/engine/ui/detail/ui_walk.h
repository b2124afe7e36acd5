#pragma once
#include "engine/ui/detail/ui_part.h"
#include "ui_part.h"
