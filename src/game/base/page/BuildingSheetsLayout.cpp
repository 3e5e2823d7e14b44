/*
 * Builds the sheets of the building page in code. Each builder makes a panel, adds the sheet's
 * component to it, creates the labels and buttons, and stores those the sheet needs later in the
 * component's fields. It then calls FinishSheet and hands the sheet to the page manager, to a
 * section of the page's UI, or to both. The time cut and castle boost builders look up page.UI and
 * its section once, while building, so these must be in place before BuildSheets runs.
 */
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/page/BuildingPageConfirm.h"
#include "game/base/page/BuildingPageLayout.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/page/BuildingPageSections.h"
#include "game/base/page/BuildingPanelCastleBoostPanel.h"
#include "game/base/research/page/ResearchPageLayout.h"
#include "game/base/page/BuildingPanelReduceBuildingTimeAd.h"
#include "game/base/page/BuildingPanelUpgrade.h"
#include "game/shell/ui/ShellLayout.h"

// The sheets that open over the building page.
namespace Base::BuildingPageLayout {

namespace {

using namespace ShellLayout;
using engine::Color;
using engine::Transform;
using engine::Vector2;

constexpr const char* kRewardClip = "Base/Complete";

engine::Text& Text(Transform& parent, const std::string& name, Vector2 at, Vector2 size, int fontSize,
                   const std::string& text = {}, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  return Label(name, parent, kMiddle, at, size, fontSize, text, align);
}

// "Lvl. 2   >   Lvl.3" under the title.
void LevelRow(BuildingUpgradeSheet& sheet, Transform& p, float y) {
  // Both level labels start empty and are stored in the sheet, while the arrow between them is
  // fixed and not kept.
  sheet.currentLevel = &Text(p, "Current Level", {-170, y}, {260, 56}, 36);
  Text(p, "Arrow", {0, y}, {80, 56}, 40, ">").color = kGold;
  engine::Text& next = Text(p, "Next Level", {170, y}, {260, 56}, 36);
  next.color = kGreen;
  sheet.nextLevel = &next;
}

// What "now" and "next" of a value read, in two columns.
void NowNext(Transform& p, const std::string& name, float y, const std::string& caption, engine::Ref<engine::Text>& now,
             engine::Ref<engine::Text>& next) {
  // `name` only prefixes the names of the objects; `caption` is what the player reads. `now` and
  // `next` are outputs: they receive the two value labels, which start empty and have to be filled
  // by the sheet.
  Text(p, name + " Caption", {-230, y}, {400, 54}, 30, caption, engine::TextAnchor::MiddleLeft).color = kStone;
  now = &Text(p, name + " Now", {60, y}, {180, 54}, 34);
  Text(p, name + " Arrow", {170, y}, {40, 54}, 34, ">").color = kGold;
  engine::Text& n = Text(p, name + " Next", {280, y}, {180, 54}, 34);
  n.color = kGreen;
  next = &n;
}

// The bottom of both upgrade sheets: price, time, and the button or what it waits for.
void UpgradeFoot(BuildingUpgradeSheet& sheet, Transform& p, float y, Vector2 size) {
  // Everything in the foot is placed from `y`: price and time on that line, the button or the gate
  // 120 below it. The plain sheet passes -60, which puts its button at -180; the castle sheet
  // passes -150, which puts it at -270.
  BuildCostRow(sheet.costs, p, {-120, y}, 110.0f);
  // The hammer is only decoration, so it is taken out of pointer hit testing.
  Block("Hammer", p, kMiddle, {240, y}, {56, 56}, Color::white(), "Base/Hammer").raycastTarget = false;
  sheet.timeText = &Text(p, "Time", {330, y}, {130, 56}, 34, "", engine::TextAnchor::MiddleLeft);
  // The click handlers capture this Ref instead of the plain reference and test it on each click,
  // so a click does nothing once the Ref no longer yields the sheet.
  engine::Ref<BuildingUpgradeSheet> self = RefTo(sheet);
  engine::RectTransform& unlocked = Rect("Unlocked", p, kMiddle, {0, y - 120}, {400, 110});
  engine::Button& button = PushButton("Upgrade", unlocked.transform(), kMiddle, {}, {340, 104}, kGreen, "Upgrade", [self] {
    if (BuildingUpgradeSheet* s = self.get()) s->Upgrade();
  });
  sheet.upgradeButton = &button;
  sheet.unlocked = &unlocked.gameObject();
  // Locked is centred on the same point as Unlocked. The two are alternatives, and they would
  // overlap if both objects were active.
  engine::RectTransform& locked = Rect("Locked", p, kMiddle, {0, y - 120}, {700, 110});
  Text(locked.transform(), "Caption", {-120, 0}, {300, 60}, 32, "Needs", engine::TextAnchor::MiddleRight).color = kStone;
  engine::Text& gate = Text(locked.transform(), "Gate", {110, 0}, {340, 60}, 38, "", engine::TextAnchor::MiddleLeft);
  gate.color = kGold;
  sheet.lockedText = &gate;
  sheet.locked = &locked.gameObject();
  // The button's centre lies 70 in from the panel's right and top edges: {430, 250} on the 1000 x
  // 640 sheet and {480, 360} on the 1100 x 860 one. This is why the foot needs the panel's size.
  CloseButton(p, {size.x / 2 - 70, size.y / 2 - 70}, [self] {
    if (BuildingUpgradeSheet* s = self.get()) s->Close();
  });
}

void BuildUpgrade(BuildingPageManager& page, Transform& root) {
  const Vector2 size{1000, 640};
  engine::Image& panel = SheetPanel(root, "Upgrade Sheet", "Upgrade", size);
  auto& sheet = panel.gameObject().AddComponent<BuildingPanelUpgrade>();
  Transform& p = panel.transform();
  LevelRow(sheet, p, 170);
  // The object name and the visible caption happen to be the same word here; changing the caption
  // does not require renaming the objects.
  NowNext(p, "Effect", 80, "Effect", sheet.currentAmount, sheet.nextAmount);
  UpgradeFoot(sheet, p, -60, size);
  FinishSheet(sheet);
  page.upgradePanel = &sheet;
}

// Shares the level row and the foot with the plain upgrade sheet. Between them come three value
// rows, 55 apart, and the list of new buildings, which is why this panel is taller.
void BuildUpgradeCastle(BuildingPageManager& page, Transform& root) {
  const Vector2 size{1100, 860};
  engine::Image& panel = SheetPanel(root, "Castle Upgrade Sheet", "Upgrade Castle", size);
  auto& sheet = panel.gameObject().AddComponent<BuildingPanelUpgradeCastle>();
  Transform& p = panel.transform();
  LevelRow(sheet, p, 290);
  NowNext(p, "Health Damage", 215, "Hero damage and health", sheet.damageNow, sheet.damageNext);
  NowNext(p, "Hero Points", 160, "Hero talent points", sheet.heroPointsNow, sheet.heroPointsNext);
  NowNext(p, "Grid", 105, "Tiles to build on", sheet.gridNow, sheet.gridNext);
  engine::RectTransform& kinds = Rect("Kinds", p, kMiddle, {0, -5}, {900, 150});
  Text(kinds.transform(), "Caption", {-230, 0}, {400, 54}, 30, "New buildings", engine::TextAnchor::MiddleLeft).color =
      kStone;
  // Rows run downwards from y 35 in steps of 70 and are 68 high. Rows 0 and 1, at 35 and -35, fit
  // the 150 high box; a third at -105 would hang over its lower edge and run into the time label
  // of the foot, so more rows need a new layout.
  for (size_t i = 0; i < BuildingPanelUpgradeCastle::kKindRows; ++i) {
    engine::RectTransform& row = Rect("Kind " + std::to_string(i), kinds.transform(), kMiddle,
                                      {170, 35 - 70 * static_cast<float>(i)}, {420, 68});
    engine::Image& icon = Block("Icon", row.transform(), kMiddle, {-170, 0}, {64, 64}, Color::white());
    icon.raycastTarget = false;
    // Keeps pictures of other proportions from being stretched to the square 64 x 64 block.
    icon.preserveAspect = true;
    sheet.kindIcons[i] = &icon;
    sheet.kindNames[i] = &Text(row.transform(), "Name", {50, 0}, {340, 60}, 32, "", engine::TextAnchor::MiddleLeft);
    sheet.kindRows[i] = &row.gameObject();
  }
  // The caption and the rows hang under this one object, so switching it off hides the whole list,
  // while kindRows switches single rows.
  sheet.kindsList = &kinds.gameObject();
  UpgradeFoot(sheet, p, -150, size);
  FinishSheet(sheet);
  page.upgradePanelCastle = &sheet;
}

void BuildConfirm(BuildingPageManager& page, Transform& root) {
  const Vector2 size{860, 520};
  // The panel gets an empty title because the Question label below serves as the heading. That
  // label starts empty too and is reached through sheet.text, so the wording can differ each time
  // the sheet is used.
  engine::Image& panel = SheetPanel(root, "Confirm Sheet", "", size);
  auto& sheet = panel.gameObject().AddComponent<BuildingPageConfirm>();
  Transform& p = panel.transform();
  engine::Text& question = Text(p, "Question", {0, 170}, {700, 80}, 56);
  question.color = kGold;
  question.fontStyle = engine::FontStyle::Bold;
  sheet.text = &question;
  Text(p, "Caption", {0, 80}, {700, 50}, 30, "You get back").color = kStone;
  // The same kind of row that shows prices on the upgrade sheets lists here what the player gets
  // back.
  BuildCostRow(sheet.costs, p, {0, 0}, 130.0f);
  engine::Ref<BuildingPageConfirm> self = RefTo(sheet);
  // No close button is added to this sheet: Yes and No are the two ways to answer it, and each one
  // is passed on to the component.
  PushButton("Yes", p, kMiddle, {-170, -160}, {280, 104}, kGreen, "Yes", [self] {
    if (BuildingPageConfirm* s = self.get()) s->Yes();
  });
  PushButton("No", p, kMiddle, {170, -160}, {280, 104}, kClose, "No", [self] {
    if (BuildingPageConfirm* s = self.get()) s->No();
  });
  FinishSheet(sheet);
  page.confirmPage = &sheet;
}

void BuildTimeCut(BuildingPageManager& page, Transform& root) {
  const Vector2 size{860, 520};
  engine::Image& panel = SheetPanel(root, "Time Cut Sheet", "Speed Up", size);
  auto& sheet = panel.gameObject().AddComponent<BuildingPanelReduceBuildingTimeAd>();
  Transform& p = panel.transform();
  Text(p, "Text", {0, 95}, {720, 90}, 30, "Watch a short video to take a third off the time left.").color = kInk;
  Block("Hammer", p, kMiddle, {-120, -5}, {70, 70}, Color::white(), "Base/Hammer").raycastTarget = false;
  // Starts empty and is stored as the sheet's timeText, so the amount of time cut is filled in
  // later and not fixed in the layout.
  engine::Text& cut = Text(p, "Cut", {40, -5}, {220, 80}, 56, "", engine::TextAnchor::MiddleLeft);
  cut.color = kGreen;
  cut.fontStyle = engine::FontStyle::Bold;
  sheet.timeText = &cut;
  engine::Ref<BuildingPanelReduceBuildingTimeAd> self = RefTo(sheet);
  // The leading spaces push the word to the right, which leaves room for the ad picture placed at
  // x -95 on the button.
  engine::Button& watch = PushButton("Watch", p, kMiddle, {0, -150}, {340, 104}, kAdPurple, "   Watch", [self] {
    if (BuildingPanelReduceBuildingTimeAd* s = self.get()) s->WatchAd();
  });
  Block("Ad", watch.transform(), kMiddle, {-95, 4}, {64, 64}, Color::white(), kAdPicture).raycastTarget = false;
  CloseButton(p, {size.x / 2 - 70, size.y / 2 - 70}, [self] {
    if (BuildingPanelReduceBuildingTimeAd* s = self.get()) s->Close();
  });
  // The source sits on the panel itself. Play on awake is switched off, so the reward clip does
  // not sound merely because the sheet is created or shown.
  auto& sound = panel.gameObject().AddComponent<engine::AudioSource>();
  sound.SetClip(kRewardClip);
  sound.SetPlayOnAwake(false);
  // Without a mixer named "Main" the source keeps its default output instead of the SFX group.
  if (engine::AudioMixer* mixer = engine::AudioMixer::Find("Main")) sound.SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
  sheet.rewardSound = &sound;
  FinishSheet(sheet);
  // This sheet is reached through the construction section and not through a field of the page
  // manager. If the UI or that section is absent, the sheet is still built but nothing is linked
  // to it here.
  if (BuildingPageManagerUI* view = page.UI.get(); view && view->construction) view->construction->timeCutSheet = &sheet;
}

void BuildCastleBoost(BuildingPageManager& page, Transform& root) {
  const Vector2 size{900, 560};
  engine::Image& panel = SheetPanel(root, "Castle Boost Sheet", "Power Boost", size);
  auto& sheet = panel.gameObject().AddComponent<BuildingPanelCastleBoostPanel>();
  Transform& p = panel.transform();
  Block("Boost", p, kMiddle, {-300, 100}, {120, 120}, Color::white(), "Base/Boosts/Power_0").raycastTarget = false;
  engine::Text& canBuy = Text(p, "Can Buy", {80, 100}, {600, 150}, 30,
                              "A day of Power boost: every hero deals 25% more damage and has 25% more health.",
                              engine::TextAnchor::MiddleLeft);
  // Both descriptions have the same place and size, so only one should be active at a time. Their
  // wording is fixed, so the sheet stores the objects to switch and not the labels.
  sheet.descriptionCanBuy = &canBuy.gameObject();
  engine::Text& cantBuy = Text(p, "Cant Buy", {80, 100}, {600, 150}, 30,
                               "A Power boost is running. Another can be bought once it ends.",
                               engine::TextAnchor::MiddleLeft);
  sheet.descriptionCantBuy = &cantBuy.gameObject();
  BuildCostRow(sheet.costs, p, {0, -35}, 130.0f);
  engine::Ref<BuildingPanelCastleBoostPanel> self = RefTo(sheet);
  sheet.buyButton = &PushButton("Buy", p, kMiddle, {0, -180}, {320, 104}, kGreen, "Buy", [self] {
    if (BuildingPanelCastleBoostPanel* s = self.get()) s->PurchaseBoost();
  });
  CloseButton(p, {size.x / 2 - 70, size.y / 2 - 70}, [self] {
    if (BuildingPanelCastleBoostPanel* s = self.get()) s->Close();
  });
  FinishSheet(sheet);
  // The boost sheet is handed over twice: the page manager gets the panel's plain object, and the
  // castle section, if there is one, gets the sheet component.
  page.boostPanel = &panel.gameObject();
  if (BuildingPageManagerUI* view = page.UI.get(); view && view->castle) view->castle->boostSheet = &sheet;
}

}  // namespace

// Meant to run once per page. A second run would build another set of panels under the same root
// and point the page's fields at the new ones, leaving the first set in place.
void BuildSheets(BuildingPageManager& page, Transform& root) {
  BuildUpgrade(page, root);
  BuildUpgradeCastle(page, root);
  BuildConfirm(page, root);
  BuildTimeCut(page, root);
  BuildCastleBoost(page, root);
  ResearchPageLayout::BuildBoostSheet(page, root);
}

}  // namespace Base::BuildingPageLayout
