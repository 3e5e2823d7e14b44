#pragma once
#include <array>
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/heroes/ItemStatTypes.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The stat and tier filter of a ring list: two filter buttons that each pick a stat from one
// drop-down list (the two never hold the same stat), and a tier button with its own list.
// The list that owns it listens on `onClick` and `onClickRarity`.
class HeroPageInventoryFilter final : public engine::Component {
 public:
  static constexpr int kRarityAll = 3;

  engine::Ref<engine::RectTransform> dropdown;
  std::array<engine::Ref<engine::RectTransform>, 2> filters;
  std::array<engine::Ref<engine::Text>, 2> filterTitles;
  engine::Ref<engine::GameObject> rarityDropDown;
  engine::Ref<engine::Text> rarityTitle;
  engine::Ref<engine::Button> rarityButton;
  std::map<ItemStatTypes, engine::Ref<engine::GameObject>> filterItems;  // the stat entries of the list

  std::array<ItemStatTypes, 2> currentFilters{ItemStatTypes::TOTAL, ItemStatTypes::TOTAL};
  int index = 0;  // the filter button being set

  std::function<void(const std::array<ItemStatTypes, 2>&)> onClick;
  std::function<void(int)> onClickRarity;

  // The view under `parent`, its buttons in a row centred at `at`, both lists closed.
  static HeroPageInventoryFilter& Build(engine::Transform& parent, engine::Vector2 at);

  // Both filters off, titles "None", tier "All", every entry listed; raises nothing.
  void Reset();
  // Opens the stat list below filter button `i` for that filter.
  void ShowDropDown(int i);
  void Close();
  // The list's "None": the filter is cleared.
  void None();
  // A stat chosen in the list for the open filter.
  void Choose(ItemStatTypes stat);
  void ShowRarityDropDown();
  void HideRarityDropDown();
  // A tier chosen (0 to 2, 3 for all).
  void RarityFilter(int rarity);
  // "Minor", "Superior", "Heroic" or "All"; another value leaves the label as it is.
  void UpdateRarityText(int rarity);

  // The list's title of a stat ("Experience Rate").
  static const char* StatTitle(ItemStatTypes stat);
  // The list's stats, in list order.
  static const std::array<ItemStatTypes, 9>& Choices();

 private:
  void SetFilter(ItemStatTypes stat, const char* title);
};
