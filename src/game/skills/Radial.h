#pragma once
#include "engine/routine/Routine.h"
#include "game/skills/Spell.h"
#include "game/skills/SpellBase.h"

// The hit-object base of the radial family (bursts around targets).
class Radial : public Spell {};

// The caster base of the radial family: each cast is one burst, which the ragnarök talent
// may repeat in a chain and the Doomsayer set bonus follows with one more. Waits are in-game
// seconds.
class RadialBase : public SpellBase {
 public:
  static constexpr float ragnarokChance = 0.25f;
  static constexpr float ragnarokSize = 0.4f;  // size factor a spell gives a repeated burst
  static constexpr float kRepeatDelay = 0.2f;
  static constexpr float kDoomsayerDelay = 0.5f;

  // One burst; `ragnarok` marks a repeat.
  virtual void Spawn(bool ragnarok) = 0;

  // Started by each radial caster per cast.
  engine::Routine Spawner();
  // Repeats a burst after 0.2 s with chance 0.25 while the talent is on, until a draw fails.
  engine::Routine Ragnarok();
};
