/*
 * Builds the run's interface from code: Rect places a bare rectangle, Block and Label add an image
 * or a text to one, and Build assembles the whole canvas from these pieces. Build hands back
 * references to the moving parts in Parts, so other code can resize the fills and change the texts
 * without searching the scene. The kill count is the exception, as a HudKillCounter on the canvas
 * root polls it and rewrites its text when the number changes.
 */
#include "game/run/hud/RunHud.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace RunHud {

namespace {

using namespace engine;

const Color kPanel(0.06f, 0.07f, 0.09f, 0.75f);
const Color kClock(0.95f, 0.78f, 0.30f, 1.0f);
const Color kBoss(0.85f, 0.20f, 0.18f, 1.0f);
const Color kXp(0.31f, 0.76f, 0.91f, 1.0f);

// Raycasts are off here and in Block, so the display does not catch pointer input.
Text& Label(const char* name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 at, Vector2 size, int fontSize,
            TextAnchor align) {
  Text& text = Rect(name, parent, anchor, pivot, at, size).gameObject().AddComponent<Text>();
  text.fontSize = fontSize;
  text.alignment = align;
  text.fontStyle = FontStyle::Bold;
  text.color = Color(0.96f, 0.94f, 0.88f, 1.0f);
  text.raycastTarget = false;
  return text;
}

}  // namespace

// Both anchors get the same point, so the rectangle does not stretch with its parent and `size` is
// its real size. `at` is the offset from that anchor point to the pivot.
RectTransform& Rect(const char* name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 at, Vector2 size) {
  GameObject& go = GameObject::Create(name, &parent);
  RectTransform& rt = RectTransform::Of(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(pivot);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(at);
  return rt;
}

Image& Block(const char* name, Transform& parent, Vector2 anchor, Vector2 pivot, Vector2 at, Vector2 size, Color color) {
  Image& image = Rect(name, parent, anchor, pivot, at, size).gameObject().AddComponent<Image>();
  image.color = color;
  image.raycastTarget = false;
  return image;
}

RectTransform& BuildArrow(Transform& canvas) {
  Image& arrow = Block("Interest Arrow", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {56.0f, 56.0f}, Color::white());
  arrow.ShowPicture("UI/Arrow", true);
  arrow.gameObject().SetActive(false);
  return RectTransform::Of(arrow.gameObject());
}

Parts Build() {
  Parts parts;
  GameObject& root = GameObject::Create("HUD");
  root.AddComponent<Canvas>().sortingOrder = 10;
  auto& scaler = root.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {kReferenceWidth, kReferenceHeight};
  // A match of 1 scales by height alone: the canvas stays 540 units high, while its width in units
  // follows the screen's shape, 960 at 16:9.
  scaler.matchWidthOrHeight = 1.0f;
  Transform& canvas = root.transform();
  const Vector2 top{0.5f, 1.0f};
  const Vector2 left{0.0f, 0.5f};

  // The run clock: a bar that fills over 480 s, with the four boss times marked.
  const float clockWidth = TimeManager::kBarWidth, clockHeight = TimeManager::kBarHeight;
  Image& clock = Block("Clock", canvas, top, {0.5f, 1.0f}, {0.0f, -12.0f}, {clockWidth + 6.0f, clockHeight + 6.0f}, kPanel);
  clock.ShowPicture("UI/Bar");
  // Starts with no width. Its pivot is on the left edge, so a growing width extends it to the
  // right; the 3 units are half of the 6 by which the panel is wider than the bar.
  Image& fill = Block("Progress", clock.transform(), left, left, {3.0f, 0.0f}, {0.0f, clockHeight}, kClock);
  fill.ShowPicture("UI/BarFill", true);
  parts.canvas = &canvas;
  parts.clock = &clock.gameObject();
  parts.progressFill = &fill.rectTransform();
  for (int i = 1; i <= kBossMarkers; ++i) {
    // The markers divide the bar evenly: i = 1 stands a quarter of the way along and i = 4 on the
    // bar's right end. The 3 is the same inset as the fill's.
    const float x = 3.0f + clockWidth * static_cast<float>(i) / kBossMarkers;
    Image& marker = Block("Boss", clock.transform(), left, {0.5f, 0.5f}, {x, 0.0f}, {8.0f, clockHeight + 12.0f}, kBoss);
    marker.ShowPicture("UI/Tick");
    parts.bossMarkers.emplace_back(&marker.gameObject());
  }

  // Experience: the fill slides in from the left under a mask as large as the bar.
  Image& xpBack = Block("Experience", canvas, top, {0.5f, 1.0f}, {0.0f, -42.0f}, {kXpBarWidth + 4.0f, 14.0f}, kPanel);
  xpBack.ShowPicture("UI/Bar");
  RectTransform& mask = Rect("Mask", xpBack.transform(), left, left, {2.0f, 0.0f}, {kXpBarWidth, 10.0f});
  mask.gameObject().AddComponent<RectMask2D>();
  // Starts one full width to the left, where the mask hides it completely. At x = -165 half of the
  // bar shows, and at x = 0 all of it.
  Image& xpFill = Block("Fill", mask.transform(), left, left, {-kXpBarWidth, 0.0f}, {kXpBarWidth, 10.0f}, kXp);
  xpFill.ShowPicture("UI/BarFill", true);
  parts.experienceFill = &xpFill.rectTransform();
  Text& level = Label("Level", xpBack.transform(), left, {1.0f, 0.5f}, {-8.0f, 0.0f}, {60.0f, 24.0f}, 18,
                      TextAnchor::MiddleRight);
  level.text = "1";
  parts.levelText = &level;

  // Kills, top right, after a skull that says what the number counts.
  Image& skull = Block("KillIcon", canvas, {1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -8.0f}, {24.0f, 24.0f}, Color::white());
  skull.ShowPicture("UI/Skull");
  // The skull covers 16 to 40 units from the right edge, so a right edge at 46 leaves a gap of 6,
  // and longer numbers grow to the left, away from it.
  Text& kills = Label("Kills", canvas, {1.0f, 1.0f}, {1.0f, 1.0f}, {-46.0f, -10.0f}, {160.0f, 28.0f}, 20,
                      TextAnchor::UpperRight);
  kills.text = "0";
  root.AddComponent<HudKillCounter>().text = &kills;
  parts.killText = &kills;
  return parts;
}

}  // namespace RunHud

void HudKillCounter::Update() {
  const int kills = PlayerStaticData::Kills();
  // `shown_` starts at -1, so a count of 0 is written too. Later frames build a string only for a
  // changed count; without a text `shown_` stays behind, so the count is still written once there
  // is one.
  if (kills == shown_ || !text) return;
  shown_ = kills;
  text->text = std::to_string(kills);
}
