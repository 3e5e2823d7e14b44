/*
 * Creates, names and evaluates rings. A ring stores only its type's Id, a tier and a split, and
 * each query looks the type up again through AllItems. A ring whose Id is not registered therefore
 * still answers: both stats come out as zero and the sprite name is empty.
 */
#include "game/heroes/Item.h"

#include "engine/random/Random.h"
#include "engine/serial/Archive.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/StaticItem.h"

Item Item::Random() { return Item(AllItems::GetRandomItem()); }

void Item::CreateData(const ::StaticItem* type) {
  if (!type) return;
  StaticId = type->Id;
  float r = engine::Random::Range(0.01f, 0.99f);
  // The larger part goes first: a draw of 0.3 gives {0.7, 0.3}, so the type's first stat gets the
  // bigger share.
  amountDistributions = r > 0.5f ? std::array<float, 2>{r, 1.0f - r} : std::array<float, 2>{1.0f - r, r};
}

const ::StaticItem* Item::StaticItem() const { return AllItems::GetItem(StaticId); }

std::array<ItemStatTypes, 2> Item::GetStatTypes() const {
  const ::StaticItem* type = StaticItem();
  if (!type) return {ItemStatTypes::TOTAL, ItemStatTypes::TOTAL};
  return type->stats;
}

std::array<float, 2> Item::GetStats() const {
  auto types = GetStatTypes();
  // Tiers 0 to 3 scale by 1, 1.5, 2 and 2.5; a tier-2 ring with 0.7 of its split on Damage gives
  // 0.1 x 2 x 0.7 = 0.14.
  float tierFactor = static_cast<float>(tier) * 0.5f + 1.0f;
  std::array<float, 2> values{};
  for (size_t i = 0; i < 2; ++i) values[i] = ItemStatAmounts::StatAmounts(types[i]) * tierFactor * amountDistributions[i];
  return values;
}

std::string Item::GetName() const {
  const ::StaticItem* type = StaticItem();
  std::string tierName = tier >= 0 && tier < kTierCount ? kTierNames[static_cast<size_t>(tier)] : "";
  return tierName + " Ring of " + (type ? type->name() : std::string());
}

std::string Item::GetSprite(int extraLevel) const {
  const ::StaticItem* type = StaticItem();
  // A tier-3 ring asked for one level more gives index 4, past the four icons.
  int index = tier + extraLevel;
  if (!type || index < 0 || index >= static_cast<int>(type->icon.size())) return {};
  return type->icon[static_cast<size_t>(index)];
}

void Item::Visit(engine::Archive& a) {
  using namespace engine::rule;
  // The type and the tier pick the ring's stats, icon and frame.
  a.Member("StaticId", StaticId, Known(AllItems::IsKnownId, "ring type"))
      .Member("tier", tier, Index(0, kTierCount - 1))
      .Member("amountDistributions", amountDistributions, Each(Range(0, 1)));
}
