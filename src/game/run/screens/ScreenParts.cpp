/*
 * Makes the shared widgets of the overlay screens, each placed by its offset from the middle of
 * its parent. The caller supplies position and size and gets back the new component, or its
 * object, to adjust or keep. A button's caption goes through Label, so it starts with the same
 * look as the other labels.
 */
#include "game/run/screens/ScreenParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/hud/RunHud.h"
#include "game/run/screens/RunScreens.h"

namespace RunScreens::Parts {

using namespace engine;

Text& Label(const char* name, Transform& parent, Vector2 at, Vector2 size, int fontSize, const char* text) {
  Text& t = RunHud::Rect(name, parent, kMid, kMid, at, size).gameObject().AddComponent<Text>();
  t.fontSize = fontSize;
  t.alignment = TextAnchor::MiddleCenter;
  t.fontStyle = FontStyle::Bold;
  t.color = kInk;
  // The label takes no pointer hits, so one laid over a button leaves the press to the image
  // beneath.
  t.raycastTarget = false;
  t.text = text;
  return t;
}

GameObject& FullScreen(const char* name, Transform& parent) {
  RectTransform& rt = RunHud::Rect(name, parent, kMid, kMid, {}, {kReferenceWidth, kReferenceHeight});
  return rt.gameObject();
}

Image& ButtonBlock(const char* name, Transform& parent, Vector2 at, Vector2 size, Color color, const char* text,
                   std::function<void()> onClick) {
  Image& image = RunHud::Block(name, parent, kMid, kMid, at, size, color);
  image.ShowPicture("UI/Button", true);
  // This image has to take the pointer hits, since the caption on top of it takes none.
  image.raycastTarget = true;
  image.gameObject().AddComponent<Button>().onClick.AddListener(std::move(onClick));
  Label("Label", image.transform(), {}, size, 32, text);
  return image;
}

AudioSource& Sound(GameObject& on, const char* clip) {
  AudioSource& s = on.AddComponent<AudioSource>();
  s.SetClip(clip);
  // Activating the object must not set the sound off; it waits until something plays it.
  s.SetPlayOnAwake(false);
  return s;
}

}  // namespace RunScreens::Parts
