/*
 * Builds and runs the filter row of a ring list: two stat buttons sharing one drop-down, and a
 * tier button with its own. ShowDropDown records in index which stat button is being set, and
 * Choose or None then pass through SetFilter, which updates that slot, the entries on offer, the
 * listener and the title. ItemStatTypes::TOTAL stands for an unset filter throughout. The tier is
 * not stored here; RarityFilter only relabels its button and passes the number on.
 */
#include "game/heroes/inventory/HeroPageInventoryFilter.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/ShellLayout.h"

namespace {

using namespace ShellLayout;
using engine::Color;
using engine::Vector2;

constexpr float kButtonW = 300.0f;
constexpr float kButtonH = 76.0f;
constexpr float kGap = 24.0f;
// Height of one row in either list; the entry button is 6 units lower, which leaves the gap
// between rows.
constexpr float kEntryH = 58.0f;
const Color kList(0.12f, 0.10f, 0.09f, 0.97f);
const Color kEntry(0.30f, 0.26f, 0.23f, 1.0f);

// The position is the tier number handed to onClickRarity, so "All" has to stay at index
// kRarityAll.
constexpr const char* kRarityNames[] = {"Minor", "Superior", "Heroic", "All"};

}  // namespace

// Build makes one entry for each stat here and sizes the list from the count, so a stat added here
// also needs a title in StatTitle.
const std::array<ItemStatTypes, 9>& HeroPageInventoryFilter::Choices() {
  static const std::array<ItemStatTypes, 9> order{
      ItemStatTypes::Health,      ItemStatTypes::Damage,      ItemStatTypes::DamageReduction,
      ItemStatTypes::Crit,        ItemStatTypes::CritDamage,  ItemStatTypes::MoveSpeed,
      ItemStatTypes::AttackSpeed, ItemStatTypes::Size,        ItemStatTypes::XpRate};
  return order;
}

const char* HeroPageInventoryFilter::StatTitle(ItemStatTypes stat) {
  switch (stat) {
    case ItemStatTypes::Health: return "Health";
    case ItemStatTypes::Damage: return "Damage";
    case ItemStatTypes::DamageReduction: return "Armour";
    case ItemStatTypes::Crit: return "Crit";
    case ItemStatTypes::CritDamage: return "Crit Damage";
    case ItemStatTypes::MoveSpeed: return "Move Speed";
    case ItemStatTypes::AttackSpeed: return "Attack Speed";
    case ItemStatTypes::Size: return "Size";
    case ItemStatTypes::XpRate: return "Experience Rate";
    // TOTAL is listed instead of a default label, so compilers that warn about unhandled
    // enumerators can point out a new stat. It leaves the switch and gets "None".
    case ItemStatTypes::TOTAL: break;
  }
  return "None";
}

HeroPageInventoryFilter& HeroPageInventoryFilter::Build(engine::Transform& parent, Vector2 at) {
  // Three buttons and two gaps: 3 * 300 + 2 * 24 = 948 wide.
  engine::RectTransform& root = Rect("Ring Filter", parent, kMiddle, at, {3 * kButtonW + 2 * kGap, kButtonH});
  HeroPageInventoryFilter& f = root.gameObject().AddComponent<HeroPageInventoryFilter>();
  engine::Ref<HeroPageInventoryFilter> self(&f);
  // Wraps a handler so that it goes through a Ref and does nothing once the filter is gone, rather
  // than keeping a raw pointer in the buttons.
  auto call = [self](auto fn) {
    return [self, fn] {
      if (HeroPageInventoryFilter* v = self.get()) fn(*v);
    };
  };

  for (int i = 0; i < 2; ++i) {
    // The stat buttons sit at x = -324 and 0; the tier button takes 324, which centres the row of
    // three.
    const float x = (static_cast<float>(i) - 1.0f) * (kButtonW + kGap);
    engine::Button& b = PushButton("Filter " + std::to_string(i + 1), root.transform(), kMiddle, {x, 0.0f},
                                   {kButtonW, kButtonH}, kStone, "None",
                                   call([i](HeroPageInventoryFilter& v) { v.ShowDropDown(i); }), 32);
    f.filters[static_cast<size_t>(i)] = &engine::RectTransform::Of(b.gameObject());
    Label("Caption", root.transform(), kMiddle, {x, 0.5f * kButtonH + 20.0f}, {kButtonW, 30.0f}, 24,
          i == 0 ? "First stat" : "Second stat")
        .color = kInk;
    // Finds the button's own text. The caption is a child of the root, not of the button, so it
    // cannot be picked up by mistake.
    f.filterTitles[static_cast<size_t>(i)] = b.gameObject().GetComponentInChildren<engine::Text>();
  }
  engine::Button& rarity = PushButton("Rarity", root.transform(), kMiddle, {kButtonW + kGap, 0.0f}, {kButtonW, kButtonH},
                                      kGold, "All", call([](HeroPageInventoryFilter& v) { v.ShowRarityDropDown(); }), 32);
  f.rarityButton = &rarity;
  Label("Caption", root.transform(), kMiddle, {kButtonW + kGap, 0.5f * kButtonH + 20.0f}, {kButtonW, 30.0f}, 24, "Tier")
      .color = kInk;
  f.rarityTitle = rarity.gameObject().GetComponentInChildren<engine::Text>();

  // The stat list opens below a filter button, above everything of the page.
  const auto& choices = Choices();
  // Nine stats and the "None" row with 8 units of padding at both ends: 58 * 10 + 16 = 596.
  // Centred at y = -342, the list has its top at -44, 6 units below the button's lower edge at
  // -38.
  const float listH = kEntryH * static_cast<float>(choices.size() + 1) + 16.0f;
  engine::Image& list = Block("Stat List", root.transform(), {0.5f, 0.5f}, {0.0f, -(kButtonH + listH) * 0.5f - 6.0f},
                              {kButtonW, listH}, kList);
  f.dropdown = &engine::RectTransform::Of(list.gameObject());
  // Centre of the first row: 298 - 8 - 29 = 261. Each stat moves down by 58, so the ninth sits at
  // -261 and the bottom padding is 8 again.
  float y = 0.5f * listH - 8.0f - 0.5f * kEntryH;
  PushButton("None", list.transform(), kMiddle, {0.0f, y}, {kButtonW - 16.0f, kEntryH - 6.0f}, kEntry, "None",
             call([](HeroPageInventoryFilter& v) { v.None(); }), 28);
  for (ItemStatTypes stat : choices) {
    y -= kEntryH;
    engine::Button& e = PushButton(StatTitle(stat), list.transform(), kMiddle, {0.0f, y},
                                   {kButtonW - 16.0f, kEntryH - 6.0f}, kEntry, StatTitle(stat),
                                   call([stat](HeroPageInventoryFilter& v) { v.Choose(stat); }), 28);
    // Kept by stat so that SetFilter can hide the entry while a filter holds it. "None" is not
    // kept, as it stays on offer.
    f.filterItems[stat] = &e.gameObject();
  }
  list.gameObject().SetActive(false);

  const float rarityH = kEntryH * 4.0f + 16.0f;
  engine::Image& tiers = Block("Rarity List", root.transform(), kMiddle,
                               {kButtonW + kGap, -(kButtonH + rarityH) * 0.5f - 6.0f}, {kButtonW, rarityH}, kList);
  for (int r = 0; r < 4; ++r) {
    // The four rows are centred at 87, 29, -29 and -87 within a height of 248.
    PushButton(kRarityNames[r], tiers.transform(), kMiddle, {0.0f, 0.5f * rarityH - 8.0f - (r + 0.5f) * kEntryH},
               {kButtonW - 16.0f, kEntryH - 6.0f}, kEntry, kRarityNames[r],
               call([r](HeroPageInventoryFilter& v) { v.RarityFilter(r); }), 28);
  }
  f.rarityDropDown = &tiers.gameObject();
  tiers.gameObject().SetActive(false);
  return f;
}

// Touches neither the listeners nor the open state of the lists. An owner that keeps its own copy
// of the filters has to reset that itself.
void HeroPageInventoryFilter::Reset() {
  currentFilters = {ItemStatTypes::TOTAL, ItemStatTypes::TOTAL};
  for (auto& t : filterTitles) {
    if (engine::Text* title = t.get()) title->text = "None";
  }
  if (engine::Text* t = rarityTitle.get()) t->text = "All";
  for (auto& [stat, entry] : filterItems) {
    if (engine::GameObject* e = entry.get()) e->SetActive(true);
  }
}

void HeroPageInventoryFilter::ShowDropDown(int i) {
  if (i < 0 || i > 1) return;
  // Set before anything else, since SetFilter and Choose act on whichever filter was opened last.
  index = i;
  engine::RectTransform* list = dropdown.get();
  engine::RectTransform* button = filters[static_cast<size_t>(i)].get();
  if (!list) return;
  // Both stat buttons share this list, so it moves under the one pressed; y keeps the value from
  // Build.
  if (button) list->SetAnchoredPosition({button->anchoredPosition().x, list->anchoredPosition().y});
  list->gameObject().SetActive(true);
}

void HeroPageInventoryFilter::Close() {
  if (engine::RectTransform* list = dropdown.get()) list->gameObject().SetActive(false);
}

// The old stat is released before the new one is hidden. Picking the stat already held therefore
// shows its entry and hides it again, which leaves it correctly off the list.
void HeroPageInventoryFilter::SetFilter(ItemStatTypes stat, const char* title) {
  ItemStatTypes& slot = currentFilters[static_cast<size_t>(index)];
  // The stat this filter held is free for either filter again.
  if (slot != ItemStatTypes::TOTAL) {
    auto at = filterItems.find(slot);
    if (at != filterItems.end() && at->second) at->second->SetActive(true);
  }
  slot = stat;
  if (stat != ItemStatTypes::TOTAL) {
    auto at = filterItems.find(stat);
    if (at != filterItems.end() && at->second) at->second->SetActive(false);
  }
  // The listener gets both filters with the new value already in place, but runs before the title
  // changes and the list closes.
  if (onClick) onClick(currentFilters);
  if (engine::Text* t = filterTitles[static_cast<size_t>(index)].get()) t->text = title;
  Close();
}

void HeroPageInventoryFilter::None() { SetFilter(ItemStatTypes::TOTAL, "None"); }

void HeroPageInventoryFilter::Choose(ItemStatTypes stat) {
  if (stat == ItemStatTypes::TOTAL) return None();
  // The other filter's stat is not in the list; a caller naming it anyway changes nothing.
  if (currentFilters[static_cast<size_t>(1 - index)] == stat) return;
  SetFilter(stat, StatTitle(stat));
}

void HeroPageInventoryFilter::ShowRarityDropDown() {
  if (engine::GameObject* g = rarityDropDown.get()) g->SetActive(true);
}

void HeroPageInventoryFilter::HideRarityDropDown() {
  if (engine::GameObject* g = rarityDropDown.get()) g->SetActive(false);
}

void HeroPageInventoryFilter::RarityFilter(int rarity) {
  UpdateRarityText(rarity);
  if (onClickRarity) onClickRarity(rarity);
  HideRarityDropDown();
}

void HeroPageInventoryFilter::UpdateRarityText(int rarity) {
  // Guards the lookup in kRarityNames, whose last valid index is kRarityAll.
  if (rarity < 0 || rarity > kRarityAll) return;
  if (engine::Text* t = rarityTitle.get()) t->text = kRarityNames[rarity];
}
