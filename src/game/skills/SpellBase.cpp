/*
 * Sets up a caster from its spell asset and works out its current stats. Awake settles whose stat
 * totals count, Initialize takes over what the asset provides and ends in the subclass's SetStats.
 * The getters combine base values, upgrade factors and talent factors anew at every call, so a
 * raised multiplier shows in the next query without any refresh.
 */
#include "game/skills/SpellBase.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentFacade.h"

void SpellBase::Awake() {
  PlayerModManager* m = GetComponent<PlayerModManager>();
  mm = m ? m : PlayerStaticData::ModManager();
}

void SpellBase::Initialize(const SpellSkill& data) {
  InitializeAudio(data);
  const engine::Prefab* prefab = engine::Prefabs::Find(data.templateName);
  if (!prefab) throw std::logic_error("the spell '" + data.name() + "' names no template '" + data.templateName + "'");
  spellTemplate = *prefab;
  skillData = data.skillData.get();
  spellStatsData = data.spellStatsData.get();
  // Runs last, so that the subclass finds the template, skill and stats data already in place.
  SetStats();
}

void SpellBase::InitializeAudio(const SpellSkill& data) {
  auto& holder = engine::GameObject::Create(gameObject().name() + ": Audio", &transform());
  for (const SpellSkill::AudioData& record : data.audio) {
    auto& source = holder.AddComponent<engine::AudioSource>();
    source.SetClip(record.clip);
    source.SetLoop(record.ambient);
    source.SetVolume(record.volume);
    source.SetOutputAudioMixerGroup(InGameAudioManager::SpellGroup());
    if (record.ambient) source.Play();
    // One source is kept per record in the asset's order, which makes a record's position in
    // data.audio the index PlaySound expects.
    audioSource.emplace_back(&source);
  }
}

void SpellBase::PlaySound(int index) {
  if (!InGameAudioManager::PlayAudio() || index < 0 || index >= static_cast<int>(audioSource.size())) return;
  if (engine::AudioSource* s = audioSource[static_cast<size_t>(index)].get()) s->Play();
}

float SpellBase::PlayerTotal(ModManager::ModType kind) const {
  const PlayerModManager* m = mm.get();
  return m ? m->GetMod(kind) : 1.0f;
}

float SpellBase::GetDamage() {
  // Flat talent damage joins the base before both multipliers: (10 + 2) * 1.5 * 1.2 = 21.6.
  return (damage + TalentFacade::GetFlatDamage(skillData)) * damageMod * TalentFacade::GetDamage(skillData);
}

float SpellBase::GetAttackSpeed() {
  // The factors divide, so a higher attack speed shortens the wait: 2 s with attackSpeedMod 1.25
  // and the other two at 1 gives 1.6 s. Their product must stay above 0.
  return attackSpeed /
         (attackSpeedMod * PlayerTotal(ModManager::ModType::AttackSpeed) *
          TalentFacade::GetAttackSpeed(skillData));
}

float SpellBase::GetSize() {
  return sizeMod * PlayerTotal(ModManager::ModType::Size) * TalentFacade::GetSize(skillData);
}

float SpellBase::GetRange() {
  return rangeMod * range * PlayerTotal(ModManager::ModType::Range) *
         TalentFacade::GetRange(skillData);
}

float SpellBase::GetSpeed() {
  return speedMod * speed * PlayerTotal(ModManager::ModType::TravelSpeed) *
         TalentFacade::GetSpeed(skillData);
}
