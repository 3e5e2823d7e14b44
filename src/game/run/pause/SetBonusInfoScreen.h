#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class SetBonus;

// One set bonus's progress on the pause menu's first page: a bar per element or family of
// the bonus, filled by the run's set points of that type.
class SetBonusInfoSetBonusData final : public engine::Component {
 public:
  static constexpr int kBars = 2;

  engine::Ref<engine::Text> titel;
  engine::Ref<engine::Text> setBonusType;
  std::array<engine::Ref<engine::GameObject>, kBars> baseBar;
  std::array<engine::Ref<engine::Text>, kBars> barType;
  std::array<engine::Ref<engine::Text>, kBars> barAmount;
  std::array<engine::Ref<engine::RectTransform>, kBars> progressAmounts;
  std::array<engine::Ref<engine::Image>, kBars> amountImage;
  float width = 0.0f;  // a full fill, set with the fills at creation

  void SetData(const SetBonus& setBonus);
};

// The pause menu's set-bonus page: the three set bonuses closest to completion.
class SetBonusInfoScreen final : public engine::Component {
 public:
  static constexpr size_t kSlots = 3;

  static inline std::vector<const SetBonus*> allSetBonuses;
  std::array<engine::Ref<SetBonusInfoSetBonusData>, kSlots> slots;

  static void Initialize(std::vector<const SetBonus*> setBonuses);
  void Show();

  // The set bonuses of a kind other than None in descending order of progress, at most
  // three; among equal progress the earlier asset stays ahead.
  static std::vector<const SetBonus*> GetMostRelevantSetBonuses();
  // The mean over the bonus's types of each type's share of the points it needs.
  static float GetPercent(const SetBonus& setBonus);
};
