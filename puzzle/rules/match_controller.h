#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "puzzle/board/int_vector2.h"
#include "puzzle/rules/match_tile.h"

namespace InGame {

class TileController;

// One match check around a centre cell. It claims the cars of the centre's row run and column run
// (a car belongs to at most one match), and when the lines hold 3 cells or more it takes them: a
// locked car loses its lock and stays, the others vanish. The match object goes when every piece it
// took has gone; the match manager starts the next tick once none is left.
//
// A cell's part, by its top type and what lies on it:
//
// | cell                                  | centre          | neighbour on the line           |
// |---------------------------------------|-----------------|---------------------------------|
// | already collected on this axis        | -               | skipped, the scan goes on       |
// | its car taken by another match        | no match        | ends the run                    |
// | car under a tarpaulin or sleep cloud  | no match        | ends the run                    |
// | car under a plain blockade lock       | no match        | joins: its lock is matched      |
// | cow, or no car                        | no match        | ends the run                    |
// | any other car of the centre's type    | starts the scan | joins                           |
class MatchController final : public engine::Component {
  public:
    void CheckMatch(IntVector2 centre);
    // A piece the match took has gone.
    void CallbackMatch(int id);

    // Once per match that took its pieces, after every piece was told.
    [[nodiscard]] static engine::EventView<const std::vector<MatchTile>&> OnMatch() {
        return onMatch().View();
    }

    std::vector<engine::Ref<TileController>> tiles;  // the match's cells, centre first
    std::vector<MatchTile> matchTiles;
    std::vector<int> IDs;  // instance ids still to go

  private:
    // The debug key D removes the match object.
    void Update() override;

    // 1 eligible, 0 already on this axis, -1 refused (see the table).
    [[nodiscard]] int CheckTile(const TileController& tile, bool centre) const;
    // Walks from the centre one way while the type holds, collecting into `_tiles`.
    void Scan(IntVector2 centre, IntVector2 step);
    void CheckMoreTwo();
    void Match();
    void Release(const std::vector<engine::Ref<TileController>>& cells);
    void Finish();

    static engine::Event<const std::vector<MatchTile>&>& onMatch();

    std::vector<engine::Ref<TileController>> _tiles;  // collected on the axis being scanned
    TCars type_ = TCars::None;
    bool finished_ = false;
};

}  // namespace InGame
