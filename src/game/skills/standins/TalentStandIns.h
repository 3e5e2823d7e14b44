#pragma once
#include "engine/math/Vector3.h"
#include "game/skills/standins/HolyTalent.h"
#include "game/skills/standins/StandInTalent.h"

// The element talents until they are built (holy has a header of its own, since the statuses
// read it). The queries the spells read are settable, so tests
// can force a talent's effect.
