#pragma once
#include <array>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/heroes/Item.h"
#include "game/run/helpers/Published.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine
class CombineInventory;

// The jewelcrafter's screen: three rings of one tier in the input slots become one ring of
// the next tier. Three of one type keep the type and average the split; mixed types give a
// ring of a random type. Also the player of the four ring sounds.
class RingCombineManager final : public Published<RingCombineManager> {
 public:
  static constexpr int kInputs = 3;
  static constexpr int kSlots = 4;  // the inputs and the result preview
  static constexpr const char* kUnknownResult = "???";

  std::map<int, Item> itemsInSlots;
  engine::Ref<CombineInventory> inventory;
  engine::Ref<engine::GameObject> all, combineButton;
  std::array<engine::Ref<engine::Image>, kSlots> borders, icons;
  std::array<engine::Ref<engine::GameObject>, kSlots> effects;
  std::array<engine::Ref<engine::GameObject>, kSlots> hints;  // the mark of an empty slot
  std::array<engine::Color, Item::kTierCount> effectColors{};
  engine::Ref<engine::Text> rewardText;
  std::string randomRingSprite = "Rings/ring_random";

  engine::Ref<engine::GameObject> acquiredItem;
  engine::Ref<engine::Text> titel;
  std::array<engine::Ref<engine::Text>, 2> stats;
  engine::Ref<engine::Image> border, icon;
  engine::Ref<engine::CanvasGroup> iconGroup, backgroundGroup;

  std::array<std::string, 4> clips{"Base/Rings/Equip", "Base/Rings/Place", "Base/Rings/Combine", "Base/Rings/Reroll"};
  engine::Ref<engine::AudioSource> audioSource;

  // Builds the screen, its picker and its pop-up on `canvas`, hidden.
  static RingCombineManager& Build(engine::Transform& canvas);

  static void Show();
  void Close();
  void ClickIcon(int index);
  void SelectRing(const Item& ring, int index);
  void SetCombinedItem();
  void ClickButton();
  void ShowNewItem(const Item& ring);
  void HideAcquriedItem();
  void ResetUI();
  // 0 equip, 1 place, 2 combine, 3 reroll; another value replays the current clip.
  static void PlaySound(int i);
  static std::string ToPercent(float value);

  bool IsOpen() const;
  // The ring three inputs give: of the inputs' type with the mean first share when all three
  // share it, else of a random type with a fresh split; one tier up.
  static Item Combine(const Item& r0, const Item& r1, const Item& r2);

  void Awake() override;

 private:
  void ClearSlot(int slot);
  void Frame(int slot, int tier);
  void ShowIcon(int slot, const std::string& sprite);
};
