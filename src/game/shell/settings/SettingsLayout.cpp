// The settings page: a dimmed screen, and a panel with two tabs. The first holds a switch per
// setting and the player's id with its copy button, the second the three links.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/settings/SettingsSocialsPage.h"
#include "game/shell/ui/ShellLayout.h"

namespace {

using engine::Color;
using engine::Vector2;
using namespace ShellLayout;

const Color kSwitch(0.26f, 0.22f, 0.30f, 1.0f);
const Color kClose(0.80f, 0.22f, 0.18f, 1.0f);
const Color kLink(0.55f, 0.72f, 0.95f, 1.0f);
constexpr float kRowLeft = -440.0f;   // where the rows' labels begin
// Positions are centres: a switch 120 wide at 360 reaches from 300 to 420 on a page that ends at
// 500.
constexpr float kSwitchX = 360.0f;
const Vector2 kSwitchSize{120.0f, 96.0f};

// The label is 720 wide, so its centre lies 360 right of kRowLeft. It reaches from -440 to 280 and
// ends 20 before the switch.
engine::Text& RowLabel(engine::Transform& page, float y, const std::string& text) {
  return Label(text, page, kMiddle, {kRowLeft + 360.0f, y}, {720.0f, 90.0f}, 44, text, engine::TextAnchor::MiddleLeft);
}

// A box with a check mark shown while its setting is on.
engine::GameObject& Mark(engine::Transform& box) {
  return Block("Mark", box, kMiddle, {0.0f, 6.0f}, {76.0f, 76.0f}, Color::white(), "UI/Check").gameObject();
}

// The button keeps no state of its own. The returned mark is what the page stores and ShowMarks
// turns on and off.
template <typename F>
engine::GameObject& SwitchRow(engine::Transform& page, float y, const std::string& text, F onClick) {
  RowLabel(page, y, text);
  engine::Button& box = PushButton(text + " Switch", page, kMiddle, {kSwitchX, y}, kSwitchSize, kSwitch, "", onClick);
  return Mark(box.transform());
}

}  // namespace

Settings& Settings::Build(engine::Transform& canvas) {
  engine::RectTransform& root = Rect("Settings", canvas, kMiddle, {}, {kWidth * 3.0f, kHeight});
  root.gameObject().AddComponent<engine::Image>().color = kShade;  // the base below takes no touches
  Settings& page = root.gameObject().AddComponent<Settings>();
  auto& links = root.gameObject().AddComponent<SettingsSocialsPage>();
  // The callbacks keep references, not pointers or the local `page`, so a press that arrives after
  // the component is destroyed does nothing.
  engine::Ref<Settings> self(&page);
  engine::Ref<SettingsSocialsPage> linksRef(&links);
  // Turns a method of Settings without arguments into a click callback.
  auto on = [self](void (Settings::*fn)()) {
    return [self, fn] {
      if (Settings* s = self.get()) (s->*fn)();
    };
  };

  engine::Image& panel = Block("Panel", root.transform(), kMiddle, {}, {1120.0f, 780.0f}, Color::white(), "UI/Panel");
  // The group sits on the panel, so Show and Close hand only the panel to the animation; the shade
  // belongs to the root, outside the group.
  page.group = &panel.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Transform& p = panel.transform();

  // Returns the button's image, which TogglePage recolours. Both tabs start in the selected colour
  // until TogglePage runs at the end of Build.
  auto tab = [&](const char* name, float x, bool isSettings) {
    engine::Button& b = PushButton(name, p, kMiddle, {x, 300.0f}, {300.0f, 96.0f}, page.selected, name, [self, isSettings] {
      if (Settings* st = self.get()) st->TogglePage(isSettings);
    });
    return b.GetComponent<engine::Image>();
  };
  page.settingsImage = tab("Settings", -170.0f, true);
  page.socialImage = tab("Links", 170.0f, false);
  PushButton("Close", p, kMiddle, {470.0f, 300.0f}, {96.0f, 96.0f}, kClose, "X", on(&Settings::Close), 44);

  // The page is centred 70 below the panel's middle and 580 high, so its top is at 220. The tabs,
  // 96 high at 300, end at 252, which leaves 32 between them. Rows inside follow every 105, 9 more
  // than a switch is high.
  engine::RectTransform& settings = Rect("Settings Page", p, kMiddle, {0.0f, -70.0f}, {1000.0f, 580.0f});
  engine::Transform& s = settings.transform();
  page.musicLabel = &SwitchRow(s, 210.0f, "Music", on(&Settings::ToggleMusic));
  page.sfxLabel = &SwitchRow(s, 105.0f, "Sound effects", on(&Settings::ToggleSFX));
  page.vibrationsLabel = &SwitchRow(s, 0.0f, "Vibrations", on(&Settings::ToggleVibrations));
  RowLabel(s, -105.0f, "Share anonymous play data");
  // This row is a toggle instead of a button because its listener needs the new value; the other
  // three methods just flip their flag.
  engine::Image& box = Block("Analytics Switch", s, kMiddle, {kSwitchX, -105.0f}, kSwitchSize, kSwitch, "UI/Button");
  engine::Toggle& analytics = box.gameObject().AddComponent<engine::Toggle>();
  // The mark becomes the toggle's graphic, so it is not stored as a label for ShowMarks.
  analytics.graphic = Mark(box.transform()).GetComponent<engine::Image>();
  analytics.onValueChanged.AddListener([self](bool consent) {
    if (Settings* st = self.get()) st->UpdateFirebaseConsent(consent);
  });
  page.analyticsSwitch = &analytics;
  Label("Player ID Title", s, kMiddle, {kRowLeft + 300.0f, -205.0f}, {600.0f, 50.0f}, 30, "Player ID",
        engine::TextAnchor::MiddleLeft)
      .color = kGold;
  // Empty until Show writes the player's id into it.
  page.playerID = &Label("Player ID", s, kMiddle, {kRowLeft + 300.0f, -250.0f}, {600.0f, 50.0f}, 30, "",
                         engine::TextAnchor::MiddleLeft);
  // Centred at 320 and 200 wide, it ends at 420, in line with the right edge of the switches.
  PushButton("Copy", s, kMiddle, {kSwitchX - 40.0f, -230.0f}, {200.0f, 88.0f}, kGold, "Copy", on(&Settings::CopyPlayerID));
  page.settings = &settings.gameObject();

  // Same place and size as the settings page, so the two must not be active together; TogglePage
  // sees to that.
  engine::RectTransform& socials = Rect("Links Page", p, kMiddle, {0.0f, -70.0f}, {1000.0f, 580.0f});
  engine::Transform& l = socials.transform();
  Label("Links Intro", l, kMiddle, {0.0f, 200.0f}, {900.0f, 80.0f}, 38, "Watch, talk and tell others about the game");
  // The counterpart of `on` for the links component, which needs its own reference.
  auto link = [linksRef](void (SettingsSocialsPage::*fn)()) {
    return [linksRef, fn] {
      if (SettingsSocialsPage* sp = linksRef.get()) (sp->*fn)();
    };
  };
  PushButton("Video Channel", l, kMiddle, {0.0f, 70.0f}, {560.0f, 100.0f}, kLink, "Video channel",
             link(&SettingsSocialsPage::Youtube));
  PushButton("Chat Group", l, kMiddle, {0.0f, -50.0f}, {560.0f, 100.0f}, kLink, "Chat group",
             link(&SettingsSocialsPage::Discord));
  PushButton("Rate The Game", l, kMiddle, {0.0f, -170.0f}, {560.0f, 100.0f}, kGold, "Rate the game",
             link(&SettingsSocialsPage::Review));
  page.socials = &socials.gameObject();

  page.all = &root.gameObject();
  // Must come after both pages and both tab images are stored: TogglePage skips empty references,
  // and a page it missed would stay visible over the other.
  page.TogglePage(true);
  // Hides shade and panel together, as `all` is the root. Show makes it active again.
  root.gameObject().SetActive(false);
  return page;
}
