#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/base/MageTowerTalentData.h"
#include "game/shell/save/HandOffSteps.h"

namespace Base {

// The carrier of the research record and the gem count between the base and the research
// tree, both ways, on an object of its own ("Mage Tower Data") that survives scene loads
// until the receiver reads it, once. A carrier connects the base's research hand-off, so
// the orchestrator puts what the tree sends back into the record before anything loads.
class BaseMageTowerTransfer final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Mage Tower Data";
  static inline engine::Ref<BaseMageTowerTransfer> inst;

  MageTowerTalentData data;
  int gems = 0;

  // A fresh carrier object, kept across loads.
  static BaseMageTowerTransfer& Create();

  void SetData(const MageTowerTalentData& record, int gemCount);
  // Hands out the record and the gems and removes the carrier.
  MageTowerTalentData GetData(int& gemCount);

  // The live carrier's contents, reading (and so removing) it; nothing without one.
  static std::optional<MageTowerHandOff> TakeHandOff();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Base
