#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Base {

class MageTowerButton;

// The detail sheet of one node level: its title ("Church III"), what it does, and the research
// button, offered only for an available level and pressable only with points to spend.
class MageTowerTalentInfo final : public Published<MageTowerTalentInfo> {
 public:
  engine::Ref<engine::Text> nameText, descriptionText, actualButtonText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> button, all;
  engine::Ref<engine::Button> actualButton;
  engine::Ref<engine::AudioSource> source;
  engine::Ref<MageTowerButton> currentButton;

  // The node's name, with one "I" per level for the nodes of three levels.
  static std::string Title(const MageTowerButton& button);
  static void Show(MageTowerButton& button);
  void PickTalent();
  void Close();

  void Start() override;
};

}  // namespace Base
