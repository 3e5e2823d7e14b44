// The loading screen: the camp at dusk behind the title and the loading text; the panel that
// asks which save to keep; a new player's start button with the analytics request below it.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/ui/ShellLayout.h"

namespace {

using engine::Color;
using engine::Vector2;
using namespace ShellLayout;

// Above the base camp's screens, which load beneath it.
constexpr int kSortingOrder = 1000;
const Vector2 kBackgroundSize{2560.0f, 1080.0f};
const Color kLocal(1.0f, 0.886f, 0.392f, 1.0f);   // the panel text's colour of the local save
const Color kOnline(0.322f, 1.0f, 0.831f, 1.0f);  // and of the online one
const Color kSwitch(0.26f, 0.22f, 0.30f, 1.0f);

template <typename F>
auto Call(engine::Ref<LoadingScreen> ref, F fn) {
  return [ref, fn] {
    if (LoadingScreen* s = ref.get()) fn(*s);
  };
}

}  // namespace

LoadingScreen& LoadingScreen::Build() {
  engine::Transform& canvas = BuildCanvas("Loading Screen", kSortingOrder);
  LoadingScreen& screen = canvas.gameObject().AddComponent<LoadingScreen>();
  engine::Ref<LoadingScreen> self(&screen);

  // Fitted to the screen's height at start, the fire at the middle; wider screens see more camp.
  engine::Image& bg = Block("Background", canvas, kMiddle, {}, kBackgroundSize, Color::white(), "UI/LoadingBackground");
  screen.background = &bg.rectTransform();
  screen.edgeChecker = &engine::RectTransform::Create("Edge Checker", bg.transform(), kMiddle, kMiddle, {}, {1.0f, 1.0f});

  engine::Text& title = Label("Title", canvas, kMiddle, {0.0f, 330.0f}, {1400.0f, 200.0f}, 150, "EMBERWAKE");
  title.fontStyle = engine::FontStyle::Bold;
  title.color = kGold;
  // Left-aligned, so the dots grow to the right and the word stands still.
  screen.loadingText = &Label("Loading", canvas, kMiddle, {80.0f, -470.0f}, {500.0f, 80.0f}, 56, "Loading",
                              engine::TextAnchor::MiddleLeft);

  engine::Button& start = PushButton("Start", canvas, kMiddle, {0.0f, 70.0f}, {560.0f, 150.0f}, kGreen, "Start",
                                     Call(self, [](LoadingScreen& s) { s.OnClick(); }), 72);
  start.gameObject().SetActive(false);
  screen.button = &start.gameObject();

  engine::RectTransform& request = Rect("Analytics Request", canvas, kMiddle, {0.0f, -70.0f}, {1200.0f, 100.0f});
  engine::Image& box = Block("Switch", request.transform(), kMiddle, {-425.0f, 0.0f}, {110.0f, 88.0f}, kSwitch, "UI/Button");
  engine::Toggle& toggle = box.gameObject().AddComponent<engine::Toggle>();
  toggle.graphic = &Block("Mark", box.transform(), kMiddle, {0.0f, 6.0f}, {70.0f, 70.0f}, Color::white(), "UI/Check");
  toggle.SetIsOnWithoutNotify(false);
  toggle.onValueChanged.AddListener([self](bool on) {
    if (LoadingScreen* s = self.get()) s->SetAnalyticsConsent(on);
  });
  Label("Text", request.transform(), kMiddle, {130.0f, 0.0f}, {1000.0f, 100.0f}, 38,
        "Share anonymous play data to improve the game", engine::TextAnchor::MiddleLeft);
  request.gameObject().SetActive(false);
  screen.analyticsRequest = &request.gameObject();
  screen.analyticsSwitch = &toggle;

  engine::Image& conflict = Block("Choose Conflict", canvas, kMiddle, {}, {kWidth * 3.0f, kHeight}, kShade);
  engine::Image& panel = Block("Panel", conflict.transform(), kMiddle, {}, {1240.0f, 800.0f}, Color::white(), "UI/Panel");
  screen.conflictTimeText = &Label("Text", panel.transform(), kMiddle, {0.0f, 70.0f}, {1100.0f, 560.0f}, 44, "");
  PushButton("Keep Local", panel.transform(), kMiddle, {-280.0f, -290.0f}, {500.0f, 120.0f}, kLocal, "Keep local save",
             Call(self, [](LoadingScreen& s) { s.ChooseConflictOption(false); }));
  PushButton("Keep Online", panel.transform(), kMiddle, {280.0f, -290.0f}, {500.0f, 120.0f}, kOnline,
             "Keep online save", Call(self, [](LoadingScreen& s) { s.ChooseConflictOption(true); }));
  conflict.gameObject().SetActive(false);
  screen.chooseConflict = &conflict.gameObject();

  engine::Text& beta = Label("Test Text", canvas, {0.0f, 1.0f}, {160.0f, -40.0f}, {300.0f, 60.0f}, 32, "Beta build");
  screen.testText = &beta.gameObject();
  screen.debugButton = &PushButton("Debug", canvas, {0.0f, 1.0f}, {160.0f, -110.0f}, {240.0f, 80.0f}, kStone, "Debug", [] {
                          if (DEBUGGER* d = DEBUGGER::inst.get()) d->Show();
                        }).gameObject();
  return screen;
}
