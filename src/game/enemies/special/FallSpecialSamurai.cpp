#include "game/enemies/special/FallSpecialSamurai.h"

#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/attacks/DangerIndicator.h"
#include "game/run/clock/TimeManager.h"

namespace {
constexpr std::string_view kChargeId = "Charge";
}  // namespace

void FallSpecialSamurai::Awake() {
  SetUpCharge();
  strike.values = kSamuraiStrike;
  BuildMarkers();
}

void FallSpecialSamurai::BuildMarkers() {
  // The ring lies on the ground under its range trigger and comes to the front while the
  // player stands in it; hiding the trigger's object during a charge hides the ring too.
  if (engine::GameObject* range = rangeIndicator.get()) {
    const auto* trigger = range->GetComponent<engine::CircleCollider2D>();
    const float across = 2.0f * (trigger ? trigger->radius() : 1.0f);
    engine::GameObject& ring = engine::GameObject::Create("Marker", &range->transform());
    ring.transform().SetLocalScale({across, across, 1.0f});
    auto& sprite = ring.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(kRangeSprite);
    sprite.SetSortingLayerName(DangerIndicator::underName);
    range->AddComponent<DangerIndicator>().sr = &sprite;
  }
  engine::GameObject& sign = engine::GameObject::Create("Warning", &transform());
  sign.transform().SetLocalPosition({0.0f, kWarningHeight, 0.0f});
  auto& sprite = sign.AddComponent<engine::SpriteRenderer>();
  sprite.SetSprite(kWarningSprite);
  sprite.SetSortingLayerName("över units");
  sign.SetActive(false);
  dangerExclamation = &sign;
}

void FallSpecialSamurai::OnEnable() {
  ChargeBoss::OnEnable();
  ShowWarning(false);
  Halt();
}

void FallSpecialSamurai::ShowWarning(bool on) {
  if (engine::GameObject* sign = dangerExclamation.get()) sign->SetActive(on);
}

bool FallSpecialSamurai::CanTrigger() {
  if (chargeTimer > 0.0f) return false;
  // A dash would carry a frozen body across the field.
  const EnemyState* state = State();
  return !state || state->currentState != EnemyState::State::Frozen;
}

engine::Vector2 FallSpecialSamurai::GetExternalForce(float) { return BarePull(); }

void FallSpecialSamurai::Update() {
  if (inCharge) return;
  chargeTimer -= TimeManager::IN_GAME_DELTA_TIME();
  moveDirection = ToPlayer();
}

// Its walk is not sped up with the game speed.
void FallSpecialSamurai::FixedUpdate() {
  if (!inCharge) Chase(GetSpeed());
}

engine::Routine FallSpecialSamurai::Charge() {
  using S = EnemyState::State;
  Enter(static_cast<int>(S::Special1), kChargeId);
  inCharge = true;
  Halt();
  ShowWarning(true);
  co_await TimeManager::WaitForInGameSeconds(kWindUp);

  SetDashing(true);
  takenChargeDamage = false;
  // Up from the aim on, so that a touch while aiming counts as the dash's hit.
  moveSpeedMod = kDashSpeed;
  Halt();
  co_await DashOnce(static_cast<int>(S::Special1), static_cast<int>(S::Shoot), {}, false);
  SetDashing(false);
  inCharge = false;
  moveSpeedMod = 1.0f;
}

void FallSpecialSamurai::OnDashStart() { ShowWarning(false); }
