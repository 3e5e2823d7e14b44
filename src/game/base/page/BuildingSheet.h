#pragma once
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/base/resources/Resource.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace Base {

// A row of the four building resources' prices: each price of at least 1 shows with its
// amount, the shown ones side by side around the row's middle; the others hide. Against the
// wallet a price it cannot pay turns red.
struct CostRow {
  static constexpr int kCosts = 4;  // wood, clay, stone, iron
  static inline const engine::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};

  std::array<engine::Ref<engine::GameObject>, kCosts> rows;
  std::array<engine::Ref<engine::Text>, kCosts> amounts;
  engine::Vector2 middle{};  // where the shown slots centre, in their parent
  float step = 100.0f;       // from one slot's middle to the next

  // True when every shown price is within the wallet (always, when not checked).
  bool Show(const ResourceAmounts& costs, bool againstWallet) const;
};

// A sheet that slides up over the building page and sinks away again. Its object holds the
// sheet's canvas group and rectangle; the sheet rests where it was built.
class BuildingSheet : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> group;
  engine::Vector2 startPos{};

  void SetStartPosition();
  bool IsOpen() const;

 protected:
  void SlideIn();
  // Slides out, then hides the sheet and runs `then` (may be empty).
  void SlideOut(std::function<void()> then);
};

}  // namespace Base
