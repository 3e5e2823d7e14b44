/*
 * Supplies the blast's fixed numbers to the shared radial caster. Init stores template, flags and
 * size and calls SetStats; each Spawn then places one BlastWave at the caster's position.
 */
#include "game/spells/radial/BlastWaveBase.h"

#include <stdexcept>
#include <string>

#include "engine/core/ClassRegistry.h"
#include "game/spells/radial/BlastWave.h"

EMBER_REGISTER_COMPONENT(BlastWaveBase, "BlastWaveBase")

void BlastWaveBase::Init(const engine::Prefab& blast, bool withDebuff, bool withScorch, float size, const SkillData* data) {
  spellTemplate = blast;
  debuff = withDebuff;
  scorch = withScorch;
  sizeMod = size;
  SetStats();
  skillData = data;
}

void BlastWaveBase::SetStats() {
  damage = kDamage;
  attackSpeed = kInterval;
}

void BlastWaveBase::OnUpgrade(int index) {
  throw std::logic_error("the blast wave has no upgrade " + std::to_string(index) + ": it is not implemented");
}

void BlastWaveBase::Spawn(bool ragnarok) {
  BlastWave& blast = Place<BlastWave>(transform().position());
  // Damage and size are read at each cast, so changes to them reach the next blast, not one
  // already placed.
  blast.Init(GetDamage(), GetSize() * SizeFactor(ragnarok), debuff, scorch);
}
