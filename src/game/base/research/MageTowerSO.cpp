/*
 * Reads and checks one node of the research tree. Visit takes the fields and compares the number
 * of texts with Levels, and OnLoaded compares the stored cell with the one the research grid gives
 * the asset's name.
 */
#include "game/base/research/MageTowerSO.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"
#include "game/base/MageTowerTalentData.h"

EMBER_REGISTER_ASSET(Base::MageTowerSO, "MageTowerSO")

namespace Base {

int MageTowerSO::Levels() const { return MageTowerTalentData::MaxNodeLevel(index); }

void MageTowerSO::Visit(engine::Archive& a) {
  using namespace engine::rule;
  a.Required("row", row, Range(0, MageTowerTalentData::kRows - 1))
      .Required("index", index, Range(0, MageTowerTalentData::kCols - 1))
      .Required("icon", icon, NotEmpty())
      .Required("description", description)
      .Required("buildingDescription", buildingDescription);
  // Levels depends on `index`, so this check must follow the reads above: column 0 needs three
  // texts, column 2 one.
  a.Check(static_cast<int>(description.size()) == Levels(), "description", "must hold one text per research level");
  a.Check(static_cast<int>(buildingDescription.size()) == Levels(), "buildingDescription",
          "must hold one text per building level");
}

void MageTowerSO::OnLoaded() const {
  // A default record, used only to look up the name.
  MageTowerTalentData grid;
  int row_ = 0, col = 0;
  if (!grid.GetIndexes(name(), row_, col)) Fault("name", "is not a node of the research grid");
  if (row_ != row || col != index) Fault("row", "the research grid puts this node elsewhere");
}

}  // namespace Base
