#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "game/skills/Spell.h"

class Ionazation;

// One bolt of an ion ring: strikes the enemies it touches until its strikes are spent, then
// asks its ring to take it away.
class IonazationBolt final : public Spell {
 public:
  using Destroyer = std::function<void(IonazationBolt&)>;

  engine::Ref<engine::Transform> sprite;  // its first child is the picture, turned at random
  int numberOfStrikes = 1;                // left; set on the template
  bool dead = false;
  engine::Ref<Ionazation> iBase;
  Destroyer destroy;

  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// A ring of bolts circling its unit, spread evenly and turning together. Bolts are only ever
// added by Init (at each spawn hook of the unit), so a spent ring stays empty.
class Ionazation final : public engine::Component {
 public:
  static constexpr float kDamage = 10.0f;
  static constexpr float kSpeed = 2.0f;  // radians per second, before the ring's own spread

  engine::Prefab boltPrefab;
  float damage = kDamage;
  float radius = 0.0f;
  float speed = kSpeed;
  std::vector<engine::Ref<IonazationBolt>> bolts;  // in creation order

  // Keeps the radius, tops the bolts up to `amount` and gives the ring a speed of 2 x a
  // random factor in [0.9, 1.1].
  void Init(int amount, float radius);
  void CreateBolt(int amount);
  // Takes the bolt out of the ring and destroys it.
  void Destroy(IonazationBolt& bolt);

  // Every bolt on the circle: index i of n at 360 / n x i degrees plus the ring's turn, which
  // stands still while the game is paused.
  void Update() override;
};
