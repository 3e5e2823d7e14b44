#pragma once
#include <memory>

#include "engine/events/Event.h"
#include "game/enemies/statuses/EnemyStatusBase.h"

class Mod;

// Arcane stacks, driven by the arcane talent through the hooks: stacks can build to a snare
// (the enemy stops, may still attack, is twice as heavy and takes the red card's extra
// damage) for in-game seconds that shorten with each snare of one life. It also carries the
// two damage-taken modifiers that the talent registers when the status is created; they
// stay registered in every later life of the enemy object.
class ArcaneStackStatus final : public EnemyStatusBase {
 public:
  static constexpr int kSnareStacks = 4;
  static constexpr const char* kIdentifier = "Snare";

  // Each enemy's arcane status was constructed.
  static inline engine::Event<ArcaneStackStatus&> OnCreate;
  // Each application on an active enemy.
  static inline engine::Event<ArcaneStackStatus&> OnApplyStacks;
  // The status was removed (death, reset).
  static inline engine::Event<ArcaneStackStatus&> OnRemoveStacks;

  int stacks = 0;
  bool isSnared = false;
  float snareTimer = 0.0f;
  int snareAmount = 0;  // snares of this life
  bool hasReference = false;
  std::shared_ptr<Mod> arcaneWeakness;  // DamageTaken, "Arcane Weakness"
  std::shared_ptr<Mod> redCard;         // DamageTaken, "Red Card"

  explicit ArcaneStackStatus(EnemyStatusManager& owner);

  void ApplyArcaneStacks();
  // One stack toward the snare (none while snared).
  void AimLower();
  void UpdateArcaneWeakness();
  void ArcaneWeakness();
  void RedCard();
  void RemoveSnare();
  // A new life of the enemy object: the modifiers registered at creation count again.
  void OnEnable();

  void OnDeath() override { Remove(); }
  void Reset() override;
  void Remove() override;

 private:
  void Countdown();
  bool weaknessRegistered_ = false;
  bool redCardRegistered_ = false;
};
