#include "game/run/herokit/CharacterTalentInitializer.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/Prefab.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SkillData.h"
#include "game/spells/missile/MissileTalent.h"
#include "game/spells/missile/MissileTemplates.h"
#include "game/spells/missile/ShortBowBase.h"
#include "game/spells/rebound/ReboundTemplates.h"
#include "game/spells/rebound/TomahawkBase.h"

void CharacterTalentInitializer::Awake() {
  Published::Awake();
  HeroTalentCalls::CharacterTalentInitializer.CreateShortBow.Set([](int level) { CreateShortBow(level); });
}

void CharacterTalentInitializer::OnDestroy() {
  if (inst.get() == this) HeroTalentCalls::CharacterTalentInitializer.CreateShortBow.Clear();
  Published::OnDestroy();
}

void CharacterTalentInitializer::SetData(const WTG_HeroData& data) {
  if (data.talentData) data.talentData->InitTalents();
}

ShortBowBase* CharacterTalentInitializer::CreateShortBow(int level) {
  engine::Transform* player = PlayerStaticData::Player();
  const engine::Prefab* arrow = engine::Prefabs::Find(MissileTemplates::kShortBow);
  if (!player || !arrow) return nullptr;
  const SkillData* data = nullptr;
  try {
    data = engine::Resources::Load<SkillData>(ShortBowBase::kSkillData);
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("the short bow: ") + e.what());
  }
  // Hits without a skill are refused by every enemy; the run goes on without the bow.
  if (!data) {
    engine::Debug::LogError(std::string("the short bow needs '") + ShortBowBase::kSkillData + "'; the run has none");
    return nullptr;
  }
  auto& bow = player->gameObject().AddComponent<ShortBowBase>();
  bow.Init(*arrow, level, data);
  MissileTalent::SetShortBow(bow);
  return &bow;
}

TomahawkBase* CharacterTalentInitializer::CreateTomahawk(float damage, bool totem, bool aoe, int amount, int index) {
  engine::Transform* player = PlayerStaticData::Player();
  if (!player) return nullptr;
  const engine::Prefab* axe = engine::Prefabs::Find(ReboundTemplates::kTomahawk);
  const SkillData* data = nullptr;
  try {
    data = engine::Resources::Load<SkillData>(TomahawkBase::kSkillData);
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("the tomahawks: ") + e.what());
  }
  // Hits without a skill are refused by every enemy: no axes rather than axes that fail.
  if (!axe || !data) {
    engine::Debug::LogError(std::string("the tomahawks need the template '") + std::string(ReboundTemplates::kTomahawk) +
                            "' and '" + TomahawkBase::kSkillData + "'; the run has none");
    return nullptr;
  }
  auto& caster = player->gameObject().AddComponent<TomahawkBase>();
  caster.Init(*axe, damage, totem, aoe, amount, index, data);
  return &caster;
}
