#pragma once
#include <array>
#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "game/run/helpers/Published.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class SetBonus;

// The card that celebrates a newly granted set bonus. Granted while the level-up screen
// pauses the run, it waits until the game runs again, then flies in over its coloured
// stripes, shakes and flashes, shows the quote and flies out. Its tweens run in real time, so
// the card plays at the same speed whatever the run's time scale.
class SetBonusScreen final : public Published<SetBonusScreen> {
 public:
  static constexpr float kRestScale = 0.9f;
  static constexpr float kOffX = 700.0f;
  static constexpr float kStripesStartX = 600.0f;
  static constexpr float kFlashSeconds = 0.25f;

  engine::Ref<engine::GameObject> all;
  engine::Ref<engine::CanvasGroup> images;
  engine::Ref<engine::Text> quote;
  engine::Ref<engine::RectTransform> rt;
  engine::Ref<engine::RectTransform> stripesRt;
  engine::Ref<engine::RectTransform> rtScaler;
  engine::Ref<engine::Image> setBonusImage;
  engine::Ref<engine::Image> setBonusWhiteImage;
  engine::Ref<engine::Image> stripes;
  engine::Ref<engine::Text> title;
  // The type emblems on the card art: the first type's, then the second's (hidden for one type).
  std::array<engine::Ref<engine::Image>, 2> emblems;
  float startY = 0.0f;
  int shows = 0;  // cards that reached the screen

  static void ShowCard(const SetBonus& setBonus);
  // A card is on its way or on the screen.
  bool IsBusy() const { return busy_ > 0; }

 private:
  void Fill(const SetBonus& setBonus);
  engine::Routine Play();
  std::deque<const SetBonus*> pending_;  // a second grant waits for the card before it
  int busy_ = 0;
};
