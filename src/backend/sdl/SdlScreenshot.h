#pragma once
// Pictures of frames, drawn by SDL's software renderer: no window or display needed.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList.h"

namespace backend::sdl {

// RGBA pixels, rows from the top (as image files store them).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  // The pixel in column x of row y counted from the top; clear black outside the image.
  engine::Color At(int x, int y) const;
};

// What drawing a frame took besides its pixels.
struct FrameReport {
  std::set<std::string> standIns;  // sprites drawn as their stand-ins, by name
  int pictureTextures = 0;         // textures made from pictures
};

// Each returns false and says why in `error` (when given) on failure.
bool RenderFrameToImage(const engine::RenderFrame& frame, Image& out, std::string* error = nullptr,
                        FrameReport* report = nullptr);
bool SavePng(const Image& image, const std::string& path, std::string* error = nullptr);
// Any file SDL_image reads, as RGBA.
bool LoadImageFile(const std::string& path, Image& out, std::string* error = nullptr);
// RenderFrameToImage + SavePng.
bool SaveScreenshot(const engine::RenderFrame& frame, const std::string& path, std::string* error = nullptr);

}  // namespace backend::sdl
