#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/heroes/ItemChest.h"
#include "game/run/helpers/Published.h"

namespace engine {
class Button;
class CanvasGroup;
class Transform;
}  // namespace engine
namespace EndscreenComponents {
class ChestItem;
}
class EndScreenChestItem;
class RadialLayoutGroup;

// The ring chests a run wins: collected during the run, opened on the end screen after
// continue. Taps open the chests, the best rings are revealed one by one, a second tap
// shows the full list, and its button hands the rings back. Tweens and waits run in real
// seconds (the end screen pauses the run).
class InGameChestManager final : public Published<InGameChestManager> {
 public:
  static constexpr int MAX_NUMBER_OF_ITEM_TO_SHOW = 8;
  static constexpr int kShownChests = 3;

  engine::Ref<engine::CanvasGroup> all;
  std::vector<engine::Ref<EndscreenComponents::ChestItem>> chests;  // scene views; 0 for a single chest
  engine::Ref<engine::Transform> itemParent, slotParent;
  engine::Ref<RadialLayoutGroup> layoutGroup;  // on itemParent: the revealed tiles on an arc below the chests
  engine::Ref<engine::CanvasGroup> slotGroup;
  engine::Ref<engine::Button> openButton, backButton;  // the full-screen tap; the list's continue
  std::vector<ItemChest> allChests;  // in order of winning
  std::vector<ItemChest> topChests;
  std::vector<engine::Ref<EndScreenChestItem>> createdItems;  // tiles not yet shown
  std::vector<Item> allItems;  // every won ring, best tier first
  std::function<void()> OnClick;
  bool canClick = false;
  bool allItemsAreShown = false;
  std::function<void(std::vector<Item>)> backToBase;
  int listRows = 0;  // rows of the final list

  static void GainChest(ItemChest chest);
  // Starts the chest step; with no chest the callback gets an empty list at once.
  static void Show(std::function<void(std::vector<Item>)> backTobase);
  void ClickToOpen();
  void BackToBase();

  // The chests shown of several: epic, then superior, then minor, in order of winning
  // within a kind; at most three.
  static std::vector<ItemChest> GetTopChests(const std::vector<ItemChest>& won);
  // Every ring of the chests, tier 2 first, then 1, then 0 (chest order, then the chest's own).
  static std::vector<Item> OpenAllChests(const std::vector<ItemChest>& won);
  // Real seconds between two revealed tiles: 3 / n within 0.1 to 0.3.
  static float RevealInterval(int tiles);
  // Degrees between two neighbouring tiles on the arc.
  static constexpr float kArcStep = 18.0f;

 private:
  void ShowOne();
  void ShowMany();
  void OpenOne();
  void OpenMany();
  void ShowRings();
  engine::Routine RevealTiles();
  void ShowList();
};
