/*
 * Checks the camera's conversions between world, viewport and screen points, and the choice of the
 * main camera. Tests set a screen size through Screen::Driver, build a camera with MakeCamera and
 * compare points within a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Engine_Camera : public testing::EngineTest {
 protected:
  void TearDown() override {
    // The screen size is shared static state, so it is reset here or it would carry into later
    // tests.
    Screen::Driver::Reset();
    EngineTest::TearDown();
  }
  Camera& MakeCamera(Vector3 at, float size, const char* tag = "MainCamera") {
    auto& go = GameObject::Create("Camera");
    go.SetTag(tag);
    go.transform().SetPosition(at);
    auto& cam = go.AddComponent<Camera>();
    cam.SetOrthographicSize(size);
    return cam;
  }
};

void ExpectNear(Vector3 a, Vector3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(Engine_Camera, ConversionsMatchTheViewAndRoundTrip) {
  struct Case {
    int width, height;
    Vector3 camera;
    float size;
  };
  const Case cases[] = {{1920, 1080, {0, 0, -10}, 5}, {1080, 2400, {12.5f, -3, -10}, 8}, {800, 600, {-100, 40, 0}, 0.5f}};
  const Vector3 points[] = {{0, 0, 0}, {3.25f, -1.5f, 0}, {-40, 17, 2}, {1e3f, -1e3f, 0}};
  for (const Case& c : cases) {
    Screen::Driver::SetSize(c.width, c.height);
    Camera& cam = MakeCamera(c.camera, c.size);
    // The camera's centre is the middle of the screen; the top edge is `size` above it.
    ExpectNear(cam.WorldToScreenPoint(c.camera), {c.width / 2.0f, c.height / 2.0f, 0}, 1e-3f);
    // The view reaches `size` up and `size * aspect` sideways from its centre, so this corner must
    // land on viewport (1, 1). At 1920 x 1080 and size 5 that is about 8.89 across.
    Vector3 top = cam.WorldToViewportPoint(c.camera + Vector3{c.size * cam.aspect(), c.size, 0});
    ExpectNear(top, {1, 1, 0}, 1e-5f);
    EXPECT_NEAR(cam.aspect(), static_cast<float>(c.width) / c.height, 1e-6f);
    for (Vector3 p : points) {
      // The tolerance grows with the point's distance from the origin, because float rounding
      // error grows with the coordinates.
      ExpectNear(cam.ScreenToWorldPoint(cam.WorldToScreenPoint(p)), p, 1e-3f * (1 + p.magnitude()));
      ExpectNear(cam.ViewportToWorldPoint(cam.WorldToViewportPoint(p)), p, 1e-3f * (1 + p.magnitude()));
      ExpectNear(cam.ScreenToViewportPoint(cam.ViewportToScreenPoint(p)), p, 1e-4f * (1 + p.magnitude()));
    }
    Rect view = cam.WorldBounds();
    EXPECT_NEAR(view.height, 2 * c.size, 1e-4f);
    EXPECT_NEAR(view.center().x, c.camera.x, 1e-4f);
    // Removed at once rather than at a later step, so cameras do not pile up over the cases.
    DestroyImmediate(&cam.gameObject());
  }
}

TEST_F(Engine_Camera, ScreenPointsStartBottomLeftAndKeepDepth) {
  Screen::Driver::SetSize(1000, 500);
  Camera& cam = MakeCamera({0, 0, -10}, 5);
  // The aspect is 2, so the view spans 10 units to either side and 5 up and down. The z passed in
  // is the depth from the camera: -10 + 10 = 0.
  ExpectNear(cam.ScreenToWorldPoint({0, 0, 10}), {-10, -5, 0}, 1e-4f);
  ExpectNear(cam.ScreenToWorldPoint({1000, 500, 10}), {10, 5, 0}, 1e-4f);
  cam.SetAspect(1.0f);
  // Aspect 1 narrows the half width to 5 whatever the screen size. Depth 0 gives the camera's own
  // z of -10.
  ExpectNear(cam.ViewportToWorldPoint({1, 0.5f, 0}), {5, 0, -10}, 1e-4f);
  cam.ResetAspect();
  Screen::Driver::SetSize(0, 0);
  EXPECT_EQ(Screen::width(), 1) << "a minimised window keeps the maths finite";
}

TEST_F(Engine_Camera, MainPrefersTheTaggedActiveCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  // An untagged camera still serves as main while no active tagged one exists.
  Camera& first = MakeCamera({}, 5, "Untagged");
  EXPECT_EQ(Camera::main(), &first);
  Camera& tagged = MakeCamera({}, 5);
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &first);
  Destroy(first.gameObject());
  // Destroy takes effect by the end of a step. The tagged camera still exists but is inactive, so
  // the list is empty too.
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 0u);
}

}  // namespace
}  // namespace engine
