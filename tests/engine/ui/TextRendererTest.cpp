/*
 * Checks the text commands that a label placed in the world puts on the draw list: position, size,
 * colour, layer and the cases where nothing is drawn. Label makes the object, a test changes its
 * fields, and WorldRuns builds a fresh frame and returns its runs, so a change shows up with the
 * next WorldRuns call.
 */
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TextMeasure.h"
#include "engine/ui/TextRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Engine_TextRenderer = testing::EngineTest;

std::vector<TextRun> WorldRuns() {
  Graphics::BuildFrame();
  std::vector<TextRun> runs;
  for (const auto& item : Graphics::lastDrawList().world()) {
    if (const auto* run = std::get_if<TextRun>(&item.command)) runs.push_back(*run);
  }
  return runs;
}

TextRenderer& Label(const char* text, Vector3 at) {
  auto& go = GameObject::Create("Label");
  go.transform().SetPosition(at);
  auto& t = go.AddComponent<TextRenderer>();
  t.text = text;
  t.fontSize = 5;
  return t;
}

TEST_F(Engine_TextRenderer, CentresItsTextOnTheTransformAtItsScaledSize) {
  TextRenderer& label = Label("123", {2, 3, 0});
  label.transform().SetLocalScale({-2, 2, 2});  // a flip does not mirror text
  label.transform().SetRotation(45.0f);
  label.color = Color(1, 0, 0, 0.5f);
  label.SetSortingLayerName("units");
  auto runs = WorldRuns();
  ASSERT_EQ(runs.size(), 1u);
  // The scale counts by magnitude, so -2 enlarges just as 2 does: 5 x 0.1 x 2 gives an em of 1
  // world unit.
  const float em = 5 * 0.1f * 2;
  EXPECT_FLOAT_EQ(runs[0].size, em);
  EXPECT_EQ(runs[0].text, "123");
  EXPECT_EQ(runs[0].color, Color(1, 0, 0, 0.5f));
  const float width = TextMeasure::Measure("123", em).x;
  EXPECT_NEAR(runs[0].position.x, 2.0f - width / 2, 1e-4f) << "centred across";
  FontMetrics m = TextMeasure::Metrics(em);
  // A run's y is its baseline: half a line height up from the centre reaches the top of the line,
  // and the ascent leads back down. The 45 degree turn does not enter into it.
  EXPECT_NEAR(runs[0].position.y, 3.0f + m.lineHeight / 2 - m.ascent, 0.05f * em) << "and up and down";
  EXPECT_NEAR(label.size().x, width, 1e-4f);
  EXPECT_EQ(Graphics::lastDrawList().world()[0].layer, SortingLayer::GetLayerValueFromName("units"));
}

TEST_F(Engine_TextRenderer, RichTextSplitsRunsAndNothingDrawsWhenInvisible) {
  TextRenderer& label = Label("<color=#00FF00>+5</color> xp", {0, 0, 0});
  auto runs = WorldRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, Color(0, 1, 0, 1));
  EXPECT_EQ(runs[1].color, Color::white());
  EXPECT_LT(runs[0].position.x, runs[1].position.x);

  label.richText = false;
  // With rich text off the tags are ordinary characters, so the whole string is one run.
  ASSERT_EQ(WorldRuns().size(), 1u);
  label.color = Color::clear();
  EXPECT_TRUE(WorldRuns().empty()) << "fully faded";
  // Colour, and later scale, are put back so that each empty result has a single cause.
  label.color = Color::white();
  label.transform().SetLocalScale({0, 0, 0});
  EXPECT_TRUE(WorldRuns().empty()) << "scaled to nothing";
  label.transform().SetLocalScale({1, 1, 1});
  label.text.clear();
  EXPECT_TRUE(WorldRuns().empty());
}

}  // namespace
}  // namespace engine
