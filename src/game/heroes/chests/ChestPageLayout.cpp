/*
 * Builds the chest page's object tree in code and hands the manager and its screens the references
 * they work with. Build creates the manager first, then the hidden page with the opening view and
 * the list of gained rings side by side, and last the count button on the base screen. The button
 * callbacks lead back into the manager and the opening screen, so the tree itself holds no chest
 * counts.
 */
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/chests/ChestPageManager.h"
#include "game/heroes/chests/ChestPageScreens.h"
#include "game/heroes/ui/Bound.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/heroes/ui/RingList.h"
#include "game/shell/audio/BaseAudioManager.h"
#include "game/shell/ui/ShellLayout.h"

// The chest page as the player sees it: the chest in the middle with its rings above it, the
// kinds on the left, the open buttons below; the list of gained rings; the base screen's
// chest button with its count.
namespace {

using namespace ShellLayout;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Vector2;
using HeroesUi::Bound;

constexpr float kChestW = 440.0f;
constexpr float kChestH = 320.0f;
// Shared by the chest and the column of kinds, which keeps the two level; the opening screen
// receives it as the chest's resting height.
constexpr float kChestY = -70.0f;
constexpr float kSideX = -470.0f;
const Color kBadge(0.72f, 0.18f, 0.16f, 1.0f);
const Color kSide(0.16f, 0.13f, 0.11f, 0.92f);
// Indexed by kind like chestIcons, chestButtons and the manager's counts: 0 Minor, 1 Superior, 2
// Epic. A new order here would put the wrong name on a count.
constexpr const char* kKindNames[] = {"Minor", "Superior", "Epic"};

// A rectangle covering its parent.
engine::RectTransform& Stretch(const char* name, engine::Transform& parent) {
  // Created with no size and then stretched: with the anchors in the parent's corners the size
  // delta is added to the parent's size, so zero fits it exactly and follows it when it changes.
  engine::RectTransform& rt = engine::RectTransform::Create(name, parent, kMiddle, kMiddle, {}, {});
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetSizeDelta({});
  rt.SetAnchoredPosition({});
  return rt;
}

// Builds one button per chest kind, each with its picture, name and count badge, and registers it
// in chestButtons, through which the manager later updates the count.
void BuildSide(ChestPageManager& m, ChestPageOpeScreen& screen, engine::Transform& parent) {
  engine::RectTransform& side = Rect("Kinds", parent, kMiddle, {kSideX, kChestY}, {220.0f, 600.0f});
  screen.group = &side.gameObject().AddComponent<engine::CanvasGroup>();
  // Must equal the x the column was placed with, since the screen gets it as a separate number.
  screen.groupX = kSideX;
  for (int k = 0; k < ChestPageManager::kKinds; ++k) {
    // Rows lie at 190, 0 and -190; with blocks 170 high that leaves a gap of 20 between them.
    const float y = 190.0f - 190.0f * static_cast<float>(k);
    Image& back = Block(std::string(kKindNames[k]) + " Chests", side.transform(), kMiddle, {0.0f, y}, {210.0f, 170.0f},
                        kSide);
    SelectChestButton& b = back.gameObject().AddComponent<SelectChestButton>();
    b.look = &back.gameObject().AddComponent<engine::CanvasGroup>();
    // The index ties the button to its kind in the manager's arrays, so it has to match the slot
    // in chestButtons filled below.
    b.index = k;
    b.manager = &m;
    back.gameObject().AddComponent<engine::Button>().onClick.AddListener(Bound(b, [](SelectChestButton& s) { s.ClickOne(); }));
    Image& chest = Block("Chest", back.transform(), kMiddle, {0.0f, 14.0f}, {154.0f, 112.0f}, Color::white());
    chest.ShowPicture(m.chestIcons[static_cast<size_t>(k)]);
    chest.preserveAspect = true;
    // Picture and badge take no raycasts, which leaves the block carrying the Button as the target
    // of the tap.
    chest.raycastTarget = false;
    Label("Kind", back.transform(), kMiddle, {0.0f, -62.0f}, {200.0f, 36.0f}, 26, kKindNames[k]).color = kInk;
    Image& badge = Block("Amount", back.transform(), kMiddle, {78.0f, 62.0f}, {64.0f, 50.0f}, kBadge, "UI/Button");
    badge.raycastTarget = false;
    b.amount = &badge.gameObject();
    // The "0" is a starting text; the manager's Show sets the real count each time before the page
    // appears.
    b.amountText = &Label("Count", badge.transform(), kMiddle, {}, {64.0f, 50.0f}, 30, "0");
    b.amountText->fontStyle = engine::FontStyle::Bold;
    m.chestButtons[static_cast<size_t>(k)] = &b;
  }
}

// Builds the view in which chests are opened and fills the opening screen's references piece by
// piece; the manager gets the view as chestPage, so that Close can hide it whole.
void BuildOpenScreen(ChestPageManager& m, engine::Transform& page) {
  engine::RectTransform& view = Stretch("Chest View", page);
  m.chestPage = &view.gameObject();
  Label("Title", view.transform(), {0.5f, 1.0f}, {0.0f, -70.0f}, {900.0f, 80.0f}, 56, "Ring chests").color = kGold;

  engine::RectTransform& root = Stretch("Opening", view.transform());
  // The whole screen takes the taps that hurry the reveal and move on.
  Image& tap = root.gameObject().AddComponent<Image>();
  // Fully transparent: the image is there to be hit by taps, not to be seen.
  tap.color = Color(0.0f, 0.0f, 0.0f, 0.0f);
  ChestPageOpeScreen& screen = root.gameObject().AddComponent<ChestPageOpeScreen>();
  root.gameObject().AddComponent<engine::Button>().onClick.AddListener(
      Bound(screen, [](ChestPageOpeScreen& s) { s.ClickToSkip(); }));
  screen.manager = &m;
  m.openScreen = &screen;
  engine::Animator& animator = root.gameObject().AddComponent<engine::Animator>();
  // Unscaled time lets the reveal run on while the game's time scale is slowed or zero.
  animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
  animator.SetController("Base/ChestPage");
  screen.ar = &animator;

  // Needs the screen component made above, because it stores the column's canvas group in it.
  BuildSide(m, screen, root.transform());

  engine::RectTransform& chest = Rect("Chest", root.transform(), kMiddle, {0.0f, kChestY}, {kChestW, kChestH});
  screen.fullChest = &chest;
  // The same number the rectangle was placed with; both come from kChestY so they cannot drift
  // apart.
  screen.chestY = kChestY;
  Image& glow = Block("Glow", chest.transform(), kMiddle, {0.0f, 30.0f}, {kChestW * 1.5f, kChestW * 1.2f},
                      Color(1.0f, 0.86f, 0.5f, 0.55f), "Rings/Glow");
  glow.ShowPicture("Rings/Glow", true);
  glow.raycastTarget = false;
  Image& front = Block("Front", chest.transform(), kMiddle, {}, {kChestW, kChestH}, Color::white());
  front.preserveAspect = true;
  front.raycastTarget = false;
  screen.chestFront = &front;
  // The lid is a picture of its own, apart from the front, so it can move by itself. Its height is
  // 0.5 x 320 + 60 = 220 above the chest's middle, and lidY below repeats the same expression:
  // change both together.
  Image& lid = Block("Lid", chest.transform(), kMiddle, {0.0f, 0.5f * kChestH + 60.0f}, {kChestW, 80.0f}, Color::white());
  lid.preserveAspect = true;
  lid.raycastTarget = false;
  screen.chestTop = &lid;
  screen.lidY = 0.5f * kChestH + 60.0f;
  screen.top = &lid.gameObject();

  engine::RectTransform& grid = Rect("Rings", root.transform(), kMiddle, {0.0f, 300.0f}, {1000.0f, 150.0f});
  screen.gainedItemsGrid = &grid;
  // The same object as gainedItemsGrid, once as a rectangle and once as the parent for the ring
  // views.
  screen.itemParent = &grid.transform();

  engine::RectTransform& buttons = Rect("Open Buttons", root.transform(), kMiddle, {0.0f, -340.0f}, {760.0f, 100.0f});
  // Both buttons start the same opening and differ only in the flag: false for "Open", true for
  // "Open all".
  PushButton("Open", buttons.transform(), kMiddle, {-170.0f, 0.0f}, {300.0f, 96.0f}, kGreen, "Open",
             Bound(screen, [](ChestPageOpeScreen& s) { s.StartOpening(false); }));
  PushButton("Open All", buttons.transform(), kMiddle, {170.0f, 0.0f}, {300.0f, 96.0f}, kGold, "Open all",
             Bound(screen, [](ChestPageOpeScreen& s) { s.StartOpening(true); }));
  screen.openButtons = &buttons.gameObject();
  engine::Text& hint = Label("Tap To Continue", root.transform(), kMiddle, {0.0f, -350.0f}, {900.0f, 50.0f}, 34,
                             "Tap to continue");
  hint.color = kInk;
  // The hint lies over the tap area and must not take the taps it asks for.
  hint.raycastTarget = false;
  screen.clickToProceed = &hint.gameObject();
  // Starts inactive on its own switch: the manager's Show activates the page and the chest view
  // around it, but not this object.
  root.gameObject().SetActive(false);
}

// Builds the list of gained rings as a sibling of the chest view, so Close can hide the one and
// show the other within the same page.
void BuildLoot(ChestPageManager& m, engine::Transform& page) {
  Image& panel = Block("Rings Gained", page, kMiddle, {0.0f, -10.0f}, {1160.0f, 1000.0f}, Color::white(), "UI/Panel");
  ChestPageLootScreen& loot = panel.gameObject().AddComponent<ChestPageLootScreen>();
  m.loot = &loot;
  Label("Title", panel.transform(), kMiddle, {0.0f, 430.0f}, {900.0f, 70.0f}, 50, "Rings gained").color = kGold;
  // The list's content is the parent for the rows; none are made here, as the rings are known only
  // when Close passes them to the loot screen.
  loot.slotParent = &RingList::Build(panel.transform(), {0.0f, -10.0f}, {1000.0f, 700.0f});
  // Leaving by Close would only show this list again while it holds rings.
  PushButton("Done", panel.transform(), kMiddle, {0.0f, -430.0f}, {320.0f, 90.0f}, kGreen, "Done",
             Bound(m, [](ChestPageManager& p) {
               BaseAudioManager::PlayCloseSound();
               p.HardClose();
             }));
  panel.gameObject().SetActive(false);
}

// Builds the button that opens the page. It hangs on the base screen and not on the page, since it
// has to be visible while the page is hidden.
void BuildButton(ChestPageManager& m, engine::Transform& screen) {
  Image& back = Block("Chest Button", screen, {0.0f, 0.0f}, {170.0f, 150.0f}, {230.0f, 200.0f}, Color(0, 0, 0, 0));
  back.gameObject().AddComponent<engine::Button>().onClick.AddListener(Bound(m, [](ChestPageManager& p) { p.Show(); }));
  Image& icon = Block("Icon", back.transform(), kMiddle, {0.0f, -10.0f}, {220.0f, 160.0f}, Color::white());
  // A first picture only: UpdateButtonState replaces it with the best kind in stock.
  icon.ShowPicture(m.chestIcons[0]);
  icon.raycastTarget = false;
  m.icon = &icon;
  Image& badge = Block("Count", back.transform(), kMiddle, {70.0f, 72.0f}, {110.0f, 68.0f}, kBadge, "UI/Button");
  badge.raycastTarget = false;
  const float digitW = 30.0f, digitH = 44.0f;
  // Starting places for two digits and the overflow mark; SetIconNumber moves all three in x for
  // the number shown and keeps their y.
  const Vector2 places[] = {{-24.0f, 0.0f}, {6.0f, 0.0f}, {34.0f, 0.0f}};
  for (size_t i = 0; i < 3; ++i) {
    Image& d = Block(i == 2 ? "Overflow" : "Digit", badge.transform(), kMiddle, places[i],
                     i == 2 ? Vector2{22.0f, 22.0f} : Vector2{digitW, digitH}, Color::white());
    d.raycastTarget = false;
    d.preserveAspect = true;
    m.numberIcons[i] = &d;
  }
  // Set once here, because SetIconNumber gives pictures to the digits only and just places the
  // mark and switches it on or off.
  m.numberIcons[2]->ShowPicture("UI/Plus");
  m.button = &back.gameObject();
  back.gameObject().SetActive(false);
}

}  // namespace

// The canvas receives the manager and the page, `screen` the button with the count.
ChestPageManager& ChestPageManager::Build(engine::Transform& canvas, engine::Transform& screen) {
  // The manager stays awake while the page is hidden: the shop adds chests to it.
  GameObject& go = Stretch("Chest Page Manager", canvas).gameObject();
  // Added before the manager, whose Awake looks for a source on the same object when its field is
  // still empty.
  engine::AudioSource& source = go.AddComponent<engine::AudioSource>();
  // Without a "Main" mixer the source keeps its default output.
  if (engine::AudioMixer* mixer = engine::AudioMixer::Find("Main")) source.SetOutputAudioMixerGroup(mixer->FindGroup("SFX"));
  source.SetPlayOnAwake(false);
  ChestPageManager& m = go.AddComponent<ChestPageManager>();
  m.audioSource = &source;
  // The index is the digit itself: entry 7 is "UI/Digits/7", as SetIconNumber expects.
  for (size_t d = 0; d < m.numberSprites.size(); ++d) m.numberSprites[d] = "UI/Digits/" + std::to_string(d);

  Image& root = Block("Chest Page", go.transform(), kMiddle, {}, {kWidth, kHeight}, Color(0.05f, 0.04f, 0.05f, 0.88f));
  m.all = &root.gameObject();
  engine::RectTransform& page = Stretch("Page", root.transform());
  m.rt = &page;
  // Only the inner page is narrowed; the dark backdrop around it keeps the full width and height.
  InventorySlot::NarrowToMaxWidth(page);
  BuildOpenScreen(m, page.transform());
  BuildLoot(m, page.transform());
  // Hidden only after its children are built; Show switches it on through `all`.
  root.gameObject().SetActive(false);

  BuildButton(m, screen);
  // Has to follow BuildButton, as it returns at once while there is no button to update.
  m.UpdateButtonState();
  return m;
}
