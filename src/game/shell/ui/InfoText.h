#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

// A small pop-up label of the base camp that rises into view and sinks away, in game time.
class InfoText final : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::RectTransform> rt;
  engine::Ref<engine::Text> text;
  // The resting height, taken from `rt` the first time the label shows.
  float startY = 0.0f;
  bool hasStartY = false;

  // The base camp's close sound; filled in by its audio (empty: silent).
  static inline std::function<void()> playCloseSound;

  void SetText(std::string value);
  // Rises 150 units into place while fading in (0.25 s), and shows the object.
  void Show();
  // Close sound; sinks 150 units while fading out (0.15 s), then hides the object.
  void Close();
};
