#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/MageTowerTalentData.h"
#include "game/run/helpers/Published.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Base {

class MageTowerButton;

// The research tree scene: five rows of node buttons over the research record that came from
// the base. Available points (earned minus picked) buy available levels; a reset for 100 gems
// clears every level and keeps the points. Leaving hands the record and the gems back.
class MageTowerManager final : public Published<MageTowerManager> {
 public:
  static constexpr int kResetGems = 100;
  static constexpr const char* kResetPurchaseId = "reset_mage_tower";
  // A tree opened without the base's record (a scene started on its own).
  static constexpr int kDemoPoints = 3;
  static constexpr int kDemoGems = 125;

  MageTowerTalentData data;
  engine::Ref<engine::Transform> branchParent;  // parent of each row's root button
  engine::Ref<engine::Text> currentTalentPoints, gemAmount;
  engine::Ref<engine::GameObject> resetInfo, all, resetConfirmation;
  std::array<std::array<std::array<engine::Ref<MageTowerButton>, 3>, MageTowerTalentData::kCols>,
             MageTowerTalentData::kRows>
      buttonsSorted{};
  int availableTalentPoints = 0;
  int gems = 0;

  static int TalentPoints();
  static bool TryToActivateTalent(MageTowerButton& button);
  // Whether the record came from the base, and so goes back to it.
  bool HasCarrier() const { return hasCarrier_; }

  void GoBackToBase();
  void ShowInfo();
  void ShowResetConfirmation();
  void CancelReset();
  void Reset();

  void Start() override;

 private:
  void SortButtons();
  void RecountPoints();
  bool hasCarrier_ = false;
};

}  // namespace Base
