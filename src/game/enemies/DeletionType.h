#pragma once
#include "engine/util/EnumNames.h"

// Which silent removals apply to an enemy kind: the out-of-bounds removal, the final boss's
// blast ("flame"), both or neither. `Nothing` also means the kind never counts as outside.
enum class DeletionType { Everything = 0, EverythingButFlame = 1, NothingButFlame = 2, Nothing = 3 };

EMBER_ENUM_NAMES(DeletionType, {DeletionType::Everything, "Everything"},
                 {DeletionType::EverythingButFlame, "EverythingButFlame"},
                 {DeletionType::NothingButFlame, "NothingButFlame"}, {DeletionType::Nothing, "Nothing"})

// Whether a removal with or without the boss's flame applies to a kind of that type.
constexpr bool RemovalApplies(DeletionType type, bool bossFire) {
  switch (type) {
    case DeletionType::Everything: return true;
    case DeletionType::EverythingButFlame: return !bossFire;
    case DeletionType::NothingButFlame: return bossFire;
    case DeletionType::Nothing: return false;
  }
  return false;
}
