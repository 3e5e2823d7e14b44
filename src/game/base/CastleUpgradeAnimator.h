#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Base {

// The reward screen of a completed castle level: it grants a day of Power boost and lets the
// castle's new bonuses rise into place row by row.
class CastleUpgradeAnimator final : public Published<CastleUpgradeAnimator> {
 public:
  static constexpr float kRowTime = 0.4f;   // s each row rises and fades in
  static constexpr float kRowDelay = 0.2f;  // s between two rows' starts
  static constexpr float kRowDrop = 400.0f;

  engine::Ref<engine::GameObject> all;
  engine::Ref<engine::GameObject> clickToClose;
  std::vector<engine::Ref<engine::RectTransform>> rts;
  std::vector<engine::Ref<engine::CanvasGroup>> groups;  // same order as rts
  std::vector<float> yPoss;
  engine::Ref<engine::Text> healthDamage, heroPoint, gridAmount;
  engine::Ref<engine::GameObject> buildingsPanel;
  std::vector<engine::Ref<engine::Image>> levelUpBuildings;

  // Builds the screen, hidden, on `canvas`.
  static CastleUpgradeAnimator& Build(engine::Transform& canvas);

  // The castle's construction was tapped complete: the boost is granted even without a screen.
  static void Show();
  void Close();

  // Seconds since Show, on the unscaled clock.
  float elapsed() const { return elapsed_; }
  bool animating() const { return animating_; }

  void Update() override;

 private:
  void ShowScreen();
  float elapsed_ = 0.0f;
  bool animating_ = false;
  std::vector<size_t> active_;  // indexes of the rows shown this time
};

}  // namespace Base
