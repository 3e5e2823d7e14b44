#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/registry/ISpellDestroy.h"
#include "game/skills/Missile.h"

// The Arrow spell's projectile: flies along its own up axis, hits up to `piercing` enemies
// (at least one) and is handed back through `onRemove` once, when used up, when a clearing
// area takes it or at the end of its life. Times are in-game seconds.
class Arrow final : public Missile, public ISpellDestroy {
 public:
  static constexpr float kLifetime = 10.0f;
  static constexpr float kScale = 1.5f;  // x the size factor

  using OnRemove = std::function<void(Arrow&)>;

  float damage = 0.0f;
  float speed = 0.0f;
  int piercing = 0;
  std::string finalSprite;  // the final form's look
  engine::Ref<engine::SpriteRenderer> sr;
  float timer = 0.0f;
  bool isDestroyed = false;
  OnRemove onRemove;

  // Arms the arrow for one flight; every per-flight field is set again.
  void Init(int piercing, float damage, float speed, float size, OnRemove onRemove, bool final);
  // Hands the arrow back once; later calls do nothing.
  void Destroy() override;
  void OnHit(SpellHitData& hit) override;

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
