/*
 * Builds a small scene by code that exercises sprites, particles, animation, sound, lines and
 * screen text together. RegisterDemoScene only stores BuildDemo under the name "Demo"; the objects
 * come into being when the scene is built. After that the components drive it: the walker moves in
 * Update, the tether follows it in LateUpdate, and the caption draws through the drawing event
 * while enabled. The torch's animation feeds back through the "Flare" message, which sets off
 * sparks and a sound.
 */
#include "common/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeasure.h"
#include "engine/render/Vignette.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace app {

namespace {

using namespace engine;

// Walks a loop round the middle, or where the arrows and WASD steer it.
class DemoWalker final : public Component {
 public:
  // Needs an AudioSource on the same object, since the Space branch uses it without a test;
  // BuildDemo adds one to the hero.
  void Update() override {
    Vector2 steer{Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
    if (steer.sqrMagnitude() > 0.0f) {
      // Latched for good: after the first steering input the loop never resumes, otherwise letting
      // go of the keys would snap the walker back onto it.
      steered_ = true;
      transform().Translate(Vector3(steer * (4.0f * Time::deltaTime())));
    } else if (!steered_) {
      float t = Time::time() * 0.8f;
      // An ellipse about (0, -0.5) with radii 3 and 1.5, one round in about 7.9 seconds. At time 0
      // it gives (3, -0.5), the very place BuildDemo puts the hero, so there is no jump at the
      // start.
      transform().SetPosition({3.0f * std::cos(t), 1.5f * std::sin(t) - 0.5f, 0.0f});
    }
    if (Input::GetKeyDown(KeyCode::Space)) GetComponent<AudioSource>()->PlayOneShot("Demo/Blip");
  }

 private:
  bool steered_ = false;
};

// Joins the torch to the walker with a fading line.
class DemoTether final : public Component {
 public:
  explicit DemoTether(Transform& target) : target_(&target) {}
  // Done in LateUpdate so that the line ends where the walker stands after this frame's move, not
  // where it stood before.
  void LateUpdate() override {
    auto* line = GetComponent<LineRenderer>();
    if (!target_ || !line) return;
    line->SetPositions({transform().position() + Vector3{0, 0.7f, 0}, target_->position()});
  }

 private:
  Ref<Transform> target_;
};

// The caption over the scene, in screen pixels.
class DemoCaption final : public Component {
 public:
  void OnEnable() override {
    // The token is kept for OnDisable, which must take the callback off again. The callback
    // captures nothing, so it does not depend on this object's state.
    token_ = Graphics::drawing().Subscribe([](DrawList& list) {
      // Everything scales with the screen height: at 1080 pixels the text size is about 38.6.
      // Screen y grows upwards, so top is the full height; a bar 1.8 sizes high, centred 0.9 below
      // it, touches the upper edge exactly.
      const float size = static_cast<float>(Screen::height()) / 28.0f;
      const float top = static_cast<float>(Screen::height());
      list.AddScreen(0, Shape{ShapeKind::Rectangle, {Screen::width() * 0.5f, top - size * 0.9f},
                              {static_cast<float>(Screen::width()), size * 1.8f}, 0.0f, Color(0, 0, 0, 0.45f)});
      // The title is measured so that the hint can follow it: the title starts at 0.6 sizes and
      // the hint at 1.4 sizes plus the title's width, a gap of 0.8 sizes.
      const float title = TextMeasure::Measure("Emberwake", size, true).x;
      list.AddScreen(1, TextRun{"Emberwake", {size * 0.6f, top - size * 1.25f}, size, Color::white(), true});
      list.AddScreen(1, TextRun{"arrows or WASD move, Space plays a sound", {size * 1.4f + title, top - size * 1.25f},
                                size * 0.8f, Color(0.85f, 0.85f, 0.85f, 1.0f)});
    });
  }
  void OnDisable() override { Graphics::drawing().Unsubscribe(token_); }

 private:
  EventToken token_ = 0;
};

// Creates an object with a sprite at a place and returns the renderer; callers reach the object
// through it to add more components.
SpriteRenderer& Sprite(const char* name, const char* sprite, Vector3 at, const char* layer, int order = 0) {
  auto& go = GameObject::Create(name);
  go.transform().SetPosition(at);
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.SetSprite(sprite);
  sr.SetSortingLayerName(layer);
  sr.SetSortingOrder(order);
  return sr;
}

void BuildDemo(Scene&) {
  auto& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<Camera>().SetBackgroundColor(Color(0.08f, 0.10f, 0.12f, 1.0f));
  cam.AddComponent<Vignette>().SetColor(Color(0.0f, 0.0f, 0.0f, 0.55f));
  cam.AddComponent<DemoCaption>();

  for (int x = -9; x <= 9; x += 2) {
    for (int y = -5; y <= 5; y += 2) {
      // A chequered floor. x and y are both odd, so their sum is even and halves exactly: (-9, -5)
      // gives -7, odd, so GroundB; (-7, -5) gives -6, even, so GroundA. A negative odd number
      // leaves -1, which is why the test is against 0.
      bool even = ((x + y) / 2) % 2 == 0;
      Sprite("Ground", even ? "Demo/GroundA" : "Demo/GroundB", {static_cast<float>(x), static_cast<float>(y), 0}, "Default");
    }
  }
  Sprite("Rune", "Demo/Rune", {0, -0.5f, 0}, "på mark");
  for (int i = 0; i < 5; ++i) {
    // The orbs step 0.9 to the right and alternate between y -3.2 and -2.9.
    Sprite("Orb", "Demo/Marker", {3.5f + 0.9f * i, -3.2f + 0.3f * (i % 2), 0}, "experience");
  }

  auto& hero = Sprite("Hero", "Demo/Hero", {3, -0.5f, 0}, "units");
  hero.gameObject().AddComponent<DemoWalker>();
  auto& voice = hero.gameObject().AddComponent<AudioSource>();
  // The mixer may be absent; the source then keeps its default output.
  if (AudioMixer* mixer = AudioMixer::Find("Main")) voice.SetOutputAudioMixerGroup(mixer->FindGroup("UI"));
  auto& trail = hero.gameObject().AddComponent<TrailRenderer>();
  trail.time = 0.6f;
  trail.startWidth = 0.5f;
  trail.colorGradient = Gradient(Color(1.0f, 0.7f, 0.3f, 0.7f), Color(1.0f, 0.4f, 0.1f, 0.0f));
  trail.SetSortingLayerName("på mark");

  auto& torch = Sprite("Torch", "Demo/Torch_0", {-4, 0.5f, 0}, "units");
  auto& flame = GameObject::Create("Embers", &torch.transform());
  // Relative to the torch, its parent: with the torch at (-4, 0.5) the embers rise from (-4, 1.7).
  flame.transform().SetLocalPosition({0, 1.2f, 0});
  auto& embers = flame.AddComponent<ParticleSystem>();
  embers.SetSortingLayerName("över units");
  embers.main.startLifetime = {0.8f, 1.6f};
  embers.main.startSpeed = {0.8f, 2.0f};
  embers.main.startSize = {0.12f, 0.3f};
  embers.main.startColor = Gradient(Color(1.0f, 0.85f, 0.3f), Color(1.0f, 0.35f, 0.1f));
  embers.looks.colorOverLifetime = Gradient(Color::white(), Color::white().WithAlpha(0.0f));
  embers.looks.endSize = 0.3f;
  embers.looks.sprite = "Demo/Ember";
  embers.shape.radius = 0.25f;
  embers.emission.rateOverTime = 18.0f;
  auto& crackle = torch.gameObject().AddComponent<AudioSource>();
  crackle.SetVolume(0.3f);
  torch.gameObject().AddComponent<Animator>().SetController("Demo/Torch");
  // The animation's event: a burst of sparks and a crackle on every flare.
  torch.DefineMessage("Flare", [&embers, &crackle] {
    // The handler outlives BuildDemo, so it refers to the components themselves and not to locals.
    // Both belong to the torch or its child, so they must stay as long as the torch can receive
    // the message. The burst comes on top of the steady 18 embers a second.
    embers.Emit(8);
    crackle.PlayOneShot("Demo/Crackle");
  });
  auto& tether = torch.gameObject().AddComponent<LineRenderer>();
  tether.startWidth = 0.12f;
  tether.endWidth = 0.04f;
  tether.SetColors(Color(1.0f, 0.8f, 0.4f, 0.8f), Color(0.6f, 0.8f, 1.0f, 0.3f));
  tether.SetSortingLayerName("på mark");
  // Shares its layer with the rune, which has order 0, so the line sorts above it.
  tether.SetSortingOrder(1);
  // The tether looks up the LineRenderer on its own object, so it sits on the torch and takes the
  // hero's transform as the far end.
  torch.gameObject().AddComponent<DemoTether>(hero.transform());
}

}  // namespace

void RegisterDemoScene() { engine::SceneManager::RegisterScene("Demo", BuildDemo); }

}  // namespace app
