#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {

// A root overlay canvas on a screen of `screen` pixels (scale 1 unless given a scaler).
inline Canvas& MakeCanvas(Vector2 screen = {1000.0f, 800.0f}, std::string name = "Canvas") {
  Screen::Driver::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  GameObject& go = GameObject::Create(std::move(name));
  return go.AddComponent<Canvas>();
}

// A centred rectangle under `parent`.
inline RectTransform& MakeRect(const std::string& name, Component& parent, Vector2 anchored, Vector2 size) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  RectTransform& rt = RectTransform::Of(go);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(anchored);
  return rt;
}

inline Image& MakeImage(const std::string& name, Component& parent, Vector2 anchored, Vector2 size) {
  RectTransform& rt = MakeRect(name, parent, anchored, size);
  return rt.gameObject().AddComponent<Image>();
}

}  // namespace engine::testing
