/*
 * Builds the pause menu with its five pages and the spell info popup. The builders create pictures
 * and texts and store them in the fields of PauseMenu, DPSManager and SpellInfoScreen, which fill
 * and show them during the run. Clicks go the other way: listeners hold a Ref to the screen and do
 * nothing once it is gone. Rows of the damage meter and loadout buttons are not built here but
 * through builder functions handed over for later use. Pages and popups are hidden after building,
 * so the run starts with just the pause button in view.
 */
#include "game/run/screens/PauseScreens.h"

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/hud/RunHud.h"
#include "game/run/meter/DPSDataText.h"
#include "game/run/meter/DPSManager.h"
#include "game/run/pause/PauseMenu.h"
#include "game/run/pause/SetBonusInfoScreen.h"
#include "game/run/screens/RunScreens.h"
#include "game/run/screens/ScreenParts.h"
#include "game/run/spellinfo/SpellInfoScreen.h"

namespace RunScreens {

namespace {

using namespace engine;
using namespace Parts;

const Color kTabOn(0.95f, 0.78f, 0.30f, 1.0f);
const Color kTabOff(0.62f, 0.50f, 0.36f, 1.0f);
const Color kTabOffDarker(0.45f, 0.36f, 0.27f, 1.0f);
const Color kTrack(0.16f, 0.12f, 0.10f, 1.0f);
const Color kRowShade(0.27f, 0.20f, 0.16f, 0.12f);
const Color kShadow(0.0f, 0.0f, 0.0f, 0.30f);
constexpr Vector2 kMenuSize{1500.0f, 880.0f};
// Placed at kPageY, a page's card of 620 reaches from 270 down to -350. That leaves it clear of
// the tabs, which end at 305 above it, and of the bottom buttons, which start at -355.
constexpr Vector2 kPage{1400.0f, 640.0f};
constexpr float kPageY = -40.0f;
constexpr float kBarWidth = 300.0f;
// The meter's columns (middles and widths): name, total, per second, time active.
constexpr std::array<float, 4> kMeterColumns{-410.0f, -60.0f, 200.0f, 450.0f};
// Shared by the meter's rows and the totals under them, so both line up. The name column, for
// example, is 360 wide around -410 and runs from -590 to -230, inside a row that reaches from -600
// to 600.
constexpr std::array<float, 4> kMeterWidths{360.0f, 280.0f, 240.0f, 280.0f};

// Text on parchment: brown, in the given alignment.
Text& Ink(const char* name, Transform& parent, Vector2 at, Vector2 size, int fontSize, const char* text,
          TextAnchor align = TextAnchor::MiddleCenter) {
  Text& t = Label(name, parent, at, size, fontSize, text);
  t.color = kBrown;
  t.alignment = align;
  return t;
}

// A parchment card.
Image& Card(const char* name, Transform& parent, Vector2 at, Vector2 size) {
  Image& card = RunHud::Block(name, parent, kMid, kMid, at, size, kParchment);
  card.ShowPicture("UI/Card", true);
  return card;
}

// A page of the menu, hidden until its tab opens it.
GameObject& Page(const char* name, Transform& panel) {
  GameObject& page = RunHud::Rect(name, panel, kMid, kMid, {0.0f, kPageY}, kPage).gameObject();
  page.SetActive(false);
  return page;
}

// One card of the set bonus page: title, kind and a bar for each of kBars entries. Texts and fills
// are stored in the slot under the same index, so entry n of one array belongs to entry n of the
// others.
SetBonusInfoSetBonusData& BuildSlot(Transform& page, float x) {
  Image& card = Card("Set Bonus", page, {x, 0.0f}, {420.0f, 560.0f});
  auto& slot = card.gameObject().AddComponent<SetBonusInfoSetBonusData>();
  slot.titel = &Ink("Title", card.transform(), {0.0f, 200.0f}, {380.0f, 80.0f}, 40, "");
  slot.setBonusType = &Ink("Kind", card.transform(), {0.0f, 140.0f}, {380.0f, 40.0f}, 28, "");
  slot.setBonusType->fontStyle = FontStyle::Italic;
  for (int i = 0; i < SetBonusInfoSetBonusData::kBars; ++i) {
    const size_t n = static_cast<size_t>(i);
    // Bars go down in steps of 150 from y 20, the second at -130; each is 120 high, leaving 30
    // between them.
    RectTransform& bar = RunHud::Rect("Bar", card.transform(), kMid, kMid, {0.0f, 20.0f - 150.0f * static_cast<float>(i)},
                                      {kBarWidth + 40.0f, 120.0f});
    slot.baseBar[n] = &bar.gameObject();
    // Type and amount use the same box, one aligned to the left and the other to the right, so
    // they share one line above the bar.
    slot.barType[n] = &Ink("Type", bar.transform(), {0.0f, 30.0f}, {kBarWidth, 44.0f}, 30, "", TextAnchor::MiddleLeft);
    slot.barAmount[n] = &Ink("Amount", bar.transform(), {0.0f, 30.0f}, {kBarWidth, 44.0f}, 30, "", TextAnchor::MiddleRight);
    Image& track = RunHud::Block("Track", bar.transform(), kMid, kMid, {0.0f, -20.0f}, {kBarWidth + 8.0f, 40.0f}, kTrack);
    track.ShowPicture("UI/Bar", true);
    // Fixed to the left middle of the track, so a change of its width moves the right end alone.
    // The track is 308 by 40 and the fill 300 by 32 with an inset of 4, which leaves an even rim
    // of 4 around a full bar.
    Image& fill = RunHud::Block("Fill", track.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {4.0f, 0.0f}, {kBarWidth, 32.0f},
                                Color::white());
    fill.ShowPicture("UI/BarFill", true);
    slot.progressAmounts[n] = &RectTransform::Of(fill.gameObject());
    slot.amountImage[n] = &fill;
  }
  // The full length of a fill, handed over so that the slot can scale its bars; it has to match
  // the width the fills are built with.
  slot.width = kBarWidth;
  return slot;
}

void BuildSetBonusPage(PauseMenu& menu, Transform& panel) {
  GameObject& page = Page("Set Bonuses", panel);
  auto& screen = page.AddComponent<SetBonusInfoScreen>();
  for (size_t i = 0; i < SetBonusInfoScreen::kSlots; ++i) {
    // Slots 0, 1 and 2 stand at -460, 0 and 460; cards 420 wide leave gaps of 40.
    screen.slots[i] = &BuildSlot(page.transform(), (static_cast<float>(i) - 1.0f) * 460.0f);
  }
  menu.tabs[0] = &page;
  menu.setBonusInfoScreen = &screen;
}

void BuildStatsPage(PauseMenu& menu, Transform& panel) {
  GameObject& page = Page("Stats", panel);
  Image& card = Card("Card", page.transform(), {}, {1100.0f, 600.0f});
  // Pairs a label with the address of the menu field that is to hold its value text, so one loop
  // both draws the lines and wires the fields. A new stat needs an entry here and a larger array,
  // and the split into two columns of five below must then change too.
  const std::array<std::pair<const char*, Ref<Text>*>, 10> lines{{
      {"Damage", &menu.damage},
      {"Health", &menu.health},
      {"Attack Speed", &menu.attackSpeed},
      {"Size", &menu.size},
      {"Armour", &menu.armour},
      {"Move Speed", &menu.movespeed},
      {"Crit Chance", &menu.crit},
      {"Crit Damage", &menu.critDmg},
      {"Range", &menu.range},
      {"XP Rate", &menu.xpRate},
  }};
  for (size_t i = 0; i < lines.size(); ++i) {
    const float x = i < 5 ? -270.0f : 270.0f;
    const float y = 200.0f - 100.0f * static_cast<float>(i % 5);
    RunHud::Block("Row", card.transform(), kMid, kMid, {x, y}, {480.0f, 80.0f}, kRowShade);
    // The row is 480 wide and the texts 420; shifted by 10 outwards, name and value each start 20
    // in from their end of the row.
    Ink("Stat", card.transform(), {x - 10.0f, y}, {420.0f, 80.0f}, 36, lines[i].first, TextAnchor::MiddleLeft);
    *lines[i].second = &Ink("Value", card.transform(), {x + 10.0f, y}, {420.0f, 80.0f}, 36, "", TextAnchor::MiddleRight);
  }
  menu.tabs[1] = &page;
}

// Given to the meter as its rowTemplate, so it is called with a parent when a row is needed. The
// position is left at zero because the layout group on that parent places the row.
DPSDataText& BuildMeterRow(Transform& parent) {
  RectTransform& rt = RunHud::Rect("Row", parent, kMid, kMid, {}, {1200.0f, 48.0f});
  rt.gameObject().AddComponent<Image>().color = kRowShade;
  auto& row = rt.gameObject().AddComponent<DPSDataText>();
  row.titel = &Ink("Title", rt.transform(), {kMeterColumns[0], 0.0f}, {kMeterWidths[0], 48.0f}, 28, "", TextAnchor::MiddleLeft);
  row.total = &Ink("Total", rt.transform(), {kMeterColumns[1], 0.0f}, {kMeterWidths[1], 48.0f}, 28, "", TextAnchor::MiddleLeft);
  row.dps = &Ink("Dps", rt.transform(), {kMeterColumns[2], 0.0f}, {kMeterWidths[2], 48.0f}, 28, "", TextAnchor::MiddleLeft);
  row.timeActive = &Ink("Time", rt.transform(), {kMeterColumns[3], 0.0f}, {kMeterWidths[3], 48.0f}, 28, "", TextAnchor::MiddleLeft);
  return row;
}

void BuildMeterPage(PauseMenu& menu, DPSManager& meter, Transform& panel) {
  GameObject& page = Page("Damage", panel);
  Image& card = Card("Card", page.transform(), {}, {1300.0f, 620.0f});
  // Hangs from the top edge of the card, 30 below it, and covers 280 down to -200 in the card.
  // With rows of 48 and gaps of 4, nine rows take 464 of the 480 units; a tenth would need 516 and
  // run towards the rule at -232.
  RectTransform& rows = RunHud::Rect("Rows", card.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {1200.0f, 480.0f});
  auto& list = rows.gameObject().AddComponent<VerticalLayoutGroup>();
  list.spacing = 4.0f;
  list.childAlignment = TextAnchor::UpperCenter;
  // The layout group is to place the rows and not to resize them, so they keep the 1200 by 48 that
  // BuildMeterRow gives them.
  list.childControlWidth = list.childControlHeight = false;
  list.childForceExpandWidth = list.childForceExpandHeight = false;
  // From here on the meter can make rows itself: it has the parent to put them under and the
  // function that builds them.
  meter.parent = &rows.transform();
  meter.rowTemplate = BuildMeterRow;
  RunHud::Block("Rule", card.transform(), kMid, kMid, {0.0f, -232.0f}, {1200.0f, 4.0f}, kBrown);
  Ink("All", card.transform(), {kMeterColumns[0], -270.0f}, {kMeterWidths[0], 56.0f}, 30, "All spells", TextAnchor::MiddleLeft);
  meter.totalDamage = &Ink("Total Damage", card.transform(), {kMeterColumns[1], -270.0f}, {kMeterWidths[1], 56.0f}, 30, "",
                           TextAnchor::MiddleLeft);
  meter.totalDps = &Ink("Total Dps", card.transform(), {kMeterColumns[2], -270.0f}, {kMeterWidths[2], 56.0f}, 30, "",
                        TextAnchor::MiddleLeft);
  menu.tabs[2] = &page;
}

// A setting: a box with its check mark and the setting's name, the whole row a button.
Ref<GameObject> Setting(Transform& card, Vector2 at, const char* name, std::function<void()> onClick) {
  // Returns the check mark and not the row: showing or hiding that object is how the menu displays
  // a setting as on or off, while the box and the name stay visible.
  Image& row = RunHud::Block("Setting", card, kMid, kMid, at, {520.0f, 90.0f}, kRowShade);
  row.raycastTarget = true;
  row.gameObject().AddComponent<Button>().onClick.AddListener(std::move(onClick));
  Image& box = RunHud::Block("Box", row.transform(), kMid, kMid, {-210.0f, 0.0f}, {64.0f, 64.0f}, kTrack);
  box.ShowPicture("UI/Bar", true);
  Image& mark = RunHud::Block("Check", box.transform(), kMid, kMid, {}, {56.0f, 56.0f}, Color::white());
  mark.ShowPicture("UI/Check");
  Ink("Name", row.transform(), {50.0f, 0.0f}, {400.0f, 90.0f}, 36, name, TextAnchor::MiddleLeft);
  return Ref<GameObject>(&mark.gameObject());
}

void BuildSettingsPage(PauseMenu& menu, Transform& panel) {
  GameObject& page = Page("Settings", panel);
  Image& card = Card("Card", page.transform(), {}, {1200.0f, 600.0f});
  Ref<PauseMenu> m(&menu);
  // Makes a click handler out of a PauseMenu method. The Ref and the method pointer are copied
  // into the handler, so it outlives this function, and the menu is looked up anew on each click.
  const auto call = [m](void (PauseMenu::*f)()) {
    return [m, f] {
      if (PauseMenu* p = m.get()) (p->*f)();
    };
  };
  Transform& t = card.transform();
  // Two columns of four, in steps of 130 from 195 down to -195; rows 90 high leave 40 between
  // them.
  menu.music = Setting(t, {-290.0f, 195.0f}, "Music", call(&PauseMenu::ToggleMusic));
  menu.sfx = Setting(t, {-290.0f, 65.0f}, "Sound Effects", call(&PauseMenu::ToggleSFX));
  menu.damageText = Setting(t, {-290.0f, -65.0f}, "Damage Numbers", call(&PauseMenu::ToggleDamageText));
  menu.vibrations = Setting(t, {-290.0f, -195.0f}, "Vibrations", call(&PauseMenu::ToggleVibrations));
  menu.joystick = Setting(t, {290.0f, 195.0f}, "Joystick", call(&PauseMenu::ToggleJoystick));
  menu.performance = Setting(t, {290.0f, 65.0f}, "Performance Mode", call(&PauseMenu::PerformanceMode));
  // The two speeds are separate rows with one method behind them: true asks for 100%, false for
  // 125%. They do not go through `call`, which takes methods without parameters.
  menu.speed100 = Setting(t, {290.0f, -65.0f}, "Game Speed 100%", [m] {
    if (PauseMenu* p = m.get()) p->ToggleSpeed(true);
  });
  menu.speed125 = Setting(t, {290.0f, -195.0f}, "Game Speed 125%", [m] {
    if (PauseMenu* p = m.get()) p->ToggleSpeed(false);
  });
  menu.tabs[3] = &page;
}

// Given to the menu as loadOutButton, the way BuildMeterRow is given to the meter. The grid it is
// put in decides its place, so no position is set.
PausMenuLoadoutButton& BuildLoadoutButton(Transform& grid) {
  RectTransform& rt = RunHud::Rect("Skill", grid, kMid, kMid, {}, {120.0f, 120.0f});
  auto& button = rt.gameObject().AddComponent<PausMenuLoadoutButton>();
  Image& border = RunHud::Block("Border", rt.transform(), kMid, kMid, {}, {120.0f, 120.0f}, Color::white());
  border.ShowPicture("UI/IconPlate");
  border.raycastTarget = true;
  Ref<PausMenuLoadoutButton> ref(&button);
  // The listener sits on the border, which has the full size of the button, while the click is
  // passed on to the component on the parent object.
  border.gameObject().AddComponent<Button>().onClick.AddListener([ref] {
    if (PausMenuLoadoutButton* b = ref.get()) b->Click();
  });
  button.border = &border;
  // 20 smaller than the border in both directions, so 10 units of the border stay visible on each
  // side.
  button.icon = &RunHud::Block("Icon", rt.transform(), kMid, kMid, {}, {100.0f, 100.0f}, Color::white());
  button.tierBorder = &RunHud::Block("Tier", rt.transform(), kMid, kMid, {0.0f, -54.0f}, {84.0f, 10.0f}, kGold);
  Image& plate = RunHud::Block("Level Plate", rt.transform(), kMid, kMid, {38.0f, -38.0f}, {64.0f, 40.0f}, kTrack);
  plate.ShowPicture("UI/Button", true);
  button.levelText = &Label("Level", plate.transform(), {}, {64.0f, 40.0f}, 26, "");
  return button;
}

// The pivot is at the top edge, so `y` is where the grid begins and rows are added downwards.
// Eight cells fit side by side: 8 * 120 + 7 * 20 = 1100 of 1200 units, while nine would need 1240.
RectTransform& Grid(Transform& card, float y) {
  RectTransform& grid = RunHud::Rect("Grid", card, kMid, {0.5f, 1.0f}, {0.0f, y}, {1200.0f, 260.0f});
  auto& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
  layout.cellSize = {120.0f, 120.0f};
  layout.spacing = {20.0f, 20.0f};
  layout.childAlignment = TextAnchor::UpperCenter;
  return grid;
}

void BuildLoadoutPage(PauseMenu& menu, Transform& panel) {
  GameObject& page = Page("Loadout", panel);
  Image& card = Card("Card", page.transform(), {}, {1300.0f, 620.0f});
  Ink("Spells", card.transform(), {0.0f, 260.0f}, {600.0f, 60.0f}, 40, "Spells");
  menu.spellGrid = &Grid(card.transform(), 220.0f).transform();
  // The menu gets the heading's object and not its text, so it can show or hide the heading as a
  // whole.
  menu.synergiesText = &Ink("Talents", card.transform(), {0.0f, -10.0f}, {600.0f, 60.0f}, 40, "Talents").gameObject();
  menu.synergyGrid = &Grid(card.transform(), -50.0f).transform();
  menu.loadOutButton = BuildLoadoutButton;
  menu.tabs[4] = &page;
}

// The question before a run is given up. It lies under `all`, so it goes away with the menu, and
// its full-screen image covers the panel behind it. Both answers go to AcceptSurrender, which is
// told by the flag which one it was.
void BuildSurrender(PauseMenu& menu, Transform& all) {
  Ref<PauseMenu> m(&menu);
  GameObject& screen = FullScreen("Surrender", all);
  screen.AddComponent<Image>().color = Color(0.0f, 0.0f, 0.0f, 0.6f);
  menu.acceptSurrenderScreen = &screen.AddComponent<CanvasGroup>();
  Image& card = Card("Card", screen.transform(), {}, {800.0f, 420.0f});
  Ink("Question", card.transform(), {0.0f, 90.0f}, {720.0f, 100.0f}, 48, "Give up this run?");
  Ink("Note", card.transform(), {0.0f, 10.0f}, {720.0f, 60.0f}, 30, "It ends as a loss.");
  ButtonBlock("Yes", card.transform(), {-170.0f, -110.0f}, {280.0f, 100.0f}, kRed, "Surrender", [m] {
    if (PauseMenu* p = m.get()) p->AcceptSurrender(true);
  });
  ButtonBlock("No", card.transform(), {170.0f, -110.0f}, {280.0f, 100.0f}, kGreen, "Keep going", [m] {
    if (PauseMenu* p = m.get()) p->AcceptSurrender(false);
  });
  // Hidden by itself as well, or it would appear with the menu the first time `all` is shown.
  screen.SetActive(false);
}

}  // namespace

// `root` stays active and holds the pause button; `all` below it holds the menu and is what opens
// and closes. The returned root therefore stands for both, and a caller that hides it takes away
// the button along with the menu.
GameObject& BuildPauseMenu(Transform& canvas, PauseMenu& menu, DPSManager& meter) {
  Ref<PauseMenu> m(&menu);
  RectTransform& root = RunHud::Rect("Pause", canvas, kMid, kMid, {}, {kReferenceWidth, kReferenceHeight});
  // The button in the top right corner, clear of the kill counter.
  Image& button = ButtonBlock("Pause Button", root.transform(), {kReferenceWidth * 0.5f - 80.0f, kReferenceHeight * 0.5f - 80.0f},
                              {100.0f, 100.0f}, kPanel, "II", [] { PauseMenu::TogglePauseMenu(); });
  (void)button;
  // The sound is put on the menu's own object, which is not under `all`, so hiding the menu does
  // not switch its source off.
  menu.clickSound = &Sound(menu.gameObject(), "Run/UI/Click");

  GameObject& all = FullScreen("Pause Menu", root.transform());
  all.AddComponent<Image>().color = Color(0.0f, 0.0f, 0.0f, 0.7f);  // also keeps taps off the field
  menu.all = &all;
  Image& panel = RunHud::Block("Panel", all.transform(), kMid, kMid, {}, kMenuSize, kPanel);
  panel.ShowPicture("UI/Panel");
  // On the panel and not on `all`, so an effect on the group leaves the dark backdrop as it is.
  menu.group = &panel.gameObject().AddComponent<CanvasGroup>();
  Label("Title", panel.transform(), {0.0f, 475.0f}, {600.0f, 80.0f}, 56, "Paused");

  // The position in this list is the tab's number: ShowTab gets it, and the Build...Page functions
  // store their page in menu.tabs under the same number, from 0 for the set bonuses to 4 for the
  // loadout. Moving a name means changing the number in its page builder too.
  static constexpr std::array<const char*, PauseMenu::kTabs> kNames{"Set Bonuses", "Stats", "Damage", "Settings", "Loadout"};
  for (int i = 0; i < PauseMenu::kTabs; ++i) {
    // Centred for five tabs: -540, -270, 0, 270 and 540, with 20 between tabs 250 wide.
    const float x = (static_cast<float>(i) - 2.0f) * 270.0f;
    Image& tab = ButtonBlock(kNames[static_cast<size_t>(i)], panel.transform(), {x, 350.0f}, {250.0f, 90.0f}, kTabOff,
                             kNames[static_cast<size_t>(i)], [m, i] {
                               if (PauseMenu* p = m.get()) p->ShowTab(i);
                             });
    menu.tabImages[static_cast<size_t>(i)] = &tab;
  }
  menu.selectedColor = kTabOn;
  menu.deselectedColor = kTabOff;
  menu.deselectColorDarker = kTabOffDarker;
  BuildSetBonusPage(menu, panel.transform());
  BuildStatsPage(menu, panel.transform());
  BuildMeterPage(menu, meter, panel.transform());
  BuildSettingsPage(menu, panel.transform());
  BuildLoadoutPage(menu, panel.transform());

  ButtonBlock("Surrender", panel.transform(), {-540.0f, -400.0f}, {320.0f, 90.0f}, kRed, "Surrender", [m] {
    if (PauseMenu* p = m.get()) p->Surrender();
  });
  ButtonBlock("Resume", panel.transform(), {540.0f, -400.0f}, {320.0f, 90.0f}, kGreen, "Resume", [] { PauseMenu::TogglePauseMenu(); });
  // Built after the panel, so that the question lies in front of the pages and the buttons.
  BuildSurrender(menu, all.transform());
  all.SetActive(false);
  return root.gameObject();
}

// Lays out a talent's face under the given transform and hands back the parts, without knowing
// which screen will use them. The caller copies the parts it needs into its own fields, as
// BuildSpellInfo does.
TalentFace BuildTalentFace(Transform& t) {
  TalentFace face;
  Text& title = Label("Title", t, {0.0f, 290.0f}, {420.0f, 70.0f}, 44, "");
  title.resizeTextForBestFit = true;  // long names shrink to one line
  title.resizeTextMinSize = 24;
  title.resizeTextMaxSize = 44;
  face.title = &title;
  face.iconBorder = &RunHud::Block("Icon Border", t, kMid, kMid, {0.0f, 150.0f}, {190.0f, 190.0f}, Color::white());
  face.icon = &RunHud::Block("Icon", t, kMid, kMid, {0.0f, 150.0f}, {170.0f, 170.0f}, Color::white());
  face.iconTier = &RunHud::Block("Icon Tier", t, kMid, kMid, {0.0f, 48.0f}, {150.0f, 12.0f}, kInk);
  face.type = &RunHud::Block("Type", t, kMid, kMid, {-115.0f, 0.0f}, {210.0f, 54.0f}, Color::white());
  face.typeText = &Label("Type Text", face.type->transform(), {}, {210.0f, 54.0f}, 30, "");
  face.tier = &RunHud::Block("Tier", t, kMid, kMid, {115.0f, 0.0f}, {210.0f, 54.0f}, kBrown);
  face.tier->ShowPicture("UI/Button", true);
  face.tierText = &Label("Tier Text", face.tier->transform(), {}, {210.0f, 54.0f}, 30, "");
  constexpr float kLine = 40.0f, kTop = -50.0f;
  for (size_t i = 0; i < face.shadows.size(); ++i) {
    // The strips lie behind the lines of the description: the middles are -70, -110, -150 and so
    // on, and each is 36 high so that 4 units stay free between them. The description starts at
    // kTop as well and is aligned to the top, so its first line falls on the first strip. Its box
    // has room for four lines, from -50 to -210.
    const float y = kTop - kLine * (static_cast<float>(i) + 0.5f);
    Image& strip = RunHud::Block("Shadow", t, kMid, kMid, {0.0f, y}, {kInfoDescriptionWidth + 16.0f, kLine - 4.0f}, kShadow);
    face.shadows[i] = &strip.gameObject();
  }
  Text& description = Label("Description", t, {0.0f, kTop - kLine * 2.0f}, {kInfoDescriptionWidth, kLine * 4.0f},
                            kInfoDescriptionSize, "");
  description.fontStyle = FontStyle::Normal;
  description.alignment = TextAnchor::UpperCenter;
  face.description = &description;
  return face;
}

// The popup has two cards in the same place, one for a spell and one for a talent. The spell card
// starts visible and the talent card hidden; the screen gets the object of each, so that it can
// switch between them.
void BuildSpellInfo(Transform& canvas, SpellInfoScreen& screen) {
  Ref<SpellInfoScreen> ref(&screen);
  GameObject& all = FullScreen("Spell Info", canvas);
  Image& shade = all.AddComponent<Image>();
  shade.color = Color(0.0f, 0.0f, 0.0f, 0.6f);
  shade.raycastTarget = true;  // taps stay on the popup
  screen.all = &all;
  RectTransform& holder = RunHud::Rect("Card", all.transform(), kMid, kMid, {}, {540.0f, 720.0f});
  screen.group = &holder.gameObject().AddComponent<CanvasGroup>();

  // The spell card.
  Image& spell = Card("Spell", holder.transform(), {}, {540.0f, 720.0f});
  Transform& s = spell.transform();
  screen.spellBar = &spell.gameObject();
  screen.spellBorder = &spell;
  screen.titel = &Ink("Title", s, {0.0f, 280.0f}, {460.0f, 80.0f}, 48, "");
  screen.iconBorder = &RunHud::Block("Icon Border", s, kMid, kMid, {0.0f, 80.0f}, {260.0f, 260.0f}, Color::white());
  screen.iconBorder->ShowPicture("UI/IconPlate");
  screen.icon = &RunHud::Block("Icon", s, kMid, kMid, {0.0f, 80.0f}, {230.0f, 230.0f}, Color::white());
  for (int i = 0; i < SpellInfoScreen::kTypes; ++i) {
    const size_t n = static_cast<size_t>(i);
    // The first type stands at -140 and the next at -230. The frame is 14 larger than the bar in
    // both directions and shows as a rim of 7 around it.
    const float y = -140.0f - 90.0f * static_cast<float>(i);
    screen.typeFrames[n] = &RunHud::Block("Type Frame", s, kMid, kMid, {0.0f, y}, {420.0f, 74.0f}, kBrown);
    screen.typeBars[n] = &RunHud::Block("Type Bar", s, kMid, kMid, {0.0f, y}, {406.0f, 60.0f}, Color::white());
    screen.typeTexts[n] = &Label("Type", s, {0.0f, y}, {406.0f, 60.0f}, 34, "");
  }
  // As large as the card and built after its other parts, so it dims the whole card when it is
  // switched on.
  screen.spellGray = &RunHud::Block("Gray", s, kMid, kMid, {}, {540.0f, 720.0f}, Color(0.3f, 0.3f, 0.3f, 0.6f)).gameObject();
  screen.spellGray->SetActive(false);

  // The talent card.
  Image& talent = RunHud::Block("Talent", holder.transform(), kMid, kMid, {}, {540.0f, 720.0f}, Color(0.20f, 0.18f, 0.26f, 1.0f));
  Transform& t = talent.transform();
  screen.talentBar = &talent.gameObject();
  screen.background = &talent;
  screen.talentBorder = &RunHud::Block("Border", t, kMid, kMid, {}, {540.0f, 720.0f}, Color::white());
  const TalentFace face = BuildTalentFace(t);
  screen.talenTitel = face.title;
  screen.talentIconBorder = face.iconBorder;
  screen.talentIcon = face.icon;
  screen.talentTierBorder = face.iconTier;
  screen.type = face.type;
  screen.typeText = face.typeText;
  screen.tier = face.tier;
  screen.tierText = face.tierText;
  // The count is the screen's, so a TalentFace must have at least as many strips as the screen has
  // fields for them.
  for (size_t i = 0; i < screen.shadows.size(); ++i) screen.shadows[i] = face.shadows[i];
  screen.talentDescription = face.description;
  talent.gameObject().SetActive(false);

  // Attached to the holder and not to one of the cards, so it stays in the corner whichever card
  // is shown.
  ButtonBlock("Close", holder.transform(), {275.0f, 355.0f}, {80.0f, 80.0f}, kRed, "X", [ref] {
    if (SpellInfoScreen* p = ref.get()) p->Close();
  });
  all.SetActive(false);
}

}  // namespace RunScreens
