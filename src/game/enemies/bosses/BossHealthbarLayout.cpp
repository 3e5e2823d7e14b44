// The boss display's objects on the run screen: in the place of the run clock at the top (it
// hides the clock while a boss lives), a big bar with the boss's name above it and its
// health inside, a row of minion bars in its place while minions shield the boss, and a
// full-screen flash image above everything.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/enemies/bosses/BossHealthbar.h"
#include "game/run/hud/RunHud.h"

namespace {

using namespace engine;

constexpr float kBarWidth = 420.0f;
constexpr float kBarHeight = 14.0f;
constexpr float kNameHeight = 20.0f;  // room for a line of its font
// The display's top edge, below the screen's, and its height: the name, then the bar, above
// the experience bar.
constexpr float kTop = -2.0f;
constexpr float kDisplayHeight = kNameHeight + kBarHeight + 6.0f;
constexpr float kMinionWidth = 96.0f;
constexpr float kMinionGap = 8.0f;
const Color kBack(0.06f, 0.07f, 0.09f, 0.8f);
const Color kFill(0.80f, 0.16f, 0.14f, 1.0f);
const Color kMinionFill(0.86f, 0.55f, 0.16f, 1.0f);
const Vector2 kLeft{0.0f, 0.5f};
const Vector2 kMiddle{0.5f, 0.5f};

using RunHud::Block;

RectTransform& Area(const char* name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 at, Vector2 size) {
  return RunHud::Rect(name, parent, anchor, pivot, at, size);
}

Text& Label(const char* name, Transform& parent, Vector2 at, Vector2 size, int fontSize) {
  Text& text = Area(name, parent, kMiddle, kMiddle, at, size).gameObject().AddComponent<Text>();
  text.fontSize = fontSize;
  text.alignment = TextAnchor::MiddleCenter;
  text.fontStyle = FontStyle::Bold;
  text.color = Color(0.96f, 0.94f, 0.88f, 1.0f);
  text.raycastTarget = false;
  return text;
}

void BuildBigBar(BossHealthbar& bar, Transform& display) {
  RectTransform& group = Area("BigHealthBar", display, kMiddle, kMiddle, {0.0f, -kNameHeight / 2.0f},
                              {kBarWidth + 6.0f, kBarHeight + 6.0f});
  Image& back = Block("Back", group.transform(), kMiddle, kMiddle, {}, {kBarWidth + 6.0f, kBarHeight + 6.0f}, kBack);
  Image& fill = Block("Mask", back.transform(), kLeft, kLeft, {3.0f, 0.0f}, {kBarWidth, kBarHeight}, kFill);
  back.ShowPicture("UI/Bar");
  fill.ShowPicture("UI/BarFill", true);
  const float nameAt = (kBarHeight + 6.0f + kNameHeight) / 2.0f;
  Text& name = Label("BossName", group.transform(), {0.0f, nameAt}, {kBarWidth, kNameHeight}, 14);
  Text& health = Label("HealthText", group.transform(), {}, {kBarWidth, kBarHeight}, 12);
  bar.bigHealthBar = &group.gameObject();
  bar.mask = &fill.rectTransform();
  bar.bossName = &name.transform();
  bar.healthText = &health.transform();
}

void BuildMinionBars(BossHealthbar& bar, Transform& display) {
  const float rowWidth = BossHealthbar::kMinionSlots * (kMinionWidth + kMinionGap) - kMinionGap;
  RectTransform& group = Area("SmallHealthBars", display, kMiddle, kMiddle, {0.0f, -kNameHeight / 2.0f},
                              {rowWidth, kBarHeight + 6.0f});
  for (int i = 0; i < BossHealthbar::kMinionSlots; ++i) {
    const float at = -rowWidth / 2.0f + (kMinionWidth + kMinionGap) * static_cast<float>(i) + kMinionWidth / 2.0f;
    const std::string name = "Minion " + std::to_string(i);
    Image& back = Block(name.c_str(), group.transform(), kMiddle, kMiddle, {at, 0.0f},
                        {kMinionWidth, kBarHeight + 6.0f}, kBack);
    Image& fill = Block("Mask", back.transform(), kLeft, kLeft, {3.0f, 0.0f}, {kMinionWidth - 6.0f, kBarHeight}, kMinionFill);
    back.ShowPicture("UI/Bar");
    fill.ShowPicture("UI/BarFill", true);
    Text& text = Label("Health", back.transform(), {}, {kMinionWidth, kBarHeight}, 11);
    bar.minonMask.emplace_back(&fill.rectTransform());
    bar.minonHealths.emplace_back(&text.transform());
  }
  group.gameObject().SetActive(false);
}

}  // namespace

BossHealthbar& BossHealthbar::Build(Transform& canvas, GameObject* runTimer) {
  GameObject& holder = GameObject::Create("BossHealthbar", &canvas);
  // The whole canvas: the display hangs from its top edge and the flash covers it.
  RectTransform& whole = RectTransform::Of(holder);
  whole.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  whole.SetSizeDelta({0.0f, 0.0f});
  whole.SetAnchoredPosition({0.0f, 0.0f});
  holder.SetActive(false);  // its creation step reads the sizes built below
  BossHealthbar& bar = holder.AddComponent<BossHealthbar>();
  RectTransform& display = Area("Health", holder.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, kTop},
                                {kBarWidth + 6.0f, kDisplayHeight});
  bar.health = &display.gameObject();
  bar.time = runTimer;
  BuildBigBar(bar, display.transform());
  BuildMinionBars(bar, display.transform());
  display.gameObject().SetActive(false);

  RectTransform& flash = Area("FlashBang", holder.transform(), kMiddle, kMiddle, {}, {});
  flash.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  Image& flashImage = flash.gameObject().AddComponent<Image>();
  flashImage.color = Color(1.0f, 1.0f, 1.0f, 0.0f);
  flashImage.raycastTarget = false;
  bar.flashBang = &flashImage;
  holder.SetActive(true);
  return bar;
}
