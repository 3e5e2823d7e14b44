#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestHelpers.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Clicks final : public Component, public IPointerClickHandler {
 public:
  int count = 0;
  void OnPointerClick(PointerEventData&) override { ++count; }
};

// Writes "<object> <event>" into a shared trace.
struct Hover final : Component, IPointerEnterHandler, IPointerExitHandler, IPointerClickHandler {
  std::vector<std::string>* trace = nullptr;
  void OnPointerEnter(PointerEventData&) override { trace->push_back(name() + " enter"); }
  void OnPointerExit(PointerEventData&) override { trace->push_back(name() + " exit"); }
  void OnPointerClick(PointerEventData&) override { trace->push_back(name() + " click"); }
};

// An interface button the pointer drags something from.
struct DragSource final : Component, IPointerDownHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<std::string>* trace = nullptr;
  void OnPointerDown(PointerEventData&) override { trace->push_back("button down"); }
  void OnBeginDrag(PointerEventData&) override { trace->push_back("button begin"); }
  void OnDrag(PointerEventData&) override {}
  void OnEndDrag(PointerEventData&) override { trace->push_back("button end"); }
};

// A 1000 x 800 screen over a camera of size 5 at the origin: 80 pixels a unit, the origin on
// pixel (500, 400).
class Engine_UIWorldTaps : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::Driver::SetSize(1000, 800);
    camera_ = &GameObject::Create("Camera");
    camera_->SetTag("MainCamera");
    camera_->AddComponent<Camera>();
  }
  void TearDown() override {
    Screen::Driver::Reset();
    EngineTest::TearDown();
  }
  static GameObject& Body(const char* name, Vector3 at, const char* layer, int order) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    if (layer) {
      auto& sr = go.AddComponent<SpriteRenderer>();
      sr.SetSortingLayerName(layer);
      sr.SetSortingOrder(order);
    }
    return go;
  }
  static GameObject* HitAt(Vector2 world) {
    EventSystem::Hit hit = EventSystem::Raycast({500 + world.x * 80, 400 + world.y * 80});
    EXPECT_FALSE(hit.isInterface);
    return hit.gameObject;
  }
  GameObject* camera_ = nullptr;
};

TEST_F(Engine_UIWorldTaps, TheColliderDrawnOnTopTakesTheTap) {
  GameObject& ground = Body("ground", {0, 0, 0}, nullptr, 0);
  ground.AddComponent<BoxCollider2D>().SetSize({8, 6});
  GameObject& building = Body("building", {0, 0, 0}, "på mark", 50);
  building.AddComponent<BoxCollider2D>().SetSize({2, 2});
  GameObject& hero = Body("hero", {0.5f, 0, 0}, "units", 1);
  // A tap area on a child, ranked by its parent's sprite.
  GameObject& tapArea = GameObject::Create("tapArea", &hero.transform());
  tapArea.AddComponent<CircleCollider2D>().SetRadius(0.5f);
  GameObject& pet = Body("pet", {0.9f, 0, 0}, "units", 2);
  pet.AddComponent<CircleCollider2D>().SetRadius(0.2f);
  GameObject& twin = Body("twin", {0.9f, 0, 0}, "units", 2);
  twin.AddComponent<CircleCollider2D>().SetRadius(0.2f);

  struct Case {
    const char* what;
    Vector2 world;
    GameObject* want;
  };
  const Case cases[] = {
      {"the hero's layer is above the building's", {0.4f, 0}, &tapArea},
      {"a higher order within the layer; equal ranks go to the last made", {0.85f, 0}, &twin},
      {"the building above the ground without a renderer", {-0.8f, 0}, &building},
      {"only the ground", {3, 2}, &ground},
      {"nothing", {4.5f, 0}, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(HitAt(c.world), c.want) << c.what;

  // A whole tap reaches the handler on the hit object.
  auto& clicks = building.AddComponent<Clicks>();
  EventSystem::PointerDown(0, {436, 400});
  EventSystem::PointerUp(0, {436, 400});
  EXPECT_EQ(clicks.count, 1);

  // The interface over it still blocks the world.
  testing::MakeImage("cover", testing::MakeCanvas({1000, 800}), {}, {1000, 800});
  EXPECT_TRUE(EventSystem::Raycast({436, 400}).isInterface);
}

TEST_F(Engine_UIWorldTaps, NoMainCameraMeansNoWorldHit) {
  Body("crate", {0, 0, 0}, "units", 0).AddComponent<BoxCollider2D>().SetSize({2, 2});
  ASSERT_NE(HitAt({0, 0}), nullptr);
  camera_->SetActive(false);
  EXPECT_EQ(HitAt({0, 0}), nullptr);
}

// A held pointer follows the world under it: a drag begun on an interface button enters and
// leaves the tiles it crosses, also when the camera moves beneath a finger that stays still,
// and a tile that stops taking pointers is left at once; the release clicks no tile.
TEST_F(Engine_UIWorldTaps, AHeldPointerEntersAndLeavesTheTilesUnderIt) {
  std::vector<std::string> trace;
  auto tile = [&](const char* name, float x) -> GameObject& {
    GameObject& go = Body(name, {x, 0, 0}, nullptr, 0);
    go.AddComponent<BoxCollider2D>().SetSize({1, 1});
    go.AddComponent<Hover>().trace = &trace;
    return go;
  };
  tile("a", 0);
  tile("b", 1);
  GameObject& c = tile("c", 2);
  // The button sits at the bottom left, away from the tiles.
  Image& button = testing::MakeImage("button", testing::MakeCanvas({1000, 800}), {-400, -300}, {100, 100});
  button.gameObject().AddComponent<DragSource>().trace = &trace;

  auto frame = [&] { Step(1); };
  Input::Driver::TouchDown(1, {100, 100});
  frame();
  Input::Driver::TouchMove(1, {500, 400});  // onto tile a
  frame();
  frame();  // held still: nothing new
  EXPECT_EQ(trace, (std::vector<std::string>{"button down", "a enter", "button begin"}));
  trace.clear();

  // The camera glides one tile right under the still finger: b is under it now.
  camera_->transform().SetPosition({1, 0, -10});
  frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"a exit", "b enter"}));
  trace.clear();
  Input::Driver::TouchMove(1, {580, 400});  // onto tile c
  frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"b exit", "c enter"}));
  trace.clear();
  // Tile c takes a building and no longer takes pointers.
  c.GetComponent<BoxCollider2D>()->SetEnabled(false);
  frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"c exit"}));
  trace.clear();
  c.GetComponent<BoxCollider2D>()->SetEnabled(true);
  frame();
  Input::Driver::TouchUp(1, {580, 400});
  frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"c enter", "button end", "c exit"})) << "a drag's release is no tap";
  trace.clear();

  // A plain tap on a tile still reaches it.
  Input::Driver::TouchDown(1, {500, 400});
  frame();
  Input::Driver::TouchUp(1, {500, 400});
  frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"b enter", "b click", "b exit"}));
}

}  // namespace
}  // namespace engine
