#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GridData;

namespace engine {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace Base {

class B_StaticData;

// The ghost of a building carried over the field: its picture, its four placement costs and,
// over a tile, what the tile does to it (build speed, and a producer's output).
class DragAndDropObject final : public engine::Component {
 public:
  static constexpr int kCosts = 4;  // wood, clay, stone, iron

  engine::Ref<engine::SpriteRenderer> sr;
  static constexpr float kCostSpacing = 0.95f;  // world units from one cost to the next

  std::array<engine::Ref<engine::TextRenderer>, kCosts> costText;
  engine::Ref<engine::SpriteRenderer> costBack;  // sized to the costs shown
  engine::Ref<engine::GameObject> modParent;
  engine::Ref<engine::TextRenderer> speedText;
  engine::Ref<engine::GameObject> resourceParent;
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::TextRenderer> resourceText;

  void Init(const B_StaticData& kind, const std::string& sprite);
  void SetGridData(const GridData& tile, const B_StaticData& kind);
  // Off a tile: the modifiers go.
  void Hide();
  // "+20%", "-10%", "+0%".
  static std::string GetText(float mod);
};

}  // namespace Base
