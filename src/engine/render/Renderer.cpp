/*
 * Registers each renderer for drawing and files its commands under screen or world sorting.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/SortingLayer.h"

namespace engine {

Renderer::Renderer() { Graphics::Register(this); }

void Renderer::SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }

// Looked up at each call, so a changed layer list applies from the next submit.
int Renderer::sortingLayerValue() const { return SortingLayer::GetLayerValueFromName(sortingLayerName_); }

void Renderer::Submit(DrawList& list, DrawCommand command) const {
  if (space_ == RenderSpace::Screen) list.AddScreen(sortingOrder_, std::move(command));
  else list.AddWorld(sortingLayerValue(), sortingOrder_, std::move(command));
}

}  // namespace engine
