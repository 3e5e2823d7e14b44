#pragma once
#include <array>

#include "engine/core/Ref.h"

class Settings;

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Base {

class UIManager;

// The base screen's footer: the way to the world map and the pages of the camp. A button
// whose page is not in the game yet stays disabled.
namespace BaseFooter {

enum Slot { Map = 0, Heroes, Shop, Quests, Settings, Archive, Research, kSlots };

struct Built {
  engine::Ref<engine::RectTransform> root;  // slides away while a panel needs the screen
  std::array<engine::Ref<engine::Button>, kSlots> buttons;
  engine::Ref<engine::GameObject> heroMark;  // on the heroes button
};

// Builds the footer on `screen` (the base screen's root), its buttons calling `ui`.
Built Build(engine::Transform& screen, UIManager& ui, ::Settings& settings);

}  // namespace BaseFooter

}  // namespace Base
