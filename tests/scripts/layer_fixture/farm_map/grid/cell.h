#pragma once
#include "foundation/camera/map_camera.h"
  #	include <scenes/scene_list.h>
#include <SDL2/SDL.h>
