#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/skills/Summon.h"

// A summon caster that keeps up to a count of units: while fewer live than the count it read
// last, its cooldown runs, and when it runs out it reads the count again and places one more
// (`SummonPlacement::Due`). Times are in-game seconds.
class CappedSummonBase : public SummonBase {
 public:
  float cooldown = 0.0f;
  float timer = 0.0f;
  bool final = false;
  int newAmount = 0;  // the count read at the last spawn: the cap
  engine::Ref<engine::Transform> holder;  // where the units hang in the scene
};
