#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Base {

// One node of the research tree ("Base/MageTower/<research name>"): its texts in the tree
// and on its building's page, its picture and its cell of the research grid.
class MageTowerSO : public engine::Asset {
 public:
  static constexpr const char* kFolder = "Base/MageTower";

  std::vector<std::string> description;          // tree text per research level
  std::vector<std::string> buildingDescription;  // building page text per building level
  std::string icon;
  int row = 0;    // 0..4
  int index = 0;  // column 0..2

  // The node's level count: 3 in columns 0 and 1, 1 in column 2.
  int Levels() const;

  void Visit(engine::Archive& a) override;
  // The cell must be the one the research grid gives the node's name.
  void OnLoaded() const override;
};

}  // namespace Base
