#include "game/spells/missile/ArrowBase.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsData.h"
#include "game/skills/standins/FamilyFlags.h"
#include "game/spells/missile/Arrow.h"

EMBER_REGISTER_COMPONENT(ArrowBase, "ArrowBase")

void ArrowBase::SetStats() {
  if (!spellStatsData) return;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  attackSpeed = spellStatsData->attackSpeed;
  projectiles = spellStatsData->projectiles;
  piercing = spellStatsData->piercing;
}

void ArrowBase::OnUpgrade(int index) {
  if (!spellStatsData || index < 0 || index >= static_cast<int>(spellStatsData->upgradeData.size())) return;
  const SpellUpgradeData& step = spellStatsData->upgradeData[static_cast<size_t>(index)];
  if (index == 0) projectiles += step.extraProjectiles;
  else if (index == 1) piercing += step.extraPiercing;
}

void ArrowBase::OnFinal() {
  final = true;
  projectiles += kFinalProjectiles;
  piercing += kFinalPiercing;
}

void ArrowBase::Start() {
  engine::Transform* root = PlayerStaticData::Pools();
  container = &engine::GameObject::Create("Arrows", root ? root : &transform()).transform();
  engine::Ref<ArrowBase> self(this);
  arrowPool = std::make_unique<Pool>(Pool::Options{
      .create =
          [self] {
            ArrowBase& caster = *self;
            engine::GameObject& go =
                engine::Instantiate(caster.spellTemplate, caster.transform().position(), 0.0f, caster.container.get());
            Arrow* arrow = go.GetComponent<Arrow>();
            if (!arrow) throw std::logic_error("the template '" + caster.spellTemplate.name + "' makes no arrow");
            arrow->skillData = caster.skillData;
            return engine::Ref<Arrow>(arrow);
          },
      .onGet = [](engine::Ref<Arrow>& a) { if (a) a->gameObject().SetActive(true); },
      .onRelease = [](engine::Ref<Arrow>& a) { if (a) a->gameObject().SetActive(false); },
      .onDestroy = [](engine::Ref<Arrow>& a) { if (a) engine::Destroy(a->gameObject()); },
      .collectionCheck = true,
      .defaultCapacity = kPoolCapacity,
      .maxSize = kPoolMax,
  });
}

void ArrowBase::OnDestroy() { arrowPool.reset(); }

void ArrowBase::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  timer = GetAttackSpeed();
  SpawnArrow();
}

bool ArrowBase::SpawnArrow() {
  const engine::Vector3 at = transform().position();
  engine::Ref<engine::GameObject> target;
  if (!GlobalEntitiesManager::GetClosestEnemy(target, at) || !target || !arrowPool) {
    timer = kRetry;
    return false;
  }
  PlaySound(0);
  const engine::Vector3 to = target->transform().position();
  const float aim = std::atan2(at.y - to.y, at.x - to.x) * 180.0f / 3.14159265f + 90.0f;
  for (int i = 0; i < projectiles + NeutralManager::ExtraAmount(); ++i) {
    const int n = projectiles + NeutralManager::ExtraAmount();
    engine::Ref<Arrow> arrow = arrowPool->Get();
    if (!arrow) continue;
    arrow->transform().SetPosition(at);
    arrow->transform().SetRotation(aim + (static_cast<float>(i) + static_cast<float>(n - 1) * -0.5f) * kFanStep);
    const int m = SetBonusMissile::AstronomerSetBonus() ? 2 : 1;
    engine::Ref<ArrowBase> self(this);
    arrow->Init(piercing * m, GetDamage(), GetSpeed(), GetSize(),
                [self](Arrow& a) {
                  if (ArrowBase* caster = self.get()) caster->RemoveArrow(a);
                },
                final);
  }
  return true;
}

void ArrowBase::RemoveArrow(Arrow& arrow) {
  if (arrowPool) arrowPool->Release(engine::Ref<Arrow>(&arrow));
}
