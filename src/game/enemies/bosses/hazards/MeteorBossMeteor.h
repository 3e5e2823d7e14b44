#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"

// One falling meteor: a rock drops onto its patch over 3 in-game seconds (at `speed` 1)
// while the shadow darkens and the danger ring fills in, then the blast hurts every player
// collider within 2.8 units once and the meteor is gone a second later. The rock is only
// seen by a player within 14 units above or below the impact. Whoever makes one sets
// `damage` (and may set `speed`, `randomSound`, `destroyAction`) right after making or
// taking it; the fall restarts each time the object is enabled, so a pooled meteor starts
// again when it is taken.
class MeteorBossMeteor final : public engine::Component {
 public:
  static constexpr float MAX_DISTANCE = 10.0f;  // vertical distance over which the rock fades
  static constexpr float kSeenWithin = 4.0f;    // fully visible this close above or below
  static constexpr float kBlastRadius = 2.8f;
  static constexpr float kSoundChance = 0.25f;
  static constexpr float kLinger = 1.0f;  // in-game seconds between blast and return

  engine::Ref<engine::GameObject> meteorObj;
  engine::Ref<engine::GameObject> shadowObj;
  engine::Ref<engine::Transform> meteor;  // the falling sprite, moved in local space
  engine::Ref<engine::Transform> patch;   // the shadow's patch; the blast is centred on it
  engine::Ref<engine::GameObject> explosion;
  engine::Ref<engine::SpriteRenderer> sr;  // the shadow
  engine::Ref<engine::SpriteRenderer> meteorSr;
  engine::Ref<engine::SpriteRenderer> dangerSr;
  const engine::Prefab* explosionSound = nullptr;  // registered prefabs outlive every meteor
  int mask = 0;  // layers of the blast query
  engine::Vector2 startSize{1.0f, 1.0f};
  float time = 1.0f / 3.0f;  // fall rate
  float damage = 0.0f;
  bool randomSound = false;
  float speed = 1.0f;  // factor on the fall rate
  std::function<void(MeteorBossMeteor&)> destroyAction;  // gives it back to its pool; none: destroyed
  engine::Ref<engine::Transform> player;
  engine::Vector2 startPos;

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Fall();
  void Show(float t);
  void Blast();
};

// The sound a meteor's blast may leave behind; it lives 2 in-game seconds.
class MeterBossMeteorExplosion final : public engine::Component {
 public:
  float timer = 2.0f;

  void Start() override;
  void Update() override;
};
