/*
 * Collects one frame's commands in a world and a screen list and sorts each of them. One counter
 * numbers the items of both lists as they are added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/SortingLayer.h"

namespace engine {

void DrawList::AddWorld(int layerValue, int order, DrawCommand command) {
  world_.push_back({layerValue, order, sequence_++, std::move(command)});
}

void DrawList::AddWorld(std::string_view sortingLayer, int order, DrawCommand command) {
  AddWorld(SortingLayer::GetLayerValueFromName(sortingLayer), order, std::move(command));
}

void DrawList::AddScreen(int order, DrawCommand command) {
  screen_.push_back({0, order, sequence_++, std::move(command)});
}

void DrawList::Sort() {
  auto before = [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // std::sort may swap equal items; the sequence number breaks each tie, so commands with the
    // same key keep the order they were added in.
    return a.sequence < b.sequence;
  };
  std::sort(world_.begin(), world_.end(), before);
  std::sort(screen_.begin(), screen_.end(), before);
}

void DrawList::Clear() {
  world_.clear();
  screen_.clear();
  sequence_ = 0;
}

}  // namespace engine
