#pragma once
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

// Value types a tweener can interpolate.
template <typename T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                     std::is_same_v<T, Color>;

namespace detail {
inline float TweenLerp(float a, float b, float e) { return a + (b - a) * e; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float e) { return Vector2::LerpUnclamped(a, b, e); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float e) { return Vector3::LerpUnclamped(a, b, e); }
inline Color TweenLerp(Color a, Color b, float e) {
  return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
}
}  // namespace detail

// Drives one value from its current value (read at start) to `end` through a getter and a
// setter. The setter is called only while the target (if any) lives.
template <TweenValue T>
class Tweener final : public Tween {
 public:
  Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

  T startValue() const { return start_; }
  T endValue() const { return end_; }

 protected:
  void Startup() override { start_ = getter_(); }
  void Apply(float time, int) override { setter_(detail::TweenLerp(start_, end_, EasedFraction(time))); }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace engine
