/*
 * Keeps a ring of damaging bolts turning round a unit. Init sets the radius and fills the ring
 * through CreateBolt, and Update then places every living bolt on the circle each frame. A bolt
 * strikes by itself on touch, reading its damage from the ring, and when its strikes are spent it
 * calls back into Ionazation::Destroy, which drops it from the list the spacing is worked out
 * from.
 */
#include "game/spells/summon/Ionazation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/talents/StormTalent.h"

EMBER_REGISTER_COMPONENT(Ionazation, "Ionazation")
EMBER_REGISTER_COMPONENT(IonazationBolt, "IonazationBolt")

void IonazationBolt::Awake() {
  if (sprite && sprite->childCount() > 0) {
    sprite->GetChild(0)->SetLocalRotation(static_cast<float>(engine::Random::Range(0, 360)));
  }
}

void IonazationBolt::OnTriggerEnter2D(engine::Collider2D* other) {
  // The dead flag turns away further touches that arrive after the last strike, while the bolt is
  // being removed.
  if (dead || !other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  // A bolt whose ring is gone falls back to the standard damage.
  const float damage = iBase ? iBase->damage : Ionazation::kDamage;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  StormTalent::CreateStrike(false, other->transform().position(), false);
  DealDamage(&hit);
  // With 3 strikes the first two hits return here and the third goes on to remove the bolt.
  if (--numberOfStrikes > 0) return;
  dead = true;
  if (destroy) destroy(*this);
}

void Ionazation::Init(int amount, float r) {
  radius = r;
  CreateBolt(amount);
  speed = kSpeed * engine::Random::Range(0.9f, 1.1f);
}

void Ionazation::CreateBolt(int amount) {
  // Lost bolts are dropped first so that the size counts living ones: asked for 5 with 3 left, the
  // loop adds 2.
  std::erase_if(bolts, [](const engine::Ref<IonazationBolt>& b) { return !b; });
  if (!boltPrefab.valid()) return;
  engine::Ref<Ionazation> self(this);
  for (int i = static_cast<int>(bolts.size()); i < amount; ++i) {
    engine::GameObject& go = engine::Instantiate(boltPrefab, transform().position(), 0.0f, &transform());
    auto* bolt = go.GetComponent<IonazationBolt>();
    if (!bolt) {
      engine::Destroy(go);
      return;
    }
    bolt->iBase = this;
    bolt->destroy = [self](IonazationBolt& b) {
      if (Ionazation* ring = self.get()) ring->Destroy(b);
    };
    bolts.emplace_back(bolt);
  }
}

void Ionazation::Destroy(IonazationBolt& bolt) {
  // Taken out of the list at once, so the next Update spreads the remaining bolts over the full
  // circle.
  std::erase_if(bolts, [&bolt](const engine::Ref<IonazationBolt>& b) { return !b || b.get() == &bolt; });
  engine::Destroy(bolt.gameObject());
}

void Ionazation::Update() {
  std::erase_if(bolts, [](const engine::Ref<IonazationBolt>& b) { return !b; });
  const size_t n = bolts.size();
  if (n == 0) return;
  const engine::Vector3 centre = transform().position();
  const float turn = engine::Time::time() * speed * TimeManager::IN_GAME_TIME_SCALE();
  for (size_t i = 0; i < n; ++i) {
    // Used without a null check, which relies on the sweep at the top of Update.
    IonazationBolt* bolt = bolts[i].get();
    // With four bolts, index 1 sits 90 degrees past index 0; when one is lost the step widens to
    // 120.
    const float angle = 360.0f / static_cast<float>(n) * static_cast<float>(i) * engine::Mathf::Deg2Rad + turn;
    bolt->transform().SetPosition({centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius, centre.z});
  }
}
