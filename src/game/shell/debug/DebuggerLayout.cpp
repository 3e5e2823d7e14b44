// The overlay's widgets: a small open button in the upper-left corner (hidden until
// unlocked), and a panel with the statuses, the collected log (newest on top) and, in beta
// builds, the game-speed control.
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/save/SaveFileCollector.h"

namespace {

using engine::Color;
using engine::Vector2;

// The layout's units: sizes and offsets below are measured on a 1920 by 1080 screen and scaled
// from there.
constexpr float kWidth = 1920.0f;
constexpr float kHeight = 1080.0f;
// Above the game's screens, below what the platform itself puts up (consent, ads).
constexpr int kSortingOrder = 20000;

const Color kPanel(0.05f, 0.05f, 0.07f, 0.92f);
const Color kButton(0.25f, 0.27f, 0.33f, 1.0f);
const Color kInk(0.92f, 0.92f, 0.88f, 1.0f);

engine::RectTransform& Rect(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 at, Vector2 size) {
  return engine::RectTransform::Create(name, parent, anchor, anchor, at, size);
}

engine::Text& Label(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 at, Vector2 size, int fontSize,
                    engine::TextAnchor alignment) {
  engine::Text& t = Rect(name, parent, anchor, at, size).gameObject().AddComponent<engine::Text>();
  t.fontSize = fontSize;
  t.alignment = alignment;
  t.color = kInk;
  // Labels let touches through, so a press on a button's caption reaches the button beneath it.
  t.raycastTarget = false;
  return t;
}

// Builds the coloured image, the button and a centred caption of the same size. The caption is a
// child, so hiding the returned object hides all of it.
template <typename F>
engine::GameObject& PushButton(const char* name, engine::Transform& parent, Vector2 anchor, Vector2 at, Vector2 size,
                               const char* text, F onClick) {
  engine::RectTransform& rt = Rect(name, parent, anchor, at, size);
  rt.gameObject().AddComponent<engine::Image>().color = kButton;
  rt.gameObject().AddComponent<engine::Button>().onClick.AddListener(onClick);
  Label("Label", rt.transform(), {0.5f, 0.5f}, {}, size, 28, engine::TextAnchor::MiddleCenter).text = text;
  return rt.gameObject();
}

}  // namespace

DEBUGGER& DEBUGGER::Create() {
  // A repeated call returns the overlay that Awake published and builds no second set of widgets.
  if (DEBUGGER* existing = inst.get()) return *existing;
  engine::GameObject& root = engine::GameObject::Create("DEBUGGER");
  root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {kWidth, kHeight};
  // At 1 the scale follows the height alone: on a screen 2160 pixels high each unit is two pixels,
  // and a screen narrower than 16:9 has fewer than 1920 units across.
  scaler.matchWidthOrHeight = 1.0f;
  DEBUGGER& d = root.AddComponent<DEBUGGER>();
  // The button handlers keep this reference and check it on each press, so a press after the
  // component is gone does nothing. Open and Close can share one handler because Show toggles.
  engine::Ref<DEBUGGER> self(&d);
  auto show = [self] {
    if (DEBUGGER* s = self.get()) s->Show();
  };

  // 1840 by 1000 units, centred, which leaves a border of 40 on each side.
  engine::RectTransform& panel = Rect("Panel", root.transform(), {0.5f, 0.5f}, {}, {kWidth - 80.0f, kHeight - 80.0f});
  engine::Image& back = panel.gameObject().AddComponent<engine::Image>();
  back.color = kPanel;  // takes the touches meant for the paused game below
  const Vector2 topLeft{0.0f, 1.0f};
  d.statusText = &Label("Status", panel.transform(), topLeft, {30.0f, -24.0f}, {700.0f, 170.0f}, 30,
                        engine::TextAnchor::UpperLeft);
  // Starts 210 below the panel's top, clear of the status text that ends at 24 + 170 = 194. Its
  // height of 770 takes it to 980, 20 above the panel's lower edge.
  engine::Text& log = Label("Log", panel.transform(), topLeft, {30.0f, -210.0f}, {kWidth - 140.0f, kHeight - 310.0f}, 22,
                            engine::TextAnchor::UpperLeft);
  log.verticalOverflow = engine::Text::VerticalWrapMode::Truncate;  // the newest lines are on top
  d.popUpText = &log;
  PushButton("Close", panel.transform(), {1.0f, 1.0f}, {-24.0f, -24.0f}, {160.0f, 70.0f}, "Close", show);

  // The offset of 220 clears the Close button, which reaches 24 + 160 = 184 units in from the
  // right. Inside the 520 units, the 260 wide text stands in the middle with 20 between it and the
  // 110 wide button at each end.
  engine::RectTransform& speed = Rect("Speed", panel.transform(), {1.0f, 1.0f}, {-220.0f, -24.0f}, {520.0f, 150.0f});
  d.speedText = &Label("Speed Text", speed.transform(), {0.5f, 0.5f}, {}, {260.0f, 150.0f}, 28,
                       engine::TextAnchor::MiddleCenter);
  // Same format as UpdateSpeed writes; this text stands until the first press.
  d.speedText->text = "Current Speed\n<size=40>100%";
  PushButton("Slower", speed.transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}, "-", [self] {
    if (DEBUGGER* s = self.get()) s->UpdateSpeed(false);
  });
  PushButton("Faster", speed.transform(), {1.0f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f}, "+", [self] {
    if (DEBUGGER* s = self.get()) s->UpdateSpeed(true);
  });
  d.speedPanel = &speed.gameObject();
  // The control is built in either case and only hidden outside beta, so `speedText` is set in all
  // builds. The flag is read once, here.
  d.speedPanel->SetActive(SaveFileCollector::isBeta);
  d.panel = &panel.gameObject();
  // Starts closed, so the first Show opens the panel and holds the game time.
  d.panel->SetActive(false);
  // Last, so it stays on top of the open panel.
  d.button = &PushButton("Open", root.transform(), {0.0f, 1.0f}, {8.0f, -8.0f}, {120.0f, 56.0f}, "Debug", show);
  // Toggles made before this overlay existed do not count, since Awake sets `ShowIndex` back to
  // zero.
  d.button->SetActive(false);
  // These two calls write through the text references set above and skip a missing one, so they
  // have to come after the widgets are built.
  UpdateStatus();
  d.ShowError();
  return d;
}
