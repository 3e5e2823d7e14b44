#pragma once
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/enemies/bosses/small/ChargeBoss.h"

// The fall world's swordsman: it walks straight at the player and strikes on touch, and with
// the player inside its range ring it winds up for 1 s under a warning sign, aims for 0.4 s
// and dashes for 0.5 s at twelve times its walking speed through every body, then recovers for
// 0.2 s. The dash may hurt once while aiming or dashing and once more while recovering. The
// next charge may start 10 in-game seconds after this one started, counted outside charges
// only. A frozen samurai starts no charge; a charge already running goes on. A pull draws it at
// the pull's own strength, outside a charge only; nothing knocks it back.
class FallSpecialSamurai final : public ChargeBoss {
 public:
  static constexpr float kWindUp = 1.0f;
  static constexpr float kDashSpeed = 12.0f;
  static constexpr StrikeValues kSamuraiStrike{0.1f, 10.0f, 0.6f};
  static constexpr std::string_view kRangeSprite = "Enemies/Fall/Fall Samurai_Range";
  static constexpr std::string_view kWarningSprite = "Enemies/Fall/Fall Samurai_Warning";
  static constexpr float kWarningHeight = 0.9f;  // above the middle, in the samurai's own units

  engine::Ref<engine::GameObject> dangerExclamation;  // shown from the wind-up to the dash

  bool CanTrigger() override;
  engine::Vector2 GetExternalForce(float speed) override;

  void Awake() override;
  // A samurai taken again from its pool may have died mid-charge: it starts walking.
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 protected:
  engine::Routine Charge() override;
  float DashDamageFactor() const override { return 1.0f; }
  void OnDashStart() override;

 private:
  void BuildMarkers();
  void ShowWarning(bool on);
};
