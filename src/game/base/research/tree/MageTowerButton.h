#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace Base {

class MageTowerSO;

// One level of a research node in the tree: hidden, available (tinted) or researched
// (white, its line lit). Researching it makes the buttons it opens available.
class MageTowerButton final : public engine::Component {
 public:
  enum State { Hidden = 0, Available = 1, Researched = 2 };

  std::vector<engine::Ref<MageTowerButton>> unlocks;
  const MageTowerSO* SO = nullptr;
  int level = 0;  // the node's level it stands for, 0..2
  int activeState = Hidden;
  std::string lineSprite;  // the line's picture once researched
  std::string gray;        // the line's picture before
  engine::Ref<engine::Image> line, icon;

  void Unlock();
  void Deactivate();
  void Activate();
  void OnClick();
  // This button, then the branches of what it opens, in order.
  std::vector<MageTowerButton*> GetBranchButtons();

  void Awake() override;
  void OnEnable() override;
};

}  // namespace Base
