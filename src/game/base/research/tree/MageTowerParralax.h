#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Base {

// Background layers that follow the tree's movement each by their own strength, so the far
// ones drift slower than the near ones.
class MageTowerParralax final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> paralaxChildren;
  std::vector<float> strengths;

  // Records the positions at the first frame, once the layers are given.
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 startPos{};
  std::vector<engine::Vector3> childStartPositions;
};

}  // namespace Base
