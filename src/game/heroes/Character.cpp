/*
 * Combines a hero's authored data with its attached record to answer questions about level, stats
 * and talents. Visit reads and checks the asset and builds the talent grid; Instantiate then
 * copies the asset into a hero object, and SetCharacterSaveData attaches a record and brings the
 * talents' picked flags in line with it. Level, experience and rings are read from that shared
 * record, while the picked flags live in the hero's own talents, so changing a talent does not
 * change the record's grid.
 */
#include "game/heroes/Character.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"
#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/SpellTypeNames.h"
#include "game/base/research/ResearchKinds.h"

EMBER_REGISTER_ASSET(Character, "Character")

std::shared_ptr<Character> Character::Instantiate(const Character& asset) { return std::make_shared<Character>(asset); }

std::shared_ptr<Character> Character::Instantiate(std::string_view name) {
  const Character* asset = engine::Resources::Load<Character>(std::string(kFolder) + "/" + std::string(name));
  return asset ? Instantiate(*asset) : nullptr;
}

float Character::ExperienceToLevelUp() const {
  int level = Level();
  // The need doubles per level up to level 9 and then grows by a tenth: 15000 at level 2, 960000
  // at level 8, 1920000 at level 9, 2112000 at level 10.
  if (level <= 1) return 3000.0f;
  if (level <= 8) return 15000.0f * std::pow(2.0f, static_cast<float>(level - 2));
  return 1920000.0f * std::pow(1.1f, static_cast<float>(level - 9));
}

bool Character::GainExperience(float amount) {
  if (!saveData) throw std::logic_error("Character " + name() + ": no record attached");
  // One bad number would poison the stored experience for good.
  if (!std::isfinite(amount)) return false;
  saveData->experience += amount;
  // Experience that exactly equals the threshold does not raise the level yet; it has to pass it.
  if (!(saveData->experience > ExperienceToLevelUp())) return false;
  bool raised = false;
  // The threshold is computed anew for each level. A level-1 hero with 20000 pays 3000, then
  // 15000, and ends at level 3 with 2000 left, short of the 30000 needed next.
  do {
    saveData->experience -= ExperienceToLevelUp();
    if (saveData->level >= maxLevel) break;
    saveData->LevelUp();
    raised = true;
  } while (saveData->experience > ExperienceToLevelUp());
  return raised;
}

float Character::GetStat(ItemStatTypes type) const {
  float value = stats.GetStat(type);
  if (!saveData) return value;
  // A record can be edited while it is attached, so the slot count is bounded by the list's real
  // length as well.
  size_t slots = std::min<size_t>(saveData->equipedItems.size(), CharacterSaveData::kRingSlots);
  for (size_t i = 0; i < slots; ++i) {
    const auto& ring = saveData->equipedItems[i];
    if (!ring) continue;
    auto kinds = ring->GetStatTypes();
    auto values = ring->GetStats();
    if (kinds[0] == type) {
      value += values[0];
    } else if (kinds[1] == type) {
      value += values[1];
    }
  }
  return value;
}

int Character::TotalTalentPoints() const {
  // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
  // its bounds are reversed. With maxLevel 10, a level-10 hero with one extra point has 9 + 1 =
  // 10, cut to 9.
  return std::clamp(Level() - 1 + Base::T_Ryokan::ExtraTalentPoint(), 0, std::max(maxLevel - 1, 0));
}

int Character::GetFreeTalentPoints() const {
  int total = TotalTalentPoints();
  // With 3 points and 4 picks the picks count as 3, which leaves 0 instead of -1.
  return total - std::min(GetNumberOfPickedTalents(), total);
}

int Character::GetNumberOfPickedTalents() const {
  int picked = 0;
  for (int r = 0; r < kTalentRows; ++r) {
    for (int c = 0; c < kTalentCols; ++c) {
      const CharacterTalent* t = GetTalent(r, c);
      picked += t && t->IsActive() ? 1 : 0;
    }
  }
  return picked;
}

void Character::ResetTalents() {
  for (CharacterTalent& t : talentsUnSorted) t.SetActiveSilently(false);
}

std::unique_ptr<CharacterTalentData> Character::CreateTalentData() const {
  std::unique_ptr<CharacterTalentData> data = CharacterTalentData::Create(TalentDataName);
  data->SetTalents(TalentGrid());
  return data;
}

void Character::SortTalents() {
  // Cells hold positions in talentsUnSorted rather than pointers, so the grid stays right when the
  // whole hero is copied: the copy's cells lead to the copy's own talents.
  talents_ = engine::Grid2D<int>(kTalentRows, kTalentCols, -1);
  for (size_t i = 0; i < talentsUnSorted.size(); ++i) {
    const CharacterTalent& t = talentsUnSorted[i];
    if (talents_.Contains(t.tier, t.index)) talents_.Set(t.tier, t.index, static_cast<int>(i));
  }
}

CharacterTalent* Character::GetTalent(int tier, int index) {
  // Dropping the const is allowed because this overload runs only on a hero that is not const.
  return const_cast<CharacterTalent*>(std::as_const(*this).GetTalent(tier, index));
}

const CharacterTalent* Character::GetTalent(int tier, int index) const {
  if (!talents_.Contains(tier, index)) return nullptr;
  int i = talents_.Get(tier, index);
  return i < 0 ? nullptr : &talentsUnSorted[static_cast<size_t>(i)];
}

engine::Grid2D<const CharacterTalent*> Character::TalentGrid() const {
  engine::Grid2D<const CharacterTalent*> grid(kTalentRows, kTalentCols, nullptr);
  for (int r = 0; r < kTalentRows; ++r) {
    for (int c = 0; c < kTalentCols; ++c) grid.Set(r, c, GetTalent(r, c));
  }
  return grid;
}

void Character::SetCharacterSaveData(std::shared_ptr<CharacterSaveData> data, bool isNew) {
  if (!data) throw std::invalid_argument("Character " + name() + ": no record to attach");
  // Must run before the old record is replaced, as its unlock flag would be gone afterwards.
  if (saveData && saveData->isUnlocked) data->isUnlocked = true;
  saveData = std::move(data);
  // Views and GetStat address exactly two slots; extra entries of a damaged record go.
  saveData->equipedItems.resize(CharacterSaveData::kRingSlots);
  // A new record has no picks to hand over, so the talents keep the flags they have.
  if (isNew) return;

  CheckTalentGrid(*saveData);
  for (int r = 0; r < kTalentRows; ++r) {
    for (int c = 0; c < kTalentCols; ++c) {
      bool stored = saveData->talents.Get(r, c);
      CharacterTalent* talent = GetTalent(r, c);
      if (!talent) {
        // CheckTalentGrid has already cleared any grid with a pick on an empty cell, so this is
        // reached only if that guarantee is broken.
        if (stored) throw std::logic_error("WTH");
        continue;
      }
      // A talent that already agrees with the record is left alone and keeps its listener.
      if (talent->IsActive() != stored) {
        talent->RemoveListener();
        talent->SetActiveSilently(stored);
      }
    }
  }
}

void Character::CheckTalentGrid(CharacterSaveData& data) const {
  engine::Grid2D<bool>& grid = data.talents;
  if (grid.rows() != kTalentRows || grid.cols() > kTalentCols) {
    // A shape no release wrote: the picks cannot be placed, so the player picks again.
    grid = engine::Grid2D<bool>(kTalentRows, kTalentCols, false);
    return;
  }
  if (grid.cols() < kTalentCols) grid = WidenedTalentGrid(grid);
  for (int r = 0; r < kTalentRows; ++r) {
    for (int c = 0; c < kTalentCols; ++c) {
      // Runs after the widening, because it reads all three columns and must also catch picks that
      // were moved to a cell without a talent. One such pick clears the whole grid, not just its
      // own cell.
      if (grid.Get(r, c) && !GetTalent(r, c)) {
        grid = engine::Grid2D<bool>(kTalentRows, kTalentCols, false);
        return;
      }
    }
  }
}

engine::Grid2D<bool> Character::WidenedTalentGrid(const engine::Grid2D<bool>& old) const {
  // Cells outside the old grid read as not picked, so a grid narrower than two columns is widened
  // too.
  auto at = [&](int r, int c) { return old.Contains(r, c) && old.Get(r, c); };
  engine::Grid2D<bool> grid(kTalentRows, kTalentCols, false);
  for (int r = 0; r < kTalentRows; ++r) {
    // Older trees had two columns: the right one is now column 2, and the left one moved to
    // the middle where the hero's tree has only a middle talent in that row.
    grid.Set(r, 2, at(r, 1));
    // An old row with only its left cell picked becomes (no, yes, no) where the tree has just a
    // middle talent, and (yes, no, no) where it has a left one.
    if (!GetTalent(r, 0) && GetTalent(r, 1)) {
      grid.Set(r, 1, at(r, 0));
    } else {
      grid.Set(r, 0, at(r, 0));
    }
  }
  return grid;
}

void Character::Visit(engine::Archive& a) {
  a.Member("animation", animation)
      .Member("characterSprite", characterSprite)
      .Member("characterIcon", characterIcon)
      .Member("character3DIcon", character3DIcon)
      .Required("TalentDataName", TalentDataName)
      .Member("talentsUnSorted", talentsUnSorted)
      .Member("maxLevel", maxLevel)
      .Required("startSpell", startSpell)
      .Member("startChoices", startChoices)
      .Member("archiveData", archiveData)
      .Member("types", types)
      .Member("stats", stats)
      .Member("mythicHero", mythicHero);
  a.Check(CharacterTalentData::IsRegistered(TalentDataName), "TalentDataName",
          "'" + TalentDataName + "' is not a hero talent class");
  // The experience curve and the talent points count levels from 1.
  a.Min("maxLevel", maxLevel, 1);
  a.Check(!startSpell.empty(), "startSpell", "must name a spell asset");
  for (size_t i = 0; i < startChoices.size(); ++i) {
    a.Check(!startChoices[i].empty(), "startChoices[" + std::to_string(i) + "]", "must name a spell asset");
  }
  for (size_t i = 0; i < types.size(); ++i) {
    a.Check(IsSpellTypeName(types[i]), "types[" + std::to_string(i) + "]", "'" + types[i] + "' is not an element");
  }
  // Has to follow the reading of the talents and come before the checks below, which look talents
  // up through the grid.
  SortTalents();
  for (size_t i = 0; i < talentsUnSorted.size(); ++i) {
    const CharacterTalent& t = talentsUnSorted[i];
    // The grid keeps the last talent of a cell, so an earlier one finds a different address there
    // and is the one reported.
    if (GetTalent(t.tier, t.index) != &t) {
      a.Warn("talentsUnSorted[" + std::to_string(i) + "]",
             "another talent takes the same cell (" + std::to_string(t.tier) + ", " + std::to_string(t.index) + ")");
    }
  }
  CheckTreeShape(a);
}

void Character::CheckTreeShape(engine::Archive& a) const {
  int firstEmpty = -1;
  for (int r = 0; r < kTalentRows; ++r) {
    std::vector<int> inTier;
    for (int c = 0; c < kTalentCols; ++c) {
      if (int i = talents_.Get(r, c); i >= 0) inTier.push_back(i);
    }
    if (inTier.empty()) {
      if (firstEmpty < 0) firstEmpty = r;
      continue;
    }
    std::string member = "talentsUnSorted[" + std::to_string(inTier.front()) + "]";
    // With talents in tiers 0, 1 and 3, tier 3 is reported as following the empty tier 2.
    a.Check(firstEmpty < 0, member + ".tier",
            "tier " + std::to_string(r) + " follows the empty tier " + std::to_string(firstEmpty) +
                ": the tree ends at its first empty tier");
    a.Check(inTier.size() != 1 || talentsUnSorted[static_cast<size_t>(inTier.front())].index == 1, member + ".index",
            "the only talent of tier " + std::to_string(r) + " must stand in column 1");
  }
}

double Character::MaxLevelOf(std::string_view name) {
  // The result is the upper limit for the stored level when a record is read, so infinity lets a
  // record of an unknown hero keep its level.
  if (name.empty() || !IsKnownName(name)) return std::numeric_limits<double>::infinity();
  try {
    const Character* asset = engine::Resources::Load<Character>(std::string(kFolder) + "/" + std::string(name));
    if (asset) return asset->maxLevel;
  } catch (const engine::AssetError&) {
    // A broken hero asset is reported where the hero is loaded; the level stays unbounded.
  }
  return std::numeric_limits<double>::infinity();
}

bool Character::IsKnownName(std::string_view name) {
  // Asked for every stored hero while saves load: list the folder once per asset cache.
  static uint64_t listed = 0;
  static std::vector<std::string> names;
  if (listed != engine::Resources::generation()) {
    names.clear();
    for (const std::string& path : engine::Resources::ListFolder(kFolder, false)) {
      // For a path without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the
      // whole text.
      names.push_back(path.substr(path.rfind('/') + 1));
    }
    // Set only after the listing is complete, so a listing that throws is started again on the
    // next call.
    listed = engine::Resources::generation();
  }
  return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
}
