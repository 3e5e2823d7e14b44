/*
 * Builds interface pieces in code, each layer using the one below: Rect places a rectangle, Block
 * puts an image on one, Label a text, and PushButton joins a Block and a Label. Each returns a
 * reference to what it made, so the caller can adjust it afterwards, as PushButton does with its
 * label.
 */
#include "game/shell/ui/ShellLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ShellLayout {

engine::Transform& BuildCanvas(const char* name, int sortingOrder) {
  engine::GameObject& root = engine::GameObject::Create(name);
  root.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {kWidth, kHeight};
  // Only the height counts: a screen 1440 pixels high scales by 1440 / 1080, about 1.33, whatever
  // its width.
  scaler.matchWidthOrHeight = 1.0f;
  return root.transform();
}

engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 at, engine::Vector2 size) {
  // The pivot stays in the middle for every anchor, so `at` is the offset from the anchor to the
  // piece's centre.
  return engine::RectTransform::Create(name, parent, anchor, kMiddle, at, size);
}

engine::Image& Block(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 at,
                     engine::Vector2 size, engine::Color color, const std::string& picture) {
  engine::Image& image = Rect(name, parent, anchor, at, size).gameObject().AddComponent<engine::Image>();
  image.color = color;
  if (!picture.empty()) image.ShowPicture(picture, true);
  return image;
}

engine::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 at,
                    engine::Vector2 size, int fontSize, const std::string& text, engine::TextAnchor alignment) {
  engine::Text& t = Rect(name, parent, anchor, at, size).gameObject().AddComponent<engine::Text>();
  t.fontSize = fontSize;
  t.alignment = alignment;
  t.color = kInk;
  // Text takes no touches, so a label lying on a button does not catch the presses meant for it.
  t.raycastTarget = false;
  t.text = text;
  return t;
}

engine::Button& PushButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                           engine::Vector2 at, engine::Vector2 size, engine::Color color, const std::string& text,
                           std::function<void()> onClick, int fontSize) {
  engine::Image& image = Block(name, parent, anchor, at, size, color, "UI/Button");
  engine::Button& button = image.gameObject().AddComponent<engine::Button>();
  // The button keeps the callback, so whatever it refers to has to live as long as the button can
  // be pressed.
  button.onClick.AddListener(std::move(onClick));
  // A child of the picture, so it moves with the button; it has the same size and sits 4 units
  // above the centre.
  engine::Text& label = Label("Label", image.transform(), kMiddle, {0.0f, 4.0f}, size, fontSize, text);
  label.fontStyle = engine::FontStyle::Bold;
  // Replaces the light kInk that Label has set with a dark colour.
  label.color = engine::Color(0.11f, 0.08f, 0.13f, 1.0f);
  return button;
}

}  // namespace ShellLayout
