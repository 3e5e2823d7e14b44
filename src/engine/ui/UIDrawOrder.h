#pragma once
#include <vector>

namespace engine {

class Canvas;
class Graphic;

// The graphics of one canvas (or of a nested canvas that sorts on its own), parents before
// children and siblings in order.
struct CanvasBatch {
  Canvas* canvas = nullptr;
  std::vector<Graphic*> graphics;
};

// Every active, enabled graphic of the active canvases in drawing order: camera canvases
// before overlay ones, then by sorting order, ties in the order the canvases were enabled.
// Pointer hits go the reverse way (the last drawn is on top). The pointers are valid until
// the hierarchy changes.
std::vector<CanvasBatch> CollectDrawOrder();

}  // namespace engine
