/*
 * Combines the talent factors of a skill's types for the casters. Collect fills a table indexed by
 * SpellType, and the static getters walk the skill's types and look each one up there.
 */
#include "game/skills/TalentFacade.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/skills/SkillData.h"
#include "game/skills/TalentBase.h"

void TalentFacade::Collect() {
  // Emptied first, so that a repeated call does not take its own earlier entries for duplicates.
  talents_ = {};
  engine::Transform* folder = talentFolder.get();
  if (!folder) return;
  for (TalentBase* t : folder->gameObject().GetComponents<TalentBase>()) {
    engine::Ref<TalentBase>& slot = talents_[static_cast<size_t>(t->type)];
    if (slot) throw std::logic_error("two talents of the type " + std::string(engine::EnumName(t->type)));
    slot = t;
  }
}

// Starts from 1, which is also the answer without data or a facade. Two types with factors 1.2 and
// 1.5 give 1.8.
template <typename F>
float TalentFacade::Product(const SkillData* data, F factor) {
  float out = 1.0f;
  if (!data || !inst) return out;
  for (SpellType type : data->Types()) {
    if (TalentBase* t = inst->talents_[static_cast<size_t>(type)].get()) out *= factor(*t);
  }
  return out;
}

float TalentFacade::GetFlatDamage(const SkillData* data) {
  float sum = 0.0f;
  if (!data || !inst) return sum;
  for (SpellType type : data->Types()) {
    // Flat damage adds up from 0 instead: 2 and 3 give 5.
    if (TalentBase* t = inst->talents_[static_cast<size_t>(type)].get()) sum += t->GetFlatDamage();
  }
  return sum;
}

float TalentFacade::GetDamage(const SkillData* d) { return Product(d, [](TalentBase& t) { return t.GetDamage(); }); }
float TalentFacade::GetAttackSpeed(const SkillData* d) {
  return Product(d, [](TalentBase& t) { return t.GetAttackSpeed(); });
}
float TalentFacade::GetSize(const SkillData* d) { return Product(d, [](TalentBase& t) { return t.GetSize(); }); }
float TalentFacade::GetRange(const SkillData* d) { return Product(d, [](TalentBase& t) { return t.GetRange(); }); }
float TalentFacade::GetSpeed(const SkillData* d) { return Product(d, [](TalentBase& t) { return t.GetSpeed(); }); }
