/*
 * Builds the two choice screens of an endless run, one for augments and one for curses. Both use
 * BuildPanel for the shade, heading and hidden root, and BuildCard for the cards. The builders
 * fill in the fields of the chooser they are given, which shows the panel and sets the offers'
 * texts later; the texts are therefore created empty here.
 */
#include "game/run/screens/EndlessScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/endless/EndlessChoice.h"
#include "game/run/hud/RunHud.h"
#include "game/run/screens/RunScreens.h"
#include "game/run/screens/ScreenParts.h"

namespace RunScreens {

using namespace engine;
using namespace Parts;

namespace {

constexpr Vector2 kCard{440.0f, 560.0f};
// From middle to middle of two cards; with cards 440 wide, 60 units stay free between them.
constexpr float kCardStep = 500.0f;

// What a chooser's button needs to show an offer. `icon` stays null for a card built without a
// picture.
struct CardParts {
  GameObject* title = nullptr;
  GameObject* description = nullptr;
  Image* icon = nullptr;
};

// One card: the title on a gold band at the top, the description on the parchment below and,
// with `withIcon`, a picture between them. A click anywhere on it chooses it (`button`).
template <typename ButtonT>
CardParts BuildCard(Transform& panel, int k, bool withIcon, ButtonT*& button) {
  CardParts parts;
  // Cards 0, 1 and 2 land at -500, 0 and 500. The row is centred for three cards; another number
  // of offers needs another offset.
  const float x = (static_cast<float>(k) - 1.0f) * kCardStep;
  Image& card = RunHud::Block("Card", panel, kMid, kMid, {x, -95.0f}, kCard, Color::white());
  card.ShowPicture("UI/Card");
  // The card itself takes the click. The band and the plate and icon switch this off so that they
  // do not catch it in front of the card.
  card.raycastTarget = true;
  button = &card.gameObject().AddComponent<ButtonT>();
  // `button` refers to a local variable of the caller that is gone when the click comes, so the
  // listener keeps its own Ref and checks that the component still exists.
  Ref<ButtonT> self(button);
  card.gameObject().AddComponent<Button>().onClick.AddListener([self] {
    if (ButtonT* b = self.get()) b->Click();
  });
  Image& band = RunHud::Block("Band", card.transform(), kMid, kMid, {0.0f, 200.0f}, {404.0f, 96.0f}, kGold);
  band.ShowPicture("UI/Banner", true);
  band.raycastTarget = false;
  // One line between the band's diamonds: a long name is set smaller.
  Text& title = Label("Title", band.transform(), {}, {280.0f, 44.0f}, 32, "");
  title.resizeTextForBestFit = true;
  title.resizeTextMinSize = 22;
  title.resizeTextMaxSize = 32;
  parts.title = &title.gameObject();
  // With an icon the description is 170 high around -110, from -25 down to -195, just under the
  // plate that ends at -15. Without one it is 320 high around 10 - 40 = -30, from 130 to -190, and
  // takes the plate's space too. Both end above the hint, which starts at -210.
  float textY = 10.0f;
  if (withIcon) {
    Image& plate = RunHud::Block("Plate", card.transform(), kMid, kMid, {0.0f, 60.0f}, {150.0f, 150.0f}, Color::white());
    plate.ShowPicture("UI/IconPlate");
    plate.raycastTarget = false;
    parts.icon = &RunHud::Block("Icon", plate.transform(), kMid, kMid, {}, {120.0f, 120.0f}, Color::white());
    parts.icon->raycastTarget = false;
    textY = -110.0f;
  }
  Text& text = Label("Description", card.transform(), {0.0f, textY - (withIcon ? 0.0f : 40.0f)},
                     {370.0f, withIcon ? 170.0f : 320.0f}, 30, "");
  text.fontStyle = FontStyle::Normal;
  text.color = kBrown;
  parts.description = &text.gameObject();
  Text& hint = Label("Hint", card.transform(), {0.0f, -235.0f}, {370.0f, 50.0f}, 26, "Tap to choose");
  hint.color = Color(kBrown.r, kBrown.g, kBrown.b, 0.6f);
  return parts;
}

// The shade, the panel that rises into place and its heading; returns the panel.
Transform& BuildPanel(Transform& canvas, const char* name, const char* heading, const char* subheading,
                      Ref<GameObject>& all, Ref<CanvasGroup>& group) {
  // `all` and `group` are the chooser's own fields, filled through the references. The group sits
  // on the panel and not on the root, so fading it changes the heading and cards and leaves the
  // shade alone.
  GameObject& root = FullScreen(name, canvas);
  root.AddComponent<Image>().color = kShade;
  all = &root;
  RectTransform& panel = RunHud::Rect("Panel", root.transform(), kMid, kMid, {}, {kReferenceWidth, kReferenceHeight});
  group = &panel.gameObject().AddComponent<CanvasGroup>();
  Label("Heading", panel.transform(), {0.0f, 300.0f}, {1400.0f, 110.0f}, 80, heading).color = kGold;
  Label("Subheading", panel.transform(), {0.0f, 232.0f}, {1400.0f, 50.0f}, 34, subheading);
  // Hidden from the start; the callers add their cards under the hidden root afterwards, so
  // nothing flashes up while the scene is built.
  root.SetActive(false);
  return panel.transform();
}

}  // namespace

void BuildAugmentChoice(Transform& canvas, EndlessAugmentChoose& chooser) {
  Transform& panel = BuildPanel(canvas, "Augment Choice", "Choose an Augment", "It holds for the whole run",
                                chooser.all, chooser.group);
  for (int k = 0; k < EndlessAugmentChoose::kOffers; ++k) {
    // Null until BuildCard sets it through its reference parameter. Its type also picks which
    // button component the card gets.
    AugmentButton* button = nullptr;
    const CardParts parts = BuildCard(panel, k, false, button);
    button->title = parts.title;
    button->description = parts.description;
    chooser.buttons[static_cast<size_t>(k)] = button;
  }
}

void BuildCurseChoice(Transform& canvas, CurseChooser& chooser) {
  Transform& panel = BuildPanel(canvas, "Curse Choice", "Choose a Curse", "A new land, and its enemies grow stronger",
                                chooser.all, chooser.group);
  // The same loop as for the augments, but with the picture switched on and handed to the button
  // as a third part.
  for (int k = 0; k < CurseChooser::kOffers; ++k) {
    CurseButton* button = nullptr;
    const CardParts parts = BuildCard(panel, k, true, button);
    button->title = parts.title;
    button->description = parts.description;
    button->icon = parts.icon;
    chooser.buttons[static_cast<size_t>(k)] = button;
  }
}

}  // namespace RunScreens
