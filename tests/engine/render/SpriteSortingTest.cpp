#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Vignette.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Keeps what it was shown.
class Recorder final : public RenderBackend {
 public:
  void Present(const RenderFrame& frame) override {
    ++frames;
    // Takes a copy, so tests can read the frame after the step that drew it has ended.
    last = frame;
  }
  int frames = 0;
  RenderFrame last;
};

class Engine_Render : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<testing::TempAssetDir>();
    // The pivot at (0, 0) is the bottom-left corner instead of the centre, so a mistake in
    // mirroring or placing about the pivot shows up in the quad's centre.
    assets_->Write("Sprites/Box.json", R"({"size": [2, 1], "pivot": [0, 0],
        "standIn": {"shape": "Diamond", "color": "#336699", "letter": "B"}})");
    Debug::SetEcho(false);
    // Graphics keeps a pointer to this member, so TearDown must clear it before the fixture and
    // its recorder go away.
    Graphics::SetBackend(&recorder_);
    auto& cam = GameObject::Create("Camera");
    cam.AddComponent<Camera>();
    cam.SetTag("MainCamera");
  }
  void TearDown() override {
    Graphics::SetBackend(nullptr);
    Debug::SetEcho(true);
    EngineTest::TearDown();
    assets_.reset();
  }
  // The name must be a number, since stoi throws on anything else. Keep it at 100 or less so the
  // red channel stays within 0 to 1.
  SpriteRenderer& Add(const std::string& name, const std::string& layer, int order, Vector3 at = {}) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.SetSprite("Box");
    sr.SetSortingLayerName(layer);
    sr.SetSortingOrder(order);
    // The red channel carries the object's number so the frame tells who drew what.
    sr.SetColor(Color(static_cast<float>(std::stoi(name)) / 100.0f, 1, 1, 1));
    return sr;
  }
  std::vector<int> WorldOrder() const {
    std::vector<int> out;
    // Stops at worldCommands to leave out the interface pass, and skips world commands that are
    // not sprites, such as the vignette's mesh.
    for (size_t i = 0; i < recorder_.last.worldCommands; ++i) {
      if (auto* q = std::get_if<SpriteQuad>(&recorder_.last.commands[i])) {
        // The added 0.5 rounds to the nearest number; a plain cast could turn 2.9999 into 2.
        out.push_back(static_cast<int>(q->color.r * 100.0f + 0.5f));
      }
    }
    return out;
  }

  std::unique_ptr<testing::TempAssetDir> assets_;
  Recorder recorder_;
};

TEST_F(Engine_Render, SpritesDrawByLayerThenOrderThenCreation) {
  Add("1", "units", 0);
  Add("2", "på mark", 5);
  Add("3", "över units", -10);
  Add("4", "units", -1);
  Add("5", "Default", 100);
  Add("6", "units", 0);
  Add("7", "UI", -100);
  Add("8", "experience", 0);
  Step();
  EXPECT_EQ(recorder_.frames, 1);
  // From back to front the layers are Default, på mark, experience, units, över units and UI. The
  // order number counts only within a layer: 5 has order 100 but lies in Default, so it is drawn
  // first. Objects 1 and 6 tie on both and keep their creation order.
  EXPECT_EQ(WorldOrder(), (std::vector<int>{5, 2, 8, 4, 1, 6, 3, 7}));
}

TEST_F(Engine_Render, LayersSwitchByNameAtRunTime) {
  auto& a = Add("1", "units", 0);
  Add("2", "units", 1);
  Step();
  EXPECT_EQ(WorldOrder(), (std::vector<int>{1, 2}));
  a.SetSortingLayerName("över units");
  Step();
  EXPECT_EQ(WorldOrder(), (std::vector<int>{2, 1}));
  a.SetSortingLayerName("på mark");
  Step();
  EXPECT_EQ(WorldOrder(), (std::vector<int>{1, 2}));

  a.SetSortingLayerName("nowhere");
  // Order 10 would put this sprite after 2 if it were still in units, so being drawn first proves
  // that it fell back to Default.
  a.SetSortingOrder(10);
  // Two frames are drawn with the unknown name, yet one warning is expected.
  Step(2);
  EXPECT_EQ(WorldOrder(), (std::vector<int>{1, 2})) << "an unknown layer draws as Default";
  int warnings = 0;
  for (const auto& e : log().entries()) warnings += e.message.find("'nowhere'") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1);
}

TEST_F(Engine_Render, HiddenDisabledAndOffViewRenderersDrawNothing) {
  Add("1", "units", 0);
  Add("2", "units", 0).SetEnabled(false);
  Add("3", "units", 0).gameObject().SetActive(false);
  // A fully transparent colour also wipes the number in the red channel; if this sprite were
  // drawn, it would be read back as 0.
  Add("4", "units", 0).SetColor(Color::clear());
  // The camera sits near the origin, so a sprite 500 units away lies well outside its view.
  Add("5", "units", 0, {500, 0, 0});
  Add("6", "units", 0).SetSprite("");
  auto& gone = Add("7", "units", 0);
  Destroy(gone.gameObject());
  Step(2);
  EXPECT_EQ(WorldOrder(), (std::vector<int>{1}));
}

TEST_F(Engine_Render, QuadsFollowTheTransformPivotAndFlips) {
  // Box: 2 x 1 units, pivot at its bottom-left corner. Camera: size 5 over 1080 pixels.
  auto& sr = Add("1", "units", 0, {1, 1, 0});
  // The box becomes 4 x 1 and mirrors about its pivot at x = 1, so it spans -3 to 1 with its
  // centre at -1. Unmirrored it would span 1 to 5. The quad's size stays positive and flipX
  // carries the sign.
  sr.transform().SetLocalScale({-2, 1, 1});
  Step();
  const DrawList& list = Graphics::lastDrawList();
  ASSERT_EQ(list.world().size(), 1u);
  const auto& q = std::get<SpriteQuad>(list.world()[0].command);
  EXPECT_EQ(q.size, (Vector2{4, 1}));
  EXPECT_TRUE(q.flipX) << "a negative scale mirrors";
  EXPECT_FALSE(q.flipY);
  EXPECT_NEAR(q.center.x, -1.0f, 1e-5f) << "mirrored about the pivot";
  EXPECT_NEAR(q.center.y, 1.5f, 1e-5f);
  EXPECT_EQ(q.sprite->standIn.shape, StandInShape::Diamond);

  const auto& px = std::get<SpriteQuad>(recorder_.last.commands[0]);
  // The view is 10 units high over 1080 pixels, or 108 pixels per unit, with the origin at (960,
  // 540). The centre (-1, 1.5) therefore lands at (852, 702).
  EXPECT_NEAR(px.center.x, 960.0f - 108.0f, 1e-2f);
  EXPECT_NEAR(px.center.y, 540.0f + 1.5f * 108.0f, 1e-2f);
  EXPECT_NEAR(px.size.x, 4 * 108.0f, 1e-2f);

  Rect b = sr.bounds();
  EXPECT_NEAR(b.x, -3.0f, 1e-5f);
  EXPECT_NEAR(b.width, 4.0f, 1e-5f);
}

TEST_F(Engine_Render, ScreenCommandsFollowTheWorldAndTheVignette) {
  Add("1", "UI", 1000);
  GameObject::Create("Post").AddComponent<Vignette>().SetColor(Color(1, 0, 0, 0.5f));
  // The commands are added out of order on purpose. They are sorted by their number, and equal
  // numbers keep the order they were added in, so the clip still precedes the first text.
  auto token = Graphics::drawing().Subscribe([](DrawList& list) {
    list.AddScreen(2, TextRun{"second", {10, 10}, 20});
    list.AddScreen(1, PushClip{{0, 0, 100, 100}});
    list.AddScreen(1, TextRun{"first", {10, 10}, 20});  // its clip is left open
    list.AddScreen(3, PopClip{});                        // one pop too many
  });
  Step();
  // Done before the checks, because a failing ASSERT returns from the test and would leave the
  // handler subscribed for later ones.
  Graphics::drawing().Unsubscribe(token);
  const auto& cmds = recorder_.last.commands;
  // The vignette counts as a world command and comes after the sprite, although that one has order
  // 1000 in the UI layer.
  ASSERT_EQ(recorder_.last.worldCommands, 2u);
  EXPECT_TRUE(std::holds_alternative<SpriteQuad>(cmds[0]));
  EXPECT_TRUE(std::holds_alternative<Mesh>(cmds[1])) << "vignette between world and interface";
  ASSERT_EQ(cmds.size(), 6u);
  EXPECT_TRUE(std::holds_alternative<PushClip>(cmds[2]));
  EXPECT_EQ(std::get<TextRun>(cmds[3]).text, "first");
  EXPECT_EQ(std::get<TextRun>(cmds[4]).text, "second");
  EXPECT_TRUE(std::holds_alternative<PopClip>(cmds[5])) << "closed at the end of the pass";
}

TEST_F(Engine_Render, MissingSpritesGetDistinctStandIns) {
  const Sprite& a = Sprite::Find("Enemies/skeleton");
  const Sprite& b = Sprite::Find("Enemies/Zombie");
  EXPECT_TRUE(a.generated());
  // The letter comes from the last part of the path, in upper case: S for skeleton, not E for the
  // folder.
  EXPECT_EQ(a.standIn.letter, "S");
  EXPECT_EQ(b.standIn.letter, "Z");
  EXPECT_NE(a.standIn.color, b.standIn.color);
  // Finding the same name again gives the same object, so the references held above stay valid
  // through later lookups.
  EXPECT_EQ(&Sprite::Find("Enemies/skeleton"), &a);
  EXPECT_EQ(Sprite::Find("../secret").generated(), true) << "names cannot leave the sprite folder";
  // Ö takes two bytes in UTF-8, so the letter must be taken and upper-cased as a character, not as
  // a byte.
  EXPECT_EQ(Sprite::Find("Öga").standIn.letter, "Ö");
  EXPECT_FALSE(Sprite::Find("Box").generated());
  EXPECT_EQ(Sprite::Find("Box").spriteName(), "Box");

  assets_->Write("Sprites/Bad.json", R"({"size": [0, 1]})");
  assets_->Write("Sprites/Far.json", R"({"image": "../../etc/passwd"})");
  EXPECT_TRUE(Sprite::Find("Bad").generated());
  EXPECT_TRUE(Sprite::Find("Far").generated());
  EXPECT_TRUE(log().Contains("size.x", LogType::Error));
  EXPECT_TRUE(log().Contains("inside the asset folder", LogType::Error));
}

}  // namespace
}  // namespace engine
