#pragma once
#include "game/run/mods/ModManager.h"

// One enemy's own modifiers (damage taken, armour, move speed and so on), added by its
// statuses and by talents. A pooled enemy drops them when it goes back to its pool.
class EnemyModManager final : public ModManager {};
