// The component helpers of the tween manager.
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rotation the short way: the end is taken relative to the start when the tween starts.
class AngleTweener final : public Tween {
 public:
  AngleTweener(Ref<Transform> t, bool world, float end, float duration)
      : Tween(duration), t_(std::move(t)), world_(world), end_(end) {}

 protected:
  void Startup() override {
    start_ = world_ ? t_->rotation() : t_->localRotation();
    // From 350 to 10 degrees this is +20, not -340. It is worked out at the start, so a rotation
    // changed during the delay is taken into account.
    delta_ = Mathf::DeltaAngle(start_, end_);
  }
  void Apply(float time, int) override {
    // The fraction is not clamped, so back and elastic eases swing past the end angle.
    const float a = start_ + delta_ * EasedFraction(time);
    if (world_) {
      t_->SetRotation(a);
    } else {
      t_->SetLocalRotation(a);
    }
  }

 private:
  Ref<Transform> t_;
  bool world_;
  float end_;
  float start_ = 0.0f;
  float delta_ = 0.0f;
};

// Moves through random offsets around the start position and back to it. The path is
// drawn when the shake starts, as straight legs of equal length in time.
class Shaker final : public Tween {
 public:
  Shaker(Ref<Transform> t, float duration, float strength, int vibrato, float randomness, bool snapping, bool fadeOut)
      : Tween(duration),
        t_(std::move(t)),
        strength_(strength),
        vibrato_(vibrato),
        randomness_(randomness),
        snapping_(snapping),
        fadeOut_(fadeOut) {
    // Replaces the base default OutQuad, which would rush the first legs and stretch the last.
    // SetEase can still change it afterwards.
    ease_ = Ease::Linear;
  }

 protected:
  // Runs once per tween, so every loop replays the same random path around the same origin.
  void Startup() override {
    origin_ = t_->position();
    // vibrato_ counts legs per second: 10 over 0.5 s gives 5 legs. Two is the least that can leave
    // the origin and come back.
    const int legs = std::max(2, static_cast<int>(static_cast<float>(vibrato_) * duration_));
    points_.assign(1, Vector3{});
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < legs - 1; ++i) {
      // Each leg aims at the opposite side of the last one, up to randomness_ degrees off: after
      // 30 comes -150, give or take that much. Zero randomness shakes along one line.
      if (i > 0) angle = angle - 180.0f + Random::Range(-randomness_, randomness_);
      // With strength 8 and 4 legs, the three offsets are 8, 6 and 4 long, and then the path
      // returns to 0.
      const float s = fadeOut_ ? strength_ * (1.0f - static_cast<float>(i) / static_cast<float>(legs)) : strength_;
      Vector2 d = Vector2::FromAngle(angle) * s;
      // Rounding comes after scaling, so offsets below half a unit on an axis become 0 and a weak
      // shake may not move at all.
      if (snapping_) d = {std::round(d.x), std::round(d.y)};
      points_.push_back(Vector3{d.x, d.y, 0.0f});
    }
    // The closing zero offset puts the transform back on origin_ at the end.
    points_.push_back(Vector3{});
  }
  void Apply(float time, int) override {
    const float f = duration_ > 0.0f ? EaseValue(ease_, time / duration_, easeParams_) : 1.0f;
    const float legs = static_cast<float>(points_.size() - 1);
    // Eases that leave [0, 1] would otherwise point outside the path.
    const float at = Mathf::Clamp(f * legs, 0.0f, legs);
    // At the very end at equals legs, which has no leg after it. With 5 points, at = 4 picks leg 3
    // with fraction 1, the last point. Startup makes at least 3 points, so the subtraction cannot
    // wrap.
    const size_t i = std::min(static_cast<size_t>(at), points_.size() - 2);
    const Vector3 offset = Vector3::LerpUnclamped(points_[i], points_[i + 1], at - static_cast<float>(i));
    // Placed from origin_ each time rather than added to the current position, so errors do not
    // build up. Anything else that moves the transform meanwhile is overwritten.
    t_->SetPosition(origin_ + offset);
  }

 private:
  Ref<Transform> t_;
  float strength_;
  int vibrato_;
  float randomness_;
  bool snapping_;
  bool fadeOut_;
  Vector3 origin_{};
  std::vector<Vector3> points_;
};

// Turns a getter and setter on a component into a tween of T. The component is held through a Ref
// and also set as the tween's target, so its destruction stops the tween and Kill by target finds
// it. T comes first so that callers name it and leave the other types to be deduced.
template <TweenValue T, typename Target, typename Get, typename Set>
Tween& Bound(Target& target, Get get, Set set, T end, float duration) {
  Ref<Target> ref(&target);
  return Tweens::To<T>([ref, get] { return get(*ref); }, [ref, set](T v) { set(*ref, v); }, end, duration)
      .SetTarget(target);
}
// One coordinate of the world or local position.
Tween& MoveAxis(Transform& t, bool world, int axis, float end, float d) {
  // Shared by the getter and the setter, so both work in the same space.
  auto get = [world](const Transform& x) { return world ? x.position() : x.localPosition(); };
  return Bound<float>(
      t, [get, axis](Transform& x) { return axis == 0 ? get(x).x : get(x).y; },
      [get, world, axis](Transform& x, float v) {
        // The position is read afresh at each step and only one coordinate replaced, so MoveX and
        // MoveY can run on one transform together.
        Vector3 p = get(x);
        (axis == 0 ? p.x : p.y) = v;
        if (world) {
          x.SetPosition(p);
        } else {
          x.SetLocalPosition(p);
        }
      },
      end, d);
}
}  // namespace

// Writes all three coordinates at each step, so it overrides a MoveX or MoveY running on the same
// transform.
Tween& Tweens::Move(Transform& t, Vector3 end, float d) {
  return Bound<Vector3>(t, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); },
                        end, d);
}
Tween& Tweens::MoveX(Transform& t, float end, float d) { return MoveAxis(t, true, 0, end, d); }
Tween& Tweens::MoveY(Transform& t, float end, float d) { return MoveAxis(t, true, 1, end, d); }
Tween& Tweens::LocalMove(Transform& t, Vector3 end, float d) {
  return Bound<Vector3>(
      t, [](Transform& x) { return x.localPosition(); }, [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }, end, d);
}
Tween& Tweens::LocalMoveX(Transform& t, float end, float d) { return MoveAxis(t, false, 0, end, d); }
Tween& Tweens::LocalMoveY(Transform& t, float end, float d) { return MoveAxis(t, false, 1, end, d); }

Tween& Tweens::AnchorPos(RectTransform& rt, Vector2 end, float d) {
  return Bound<Vector2>(
      rt, [](RectTransform& x) { return x.anchoredPosition(); },
      [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); }, end, d);
}
// As with MoveX, the other coordinate is read at each step, so a tween on y can run alongside.
Tween& Tweens::AnchorPosX(RectTransform& rt, float end, float d) {
  return Bound<float>(
      rt, [](RectTransform& x) { return x.anchoredPosition().x; },
      [](RectTransform& x, float v) { x.SetAnchoredPosition({v, x.anchoredPosition().y}); }, end, d);
}
Tween& Tweens::AnchorPosY(RectTransform& rt, float end, float d) {
  return Bound<float>(
      rt, [](RectTransform& x) { return x.anchoredPosition().y; },
      [](RectTransform& x, float v) { x.SetAnchoredPosition({x.anchoredPosition().x, v}); }, end, d);
}
Tween& Tweens::SizeDelta(RectTransform& rt, Vector2 end, float d) {
  return Bound<Vector2>(
      rt, [](RectTransform& x) { return x.sizeDelta(); }, [](RectTransform& x, Vector2 v) { x.SetSizeDelta(v); }, end,
      d);
}

Tween& Tweens::Scale(Transform& t, Vector3 end, float d) {
  return Bound<Vector3>(
      t, [](Transform& x) { return x.localScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, end, d);
}
// The same factor goes to z as well, not only to x and y.
Tween& Tweens::Scale(Transform& t, float end, float d) { return Scale(t, Vector3{end, end, end}, d); }

// Uses its own tween class instead of Bound because the end depends on the start: blending the
// plain numbers from 350 to 10 would turn the long way round.
Tween& Tweens::Rotate(Transform& t, float endDegrees, float d) {
  return Adopt(std::make_shared<AngleTweener>(Ref<Transform>(&t), true, endDegrees, d)).SetTarget(t);
}
Tween& Tweens::LocalRotate(Transform& t, float endDegrees, float d) {
  return Adopt(std::make_shared<AngleTweener>(Ref<Transform>(&t), false, endDegrees, d)).SetTarget(t);
}

// Touches alpha alone and leaves the other channels to whoever sets them.
Tween& Tweens::Fade(Graphic& g, float endAlpha, float d) {
  return Bound<float>(
      g, [](Graphic& x) { return x.color.a; }, [](Graphic& x, float v) { x.color.a = v; }, endAlpha, d);
}
Tween& Tweens::Fade(CanvasGroup& group, float endAlpha, float d) {
  return Bound<float>(
      group, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, float v) { x.SetAlpha(v); }, endAlpha, d);
}
// Blends alpha along with the other channels, so a Fade on the same graphic at the same time would
// compete with it.
Tween& Tweens::ColorTo(Graphic& g, Color end, float d) {
  return Bound<Color>(
      g, [](Graphic& x) { return x.color; }, [](Graphic& x, Color v) { x.color = v; }, end, d);
}

// Shakes the world position in x and y, leaving z at its start value. strength is the length of
// the largest offset, vibrato the legs per second and randomness an angle in degrees. The centre
// is read when the tween starts, so after a delay it is the position at that moment.
Tween& Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                             bool snapping, bool fadeOut) {
  return Adopt(std::make_shared<Shaker>(Ref<Transform>(&t), duration, strength, vibrato, randomness, snapping, fadeOut))
      .SetTarget(t);
}

}  // namespace engine
