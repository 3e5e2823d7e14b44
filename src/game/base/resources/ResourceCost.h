#pragma once
#include <array>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/base/resources/Resource.h"

namespace Base {

// One resource's column of the cost table: its cost per tier row.
class ResourceList {
 public:
  std::vector<int> list;

  void Visit(engine::Archive& a);
};

// The building cost table every kind prices its levels from: per resource (in `Resource`
// order) a cost per tier row. A kind's price is a row times the kind's own modifiers.
class ResourceCost : public engine::Asset {
 public:
  // Placement sums rows up to this one, and the construction times have as many.
  static constexpr int kMinRows = 14;

  std::array<ResourceList, kResourceCount> costs;

  int Rows() const { return static_cast<int>(costs[0].list.size()); }
  int Cost(Resource r, int row) const { return costs[static_cast<size_t>(ResourceIndex(r))].list[static_cast<size_t>(row)]; }

  void Visit(engine::Archive& a) override;
};

}  // namespace Base
