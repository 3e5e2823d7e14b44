/*
 * Checks the easing curves from several sides: end points and clamping, fixed values at the
 * middle, and the overshoot setting of the back curve. A symmetry test ties each family's in, out
 * and in-out forms together. It thereby extends the few fixed values to other times, as an error
 * in one form breaks its match with another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct Family {
  const char* name;
  Ease in, out, inOut;
};
const std::vector<Family> kFamilies = {
    {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

TEST(Engine_Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
  // Walks the underlying integers, which relies on an enumeration without gaps that ends at
  // InOutBounce; an enumerator added after that one would go untested.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    const Ease ease = static_cast<Ease>(e);
    EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-6f) << e;
    EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-6f) << e;
    EXPECT_NEAR(EaseValue(ease, -0.5f), 0.0f, 1e-6f) << e;
    EXPECT_NEAR(EaseValue(ease, 1.5f), 1.0f, 1e-6f) << e;
  }
}

TEST(Engine_Ease, KnownValuesAtTheMiddle) {
  struct Case {
    Ease ease;
    float expected;
  };
  // The powers can be checked by hand: InCubic is 0.5 cubed, 0.125, and OutCubic is 1 - 0.125 =
  // 0.875. Back and elastic leave the 0 to 1 range, so results must not be clamped.
  const Case cases[] = {
      {Ease::Linear, 0.5f},         {Ease::InSine, 0.2928932f},   {Ease::OutSine, 0.7071068f},
      {Ease::InOutSine, 0.5f},      {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
      {Ease::InCubic, 0.125f},      {Ease::OutCubic, 0.875f},     {Ease::InQuart, 0.0625f},
      {Ease::OutQuart, 0.9375f},    {Ease::InQuint, 0.03125f},    {Ease::OutQuint, 0.96875f},
      {Ease::InExpo, 0.03125f},     {Ease::OutExpo, 0.96875f},    {Ease::InCirc, 0.1339746f},
      {Ease::OutCirc, 0.8660254f},  {Ease::InBack, -0.0876975f},  {Ease::OutBack, 1.0876975f},
      {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
      {Ease::InBounce, 0.234375f},  {Ease::OutBounce, 0.765625f}, {Ease::InOutBounce, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.expected, 2e-5f) << static_cast<int>(c.ease);
  }
}

TEST(Engine_Ease, OutMirrorsInAndInOutJoinsHalvesOfBoth) {
  for (const Family& f : kFamilies) {
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      // For Quad at t = 0.3, in(0.7) is 0.49, so out(0.3) must be 0.51.
      EXPECT_NEAR(EaseValue(f.out, t), 1.0f - EaseValue(f.in, 1.0f - t), 2e-5f) << f.name << " t=" << t;
    }
    // Back and elastic in-out use wider parameters than their halves, by design.
    if (f.in == Ease::InBack || f.in == Ease::InElastic) continue;
    for (float t : {0.1f, 0.25f, 0.4f}) {
      // For Quad at t = 0.25, in(0.5) is 0.25, so the in-out curve gives 0.125 there and 0.875 at
      // t = 0.75.
      EXPECT_NEAR(EaseValue(f.inOut, t), 0.5f * EaseValue(f.in, 2.0f * t), 2e-5f) << f.name << " t=" << t;
      EXPECT_NEAR(EaseValue(f.inOut, 1.0f - t), 1.0f - 0.5f * EaseValue(f.in, 2.0f * t), 2e-5f) << f.name;
    }
  }
}

TEST(Engine_Ease, BackOvershootIsAParameter) {
  EaseParams none;
  none.overshoot = 0.0f;
  // The back curve is (s + 1)t³ - st² for overshoot s; at s = 0 only t³ is left, and 0.5 cubed is
  // 0.125.
  EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, none), 0.125f, 1e-6f) << "no overshoot is a cubic";
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f) << "the default dips below 0";
}

}  // namespace
}  // namespace engine
