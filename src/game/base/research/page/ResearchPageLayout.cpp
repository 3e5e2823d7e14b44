/*
 * Builds the research widgets of the building page in code and stores references to them in the
 * panel components, which fill and move them later. BuildSections creates the section of a
 * research building and that of the mage tower; BuildBoostSheet creates the sheet where a boost is
 * bought. The sections must be built first, because the sheet links itself to the tower section
 * found through the page's view. Texts that depend on game state start empty.
 */
#include "game/base/research/page/ResearchPageLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/page/BuildingPageLayout.h"
#include "game/base/page/BuildingPageManager.h"
#include "game/base/page/BuildingPageManagerUI.h"
#include "game/base/research/page/ResearchPanels.h"
#include "game/shell/ui/ShellLayout.h"

namespace Base::ResearchPageLayout {

namespace {

using namespace ShellLayout;
using engine::Color;
using engine::Transform;
using PanelType = BuildingPageManagerUI::PanelType;

constexpr float kBarWidth = 560.0f;
constexpr float kBarHeight = 40.0f;
const Color kBarBack(0.10f, 0.08f, 0.14f, 1.0f);
const Color kBarFill(0.61f, 0.36f, 0.98f, 1.0f);
constexpr const char* kResearchIcon = "Base/Icons/Research";
constexpr const char* kBoostIcon = "Base/Boosts/Research_0";

// Anchors the label to the middle of its parent, so positions are offsets from the centre; text
// runs from the left unless told otherwise.
engine::Text& Caption(Transform& parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, int fontSize,
                      const std::string& text, engine::TextAnchor align = engine::TextAnchor::MiddleLeft) {
  return Label(name, parent, kMiddle, at, size, fontSize, text, align);
}

void BuildSpecial(BuildingPageManagerUI& view, Transform& page) {
  engine::GameObject& root = BuildingPageLayout::SectionRoot(view, PanelType::Special, page, "Special");
  auto& s = root.AddComponent<BuildingPanelSpecial>();
  s.description = &Caption(root.transform(), "Description", {0, 0}, {800, 230}, 32, "");
  // The view reaches the section through this reference.
  view.special = &s;
}

void BuildTower(BuildingPageManagerUI& view, Transform& page) {
  engine::GameObject& root = BuildingPageLayout::SectionRoot(view, PanelType::MageTower, page, "Mage Tower");
  Transform& t = root.transform();
  auto& s = root.AddComponent<BuildingPanelMageTower>();
  s.description = &Caption(t, "Description", {-90, 75}, {620, 110}, 26, "", engine::TextAnchor::UpperLeft);
  // The study's bar: a dark trough, the purple fill growing from its left edge.
  Block("Icon", t, kMiddle, {-380, -60}, {60, 60}, Color::white(), kResearchIcon).raycastTarget = false;
  // The trough is 12 larger than the fill in both directions, which leaves a rim of 6 on each
  // side.
  Block("Bar Back", t, kMiddle, {-60, -60}, {kBarWidth + 12, kBarHeight + 12}, kBarBack).raycastTarget = false;
  engine::RectTransform& fill = Rect("Bar", t, {0.5f, 0.5f}, {-60 - kBarWidth / 2, -60}, {kBarWidth, kBarHeight});
  // With the pivot on the left edge, a change of width moves only the right end. The position is
  // set again for that pivot: -60 - 280 puts the edge at -340, just inside the trough's rim.
  fill.SetPivot({0.0f, 0.5f});
  fill.SetAnchoredPosition({-60 - kBarWidth / 2, -60});
  fill.gameObject().AddComponent<engine::Image>().color = kBarFill;
  s.progressBar = &fill;
  // Centred over the whole bar and not a child of the fill, so it keeps its place while the fill
  // grows.
  s.progressLabel = &Caption(t, "Progress", {-60, -60}, {kBarWidth, kBarHeight}, 28, "", engine::TextAnchor::MiddleCenter);
  s.progressLabel->color = kInk;

  engine::RectTransform& area = Rect("Boost Area", t, kMiddle, {330, 20}, {180, 230});
  s.boostArea = &area.gameObject();
  engine::Image& plate = Block("Boost Button", area.transform(), kMiddle, {0, 30}, {150, 150}, kStone, "UI/Button");
  // The handler holds a reference that it checks on each click, so a click after the section is
  // gone does nothing.
  engine::Ref<BuildingPanelMageTower> self = BuildingPageLayout::RefTo(s);
  plate.gameObject().AddComponent<engine::Button>().onClick.AddListener([self] {
    if (BuildingPanelMageTower* m = self.get()) m->OpenBoost();
  });
  // Only this child bobs; the plate with the button stays still, and so does its click area. The
  // offset of 15 must match the rest height in the panel code, and the icon's -15 cancels it,
  // which centres the icon at rest.
  engine::RectTransform& bob = Rect("Bob", plate.transform(), kMiddle, {0, 15}, {110, 110});
  s.boostButtonChild = &bob.transform();
  engine::Image& icon = Block("Icon", bob.transform(), kMiddle, {0, -15}, {100, 100}, Color::white(), kBoostIcon);
  // Lets clicks pass through the icon to the plate beneath.
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  s.boostIcon = &icon;
  // UpdateBoost indexes this list: entry 0 is shown without a boost, entry 1 while one runs. Both
  // must exist, in this order.
  s.boostSprites = {kBoostIcon, "Base/Boosts/Research_2"};
  engine::RectTransform& info = Rect("Boost Info", area.transform(), kMiddle, {0, -85}, {180, 70});
  // Amount and time share one parent, so a single switch hides both when no boost runs.
  s.boostInfo = &info.gameObject();
  s.boostAmount = &Caption(info.transform(), "Amount", {0, 14}, {180, 40}, 32, "", engine::TextAnchor::MiddleCenter);
  s.boostAmount->color = kGreen;
  s.boostTime = &Caption(info.transform(), "Time", {0, -20}, {180, 34}, 26, "", engine::TextAnchor::MiddleCenter);
  s.boostTime->color = kGold;
  view.mageTower = &s;
}

}  // namespace

void BuildSections(BuildingPageManagerUI& view, Transform& page) {
  BuildSpecial(view, page);
  BuildTower(view, page);
}

void BuildBoostSheet(BuildingPageManager& page, Transform& root) {
  const engine::Vector2 size{900, 600};
  engine::Image& panel = BuildingPageLayout::SheetPanel(root, "Research Boost Sheet", "Research Boost", size);
  auto& sheet = panel.gameObject().AddComponent<MageTowerBoostPanel>();
  Transform& p = panel.transform();
  engine::RectTransform& current = Rect("Current Boost", p, kMiddle, {0, 140}, {700, 100});
  sheet.currentBoost = &current.gameObject();
  // A dark copy shifted by 3 to the right and 3 down, which acts as the shadow of the text created
  // next.
  sheet.currentBoostShadow = &Caption(current.transform(), "Shadow", {3, -3}, {700, 100}, 32, "", engine::TextAnchor::MiddleCenter);
  sheet.currentBoostShadow->color = Color(0, 0, 0, 0.6f);
  sheet.currentBoostText = &Caption(current.transform(), "Text", {0, 0}, {700, 100}, 32, "", engine::TextAnchor::MiddleCenter);
  sheet.currentBoostText->color = kInk;
  engine::Ref<MageTowerBoostPanel> self = BuildingPageLayout::RefTo(sheet);
  // Turns a member function of the sheet into a click handler that first checks that the sheet
  // still exists; the arrows and the close button share it.
  auto call = [self](void (MageTowerBoostPanel::*fn)()) {
    return [self, fn] {
      if (MageTowerBoostPanel* s = self.get()) (s->*fn)();
    };
  };
  PushButton("Less", p, kMiddle, {-300, 10}, {100, 100}, kStone, "<", call(&MageTowerBoostPanel::Decrease), 48);
  PushButton("More", p, kMiddle, {300, 10}, {100, 100}, kStone, ">", call(&MageTowerBoostPanel::Increase), 48);
  sheet.offerText = &Caption(p, "Offer", {0, 10}, {440, 80}, 44, "", engine::TextAnchor::MiddleCenter);
  sheet.offerText->color = kGold;
  Block("Token", p, kMiddle, {-70, -90}, {56, 56}, Color::white(), "UI/Coin").raycastTarget = false;
  sheet.priceText = &Caption(p, "Price", {60, -90}, {200, 60}, 38, "");
  sheet.priceText->color = kInk;
  PushButton("Buy", p, kMiddle, {0, -200}, {320, 104}, kGreen, "Buy", [self] {
    if (MageTowerBoostPanel* s = self.get()) s->ConfirmBoost();
  });
  // Half the size less 70 on both axes places the button at (380, 230), in the upper right corner.
  BuildingPageLayout::CloseButton(p, {size.x / 2 - 70, size.y / 2 - 70}, call(&MageTowerBoostPanel::Close));
  BuildingPageLayout::FinishSheet(sheet);
  // Links both ways: the section needs the sheet to open it, and the sheet needs the section to
  // refresh its boost display on closing. Without a tower section the sheet is built but stays
  // unlinked.
  if (BuildingPageManagerUI* view = page.UI.get(); view && view->mageTower) {
    view->mageTower->boostSheet = &sheet;
    sheet.section = view->mageTower;
  }
}

}  // namespace Base::ResearchPageLayout
