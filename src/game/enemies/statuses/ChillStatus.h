#pragma once
#include "engine/events/Event.h"
#include "game/enemies/statuses/EnemyStatusBase.h"

// A chill: stacks that decay each tick (in-game seconds); reaching the frost talent's
// threshold freezes the enemy, which consumes the chill. A frozen enemy cannot be chilled.
class ChillStatus final : public EnemyStatusBase {
 public:
  static constexpr float FROST_BITE_AMOUNT = 0.002f;  // share of maximum health per stack

  // Every chill tick, before the decay (frostbite, fourth degree and the like run here).
  static inline engine::Event<ChillStatus&> OnUpdate;

  bool isChilled = false;
  float chillStacks = 0.0f;  // whole numbers in practice
  float chillTimer;          // to the next tick; a later chill of one life goes on from it

  explicit ChillStatus(EnemyStatusManager& owner);

  void ApplyChill(int amount);
  // The stacks rounded to the nearest whole number, halves to even.
  int GetChillStacks() const;
  // A share of maximum health for each stack.
  void Frostbite();
  // With a chance of the stacks' share, the enemy dies at once ("SNAP").
  void FourthDegree();

  void Reset() override;
  void Remove() override;

 private:
  void Countdown();
};
