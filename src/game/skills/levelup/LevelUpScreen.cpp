/*
 * Builds the level-up screen in code and returns the UpgradeManagerUI that holds its widgets. Rect
 * and Stretch place objects, Block and Label put pictures and text on them, and MakeButton makes a
 * picture clickable; the cards, the icon row and the info panel are composed from these. Each card
 * carries three full-size bars, for a spell, a talent and an upgrade, and its UpgradeButton keeps
 * the references. Order matters twice: a card is filled before its Bind, and the whole screen
 * before Initialise.
 */
#include "game/skills/levelup/LevelUpScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/skills/levelup/UIParticleEmitter.h"
#include "game/skills/levelup/UpgradeButton.h"
#include "game/skills/levelup/UpgradeManagerUI.h"

namespace LevelUpScreen {

namespace {

using namespace engine;

const Color kShade(0.02f, 0.03f, 0.05f, 0.72f);
const Color kCard(0.93f, 0.88f, 0.76f, 1.0f);
const Color kTalentCard(0.20f, 0.18f, 0.26f, 1.0f);
const Color kInk(0.27f, 0.20f, 0.16f, 1.0f);  // #443329, the neutral text colour
const Color kLight(0.96f, 0.94f, 0.88f, 1.0f);
const Color kGray(0.35f, 0.35f, 0.35f, 0.75f);
const Color kButton(0.30f, 0.55f, 0.30f, 1.0f);
const Color kHeal(0.75f, 0.28f, 0.25f, 1.0f);
const Color kShadow(0.0f, 0.0f, 0.0f, 0.35f);
const Vector2 kMiddle{0.5f, 0.5f};

// Both anchors are the same point, so `size` is the real size and not an addition to the parent's.
// With the pivot in the middle, `at` is the offset of the rectangle's centre from that anchor
// point.
RectTransform& Rect(const std::string& name, Transform& parent, Vector2 anchor, Vector2 at, Vector2 size) {
  GameObject& go = GameObject::Create(name, &parent);
  RectTransform& rt = RectTransform::Of(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(kMiddle);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(at);
  return rt;
}

// Anchors in opposite corners and a zero size delta make the rectangle take its parent's size and
// follow it when that changes.
RectTransform& Stretch(const std::string& name, Transform& parent) {
  GameObject& go = GameObject::Create(name, &parent);
  RectTransform& rt = RectTransform::Of(go);
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetSizeDelta({0.0f, 0.0f});
  rt.SetAnchoredPosition({0.0f, 0.0f});
  return rt;
}

// Raycasts are off unless asked for, so decoration lying on a button lets the tap through to the
// button's face.
Image& Block(const std::string& name, Transform& parent, Vector2 at, Vector2 size, Color color, bool raycast = false) {
  Image& image = Rect(name, parent, kMiddle, at, size).gameObject().AddComponent<Image>();
  image.color = color;
  image.raycastTarget = raycast;
  return image;
}

Text& Label(const std::string& name, Transform& parent, Vector2 at, Vector2 size, int fontSize, Color color,
            TextAnchor align = TextAnchor::MiddleCenter) {
  Text& text = Rect(name, parent, kMiddle, at, size).gameObject().AddComponent<Text>();
  text.fontSize = fontSize;
  text.alignment = align;
  text.color = color;
  // A label on a button would otherwise catch the tap meant for the face below it.
  text.raycastTarget = false;
  return text;
}

Button& MakeButton(Image& face) {
  // Block leaves raycasts off by default, and a face without them would receive no taps.
  face.raycastTarget = true;
  Button& b = face.gameObject().AddComponent<Button>();
  b.targetGraphic = &face;
  // The screen takes no input while its cards slide in; they must not turn see-through
  // meanwhile (the field would show through them).
  b.colors.disabledColor = b.colors.normalColor;
  return b;
}

Button& TextButton(const std::string& name, Transform& parent, Vector2 at, Vector2 size, Color color, const char* label) {
  Image& face = Block(name, parent, at, size, color);
  face.ShowPicture("UI/Button", true);
  // The label is a child of the face with the same size, so it stays centred and moves with the
  // button.
  Label("Text", face.transform(), {0.0f, 0.0f}, size, 16, kLight).text = label;
  return MakeButton(face);
}

// A card's bar: a full-card face that takes the card's clicks.
Button& Bar(const std::string& name, Transform& card, Color color) {
  Image& face = Block(name, card, {0.0f, 0.0f}, {kCardWidth, kCardHeight}, color);
  return MakeButton(face);
}

void BuildSpellBar(UpgradeButton& card) {
  Button& bar = Bar("SpellBar", card.transform(), kCard);
  Transform& t = bar.transform();
  card.spellBar = &bar;
  // Bar returns just the button, but its picture sits on the same object and can be fetched from
  // there.
  card.spellBorder = bar.GetComponent<Image>();
  card.spellBorder->ShowPicture("UI/Card");
  // Between the upgrade mark and the info badge: the offer sizes its titles to fit this box.
  Text& title = Label("Title", t, {0.0f, 120.0f}, {kTitleWidth, 40.0f}, 26, kInk);
  title.fontStyle = FontStyle::Bold;
  // Overflow keeps a title on one line instead of wrapping it. The room between the upgrade mark
  // and the info badge runs from x -70 to 75, so a centred title wider than 140 would touch the
  // mark.
  title.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  card.titel = &title;
  // The plate is 112 wide and the icon 100 around the same centre, which leaves a rim of 6 on
  // every side. Resize them together.
  card.iconBorder = &Block("IconBorder", t, {0.0f, 35.0f}, {112.0f, 112.0f}, kInk);
  card.iconBorder->ShowPicture("UI/IconPlate");
  card.icon = &Block("Icon", t, {0.0f, 35.0f}, {100.0f, 100.0f}, Color::white());
  // The box ends at x 110 and the text is right-aligned, so a longer number grows to the left.
  card.level = &Label("Level", t, {70.0f, -40.0f}, {80.0f, 28.0f}, 20, kInk, TextAnchor::MiddleRight);
  for (int i = 0; i < UpgradeButton::kTypes; ++i) {
    // Rows are 36 apart: y is -75 for the first and -111 for the second. A frame is 30 high, which
    // leaves 6 between rows, and the bar is 3 smaller than its frame on every side.
    const float y = -75.0f - 36.0f * static_cast<float>(i);
    const std::string n = std::to_string(i);
    card.typeFrames[static_cast<size_t>(i)] = &Block("TypeFrame" + n, t, {0.0f, y}, {184.0f, 30.0f}, kInk);
    card.typeBars[static_cast<size_t>(i)] = &Block("TypeBar" + n, t, {0.0f, y}, {178.0f, 24.0f}, Color::white());
    card.typeTexts[static_cast<size_t>(i)] = &Label("TypeText" + n, t, {0.0f, y}, {178.0f, 24.0f}, 16, kLight);
  }
  Image& info = Block("Info", t, {90.0f, 125.0f}, {30.0f, 30.0f}, kInk);
  info.ShowPicture("UI/Info");
  Label("i", info.transform(), {0.0f, 0.0f}, {30.0f, 30.0f}, 18, kLight).text = "i";
  // The badge is a button of its own lying on the bar's button. Its letter takes no raycasts, so a
  // tap on the letter still counts for the badge.
  card.iButton = &MakeButton(info);
  Image& arrow = Block("UpgradeArrow", t, {-85.0f, 125.0f}, {30.0f, 30.0f}, kButton);
  arrow.ShowPicture("UI/Plus");
  Label("Up", arrow.transform(), {0.0f, 0.0f}, {30.0f, 30.0f}, 18, kLight).text = "+";
  // Kept as the game object, so that switching it off hides the plus sign along with the picture.
  card.upgradeArrow = &arrow.gameObject();
  // The grey sheet covers the whole card and starts hidden. It takes no raycasts, so showing it
  // does not by itself stop taps on the bar.
  Image& gray = Block("Gray", t, {0.0f, 0.0f}, {kCardWidth, kCardHeight}, kGray);
  card.spellGray = &gray.gameObject();
  gray.gameObject().SetActive(false);
}

void BuildTalentBar(UpgradeButton& card) {
  Button& bar = Bar("TalentBar", card.transform(), kTalentCard);
  Transform& t = bar.transform();
  card.talentBar = &bar;
  card.background = bar.GetComponent<Image>();
  // Smaller than the card by 8 in each direction, which places the border 4 inside every edge.
  card.talentBorder = &Block("Border", t, {0.0f, 0.0f}, {kCardWidth - 8.0f, kCardHeight - 8.0f}, Color(1, 1, 1, 0.06f));
  Text& title = Label("Title", t, {0.0f, 120.0f}, {kCardWidth - 20.0f, 40.0f}, 26, kLight);
  title.fontStyle = FontStyle::Bold;
  title.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  card.talenTitel = &title;
  card.talentIconBorder = &Block("IconBorder", t, {0.0f, 55.0f}, {84.0f, 84.0f}, kLight);
  card.talentIcon = &Block("Icon", t, {0.0f, 55.0f}, {74.0f, 74.0f}, Color::white());
  card.talentTierBorder = &Block("IconTierBorder", t, {0.0f, 10.0f}, {60.0f, 6.0f}, kLight);
  // The type and tier plates are 96 wide with centres at -52 and 52, which leaves a gap of 8
  // between them. Each text is a child of its plate and is hidden or moved with it.
  card.type = &Block("Type", t, {-52.0f, -10.0f}, {96.0f, 24.0f}, Color::white());
  card.typeText = &Label("TypeText", card.type->transform(), {0.0f, 0.0f}, {96.0f, 24.0f}, 15, kLight);
  card.tier = &Block("Tier", t, {52.0f, -10.0f}, {96.0f, 24.0f}, kInk);
  card.tier->ShowPicture("UI/Button", true);
  card.tierText = &Label("TierText", card.tier->transform(), {0.0f, 0.0f}, {96.0f, 24.0f}, 15, kLight);
  // Four lines below the type and tier row; each shadow strip is moved onto its line once
  // the description is laid out.
  constexpr float kLine = 22.0f, kTop = -32.0f;
  for (int i = 0; i < UpgradeButton::kShadows; ++i) {
    // The half line puts a strip in the middle of its text line: the centres are -43, -65, -87 and
    // -109. Strips are 20 high, so 2 stay free between them.
    const float y = kTop - kLine * (static_cast<float>(i) + 0.5f);
    Image& strip = Block("Shadow" + std::to_string(i), t, {0.0f, y}, {kCardWidth - 24.0f, kLine - 2.0f}, kShadow);
    card.shadows[static_cast<size_t>(i)] = &strip.gameObject();
  }
  // The box reaches from y -32 down to -120, four lines of 22. The text starts at the top of it,
  // so lines and strips are counted from the same edge.
  Text& description = Label("Description", t, {0.0f, kTop - kLine * 2.0f}, {kCardWidth - 28.0f, kLine * 4.0f}, 16,
                            kLight, TextAnchor::UpperCenter);
  card.talentDescription = &description;
  // The emitter shares the bar's object and is switched on and off with it.
  card.particleEffect = &t.gameObject().AddComponent<UIParticleEmitter>();
  Image& gray = Block("Gray", t, {0.0f, 0.0f}, {kCardWidth, kCardHeight}, kGray);
  card.talentGray = &gray.gameObject();
  gray.gameObject().SetActive(false);
}

void BuildUpgradeBar(UpgradeButton& card) {
  Button& bar = Bar("UpgradeBar", card.transform(), kCard);
  Transform& t = bar.transform();
  card.upgradeBar = &bar;
  // The picture is set once here and, unlike the spell border and the talent background, its image
  // is not handed to the card.
  bar.GetComponent<Image>()->ShowPicture("UI/CardOwned");
  card.upgradeIcon = &Block("Icon", t, {0.0f, 50.0f}, {100.0f, 100.0f}, Color::white());
  card.upgradeDescription = &Label("Description", t, {0.0f, -40.0f}, {kCardWidth - 20.0f, 60.0f}, 22, kInk);
  card.upgradeLevel = &Label("Level", t, {0.0f, -110.0f}, {120.0f, 30.0f}, 22, kInk);
  Image& gray = Block("Gray", t, {0.0f, 0.0f}, {kCardWidth, kCardHeight}, kGray);
  card.upgradeGray = &gray.gameObject();
  gray.gameObject().SetActive(false);
}

UpgradeButton& BuildCard(Transform& group, int index) {
  // Index 1 is the middle card: indices 0, 1 and 2 give minus one gap, 0 and plus one gap.
  const float x = kCardGap * static_cast<float>(index - 1);
  RectTransform& rt = Rect("Card " + std::to_string(index), group, kMiddle, {x, 0.0f}, {kCardWidth, kCardHeight});
  UpgradeButton& card = rt.gameObject().AddComponent<UpgradeButton>();
  card.index = index;
  BuildSpellBar(card);
  BuildTalentBar(card);
  BuildUpgradeBar(card);
  // The centre lies 20 below the card's lower edge and the picture is 30 high, so 5 stay free
  // under the card.
  Image& finger = Block("TutorialFinger", rt.transform(), {0.0f, -kCardHeight * 0.5f - 20.0f}, {30.0f, 30.0f}, kLight);
  finger.ShowPicture("UI/Hand");
  card.tutorialFinger = &finger.gameObject();
  finger.gameObject().SetActive(false);
  // Comes last because the card's references are set by then; a widget added to the card has to be
  // created before this call.
  card.Bind();
  return card;
}

void BuildIconRow(UpgradeManagerUI& ui, Transform& screen) {
  // Anchored to the bottom centre of the screen. The width holds six slots of 56, and the centre
  // at 40 with a height of 56 leaves 12 below the row.
  RectTransform& row = Rect("Icons", screen, {0.5f, 0.0f}, {0.0f, 40.0f}, {6.0f * 56.0f, 56.0f});
  ui.iconsFolder = &row.gameObject();
  for (int i = 0; i < kIconSlots; ++i) {
    // Subtracting 2.5 centres six slots: the first lies at -140 and the sixth at 140. Another
    // number of slots needs another offset and row width.
    const float x = 56.0f * (static_cast<float>(i) - 2.5f);
    Image& slot = Block("Icon " + std::to_string(i), row.transform(), {x, 0.0f}, {48.0f, 48.0f}, Color::white());
    MakeButton(slot);
    Label("Level", slot.transform(), {14.0f, -14.0f}, {40.0f, 20.0f}, 14, kLight, TextAnchor::MiddleRight);
    // Entries are added from left to right, so the index in `icons` is the slot's position in the
    // row.
    ui.icons.emplace_back(&slot);
  }
}

void BuildInfoPanel(UpgradeManagerUI& ui, Transform& root) {
  // The panel takes raycasts itself, so that a tap on its empty area does not reach the cards
  // behind it.
  Image& panel = Block("SpellInfo", root, {0.0f, 0.0f}, {420.0f, 260.0f}, kCard, true);
  panel.ShowPicture("UI/Card");
  Transform& t = panel.transform();
  ui.spellInfo = &panel.gameObject();
  ui.infoIcon = &Block("Icon", t, {-140.0f, 60.0f}, {90.0f, 90.0f}, Color::white());
  ui.infoTitle = &Label("Title", t, {50.0f, 80.0f}, {280.0f, 40.0f}, 26, kInk);
  Text& description = Label("Description", t, {0.0f, -40.0f}, {380.0f, 110.0f}, 18, kInk, TextAnchor::UpperLeft);
  ui.infoDescription = &description;
  // The listener holds a Ref and tests it before the call, because the button and the component
  // sit on different objects: the button under the screen's root, the component on the owner.
  engine::Ref<UpgradeManagerUI> self(&ui);
  TextButton("Close", t, {170.0f, 105.0f}, {50.0f, 30.0f}, kHeal, "X").onClick.AddListener([self] {
    if (self) self->CloseSpellInof();
  });
  panel.gameObject().SetActive(false);
}

}  // namespace

UpgradeManagerUI& Build(GameObject& owner) {
  GameObject& root = GameObject::Create("LevelUpScreen");
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  auto& scaler = root.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {kReferenceWidth, kReferenceHeight};
  scaler.matchWidthOrHeight = 1.0f;

  // The component goes on the caller's object and not on the new root, so destroying one of the
  // two does not by itself remove the other.
  UpgradeManagerUI& ui = owner.AddComponent<UpgradeManagerUI>();
  RectTransform& screen = Stretch("Screen", root.transform());
  ui.upgradeScreen = &screen.gameObject();
  // One group on the screen object covers the widgets below it, so input can be switched for the
  // whole screen in one place.
  ui.raycaster = &screen.gameObject().AddComponent<CanvasGroup>();
  // Made without Block, which would turn raycasts off and let taps through.
  Image& shade = Stretch("Shade", screen.transform()).gameObject().AddComponent<Image>();
  shade.color = kShade;  // also keeps taps off the world below

  Text& levelUp = Label("LevelUp", screen.transform(), {0.0f, 0.0f}, {400.0f, 50.0f}, 40, kLight);
  RectTransform& lt = levelUp.rectTransform();
  // Label anchors to the middle of the parent; moving the anchor to the top edge makes the next
  // offset count from there. At -45 with a height of 50 the title spans 20 to 70 below the edge.
  lt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  lt.SetAnchoredPosition({0.0f, -45.0f});
  levelUp.text = "LEVEL UP!";
  levelUp.fontStyle = FontStyle::Bold;
  ui.levelUpText = &levelUp.gameObject();
  ui.particles = &levelUp.gameObject().AddComponent<UIParticleEmitter>();

  Image& header = Block("UpgradeHeader", screen.transform(), {0.0f, 200.0f}, {300.0f, 56.0f}, kCard);
  header.ShowPicture("UI/Card");
  ui.upgradeIcon = &header.gameObject();
  ui.upgradeIconImage = &Block("Icon", header.transform(), {-120.0f, 0.0f}, {48.0f, 48.0f}, Color::white());
  ui.upgradeIconText = &Label("Name", header.transform(), {24.0f, 0.0f}, {230.0f, 48.0f}, 26, kInk);

  // The three buttons below are children of this group too, so moving it moves them together with
  // the cards.
  RectTransform& group = Rect("Cards", screen.transform(), kMiddle, {0.0f, 10.0f}, {3.0f * kCardGap, kCardHeight});
  ui.group = &group;
  for (int i = 0; i < UpgradeManagerUI::kCards; ++i) ui.buttons[static_cast<size_t>(i)] = &BuildCard(group.transform(), i);

  // The buttons stand under the left, right and middle card columns. Their centres are 36 below
  // the cards and they are 40 high, which leaves a gap of 16.
  Button& reroll = TextButton("Reroll", group.transform(), {-kCardGap, -kCardHeight * 0.5f - 36.0f}, {150.0f, 40.0f}, kButton, "Reroll");
  ui.rerollButton = &reroll;
  ui.rerolltext = &Label("Count", reroll.transform(), {60.0f, 0.0f}, {30.0f, 30.0f}, 16, kLight);
  ui.healButton = &TextButton("Heal", group.transform(), {kCardGap, -kCardHeight * 0.5f - 36.0f}, {150.0f, 40.0f}, kHeal, "Heal 50%");
  Button& back = TextButton("Back", group.transform(), {0.0f, -kCardHeight * 0.5f - 36.0f}, {150.0f, 40.0f}, kInk, "Back");
  // Back gets its listener here, while the reroll and heal buttons are just stored in `ui`.
  engine::Ref<UpgradeManagerUI> self(&ui);
  back.onClick.AddListener([self] {
    if (self) self->GoBack();
  });
  ui.upgradeGoBackButton = &back.gameObject();

  BuildIconRow(ui, screen.transform());
  BuildInfoPanel(ui, screen.transform());
  // Runs once the cards, buttons, icons and info panel are all in place; anything it should find
  // has to be built above.
  ui.Initialise();
  // Hides the child and not the canvas root, so showing the level-up screen again means activating
  // `upgradeScreen`.
  screen.gameObject().SetActive(false);
  return ui;
}

}  // namespace LevelUpScreen
