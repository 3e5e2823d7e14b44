/*
 * Tests the object that closes the other panels when one opens and slides the footer and sidebar
 * off screen and back. Each test loads a small scene whose panels do nothing but write their names
 * to a global list when closed. Tests then call the static functions and read that list, the bar
 * positions and the isHiding flag. The list of panels is gathered as the scene starts, so the
 * panels have to exist in the scene before it is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/PanelCloserOpener.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Names in the order Close was called. It is shared by all panels and outlives a test, so SetUp
// clears it.
std::vector<std::string> g_closed;

struct Panel : engine::Component, IClose {
  void Close() override { g_closed.push_back(name()); }
};

class Shell_Panels : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_closed.clear();
    // The builder runs when the scene loads, not here; it fills the fixture's footer and sidebar
    // pointers, which stay null until then.
    engine::SceneManager::RegisterScene("PanelsTestBase", [this](engine::Scene&) {
      for (const char* n : {"quests", "shop", "page", "tile"}) GameObject::Create(n).AddComponent<Panel>();
      GameObject& hidden = GameObject::Create("hidden panel");
      hidden.AddComponent<Panel>();
      hidden.SetActive(false);
      GameObject& ui = GameObject::Create("ui");
      auto& p = ui.AddComponent<PanelCloserOpener>();
      footer = &RectTransform::Of(GameObject::Create("footer", &ui.transform()));
      sidebar = &RectTransform::Of(GameObject::Create("sidebar", &ui.transform()));
      p.footer = engine::Ref<RectTransform>(footer);
      p.sidebar = engine::Ref<RectTransform>(sidebar);
    });
    engine::SceneManager::LoadSceneAsync("PanelsTestBase");
    Step(2);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use inst without
    // checking it.
    ASSERT_TRUE(PanelCloserOpener::inst);
  }
  // Searches the closer's own list, not the scene, so a panel it never collected gives null.
  Panel* Find(const std::string& name) {
    for (auto& ref : PanelCloserOpener::inst->closeObjects) {
      auto* p = dynamic_cast<Panel*>(ref.get());
      if (p && p->name() == name) return p;
    }
    return nullptr;
  }
  RectTransform* footer = nullptr;
  RectTransform* sidebar = nullptr;
};

TEST_F(Shell_Panels, OpeningAPanelClosesEveryOtherOneAndLeavesTheFooter) {
  EXPECT_EQ(PanelCloserOpener::inst->closeObjects.size(), 5u) << "inactive panels too";
  PanelCloserOpener::CloseOtherOnOpen(Find("quests"), false);
  // The opened panel is left out, and the others close in list order.
  EXPECT_EQ(g_closed, (std::vector<std::string>{"shop", "page", "tile", "hidden panel"}));
  Step(30);
  EXPECT_EQ(footer->anchoredPosition(), Vector2::zero());
  EXPECT_FALSE(PanelCloserOpener::inst->isHiding);

  // A panel made later is not in the list.
  GameObject::Create("late").AddComponent<Panel>();
  g_closed.clear();
  PanelCloserOpener::CloseOtherOnOpen(Find("shop"), true);
  // Five panels are listed and the opened one is skipped, which leaves four; the late panel would
  // have made it five.
  EXPECT_EQ(g_closed.size(), 4u);
  EXPECT_TRUE(PanelCloserOpener::inst->isHiding);
}

TEST_F(Shell_Panels, HideAndShowSlideTheFooterAndSidebarInASixthOfASecond) {
  PanelCloserOpener::HideUI();  // the first step runs at once
  PanelCloserOpener::HideUI();  // a second call starts no second movement
  EXPECT_GT(footer->anchoredPosition().y, -500.0f);
  // A slide takes ten steps of 1/60 s. One ran inside HideUI, these eight make nine, and the next
  // one arrives.
  Step(8);
  EXPECT_GT(footer->anchoredPosition().y, -500.0f);
  Step(1);
  EXPECT_EQ(footer->anchoredPosition(), (Vector2{0, -500}));
  EXPECT_EQ(sidebar->anchoredPosition(), (Vector2{220, 0}));

  // Moved elsewhere in between: a second hide would snap it back; there is none.
  footer->SetAnchoredPosition({0, -400});
  PanelCloserOpener::HideUI();
  // Ten steps would be enough for a whole slide, so a second hide would have shown by now.
  Step(10);
  EXPECT_EQ(footer->anchoredPosition(), (Vector2{0, -400}));

  PanelCloserOpener::ShowUI();
  // Nine steps plus the one run inside ShowUI make the same ten as for hiding.
  Step(9);
  EXPECT_EQ(footer->anchoredPosition(), Vector2::zero());
  EXPECT_EQ(sidebar->anchoredPosition(), Vector2::zero());
  EXPECT_FALSE(PanelCloserOpener::inst->isHiding);
}

}  // namespace
