#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/run/helpers/Published.h"
#include "game/skills/SpellType.h"

class SkillData;
class TalentBase;

// The run's table of talent components by type, through which casters combine the factors
// of all the types of a skill: flat damage sums, every other factor multiplies, a type
// listed twice counts twice, a type without a talent (Neutral always) adds nothing. Without
// a facade every factor is 1 and the flat damage 0.
class TalentFacade final : public Published<TalentFacade> {
 public:
  engine::Ref<engine::Transform> talentFolder;  // the object whose talents are collected

  static float GetFlatDamage(const SkillData* data);
  static float GetDamage(const SkillData* data);
  static float GetAttackSpeed(const SkillData* data);
  static float GetSize(const SkillData* data);
  static float GetRange(const SkillData* data);
  static float GetSpeed(const SkillData* data);

  // Collects every talent component on `talentFolder` by its type; two of one type throw
  // std::logic_error. Runs once the scene has started.
  void Collect();
  void Start() override { Collect(); }

 private:
  template <typename F>
  static float Product(const SkillData* data, F factor);

  std::array<engine::Ref<TalentBase>, kSpellTypeCount> talents_;
};
