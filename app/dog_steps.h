#pragma once

namespace app {

class ScriptRunner;

// The script steps and topics of the farm's dogs, dog houses and balances:
//
// | step              | what it does                                                              |
// |-------------------|---------------------------------------------------------------------------|
// | tap-wake-up       | taps the first dog house's wake-up button where it stands; fails when it is |
// |                   | hidden (the house not focused, or nobody asleep)                          |
// | print dogs        | `dog SORT LEVEL GX GY STATE` for every dog, by the cell it stands on: rows  |
// |                   | from the top, then left to right; STATE is free, busy (sent to work),     |
// |                   | tired (on its way home) or sleeping (in a house)                          |
// | print dog-houses  | `house LEVEL GX GY` for every dog house in registration order, then        |
// |                   | `sleep STATE SECONDS DOGS`: the countdown (None, Started, Playing, Ended), |
// |                   | its whole seconds left (rounded up) and the dogs in houses                 |
// | print currencies  | `currency NAME AMOUNT` for Tracks, Coins, Seeds, Woods, Crystals, Stars    |
//
// Without a farm the dog steps fail and say so.
void AddDogSteps(ScriptRunner& runner);

}  // namespace app
