#include "game/base/resources/ResourceCost.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(Base::ResourceCost, "ResourceCost")

namespace Base {

void ResourceList::Visit(engine::Archive& a) { a.Required("list", list, engine::rule::Each(engine::rule::AtLeast(0))); }

void ResourceCost::Visit(engine::Archive& a) {
  a.Required("costs", costs);
  // Every column is read at the same row, so all must be as long as the first.
  for (int i = 0; i < kResourceCount; ++i) {
    const auto& column = costs[static_cast<size_t>(i)].list;
    const std::string member = "costs[" + std::to_string(i) + "].list";
    a.Check(column.size() >= kMinRows, member, "must hold at least " + std::to_string(kMinRows) + " rows");
    a.Check(column.size() == costs[0].list.size(), member, "must be as long as the wood column");
  }
}

}  // namespace Base
