/*
 * Makes the game objects that the window's own screens are put together from. Overlay creates the
 * root with its canvas and backdrop; Panel and Label each hang a centred rectangle with one
 * component under a parent, and TextButton is a Panel with a Label on top. Each builder returns a
 * reference, so the caller can adjust the result or use its transform as the next parent.
 */
#include "platform/window/WindowUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::windowui {

namespace {

using engine::Vector2;

// Both fractions are one half, so `at` counts from the middle of the parent: {0, 0} is its centre.
engine::RectTransform& Rect(const char* name, engine::Transform& parent, Vector2 at, Vector2 size) {
  return engine::RectTransform::Create(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
}

}  // namespace

engine::GameObject& Overlay(const char* name) {
  engine::GameObject& root = engine::GameObject::Create(name);
  engine::SceneManager::DontDestroyOnLoad(root);
  root.AddComponent<engine::Canvas>().sortingOrder = kSortingOrder;
  auto& scaler = root.AddComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {kReferenceWidth, kReferenceHeight};
  // 1 scales by height alone: on a screen 1440 pixels high a unit is 1440 / 1080 = 1.33 pixels,
  // whatever the width.
  scaler.matchWidthOrHeight = 1.0f;
  // 7680 by 4320 units. The canvas is always 1080 units high, so its width grows with the screen's
  // shape, and this covers screens up to about 7 times as wide as high.
  engine::RectTransform& backdrop = Rect("Backdrop", root.transform(), {}, {4.0f * kReferenceWidth, 4.0f * kReferenceHeight});
  engine::Image& dim = backdrop.gameObject().AddComponent<engine::Image>();
  dim.color = engine::Color(0.0f, 0.0f, 0.0f, 0.8f);
  dim.raycastTarget = true;
  return root;
}

engine::Image& Panel(const char* name, engine::Transform& parent, Vector2 at, Vector2 size, engine::Color color) {
  engine::Image& image = Rect(name, parent, at, size).gameObject().AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& Label(const char* name, engine::Transform& parent, Vector2 at, Vector2 size, int fontSize,
                    const std::string& text) {
  engine::Text& t = Rect(name, parent, at, size).gameObject().AddComponent<engine::Text>();
  t.fontSize = fontSize;
  t.alignment = engine::TextAnchor::MiddleCenter;
  t.color = engine::Color(0.96f, 0.94f, 0.88f, 1.0f);
  // Text takes no touches, so a press on a button's caption reaches the face below it.
  t.raycastTarget = false;
  t.text = text;
  return t;
}

engine::Button& TextButton(const char* name, engine::Transform& parent, Vector2 at, Vector2 size, engine::Color color,
                           const std::string& text, std::function<void()> onClick) {
  engine::Image& face = Panel(name, parent, at, size, color);
  face.raycastTarget = true;
  engine::Button& button = face.gameObject().AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  Label("Label", face.transform(), {}, size, 40, text).fontStyle = engine::FontStyle::Bold;
  return button;
}

}  // namespace platform::windowui
