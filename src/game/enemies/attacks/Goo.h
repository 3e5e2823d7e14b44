#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine
class EnemyProjectilePool;
template <typename T>
class TemplatePool;

// A puddle a dying enemy leaves: it fades out over 5 in-game seconds and bites a player
// standing in it at once and then once per in-game second, straight into the player's health
// (no armour). A puddle from a pool goes back to it when it has faded; any other is destroyed.
class Goo final : public engine::Component {
 public:
  static constexpr float kFadeTime = 5.0f;
  static constexpr float kBiteInterval = 1.0f;

  engine::Ref<engine::SpriteRenderer> sr;
  bool inRange = false;
  float damage = 0.0f;
  float timer = 0.0f;  // to the next bite
  float fadeTimer = kFadeTime;

  // Arms it fresh: full colour, a bite at once for a player in it, the whole fade ahead.
  void Init(float damage);
  // The pool it goes back to when it has faded (set by the pool at each drop).
  void ComeBackTo(EnemyProjectilePool& owner, TemplatePool<Goo>& pool);

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  bool gone_ = false;
  engine::Ref<EnemyProjectilePool> owner_;
  TemplatePool<Goo>* pool_ = nullptr;  // owned by `owner_`
};
