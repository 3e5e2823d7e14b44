/*
 * Fills in a set of research levels, builds the tree from them and compares icon brightness, line
 * colour and empty sky in one picture. The data goes into the transfer object before the layout is
 * built, and the info panel is opened on a button of the finished tree. Steps in between let each
 * change take effect before the picture is taken.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/sdl/SdlScreenshot.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/MageTowerTalentData.h"
#include "game/base/research/BaseMageTowerTransfer.h"
#include "game/base/research/tree/MageTowerButton.h"
#include "game/base/research/tree/MageTowerLayout.h"
#include "game/base/research/tree/MageTowerManager.h"
#include "game/base/research/tree/MageTowerTalentInfo.h"
#include "screens/ScreenShots.h"
#include "support/EngineTest.h"

// The research tree drawn to pixels: researched levels bright with lit lines, available ones
// dimmed, the rest not drawn at all.
namespace {

using backend::sdl::Image;
using engine::Color;
using screen_testing::At;
using screen_testing::Luma;
using screen_testing::ScreenRect;

// Only the screen is set up here, because the test has to place its research data before the tree
// is built.
class Base_ResearchScreens : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    backend_ = screen_testing::HeadlessScreen(1920, 1080);
  }
  void TearDown() override {
    EngineTest::TearDown();
    backend_.reset();
  }
  // Gives the test the short name Shoot, but the picture comes from ShootFinished and not from the
  // shared Shoot that the other screen tests use.
  static Image Shoot() { return screen_testing::ShootFinished(); }
  static void Keep(const Image& img, const std::string& name) {
    const char* dir = std::getenv("EMBER_KEEP_SHOTS");
    const std::filesystem::path to = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path() / "research-screens";
    std::filesystem::create_directories(to);
    backend::sdl::SavePng(img, (to / name).string());
  }
  // The mean brightness of a button's icon on the screen.
  static float IconLight(const Image& img, const Base::MageTowerButton& b) {
    const engine::Rect r = ScreenRect(*b.icon->gameObject().GetComponent<engine::RectTransform>());
    float sum = 0;
    int n = 0;
    // Samples the middle of the icon, from 30% of each side up to about 70%, to stay off its
    // edges. Adding 0.1f repeatedly can land just past 0.7f and drop the last step, so n counts
    // the samples really taken and the mean holds either way.
    for (float fx = 0.3f; fx <= 0.7f; fx += 0.1f) {
      for (float fy = 0.3f; fy <= 0.7f; fy += 0.1f, ++n) sum += Luma(At(img, r.x + fx * r.width, r.y + fy * r.height));
    }
    return sum / static_cast<float>(n);
  }

 private:
  std::unique_ptr<backend::headless::Backend> backend_;
};

TEST_F(Base_ResearchScreens, TheTreeShowsResearchedAvailableAndHiddenNodes) {
  MageTowerTalentData r;
  // The levels below add up to 2 + 1 + 3 + 1 = 7, which leaves the 1 point that the label is
  // expected to show.
  r.talentPoints = 8;
  r.talentLevels.Set(0, 0, 2);  // Seer's Lodge II
  r.talentLevels.Set(1, 0, 1);  // Union HQ I
  r.talentLevels.Set(1, 1, 3);  // Market III
  r.talentLevels.Set(1, 2, 1);  // Trading Post
  Base::BaseMageTowerTransfer::Create().SetData(r, 240);
  Base::MageTowerManager& m = Base::MageTowerLayout::Build();
  Step(2);
  // Set takes the level reached, while the last index of buttonsSorted is that level minus one, so
  // [1][1][2] is Market III.
  Base::MageTowerTalentInfo::Show(*m.buttonsSorted[1][1][2]);
  Step();
  const Image img = Shoot();
  Keep(img, "research-tree.png");

  EXPECT_EQ(m.currentTalentPoints->text, "Research Points Available: 1");
  const Base::MageTowerButton& researched = *m.buttonsSorted[1][1][1];
  // Seer's Lodge stands at level 2, so index 2 is its next level: available but not researched.
  // Market at level 3 covers index 1 above, and the branch of [3][1] below has no level at all.
  const Base::MageTowerButton& available = *m.buttonsSorted[0][0][2];
  const Base::MageTowerButton& hidden = *m.buttonsSorted[3][1][0];
  EXPECT_GT(IconLight(img, researched), IconLight(img, available) + 0.08f) << "researched shines, available is dimmed";
  EXPECT_FALSE(hidden.gameObject().activeInHierarchy());
  // Where the hidden Theater I would sit, only the night sky shows.
  const engine::Rect spot = ScreenRect(*hidden.gameObject().GetComponent<engine::RectTransform>());
  // The hidden button is inactive, but its RectTransform can still be read to find the place it
  // would take.
  EXPECT_LT(Luma(At(img, spot.x + 0.5f * spot.width, spot.y + 0.5f * spot.height)), 0.3f);
  // The lit line into Market II is gold; the grey one into Seer's Lodge III is not.
  auto lineMiddle = [&](const Base::MageTowerButton& b) {
    // A line belongs to the button it leads into, so its colour tells that button's state.
    const engine::Rect l = ScreenRect(*b.line->gameObject().GetComponent<engine::RectTransform>());
    return At(img, l.x + 0.5f * l.width, l.y + 0.5f * l.height);
  };
  const Color lit = lineMiddle(researched);
  const Color gray = lineMiddle(available);
  EXPECT_GT(lit.r, 0.7f);
  // Red alone would let white through: (1, 1, 1) passes the check above but has a red to blue
  // difference of 0.
  EXPECT_GT(lit.r - lit.b, 0.2f) << "gold, not white";
  EXPECT_LT(gray.r, 0.5f);
  EXPECT_EQ(Base::MageTowerTalentInfo::inst->nameText->text, "Market III");
}

}  // namespace
