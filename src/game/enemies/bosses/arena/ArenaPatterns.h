#pragma once
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "game/enemies/bosses/arena/HazardPool.h"

class ColosseumTornado;
class MeteorBossMeteor;
class MimiMarker;

// The hazard patterns that the arena and its bosses share: gapped walls of tornados crossing
// the arena's square, the row-by-row sweep of meteors and the gapped line of spear markers.
// Every hazard is taken from the caller's pool and given the callback that returns it there
// (the routines hold their pool while they run).
namespace ArenaPatterns {

using TornadoPool = std::shared_ptr<HazardPool<ColosseumTornado>>;
using MeteorPool = std::shared_ptr<HazardPool<MeteorBossMeteor>>;
using SpearPool = std::shared_ptr<HazardPool<MimiMarker>>;

inline constexpr float kEdge = 26.0f;  // the walls start on the edges of the arena's square

// Along a wall of `size` slots `spacing` apart, centred on the origin.
float SlotOffset(int i, int size, float spacing);

// A wall with two gaps of two slots (around a in [1, size/2 - 1) and b in
// [size/2 + 1, size - 3)): rising from the bottom edge for an even `wall`, crossing from the
// left edge for an odd one.
void TornadoWall(const TornadoPool& pool, int wall, int size, float spacing, float speed);

// A wall with four single-slot gaps, one in each quarter of its slots, from the side `side`
// mod 4 names: bottom, left, top, right.
void MazeWall(const TornadoPool& pool, int side, int size, float spacing, float speed);

struct Sweep {
  int xWallSize = 11;
  int yWallSize = 13;
  float wallXDistance = 5.5f;
  float wallYDistance = 4.0f;
};

// One pass of the sweep: rows from the top down, odd rows shifted by half a spacing and one
// meteor shorter, each meteor jittered by up to 0.3 and falling at speed 0.8, 0.01 to 0.03
// in-game seconds apart and 0.7 after each row. `damage` is read for each meteor.
engine::Routine MeteorSweep(MeteorPool pool, Sweep sweep, std::function<float()> damage);

// A line of `slots` markers 1.5 apart with three gaps of two (r1 - 1 and r1 in [4, n/3 + 1),
// r2 and r2 + 1 in [n/3, 2n/3 + 1), r3 and r3 + 1 in [2n/3, n - 3)): on the vertical axis for
// an odd `line`, on the horizontal one turned 90 degrees for an even one; each marker waits
// 2.5 s and throws `spears`, 0.025 in-game seconds after the one before.
engine::Routine SpearLine(SpearPool pool, int line, int slots, int spears, std::function<float()> damage);

}  // namespace ArenaPatterns
