#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/event.h"
#include "puzzle/board/int_vector2.h"

namespace InGame {

class LevelController;
class RailRoadController;
class TransportController;

// The steps a grain truck and its wagons share along their track.
namespace TrackSteps {

// The board cell of the track's `index`-th rail, or (-1, -1) past its end.
[[nodiscard]] IntVector2 CellOf(const std::vector<engine::Ref<RailRoadController>>& track, std::size_t index);

// Stops in front of a held cell: one moving piece fewer, `onFree` once the cell frees. The
// subscription is in `wait` before the phase may move on, so a cell freed at once is not missed.
void WaitFor(LevelController& level, IntVector2 cell, engine::Subscription& wait,
             std::function<void()> onFree);

// Moves the piece's claim from the cell it stands on to the next one of its track.
void StepOnto(LevelController& level, TransportController& piece, IntVector2 from, IntVector2 to);

}  // namespace TrackSteps
}  // namespace InGame
