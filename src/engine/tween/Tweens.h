#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Transform;

// The tween manager. It advances every running tween once per frame (after the components'
// Update and the routines), each in its own time base (see Tween). Returned references are
// for chaining settings at once; see Tween for their lifetime. Durations are seconds.
class Tweens {
 public:
  // Any value with a getter and a setter.
  template <TweenValue T, typename Getter, typename Setter>
  static Tween& To(Getter&& getter, Setter&& setter, T end, float duration) {
    return Adopt(std::make_shared<Tweener<T>>(std::function<T()>(std::forward<Getter>(getter)),
                                              std::function<void(T)>(std::forward<Setter>(setter)), end, duration));
  }
  static Sequence& NewSequence();

  // Helpers; each tween targets the component it animates.
  static Tween& Move(Transform& t, Vector3 end, float duration);
  static Tween& MoveX(Transform& t, float end, float duration);
  static Tween& MoveY(Transform& t, float end, float duration);
  static Tween& LocalMove(Transform& t, Vector3 end, float duration);
  static Tween& LocalMoveX(Transform& t, float end, float duration);
  static Tween& LocalMoveY(Transform& t, float end, float duration);
  static Tween& AnchorPos(RectTransform& rt, Vector2 end, float duration);
  static Tween& AnchorPosX(RectTransform& rt, float end, float duration);
  static Tween& AnchorPosY(RectTransform& rt, float end, float duration);
  static Tween& SizeDelta(RectTransform& rt, Vector2 end, float duration);
  static Tween& Scale(Transform& t, Vector3 end, float duration);
  static Tween& Scale(Transform& t, float end, float duration);
  // z rotation in degrees, the short way round.
  static Tween& Rotate(Transform& t, float endDegrees, float duration);
  static Tween& LocalRotate(Transform& t, float endDegrees, float duration);
  // Alpha of an image's or a text's colour, or of a canvas group.
  static Tween& Fade(Graphic& g, float endAlpha, float duration);
  static Tween& Fade(CanvasGroup& group, float endAlpha, float duration);
  static Tween& ColorTo(Graphic& g, Color end, float duration);
  // Shakes the world position around where it stood at the start and returns there:
  // `vibrato` moves per second, each in a direction within `randomness` degrees of the
  // reverse of the previous one, `strength` units far (shrinking to 0 with fadeOut);
  // `snapping` rounds the offsets to whole units. Draws from the shared Random.
  static Tween& ShakePosition(Transform& t, float duration, float strength, int vibrato = 10,
                              float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

  // Each returns how many running tweens it affected. Tweens inside sequences are reached
  // only through their sequence.
  static int Kill(std::string_view id, bool complete = false);
  static int Kill(const Object& target, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(std::string_view id);
  static int Complete(const Object& target);
  static bool IsTweening(std::string_view id);
  static bool IsTweening(const Object& target);
  static int ActiveCount();

  // Internal: registers a new tween with the manager.
  static Tween& Adopt(std::shared_ptr<Tween> tween);
};

}  // namespace engine
