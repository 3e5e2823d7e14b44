/*
 * Moves an experience orb from rest through its bounce to the player and grants its amount. Touch
 * or magnet enters through GoToPlayer, which starts the bounce timer; Update then runs Bounce
 * until the timer ends and sets lockedOnToPlayer, and Fly from there on. Collect grants the
 * experience and hands the orb back through onRemove. Init must run before each use, as it sets
 * the amount and that callback.
 */
#include "game/run/pickups/Experience.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/startup/RunReset.h"

void Experience::Awake() {
  if (!col) col = GetComponent<engine::CircleCollider2D>();
  if (col) baseRadius = col->radius();
  player = PlayerStaticData::Player();
  modManager = PlayerStaticData::ModManager();
}

void Experience::Init(std::function<void(Experience&)> remove, float value, bool tutorial) {
  onRemove = std::move(remove);
  lockedOnToPlayer = false;
  amount = 2.0f * value;
  if (Vacuum && ExtentionMethods::PercentCheck(0.5f)) {
    lockedOnToPlayer = true;
    return;
  }
  inTutorial = tutorial;
  if (tutorialArrow) {
    tutorialArrow->SetEnabled(inTutorial);
    tutorialArrow->SetColor(engine::Color::white());
  }
  if (!modManager) modManager = PlayerStaticData::ModManager();
  const float range = modManager ? modManager->GetMod(ModManager::ModType::XpRange) : 1.0f;
  // Scales the radius read in Awake, not the current one, so reuse doesn't compound the bonus: 0.5
  // at a range of 1.4 gives 0.7 each time.
  if (col) col->SetRadius(baseRadius * range);
}

void Experience::OnTriggerEnter2D(engine::Collider2D* other) {
  // An orb already in flight ignores the touch, or it would start to bounce again.
  if (other && other->CompareTag(RunLayers::PlayerTag) && !lockedOnToPlayer) GoToPlayer(false);
}

void Experience::GoToPlayer(bool instant) {
  if (!player) player = PlayerStaticData::Player();
  if (instant && !ExtentionMethods::IsInView(transform().position())) {
    lockedOnToPlayer = true;
    Collect();
    return;
  }
  bounceBackTimer = 1.0f;
  startPos = transform().position();
  // Without a player the direction is zero and the orb waits out the bounce in place.
  engine::Vector2 away = player ? engine::Vector2(startPos - player->position()).normalized() : engine::Vector2::zero();
  dir = engine::Vector3(away * kBounceDistance);
}

void Experience::Update() {
  if (lockedOnToPlayer) {
    Fly();
  } else if (bounceBackTimer > 0.0f) {
    Bounce();
  }
}

void Experience::Bounce() {
  bounceBackTimer -= kBounceRate * engine::Time::deltaTime();
  // The last frame can take the timer below 0; unclamped, the curve below would turn back past its
  // end.
  const float u = engine::Mathf::Clamp01(1.0f - bounceBackTimer);
  // Fast at first, then slowing: at half time u is 0.5 and the orb has covered 0.75 of the way,
  // 1.5 of 2 units.
  transform().SetPosition(startPos + dir * (1.0f - (1.0f - u) * (1.0f - u)));
  if (inTutorial && tutorialArrow) tutorialArrow->SetColor(engine::Color::white().WithAlpha(bounceBackTimer));
  if (bounceBackTimer <= 0.0f) {
    lockedOnToPlayer = true;
    if (tutorialArrow) tutorialArrow->SetEnabled(false);
  }
}

void Experience::Fly() {
  if (!player) player = PlayerStaticData::Player();
  if (!player) return;
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  speed += dt;
  // With dt 0.02 and speed grown to 1.02 the step is 0.153, so the orb is taken within about 0.39
  // units.
  const float step = dt * speed * kFlightFactor;
  const engine::Vector3 here = transform().position();
  const engine::Vector2 toPlayer = engine::Vector2(player->position()) - engine::Vector2(here);
  // Compared with the squared distance, as orbs always have: they are taken a little early.
  if (step > toPlayer.sqrMagnitude()) {
    InGameAudioManager::PlaySFX(InGameAudioManager::SFX::Xp);
    Collect();
    return;
  }
  const engine::Vector2 next = engine::Vector2(here) + toPlayer.normalized() * step;
  transform().SetPosition({next.x, next.y, here.z});
}

void Experience::Collect() {
  PlayerManager::GetExperience(amount);
  // Comes last, since the callback gives the orb away and the grant needs its amount first.
  if (onRemove) onRemove(*this);
}

EMBER_RUN_RESET([] { Experience::Vacuum = false; })
