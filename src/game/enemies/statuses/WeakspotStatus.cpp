/*
 * Keeps a one-hit damage bonus that does not stack and is spent by the first HasWeakSpot call that
 * finds it.
 */
#include "game/enemies/statuses/WeakspotStatus.h"

void WeakspotStatus::ApplyWeakspot() {
  if (!EnemyActive() || hasWeakspot) return;
  Join();
  hasWeakspot = true;
}

bool WeakspotStatus::HasWeakSpot(float& mod) {
  mod = 1.0f;
  if (!hasWeakspot) return false;
  mod = damageMod;
  Remove();
  return true;
}

void WeakspotStatus::Remove() {
  if (!hasWeakspot) return;
  Leave();
  hasWeakspot = false;
}
