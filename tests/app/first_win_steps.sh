# Sourced by the script tests: the steps that win level 1 from a first launch under --seed 7 (the
# farm's play button, then the two shots), and those that collect its coins on the win panel.
win_level_one='press InGameButton
until scene SampleScene
until hud input ready
tap-board 8 4
until hud input ready
tap-board 4 0'
collect_coins='until buttons ContinueButton
press ContinueButton
until buttons CollectButton
press CollectButton'
