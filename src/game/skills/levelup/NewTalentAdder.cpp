/*
 * Counts what the player takes of each type and appends talents to the caller's choice pool as the
 * counts grow. The constructor sorts the talent assets by type and tier once; OnPickSpell and
 * OnPickTalent then raise one shared count per type and copy whole tier lists into the pool. A
 * temple talent shifts the thresholds of its own type.
 */
#include "game/skills/levelup/NewTalentAdder.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Resources.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"

namespace {

std::optional<SpellType> FirstType(const BaseSkill& skill) {
  const auto& types = skill.Data().Types();
  if (types.empty()) return std::nullopt;
  return types.front();
}

}  // namespace

NewTalentAdder::NewTalentAdder() {
  inst = this;
  for (const TalentSkill* t : engine::Resources::LoadAll<TalentSkill>(TalentSkill::kFolder, true)) AddTalent(*t);
}

NewTalentAdder::~NewTalentAdder() {
  if (inst == this) inst = nullptr;
}

void NewTalentAdder::AddTalent(const TalentSkill& talent) {
  const std::optional<SpellType> t = FirstType(talent);
  if (!t) return;
  talents[*t].tiers[static_cast<size_t>(std::clamp(talent.tier, 0, kTiers - 1))].push_back(&talent);
}

void NewTalentAdder::SetTempleSkill(const TalentSkill* temple) {
  NewTalentAdder* a = inst;
  if (!a) return;
  a->templeTalent = temple;
  if (!temple) return;
  if (const std::optional<SpellType> t = FirstType(*temple)) {
    auto it = a->talents.find(*t);
    // Only the type's tier-1 list is searched, and a later call with null or another talent does
    // not put this one back.
    if (it != a->talents.end()) std::erase(it->second.tiers[1], temple);
  }
}

void NewTalentAdder::Append(SpellType type, int tier, SkillList& pool) const {
  auto it = talents.find(type);
  if (it == talents.end()) return;
  for (const TalentSkill* t : it->second.tiers[static_cast<size_t>(tier)]) pool.push_back(t);
}

void NewTalentAdder::OnPickSpell(const SpellSkill& spell, SkillList& pool) {
  const std::optional<SpellType> temple = templeTalent ? FirstType(*templeTalent) : std::nullopt;
  for (SpellType t : spell.Data().Types()) {
    // A temple talent taken first makes the count 1, so the first spell makes it 2 and two more
    // talents reach the 4 of NumberNeeded; without one the steps are 1, 2, 3.
    int& count = amounts[t];
    // The temple talent already counted 1 for its type.
    if (count == 0 || (temple == t && count == 1)) {
      Append(t, 0, pool);
      ++count;
    }
  }
}

void NewTalentAdder::OnPickTalent(const TalentSkill& talent, SkillList& pool) {
  InGameMageTowerManager::UpdateShrineStats();
  const std::optional<SpellType> t = FirstType(talent);
  if (!t || *t == SpellType::Neutral) return;
  const int count = ++amounts[*t];
  if (count > kTierTwoAbove) {
    // Counts 5, 6 and so on append the whole list again, so the pool can hold the same talent
    // several times.
    Append(*t, 2, pool);
  } else if (count == NumberNeeded(talent)) {
    Append(*t, 1, pool);
  }
}

int NewTalentAdder::NumberNeeded(const TalentSkill& talent) const {
  if (templeTalent && FirstType(*templeTalent) == FirstType(talent)) return 4;
  return 3;
}
