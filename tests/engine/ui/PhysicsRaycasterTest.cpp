#include <gtest/gtest.h>

#include <string>

#include "UITestHelpers.h"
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

}  // namespace
}  // namespace engine
