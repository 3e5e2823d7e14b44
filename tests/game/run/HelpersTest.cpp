/*
 * Checks the run's small helpers: random picks, chance rolls, clamps, time splitting, eased
 * blends, the view test, the guarded collider loop and the image mask for touches. Most are static
 * functions called directly with small inputs whose results can be worked out by hand. Random
 * helpers are checked by counting many draws against a tolerance. The view test reads a shared
 * static camera, and the mask works through the hit test of the image on its object.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/TempAssetDir.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/helpers/ImageAplhaMask.h"
#include "game/run/helpers/NewMath.h"
#include "RunFixture.h"

namespace {

using engine::Vector2;

class Run_Helpers : public run_testing::RunTest {};

// Random picks from an empty collection give the element type's default value, whereas asking for
// the last element of an empty list throws.
TEST_F(Run_Helpers, RandomPicksOfEmptyAndSingleCollections) {
  EXPECT_EQ(ExtentionMethods::GetRandom(std::vector<engine::GameObject*>{}), nullptr);
  EXPECT_EQ(ExtentionMethods::GetRandom(std::vector<int>{}), 0);
  EXPECT_EQ(ExtentionMethods::GetRandom(std::set<int>{42}), 42);
  EXPECT_EQ(ExtentionMethods::GetRandom(std::map<std::string, int>{}), 0);
  EXPECT_EQ(ExtentionMethods::GetRandomKey(std::map<std::string, int>{}), "");
  EXPECT_THROW(ExtentionMethods::GetLast(std::vector<int>{}), std::out_of_range);
  EXPECT_EQ(ExtentionMethods::GetLast(std::vector<int>{1, 2, 3}), 3);
}

TEST_F(Run_Helpers, PicksAreUniformOverElements) {
  const std::map<std::string, int> weighted{{"a", 0}, {"b", 1}, {"c", 1}};  // values repeat; keys do not
  // The keys are distinct but the value 1 appears twice, so a fair pick over entries yields it two
  // times in three, about 2000 of 3000. A pick over distinct values would give about 1500.
  std::array<int, 3> seen{};
  int ones = 0;
  for (int i = 0; i < 3000; ++i) {
    ++seen[static_cast<size_t>(ExtentionMethods::GetRandom(std::array<int, 3>{0, 1, 2}))];
    ones += ExtentionMethods::GetRandom(weighted);
  }
  // The standard deviation here is about 26, so a tolerance of 120 leaves more than four of them
  // before chance alone fails the test.
  for (int n : seen) EXPECT_NEAR(n, 1000, 120);
  EXPECT_NEAR(ones, 2000, 120) << "each value as likely as any other";
}

TEST_F(Run_Helpers, ChanceAndClamps) {
  int hits = 0;
  for (int i = 0; i < 1000; ++i) {
    // A chance of 0 must never hit and a chance above 1 must hit every time, so both are checked
    // on each pass, not on average.
    EXPECT_FALSE(ExtentionMethods::PercentCheck(0.0f));
    EXPECT_TRUE(ExtentionMethods::PercentCheck(1.5f));
    hits += ExtentionMethods::PercentCheck(0.25f) ? 1 : 0;
  }
  EXPECT_NEAR(hits, 250, 60);
  // The clamps take the variable by reference: they change it and also return the new value.
  float f = 5;
  EXPECT_EQ(ExtentionMethods::Clamp(f, 0, 3), 3);
  EXPECT_EQ(f, 3) << "written back";
  f = -1;
  EXPECT_EQ(ExtentionMethods::BottomClamp(f, 0), 0);
  f = 9;
  EXPECT_EQ(ExtentionMethods::TopClamp(f, 4), 4);
}

TEST_F(Run_Helpers, MakeToTimeSplitsHoursMinutesAndSeconds) {
  struct Case {
    float total;
    int h, m;
    float s;
  };
  for (const Case c : {Case{3600 + 125.5f, 1, 2, 5.5f}, Case{59.9f, 0, 0, 59.9f}, Case{7200, 2, 0, 0}}) {
    // The outputs start at -1, so a part that should be 0 has to be written. 3725.5 seconds splits
    // into 1 hour, 2 minutes and 5.5 seconds.
    int h = -1, m = -1;
    float s = -1;
    ExtentionMethods::MakeToTime(c.total, h, m, s);
    EXPECT_EQ(h, c.h) << c.total;
    EXPECT_EQ(m, c.m) << c.total;
    EXPECT_NEAR(s, c.s, 1e-3f) << c.total;
  }
}

TEST_F(Run_Helpers, EasedBlends) {
  const Vector2 a{0, 0}, b{4, 8};
  // Despite the names, the default curves are quadratic: 1 - (1 - 0.5)^2 = 0.75 here, and 0.5^2 =
  // 0.25 for the next one.
  EXPECT_EQ(NewMath::Vector2InverseCube(a, b, 0.5f), (Vector2{3, 6})) << "75 % of the way";
  EXPECT_EQ(NewMath::Vector2Cubed(a, b, 0.5f), (Vector2{1, 2})) << "25 %";
  EXPECT_EQ(NewMath::Vector2SmoothStep(a, b, 0.5f), (Vector2{2, 4}));
  EXPECT_EQ(NewMath::Vector2Lerp(a, b, 2.0f), b) << "t is clamped";
  // The last argument is a further power on the curve: (0.5^2)^2 = 1/16, and 1/16 of 16 is 1. The
  // inverse curve takes the matching root instead, the square root of 0.75.
  EXPECT_FLOAT_EQ(NewMath::Cubed(0, 16, 0.5f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(NewMath::InverseCube(0, 1, 0.5f, 2.0f), std::sqrt(0.75f));
  EXPECT_EQ(NewMath::RandomDirectionNormalized(0.0f), Vector2::zero());
  EXPECT_NEAR(NewMath::RandomDirectionNormalized(3.0f).magnitude(), 1.0f, 1e-5f);
}

TEST_F(Run_Helpers, InViewIncludesTheScreensEdge) {
  auto& go = engine::GameObject::Create("Camera");
  auto& cam = go.AddComponent<engine::Camera>();
  cam.SetOrthographicSize(5.0f);
  go.transform().SetPosition({0, 0, -10});
  ExtentionMethods::cam = &cam;
  // An orthographic size is half the view's height, so half the width is 5 * 1920 / 1080, about
  // 8.89. A point exactly on the edge still counts as in view.
  const float halfWidth = 5.0f * 1920.0f / 1080.0f;
  EXPECT_TRUE(ExtentionMethods::IsInView(Vector2{halfWidth, 5.0f}));
  EXPECT_TRUE(ExtentionMethods::IsInView(engine::Vector3{-halfWidth, -5.0f, 3.0f}));
  EXPECT_FALSE(ExtentionMethods::IsInView(Vector2{halfWidth + 0.01f, 0}));
  ExtentionMethods::cam.reset();
  EXPECT_FALSE(ExtentionMethods::IsInView(Vector2{0, 0})) << "no camera, nothing in view";
}

TEST_F(Run_Helpers, LoopThroughWalksACopyAndSkipsInactiveColliders) {
  auto collider = [](const char* name) -> engine::Collider2D* {
    return &engine::GameObject::Create(name).AddComponent<engine::CircleCollider2D>();
  };
  std::vector<engine::Collider2D*> list{collider("a"), collider("b"), collider("c")};
  list[1]->gameObject().SetActive(false);
  std::vector<std::string> visited;
  ExtentionMethods::LoopThrough(list, [&](engine::Collider2D& c) {
    visited.push_back(c.name());
    // Emptying the list inside the callback would end or break a loop that ran over the caller's
    // own list; here "c" must still be visited.
    list.clear();  // the loop runs over its own copy
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"a", "c"}));

  std::vector<engine::Collider2D*> again{collider("d"), collider("e")};
  try {
    ExtentionMethods::LoopThrough(again, [](engine::Collider2D& c) {
      if (c.name() == "e") throw std::runtime_error("boom");
    });
    ADD_FAILURE() << "the failure passes on";
  } catch (const std::runtime_error& e) {
    // An exception from the callback is passed on with the collider's name put in front, which
    // tells which element failed.
    EXPECT_STREQ(e.what(), "e -\nboom");
  }

  std::array<engine::Collider2D*, 1> array{collider("f")};
  EXPECT_THROW(ExtentionMethods::LoopThrough(std::span<engine::Collider2D* const>(array), nullptr), std::invalid_argument);
  try {
    ExtentionMethods::LoopThrough(std::span<engine::Collider2D* const>(array), [](engine::Collider2D& c) {
      // With the collider destroyed before the throw, its name can no longer be read, so the
      // message falls back to a fixed text.
      engine::DestroyImmediate(&c.gameObject());
      throw std::runtime_error("late");
    });
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "GO");
  }
}

TEST_F(Run_Helpers, AnAlphaMaskLetsTouchesThroughWhereItsImageIsClear) {
  engine::testing::TempAssetDir assets;
  assets.Write("Sprites/RoundButton.json", R"({"standIn": {"shape": "Circle", "color": "#D9A441"}})");
  engine::Screen::Driver::SetSize(1000, 800);
  engine::GameObject& canvas = engine::GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& button = engine::GameObject::Create("Round Button", &canvas.transform());
  engine::RectTransform::Of(button).SetSizeDelta({100, 100});  // 450..550 x 350..450 on screen
  engine::Image& image = button.AddComponent<engine::Image>();
  image.sprite = "RoundButton";
  // The circle has radius 50 around (500, 400). The corner point is 45 off on both axes, about 64
  // from the centre: inside the rectangle but outside the circle.
  const engine::Vector2 corner{455, 445}, middle{500, 400};
  auto& mask = button.AddComponent<ImageAplhaMask>();
  EXPECT_FALSE(image.HitTest(corner)) << "outside the drawn circle";
  EXPECT_TRUE(image.HitTest(middle));
  // Switching the mask off or on must take effect on the next hit test, with no frame stepped in
  // between.
  mask.SetEnabled(false);
  EXPECT_TRUE(image.HitTest(corner)) << "the whole rectangle again";
  mask.SetEnabled(true);
  EXPECT_FALSE(image.HitTest(corner));
}

}  // namespace
