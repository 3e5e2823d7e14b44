/*
 * Builds the shop's objects in code and stores references to them in the components that drive
 * them later. Build lays out the tap catcher, folders, tabs and info sheet on the canvas and
 * routes taps back to BuildingShop. MakeButton is handed to the UI as its button factory, and
 * Ghost wraps BuildGhost as the prefab for a drag. Amounts and the pictures of a kind are left
 * blank here and filled in by Init, Show and SetGridData. Build calls into the shop only at its
 * end, once those references are set.
 */
#include "game/base/shop/BuildingShopLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "game/base/BaseCamp.h"
#include "game/base/shop/BuildingShop.h"
#include "game/base/shop/BuildingShopButton.h"
#include "game/base/shop/BuildingShopUI.h"
#include "game/base/shop/DragAndDropObject.h"
#include "game/base/shop/ShopInfoPanel.h"
#include "game/shell/ui/ShellLayout.h"

namespace Base::BuildingShopLayout {

namespace {

using namespace ShellLayout;
using engine::GameObject;
using engine::Vector2;

// Pictures and labels of the ghost share this sorting layer, so their sorting orders decide what
// covers what: backs 29, building 30, icons 31, text 32.
constexpr const char* kOverLayer = "över units";
constexpr const char* kMark = "UI/NewMark";
constexpr const char* kHammer = "Base/Hammer";
constexpr const char* kTabNames[BuildingShopUI::kFolders] = {"Progress", "Production"};
const Vector2 kBottomLeft{0.0f, 0.0f};
const engine::Color kTab(0.55f, 0.42f, 0.30f, 1.0f);
const engine::Color kClose(0.78f, 0.32f, 0.28f, 1.0f);
const engine::Color kGhostTint(1.0f, 1.0f, 1.0f, 0.8f);
constexpr float kTextScale = 0.1f;  // world units per unit of the ghost's labels
constexpr int kButtonsPerRow = 5;

// `at` is relative to the parent. The scale applies to x and y, and z stays 1.
GameObject& Child(const char* name, engine::Transform& parent, engine::Vector3 at, float scale = 1.0f) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(at);
  go.transform().SetLocalScale({scale, scale, 1});
  return go;
}

engine::SpriteRenderer& Picture(GameObject& go, const std::string& sprite, int order, Vector2 size) {
  auto& sr = go.AddComponent<engine::SpriteRenderer>();
  // An empty name leaves the sprite unset. The building and the resource icon start that way,
  // because their pictures depend on the kind being dragged.
  if (!sprite.empty()) sr.SetSprite(sprite);
  sr.SetSize(size);
  sr.SetSortingLayerName(kOverLayer);
  sr.SetSortingOrder(order);
  return sr;
}

engine::TextRenderer& WorldLabel(GameObject& go) {
  auto& text = go.AddComponent<engine::TextRenderer>();
  text.fontSize = 2.4f;
  text.characterSize = 1.0f;
  text.fontStyle = engine::FontStyle::Bold;
  text.SetSortingLayerName(kOverLayer);
  text.SetSortingOrder(32);
  return text;
}

// An icon with its label to the right, `width` world units in all.
engine::TextRenderer& IconLabel(engine::Transform& parent, const char* name, engine::Vector3 at, const std::string& icon,
                                engine::SpriteRenderer** iconOut = nullptr) {
  // Icon and text hang under one row object. Other code reaches the row as the text's parent, to
  // move it or to switch icon and text together, so the text must stay a direct child of it.
  GameObject& row = Child(name, parent, at);
  engine::SpriteRenderer& sr = Picture(Child("Icon", row.transform(), {-0.24f, 0, 0}), icon, 31, {0.28f, 0.28f});
  // Handed out for a row whose picture changes later; the other rows keep the icon given here.
  if (iconOut) *iconOut = &sr;
  return WorldLabel(Child("Text", row.transform(), {0.2f, 0, 0}, kTextScale));
}

// Fills the root of a new ghost and gives DragAndDropObject its references. The costs sit above
// the building at y 0.72 and the modifiers below it at y -0.72.
void BuildGhost(GameObject& root) {
  auto& ghost = root.AddComponent<DragAndDropObject>();
  engine::SpriteRenderer& building = Picture(Child("Building", root.transform(), {0, 0, 0}), {}, 30, {1, 1});
  building.SetColor(kGhostTint);
  ghost.sr = &building;

  GameObject& costs = Child("Costs", root.transform(), {0, 0.72f, 0});
  // The width is provisional: DragAndDropObject::Init resizes this back to the number of costs it
  // shows.
  engine::SpriteRenderer& costBack = Picture(Child("Back", costs.transform(), {0, 0, 0}), "UI/Panel", 29, {2.3f, 0.38f});
  costBack.SetColor({0.1f, 0.08f, 0.1f, 0.85f});
  ghost.costBack = &costBack;
  // The rows all start at the centre, and Init spreads out those in use. The index r picks both
  // the icon and the costText slot, and Init reads the cost amounts with the same index, so the
  // orders must agree.
  for (int r = 0; r < DragAndDropObject::kCosts; ++r) {
    ghost.costText[static_cast<size_t>(r)] = &IconLabel(costs.transform(), "Cost", {0, 0, 0}, BaseCamp::ResourceIcon(r));
  }

  GameObject& mods = Child("Modifiers", root.transform(), {0, -0.72f, 0});
  Picture(Child("Back", mods.transform(), {0, 0, 0}), "UI/Panel", 29, {2.1f, 0.38f}).SetColor({0.1f, 0.08f, 0.1f, 0.85f});
  ghost.modParent = &mods;
  ghost.speedText = &IconLabel(mods.transform(), "Speed", {-0.5f, 0, 0}, kHammer);
  engine::SpriteRenderer* icon = nullptr;
  engine::TextRenderer& produce = IconLabel(mods.transform(), "Resource", {0.5f, 0, 0}, {}, &icon);
  // The label's parent is the row, so switching it off hides the resource icon along with its
  // text.
  ghost.resourceParent = &produce.transform().parent()->gameObject();
  ghost.icon = icon;
  ghost.resourceText = &produce;
}

// Makes a button without a kind: `data` stays null, and taps and drags do nothing, until
// CreateNewButton calls Init on it.
BuildingShopButton& MakeButton(engine::Transform& folder) {
  // The folder's grid places it.
  engine::Image& plate = Block("Kind", folder, kMiddle, {}, {160.0f, 160.0f}, engine::Color::white(), "UI/IconPlate");
  auto& button = plate.gameObject().AddComponent<BuildingShopButton>();
  engine::Image& icon = Block("Icon", plate.transform(), kMiddle, {0, 6}, {120, 120}, engine::Color::white());
  // The icon and the mark let the pointer through, so that taps and drags land on the plate, which
  // carries the button component.
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  button.icon = &icon;
  engine::Image& mark = Block("New", plate.transform(), kMiddle, {58, 58}, {52, 52}, engine::Color::white(), kMark);
  mark.raycastTarget = false;
  button.exclamationMark = &mark.gameObject();
  mark.gameObject().SetActive(false);
  return button;
}

// Puts the component on a holder that stays active and hands it the panel beneath as `all`. Show
// and SClose switch only that panel, so the component itself is not deactivated with it.
void BuildInfoSheet(engine::Transform& canvas) {
  engine::RectTransform& holder = Rect("Shop Info Sheet", canvas, kMiddle, {}, {kWidth, kHeight});
  auto& sheet = holder.gameObject().AddComponent<ShopInfoPanel>();
  engine::Image& panel = Block("Panel", holder.transform(), kMiddle, {0, -40}, {900, 520}, engine::Color::white(), "UI/Panel");
  sheet.all = &panel.gameObject();
  engine::Transform& p = panel.transform();
  engine::Image& banner = Block("Name Banner", p, kMiddle, {0, 215}, {560, 96}, engine::Color::white());
  banner.raycastTarget = false;
  sheet.buildingNameSprite = &banner;
  engine::Text& name = Label("Name", p, kMiddle, {0, 215}, {520, 70}, 46, "");
  name.color = kGold;
  sheet.buildingName = &name;
  engine::Image& icon = Block("Icon", p, kMiddle, {-280, 30}, {220, 220}, engine::Color::white());
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  sheet.icon = &icon;
  sheet.description = &Label("Description", p, kMiddle, {120, 50}, {520, 200}, 30, "", engine::TextAnchor::UpperLeft);
  // The four cost rows are 180 apart and centred on the panel: x is -270, -90, 90 and 270 for r
  // from 0 to 3.
  for (int r = 0; r < ShopInfoPanel::kCosts; ++r) {
    engine::RectTransform& row =
        Rect("Cost", p, kMiddle, {-270.0f + static_cast<float>(r) * 180.0f, -170.0f}, {170, 70});
    Block("Icon", row.transform(), kMiddle, {-45, 0}, {56, 56}, engine::Color::white(), BaseCamp::ResourceIcon(r))
        .raycastTarget = false;
    sheet.costs[static_cast<size_t>(r)] =
        &Label("Amount", row.transform(), kMiddle, {35, 0}, {110, 60}, 32, "", engine::TextAnchor::MiddleLeft);
    // The whole row is kept beside its amount label, so that Show can hide the icon and the number
    // of a resource the kind does not cost.
    sheet.costGameObjects[static_cast<size_t>(r)] = &row.gameObject();
  }
  // The button's callback holds a Ref and checks it, rather than capturing the sheet itself, so a
  // press after the sheet is gone does nothing.
  engine::Ref<ShopInfoPanel> self(&sheet);
  PushButton("Close", p, kMiddle, {400, 220}, {90, 90}, kClose, "X",
             [self] {
               if (ShopInfoPanel* s = self.get()) s->Close();
             },
             44);
  // Hidden until ShopInfoPanel::Show. SClose also reads this active flag to tell whether the sheet
  // was open.
  panel.gameObject().SetActive(false);
}

}  // namespace

// The prefab is made on the first call and lives until the program ends, so a caller may keep a
// pointer to it, as DragAndDrop does with its prefab.
const engine::Prefab& Ghost() {
  static const engine::Prefab kGhost{"DragAndDropObject", BuildGhost};
  return kGhost;
}

// The order matters here: folders must exist before their positions are recorded, and the
// references and the factory must be set before the shop is asked to update.
BuildingShopUI& Build(engine::Transform& canvas, BuildingShop& shop) {
  engine::RectTransform& root = Rect("Building Shop", canvas, kMiddle, {}, {kWidth, kHeight});
  auto& ui = root.gameObject().AddComponent<BuildingShopUI>();
  shop.UI = &ui;
  // The tab callbacks outlive this call, so they hold a Ref to the shop and look it up at each
  // tap.
  engine::Ref<BuildingShop> owner(&shop);

  // Behind the folders: a tap beside them closes the shop.
  engine::Image& catcher = Block("Close Catcher", root.transform(), kMiddle, {}, {kWidth, kHeight}, {0, 0, 0, 0.25f});
  catcher.gameObject().AddComponent<engine::Button>().onClick.AddListener([] { BuildingShop::CloseAll(); });
  shop.closeClickPanel = &catcher.gameObject();
  catcher.gameObject().SetActive(false);

  for (int f = 0; f < BuildingShopUI::kFolders; ++f) {
    engine::Image& folder =
        Block(std::string(kTabNames[f]) + " Folder", root.transform(), kMiddle, {60, -40}, {1000, 320},
              engine::Color::white(), "UI/Panel");
    // The CanvasGroup is what the UI hands to the animator, and its game object's active flag
    // tells whether the folder is open.
    ui.folders[static_cast<size_t>(f)] = &folder.gameObject().AddComponent<engine::CanvasGroup>();
    Label("Title", folder.transform(), kMiddle, {0, 115}, {700, 60}, 40, kTabNames[f]).color = kGold;
    engine::RectTransform& kinds = Rect("Kinds", folder.transform(), kMiddle, {0, -20}, {900, 180});
    auto& grid = kinds.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {160, 160};
    grid.spacing = {20, 20};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Five cells of 160 with four gaps of 20 take 880 units, which fits the 900 of the `kinds`
    // rect; a sixth button starts a second row.
    grid.constraintCount = kButtonsPerRow;
    grid.childAlignment = engine::TextAnchor::MiddleCenter;
    ui.contents[static_cast<size_t>(f)] = &kinds.transform();
  }
  // A second loop, so that the tabs come after both folders among the root's children.
  for (int f = 0; f < BuildingShopUI::kFolders; ++f) {
    // The tabs stack upward from the bottom left corner: Progress (f = 0) at y 220, Production (f
    // = 1) at y 90.
    engine::Button& tab = PushButton(std::string(kTabNames[f]) + " Tab", root.transform(), kBottomLeft,
                                     {170.0f, 90.0f + static_cast<float>(1 - f) * 130.0f}, {280, 110}, kTab,
                                     kTabNames[f],
                                     [owner, f] {
                                       if (BuildingShop* s = owner.get()) s->OnClick(f);
                                     },
                                     36);
    engine::Image& mark = Block("New", tab.transform(), kMiddle, {125, 40}, {56, 56}, engine::Color::white(), kMark);
    mark.raycastTarget = false;
    // Mark 0 sits on the Production tab, mark 1 on the Progress tab.
    ui.exclamationMarks[f == 0 ? 1 : 0] = &mark.gameObject();
    mark.gameObject().SetActive(false);
  }
  // Must be set before the first CreateNewButton, since calling an empty std::function throws.
  ui.btnPrefab = MakeButton;
  // Records where the folders rest while they still stand there. Slides use these positions, so
  // this has to come before the first one.
  ui.SetStartPosition();
  // An active folder counts as open, so both are switched off to start the shop closed.
  for (const auto& folder : ui.folders) folder->gameObject().SetActive(false);
  BuildInfoSheet(canvas);
  // Comes last, when the shop can already reach its UI, the folder contents and the button
  // factory.
  shop.UpdateUnlockedBuildings();
  return ui;
}

}  // namespace Base::BuildingShopLayout
