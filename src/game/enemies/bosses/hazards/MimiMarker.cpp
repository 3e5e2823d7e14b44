/*
 * Brightens a line, throws spears along it and fades it out, all in one routine that OnEnable
 * starts anew. SetColor turns the routine's progress into opacity, and at the end the marker goes
 * to destroyAction or is destroyed. Awake keeps the wait and count found on the marker, so
 * ResetToTemplate can undo a caller's changes.
 */
#include "game/enemies/bosses/hazards/MimiMarker.h"

#include "engine/core/GameObject.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/world/BiomeData.h"

void MimiMarker::SetColor(float p) {
  engine::SpriteRenderer* s = sr.get();
  if (!s) return;
  const ::BiomeData* biome = InGameLevelData::BiomeData();
  engine::Color c = biome ? biome->bossIndicatorColor : engine::Color::red();
  // With the defaults, half progress gives 0.2 + 0.4 x 0.5 = 0.4.
  c.a = startAlpha + (alpha - startAlpha) * p;
  s->SetColor(c);
}

void MimiMarker::Awake() {
  templateWaitTime_ = waitTime;
  templateAmount_ = amount;
}

void MimiMarker::ResetToTemplate() {
  waitTime = templateWaitTime_;
  amount = templateAmount_;
}

void MimiMarker::OnEnable() {
  StartCoroutine(Throw());
  SetColor(0.0f);
}

engine::Routine MimiMarker::Throw() {
  float t = 0.0f;
  for (; t < waitTime - kThrowBefore; t += TimeManager::IN_GAME_DELTA_TIME()) {
    SetColor(t / waitTime);
    co_await engine::NextFrame();
  }
  // t stands still during the throws, so the line holds its brightness for 0.4 seconds per spear,
  // the last one included, before the next loop resumes from the same t.
  for (int i = 0; i < amount; ++i) {
    if (arrow.valid()) {
      const engine::Vector3 at = spawnPoint ? spawnPoint->position() : transform().position();
      engine::GameObject& spear = engine::Instantiate(arrow, at, transform().rotation() + 90.0f);
      if (auto* a = spear.GetComponent<EnemyArrow>()) a->Init(damage, kSpearSpeed);
    }
    // Engine time: stops with a pause, not shortened by the game speed.
    co_await engine::WaitForSeconds(kBetweenSpears);
  }
  for (; t < waitTime; t += TimeManager::IN_GAME_DELTA_TIME()) {
    SetColor(t / waitTime);
    co_await engine::NextFrame();
  }
  for (float f = 0.0f; f < 1.0f; f += kFadeSpeed * TimeManager::IN_GAME_DELTA_TIME()) {
    SetColor(1.0f - f);
    co_await engine::NextFrame();
  }
  if (destroyAction) {
    destroyAction(*this);
  } else {
    engine::Destroy(gameObject());
  }
}
