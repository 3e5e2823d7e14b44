#pragma once
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"

namespace engine {
class TextRenderer;
}

// One floating number or text of the run, pooled by DamageTextSpawner. It fades out while it
// rises 1.5 units and drifts sideways, in scaled seconds (it freezes while the game is
// paused), then hands itself back through `onRemove`.
class DamageText final : public engine::Component {
 public:
  static constexpr float kNumberFadeSpeed = 2.5f;  // a number lives 0.4 s
  static constexpr float kTextFadeSpeed = 1.0f;    // a text 1 s
  static constexpr int kSmallFontSize = 4;         // numbers above 999
  static constexpr int kFontSize = 5;

  engine::Ref<engine::TextRenderer> text;
  std::function<void()> onRemove;
  engine::Color32 color;
  float fadeSpeed = 1.0f;
  float fadeTimer = 0.0f;  // 1 at the start of a fade, down to 0
  float fadeDir = 0.0f;    // sideways drift, [-1, 1]
  engine::Vector3 fadePos;

  // A number: nothing is shown (and `remove` runs at once) for damage of 0 or less, or for a
  // value that is not a number. Draws the jitter and the drift from the shared generator.
  void Init(engine::Vector3 pos, float damage, std::function<void()> remove, engine::Color32 c, float size);
  // A text, exactly at `pos`; the font size is left as it is.
  void InitText(engine::Vector3 pos, std::string_view displayText, std::function<void()> remove, engine::Color32 c,
                float size);
  void SetFade(float speed);

  // "1" below 1, else the value rounded to the nearest whole number, halves to even.
  static std::string NumberText(float damage);

  void Awake() override;
  void Update() override;

 private:
  void Show(engine::Vector3 pos, engine::Color32 c, float size);
};
