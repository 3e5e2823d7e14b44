#pragma once
#include "engine/util/EnumNames.h"

// How critical a hit is: rolled when a spell's hit record is built and read by everything that
// shows or sounds the hit.
enum class CritType { NoCrit = 0, NormalCrit = 1, SuperCrit = 2 };

EMBER_ENUM_NAMES(CritType, {CritType::NoCrit, "NoCrit"}, {CritType::NormalCrit, "NormalCrit"},
                 {CritType::SuperCrit, "SuperCrit"})
