/*
 * Builds the building page's whole widget tree in code and hands the pieces to the manager, which
 * runs the page, and to the view, which fills it. Build makes the holder with both components,
 * then the page with its sections, then the sheets, and hides the result at the end. Most labels
 * start empty because their text comes later, when a building is shown. Button callbacks hold a
 * Ref to their target and check it on each press. The positions depend on each other, so a moved
 * or resized piece can run into its neighbours.
 */
#include "game/base/page/BuildingPageLayout.h"

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/BaseCamp.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/page/BuildingPageSections.h"
#include "game/base/page/BuildingSheet.h"
#include "game/base/research/page/ResearchPageLayout.h"
#include "game/shell/ui/InfoText.h"
#include "game/shell/ui/ShellLayout.h"

namespace Base::BuildingPageLayout {

namespace {

using namespace ShellLayout;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using PanelType = BuildingPageManagerUI::PanelType;

// Anchor for pieces placed by their height above the screen's bottom edge. With a centred pivot,
// the page at 330 with height 600 spans 30 to 630, and the info text at 700 with height 140 starts
// exactly at 630.
const Vector2 kBottom{0.5f, 0.0f};
const Color kGemBlue(0.35f, 0.72f, 0.90f, 1.0f);
const Color kTan(0.86f, 0.70f, 0.48f, 1.0f);
const Color kWell(0.08f, 0.06f, 0.10f, 0.55f);  // the darker ground of a section
constexpr const char* kSellPicture = "Base/Page/Sell";
constexpr const char* kCancelPicture = "Base/Page/Cancel";
constexpr const char* kTilePicture = "Base/Page/Tile";
// The section area, right of the icon and above the bottom row.
const Vector2 kSectionAt{150.0f, 20.0f};
// Around (150, 20) this spans x from -280 to 580 and y from -115 to 155 in the panel. The name
// banner ends at x -320 and the cost row's top is at y -160, so both stay clear of it.
const Vector2 kSectionSize{860.0f, 270.0f};

// A button that is only a picture on a plate.
engine::Button& IconButton(const std::string& name, Transform& parent, Vector2 at, float size, Color plate,
                           const std::string& picture, std::function<void()> onClick, engine::Image** pictureOut) {
  // The plate carries the button and the picture takes no raycasts, so presses land on the plate.
  // The picture is 70% of the button's size. Pass `pictureOut` when the picture itself is needed
  // later, or null when it is not.
  engine::Image& back = Block(name, parent, kMiddle, at, {size, size}, plate, "UI/Button");
  engine::Button& button = back.gameObject().AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  engine::Image& icon = Block("Icon", back.transform(), kMiddle, {0, 4}, {size * 0.7f, size * 0.7f}, Color::white(), picture);
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  if (pictureOut) *pictureOut = &icon;
  return button;
}

engine::Text& Caption(Transform& parent, const std::string& name, Vector2 at, Vector2 size, int fontSize,
                      const std::string& text, engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
  return Label(name, parent, kMiddle, at, size, fontSize, text, align);
}


// "Caption .......... value" rows of a section, with an icon in front when `icon` is given.
engine::Text& ValueRow(Transform& section, const std::string& name, float y, const std::string& caption,
                       engine::Image** icon = nullptr, const std::string& picture = {}) {
  // x is the left edge of the caption. The caption is 480 wide and placed by its centre, hence x +
  // 240 below: -160 without an icon, -100 with one. The icon ends at -353, so the caption starting
  // at -340 clears it.
  float x = -400.0f;
  if (icon) {
    engine::Image& i = Block(name + " Icon", section, kMiddle, {-380.0f, y}, {54, 54}, Color::white(), picture);
    i.raycastTarget = false;
    i.preserveAspect = true;
    *icon = &i;
    x = -340.0f;
  }
  Caption(section, name + " Caption", {x + 240.0f, y}, {480, 56}, 32, caption).color = kStone;
  engine::Text& value = Caption(section, name, {270.0f, y}, {280, 56}, 38, "", engine::TextAnchor::MiddleRight);
  value.color = kGold;
  return value;
}

void BuildResource(BuildingPageManagerUI& view, Transform& parent) {
  GameObject& root = SectionRoot(view, PanelType::Resource, parent, "Resource");
  auto& s = root.AddComponent<BuildingPanelResource>();
  Transform& t = root.transform();
  s.description = &Caption(t, "Description", {0, 70}, {800, 110}, 28, "", engine::TextAnchor::UpperLeft);
  engine::Image* icon = nullptr;
  s.production = &ValueRow(t, "Production", -35, "Production", &icon);
  s.resourceIcon = icon;
  // A non-null pointer is what makes ValueRow draw an icon. This one never changes after the
  // build, so it is not kept, while the production icon starts without a picture and is handed to
  // the section.
  engine::Image* yard = nullptr;
  s.storage = &ValueRow(t, "Storage", -95, "Storage", &yard, "Base/Buildings/Storage");
  view.resource = &s;
}

void BuildOther(BuildingPageManagerUI& view, Transform& parent) {
  GameObject& root = SectionRoot(view, PanelType::Other, parent, "Other");
  auto& s = root.AddComponent<BuildingPanelOther>();
  engine::Text& d = Caption(root.transform(), "Description", {0, 0}, {800, 230}, 32, "", engine::TextAnchor::MiddleLeft);
  s.description = &d;
  view.other = &s;
}

void BuildConstruction(BuildingPageManagerUI& view, BuildingPageManager& page, Transform& parent) {
  GameObject& root = SectionRoot(view, PanelType::Construction, parent, "Construction");
  auto& s = root.AddComponent<BuildingPanelConstruction>();
  Transform& t = root.transform();
  Block("Hammer", t, kMiddle, {-370, 75}, {70, 70}, Color::white(), "Base/Hammer").raycastTarget = false;
  engine::Text& time = Caption(t, "Time Left", {50, 75}, {760, 70}, 40, "");
  time.color = kInk;
  s.timeLabel = &time;
  // Finishing goes through the page, which knows the current building and closes itself
  // afterwards. The time reduction further down goes to the section instead.
  engine::Ref<BuildingPageManager> self = RefTo(page);
  engine::Button& finish = PushButton("Finish", t, kMiddle, {-135, -55}, {530, 110}, kGemBlue, "", [self] {
    if (BuildingPageManager* p = self.get()) p->FinishConstruction();
  }, 30);
  engine::Text* finishText = finish.GetComponentInChildren<engine::Text>(true);
  // Makes room for the gem on the right of the button: the label now spans -255 to 195 and the gem
  // starts at 197. A wider label or a larger gem would overlap.
  if (finishText) finishText->rectTransform().SetSizeDelta({450, 110});
  if (finishText) finishText->rectTransform().SetAnchoredPosition({-30, 4});
  Block("Gem", finish.transform(), kMiddle, {225, 4}, {56, 56}, Color::white(), BaseCamp::ResourceIcon(4)).raycastTarget =
      false;
  s.finishLabel = finishText;
  s.finishButton = &finish;
  engine::Ref<BuildingPanelConstruction> section = RefTo(s);
  engine::Button& ad = PushButton("Reduce Time", t, kMiddle, {280, -55}, {270, 110}, kAdPurple, "-1/3 time", [section] {
    if (BuildingPanelConstruction* c = section.get()) c->ClickOnReduceTime();
  }, 30);
  if (engine::Text* adText = ad.GetComponentInChildren<engine::Text>(true)) {
    // The same idea with the icon on the left: the ad picture ends at -53 and the label starts at
    // -45.
    adText->rectTransform().SetSizeDelta({170, 110});
    adText->rectTransform().SetAnchoredPosition({40, 4});
  }
  Block("Ad", ad.transform(), kMiddle, {-85, 4}, {64, 64}, Color::white(), kAdPicture).raycastTarget = false;
  s.adButton = &ad.gameObject();
  view.construction = &s;
}

void BuildEnterOnly(BuildingPageManagerUI& view, Transform& parent) {
  GameObject& root = SectionRoot(view, PanelType::EnterOnly, parent, "Enter Only");
  auto& s = root.AddComponent<BuildingPanelEnterOnly>();
  s.description = &Caption(root.transform(), "Description", {0, 50}, {800, 150}, 32, "", engine::TextAnchor::MiddleLeft);
  engine::Ref<BuildingPanelEnterOnly> self = RefTo(s);
  engine::Button& enter = PushButton("Enter", root.transform(), kMiddle, {0, -75}, {340, 100}, kGreen, "Enter", [self] {
    if (BuildingPanelEnterOnly* e = self.get()) e->Enter();
  });
  s.enterButton = &enter.gameObject();
  view.enterOnly = &s;
}

void BuildCastle(BuildingPageManagerUI& view, Transform& parent) {
  GameObject& root = SectionRoot(view, PanelType::Castle, parent, "Castle");
  auto& s = root.AddComponent<BuildingPanelCastle>();
  Transform& t = root.transform();
  s.healthDamage = &ValueRow(t, "Health Damage", 85, "Hero damage and health");
  s.heroPoint = &ValueRow(t, "Hero Points", 25, "Hero talent points");
  s.gridAmount = &ValueRow(t, "Grid", -35, "Tiles to build on");
  for (engine::Text* v : {s.healthDamage.get(), s.heroPoint.get(), s.gridAmount.get()}) {
    // ValueRow centres its values at x 270. Here they move to -20, which takes their right edge
    // from 410 to 120, and each row keeps its own y.
    v->rectTransform().SetAnchoredPosition({-20, v->rectTransform().anchoredPosition().y});
  }
  engine::Ref<BuildingPanelCastle> self = RefTo(s);
  engine::Button& boost = PushButton("Power Boost", t, kMiddle, {240, -95}, {320, 80}, kGold, "Power Boost", [self] {
    if (BuildingPanelCastle* c = self.get()) c->OpenBoost();
  }, 30);
  if (engine::Text* label = boost.GetComponentInChildren<engine::Text>(true)) {
    // The label spans -75 to 145, to the right of the boost icon, which ends at -87.
    label->rectTransform().SetSizeDelta({220, 80});
    label->rectTransform().SetAnchoredPosition({35, 4});
  }
  Block("Boost Icon", boost.transform(), kMiddle, {-115, 4}, {56, 56}, Color::white(), "Base/Boosts/Power_0").raycastTarget =
      false;
  view.castle = &s;
}

// The backdrop, the sliding panel with its header, section area and bottom row.
void BuildPage(BuildingPageManager& page, BuildingPageManagerUI& view, Transform& root) {
  engine::Ref<BuildingPageManager> self = RefTo(page);
  // Turns a manager method into a button callback. The copied Ref is looked up at each press, so a
  // press after the manager is gone does nothing.
  auto call = [self](void (BuildingPageManager::*f)()) {
    return [self, f] {
      if (BuildingPageManager* p = self.get()) (p->*f)();
    };
  };
  // Covers the full screen and is built before the page panel, so a press beside the panel closes
  // the page. The manager switches this object on or off at each opening; the castle's page opens
  // without it.
  engine::Image& back = Block("Background", root, kMiddle, {}, {kWidth, kHeight}, Color(0, 0, 0, 0.45f));
  back.gameObject().AddComponent<engine::Button>().onClick.AddListener(call(&BuildingPageManager::OnClickClose));
  page.backgroundPanel = &back.gameObject();

  engine::Image& panel = Block("Page", root, kBottom, {0, 330}, {1240, 600}, Color::white(), "UI/Panel");
  // The manager slides the panel in and out through this group and reads its rest position from
  // it, so it must be set before SetStartPosition runs at the end of Build.
  page.canvasGroup = &panel.gameObject().AddComponent<engine::CanvasGroup>();
  // A sheet takes the whole page's place.
  page.basePanel = &panel.gameObject();
  Transform& p = panel.transform();

  engine::Image& plate = Block("Icon Plate", p, kMiddle, {-470, 130}, {230, 230}, Color::white(), "UI/IconPlate");
  plate.raycastTarget = false;
  engine::Image& icon = Block("Icon", plate.transform(), kMiddle, {0, 6}, {180, 180}, Color::white());
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  view.buildingIcon = &icon;
  engine::Image& banner = Block("Name Banner", p, kMiddle, {-470, -40}, {300, 76}, Color::white(), "Base/NameBanner");
  banner.raycastTarget = false;
  view.buildingNameSprite = &banner;
  engine::Text& name = Label("Name", banner.transform(), kMiddle, {0, 4}, {250, 60}, 34, "");
  name.color = kInk;
  name.fontStyle = engine::FontStyle::Bold;
  // Long names shrink to the banner.
  name.resizeTextForBestFit = true;
  name.resizeTextMinSize = 20;
  name.resizeTextMaxSize = 34;
  view.buildingName = &name;
  engine::RectTransform& levelPanel = Rect("Level Panel", p, kMiddle, {-470, -105}, {300, 50});
  engine::Text& level = Label("Level", levelPanel.transform(), kMiddle, {}, {300, 50}, 34, "");
  level.color = kGold;
  view.level = &level;
  view.levelPanel = &levelPanel.gameObject();

  CloseButton(p, {570, 250}, call(&BuildingPageManager::OnClickClose));
  // Receives the picture inside the button, so that the "i" can be laid over it.
  engine::Image* infoIcon = nullptr;
  engine::Button& info =
      IconButton("Info", p, {465, 250}, 84, kStone, "UI/Info", call(&BuildingPageManager::ShowInfo), &infoIcon);
  engine::Text& mark = Label("Mark", infoIcon->transform(), kMiddle, {0, 2}, {50, 50}, 40, "i");
  mark.color = Color::white();
  mark.fontStyle = engine::FontStyle::Bold;
  // The manager hides this button at each opening and shows it again only when SetInfoText gets a
  // text that is not empty.
  page.infoButton = &info.gameObject();

  // These sections are all built on the same spot through SectionRoot and registered by type, so
  // they are meant to be shown one at a time.
  BuildResource(view, p);
  BuildOther(view, p);
  BuildConstruction(view, page, p);
  BuildEnterOnly(view, p);
  BuildCastle(view, p);
  ResearchPageLayout::BuildSections(view, p);

  // The bottom row: the next level's price, the upgrade, the tile and the sell buttons.
  engine::RectTransform& costs = Rect("Base Costs", p, kMiddle, {-170, -215}, {560, 110});
  view.baseCosts = &costs.gameObject();
  Label("Caption", costs.transform(), kMiddle, {-190, 0}, {180, 100}, 28, "Next level:", engine::TextAnchor::MiddleLeft)
      .color = kStone;
  engine::RectTransform& row = Rect("Upgrade Panel", costs.transform(), kMiddle, {110, 0}, {400, 100});
  view.upgradePanel = &row.gameObject();
  // Four slots of width 100 centred on zero fill the 400 wide row exactly, from -200 to 200.
  BuildCostRow(view.resources, row.transform(), {}, 100.0f);

  engine::Button& upgrade = PushButton("Upgrade", p, kMiddle, {190, -215}, {300, 104}, kGreen,
                                       BuildingPageManagerUI::kUpgrade, call(&BuildingPageManager::Upgrade));
  view.upgradeButton = &upgrade;
  view.upgradeButtonText = upgrade.GetComponentInChildren<engine::Text>(true);
  engine::Button& tile =
      IconButton("Tile", p, {415, -215}, 104, kTan, kTilePicture, call(&BuildingPageManager::ShowTile), nullptr);
  // The view keeps the plate's image here, not the button. IconButton puts both on the same
  // object, so the image is found through the button.
  view.tileButton = tile.gameObject().GetComponent<engine::Image>();
  engine::Image* sellPicture = nullptr;
  engine::Button& sell =
      IconButton("Sell", p, {535, -215}, 104, kClose, kSellPicture, call(&BuildingPageManager::Sell), &sellPicture);
  view.sellButton = sell.gameObject().GetComponent<engine::Image>();
  // The view gets the inner picture together with both sprite paths, sell first and cancel second,
  // so one button can serve for selling a building and for cancelling a construction. The order of
  // the pair matters to whoever indexes it.
  view.sellButtonPicture = sellPicture;
  view.sellButtonSprites = {kSellPicture, kCancelPicture};

  // The info text rises over the page's top edge.
  engine::Image& infoBack = Block("Info Text", root, kBottom, {0, 700}, {1000, 140}, Color(0.1f, 0.08f, 0.12f, 0.92f), "UI/Panel");
  auto& infoText = infoBack.gameObject().AddComponent<InfoText>();
  infoText.group = &infoBack.gameObject().AddComponent<engine::CanvasGroup>();
  infoText.rt = &infoBack.rectTransform();
  infoText.text = &Label("Text", infoBack.transform(), kMiddle, {}, {940, 120}, 28, "");
  // Pressing the text itself closes it.
  infoBack.gameObject().AddComponent<engine::Button>().onClick.AddListener([info = engine::Ref<InfoText>(&infoText)] {
    if (InfoText* i = info.get()) i->Close();
  });
  // Starts hidden. Open hides it again for each building, so the text of the previous one does not
  // stay up.
  infoBack.gameObject().SetActive(false);
  page.infoText = &infoText;
}

}  // namespace

GameObject& SectionRoot(BuildingPageManagerUI& view, PanelType type, Transform& parent, const std::string& name) {
  engine::Image& well = Block(name, parent, kMiddle, kSectionAt, kSectionSize, kWell, "UI/Panel");
  well.raycastTarget = false;
  // The panel type is the index into the view's sections, so each type needs a slot there, and a
  // second section built for the same type would replace the first one's entry.
  view.sections[static_cast<size_t>(type)] = &well.gameObject();
  return well.gameObject();
}

void BuildCostRow(CostRow& row, Transform& parent, Vector2 at, float step) {
  row.middle = at;
  row.step = step;
  for (int r = 0; r < CostRow::kCosts; ++r) {
    // 1.5 is the middle of the indices 0 to 3, which centres the four slots on `at`. With `at`
    // zero and a step of 100 they land at -150, -50, 50 and 150. Another number of costs would
    // need another middle.
    const float x = at.x + (static_cast<float>(r) - 1.5f) * step;
    engine::RectTransform& slot = Rect(std::string("Cost ") + std::to_string(r), parent, kMiddle, {x, at.y}, {step, 90});
    Block("Icon", slot.transform(), kMiddle, {0, 18}, {50, 50}, Color::white(), BaseCamp::ResourceIcon(r)).raycastTarget =
        false;
    engine::Text& amount = Label("Amount", slot.transform(), kMiddle, {0, -26}, {step, 40}, 30, "");
    amount.fontStyle = engine::FontStyle::Bold;
    // The index r picks the icon, the slot and the amount alike, so the order here is the order of
    // the resources and must stay the same for all three.
    row.rows[static_cast<size_t>(r)] = &slot.gameObject();
    row.amounts[static_cast<size_t>(r)] = &amount;
  }
}

engine::Button& CloseButton(Transform& parent, Vector2 at, std::function<void()> onClick) {
  return PushButton("Close", parent, kMiddle, at, {90, 90}, kClose, "X", std::move(onClick), 44);
}

engine::Image& SheetPanel(Transform& root, const std::string& name, const std::string& title, Vector2 size) {
  engine::Image& panel = Block(name, root, kMiddle, {0, -40}, size, Color::white(), "UI/Panel");
  // FinishSheet later looks this group up on the sheet's own object, so the sheet component
  // belongs on this panel.
  panel.gameObject().AddComponent<engine::CanvasGroup>();
  // The title's centre sits 60 below the top edge: a height of 600 puts it at y 240. Its width
  // leaves 120 free on each side, which keeps a long title away from a corner button.
  engine::Text& t = Label("Title", panel.transform(), kMiddle, {0, size.y / 2 - 60}, {size.x - 240, 70}, 46, title);
  t.color = kGold;
  t.fontStyle = engine::FontStyle::Bold;
  return panel;
}

// Call this last, once the sheet stands where it should rest: the position is recorded here, and a
// later move would not be part of it. The group has to be on the sheet's object by then.
void FinishSheet(BuildingSheet& sheet) {
  sheet.group = sheet.gameObject().GetComponent<engine::CanvasGroup>();
  sheet.SetStartPosition();
  sheet.gameObject().SetActive(false);
}

BuildingPageManager& Build(Transform& canvas) {
  // The manager's object stays active (it must wake to be published) while the page comes
  // and goes.
  engine::RectTransform& holder = Rect("Building Page", canvas, kMiddle, {}, {kWidth, kHeight});
  auto& page = holder.gameObject().AddComponent<BuildingPageManager>();
  auto& view = holder.gameObject().AddComponent<BuildingPageManagerUI>();
  page.UI = &view;
  // The building's own clips play on it, with the game's sounds.
  auto& sound = holder.gameObject().AddComponent<engine::AudioSource>();
  sound.SetPlayOnAwake(false);
  // Without a "Main" mixer the source keeps its default output, and the clips still play.
  if (engine::AudioMixer* mixer = engine::AudioMixer::Find("Main")) sound.SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
  page.audioSource = &sound;
  engine::RectTransform& root = Rect("All", holder.transform(), kMiddle, {}, {kWidth, kHeight});
  page.all = &root.gameObject();
  BuildPage(page, view, root.transform());
  // The sheets come after the page under the same root, so they lie over it.
  BuildSheets(page, root.transform());
  // Needs the canvas group from BuildPage and the panel still at its built position, because this
  // is the position that later slides start from and return to.
  page.SetStartPosition();
  // Only this child is switched off. The manager opens and closes the page by toggling it and
  // reads its active state to tell whether the page is open.
  root.gameObject().SetActive(false);
  return page;
}

}  // namespace Base::BuildingPageLayout
