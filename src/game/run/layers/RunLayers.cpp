/*
 * Holds the run's layer names and its list of touching pairs as two constant tables, and writes
 * both into the engine's physics settings. Collide answers from the pair table, and Define asks it
 * about each combination of named layers, so the matrix and the answers given to other callers
 * come from one source. A change to what touches what therefore belongs in the pair table alone.
 */
#include "game/run/layers/RunLayers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace RunLayers {

namespace {

// `name` points at a string literal, so it stays valid for the whole program.
struct Named {
  int layer;
  const char* name;
};
// Define walks only this table, so a new layer needs a row here as well as its constant; otherwise
// it gets no name and its pairs are never set. Keep the array size equal to the rows: surplus
// elements would be zero-filled, giving layer 0 a null name. The pair table's size needs the same
// care, since a surplus pair would read as layer 0 touching itself.
constexpr std::array<Named, 19> kLayers{{{Player, "Player"},
                                          {Enemy, "Enemy"},
                                          {EnemyProjectile, "EnemyProjectile"},
                                          {Experience, "Experience"},
                                          {PickUp, "PickUp"},
                                          {Spell, "Spell"},
                                          {Chunk, "Chunk"},
                                          {WorldDetail, "WorldDetail"},
                                          {BlessedSoul, "BlessedSoul"},
                                          {SpawnPoint, "SpawnPoint"},
                                          {SpellDestroyer, "SpellDestroyer"},
                                          {Friendly, "Friendly"},
                                          {OnScreenArea, "OnScreenArea"},
                                          {EnemyBounds, "EnemyBounds"},
                                          {ChunkTrigger, "ChunkTrigger"},
                                          {BossBorder, "BossBorder"},
                                          {BossBlast, "BossBlast"},
                                          {EnemyRange, "EnemyRange"},
                                          {SpellCatch, "SpellCatch"}}};

// The pairs that touch; every other pair of run layers passes through. Ground details touch
// only the player (trees turn see-through over it); queries find them all the same. Spells
// pass through the player, but what comes back to it (a boomerang, an axe on the ground)
// carries a catching trigger that meets it.
constexpr std::array<std::pair<int, int>, 27> kTouching{{{Player, Enemy},
                                                          {Player, EnemyProjectile},
                                                          {Player, Experience},
                                                          {Player, PickUp},
                                                          {Player, Chunk},
                                                          {Player, BlessedSoul},
                                                          {Player, SpawnPoint},
                                                          {Enemy, Enemy},
                                                          {Enemy, Spell},
                                                          {Enemy, Chunk},
                                                          {Enemy, SpawnPoint},
                                                          {Enemy, Friendly},
                                                          {EnemyProjectile, Friendly},
                                                          {Spell, SpellDestroyer},
                                                          {Spell, BlessedSoul},
                                                          {Spell, EnemyProjectile},
                                                          {Chunk, SpawnPoint},
                                                          {Friendly, Chunk},
                                                          {Player, WorldDetail},
                                                          {Player, ChunkTrigger},
                                                          {Enemy, OnScreenArea},
                                                          {Enemy, EnemyBounds},
                                                          {Player, BossBorder},
                                                          {BossBlast, Enemy},
                                                          {BossBlast, WorldDetail},
                                                          {Player, EnemyRange},
                                                          {Player, SpellCatch}}};

}  // namespace

// The order of the arguments does not matter, and neither does the order within a pair. A pair
// that is not listed gives false, and so does any layer missing from the table: for layer 0 this
// says nothing about the engine's own setting, which Define leaves alone.
bool Collide(int a, int b) {
  return std::any_of(kTouching.begin(), kTouching.end(), [&](const std::pair<int, int>& p) {
    // Collide(Spell, Enemy) matches the entry {Enemy, Spell} through the second half of this test.
    // A layer touches itself only if listed so: Enemy with Enemy does, Player with Player does
    // not.
    return (p.first == a && p.second == b) || (p.first == b && p.second == a);
  });
}

void Define() {
  for (const Named& n : kLayers) engine::LayerMask::SetLayerName(n.layer, n.name);
  for (const Named& a : kLayers) {
    // The engine call takes "ignore", the opposite of "touch", hence the negation. Both outcomes
    // are written, so earlier settings between run layers are overwritten and a second call gives
    // the same matrix. The 19 by 19 walk meets each mixed pair twice, with the same answer both
    // times, and includes each layer paired with itself.
    for (const Named& b : kLayers) engine::Physics2D::IgnoreLayerCollision(a.layer, b.layer, !Collide(a.layer, b.layer));
  }
}

}  // namespace RunLayers
