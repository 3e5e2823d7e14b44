#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
class Archive;
}

namespace Base {

// The kinds one castle level opens in the building shop.
struct LevelUnlocks {
  std::vector<std::string> datas;  // kind names of "Base/BuildingData"
  void Visit(engine::Archive& a);
  bool operator==(const LevelUnlocks&) const = default;
};

// The castle's unlock lists ("Base/CastleUnlocks"), one entry per castle level.
class CastleUnlocks : public engine::Asset {
 public:
  static constexpr const char* kPath = "Base/CastleUnlocks";
  std::vector<LevelUnlocks> levelBuildingUnlocks;

  void Visit(engine::Archive& a) override;
};

}  // namespace Base
