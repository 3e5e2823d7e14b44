/*
 * Places gapped rows of pooled hazards and sets them up for use. The two tornado walls are laid
 * out within one call, while the meteor sweep and the spear line are coroutines that spread their
 * placing over in-game time. When a pool yields nothing, that slot just stays empty. The return
 * callback is given anew on every take, so a hazard can go back to the pool it came from.
 */
#include "game/enemies/bosses/arena/ArenaPatterns.h"

#include "engine/random/Random.h"
#include "game/enemies/bosses/hazards/ColosseumTornado.h"
#include "game/enemies/bosses/hazards/MeteorBossMeteor.h"
#include "game/enemies/bosses/hazards/MimiMarker.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/NewMath.h"

namespace ArenaPatterns {

namespace {

constexpr float kSpearSlot = 1.5f;
constexpr float kSpearWait = 2.5f;
constexpr float kSweepSpeed = 0.8f;
constexpr float kSweepJitter = 0.3f;

// Places one tornado of a wall: at `at`, travelling `dir`.
void Place(const TornadoPool& pool, engine::Vector2 at, engine::Vector2 dir, float speed) {
  ColosseumTornado* t = pool->Take();
  if (!t) return;
  t->transform().SetPosition({at.x, at.y, 0.0f});
  t->Init(dir, speed, HazardPool<ColosseumTornado>::Returner(pool));
}

}  // namespace

// Five slots 2 apart give -4, -2, 0, 2 and 4: the whole wall is shifted back by half its length.
float SlotOffset(int i, int size, float spacing) {
  return spacing * static_cast<float>(i) - static_cast<float>(size - 1) * 0.5f * spacing;
}

void TornadoWall(const TornadoPool& pool, int wall, int size, float spacing, float speed) {
  // The upper bounds are exclusive. With size 20, a is 1 to 8 and b is 11 to 16, so the two gaps
  // never meet and the last two slots stay filled. Both ranges need a size of at least 9 to hold a
  // value.
  const int a = engine::Random::Range(1, size / 2 - 1);
  const int b = engine::Random::Range(size / 2 + 1, size - 3);
  for (int i = 0; i < size; ++i) {
    if (i == a - 1 || i == a || i == b || i == b + 1) continue;
    const float offset = SlotOffset(i, size, spacing);
    if (wall % 2 == 0) {
      Place(pool, {offset, -kEdge}, {0.0f, 1.0f}, speed);
    } else {
      Place(pool, {-kEdge, offset}, {1.0f, 0.0f}, speed);
    }
  }
}

void MazeWall(const TornadoPool& pool, int side, int size, float spacing, float speed) {
  const int q = size / 4;
  int gaps[4];
  // Each gap comes from its own quarter, so the four slots are distinct. With size 20 they fall in
  // 0-4, 5-9, 10-14 and 15-19, and neighbours such as 4 and 5 can join into one wider gap.
  for (int k = 0; k < 4; ++k) gaps[k] = engine::Random::Range(k * q, (k + 1) * q);
  for (int i = 0; i < size; ++i) {
    if (i == gaps[0] || i == gaps[1] || i == gaps[2] || i == gaps[3]) continue;
    const float offset = SlotOffset(i, size, spacing);
    switch (side % 4) {
      case 0: Place(pool, {offset, -kEdge}, {0.0f, 1.0f}, speed); break;
      case 1: Place(pool, {-kEdge, offset}, {1.0f, 0.0f}, speed); break;
      case 2: Place(pool, {offset, kEdge}, {0.0f, -1.0f}, speed); break;
      default: Place(pool, {kEdge, offset}, {-1.0f, 0.0f}, speed); break;
    }
  }
}

// Pool and callback are taken by value because the coroutine outlives the call; a reference could
// dangle after the first wait.
engine::Routine MeteorSweep(MeteorPool pool, Sweep s, std::function<float()> damage) {
  for (int y = s.yWallSize - 1; y >= 0; --y) {
    const int m = y % 2;
    for (int x = 0; x < s.xWallSize - m; ++x) {
      const engine::Vector2 j = NewMath::RandomDirectionNormalized(1.0f);
      if (MeteorBossMeteor* meteor = pool->Take()) {
        const float px = s.wallXDistance * static_cast<float>(x) + s.wallXDistance * static_cast<float>(m) * 0.5f -
                         s.wallXDistance * static_cast<float>(s.xWallSize - 1) * 0.5f + kSweepJitter * j.x;
        const float py = s.wallYDistance * static_cast<float>(y) -
                         s.wallYDistance * static_cast<float>(s.yWallSize - 1) * 0.5f + kSweepJitter * j.y;
        meteor->transform().SetPosition({px, py, 0.0f});
        meteor->damage = damage ? damage() : 0.0f;
        meteor->speed = kSweepSpeed;
        meteor->destroyAction = HazardPool<MeteorBossMeteor>::Returner(pool);
      }
      co_await TimeManager::WaitForInGameSeconds(engine::Random::Range(0.01f, 0.03f));
    }
    co_await TimeManager::WaitForInGameSeconds(0.7f);
  }
}

engine::Routine SpearLine(SpearPool pool, int line, int n, int spears, std::function<float()> damage) {
  // With 37 slots r1 is 4 to 12, r2 is 12 to 24 and r3 is 24 to 33. Neighbouring gaps can overlap:
  // r1 and r2 both at 12 leave slots 11, 12 and 13 open.
  const int r1 = engine::Random::Range(4, n / 3 + 1);
  const int r2 = engine::Random::Range(n / 3, 2 * n / 3 + 1);
  const int r3 = engine::Random::Range(2 * n / 3, n - 3);
  for (int i = 0; i < n; ++i) {
    if (i == r1 - 1 || i == r1 || i == r2 || i == r2 + 1 || i == r3 || i == r3 + 1) continue;
    if (MimiMarker* m = pool->Take()) {
      const float d = kSpearSlot * static_cast<float>(i) - 0.75f * static_cast<float>(n - 1);
      if (line % 2 == 0) {
        m->transform().SetPosition({d, 0.0f, 0.0f});
        m->transform().SetRotation(90.0f);
      } else {
        m->transform().SetPosition({0.0f, d, 0.0f});
        m->transform().SetRotation(0.0f);
      }
      m->waitTime = kSpearWait;
      m->amount = spears;
      m->damage = damage ? damage() : 0.0f;
      m->destroyAction = HazardPool<MimiMarker>::Returner(pool);
    }
    co_await TimeManager::WaitForInGameSeconds(0.025f);
  }
}

}  // namespace ArenaPatterns
