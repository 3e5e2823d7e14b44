#include "game/run/autoplay/AutoplayController.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/SceneManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/pickups/Experience.h"
#include "game/run/pickups/Magnet.h"
#include "game/run/pickups/WallChicken.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerMovement.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"

using engine::Vector2;

AutoplayController& AutoplayController::Attach() {
  auto& go = engine::GameObject::Create("Autoplay");
  engine::SceneManager::DontDestroyOnLoad(go);
  return go.AddComponent<AutoplayController>();
}

void AutoplayController::Update() {
  PlayerMovement* movement = PlayerStaticData::Movement();
  if (!movement || driven_.get() == movement) return;
  driven_ = movement;
  engine::Ref<AutoplayController> self(this);
  movement->steering = [self] { return self ? self->Steer() : Vector2::zero(); };
}

Vector2 AutoplayController::Steer() {
  engine::Transform* player = PlayerStaticData::Player();
  if (!player) return Vector2::zero();
  const Vector2 at = player->position();
  Vector2 target;
  Vector2 want;
  if (Seek(at, target)) {
    want = (target - at).normalized();
  } else {
    wander_ += kWanderTurn * TimeManager::IN_GAME_DELTA_TIME();
    want = Vector2(std::cos(wander_), std::sin(wander_)) * 0.5f;
  }
  return want + Avoid(at) * kDangerWeight;
}

Vector2 AutoplayController::Avoid(Vector2 at) const {
  Vector2 away;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(at, kDangerRadius, RunLayers::DangerMask)) {
    const Vector2 from = at - Vector2(c->transform().position());
    const float d2 = std::max(from.sqrMagnitude(), 0.01f);
    away += from / d2;
  }
  return away;
}

bool AutoplayController::Seek(Vector2 at, Vector2& target) const {
  float best = std::numeric_limits<float>::max();
  auto consider = [&](Vector2 p) {
    const float d2 = (p - at).sqrMagnitude();
    if (d2 < best) {
      best = d2;
      target = p;
    }
  };
  const std::vector<engine::Ref<Experience>> orbs = GlobalEntitiesManager::GetAllExperience();
  const PlayerHealth* health = PlayerStaticData::PlayerHealth();
  const bool hurt = health && health->HealthPercentage() < kHurt;
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(at, kPickupRadius, RunLayers::Bit(RunLayers::PickUp))) {
    const bool chicken = c->GetComponent<WallChicken>() != nullptr;
    const bool magnet = c->GetComponent<Magnet>() != nullptr;
    if ((chicken && hurt) || (magnet && orbs.size() >= kMagnetWorth)) consider(c->transform().position());
  }
  if (best < std::numeric_limits<float>::max()) return true;
  for (const auto& orb : orbs) {
    if (orb && !orb->lockedOnToPlayer && orb->bounceBackTimer <= 0.0f) consider(orb->transform().position());
  }
  return best < std::numeric_limits<float>::max();
}
