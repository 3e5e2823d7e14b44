#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/heroes/Item.h"
#include "game/heroes/ItemChest.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace EndscreenComponents {

// One chest on the end screen; its sprites by run chest kind (0 to 2).
class ChestItem final : public engine::Component {
 public:
  static constexpr int kKinds = 3;
  engine::Ref<engine::Image> top, full;
  engine::Ref<engine::GameObject> open;
  std::array<std::string, kKinds> fullSprite{"Chests/Minor", "Chests/Superior", "Chests/Epic"};
  std::array<std::string, kKinds> topSprites{"Chests/MinorTop", "Chests/SuperiorTop", "Chests/EpicTop"};
  std::array<std::string, kKinds> openSprites{"Chests/MinorOpen", "Chests/SuperiorOpen", "Chests/EpicOpen"};
  engine::Ref<engine::RectTransform> chestRt;
  std::string onOpen = "Run/ChestOpen";
  engine::Ref<engine::AudioSource> source;
  int type = 0;

  // Shows the kind; a kind outside the run chests shows as minor.
  engine::RectTransform& Init(ItemChest::ChestType chestType);
  void PlayFallSound();
  // Shakes and squashes the body for 1 + 0.3 i seconds, then opens; `onLast` runs as it
  // opens. Only the body's height changes: the view rests at kBodyScale, the open squash's
  // last height, so an opened chest keeps its shape.
  static constexpr float kBodyScale = 0.5f;
  void Open(int i, std::function<void()> onLast);
};

}  // namespace EndscreenComponents

// One revealed ring: its icon on a dark well inside the tier's border, the name below.
class EndScreenChestItem final : public engine::Component {
 public:
  static constexpr float kFrame = 110.0f;
  static constexpr float kNameHeight = 34.0f;

  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Image> icon, border;

  // An empty tile under `parent`.
  static EndScreenChestItem& Build(engine::Transform& parent);
  // Fills the tile for the ring and hides it.
  void Create(const Item& item);
  void Show();
};
