/*
 * Builds the objects of the talent page and wires them to the logic. Build runs once per canvas
 * and makes the fixed parts: titles, row parent, detail panel, confirmation and buttons, storing
 * references to them in the page. MakeRow and MakeButton are called later, whenever the page
 * creates a hero's tree, and place their objects by the constants below. Buttons reach the page
 * and the panel through bound callbacks that call their public methods.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/talentpage/TalentPage.h"
#include "game/heroes/ui/Bound.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/ui/ShellLayout.h"

// The tree as the player sees it: the hero's name and unspent points on top, the tiers top
// down with each talent's column kept (so arrows point at the talents they open), the detail
// panel on the right and the reset confirmation in the middle.
namespace Base {

namespace {

using namespace ShellLayout;
using engine::Color;
using engine::Image;
using engine::Vector2;
using HeroesUi::Bound;

constexpr float kButtonW = 220.0f;
constexpr float kButtonH = 80.0f;
// Measured from centre to centre: 220 wide buttons leave 80 between columns, and 80 high ones
// leave 38 between rows.
constexpr float kColumnGap = 300.0f;
constexpr float kRowGap = 118.0f;
// Seven tiers run from 330 down to 330 - 6 * 118 = -378.
constexpr float kTopRowY = 330.0f;
// The side arrows run from a button's lower corner to the next tier's neighbour.
constexpr float kSideArrowAngle = 25.0f;
const Color kWell(0.10f, 0.09f, 0.09f, 1.0f);

Image& Arrow(const std::string& name, engine::Transform& parent, Vector2 at, Vector2 size, float angle) {
  Image& a = Block(name, parent, kMiddle, at, size, Color::white());
  // An arrow is decoration and must not catch taps meant for a button.
  a.raycastTarget = false;
  a.transform().SetLocalRotation(angle);
  return a;
}

void BuildInfo(TalentPage& page, engine::Transform& root) {
  // The rows are 900 wide and end at x 450, while this panel starts at 705 - 245 = 460. Wider
  // columns would run under it.
  Image& panel = Block("Talent Info", root, kMiddle, {705.0f, 0.0f}, {490.0f, 620.0f}, Color::white(), "UI/Panel");
  TalentInfo& info = panel.gameObject().AddComponent<TalentInfo>();
  // Show and Close slide the panel through this group; without it they would switch it on and off
  // at once.
  info.canvasGroup = &panel.gameObject().AddComponent<engine::CanvasGroup>();
  info.page = &page;
  page.info = &info;
  Image& icon = Block("Icon", panel.transform(), kMiddle, {0.0f, 190.0f}, {120.0f, 120.0f}, Color::white());
  icon.preserveAspect = true;
  info.icon = &icon;
  info.talentName = &Label("Name", panel.transform(), kMiddle, {0.0f, 100.0f}, {450.0f, 60.0f}, 40, "");
  info.talentName->color = kGold;
  info.talentName->fontStyle = engine::FontStyle::Bold;
  info.talentDescription =
      &Label("Description", panel.transform(), kMiddle, {0.0f, -60.0f}, {430.0f, 240.0f}, 28, "",
             engine::TextAnchor::UpperCenter);
  info.talentDescription->color = kInk;
  engine::Button& pick = PushButton("Pick", panel.transform(), kMiddle, {-105.0f, -240.0f}, {190.0f, 80.0f}, kGreen,
                                    "Pick", Bound(info, [](TalentInfo& i) { i.OnClick(); }));
  // Kept as an object, not as a Button, because Show hides the whole thing when the talent cannot
  // be picked.
  info.button = &pick.gameObject();
  PushButton("Close", panel.transform(), kMiddle, {105.0f, -240.0f}, {190.0f, 80.0f}, kStone, "Close",
             Bound(info, [](TalentInfo& i) {
               // The sound belongs to the tap, not to Close, since OnClick also closes the panel
               // after a pick and should stay silent.
               BaseAudioManager::PlayCloseSound();
               i.Close();
             }));
  panel.gameObject().SetActive(false);
}

void BuildConfirmation(TalentPage& page, engine::Transform& root) {
  Image& panel = Block("Reset Confirmation", root, kMiddle, {0.0f, 0.0f}, {760.0f, 420.0f}, Color::white(), "UI/Panel");
  page.confirmTalentReset = &panel.gameObject().AddComponent<engine::CanvasGroup>();
  // The price in the question comes from the same constant that Yes charges, so the two cannot
  // differ.
  Label("Question", panel.transform(), kMiddle, {0.0f, 120.0f}, {680.0f, 110.0f}, 36,
        "Reset every talent of this hero for " + std::to_string(TalentPage::kResetGems) + " gems?")
      .color = kInk;
  Label("Gems Caption", panel.transform(), kMiddle, {-60.0f, 20.0f}, {300.0f, 50.0f}, 30, "Your gems:").color = kInk;
  // The 0 is replaced each time ShowResetConfirmation opens the panel.
  page.gemAmount = &Label("Gems", panel.transform(), kMiddle, {130.0f, 20.0f}, {200.0f, 50.0f}, 34, "0");
  page.gemAmount->color = kGold;
  PushButton("Yes", panel.transform(), kMiddle, {-150.0f, -120.0f}, {240.0f, 84.0f}, kGreen, "Reset",
             Bound(page, [](TalentPage& p) { p.Yes(); }));
  PushButton("No", panel.transform(), kMiddle, {150.0f, -120.0f}, {240.0f, 84.0f}, kStone, "Keep",
             Bound(page, [](TalentPage& p) {
               BaseAudioManager::PlayCloseSound();
               p.No();
             }));
  panel.gameObject().SetActive(false);
}

}  // namespace

engine::GameObject& TalentPage::MakeRow(int tier) {
  engine::Transform* parent = rowParent.get();
  // Without a row parent the rows hang directly under the page.
  engine::Transform& at = parent ? *parent : transform();
  return Rect("Tier " + std::to_string(tier), at, kMiddle, {0.0f, kTopRowY - kRowGap * static_cast<float>(tier)},
              {kColumnGap * kColumns, kButtonH})
      .gameObject();
}

TalentButton& TalentPage::MakeButton(engine::GameObject& row, int index) {
  // Columns 0, 1 and 2 sit at x -300, 0 and 300. Column 1 is the middle, which is where
  // OnTalentActive looks for the talent of a single-talent tier.
  const Vector2 at{kColumnGap * static_cast<float>(index - 1), 0.0f};
  engine::RectTransform& root = Rect("Talent " + std::to_string(index), row.transform(), kMiddle, at, {kButtonW, kButtonH});
  TalentButton& b = root.gameObject().AddComponent<TalentButton>();
  const float gapY = kRowGap - kButtonH;
  // Comes to 40 + 110 = 150, halfway between two column centres, so a side arrow is centred in the
  // space between a button and its diagonal neighbour. Its length of 92 is a little more than that
  // space's diagonal of about 89.
  const float sideX = (kColumnGap - kButtonW) * 0.5f + kButtonW * 0.5f;
  // With gapY 38 the centre lies at -40 - 19 = -59, and the length of 34 leaves 2 free at either
  // end.
  b.arrowDown = &Arrow("Arrow Down", root.transform(), {0.0f, -kButtonH * 0.5f - gapY * 0.5f}, {8.0f, gapY - 4.0f}, 0.0f);
  b.arrowLeft = &Arrow("Arrow Left", root.transform(), {-sideX, -kButtonH * 0.5f - gapY * 0.5f}, {92.0f, 8.0f},
                       kSideArrowAngle);
  b.arrowRight = &Arrow("Arrow Right", root.transform(), {sideX, -kButtonH * 0.5f - gapY * 0.5f}, {92.0f, 8.0f},
                        -kSideArrowAngle);
  Image& border = Block("Border", root.transform(), kMiddle, {}, {kButtonW, kButtonH}, Color::white());
  b.border = &border;
  // The border takes the taps for the whole button; the well, icon and caption on top of it are
  // set to let them through.
  border.gameObject().AddComponent<engine::Button>().onClick.AddListener(Bound(b, [](TalentButton& t) { t.OnClick(); }));
  Image& well = Block("Well", border.transform(), kMiddle, {}, {kButtonW - 12.0f, kButtonH - 12.0f}, kWell);
  well.raycastTarget = false;
  Image& icon = Block("Icon", well.transform(), kMiddle, {-kButtonW * 0.5f + 40.0f, 0.0f}, {56.0f, 56.0f}, Color::white());
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  b.icon = &icon;
  engine::Text& caption = Label("Name", well.transform(), kMiddle, {}, {kButtonW - 24.0f, kButtonH - 16.0f}, 22, "");
  caption.raycastTarget = false;
  b.caption = &caption;
  return b;
}

TalentPage& TalentPage::Build(engine::Transform& canvas) {
  Image& shade = Block("Talent Page", canvas, kMiddle, {}, {kWidth, kHeight}, Color(0.05f, 0.04f, 0.05f, 0.94f));
  TalentPage& page = shade.gameObject().AddComponent<TalentPage>();
  page.canvasGroup = &shade.gameObject().AddComponent<engine::CanvasGroup>();
  page.heroName = &Label("Hero", shade.transform(), kMiddle, {-560.0f, 470.0f}, {700.0f, 70.0f}, 52, "");
  page.heroName->color = kGold;
  page.heroName->fontStyle = engine::FontStyle::Bold;
  page.unspentTalentPointText = &Label("Unspent", shade.transform(), kMiddle, {0.0f, 420.0f}, {800.0f, 50.0f}, 36, "");
  page.unspentTalentPointText->color = kInk;
  page.rowParent = &Rect("Rows", shade.transform(), kMiddle, {0.0f, 0.0f}, {kColumnGap * kColumns, kHeight}).transform();
  PushButton("Reset", shade.transform(), kMiddle, {-780.0f, -470.0f}, {260.0f, 84.0f}, kStone, "Reset",
             Bound(page, [](TalentPage& p) { p.ShowResetConfirmation(); }));
  PushButton("Back", shade.transform(), kMiddle, {780.0f, 470.0f}, {240.0f, 84.0f}, kStone, "Back",
             Bound(page, [](TalentPage& p) {
               BaseAudioManager::PlayCloseSound();
               p.Close();
             }));
  BuildInfo(page, shade.transform());
  BuildConfirmation(page, shade.transform());
  // Needs both panels, so it comes after the two build calls; it reads their positions through
  // page.info and page.confirmTalentReset.
  page.SetStartPosition();
  // The page is left hidden and without a tree until Show gets a hero.
  shade.gameObject().SetActive(false);
  return page;
}

}  // namespace Base
