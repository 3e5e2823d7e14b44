#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

// Where a renderer draws. World: world units, sorted by sorting layer and order. Screen: its
// transform's position is taken as screen pixels and it draws after the world by
// `sortingOrder` (interface effects such as a particle emitter on a menu).
enum class RenderSpace { World, Screen };

// Base of everything that draws in the world. Every active and enabled renderer adds its
// commands to the frame's draw list once per frame, after LateUpdate.
class Renderer : public Component {
 public:
  Renderer();

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // Any name; an unknown one draws as "Default" (with a warning).
  void SetSortingLayerName(std::string name);
  int sortingLayerValue() const;
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  RenderSpace space() const { return space_; }
  void SetSpace(RenderSpace space) { space_ = space; }

  // Adds this renderer's commands; the frame builder calls it.
  virtual void Draw(DrawList& list) = 0;

 protected:
  // Adds one command under this renderer's space, layer and order.
  void Submit(DrawList& list, DrawCommand command) const;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  RenderSpace space_ = RenderSpace::World;
};

}  // namespace engine
