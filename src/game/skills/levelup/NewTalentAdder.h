#pragma once
#include <array>
#include <map>
#include <vector>

#include "game/skills/SpellType.h"
#include "game/skills/levelup/SkillList.h"

class SpellSkill;
class TalentSkill;

// Opens the talent tiers of each type to the choice pool: tier 0 with the first spell of
// the type, tier 1 at the type's third count (fourth with a temple talent of the type),
// tier 2 at every count above four. A type counts 1 for its first spell and 1 per tier-0 or
// tier-1 talent taken. One per run, made by the level-up manager; talents are shared assets.
class NewTalentAdder {
 public:
  static constexpr int kTiers = 3;
  static constexpr int kTierTwoAbove = 4;

  struct AllTalentOfType {
    std::array<std::vector<const TalentSkill*>, kTiers> tiers;
  };

  // The newest adder, while it lives.
  static inline NewTalentAdder* inst = nullptr;

  std::map<SpellType, AllTalentOfType> talents;
  std::map<SpellType, int> amounts;
  const TalentSkill* templeTalent = nullptr;

  // Files every talent asset under "Skills/Talents/" and its subfolders.
  NewTalentAdder();
  ~NewTalentAdder();
  NewTalentAdder(const NewTalentAdder&) = delete;
  NewTalentAdder& operator=(const NewTalentAdder&) = delete;

  // Under its first type, in the list of its tier; a talent without a type is not filed.
  void AddTalent(const TalentSkill& talent);
  // The run's temple talent; it leaves the tier-1 list of its type for good.
  static void SetTempleSkill(const TalentSkill* temple);
  void OnPickSpell(const SpellSkill& spell, SkillList& pool);
  void OnPickTalent(const TalentSkill& talent, SkillList& pool);
  int NumberNeeded(const TalentSkill& talent) const;

 private:
  void Append(SpellType type, int tier, SkillList& pool) const;
};
