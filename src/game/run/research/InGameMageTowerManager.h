#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/MageTowerInGameData.h"
#include "game/run/mods/ModManager.h"
#include "game/skills/SetBonus.h"

class Mod;
class SpellTypeData;

// The base camp's research at work in a run: it holds the run's research record, answers what
// other parts ask of it (rerolls, set-bonus help, guaranteed talent levels, the boss roll's
// extra chance, the bounty factor, the arena), and runs the two bonuses that act in the run:
// the shrine, which grows a random stat or the critical numbers at every talent pick, and the
// seer's element, whose hits deal more damage for the whole run.
class InGameMageTowerManager {
 public:
  // The elements the seer draws from.
  static constexpr const char* kElementFolder = "Skills/Types";
  static constexpr std::array<const char*, 6> kElements{"Fire", "Arcane", "Holy", "Frost", "Physical", "Storm"};

  static inline std::shared_ptr<MageTowerInGameData> data;
  static inline std::map<ModManager::ModType, std::shared_ptr<Mod>> allShrineMods;
  static inline float critMod = 0.0f;
  static inline float critDamageMod = 0.0f;
  static inline const SpellTypeData* currentElement = nullptr;
  // The messages of the run's shrine steps, in order.
  static inline std::vector<std::string> shrineSteps;

  // Once per run at start-up: with a shrine step above 0, the eight shrine modifiers join the
  // player's and the critical hooks the neutral manager's.
  static void SetData(std::shared_ptr<MageTowerInGameData> record);
  // A talent was picked: with a shrine, one of ten draws grows and a cyan text says which.
  static void UpdateShrineStats();
  // Draws the seer's element and makes its hits deal `elementRollAmount` times the damage.
  static void SetElement(std::string& text, std::string& title, const SpellTypeData*& element);

  // 1 when the help reaches the kind's step (Mono 1, Mix 2, Duo 3), else 0.
  static int GetSetBonusReduction(SetBonus::SetBonusType type);
  static bool MultipleSetBonuses() { return data && data->doubleSetBonus; }
  static int TotalRerolls() { return data ? data->spellRerolls : 0; }
  static float GetExtraRollChance() { return data ? data->extraBossDropChance : 0.0f; }
  static const std::vector<int>& GuaranteedSynergyLeves();
  static bool StartWithSynergy() { return data && data->startWithSynergy; }
  static float ElementAmount() { return data ? data->elementRollAmount : 0.0f; }
  static float SyngeryBonusAmount() { return data ? data->synergyBonus : 0.0f; }
  static bool Colosseum() { return data && data->colosseum; }
  // The experience factor of the bounty hero's won run; 0 without the research.
  static float HeroBountyMod() { return data ? data->heroBountyMod : 0.0f; }

  static void ResetStatics();
};
