#!/usr/bin/env bash
# Plays one seed in the simulation and in the headless game at once: the game must reach the
# end of its run (won or lost) as the simulation does, after the same number of frames.
# Usage: same-run.sh SIM GAME SEED WORKDIR
set -euo pipefail
sim=$1 game=$2 seed=$3 dir=$4
rm -rf "$dir"
mkdir -p "$dir"
"$sim" --seed "$seed" --data-dir "$dir/sim-data" > "$dir/sim.json" &
simpid=$!
"$game" --headless --scene Game --seed "$seed" --frames 60000 --data-dir "$dir/game-data" > "$dir/game.txt" 2> "$dir/game-err.txt"
wait "$simpid"
sim_end=$(grep -o '"end":"[a-z]*"' "$dir/sim.json" | cut -d'"' -f4 || true)
sim_frames=$(grep -o '"frames":[0-9]*' "$dir/sim.json" | cut -d: -f2)
last=$(tail -n 1 "$dir/game.txt")
game_end=$(sed -n 's/.*  end \([a-z]*\)$/\1/p' <<< "$last")
game_frames=$(sed -n 's/^frames \([0-9]*\) .*/\1/p' <<< "$last")
echo "simulation: end ${sim_end:-none} after $sim_frames frames"
echo "game:       end ${game_end:-none} after $game_frames frames ($last)"
if [ -z "$game_end" ]; then echo "the game did not reach the end of its run"; exit 1; fi
if [ "$game_end" != "$sim_end" ] || [ "$game_frames" != "$sim_frames" ]; then
  echo "the game and the simulation played the run differently"; exit 1
fi
echo "same run"
