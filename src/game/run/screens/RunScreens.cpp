/*
 * Builds the run's overlay screens as object trees under a canvas: boss banner, set bonus card,
 * respawn panels, end screens, chest step and boss drop. Apart from BuildCanvas, a public builder
 * takes a controller that already exists, creates the widgets and writes their addresses into the
 * controller's fields. Clicks travel the other way: button listeners hold a Ref to the controller
 * and call one of its methods. The screens are left inactive, to be switched on through the stored
 * pointers. Siblings created later draw over earlier ones, so the order of the blocks is part of
 * the layout.
 */
#include "game/run/screens/RunScreens.h"

#include "game/run/screens/ScreenParts.h"
#include "game/run/screens/StatsScreen.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/render/Animator.h"
#include "game/run/bossdrop/BossDropRoller.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/run/chests/ChestViews.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/endscreen/EndlessEndscreenManager.h"
#include "game/run/endscreen/EndscreenBaseGame.h"
#include "game/run/endscreen/EndscreenStats.h"
#include "game/run/endscreen/EndscreenUI.h"
#include "game/run/hud/RunHud.h"
#include "game/run/popups/IncommingCanvas.h"
#include "game/run/popups/RespawnScreen.h"
#include "game/run/popups/SetBonusScreen.h"
#include "game/shell/ui/RadialLayoutGroup.h"

namespace RunScreens {

namespace {

using namespace engine;

using namespace Parts;

const Color kXp(0.31f, 0.76f, 0.91f, 1.0f);
// The chest step's backdrop hides the end screen it follows.
const Color kChestBackdrop(0.086f, 0.067f, 0.11f, 1.0f);
// Serves as both the distance between factor lines and the height of each line's box, so the boxes
// stack without gap or overlap.
constexpr float kFactorStep = 30.0f;
// The picture is centred 150 units left of the body's middle, so at 180 wide its right edge is at
// -60. The factor lines begin at -50, so a picture more than 20 units wider would run into them.
constexpr float kHeroPicture = 180.0f;

}  // namespace

// Creates a root object with its canvas and scaler and returns its transform, which the other
// builders take as their parent. A higher sortingOrder draws over a lower one.
Transform& BuildCanvas(const char* name, int sortingOrder) {
  GameObject& root = GameObject::Create(name);
  root.AddComponent<Canvas>().sortingOrder = sortingOrder;
  auto& scaler = root.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {kReferenceWidth, kReferenceHeight};
  // A match of 1 scales by height alone: the reference height always fills the screen from top to
  // bottom, while the visible width changes with the aspect ratio. Offsets from the middle
  // therefore keep their vertical place on any screen.
  scaler.matchWidthOrHeight = 1.0f;
  return root.transform();
}

// The strip is built once and left inactive; the banner controller gets just the object to switch
// on and off, since picture and text are fixed here.
void BuildBanner(Transform& canvas, IncommingCanvas& banner) {
  Image& strip = RunHud::Block("Boss Incoming", canvas, kMid, kMid, {0.0f, 250.0f}, {kReferenceWidth, 140.0f}, kRed);
  strip.ShowPicture("UI/Banner");
  Label("Text", strip.transform(), {}, {1200.0f, 120.0f}, 72, "BOSS INCOMING");
  strip.gameObject().SetActive(false);
  banner.boss = &strip.gameObject();
}

// Nests the card so that its parts can move and fade apart: the stripes and the quote hang on the
// root, while the card sits in its own scaler. The canvas group is on the card, so its alpha
// reaches the flash, art, emblems and title but not the stripes or the quote.
void BuildSetBonusCard(Transform& canvas, SetBonusScreen& screen) {
  constexpr Vector2 kCard{330.0f, 440.0f};
  GameObject& all = FullScreen("Set Bonus Card", canvas);
  // Coloured stripes behind the card, sliding in from the right.
  RectTransform& stripes = RunHud::Rect("Stripes", all.transform(), kMid, kMid, {SetBonusScreen::kStripesStartX, 60.0f},
                                        {kReferenceWidth, 260.0f});
  Image& band = stripes.gameObject().AddComponent<Image>();
  band.raycastTarget = false;
  // The two edges are children of the band, anchored to its top and bottom, so they slide with it
  // and follow its height.
  RunHud::Block("Edge Top", stripes.transform(), {0.5f, 1.0f}, kMid, {}, {kReferenceWidth, 10.0f}, Color(0.1f, 0.08f, 0.12f, 1.0f));
  RunHud::Block("Edge Bottom", stripes.transform(), {0.5f, 0.0f}, kMid, {}, {kReferenceWidth, 10.0f},
                Color(0.1f, 0.08f, 0.12f, 1.0f));
  // An outer rectangle of the card's size, so that a scale set here and a movement or turn of the
  // card inside it do not overwrite each other.
  RectTransform& scaler = RunHud::Rect("Scaler", all.transform(), kMid, kMid, {0.0f, 60.0f}, kCard);
  RectTransform& card = RunHud::Rect("Card", scaler.transform(), kMid, kMid, {}, kCard);
  auto& group = card.gameObject().AddComponent<CanvasGroup>();
  // Larger than the card by 24 units each way, 354 x 464, and created before the art. It therefore
  // lies behind the art and shows as a rim 12 units wide.
  Image& flash = RunHud::Block("White", card.transform(), kMid, kMid, {}, kCard + Vector2{24.0f, 24.0f}, Color::white());
  flash.ShowPicture("UI/Card", true);
  Image& art = RunHud::Block("Art", card.transform(), kMid, kMid, {}, kCard, Color::white());
  // The emblems of the bonus's first two types, in the card's medallion.
  Image& first = RunHud::Block("Emblem", art.transform(), kMid, kMid, {0.0f, 70.0f}, {120.0f, 120.0f}, Color::white());
  // Smaller and set to the lower right of the first emblem. It spans 26 to 98 across and the first
  // ends at 60, so their corners overlap, with this one on top because it is created later.
  Image& second = RunHud::Block("Second Emblem", art.transform(), kMid, kMid, {62.0f, 18.0f}, {72.0f, 72.0f}, Color::white());  Text& title = Label("Title", card.transform(), {0.0f, -150.0f}, {300.0f, 70.0f}, 38, "");
  title.color = Color(0.16f, 0.10f, 0.06f, 1.0f);
  Text& quote = Label("Quote", all.transform(), {0.0f, -250.0f}, {1100.0f, 90.0f}, 34, "");
  quote.fontStyle = FontStyle::Italic;
  // Hiding the root hides the whole tree; the pointers stored below stay usable while it is
  // inactive.
  all.SetActive(false);
  screen.all = &all;
  screen.images = &group;
  screen.quote = &quote;
  screen.title = &title;
  screen.rt = &card;
  screen.stripesRt = &stripes;
  screen.rtScaler = &scaler;
  screen.setBonusImage = &art;
  screen.emblems = {&first, &second};
  screen.setBonusWhiteImage = &flash;
  screen.stripes = &band;
  // The card's height inside its scaler, where it was placed at 0. The 60 units above the middle
  // belong to the scaler and must not be added here.
  screen.startY = 0.0f;
}

// Builds two panels for two steps: the death panel, which offers to respawn or give up, and the
// one that confirms the return. The controller gets both roots and decides which is shown.
void BuildRespawn(Transform& canvas, RespawnScreen& screen) {
  // The listeners outlive this call, so they capture a Ref by value and test it on each click;
  // when it yields null the click does nothing.
  Ref<RespawnScreen> ref(&screen);
  GameObject& all = FullScreen("Death Panel", canvas);
  all.AddComponent<Image>().color = kShade;
  Label("Title", all.transform(), {0.0f, 200.0f}, {1000.0f, 120.0f}, 80, "You Died");
  // Calls UseRespawn, not Respawn: the button of the second panel is the one that calls Respawn.
  // The two are easy to swap by mistake.
  Image& respawn = ButtonBlock("Respawn", all.transform(), {0.0f, 0.0f}, {420.0f, 100.0f}, kGreen, "Respawn", [ref] {
    if (RespawnScreen* s = ref.get()) s->UseRespawn();
  });
  ButtonBlock("Give Up", all.transform(), {0.0f, -140.0f}, {420.0f, 100.0f}, kRed, "Give Up", [ref] {
    if (RespawnScreen* s = ref.get()) s->Die();
  });
  all.SetActive(false);
  GameObject& cont = FullScreen("Respawn Continue", canvas);
  cont.AddComponent<Image>().color = kShade;
  Label("Title", cont.transform(), {0.0f, 200.0f}, {1000.0f, 120.0f}, 72, "Back on your feet");
  Image& proceed = ButtonBlock("Continue", cont.transform(), {0.0f, 0.0f}, {420.0f, 100.0f}, kGreen, "Continue", [ref] {
    if (RespawnScreen* s = ref.get()) s->Respawn();
  });
  cont.SetActive(false);
  screen.all = &all;
  screen.adRespawnContinue = &cont;
  // ButtonBlock returns the button's image, so the Button component is fetched from it.
  screen.respawnButton = respawn.GetComponent<Button>();
  screen.continueButton = proceed.GetComponent<Button>();
  // Sits on the controller's own object rather than on a panel, so hiding either panel does not
  // switch the source off with it.
  screen.respawnAudio = &Sound(screen.gameObject(), "Run/Respawn");
}

namespace {

// What the two end screens place differently.
struct EndScreenView {
  // Filled by BuildEndScreenView and read once by the caller, which stores the pointers under its
  // own names. The struct owns nothing; the widgets belong to the scene.
  Image* banner = nullptr;
  Image* front = nullptr;
  Text* topLine = nullptr;  // the body's first line
  EndscreenComponents::Stats* stats = nullptr;
};

// The end screen both controllers share: the headline, the body with the hero's level and
// experience bar and the factor lines, the tokens and the continue and statistics buttons.
EndScreenView BuildEndScreenView(Transform& canvas, EndscreenManager& controller, EndscreenComponents::UI& ui) {
  // The same object the caller keeps under its derived type, here seen through the shared base.
  // Both pointers must go on naming one component.
  controller.base_ui = &ui;
  controller.plingSource = &Sound(controller.gameObject(), "Run/Pling");
  ui.levelUpSound = &Sound(controller.gameObject(), "Run/LevelUp");
  ui.victoryDefeatSound = &Sound(controller.gameObject(), "Run/Victory");
  ui.explosionSound = &Sound(controller.gameObject(), "Run/Explosion");
  Ref<EndscreenManager> ref(&controller);
  EndScreenView view;

  GameObject& screen = FullScreen("End Screen", canvas);
  ui.animations.screen = &screen;
  ui.animations.wooshSound = &Sound(screen, "Run/Woosh");
  GameObject& black = FullScreen("Black", screen.transform());
  black.AddComponent<Image>().color = kShade;
  // The fade of the backdrop is kept on its own group, so it can darken the run without touching
  // the headline, body or buttons.
  ui.animations.black = &black.AddComponent<CanvasGroup>();

  RectTransform& head = RunHud::Rect("Headline", screen.transform(), kMid, kMid, {0.0f, 380.0f}, {900.0f, 160.0f});
  ui.animations.bigText = &head.gameObject().AddComponent<CanvasGroup>();
  view.banner = &RunHud::Block("Banner", head.transform(), kMid, kMid, {}, {900.0f, 160.0f}, kGold);
  view.banner->ShowPicture("UI/Victory");
  ui.headline = &Label("Text", head.transform(), {}, {900.0f, 160.0f}, 96, "Victory");
  ui.headline->color = Color(0.20f, 0.10f, 0.05f, 1.0f);

  Image& body = RunHud::Block("Body", screen.transform(), kMid, kMid, {0.0f, -10.0f}, {900.0f, 600.0f}, kPanel);
  body.ShowPicture("UI/Panel");
  ui.animations.body = &RectTransform::Of(body.gameObject());
  // A thin strip 260 above the body's middle. The body is 600 tall, so it lies 40 units below the
  // top edge.
  view.front = &RunHud::Block("Front", body.transform(), kMid, kMid, {0.0f, 260.0f}, {900.0f, 8.0f}, kGold);
  view.front->ShowPicture("UI/BackgroundVictory");
  view.topLine = &Label("Hero", body.transform(), {0.0f, 210.0f}, {800.0f, 60.0f}, 40, "");
  // The view places the hero at (300, -500) from the body's top left corner: the lower left
  // of the panel, beside the factor lines.
  ui.characterImage = &RunHud::Block("Hero Picture", body.transform(), {0.0f, 1.0f}, kMid, {300.0f, -500.0f},
                                     {kHeroPicture, kHeroPicture}, Color::white());
  ui.currentLevelText = &Label("Level", body.transform(), {-360.0f, 120.0f}, {140.0f, 100.0f}, 36, "");
  // The frame is 8 units larger than the full bar in both directions, which leaves a border of 4
  // on each side of the fill.
  Image& bar = RunHud::Block("Experience", body.transform(), kMid, kMid, {0.0f, 120.0f},
                             {EndscreenComponents::kXpBarWidth + 8.0f, EndscreenComponents::kXpBarHeight + 8.0f},
                             Color(0.05f, 0.05f, 0.06f, 1.0f));
  bar.ShowPicture("UI/Bar");
  // Anchored and pivoted at its left middle, 4 units in, with width 0. Setting the width alone
  // makes it grow to the right, and at kXpBarWidth it stops 4 units short of the frame's right
  // edge.
  Image& fill = RunHud::Block("Fill", bar.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {4.0f, 0.0f},
                              {0.0f, EndscreenComponents::kXpBarHeight}, kXp);
  fill.ShowPicture("UI/BarFill", true);
  ui.expMask = &RectTransform::Of(fill.gameObject());
  ui.amountText = &Label("Amount", bar.transform(), {}, {280.0f, 70.0f}, 36, "0");
  Text& levelUp = Label("Level Up", body.transform(), {280.0f, 120.0f}, {240.0f, 60.0f}, 32, "Level up!");
  levelUp.color = kGold;
  Animator& levelUpShow = levelUp.gameObject().AddComponent<Animator>();
  levelUpShow.SetController("Run/LevelUpLabel");
  levelUpShow.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);  // the run is paused
  levelUp.gameObject().SetActive(false);
  // The animator is stored instead of the text; the label's object, inactive until needed, is
  // reached through it.
  ui.levelUpText = &levelUpShow;
  // The factor lines stand on the right, clear of the hero; each box holds a whole line.
  for (int i = 0; i < 9; ++i) {
    Text& line = Label("Factor", body.transform(), {190.0f, 50.0f - kFactorStep * static_cast<float>(i)},
                       {480.0f, kFactorStep}, 24, "");
    line.gameObject().SetActive(false);
    // Pushed from top to bottom, so an index into modTexts is also the row on screen. There are
    // nine rows, and a run with more factors than that has no line for the rest.
    ui.modTexts.push_back(&line);
  }

  // The group is 80 tall round -350, so it exactly fills the gap between the body's bottom at -310
  // and the continue button's top at -390. A taller body or button would overlap it.
  RectTransform& tokens = RunHud::Rect("Tokens", screen.transform(), kMid, kMid, {0.0f, -350.0f}, {400.0f, 80.0f});
  ui.animations.tokenGroup = &tokens.gameObject().AddComponent<CanvasGroup>();
  // Coin and amount share one group and fade together. The coin ends at -60, where the amount's
  // box begins.
  Image& coin = RunHud::Block("Token", tokens.transform(), kMid, kMid, {-90.0f, 0.0f}, {60.0f, 60.0f}, kGold);
  coin.ShowPicture("UI/Coin");
  ui.coin = &coin.gameObject();
  ui.animations.token = &RectTransform::Of(coin.gameObject());
  ui.coinsGained = &Label("Coins", tokens.transform(), {40.0f, 0.0f}, {200.0f, 80.0f}, 44, "+0");

  // The listener goes through the base class, so the same button serves both end screens.
  Image& button = ButtonBlock("Continue", screen.transform(), {0.0f, -440.0f}, {420.0f, 100.0f}, kGreen, "Continue", [ref] {
    if (EndscreenManager* c = ref.get()) c->ContinueToChest();
  });
  ui.animations.button = &RectTransform::Of(button.gameObject());
  // Beside the continue button, arriving with it.
  auto& stats = controller.gameObject().AddComponent<EndscreenComponents::Stats>();
  Ref<EndscreenComponents::Stats> statsRef(&stats);
  // A child of the continue button, so its position is relative to it: 460 to the left, which with
  // two widths of 420 leaves a gap of 40.
  ButtonBlock("Statistics", button.transform(), {-460.0f, 0.0f}, {420.0f, 100.0f}, kPanel, "Statistics", [statsRef] {
    if (EndscreenComponents::Stats* s = statsRef.get()) s->ShowDetails();
  });
  // Handed back because the statistics panel itself is built later by the caller, once its other
  // screens are in place.
  view.stats = &stats;
  screen.SetActive(false);
  return view;
}

}  // namespace

// Adds the parts of the normal run to the shared end screen: the hero's name as top line, the
// arena invitation and the white fade. The UI component has to exist first, because the shared
// builder writes into it.
void BuildEndScreen(Transform& canvas, EndscreenBaseGame& controller) {
  auto& ui = controller.gameObject().AddComponent<EndscreenComponents::UIBaseGame>();
  controller.uiBase = &ui;
  const EndScreenView view = BuildEndScreenView(canvas, controller, ui);
  ui.victory_defeatImage = view.banner;
  ui.backgroundFrontImage = view.front;
  ui.heroName = view.topLine;
  // A Ref of the derived type, since the two invitation methods are called on EndscreenBaseGame.
  Ref<EndscreenBaseGame> ref(&controller);

  // The arena invitation.
  GameObject& invite = FullScreen("Colosseum Invite", canvas);
  invite.AddComponent<Image>().color = kShade;
  ui.colosseumInvite = &invite.AddComponent<CanvasGroup>();
  // The buttons below are siblings of the letter, not children, so moving the letter leaves them
  // in place. They are created after it and so draw on top: its text ends at -250, just where the
  // buttons begin.
  Image& letter = RunHud::Block("Letter", invite.transform(), kMid, kMid, {0.0f, -300.0f}, {800.0f, 400.0f}, kPanel);
  letter.ShowPicture("UI/Panel");
  ui.letter = &RectTransform::Of(letter.gameObject());
  Label("Text", letter.transform(), {0.0f, 100.0f}, {760.0f, 100.0f}, 48, "The Colosseum awaits");
  Image& enter = ButtonBlock("Enter", invite.transform(), {-240.0f, -300.0f}, {360.0f, 100.0f}, kGreen, "Enter", [ref] {
    if (EndscreenBaseGame* c = ref.get()) c->AcceptColosseum();
  });
  ui.enterButton = &enter.gameObject().AddComponent<CanvasGroup>();
  // Enter starts hidden on its own and has its own group, so it can appear after the invitation.
  // Decline has no such switch and shows as soon as the invitation does.
  enter.gameObject().SetActive(false);
  ButtonBlock("Decline", invite.transform(), {240.0f, -300.0f}, {360.0f, 100.0f}, kRed, "Decline", [ref] {
    if (EndscreenBaseGame* c = ref.get()) c->DeclineColosseum();
  });
  invite.SetActive(false);

  // Starts clear and inactive. It hangs on the canvas itself after the end screen and the
  // invitation, so it can cover both.
  Image& white = RunHud::Block("White Fade", canvas, kMid, kMid, {}, {kReferenceWidth, kReferenceHeight}, Color(1, 1, 1, 0));
  white.gameObject().SetActive(false);
  controller.whiteFade = &white;
  // Comes last, so whatever it adds to this canvas lies above the screens built so far.
  BuildStats(canvas, *view.stats, controller.gameObject());
}

// Reuses the shared end screen with the score as its top line. The token widgets are still created
// and wired, so shared code that writes to them finds valid pointers; just their group is hidden.
void BuildEndlessEndScreen(Transform& canvas, EndlessEndscreenManager& controller) {
  auto& ui = controller.gameObject().AddComponent<EndscreenComponents::UIEndless>();
  controller.uiEndless = &ui;
  const EndScreenView view = BuildEndScreenView(canvas, controller, ui);
  ui.banner = view.banner;
  ui.scoreText = view.topLine;
  // An endless run wins no tokens: no "+0" under its score.
  ui.animations.tokenGroup->gameObject().SetActive(false);
  BuildStats(canvas, *view.stats, controller.gameObject());
}

// Builds two layers side by side on the canvas: the chests with the revealed rings, and the list
// of rings won. Each has its own canvas group, so one can fade out while the other fades in.
void BuildChests(Transform& canvas, InGameChestManager& chests) {
  Ref<InGameChestManager> ref(&chests);
  GameObject& all = FullScreen("Chests", canvas);
  all.AddComponent<Image>().color = kChestBackdrop;
  // The button sits on the full-screen backdrop, so a tap anywhere on it counts, not just one on a
  // chest.
  Button& tapToOpen = all.AddComponent<Button>();
  tapToOpen.onClick.AddListener([ref] {
    if (InGameChestManager* m = ref.get()) m->ClickToOpen();
  });
  chests.openButton = &tapToOpen;
  chests.all = &all.AddComponent<CanvasGroup>();
  // Indexed by the chest loop below, as are the sprite tables of ChestItem, so kShownChests must
  // not exceed the three entries here.
  const Color kinds[3] = {Color(0.55f, 0.40f, 0.25f, 1.0f), Color(0.35f, 0.55f, 0.85f, 1.0f), Color(0.65f, 0.35f, 0.85f, 1.0f)};
  for (int i = 0; i < InGameChestManager::kShownChests; ++i) {
    // Gives -360, 0 and 360 for three chests. The 1 is the index of the middle one, so another
    // count would no longer be centred.
    const float x = (static_cast<float>(i) - 1.0f) * 360.0f;
    RectTransform& rt = RunHud::Rect("Chest", all.transform(), kMid, kMid, {x, 180.0f}, {220.0f, 180.0f});
    auto& view = rt.gameObject().AddComponent<EndscreenComponents::ChestItem>();
    view.source = &Sound(rt.gameObject(), "Run/ChestFall");
    // Twice the size at the body's rest scale: 220 x 160 on screen.
    constexpr float kBody = EndscreenComponents::ChestItem::kBodyScale;
    view.full = &RunHud::Block("Full", rt.transform(), kMid, kMid, {}, {220.0f / kBody, 160.0f / kBody}, kinds[i]);
    view.full->ShowPicture(view.fullSprite[static_cast<size_t>(i)]);
    view.full->transform().SetLocalScale({kBody, kBody, 1.0f});
    // Refers to the body alone. The lid and the glow are its siblings, so they neither move nor
    // scale with it and are given in full screen size.
    view.chestRt = &RectTransform::Of(view.full->gameObject());
    view.top = &RunHud::Block("Top", rt.transform(), kMid, kMid, {0.0f, 90.0f}, {230.0f, 40.0f}, kGold);
    view.top->ShowPicture(view.topSprites[static_cast<size_t>(i)]);
    Image& open = RunHud::Block("Open", rt.transform(), kMid, kMid, {0.0f, 120.0f}, {180.0f, 30.0f}, Color::white());
    open.ShowPicture("Chests/Glow");
    open.gameObject().SetActive(false);
    view.open = &open.gameObject();
    // Chests are pushed from left to right, so the index matches both position and kind.
    chests.chests.push_back(&view);
  }
  // The revealed rings on an arc round a point above the chests, nearer for fewer rings.
  RectTransform& rings = RunHud::Rect("Rings", all.transform(), kMid, kMid, {0.0f, 200.0f}, {0.0f, 0.0f});
  auto& arc = rings.gameObject().AddComponent<RadialLayoutGroup>();
  arc.startfDistance = 380.0f;
  arc.fDistancePerItem = 15.0f;
  chests.layoutGroup = &arc;
  chests.itemParent = &rings.transform();
  // A child of the canvas and not of the chest layer, so it stays visible when that layer is faded
  // or switched off.
  GameObject& list = FullScreen("Ring List", canvas);
  list.AddComponent<Image>().ShowPicture("UI/Panel");
  chests.slotGroup = &list.AddComponent<CanvasGroup>();
  Label("Title", list.transform(), {0.0f, 420.0f}, {900.0f, 90.0f}, 56, "Rings won");
  // Rows from the top of the view; more than fit scroll.
  RectTransform& view = RunHud::Rect("View", list.transform(), kMid, kMid, {0.0f, 20.0f}, {720.0f, 660.0f});
  // Clips the rows to the 720 x 660 view; without it, scrolled rows would run over the title and
  // the button.
  view.gameObject().AddComponent<RectMask2D>();
  // Anchored and pivoted at the top, so added height extends downwards and the first row stays at
  // the top of the view.
  RectTransform& rows = RunHud::Rect("Rows", view.transform(), {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {720.0f, 660.0f});
  ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.content = &rows;
  scroll.horizontal = false;
  // Clamped stops the content dead at its ends instead of letting it be pulled past them.
  scroll.movementType = ScrollRect::MovementType::Clamped;
  chests.slotParent = &rows.transform();
  Image& back = ButtonBlock("Back To Base", list.transform(), {0.0f, -440.0f}, {420.0f, 100.0f}, kGreen, "Continue", [ref] {
    if (InGameChestManager* m = ref.get()) m->BackToBase();
  });
  chests.backButton = back.GetComponent<Button>();
  list.SetActive(false);
  all.SetActive(false);
}

namespace {

// Icons in one row set; a reel holds two such sets, one above the other.
constexpr int kRowIcons = 3;
constexpr float kIcon = 110.0f;

// Builds one reel and appends it to the screen's rollers. The roller, its animator and its sounds
// sit on the root, while the visible strip is a child, so hiding the strip leaves them active.
void BuildReel(Transform& parent, float x, BossDropScreen& screen) {
  RectTransform& root = RunHud::Rect("Reel", parent, kMid, kMid, {x, 0.0f}, {160.0f, 760.0f});
  BossDropRoller& reel = root.gameObject().AddComponent<BossDropRoller>();
  Animator& scroll = root.gameObject().AddComponent<Animator>();
  scroll.SetController("Run/BossDropReel");
  scroll.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  // Kept disabled so the scroll does not begin by itself as soon as the screen becomes active.
  scroll.SetEnabled(false);
  reel.ar = &scroll;
  reel.audioS = &Sound(root.gameObject(), "Run/BossDrop/Scroll");
  reel.audioVald = &Sound(root.gameObject(), reel.valdBasic);

  Image& all = RunHud::Block("All", root.transform(), kMid, kMid, {}, {160.0f, 760.0f}, kPanel);
  all.ShowPicture("UI/Reel");
  reel.all = &all.gameObject();
  for (int i = 0; i < 2 * kRowIcons; ++i) {
    // The six icons stand at 300, 180, 60, -60, -180 and -300. The first three go to the first row
    // set, the rest to the second.
    const float y = 300.0f - 120.0f * static_cast<float>(i);
    Image& icon = RunHud::Block("Icon", all.transform(), kMid, kMid, {0.0f, y}, {kIcon, kIcon}, Color::clear());
    (i < kRowIcons ? reel.firstRowIcons : reel.secondRowIcons).push_back(&icon);
  }
  // Must repeat the spacing of the loop above, because it puts the frame over the second set's
  // icon at kRewardSlot. Slot 0 would give -60 and slot 1 would give -180; a slot above 2 would
  // fall below the last icon.
  const float wonY = 300.0f - 120.0f * static_cast<float>(kRowIcons + BossDropRoller::kRewardSlot);
  Image& frame = RunHud::Block("Selected", all.transform(), kMid, kMid, {0.0f, wonY}, {kIcon + 30.0f, kIcon + 30.0f}, kGold);
  frame.ShowPicture("UI/ReelSelected");
  reel.selectedGameObject = &frame.gameObject();
  // Clear at first, as are the scrolling icons, so that no plain white square shows before a
  // picture is set.
  reel.selected = &RunHud::Block("Won", frame.transform(), kMid, kMid, {}, {kIcon, kIcon}, Color::clear());
  frame.gameObject().SetActive(false);
  all.gameObject().SetActive(false);

  // Hangs on the root and not on the strip, so it can be shown while the strip is hidden.
  Image& beam = RunHud::Block("Beam", root.transform(), kMid, kMid, {}, {180.0f, 1080.0f}, Color(1.0f, 0.95f, 0.7f, 0.35f));
  beam.ShowPicture("UI/Beam", true);
  Animator& beamAr = beam.gameObject().AddComponent<Animator>();
  beamAr.SetController("Run/BossDropBeam");
  beamAr.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  reel.beamAr = &beamAr;
  reel.beam = &beam.gameObject();
  beam.gameObject().SetActive(false);
  screen.rollers.push_back(&reel);
}

// Creates the bar before its text, so the text is on top. Rows are 50 tall and 60 apart, at -150
// and -210. The frame ignores the row index: it is centred on the card's icon at (0, 60). Without
// a frame, row.frame is left as the struct sets it.
BossDropScreen::TypeRow TypeRow(Transform& card, int i, bool frame) {
  const float y = -150.0f - 60.0f * static_cast<float>(i);
  BossDropScreen::TypeRow row;
  row.bar = &RunHud::Block("Type Bar", card, kMid, kMid, {0.0f, y}, {380.0f, 50.0f}, kGold);
  row.text = &Label("Type", card, {0.0f, y}, {380.0f, 50.0f}, 30, "");
  if (frame) row.frame = &RunHud::Block("Frame", card, kMid, kMid, {0.0f, 60.0f}, {240.0f, 240.0f}, kGold);
  return row;
}

}  // namespace

// Layers the screen from back to front: shade, light, banner, reels, chosen card, tutorial hand
// and a clear tap area. The sounds go on the controller's own object, outside the tree that gets
// hidden.
void BuildBossDrop(Transform& canvas, BossDropScreen& screen) {
  Ref<BossDropScreen> ref(&screen);
  GameObject& self = screen.gameObject();
  screen.audioSource = &Sound(self, "Run/BossDrop/Open");
  screen.revealSource = &Sound(self, "Run/BossDrop/Reveal");
  screen.legendarySource = &Sound(self, "Run/BossDrop/Legendary");
  screen.rollerMusic = &Sound(self, "Run/BossDrop/Music");
  screen.cymbal = &Sound(self, "Run/BossDrop/Cymbal");

  GameObject& all = FullScreen("Boss Drop", canvas);
  screen.bossDropScreen = &all;
  GameObject& black = FullScreen("Black", all.transform());
  black.AddComponent<Image>().color = kShade;
  screen.black = &black.AddComponent<CanvasGroup>();
  // Rays behind the reels: a picture that is mostly clear, faded in to full.
  Image& light = RunHud::Block("Light", all.transform(), kMid, kMid, {}, {1400.0f, 1080.0f}, Color(1.0f, 1.0f, 1.0f, 0.0f));
  light.sprite = "Run/BossDropLight";
  screen.backgroundLight = &light;

  // Hung from its top edge, so that it rises to just below the screen's top.
  Image& banner = RunHud::Block("Boss Defeated", all.transform(), kMid, {0.5f, 1.0f}, {0.0f, BossDropScreen::kBannerStartY},
                                {1100.0f, 120.0f}, kRed);
  banner.ShowPicture("UI/Banner");
  Label("Text", banner.transform(), {}, {1100.0f, 120.0f}, 64, "BOSS DEFEATED");
  screen.bossDefeated = &RectTransform::Of(banner.gameObject());

  RectTransform& reels = RunHud::Rect("Reels", all.transform(), kMid, kMid, {0.0f, BossDropScreen::kHiddenY}, {800.0f, 800.0f});
  screen.objects = &reels;
  // The count passed to ReelX must equal the number of reels built, since the positions depend on
  // both. Rollers end up in the same order as their index.
  for (int i = 0; i < 3; ++i) BuildReel(reels.transform(), BossDropScreen::ReelX(i, 3), screen);

  // Starts at the opposite offset from the reels, so the two wait on opposite sides of the middle.
  RectTransform& holder = RunHud::Rect("Chosen", all.transform(), kMid, kMid, {0.0f, -BossDropScreen::kHiddenY}, {460.0f, 640.0f});
  screen.chosenSkillRT = &holder;
  screen.chosenCard = &holder.gameObject();
  screen.cardParticles = &RunHud::Rect("Card Particles", holder.transform(), kMid, kMid, {}, {460.0f, 40.0f}).gameObject();
  Image& upgrade = RunHud::Block("Upgrade Card", holder.transform(), kMid, kMid, {}, {460.0f, 640.0f}, kPanel);
  upgrade.ShowPicture("UI/Panel");
  screen.upgradeCard = &upgrade.gameObject();
  screen.titel = &Label("Name", upgrade.transform(), {0.0f, 260.0f}, {440.0f, 70.0f}, 44, "");
  screen.icon = &RunHud::Block("Icon", upgrade.transform(), kMid, kMid, {0.0f, 60.0f}, {200.0f, 200.0f}, Color::white());
  screen.level = &Label("Level", upgrade.transform(), {0.0f, -80.0f}, {300.0f, 60.0f}, 40, "");
  for (int i = 0; i < 2; ++i) screen.typeRows.push_back(TypeRow(upgrade.transform(), i, true));
  // Fills the same place as the upgrade card and is created after it, so it covers that card while
  // both are active. Neither is hidden here, just their holder, so the choice has to be made
  // before the holder is shown.
  Image& legendary = RunHud::Block("Legendary Card", holder.transform(), kMid, kMid, {}, {460.0f, 640.0f}, kGold);
  legendary.ShowPicture("UI/CardLegendary");
  screen.legendaryCard = &legendary.gameObject();
  screen.legendaryTitel = &Label("Name", legendary.transform(), {0.0f, 260.0f}, {440.0f, 70.0f}, 44, "");
  screen.legendaryTitel->color = Color(0.20f, 0.10f, 0.05f, 1.0f);
  screen.legendaryIcon = &RunHud::Block("Icon", legendary.transform(), kMid, kMid, {0.0f, 60.0f}, {220.0f, 220.0f}, Color::white());
  for (int i = 0; i < 2; ++i) screen.legendaryTypeRows.push_back(TypeRow(legendary.transform(), i, false));
  screen.particle = &RunHud::Rect("Legendary Particles", holder.transform(), kMid, kMid, {}, {500.0f, 680.0f}).gameObject();
  holder.gameObject().SetActive(false);

  Image& hand = RunHud::Block("Tutorial Hand", all.transform(), kMid, kMid, {300.0f, -300.0f}, {120.0f, 120.0f}, kInk);
  hand.ShowPicture("UI/Hand");
  screen.tutorialHand = &hand.gameObject();
  hand.gameObject().SetActive(false);

  // The whole screen is the button: taps hurry the reels, then step through the cards.
  Image& tap = FullScreen("Tap", all.transform()).AddComponent<Image>();
  // Fully transparent but still a raycast target, which is what lets it receive taps. It is
  // created last, so it lies over everything else in the tree and gets the tap first; a button
  // added below it would not be reached.
  tap.color = Color(0.0f, 0.0f, 0.0f, 0.0f);
  tap.raycastTarget = true;
  Button& tapButton = tap.gameObject().AddComponent<Button>();
  tapButton.onClick.AddListener([ref] {
    if (BossDropScreen* s = ref.get()) s->ClickAnyWhere();
  });
  screen.tapButton = &tapButton;
  all.SetActive(false);
}

}  // namespace RunScreens
