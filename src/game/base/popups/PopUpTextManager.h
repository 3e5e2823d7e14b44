#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/run/helpers/Published.h"

namespace engine {
struct Prefab;
class SpriteRenderer;
class TextRenderer;
class Transform;
}  // namespace engine

namespace Base {

// A short text with an icon that rises from a point of the base camp and fades out within
// a second of scaled game time; it holds still while the game is paused.
class BasePopUpText final : public engine::Component {
 public:
  static constexpr float kScatter = 0.5f;  // world units around the point it starts from
  static constexpr float kRise = 10.0f;    // in its parent's units

  engine::Ref<engine::TextRenderer> text;
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Color32 color{255, 255, 255, 255};

  void Init(engine::Vector2 pos, std::string_view shown, const std::string& iconSprite, float scale);
  engine::Routine Fade(float speed);

 private:
  void SetAlpha(uint8_t alpha);
};

// Spawns the base camp's pop-up texts from its template.
class PopUpTextManager final : public Published<PopUpTextManager> {
 public:
  const engine::Prefab* prefab = nullptr;  // a BasePopUpText
  engine::Ref<engine::Transform> parent;

  // Nothing without a manager.
  static void PopUpText(engine::Vector2 pos, std::string_view text, const std::string& iconSprite);
};

}  // namespace Base
