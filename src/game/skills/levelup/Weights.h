#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "game/run/helpers/Published.h"
#include "game/skills/SpellType.h"
#include "game/skills/levelup/SkillList.h"

// How likely each type is in the level-up draws. A type's talent weight doubles with every
// owned spell of the type (2^n); the neutral picks weigh 6 as one group. Types a hero
// favours make their spells three times as likely per favoured type (1 + 2k). Without an
// instance the statics draw nothing.
class Weights final : public Published<Weights> {
 public:
  static constexpr int kNeutralWeight = 6;
  static inline engine::Ref<Weights>& instance = inst;

  std::map<SpellType, int> amounts{{SpellType::Neutral, kNeutralWeight}};
  std::vector<SpellType> extraWeight;

  static void AddExtraWeight(SpellType type);
  // The hero table's call, with the type's name; a name that is no type is logged as an
  // error naming it and weighs nothing.
  static void AddExtraWeight(std::string_view typeName);
  // Doubles the weight of each type of the skill (a new type starts at 1, so 2 at once).
  static void AddSkill(const BaseSkill& skill);
  // Unweighted: any card of the pool. Weighted: a talent group by its type's weight, then a
  // talent of it. Takes the card out of `pool`; false when there is nothing to draw. Throws
  // std::logic_error (the talent asset's text) for a talent whose type has no weight.
  static bool GetWeightedTalent(const BaseSkill*& chosen, SkillList& pool, bool weighted, bool canGetNeutral);
  // A card that is not a talent, weighted by the hero's favoured types.
  static bool GetWeightedSpell(const BaseSkill*& chosen, SkillList& pool);

  // Publishes the weights and answers the hero tables' extra weight for the run.
  void Awake() override;
  void OnDestroy() override;
};
