/*
 * Builds the hero page's objects in code and hands the parts that change at run time to the
 * components that fill them. HeroPageManager::Build makes the manager and, under one screen block,
 * the cards, the buttons, the picker and the dialog. The order of creation matters, because later
 * siblings lie over earlier ones. Texts that depend on the hero or the player are built empty. The
 * screen, picker and dialog blocks start inactive and wait for their Show.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/ItemStatTypes.h"
#include "game/heroes/heropage/HeroPageInventory.h"
#include "game/heroes/heropage/HeroPageManager.h"
#include "game/heroes/heropage/HeroPanel.h"
#include "game/heroes/heropage/PurchaseNewHero.h"
#include "game/heroes/inventory/HeroPageInventoryFilter.h"
#include "game/heroes/talentpage/TalentPage.h"
#include "game/heroes/ui/Bound.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/heroes/ui/RingList.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/ui/ShellLayout.h"

// The hero page as the player sees it: three cards side by side (the centre one whole, its
// neighbours cut by the screen's edges), arrows either side, the talent button under the
// centre card; the ring picker and the unlock dialog open over it.
namespace Base {

namespace {

using namespace ShellLayout;
using engine::Color;
using engine::Image;
using engine::Vector2;
using HeroesUi::Bound;

constexpr float kCardW = 600.0f;
constexpr float kCardH = 880.0f;
// Distance between card centres: with cards 600 wide, 100 stays free between neighbours.
constexpr float kCardGap = 700.0f;
// Side of a ring slot. The well, the icon, the plus and the mark are all sized or placed from it.
constexpr float kRing = 130.0f;
const Color kCardColor(0.16f, 0.14f, 0.15f, 1.0f);
const Color kBarBack(0.08f, 0.07f, 0.07f, 1.0f);
const Color kBarFill(0.45f, 0.72f, 0.95f, 1.0f);
const Color kMark(0.95f, 0.30f, 0.25f, 1.0f);

// The title also names the stat's object in BuildCard. A value without a case gives an empty
// title.
const char* StatTitle(ItemStatTypes s) {
  switch (s) {
    case ItemStatTypes::Health: return "Health";
    case ItemStatTypes::Damage: return "Damage";
    case ItemStatTypes::AttackSpeed: return "Attack Speed";
    case ItemStatTypes::MoveSpeed: return "Move Speed";
    case ItemStatTypes::Size: return "Size";
    case ItemStatTypes::XpRate: return "Experience Rate";
    case ItemStatTypes::DamageReduction: return "Armour";
    case ItemStatTypes::Crit: return "Crit";
    case ItemStatTypes::CritDamage: return "Crit Damage";
    default: return "";
  }
}

// A red round "!" in a corner: something here wants the player.
engine::GameObject& Mark(engine::Transform& parent, Vector2 at) {
  Image& dot = Block("Mark", parent, kMiddle, at, {44.0f, 44.0f}, kMark, "UI/Button");
  // The mark lies over things that can be tapped, so it lets the tap through to them.
  dot.raycastTarget = false;
  Label("!", dot.transform(), kMiddle, {}, {44.0f, 44.0f}, 32, "!").fontStyle = engine::FontStyle::Bold;
  return dot.gameObject();
}

// Builds one card and stores its changing parts in the HeroPanel it returns. All three cards are
// made alike, so any of them can show any hero.
HeroPanel& BuildCard(HeroPageManager& m, engine::Transform& holder, float x, const std::string& name) {
  Image& card = Block(name, holder, kMiddle, {x, -10.0f}, {kCardW, kCardH}, kCardColor, "UI/Card");
  HeroPanel& p = card.gameObject().AddComponent<HeroPanel>();
  // The contents sit in a body with its own canvas group, so graying them leaves the lock overlay,
  // a sibling under the card, untouched.
  engine::RectTransform& body = Rect("Body", card.transform(), kMiddle, {}, {kCardW, kCardH});
  p.grayIfLocked = &body.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Transform& b = body.transform();

  p.heroName = &Label("Name", b, kMiddle, {0.0f, 385.0f}, {540.0f, 60.0f}, 48, "");
  p.heroName->color = kGold;
  p.heroName->fontStyle = engine::FontStyle::Bold;
  p.level = &Label("Level", b, kMiddle, {0.0f, 335.0f}, {400.0f, 40.0f}, 30, "");
  p.level->color = kInk;
  Image& hero = Block("Hero", b, kMiddle, {0.0f, 195.0f}, {230.0f, 230.0f}, Color::white());
  hero.preserveAspect = true;
  hero.raycastTarget = false;
  p.heroSprite = &hero;

  Image& bar = Block("Experience", b, kMiddle, {0.0f, 45.0f}, {HeroPanel::kBarWidth, HeroPanel::kBarHeight}, kBarBack);
  bar.raycastTarget = false;
  Image& fill = Block("Fill", bar.transform(), kMiddle, {}, {HeroPanel::kBarWidth, HeroPanel::kBarHeight}, kBarFill);
  fill.raycastTarget = false;
  // The panel gets the fill's rectangle, which starts at the full size of the bar. Both captions
  // are built after it and so lie over the fill.
  p.maskRect = &engine::RectTransform::Of(fill.gameObject());
  p.xpAmount = &Label("Amount", bar.transform(), kMiddle, {}, {HeroPanel::kBarWidth, HeroPanel::kBarHeight}, 28, "");
  p.maxLevelText = &Label("Max", bar.transform(), kMiddle, {}, {HeroPanel::kBarWidth, HeroPanel::kBarHeight}, 28,
                          "Max level")
                        .gameObject();

  Image& spell = Block("Spell", b, kMiddle, {-200.0f, -55.0f}, {84.0f, 84.0f}, Color::white());
  spell.preserveAspect = true;
  spell.raycastTarget = false;
  p.spellIcon = &spell;
  p.spellName = &Label("Spell Name", b, kMiddle, {60.0f, -32.0f}, {400.0f, 40.0f}, 30, "", engine::TextAnchor::MiddleLeft);
  p.spellName->color = kInk;
  for (size_t i = 0; i < 2; ++i) {
    // Centres at x = -5 and 185. Frames 180 wide leave a gap of 10 between them.
    const Vector2 at{-5.0f + 190.0f * static_cast<float>(i), -78.0f};
    Image& frame = Block("Element Frame", b, kMiddle, at, {180.0f, 40.0f}, Color::white());
    frame.raycastTarget = false;
    p.typeBorders[i] = &frame;
    // The bar is 8 smaller than its frame each way, which leaves a rim of 4 on every side.
    Image& fillBar = Block("Element Bar", frame.transform(), kMiddle, {}, {172.0f, 32.0f}, Color::white());
    fillBar.raycastTarget = false;
    p.typeBars[i] = &fillBar;
    p.typeTexts[i] = &Label("Element", frame.transform(), kMiddle, {}, {172.0f, 32.0f}, 24, "");
  }

  for (size_t i = 0; i < 2; ++i) {
    // Centres at x = -100 and 100, so slots 130 wide stand 70 apart.
    const Vector2 at{(static_cast<float>(i) - 0.5f) * 200.0f, -190.0f};
    Image& frame = Block("Ring Slot " + std::to_string(i), b, kMiddle, at, {kRing, kRing}, Color::white());
    p.ringBorders[i] = &frame;
    // Copied into the callback, so each button keeps its own slot number.
    const int slot = static_cast<int>(i);
    engine::Ref<HeroPageManager> mgr(&m);
    frame.gameObject().AddComponent<engine::Button>().onClick.AddListener([mgr, slot] {
      if (HeroPageManager* h = mgr.get()) h->ClickItemSlot(slot);
    });
    // Drawn over the frame in this order: well, plus, icon. The well is inset by 7 on each side so
    // the frame shows around it, and the icon lies over the plus. Well and icon ignore raycasts,
    // leaving the click to the frame's button.
    Block("Well", frame.transform(), kMiddle, {}, {kRing - 14.0f, kRing - 14.0f}, kBarBack).raycastTarget = false;
    Label("Plus", frame.transform(), kMiddle, {}, {kRing, kRing}, 60, "+").color = Color(0.5f, 0.47f, 0.43f, 1.0f);
    Image& icon = Block("Icon", frame.transform(), kMiddle, {}, {kRing - 30.0f, kRing - 30.0f}, Color::white());
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    p.ringIcons[i] = &icon;
    // A child of the body, not of the frame, so it repeats the slot's position. Its centre is 88
    // lower; with half heights of 65 and 18 that leaves 5 between slot and title.
    p.ringTitles[i] = &Label("Title", b, kMiddle, {at.x, at.y - 88.0f}, {190.0f, 36.0f}, 22, "");
    p.ringTitles[i]->color = kInk;
    // 65 - 8 = 57 on both axes, so the mark hangs over the slot's upper right corner.
    p.exclamationMarks[i] = &Mark(frame.transform(), {kRing * 0.5f - 8.0f, kRing * 0.5f - 8.0f});
  }

  // Stats in three columns of three, in the stats' own order.
  for (int s = 0; s < HeroPanel::kStats; ++s) {
    // Stat 4 lands in column 1, row 1: x = -190 + 190 = 0 and y = -318 - 56 = -374. The row relies
    // on whole-number division.
    const Vector2 at{-190.0f + 190.0f * static_cast<float>(s % 3), -318.0f - 56.0f * static_cast<float>(s / 3)};
    // The cast needs the stats to be numbered from 0 without gaps, in the order they should
    // appear.
    const char* title = StatTitle(static_cast<ItemStatTypes>(s));
    engine::RectTransform& stat = Rect(title, b, kMiddle, at, {185.0f, 56.0f});
    Label("Value", stat.transform(), kMiddle, {0.0f, -11.0f}, {185.0f, 34.0f}, 26, "").fontStyle = engine::FontStyle::Bold;
    Label("Title", stat.transform(), kMiddle, {0.0f, 16.0f}, {185.0f, 24.0f}, 18, title).color = kStone;
    // Only the parent object is stored; the number's text hangs under it as "Value".
    p.statsObj[static_cast<size_t>(s)] = &stat.gameObject();
  }

  // Beside the Talents button's corner, under the card.
  p.talentExclamationMark = &Mark(card.transform(), {168.0f, -kCardH * 0.5f - 22.0f});

  // Comes after the body and so lies over it. Being one object, the whole overlay can be switched
  // together.
  engine::RectTransform& locked = Rect("Locked", card.transform(), kMiddle, {}, {kCardW, kCardH});
  p.lockedGroup = &locked.gameObject();
  Image& lock = Block("Lock", locked.transform(), kMiddle, {0.0f, 195.0f}, {150.0f, 56.0f}, Color(0.1f, 0.1f, 0.1f, 0.85f),
                      "UI/Button");
  Label("Locked", lock.transform(), kMiddle, {}, {150.0f, 56.0f}, 30, "Locked").color = kGold;
  p.baseLock = &lock.gameObject();
  engine::Button& unlock = PushButton("Unlock", locked.transform(), kMiddle, {0.0f, -190.0f}, {300.0f, 96.0f}, kGold,
                                      "Unlock", Bound(p, [](HeroPanel& h) { h.UnlockHero(); }));
  p.baseButton = &unlock.gameObject();
  // Shares its spot with the Unlock button, so the two are meant to be seen one at a time. Each is
  // handed to the panel as its own object.
  engine::Text& opening = Label("Unlocking", locked.transform(), kMiddle, {0.0f, -190.0f}, {400.0f, 60.0f}, 40, "Unlocked!");
  opening.color = kGold;
  p.unlockAnimationLock = &opening.gameObject();
  return p;
}

// Builds the picker on a shade as large as the page. The shade carries the component and the
// canvas group, so hiding that one object hides everything in it.
void BuildPicker(HeroPageManager& m, engine::Transform& root) {
  Image& shade = Block("Ring Picker", root, kMiddle, {}, {kWidth, kHeight}, kShade);
  HeroPageInventory& picker = shade.gameObject().AddComponent<HeroPageInventory>();
  picker.all = &shade.gameObject().AddComponent<engine::CanvasGroup>();
  picker.manager = &m;
  // The link runs both ways: the manager opens the picker, and the picker tells the manager when
  // the worn rings change.
  m.heroPageInventory = &picker;
  Image& panel = Block("Panel", shade.transform(), kMiddle, {0.0f, -10.0f}, {1200.0f, 1000.0f}, Color::white(), "UI/Panel");
  Label("Title", panel.transform(), kMiddle, {0.0f, 440.0f}, {900.0f, 70.0f}, 48, "Rings").color = kGold;
  Label("Worn", panel.transform(), kMiddle, {-460.0f, 350.0f}, {180.0f, 40.0f}, 28, "Worn:").color = kInk;
  InventorySlot& worn = InventorySlot::Create(panel.transform());
  engine::RectTransform::Of(worn.gameObject()).SetAnchoredPosition({60.0f, 350.0f});
  picker.currentItemSlot = &worn;
  picker.inventorySlotParent = &RingList::Build(panel.transform(), {0.0f, -110.0f}, {1080.0f, 580.0f});
  engine::Ref<HeroPageInventory> self(&picker);
  // The sound is played here and not in Close, because Close also runs after a ring is put on.
  PushButton("Back", panel.transform(), kMiddle, {0.0f, -440.0f}, {300.0f, 84.0f}, kStone, "Back", [self] {
    BaseAudioManager::PlayCloseSound();
    if (HeroPageInventory* p = self.get()) p->Close();
  });
  // Built last, so its lists open over the rows. The hero's picker lists every tier.
  HeroPageInventoryFilter& filter = HeroPageInventoryFilter::Build(panel.transform(), {0.0f, 255.0f});
  picker.filter = &filter;
  if (engine::Button* rarity = filter.rarityButton.get()) rarity->gameObject().SetActive(false);
  // Passes both stats at once; UpdateFilters then rebuilds the rows.
  filter.onClick = [self](const std::array<ItemStatTypes, 2>& f) {
    if (HeroPageInventory* p = self.get()) p->UpdateFilters(f);
  };
  // IsOpen reads this same flag, so a picker left active would count as covering the page and stop
  // swipes.
  shade.gameObject().SetActive(false);
}

// Builds the unlock dialog with one button per currency. The question, both balances and the token
// price are left empty for the dialog to fill.
void BuildDialog(HeroPageManager& m, engine::Transform& root) {
  Image& shade = Block("Unlock Hero", root, kMiddle, {}, {kWidth, kHeight}, kShade);
  PurchaseNewHero& d = shade.gameObject().AddComponent<PurchaseNewHero>();
  m.purchaseNewHeroPage = &d;
  Image& panel = Block("Panel", shade.transform(), kMiddle, {}, {860.0f, 520.0f}, Color::white(), "UI/Panel");
  d.text = &Label("Question", panel.transform(), kMiddle, {0.0f, 170.0f}, {780.0f, 70.0f}, 44, "");
  d.text->color = kInk;
  Label("Gems Caption", panel.transform(), kMiddle, {-190.0f, 70.0f}, {360.0f, 40.0f}, 28, "Your gems").color = kStone;
  d.currentGems = &Label("Gems", panel.transform(), kMiddle, {-190.0f, 25.0f}, {360.0f, 46.0f}, 36, "");
  Label("Tokens Caption", panel.transform(), kMiddle, {190.0f, 70.0f}, {360.0f, 40.0f}, 28, "Your hero tokens").color =
      kStone;
  d.currentTokens = &Label("Tokens", panel.transform(), kMiddle, {190.0f, 25.0f}, {360.0f, 46.0f}, 36, "");
  // The gem price is a constant, so it can be written into the caption once.
  PushButton("With Gems", panel.transform(), kMiddle, {-190.0f, -80.0f}, {340.0f, 96.0f}, kGreen,
             std::to_string(PurchaseNewHero::GEM_COST) + " gems", Bound(d, [](PurchaseNewHero& p) { p.BuyWithGems(); }));
  engine::Button& tokens = PushButton("With Tokens", panel.transform(), kMiddle, {190.0f, -80.0f}, {340.0f, 96.0f}, kGold,
                                      "", Bound(d, [](PurchaseNewHero& p) { p.BuyWithTokens(); }));
  // The button's own caption stays empty. Number and unit are separate labels, so a new price
  // changes only the number.
  d.tokenCost = &Label("Cost", tokens.transform(), kMiddle, {-40.0f, 0.0f}, {160.0f, 60.0f}, 40, "", engine::TextAnchor::MiddleRight);
  Label("Unit", tokens.transform(), kMiddle, {70.0f, 0.0f}, {140.0f, 60.0f}, 40, "tokens", engine::TextAnchor::MiddleLeft);
  PushButton("Cancel", panel.transform(), kMiddle, {0.0f, -200.0f}, {260.0f, 80.0f}, kStone, "Cancel",
             Bound(d, [](PurchaseNewHero& p) {
               BaseAudioManager::PlayCloseSound();
               p.Close();
             }));
  // Hidden like the picker, and for the same reason: Covered asks the dialog whether it is open.
  shade.gameObject().SetActive(false);
}

}  // namespace

// `screen` may be null; then no Heroes button is made and the page has to be opened through Show.
HeroPageManager& HeroPageManager::Build(engine::Transform& canvas, engine::Transform* screen) {
  // The manager stays awake while its page is hidden: it is published and reads swipes.
  engine::GameObject& go = Rect("Hero Page", canvas, kMiddle, {}, {kWidth, kHeight}).gameObject();
  HeroPageManager& m = go.AddComponent<HeroPageManager>();
  Image& root = Block("Screen", go.transform(), kMiddle, {}, {kWidth, kHeight}, Color(0.07f, 0.06f, 0.07f, 1.0f));
  m.page = &root.gameObject().AddComponent<engine::CanvasGroup>();
  // The parent of all three cards. Slide moves this one object, so the cards keep their distances.
  engine::RectTransform& holder = Rect("Cards", root.transform(), kMiddle, {}, {kWidth, kHeight});
  m.panelParent = &holder;
  m.left = &BuildCard(m, holder.transform(), -kCardGap, "Left Card");
  m.right = &BuildCard(m, holder.transform(), kCardGap, "Right Card");
  // Built after its neighbours, so the centre card lies over them.
  m.panel = &BuildCard(m, holder.transform(), 0.0f, "Centre Card");
  // The arrows and the buttons below hang on the screen block, not on the card holder, so they
  // stay put during a slide.
  PushButton("Previous", root.transform(), kMiddle, {-880.0f, 0.0f}, {110.0f, 160.0f}, kStone, "<",
             Bound(m, [](HeroPageManager& h) { h.GoLeft(); }), 64);
  PushButton("Next", root.transform(), kMiddle, {880.0f, 0.0f}, {110.0f, 160.0f}, kStone, ">",
             Bound(m, [](HeroPageManager& h) { h.GoRight(); }), 64);
  PushButton("Talents", root.transform(), kMiddle, {0.0f, -490.0f}, {300.0f, 80.0f}, kGreen, "Talents",
             Bound(m, [](HeroPageManager& h) { h.ShowTalent(); }));
  PushButton("Close", root.transform(), kMiddle, {830.0f, 480.0f}, {200.0f, 80.0f}, kStone, "Close",
             Bound(m, [](HeroPageManager& h) { h.Close(); }));
  BuildPicker(m, root.transform());
  BuildDialog(m, root.transform());
  root.gameObject().SetActive(false);
  // Built after the page, so the tree opens over it.
  TalentPage& talents = TalentPage::Build(canvas);
  // Closing the tree refreshes the marks on the centre card, as its talents may have changed.
  talents.onClosed = [] { HeroPageManager::UpdateExclamationMark(); };
  m.talentPage = &talents;
  if (screen) {
    PushButton("Heroes Button", *screen, {0.0f, 0.0f}, {430.0f, 110.0f}, {250.0f, 96.0f}, kGold, "Heroes",
               [] { HeroPageManager::Show(); });
  }
  return m;
}

}  // namespace Base
