// The targeting queries of the registry.
#include <algorithm>
#include <limits>

#include "engine/core/FrameProfile.h"
#include "engine/random/Random.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/run/registry/GlobalEntitiesManager.h"

namespace {

// The square root is left out because callers only compare results, and squares sort as the
// distances do: an offset of (3, 4, 0) gives 25, one of (0, 6, 0) gives 36. `go` must be a live
// object, so callers test or filter the handle first.
float SqrDistance(const engine::GameObject& go, engine::Vector3 p) {
  const engine::Vector3 q = go.transform().position();
  const float dx = q.x - p.x;
  const float dy = q.y - p.y;
  const float dz = q.z - p.z;
  return dx * dx + dy * dy + dz * dz;
}

// A null list holds nothing. The search is linear, so leaving out a list costs its length for each
// on-screen enemy.
bool Listed(const GlobalEntitiesManager::EnemyList* list, const engine::Ref<engine::GameObject>& e) {
  return list && std::find(list->begin(), list->end(), e) != list->end();
}

}  // namespace

// The answer is the shared scratch list itself, valid until the next call refills it. Callers may
// erase from it without touching the on-screen set, and may dereference its entries untested
// because dead ones are dropped here.
GlobalEntitiesManager::EnemyList& GlobalEntitiesManager::Candidates(const EnemyList* remove) {
  scratch_.clear();
  for (const auto& e : allEnemiesInRange_.items()) {
    if (e && !Listed(remove, e)) scratch_.push_back(e);
  }
  return scratch_;
}

bool GlobalEntitiesManager::ShouldTargetBoss(EnemyList& candidates, engine::Ref<engine::GameObject>& boss) {
  GlobalEntitiesManager* g = inst.get();
  BossStats* b = g ? g->boss_.get() : nullptr;
  if (!b) {
    boss.reset();
    return false;
  }
  // Named before the flip, so a false answer still leaves the boss in `boss`. GetClosestEnemy uses
  // that as its fallback.
  boss = &b->gameObject();
  auto it = std::find(candidates.begin(), candidates.end(), boss);
  // The flip stands first in the condition, so a boss in range uses up one random number even when
  // it is immune or not a candidate.
  if (engine::Random::Range(0, 2) == 0 && !b->immune && it != candidates.end()) return true;
  // Taken out so that the pick that follows cannot land on the boss. With a boss that can be hit
  // and three other candidates, a random pick gives the boss 1/2 and the others 1/6 each.
  if (it != candidates.end()) candidates.erase(it);
  return false;
}

bool GlobalEntitiesManager::GetRandomEnemyInRange(engine::Ref<engine::GameObject>& enemy, const EnemyList* remove) {
  engine::FrameProfile::Section section("targeting");
  enemy.reset();
  GlobalEntitiesManager* g = inst.get();
  if (!g) return false;
  // Without a boss or a list to leave out, and with every entry alive, the candidates are the
  // set itself: the same draw picks from it without copying.
  const auto& items = g->allEnemiesInRange_.items();
  // A dead entry rules the shortcut out, since the draw could land on it and report no target
  // while live enemies remain.
  if (!remove && !g->boss_ && std::all_of(items.begin(), items.end(), [](const auto& e) { return static_cast<bool>(e); })) {
    // The upper bound is exclusive: five entries give an index from 0 to 4. An empty set draws no
    // number.
    if (!items.empty()) enemy = items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
    return static_cast<bool>(enemy);
  }
  EnemyList& candidates = g->Candidates(remove);
  if (!ShouldTargetBoss(candidates, enemy)) {
    // Overwrites the boss that ShouldTargetBoss may have left in `enemy`. With the boss as the
    // sole candidate and a flip of 1 the list is empty and the answer is false; GetClosestEnemy
    // falls back on the boss there.
    enemy = candidates.empty() ? engine::Ref<engine::GameObject>()
                               : candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  }
  return static_cast<bool>(enemy);
}

bool GlobalEntitiesManager::GetClosestEnemy(engine::Ref<engine::GameObject>& closestEnemy, engine::Vector3 position,
                                            const EnemyList* remove) {
  engine::FrameProfile::Section section("targeting");
  closestEnemy.reset();
  GlobalEntitiesManager* g = inst.get();
  if (!g) return false;
  // Starting at infinity lets the first live enemy win without a special case.
  float best = std::numeric_limits<float>::infinity();
  if (!remove && !g->boss_) {
    // Nothing to leave out and no boss to weigh: walk the set itself.
    const auto& items = g->allEnemiesInRange_.items();
    for (size_t i = 0; i < items.size(); ++i) {
      const auto& e = items[i];
      if (!e) continue;
      const float d = SqrDistance(*e, position);
      // `<=` hands ties to the later entry: squared distances 9, 4, 4 end on the third.
      if (d <= best) {
        best = d;
        closestEnemy = e;
      }
    }
    return static_cast<bool>(closestEnemy);
  }
  EnemyList& candidates = g->Candidates(remove);
  if (ShouldTargetBoss(candidates, closestEnemy)) return static_cast<bool>(closestEnemy);
  // The boss passed over stays the answer when nothing else is left, unless the caller
  // asked to leave it out.
  if (Listed(remove, closestEnemy)) closestEnemy.reset();
  // `best` is still infinite here, so a candidate replaces the fallback boss however much closer
  // the boss is.
  for (const auto& e : candidates) {
    const float d = SqrDistance(*e, position);
    if (d <= best) {
      best = d;
      closestEnemy = e;
    }
  }
  return static_cast<bool>(closestEnemy);
}

// An insertion sort cut off at `amount`. `closestEnemies` and `distances` run in parallel, entry i
// of one belonging to entry i of the other, so whatever is inserted or dropped in one must be in
// the other too.
bool GlobalEntitiesManager::GetXNumberOfClosestEnemies(EnemyList& closestEnemies, int amount, engine::Vector3 position) {
  engine::FrameProfile::Section section("targeting");
  closestEnemies.clear();
  GlobalEntitiesManager* g = inst.get();
  if (!g || amount < 1) return false;
  std::vector<float>& distances = g->distances_;
  distances.clear();
  const size_t cap = static_cast<size_t>(amount);
  const auto& items = g->allEnemiesInRange_.items();
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& e = items[i];
    if (!e) continue;
    const float d = SqrDistance(*e, position);
    if (closestEnemies.empty()) {
      closestEnemies.push_back(e);
      distances.push_back(d);
      continue;
    }
    // Not nearer than the farthest held entry: it goes to the end while there is room and is
    // dropped otherwise. The empty case above must come first, as back() needs an entry.
    if (d >= distances.back()) {
      if (closestEnemies.size() < cap) {
        closestEnemies.push_back(e);
        distances.push_back(d);
      }
      continue;
    }
    // Just after the last held entry that is not farther: equal distances keep visit order.
    size_t at = distances.size();
    while (at > 0 && d < distances[at - 1]) --at;
    closestEnemies.insert(closestEnemies.begin() + static_cast<std::ptrdiff_t>(at), e);
    distances.insert(distances.begin() + static_cast<std::ptrdiff_t>(at), d);
    // One insertion exceeds the cap by at most one, so a single pop is enough. With a cap of 2 and
    // squared distances 9, 4, 1 the list goes 9, then 4 9, then 1 4 9, cut to 1 4.
    if (closestEnemies.size() > cap) {
      closestEnemies.pop_back();
      distances.pop_back();
    }
  }
  return !closestEnemies.empty();
}
