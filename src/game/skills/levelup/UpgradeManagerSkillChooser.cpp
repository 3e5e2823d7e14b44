/*
 * Draws the cards of one level-up offer from a copy of the caller's pool. For each slot
 * CanGetTalent first settles how the slot is drawn, then Weights or GetRandomUpgrade tries a draw,
 * and GetRandomSkill steps in when that gave nothing. A chosen card leaves the working pool, so
 * later slots choose from what is left.
 */
#include "game/skills/levelup/UpgradeManagerSkillChooser.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/levelup/Weights.h"

namespace {

size_t OwnedSpells() { return UpgradeManager::inst ? UpgradeManager::inst->acquiredSpells.size() : 0; }

}  // namespace

SkillList UpgradeManagerSkillChooser::GetThreeSkills(const SkillList& source) {
  SkillList pool = source;
  SkillList result;
  bool hasTalent = false;
  for (int step = 0; step < kCards; ++step) {
    const BaseSkill* chosen = nullptr;
    bool weighted = false, canGetNeutral = true, found = false;
    if (CanGetTalent(weighted, hasTalent, canGetNeutral)) {
      found = Weights::GetWeightedTalent(chosen, pool, weighted, canGetNeutral);
    } else if (engine::Random::value() <= GetUpgradeChance()) {
      found = GetRandomUpgrade(chosen, pool);
    }
    if (!found) GetRandomSkill(chosen, pool);
    // A dry pool gives no card rather than an empty one.
    if (!chosen) break;
    result.push_back(chosen);
    // A card standing in the pool twice is still offered only once.
    SkillLists::RemoveOne(pool, chosen);
    // Matters for later slots once the spell slots are full: a further talent then comes at 10
    // percent instead of for certain.
    if (SkillLists::IsTalent(chosen)) hasTalent = true;
  }
  return result;
}

// The order of the tests decides: a synergy level gives a weighted talent slot even in the
// tutorial, and only after that does the tutorial rule talents out.
bool UpgradeManagerSkillChooser::CanGetTalent(bool& weighted, bool hasTalent, bool& canGetNeutral) {
  const auto& synergy = InGameMageTowerManager::GuaranteedSynergyLeves();
  if (std::find(synergy.begin(), synergy.end(), PlayerStaticData::Level()) != synergy.end()) {
    weighted = true;
    canGetNeutral = false;
    return true;
  }
  canGetNeutral = true;
  weighted = false;
  if (InGameTutorialManager::InStartTutorial()) return false;
  // With spell slots still free, this slot stays unweighted, so it may turn up a spell as well as
  // a talent.
  if (OwnedSpells() < static_cast<size_t>(UpgradeManager::MAX_NUMBER_OF_SPELLS)) {
    return engine::Random::value() < TALENT_CHANCE;
  }
  if (hasTalent) return engine::Random::value() < SECOND_TALENT_CHANCE;
  weighted = true;
  return true;
}

void UpgradeManagerSkillChooser::GetRandomSkill(const BaseSkill*& chosen, SkillList& pool) {
  // The weighted draw passes over talents, so the plain draw below is what offers them once no
  // spell is left.
  if (Weights::GetWeightedSpell(chosen, pool)) return;
  if (pool.empty()) return;
  chosen = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
  SkillLists::RemoveOne(pool, chosen);
}

bool UpgradeManagerSkillChooser::GetRandomUpgrade(const BaseSkill*& chosen, SkillList& pool) {
  SkillList owned;
  for (const BaseSkill* skill : pool) {
    const auto* spell = dynamic_cast<const SpellSkill*>(skill);
    if (spell && spell->skillType == BaseSkill::SkillType::Spell && spell->level != 0) owned.push_back(skill);
  }
  if (owned.empty()) return false;
  chosen = owned[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(owned.size())))];
  SkillLists::RemoveOne(pool, chosen);
  return true;
}

float UpgradeManagerSkillChooser::GetUpgradeChance() {
  // With 4 owned spells the chance is 4 * 0.075 = 0.3.
  return static_cast<float>(OwnedSpells()) * UPGRADE_CHANCE_PER_SPELL;
}

bool UpgradeManagerSkillChooser::CanGetUpgrade() { return engine::Random::value() <= GetUpgradeChance(); }

void UpgradeManagerSkillChooser::RemoveAllTalents(SkillList& pool) { std::erase_if(pool, SkillLists::IsTalent); }
