/*
 * Spawns floating texts through PopUpTextManager and steps the game clock to check how they move,
 * fade and vanish. The tests look the texts up as children of the manager's parent transform, so a
 * text counts as gone once it has left that parent. Every wait is measured against a life of one
 * second of scaled time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/TextRenderer.h"
#include "game/base/BaseFixture.h"
#include "game/base/popups/PopUpTextManager.h"

namespace {

using Base::BasePopUpText;
using Base::PopUpTextManager;

class Base_PopUpText : public basetest::BaseTest {
 protected:
  // The texts alive under the manager's parent, oldest first.
  std::vector<BasePopUpText*> Alive() const {
    // Children without a BasePopUpText component are skipped, so other objects under the parent do
    // not disturb the counts.
    std::vector<BasePopUpText*> out;
    engine::Transform& parent = *world.popUps->parent;
    for (int i = 0; i < parent.childCount(); ++i) {
      if (auto* p = parent.GetChild(i)->gameObject().GetComponent<BasePopUpText>()) out.push_back(p);
    }
    return out;
  }
};

TEST_F(Base_PopUpText, ATextRisesFadesAndIsGoneAfterASecond) {
  PopUpTextManager::PopUpText({2, 3}, "COMPLETED!", "Base/Hammer");
  ASSERT_EQ(Alive().size(), 1u);
  BasePopUpText& p = *Alive()[0];
  EXPECT_EQ(p.text->text, "COMPLETED!");
  const engine::Vector3 start = p.transform().position();
  EXPECT_NEAR((engine::Vector2{start.x, start.y} - engine::Vector2{2, 3}).magnitude(), 0.5f, 1e-4f)
      << "it starts half a unit off the point";
  StepSeconds(0.5);
  ASSERT_EQ(Alive().size(), 1u);
  EXPECT_GT(p.transform().position().y, start.y);
  EXPECT_GT(p.text->color.a, 0.8f) << "still clear at half its life";
  // 0.5 + 0.55 = 1.05 seconds, just past the end of its life. The reference p is not used after
  // this step.
  StepSeconds(0.55);
  EXPECT_TRUE(Alive().empty());
}

TEST_F(Base_PopUpText, APausedGameHoldsTheTextStillUntilItGoesOn) {
  engine::Time::SetTimeScale(0);
  PopUpTextManager::PopUpText({0, 0}, " +12", "Base/Icons/Wood");
  ASSERT_EQ(Alive().size(), 1u);
  BasePopUpText& p = *Alive()[0];
  // One step at time scale 0 comes before the readings, so they describe a text that has already
  // been through a paused frame.
  Step();
  const engine::Vector3 held = p.transform().position();
  const float alpha = p.text->color.a;
  StepSeconds(3);
  ASSERT_EQ(Alive().size(), 1u) << "a pause does not use its second up";
  EXPECT_EQ(p.transform().position(), held);
  EXPECT_EQ(p.text->color.a, alpha);
  engine::Time::SetTimeScale(1);
  StepSeconds(1.1);
  EXPECT_TRUE(Alive().empty());
}

TEST_F(Base_PopUpText, TwoTextsFromOnePointStartApartAndDriftApart) {
  PopUpTextManager::PopUpText({1, 1}, "a", "");
  PopUpTextManager::PopUpText({1, 1}, "b", "");
  ASSERT_EQ(Alive().size(), 2u);
  const engine::Vector3 a0 = Alive()[0]->transform().position(), b0 = Alive()[1]->transform().position();
  EXPECT_GT((a0 - b0).magnitude(), 1e-3f);
  // Each text starts 0.5 from the shared point, so the two are at most 0.5 + 0.5 = 1 apart. The
  // 1e-4 allows for float rounding.
  EXPECT_LE((a0 - b0).magnitude(), 1.0f + 1e-4f);
  StepSeconds(0.8);
  ASSERT_EQ(Alive().size(), 2u);
  EXPECT_NE(Alive()[0]->transform().position(), Alive()[1]->transform().position());
}

}  // namespace
