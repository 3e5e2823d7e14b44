#pragma once

namespace engine {

class DrawList;

// Adds every graphic of the active canvases to a frame's list, in CollectDrawOrder's order,
// reading widget state only (the frame loop fits canvases and rebuilds layouts just before;
// call Canvas::ForceUpdateCanvases before building a frame outside the loop).
//
// - Overlay canvases go to the screen pass (over the whole world) in pixels, with their
//   sorting order as the screen order: a screen-space renderer (an emitter on a menu) shows
//   above a canvas of a lower order and below one of its own order or higher.
// - Camera canvases go to the world pass on sorting layer "UI" at their sorting order, their
//   pixels placed in the world through their camera; without a live camera they draw as
//   overlays.
// - Images: a sprite quad (a plain rectangle when they have no sprite), or for a partial fill
//   a mesh of the visible shape. Sliced images draw as simple ones. Texts: one text run per
//   laid-out run, on its line's baseline; rotation moves the baselines, not the glyphs.
// - Graphics under a RectMask2D are wrapped in a clip to its box; what has no alpha left
//   (colour, canvas groups) adds nothing.
void DrawCanvases(DrawList& list);

}  // namespace engine
