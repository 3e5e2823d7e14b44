/*
 * Builds the tutorial screen in code and hands the guide references to its parts. Build makes the
 * canvas first, since the box, the hand and the fade are children of its full-screen rectangle.
 * Control comes back through the box's button, which calls the guide; what is shown and when is
 * left to the guide, through the references set here.
 */
#include "game/run/tutorial/TutorialScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/hud/RunHud.h"
#include "game/run/tutorial/InGameTutorialManager.h"

namespace TutorialScreen {

namespace {

using namespace engine;

const Vector2 kMid{0.5f, 0.5f};
const Color kInk(0.267f, 0.200f, 0.161f, 1.0f);  // #443329, the neutral text colour
const Color kHintInk(0.42f, 0.29f, 0.18f, 1.0f);
// The box: right of the middle card, over the right-hand one.
constexpr Vector2 kBoxSize{352.0f, 186.0f};
constexpr Vector2 kBoxAt{-8.0f, 28.0f};  // from the right edge's middle
constexpr float kMargin = 16.0f;
constexpr int kFontSize = 16;
constexpr int kSmallestFont = 10;
constexpr Vector2 kHandSize{84.0f, 98.0f};

// The anchor serves as the pivot too, so `at` is the offset of the label's own corner or middle
// from the same point of the parent.
Text& Label(const char* name, Transform& parent, Vector2 anchor, Vector2 at, Vector2 size, int fontSize, TextAnchor align) {
  Text& t = RunHud::Rect(name, parent, anchor, anchor, at, size).gameObject().AddComponent<Text>();
  t.fontSize = fontSize;
  t.alignment = align;
  t.color = kInk;
  // Touches pass the label by, leaving the box's image as their target.
  t.raycastTarget = false;
  return t;
}

Transform& Canvas() {
  GameObject& root = GameObject::Create("Tutorial Screen");
  root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  auto& scaler = root.AddComponent<CanvasScaler>();
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {kReferenceWidth, kReferenceHeight};
  // Scaling follows the height alone: on a screen 1080 pixels high one unit is two pixels,
  // whatever the width.
  scaler.matchWidthOrHeight = 1.0f;
  // A full-screen rectangle: the box and the hand are placed from the screen's right edge.
  GameObject& screen = GameObject::Create("Screen", &root.transform());
  RectTransform& rt = RectTransform::Of(screen);
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetSizeDelta({0.0f, 0.0f});
  return screen.transform();
}

void BuildFade(InGameTutorialManager& guide, Transform& canvas) {
  GameObject& go = GameObject::Create("Black Fade", &canvas);
  RectTransform& rt = RectTransform::Of(go);
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetSizeDelta({0.0f, 0.0f});
  Image& fade = go.AddComponent<Image>();
  fade.color = Color(0.05f, 0.05f, 0.05f, 1.0f);
  fade.raycastTarget = true;  // nothing is touched while the run fades in
  guide.blackFade = &fade;
  go.SetActive(false);
}

void BuildBox(InGameTutorialManager& guide, Transform& canvas) {
  Image& box = RunHud::Block("Tutorial Text", canvas, {1.0f, 0.5f}, {1.0f, 0.5f}, kBoxAt, kBoxSize, Color::white());
  box.ShowPicture("UI/Card");
  box.raycastTarget = true;
  // The canvas is a root object of its own, so the button can outlast the guide; the Ref lets the
  // click test for that, where a captured pointer would dangle.
  engine::Ref<InGameTutorialManager> self(&guide);
  box.gameObject().AddComponent<Button>().onClick.AddListener([self] {
    if (self) self->TouchTextBox();
  });
  Transform& t = box.transform();
  // The margins leave 320 by 154 units for the text.
  Text& text = Label("Text", t, kMid, {0.0f, 4.0f}, kBoxSize - Vector2{2.0f * kMargin, 2.0f * kMargin}, kFontSize,
                     TextAnchor::MiddleCenter);
  text.fontStyle = FontStyle::Bold;
  // The texts break their own lines; the guide sizes each to fit (InGameTutorialManager::ShowText).
  text.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
  text.resizeTextMaxSize = kFontSize;
  text.resizeTextMinSize = kSmallestFont;
  guide.tutorialText = &text;

  Image& hint = RunHud::Block("Touch To Continue", t, {1.0f, 0.0f}, kMid, {-24.0f, 22.0f}, {16.0f, 16.0f}, Color::white());
  hint.ShowPicture("UI/Arrow");
  guide.tutorialClickToContinue = &hint.gameObject();

  Text& finish = Label("Finish Text", t, {0.0f, 0.0f}, {70.0f, 18.0f}, {110.0f, 16.0f}, 11, TextAnchor::MiddleLeft);
  finish.color = kHintInk;
  finish.fontStyle = FontStyle::Italic;
  finish.text = "Touch to skip";
  guide.finishText = &finish.gameObject();
  guide.tutorialTextObject = &box.gameObject();
  // Both hints are children of the box and are not switched off themselves, so they stay hidden
  // only as long as the box does.
  box.gameObject().SetActive(false);
}

void BuildHand(InGameTutorialManager& guide, Transform& canvas) {
  // Under the box, pointing up at it.
  const Vector2 at{kBoxAt.x - kBoxSize.x * 0.5f, kBoxAt.y - kBoxSize.y * 0.5f - kHandSize.y * 0.5f - 6.0f};
  // The position is that of the hand's middle: x = -8 - 176 = -184, the middle of the box, and y =
  // 28 - 93 - 49 - 6 = -120. The hand's top is then at -71, 6 units under the box's lower edge at
  // -65.
  Image& hand = RunHud::Block("Hand", canvas, {1.0f, 0.5f}, kMid, at, kHandSize, Color::white());
  hand.ShowPicture("UI/HandBounce0");
  hand.preserveAspect = true;
  Animator& animator = hand.gameObject().AddComponent<Animator>();
  animator.SetController(kHandController);
  animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);  // it shows over paused screens
  guide.hand = &animator;
  hand.gameObject().SetActive(false);
}

}  // namespace

void Build(InGameTutorialManager& guide) {
  Transform& canvas = Canvas();
  BuildBox(guide, canvas);
  BuildHand(guide, canvas);
  BuildFade(guide, canvas);
  // A source the guide already holds is kept with its own settings; only one added here gets the
  // clip.
  if (!guide.talkingSource) {
    AudioSource& talk = guide.gameObject().AddComponent<AudioSource>();
    talk.SetClip(kTalkClip);
    // Without this the talking sound could start with the scene, before any text types.
    talk.SetPlayOnAwake(false);
    guide.talkingSource = &talk;
  }
}

}  // namespace TutorialScreen
