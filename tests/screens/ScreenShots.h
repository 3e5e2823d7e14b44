#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlScreenshot.h"
#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

// What the screenshot tests share: a headless screen that keeps its frames, the last frame
// in pixels, and positions in the engine's screen points (counted from the bottom left).
namespace screen_testing {

inline std::unique_ptr<backend::headless::Backend> HeadlessScreen(int width, int height) {
  backend::headless::Options o;
  o.width = width;
  o.height = height;
  o.recordFrames = true;
  return std::make_unique<backend::headless::Backend>(o);
}

// The last frame drawn, in pixels.
inline backend::sdl::Image Shoot() {
  backend::sdl::Image img;
  std::string error;
  EXPECT_TRUE(backend::sdl::RenderFrameToImage(engine::Graphics::lastFrame(), img, &error)) << error;
  return img;
}

// Builds the frame and returns it in pixels, failing the test for each picture that could only
// be drawn as its stand-in: a finished screen has none.
inline backend::sdl::Image ShootFinished() {
  engine::Graphics::BuildFrame();
  backend::sdl::Image img;
  std::string error;
  backend::sdl::FrameReport report;
  EXPECT_TRUE(backend::sdl::RenderFrameToImage(engine::Graphics::lastFrame(), img, &error, &report)) << error;
  for (const std::string& s : report.standIns) ADD_FAILURE() << s << " was drawn as its stand-in";
  return img;
}

// Brightness as the eye weighs it.
inline float Luma(engine::Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
// Two colours alike in each channel within `tolerance`.
inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.08f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

// The pixel at screen point (x, y).
inline engine::Color At(const backend::sdl::Image& img, float x, float y) {
  return img.At(static_cast<int>(x), img.height - 1 - static_cast<int>(y));
}

// An interface rectangle's box on the screen.
inline engine::Rect ScreenRect(const engine::RectTransform& rt) {
  const auto c = rt.GetWorldCorners();
  return engine::Rect::MinMax({std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y)},
                              {std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)});
}

}  // namespace screen_testing
