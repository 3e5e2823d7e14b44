#pragma once

namespace engine {

// The standard easing curves (Robert Penner's set) plus linear.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// Curve parameters: `overshoot` for the back curves, `amplitude` and `period` (as a fraction
// of the duration; 0 picks 0.3, or 0.45 for in-out) for the elastic ones.
struct EaseParams {
  float overshoot = 1.70158f;
  float amplitude = 1.0f;
  float period = 0.0f;
};

// Eased progress for t in [0, 1]: 0 at 0 and 1 at 1; back and elastic curves leave [0, 1]
// in between. t outside [0, 1] is clamped.
float EaseValue(Ease ease, float t, const EaseParams& params = {});

}  // namespace engine
