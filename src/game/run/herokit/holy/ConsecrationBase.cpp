/*
 * Lays a new patch at the player's position each time its timer runs out and passes on the options
 * stored by Init; until Init supplies the template, Update does nothing.
 */
#include "game/run/herokit/holy/ConsecrationBase.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/herokit/holy/Consecration.h"
#include "game/run/player/PlayerStaticData.h"

EMBER_REGISTER_COMPONENT(ConsecrationBase, "ConsecrationBase")

void ConsecrationBase::Init(const engine::Prefab& areaTemplate, bool withBless, bool withSlow, bool withRamp,
                            bool withExplode) {
  area = &areaTemplate;
  // Bless and slow are only ever switched on here, while ramp and explode are overwritten by each
  // call.
  if (withBless) {
    bless = true;
    damageMod = kBlessDamage;
  }
  if (withSlow) {
    slow = true;
    sizeMod = kSlowSize;
  }
  ramp = withRamp;
  explode = withExplode;
}

void ConsecrationBase::Update() {
  if (!area) return;
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  timer = kInterval;
  // The ground stays where it was laid, under the spell holder rather than the walking player.
  engine::GameObject& go = engine::Instantiate(*area, transform().position(), 0.0f, PlayerStaticData::Pools());
  // Instantiating alone is not enough: the patch's Init sets its strength and starts its lifetime.
  if (auto* patch = go.GetComponent<Consecration>()) patch->Init(bless, slow, sizeMod, damageMod, ramp, explode);
}
