#include "game/run/autoplay/AutoplayController.h"

#include "game/run/autoplay/AutoplayPicker.h"
#include "game/skills/levelup/UpgradeManagerUI.h"

#include <cmath>
#include <limits>

#include "engine/core/FrameProfile.h"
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
  if (UpgradeManagerUI* screen = UpgradeManagerUI::inst.get()) AutoplayPicker::Pick(*screen);
  PlayerMovement* movement = PlayerStaticData::Movement();
  if (!movement || driven_.get() == movement) return;
  driven_ = movement;
  engine::Ref<AutoplayController> self(this);
  movement->steering = [self] { return self ? self->Steer() : Vector2::zero(); };
}

Vector2 AutoplayController::Steer() {
  engine::FrameProfile::Section section("autoplay");
  engine::Transform* player = PlayerStaticData::Player();
  if (!player) return Vector2::zero();
  const Vector2 at = player->position();
  Vector2 target;
  Vector2 want;
  if (Seek(at, target)) {
    want = (target - at).normalized();
  } else if (NearestEnemy(at, target)) {
    const Vector2 to = target - at;
    const Vector2 tangent{-to.y, to.x};
    // Closer than fighting distance it walks round the enemy, slightly outwards.
    want = to.magnitude() > kFightDistance ? to.normalized() : (tangent.normalized() - to.normalized() * 0.3f).normalized();
  } else {
    wander_ += kWanderTurn * TimeManager::IN_GAME_DELTA_TIME();
    want = Vector2(std::cos(wander_), std::sin(wander_)) * 0.5f;
  }
  const float pace = want.magnitude();
  if (pace > 0.0f) want = ClearHeading(at, Unstick(at, want / pace)) * pace;
  return want + Avoid(at) * kDangerWeight;
}

Vector2 AutoplayController::Unstick(Vector2 at, Vector2 want) {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  if (detour_ > 0.0f) {
    detour_ -= dt;
    return Vector2(-want.y, want.x) * static_cast<float>(detourSide_);
  }
  if ((at - checkpoint_).sqrMagnitude() > kStuckDistance * kStuckDistance) {
    checkpoint_ = at;
    stuckTimer_ = 0.0f;
    return want;
  }
  stuckTimer_ += dt;
  if (stuckTimer_ >= kStuckTime && dt > 0.0f) {
    stuckTimer_ = 0.0f;
    detour_ = kStuckTime * 2.0f;
    detourSide_ = -detourSide_;
  }
  return want;
}

float AutoplayController::Cost(Vector2 at, Vector2 heading) {
  const Vector2 ahead = at + heading * kLookAhead;
  const int solids = engine::Physics2D::OverlapCircleNonAlloc(ahead, kCrowdRadius * 0.6f, hits_, RunLayers::ChunkLayerMask);
  return kCrowdWeight * static_cast<float>(Crowd(ahead, kCrowdRadius)) + kSolidWeight * static_cast<float>(solids);
}

int AutoplayController::Crowd(Vector2 point, float radius) {
  return engine::Physics2D::OverlapCircleNonAlloc(point, radius, hits_, RunLayers::DangerMask);
}

Vector2 AutoplayController::ClearHeading(Vector2 at, Vector2 want) {
  Vector2 best = want;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (int i = 0; i < kHeadings; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kHeadings);
    const Vector2 heading{std::cos(angle), std::sin(angle)};
    const float score = Vector2::Dot(heading, want) - Cost(at, heading);
    if (score > bestScore) {
      bestScore = score;
      best = heading;
    }
  }
  // The straight way when it is as clear as any.
  const float straight = 1.0f - Cost(at, want);
  return straight >= bestScore ? want : best;
}

Vector2 AutoplayController::Avoid(Vector2 at) {
  Vector2 away;
  const int n = Crowd(at, kDangerRadius);
  for (int i = 0; i < n; ++i) {
    const Vector2 from = at - Vector2(hits_[static_cast<size_t>(i)]->transform().position());
    const float d2 = std::max(from.sqrMagnitude(), 0.01f);
    away += from / d2;
  }
  return away;
}

bool AutoplayController::NearestEnemy(Vector2 at, Vector2& enemy) {
  float best = std::numeric_limits<float>::max();
  for (float radius : {kFightDistance * 2.0f, kEnemySight}) {
    const int n = engine::Physics2D::OverlapCircleNonAlloc(at, radius, hits_, RunLayers::EnemyLayerMask);
    for (int i = 0; i < n; ++i) {
      const Vector2 p = hits_[static_cast<size_t>(i)]->transform().position();
      const float d2 = (p - at).sqrMagnitude();
      if (d2 < best) {
        best = d2;
        enemy = p;
      }
    }
    if (n > 0) return true;
  }
  return false;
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
