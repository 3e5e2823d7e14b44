/*
 * Runs a meteor from its fall to its blast. Each activation starts the Fall coroutine, which moves
 * a progress value from 0 to 1 and has Show place and tint the parts for it. Blast then deals the
 * damage once, and after a short wait the meteor is handed to destroyAction or destroyed. A second
 * small component plays the impact sound on an object of its own.
 */
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace {

constexpr float kPaused = 0.1f;  // engine time scales below this count as a pause
constexpr engine::Color kShadow{75.0f / 255.0f, 25.0f / 255.0f, 25.0f / 255.0f, 0.0f};

// A byte of alpha from a count that may pass 255, wrapping like the shadow's ramp does.
float WrappedAlpha(float c) { return static_cast<float>(static_cast<int>(c) % 256) / 255.0f; }

void SetColor(engine::SpriteRenderer* sr, engine::Color c, float alpha) {
  if (!sr) return;
  c.a = alpha;
  sr->SetColor(c);
}

}  // namespace

// Show overwrites both the rock's position and the patch's scale, so their starting values are
// taken once here. Read again on a later use, they would be those of a finished fall.
void MeteorBossMeteor::Awake() {
  player = PlayerStaticData::Player();
  if (engine::Transform* m = meteor.get()) startPos = engine::Vector2(m->localPosition());
  if (engine::Transform* p = patch.get()) startSize = engine::Vector2(p->localScale());
}

void MeteorBossMeteor::OnEnable() {
  StartCoroutine(Fall());
  if (engine::GameObject* m = meteorObj.get()) m->SetActive(true);
  if (engine::GameObject* s = shadowObj.get()) s->SetActive(true);
  if (engine::GameObject* e = explosion.get()) e->SetActive(false);
}

void MeteorBossMeteor::Show(float t) {
  if (engine::Transform* m = meteor.get()) {
    const engine::Vector2 at = NewMath::Vector2Lerp(startPos, engine::Vector2::zero(), t);
    m->SetLocalPosition({at.x, at.y, 0.0f});
  }
  const float c = NewMath::Cubed(0.0f, 200.0f, t, 1.0f);
  SetColor(sr.get(), kShadow, WrappedAlpha(c));
  // The ring's count runs 55 ahead of the shadow's: c = 0 gives 55/255, c = 200 gives 255/255, and
  // a sum of 256 would wrap to 0.
  SetColor(dangerSr.get(), engine::Color::white(), WrappedAlpha(c + 55.0f));
  if (engine::SpriteRenderer* rock = meteorSr.get()) {
    float alpha = 1.0f;
    const engine::Transform* p = player.get();
    const engine::GameObject* m = meteorObj.get();
    if (p && m) {
      const float v = std::fabs(m->transform().position().y - p->position().y) - kSeenWithin;
      // Full alpha up to kSeenWithin, then a straight fade to 0 over MAX_DISTANCE; halfway gives
      // 128/255. The height is that of the rock's parent, which does not fall, so the landing
      // place counts and not the rock.
      if (v >= 0.0f) alpha = std::round((1.0f - std::min(v, MAX_DISTANCE) / MAX_DISTANCE) * 255.0f) / 255.0f;
    }
    SetColor(rock, engine::Color::white(), alpha);
  }
  if (engine::Transform* p = patch.get()) {
    const engine::Vector2 s = NewMath::Vector2Lerp(startSize * 0.8f, startSize, t);
    p->SetLocalScale({s.x, s.y, 1.0f});
  }
}

engine::Routine MeteorBossMeteor::Fall() {
  for (float t = 0.0f; t < 1.0f;) {
    Show(t);
    // Here time is a factor on the speed: doubling it halves the fall.
    t += TimeManager::IN_GAME_DELTA_TIME() * speed * time;
    // Held while the run is paused; it moves again a frame after the pause ends.
    if (engine::Time::timeScale() < kPaused) {
      co_await engine::WaitWhile([] { return engine::Time::timeScale() <= kPaused; });
    }
    co_await engine::NextFrame();
  }
  Blast();
  co_await TimeManager::WaitForInGameSeconds(kLinger);
  if (destroyAction) {
    destroyAction(*this);
  } else {
    engine::Destroy(gameObject());
  }
}

void MeteorBossMeteor::Blast() {
  if (engine::GameObject* e = explosion.get()) e->SetActive(true);
  const engine::Vector3 centre = patch ? patch->position() : transform().position();
  // One hit per player collider inside: two colliders take it twice.
  for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(engine::Vector2(centre), kBlastRadius, mask)) {
    if (c && c->CompareTag(RunLayers::PlayerTag)) PlayerManager::TakeDamageStatic(damage);
  }
  // Only the children go off. The root has to stay active, because the Fall coroutine on it still
  // waits out the linger.
  if (engine::GameObject* m = meteorObj.get()) m->SetActive(false);
  if (engine::GameObject* s = shadowObj.get()) s->SetActive(false);
  if (randomSound && explosionSound && ExtentionMethods::PercentCheck(kSoundChance)) {
    // Made without a parent, so the sound can play on after the meteor is gone.
    engine::Instantiate(*explosionSound, transform().position());
  }
}

void MeterBossMeteorExplosion::Start() {
  if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

void MeterBossMeteorExplosion::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer <= 0.0f) engine::Destroy(gameObject());
}
