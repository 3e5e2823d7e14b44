#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/heroes/Boost.h"
#include "game/heroes/BoostManager.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// One kind's active boost in the base camp's header: shown only while that kind has one,
// with its multiplier as text, the time left, and a bar that grows as the boost is used up.
class BoostIcon final : public engine::Component {
 public:
  BoostManager::BoostType type = BoostManager::BoostType::Power;
  engine::Ref<engine::RectTransform> progress;  // the bar; its height shows the used part
  engine::Ref<engine::GameObject> amount;       // every label below it gets the amount
  engine::Ref<engine::GameObject> time;         // optional: the time left
  engine::Ref<engine::Image> baseIcon, shadowIcon;
  std::optional<Boost> currentBoost;  // the boost shown, as of the last refresh

  // Research reads as a factor ("2x"), every other kind as the percent it adds ("25%").
  static std::string AmountText(BoostManager::BoostType type, const Boost& boost);
  // The used part of the boost, 0 (fresh) to 1 (spent).
  static float UsedShare(const Boost& boost);

  void Start() override;
  void OnDestroy() override;
  // Shows the kind's active boost, or hides the icon without one.
  void Refresh();

 private:
  float startWidth_ = 0, startHeight_ = 0;
  engine::EventToken token_ = 0;
};
