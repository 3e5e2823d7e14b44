#pragma once
#include "game/enemies/bosses/small/ChargeBoss.h"

// The charger's zone form: with the player in range and 5 s of chasing since its last
// series (the cooldown stands still during one), it charges up for 1 s and then dashes five
// times at the player: aim 0.4 s, dash 0.5 s at twelve times its speed, recover 0.2 s. Each
// dash may hurt the player once, for the boss's damage. A pull draws it at the pull's own
// strength, whatever its speed.
class SamuraiBoss final : public ChargeBoss {
 public:
  static constexpr float kSeriesCooldown = 5.0f;
  static constexpr int kDashes = 5;
  static constexpr float kSeriesSpeed = 12.0f;
  static constexpr StrikeValues kSamuraiStrike{0.1f, 10.0f, 0.6f};

  engine::Ref<engine::AudioSource> slag;

  engine::Vector2 GetExternalForce(float speed) override;

  void Awake() override;
  void Update() override;

 protected:
  float Cooldown() const override { return kSeriesCooldown; }
  float DashDamageFactor() const override { return 1.0f; }
  engine::Routine Charge() override;
};
