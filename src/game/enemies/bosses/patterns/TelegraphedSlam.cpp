/*
 * Runs a boss's slam as one routine spread over in-game time: show and wind up, strike once, then
 * fade. It changes the caller's parts and flag in place through references, so both must outlive
 * the routine. Claims on the enemy's state are entered and left by id in pairs, while the reset
 * puts only the parts and the flag back and leaves those claims alone.
 */
#include "game/enemies/bosses/patterns/TelegraphedSlam.h"

#include <string_view>

#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerManager.h"

namespace TelegraphedSlam {

namespace {
constexpr std::string_view kSlamId = "Slam";
constexpr std::string_view kAttackId = "Attack";

void SetAlpha(BossParts::Slam& slam, float alpha) {
  if (engine::SpriteRenderer* sr = slam.telegraphSprite.get()) {
    engine::Color c = sr->color();
    c.a = alpha;
    sr->SetColor(c);
  }
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void Scale(BossParts::Slam& slam, float s) {
  if (engine::Transform* t = slam.scaler.get()) t->SetLocalScale({s, s, s});
}
}  // namespace

engine::Routine Run(BossParts::Slam& slam, const SlamTiming& timing, std::optional<float> aim, EnemyStats& stats,
                    bool& inSlam, engine::Ref<engine::AudioSource> chargeUp, engine::Ref<engine::AudioSource> hit) {
  EnemyState* state = stats.components ? stats.components->state.get() : nullptr;
  Show(slam.telegraph, true);
  inSlam = true;
  if (state) state->EnterState(EnemyState::State::Special1, kSlamId);
  BossParts::Play(chargeUp);
  if (aim) BossParts::Aim(slam, *aim);
  Scale(slam, 1.0f);
  SetAlpha(slam, 1.0f);
  co_await TimeManager::WaitForInGameSeconds(timing.windUp);

  if (state) {
    state->ExitState(kSlamId);
    state->EnterState(EnemyState::State::Attacking, kAttackId);
  }
  BossParts::Pause(chargeUp);
  // A zero pause is skipped altogether, so the burst then shows in the same step as the change to
  // the attacking state.
  if (timing.beforeBurst > 0.0f) co_await TimeManager::WaitForInGameSeconds(timing.beforeBurst);
  Show(slam.burst, true);
  co_await TimeManager::WaitForInGameSeconds(timing.burstToHit);

  // Once per player collider inside, as the area sees them.
  if (engine::Collider2D* area = slam.area.get()) {
    // Read at the hit and not at the start, so a change of the boss's damage during the wind-up
    // counts. With a damage of 10 and a factor of 3, each player collider inside costs 30.
    const float damage = stats.GetDamage() * timing.damageFactor;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCollider(*area, engine::ContactFilter2D::NoFilter())) {
      if (c && c->CompareTag(RunLayers::PlayerTag)) PlayerManager::TakeDamageStatic(damage);
    }
  }
  BossParts::Play(hit);
  co_await TimeManager::WaitForInGameSeconds(kAfterHit);

  Scale(slam, 0.0f);
  // At 0.1 s a frame and a fade speed of 4, t runs 0, 0.4, 0.8 and the alphas drawn are 1, 0.6 and
  // 0.2. The last one is above zero, so hiding the telegraph below is what really ends it. The
  // fade speed must be above zero, or t never reaches 1.
  for (float t = 0.0f; t < 1.0f;) {
    SetAlpha(slam, 1.0f - t);
    t += TimeManager::IN_GAME_DELTA_TIME() * timing.fadeSpeed;
    co_await engine::NextFrame();
  }
  Show(slam.burst, false);
  Show(slam.telegraph, false);
  inSlam = false;
  if (state) state->ExitState(kAttackId);
}

void Reset(BossParts::Slam& slam, bool& inSlam) {
  Show(slam.burst, false);
  Show(slam.telegraph, false);
  Scale(slam, 0.0f);
  inSlam = false;
}

}  // namespace TelegraphedSlam
