/*
 * Checks the order the ring sorter produces, the moves between the ring list and a hero's slots,
 * and the filter view that picks stats and tiers. The shared fixture registers small ring types
 * whose ids name their stat pair, so expected orders can be written as short labels. The sorter is
 * tested on worked cases first and then against a plain second implementation on random lists. The
 * inventory tests add a manager and follow its list through equipping, saving and loading.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/random/Random.h"
#include "engine/serial/Record.h"
#include "game/heroes/HeroFixture.h"
#include "game/heroes/inventory/HeroPageInventoryFilter.h"
#include "game/heroes/inventory/InventoryManager.h"
#include "game/heroes/inventory/ItemSorter.h"
#include "game/heroes/ui/InventorySlot.h"
#include "game/shell/save/SaveFile.h"

namespace {

using S = ItemStatTypes;

// Ring types of every stat pair the cases need, registered by hand.
class RingTypesTest : public heroes_testing::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    // The order of the two stats matters: HD and DH hold the same pair, yet they are different
    // types and form separate groups when sorted.
    RingType("HD", S::Health, S::Damage);
    RingType("DH", S::Damage, S::Health);
    RingType("CH", S::Crit, S::Health);
    RingType("CD", S::Crit, S::Damage);
    RingType("HC", S::Health, S::Crit);
  }
  static std::vector<std::string> Ids(const std::vector<Item>& rings) {
    std::vector<std::string> out;
    // A label is the type id followed by the tier, so a Heroic HD ring reads HD2. The shares are
    // not part of it.
    for (const Item& r : rings) out.push_back(r.StaticId + std::to_string(r.tier));
    return out;
  }
};

using Heroes_RingSorter = RingTypesTest;

TEST_F(Heroes_RingSorter, StatFiltersSelectAndOrderByTheKeyStat) {
  // Health of HD = 0.2 x 0.6 = 0.12 (first value), of CH = 0.2 x 0.7 = 0.14 (second value),
  // of DH = 0.2 x 0.45 = 0.09, of HC = 0.2 x 0.9 = 0.18.
  const Item hd("HD", 0, {0.6f, 0.4f}), ch("CH", 0, {0.3f, 0.7f}), cd("CD", 0, {0.5f, 0.5f});
  const Item dh("DH", 0, {0.55f, 0.45f}), hc("HC", 0, {0.9f, 0.1f});
  const struct {
    const char* what;
    // TOTAL stands for no filter. When both are set, f1 is the key for ordering: with Health
    // first, HD at 0.12 comes before DH at 0.09. With Damage first the order turns, as DH has 0.55
    // of its roll there and HD only 0.4. HC has the highest Health but is left out, since its
    // other stat is Crit.
    S f1, f2;
    std::vector<Item> input;
    std::vector<std::string> expected;
  } cases[] = {
      {"Health alone: its first or second stat", S::Health, S::TOTAL, {hd, ch, cd}, {"CH0", "HD0"}},
      {"the second filter alone is the key", S::TOTAL, S::Health, {hd, ch, cd}, {"CH0", "HD0"}},
      {"both: exactly the two, either order", S::Health, S::Damage, {hc, dh, hd}, {"HD0", "DH0"}},
      {"both, swapped, key Damage", S::Damage, S::Health, {hd, dh}, {"DH0", "HD0"}},
      {"no filter keeps all", S::TOTAL, S::TOTAL, {cd, hd, ch}, {"CD0", "HD0", "CH0"}},
  };
  for (const auto& c : cases) {
    ItemSorter sorter;
    sorter.UpdateFilers({c.f1, c.f2});
    const std::vector<Item> before = c.input;
    EXPECT_EQ(Ids(sorter.SortItems(c.input)), c.expected) << c.what;
    EXPECT_EQ(c.input, before) << "the input stays as it was";
  }
}

// Groups stand in the order in which their types first appear, whatever their tiers. In the second
// case aMinor comes first in the list, so both HD rings precede the Legendary CD ring.
TEST_F(Heroes_RingSorter, TierFilterAndTypeGroups) {
  const Item aMinor("HD", 0, {0.6f, 0.4f}), aSup("HD", 1, {0.6f, 0.4f}), aHer("HD", 2, {0.6f, 0.4f});
  const Item aLeg("HD", 3, {0.6f, 0.4f}), bHer("CD", 2, {0.6f, 0.4f}), bLeg("CD", 3, {0.6f, 0.4f});
  const Item bMinor("CD", 0, {0.6f, 0.4f});
  const struct {
    const char* what;
    ItemSorter::Rarity rarity;
    std::optional<Item> top;
    std::vector<Item> input;
    std::vector<std::string> expected;
  } cases[] = {
      {"Heroic hides every other tier", ItemSorter::Rarity::Heroic, {}, {aMinor, bLeg, aHer, aSup, bHer, aLeg},
       {"HD2", "CD2"}},
      {"without a top ring: groups by first appearance, best tier first", ItemSorter::Rarity::All, {},
       {aMinor, bLeg, aHer}, {"HD2", "HD0", "CD3"}},
      {"the top ring's type first, in its order", ItemSorter::Rarity::All, aMinor, {bHer, aSup, aMinor},
       {"HD1", "HD0", "CD2"}},
      {"a top ring whose type is absent changes nothing", ItemSorter::Rarity::All, Item("CH", 0, {0.5f, 0.5f}),
       {bMinor, aSup, bLeg}, {"CD3", "CD0", "HD1"}},
  };
  for (const auto& c : cases) {
    ItemSorter sorter;
    sorter.UpdateRatityFilter(c.rarity);
    // Only the type of the top ring matters for the order; the ring itself need not be in the
    // list.
    sorter.itemOnTop = c.top;
    EXPECT_EQ(Ids(sorter.SortItems(c.input)), c.expected) << c.what;
  }
}

TEST_F(Heroes_RingSorter, EqualKeysKeepTheirOrder) {
  // Health is 0.2 x 0.5 = 0.1 for the first two rings and 0.2 x 0.8 = 0.16 for the third. The tied
  // rings must follow the input in both directions.
  const Item first("HD", 0, {0.5f, 0.5f}), second("HC", 0, {0.5f, 0.5f}), better("CH", 0, {0.2f, 0.8f});
  ItemSorter sorter;
  sorter.UpdateFilers({S::Health, S::TOTAL});
  EXPECT_EQ(Ids(sorter.SortItems({first, second, better})), (std::vector<std::string>{"CH0", "HD0", "HC0"}));
  EXPECT_EQ(Ids(sorter.SortItems({second, first})), (std::vector<std::string>{"HC0", "HD0"}));
  sorter.ResetFilters();
  EXPECT_EQ(sorter.filter1, S::TOTAL);
  EXPECT_EQ(sorter.filter2, S::TOTAL);
  EXPECT_EQ(sorter.rarity, ItemSorter::Rarity::All);
}

// The steps as the game's design writes them: neighbour exchanges while a ring's key value
// is strictly larger, then groups by type, the top group as it stands, the others by tier.
std::vector<Item> Transcribed(const ItemSorter& s, std::vector<Item> list) {
  std::vector<Item> kept;
  for (const Item& r : list) {
    // Apart from All, a rarity has the same number as the tier it lets through.
    if (s.rarity == ItemSorter::Rarity::All || r.tier == static_cast<int>(s.rarity)) kept.push_back(r);
  }
  list = kept;
  if (s.filter1 != S::TOTAL || s.filter2 != S::TOTAL) {
    kept.clear();
    for (const Item& r : list) {
      const auto t = r.GetStatTypes();
      bool pass;
      if (s.filter1 != S::TOTAL && s.filter2 != S::TOTAL) {
        // With two filters a ring needs exactly this pair, in either order; one matching stat is
        // not enough.
        pass = (t[0] == s.filter1 && t[1] == s.filter2) || (t[0] == s.filter2 && t[1] == s.filter1);
      } else {
        const S f = s.filter1 != S::TOTAL ? s.filter1 : s.filter2;
        pass = t[0] == f || t[1] == f;
      }
      if (pass) kept.push_back(r);
    }
    list = kept;
    // The first filter is the key if it is set, otherwise the second.
    const S key = s.filter1 != S::TOTAL ? s.filter1 : s.filter2;
    // The filter above kept only rings that have the key stat, so if it is not the first stat it
    // must be the second.
    auto value = [key](const Item& r) { return r.GetStatTypes()[0] == key ? r.GetStats()[0] : r.GetStats()[1]; };
    // As many passes as there are rings are enough to sort any list in descending order. Health
    // values 0.12, 0.14, 0.09 become 0.14, 0.12, 0.09 in the first pass.
    for (size_t pass = 0; pass < list.size(); ++pass) {
      // Written as i + 1 < size because size - 1 would wrap around on an empty list.
      for (size_t i = 0; i + 1 < list.size(); ++i) {
        // Strictly larger, so equal rings never change places and ties keep the input order.
        if (value(list[i + 1]) > value(list[i])) std::swap(list[i], list[i + 1]);
      }
    }
  }
  // A list of groups and not a map, as the order of first appearance has to survive. A group is
  // created with its first ring, so grp[0] exists.
  std::vector<std::vector<Item>> groups;
  for (const Item& r : list) {
    auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& grp) { return grp[0].StaticId == r.StaticId; });
    if (g == groups.end()) {
      groups.push_back({r});
    } else {
      g->push_back(r);
    }
  }
  std::vector<Item> out;
  // The top ring's group goes out first and keeps the order from the key sort, without regard to
  // tier.
  for (const auto& g : groups) {
    if (s.itemOnTop && g[0].StaticId == s.itemOnTop->StaticId) out.insert(out.end(), g.begin(), g.end());
  }
  for (const auto& g : groups) {
    if (s.itemOnTop && g[0].StaticId == s.itemOnTop->StaticId) continue;
    // Going through the tiers from 3 down to 0 and scanning the group each time keeps the earlier
    // order within a tier. A tier outside this range would be left out.
    for (int tier = 3; tier >= 0; --tier) {
      for (const Item& r : g) {
        if (r.tier == tier) out.push_back(r);
      }
    }
  }
  return out;
}

TEST_F(Heroes_RingSorter, MatchesTheStepByStepOrderOnRandomLists) {
  const char* ids[] = {"HD", "DH", "CH", "CD", "HC"};
  const S stats[] = {S::TOTAL, S::Health, S::Damage, S::Crit};
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    engine::Random::InitState(seed);
    std::vector<Item> list;
    // The upper bound is exclusive, as the array indexes below require, so lists hold 0 to 15
    // rings and the empty list is covered too.
    const int n = engine::Random::Range(0, 16);
    for (int i = 0; i < n; ++i) {
      // Shares from a few values, so equal keys are common.
      const float share = 0.5f + 0.1f * static_cast<float>(engine::Random::Range(0, 5));
      list.emplace_back(ids[engine::Random::Range(0, 5)], engine::Random::Range(0, 4),
                        std::array<float, 2>{share, 1.0f - share});
    }
    ItemSorter sorter;
    sorter.UpdateFilers({stats[engine::Random::Range(0, 4)], stats[engine::Random::Range(0, 4)]});
    // Two equal filters would ask for a ring with the same stat twice, which no registered type
    // has. The second is dropped, so the case becomes a filter on one stat.
    if (sorter.filter1 == sorter.filter2) sorter.filter2 = S::TOTAL;
    sorter.UpdateRatityFilter(static_cast<ItemSorter::Rarity>(engine::Random::Range(0, 4)));
    // Sets a top ring in about half of the rounds; the check for an empty list must come first, as
    // list[0] needs an element.
    if (!list.empty() && engine::Random::Range(0, 2) == 0) sorter.itemOnTop = list[0];
    // A fatal assertion stops at the first seed that differs, and that seed is enough to repeat
    // the case.
    ASSERT_EQ(Ids(sorter.SortItems(list)), Ids(Transcribed(sorter, list))) << "seed " << seed;
  }
}

TEST_F(Heroes_RingSorter, ARowShowsAMinorHealthHalfAsTenPercent) {
  auto& row = InventorySlot::Create(engine::GameObject::Create("List").transform());
  // Half of the Minor Health value, 0.2 x 0.5 = 0.1, shown as 10%.
  row.SetData(Item("HD", 0, {0.5f, 0.5f}), nullptr);
  EXPECT_EQ(row.stats[0]->text, "+10%   Health");
}

class Heroes_Inventory : public RingTypesTest {
 protected:
  void SetUp() override {
    // The base registers the ring types and prepares the hero before the manager wakes.
    RingTypesTest::SetUp();
    manager = &engine::GameObject::Create("InventoryManager").AddComponent<InventoryManager>();
    // Waking builds the registry from the content; registering one more type brings the
    // cases' own types back.
    RingType("GG", S::Size, S::Damage);
  }
  InventoryManager* manager = nullptr;
};

// Three rings exist throughout the equipping steps, each either in the list or on the hero, so
// every step can be checked by counting both places.
TEST_F(Heroes_Inventory, EquippingSwapsWithTheWornRingAndLosesNone) {
  const Item a("HD", 0, {0.6f, 0.4f}), b("CD", 1, {0.7f, 0.3f}), c("CH", 2, {0.8f, 0.2f});
  InventoryManager::GainItems({a, b});
  InventoryManager::GainItems(c);
  ASSERT_EQ(InventoryManager::AllAcquiredItems().size(), 3u);

  // Wearing a ring takes it out of the list, and the others keep their order.
  InventoryManager::EquipItem(a, hero, 0);
  EXPECT_EQ(manager->allItems, (std::vector<Item>{b, c}));
  EXPECT_EQ(hero.saveData->equipedItems[0], a);

  // The slot is taken, so b leaves the list and a returns to its end: {b, c} becomes {c, a}.
  InventoryManager::EquipItem(b, hero, 0);
  EXPECT_EQ(manager->allItems.size(), 2u) << "an occupied slot: the size stays";
  EXPECT_EQ(manager->allItems, (std::vector<Item>{c, a})) << "the worn ring comes back last";
  EXPECT_EQ(hero.saveData->equipedItems[0], b);

  InventoryManager::UnEquipItem(b, hero, 0);
  EXPECT_FALSE(hero.saveData->equipedItems[0]);
  EXPECT_EQ(manager->allItems, (std::vector<Item>{c, a, b}));

  // The hero has slots 0 and 1. An index past them must leave the list and the worn rings
  // untouched, or c would be lost.
  InventoryManager::EquipItem(c, hero, 2);
  EXPECT_EQ(manager->allItems.size(), 3u) << "no third slot: nothing moves";

  InventoryManager::RemoveItems({Item("HC", 1, {0.5f, 0.5f})});
  EXPECT_EQ(manager->allItems, (std::vector<Item>{c, a, b})) << "an absent ring changes nothing";
  // The list holds a only once; the second request finds nothing and must not remove another ring
  // in its place.
  InventoryManager::RemoveItems({a, a});
  EXPECT_EQ(manager->allItems, (std::vector<Item>{c, b}));
}

TEST_F(Heroes_Inventory, LoadKeepsKnownRingsInOrderAndSaveWritesTheLiveList) {
  Base::SaveFile file;
  const Item a("HD", 0, {0.6f, 0.4f}), b("CD", 3, {0.7f, 0.3f});
  // Five stored entries, two of them empty and one of an unregistered type, leave a and b in their
  // stored order.
  file.itemSaveFile.allItems = {std::nullopt, a, Item("gone", 1, {0.5f, 0.5f}), b, std::nullopt};
  manager->LoadData(file);
  EXPECT_EQ(manager->allItems, (std::vector<Item>{a, b})) << "empty entries and unknown types are left out";
  EXPECT_TRUE(log().Contains("'gone'"));

  // Gained after the load, so its presence in the new save shows that SaveData writes the current
  // list and not the loaded one.
  InventoryManager::GainItems(Item("CH", 1, {0.5f, 0.5f}));
  Base::SaveFile out;
  manager->SaveData(out);
  ASSERT_EQ(out.itemSaveFile.allItems.size(), 3u);
  EXPECT_EQ(out.itemSaveFile.allItems[2], Item("CH", 1, {0.5f, 0.5f}));

  Base::SaveFile empty;
  // An empty save must empty the list; adding to it would leave the three earlier rings.
  manager->LoadData(empty);
  EXPECT_TRUE(InventoryManager::AllAcquiredItems().empty()) << "a load replaces the list";
}

using Heroes_RingFilter = RingTypesTest;

// Follows one view through a series of choices, so each step depends on the filters left by the
// one before.
TEST_F(Heroes_RingFilter, TheTwoFiltersNeverHoldOneStat) {
  auto& view = HeroPageInventoryFilter::Build(engine::GameObject::Create("Page").transform(), {});
  std::vector<std::array<S, 2>> heard;
  // Records each call with the filters at that moment; the full list is compared at the end, so an
  // extra call shows as well as a missing one.
  view.onClick = [&](const std::array<S, 2>& f) { heard.push_back(f); };
  // Tells whether a stat is on offer in the drop-down, judged by whether its entry is active.
  auto listed = [&](S s) { return view.filterItems.at(s)->activeSelf(); };

  view.ShowDropDown(0);
  EXPECT_TRUE(view.dropdown->gameObject().activeSelf());
  view.Choose(S::XpRate);
  EXPECT_FALSE(view.dropdown->gameObject().activeSelf());
  EXPECT_EQ(view.filterTitles[0]->text, "Experience Rate");
  EXPECT_FALSE(listed(S::XpRate));

  view.ShowDropDown(1);
  // The first filter already holds this stat, so the choice is ignored: no call is recorded and
  // the second filter stays at TOTAL. The next choice still goes to the second filter without
  // opening the list again.
  view.Choose(S::XpRate);
  EXPECT_EQ(view.currentFilters, (std::array<S, 2>{S::XpRate, S::TOTAL})) << "the other filter's stat is not offered";
  view.Choose(S::DamageReduction);
  EXPECT_EQ(view.filterTitles[1]->text, "Armour");

  view.ShowDropDown(0);
  // Replacing the first filter's stat must free the old one, or the player could no longer pick it
  // for either filter.
  view.Choose(S::CritDamage);
  EXPECT_TRUE(listed(S::XpRate)) << "the stat it held is offered again";
  EXPECT_FALSE(listed(S::CritDamage));
  view.ShowDropDown(0);
  // None sets the open filter back to TOTAL, offers its stat again and, unlike a reset, does raise
  // the callback.
  view.None();
  EXPECT_EQ(view.filterTitles[0]->text, "None");
  EXPECT_TRUE(listed(S::CritDamage));
  EXPECT_EQ(heard, (std::vector<std::array<S, 2>>{{S::XpRate, S::TOTAL},
                                                   {S::XpRate, S::DamageReduction},
                                                   {S::CritDamage, S::DamageReduction},
                                                   {S::TOTAL, S::DamageReduction}}));

  std::vector<int> tiers;
  view.onClickRarity = [&](int r) { tiers.push_back(r); };
  view.RarityFilter(2);
  EXPECT_EQ(view.rarityTitle->text, "Heroic");
  view.UpdateRarityText(7);
  EXPECT_EQ(view.rarityTitle->text, "Heroic") << "an unknown tier leaves the label";
  // Cleared first, so that any call made by the reset would be the only entry.
  heard.clear();
  view.Reset();
  EXPECT_EQ(view.currentFilters, (std::array<S, 2>{S::TOTAL, S::TOTAL}));
  EXPECT_EQ(view.rarityTitle->text, "All");
  EXPECT_EQ(view.filterTitles[1]->text, "None");
  EXPECT_TRUE(listed(S::DamageReduction));
  EXPECT_TRUE(heard.empty()) << "a reset raises nothing";
  // Just the direct RarityFilter call was heard; neither the label update with 7 nor the reset
  // raised the rarity callback.
  EXPECT_EQ(tiers, (std::vector<int>{2}));
}

}  // namespace
