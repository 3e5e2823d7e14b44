#pragma once
#include <array>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/random/Random.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine
class EnemyStats;

// Shared helpers of the run. Random picks use the engine's one generator: an integer draw in
// [a, b) excludes b, a float draw in [a, b] includes both ends. An empty collection yields
// the element type's default (0, none).
class ExtentionMethods {
 public:
  // The camera of the in-view tests; set to the run's main camera at run start.
  static inline engine::Ref<engine::Camera> cam;

  template <typename T>
  static T GetRandom(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }
  template <typename T, size_t N>
  static T GetRandom(const std::array<T, N>& array) {
    if constexpr (N == 0) {
      return T{};
    } else {
      return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(N)))];
    }
  }
  template <typename T, typename Less>
  static T GetRandom(const std::set<T, Less>& set) {
    return GetRandom(std::vector<T>(set.begin(), set.end()));
  }
  // Maps: the values in the map's own order, each as likely as any other.
  template <typename K, typename V, typename Less>
  static V GetRandom(const std::map<K, V, Less>& map) {
    std::vector<V> values;
    values.reserve(map.size());
    for (const auto& [k, v] : map) values.push_back(v);
    return GetRandom(values);
  }
  template <typename K, typename V, typename Less>
  static K GetRandomKey(const std::map<K, V, Less>& map) {
    std::vector<K> keys;
    keys.reserve(map.size());
    for (const auto& [k, v] : map) keys.push_back(k);
    return GetRandom(keys);
  }
  // Throws std::out_of_range for an empty list.
  template <typename T>
  static const T& GetLast(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("GetLast of an empty list");
    return list.back();
  }

  // Status shortcuts: through the enemy's status manager when the health component exists.
  static void ApplyBurn(EnemyStats* stats, int amount);
  static void ApplyChill(EnemyStats* stats, int amount);
  static void ApplySlow(EnemyStats* stats, float duration);
  static void ApplyStun(EnemyStats* stats, float duration, float damage);
  static void ApplyBlessing(EnemyStats* stats);

  // True when a float draw in [0, 1] is below `percentage` (a fraction).
  static bool PercentCheck(float percentage);
  static float BottomClamp(float& f, float bottom);
  static float TopClamp(float& f, float top);
  static float Clamp(float& f, float bottom, float top);
  static void MakeToTime(float totalSeconds, int& hours, int& minutes, float& seconds);
  static void SetAlpha(engine::Color& color, float alpha);

  // The point's viewport position through `cam` lies in [0, 1] on both axes, edges included.
  // False without a camera.
  static bool IsInView(engine::Vector2 point);
  static bool IsInView(engine::Vector3 point);

  // Calls `fn` for each collider of a copy of the collection (so `fn` may change the
  // collection), skipping missing colliders and those whose object is inactive. A failure
  // of `fn` stops the loop with a failure naming the collider: "<name> -\n<failure>".
  using ColliderAction = std::function<void(engine::Collider2D&)>;
  static void LoopThrough(const std::vector<engine::Collider2D*>& colliders, const ColliderAction& fn);
  static void LoopThrough(const std::vector<engine::Ref<engine::Collider2D>>& colliders, const ColliderAction& fn);
  static void LoopThrough(const std::set<engine::Ref<engine::Collider2D>>& colliders, const ColliderAction& fn);
  // The array form: a missing callback fails with "Here"; a failure on a collider whose
  // object no longer exists fails with "GO".
  static void LoopThrough(std::span<engine::Collider2D* const> colliders, const ColliderAction& fn);
};
