#pragma once
#include <initializer_list>
#include <memory>
#include <string_view>

#include "engine/core/ClassRegistry.h"
#include "engine/util/Grid2D.h"
#include "game/heroes/CharacterTalent.h"

// A snapshot of a hero's picked talents, made whenever a run record is built and applied once
// at the start of the run. Each hero has its own subclass, named by the hero's
// TalentDataName, whose InitTalents turns the picked cells into the run's effects.
class CharacterTalentData {
 public:
  static constexpr int kRows = 7;
  static constexpr int kCols = 3;
  using Registry = engine::ClassRegistry<CharacterTalentData>;

  virtual ~CharacterTalentData() = default;

  engine::Grid2D<bool> talents{kRows, kCols, false};  // [tier, column]

  // Switches the hero's effects on. Run start-up calls it after every talent component of
  // the run has set itself up.
  virtual void InitTalents() = 0;

  // Copies each talent's picked flag into the grid; empty cells stay false.
  void SetTalents(const engine::Grid2D<const CharacterTalent*>& grid);
  int NumberOfActiveTalents() const;
  bool Has(int tier, int column) const { return talents.Get(tier, column); }

  // Throws engine::UnknownClass for a name no hero class registered.
  static std::unique_ptr<CharacterTalentData> Create(std::string_view className);
  static bool IsRegistered(std::string_view className) { return Registry::Contains(className); }

 protected:
  // A chain of cells that makes one talent-granted spell stronger: the level of the deepest
  // picked cell (cells listed shallow to deep), 0 when none is picked.
  static int ChainLevel(std::initializer_list<bool> cells);
};

// Registers a hero's talent class under its own name.
#define EMBER_REGISTER_TALENT_DATA(Type) EMBER_REGISTER_CLASS(::CharacterTalentData::Registry, Type, #Type)
