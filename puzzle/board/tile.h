#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/board/state_tile.h"

namespace InGame {

// A tile placed in a level's layout at a cell, like a piece. A hidden one cuts its cell out of the
// board at the end of its first frame: cars treat the cell as outside the board.
class Tile final : public engine::Component {
  public:
    TileVisible visible = TileVisible::Show;      // level data
    engine::Ref<engine::SpriteRenderer> sRender;  // its own picture, if any

  private:
    void Start() override;
};

}  // namespace InGame
