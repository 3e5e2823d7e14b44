#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/heroes/Item.h"
#include "game/heroes/ItemChest.h"
#include "game/run/helpers/Published.h"
#include "game/shell/save/IDataPersistance.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Transform;
}  // namespace engine
class ChestPageLootScreen;
class ChestPageOpeScreen;
class SelectChestButton;

// The ring chests bought in the shop, waiting to be opened: the base screen's chest button
// with their number, the page that opens them one by one, and the list of every ring gained.
// Kinds 0 minor, 1 superior, 2 epic. A save participant: the ring part's `chests`.
class ChestPageManager final : public Published<ChestPageManager>, public Base::IDataPersistance {
 public:
  static constexpr int kKinds = 3;
  static constexpr float kMaxWidth = 1200.0f;

  std::array<int, kKinds> allChests{};
  std::vector<Item> allCollectedItems;  // since the page was last opened

  engine::Ref<engine::GameObject> all, chestPage, button;
  engine::Ref<engine::Image> icon;
  std::array<std::string, kKinds> chestIcons{"Chests/Minor", "Chests/Superior", "Chests/Epic"};
  std::array<std::string, 10> numberSprites{};
  std::array<engine::Ref<engine::Image>, 3> numberIcons;  // first digit, second digit, overflow mark
  engine::Ref<engine::RectTransform> rt;
  std::array<engine::Ref<SelectChestButton>, kKinds> chestButtons;
  engine::Ref<ChestPageOpeScreen> openScreen;
  engine::Ref<ChestPageLootScreen> loot;
  engine::Ref<engine::AudioSource> audioSource;
  std::string chestFallClip = "Run/ChestFall";
  std::string chestOpenClip = "Run/ChestOpen";

  // Builds the page on `canvas` (hidden) and the chest button on the base screen `screen`.
  static ChestPageManager& Build(engine::Transform& canvas, engine::Transform& screen);

  // Shop chests only: ShopMinor, ShopSuperior and ShopEpic add to kinds 0, 1 and 2.
  static void AcquireChest(ItemChest::ChestType type, int amount);
  // The chest button: opens the page at the lowest kind with a chest; nothing without one.
  void Show();
  // The lowest kind with a chest, or the end of the page.
  void ShowChest();
  void OpenChest(int type, bool newInstance);
  // The loot screen while rings were gained, else the page closes.
  static void Close();
  void HardClose();
  int GetChestAmount(int type) const;
  // One chest of the kind opened, or all of them.
  static void ChangeChestAmount(int type, bool all);
  void UpdateButtonState();
  void SetIconNumber(int number);
  // 1 the fall, 2 the opening; another value replays the current clip.
  static void PlayAudio(int i);

  void Awake() override;
  void LoadData(const Base::SaveFile& file) override;
  void SaveData(Base::SaveFile& file) override;
  int LoadIndex() const override { return 1; }
};
