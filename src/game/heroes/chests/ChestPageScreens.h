#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "game/heroes/Item.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class ChestPageManager;
class EndScreenChestItem;
class InventorySlot;

// One kind's button on the chest page's side: its count, and a tap opens that kind.
class SelectChestButton final : public engine::Component {
 public:
  int index = 0;
  engine::Ref<engine::GameObject> amount;  // the count's badge
  engine::Ref<engine::Text> amountText;
  engine::Ref<ChestPageManager> manager;
  engine::Ref<engine::CanvasGroup> look;  // dimmed while the kind has no chest

  // Shown with the count while there is a chest of the kind.
  void SetAmount(int count);
  void ClickOne();
};

// One chest opening: the chest falls in, opens at a tap on "Open" (or "Open all"), and its
// rings are revealed one by one in real time; a tap shows them all, the next moves on.
class ChestPageOpeScreen final : public engine::Component {
 public:
  static constexpr float kRevealInterval = 0.4f;  // real seconds between two tiles
  static constexpr float kSlide = 400.0f;
  static constexpr float kSlideTime = 0.5f;
  static constexpr float kTileStep = 200.0f;

  engine::Ref<ChestPageManager> manager;
  engine::Ref<engine::CanvasGroup> group;  // the side buttons
  engine::Ref<engine::Transform> itemParent;
  engine::Ref<engine::Animator> ar;
  engine::Ref<engine::GameObject> top, clickToProceed, openButtons;
  engine::Ref<engine::Image> chestFront, chestTop;
  std::array<std::string, 3> chestWholeSprites{"Chests/Minor", "Chests/Superior", "Chests/Epic"};
  std::array<std::string, 3> chestHalfSprites{"Chests/MinorOpen", "Chests/SuperiorOpen", "Chests/EpicOpen"};
  std::array<std::string, 3> chestTopSprites{"Chests/MinorTop", "Chests/SuperiorTop", "Chests/EpicTop"};
  engine::Ref<engine::RectTransform> gainedItemsGrid, fullChest;
  int chestRarity = -1;
  std::vector<engine::Ref<EndScreenChestItem>> createdItems;
  bool openAll = false;
  int skipState = 0;  // 0 revealing, 1 all shown, 2 leaving
  float groupX = 0.0f;  // the side buttons' resting position
  float chestY = 0.0f;  // where the chest lands
  float lidY = 0.0f;    // the lid's place on the chest
  static constexpr float kLidRise = 160.0f;
  static constexpr float kLidTime = 0.6f;
  static constexpr float kFallHeight = 760.0f;
  static constexpr float kFallTime = 0.6f;

  void Awake() override;
  void Show(int chestRarityType);
  // Events of the chest's animation: it has landed; it has opened.
  void AllowToOpen();
  void OpenInAnimator();
  void StartOpening(bool all);
  void OpenChest();
  void OpenAll();
  // A tap on the screen.
  void ClickToSkip();
  void CompleteShowItems();
  void RemoveCurrentChest();
  void ClearItems();
  // Whether the chest has opened, so a tap has rings to show.
  bool opened() const { return opened_; }

 private:
  engine::Routine Reveal();
  engine::Coroutine reveal_;
  bool opened_ = false;
};

// Every ring gained on this visit of the page, as ring rows.
class ChestPageLootScreen final : public engine::Component {
 public:
  engine::Ref<engine::Transform> slotParent;
  std::vector<engine::Ref<InventorySlot>> trash;

  void Show(const std::vector<Item>& items);
  void ClearTrash();
  void Exit();
};
