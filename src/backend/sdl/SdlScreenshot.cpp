/*
 * Draws a frame into an in-memory surface with SDL's software renderer, and moves pixels between
 * such surfaces, image files and Image. Rendered frames and loaded files both leave SDL through
 * CopyOut, so those images end up as RGBA bytes with no gaps between rows, the layout that At and
 * SavePng count on. Failures come back as false, with the reason written to `error` if the caller
 * passed one.
 */
#include "backend/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "backend/sdl/SdlFonts.h"
#include "backend/sdl/SdlPainter.h"

namespace backend::sdl {

namespace {
bool Fail(std::string* error, std::string what) {
  if (error) *error = std::move(what) + ": " + SDL_GetError();
  return false;
}

bool CopyOut(SDL_Surface* surface, Image& out) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return false;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may be larger than its width in bytes, while
    // Image has no padding. With a width of 3, row 2 goes to byte 24 whatever the pitch is.
    std::memcpy(out.rgba.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}
}  // namespace

engine::Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return engine::Color::clear();
  // For a width of 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
  return engine::Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool RenderFrameToImage(const engine::RenderFrame& frame, Image& out, std::string* error, FrameReport* report) {
  if (frame.width <= 0 || frame.height <= 0) {
    if (error) *error = "the frame has no size (was a frame built?)";
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return Fail(error, "cannot make a surface");
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return Fail(error, "cannot make a software renderer");
  }
  bool ok;
  {
    // The inner scope destroys the painter and then the fonts before the renderer they work with
    // is destroyed below.
    SdlFonts fonts(EMBER_FONT_FILE);
    SdlPainter painter(renderer, fonts);
    painter.Draw(frame);
    // SDL batches draw calls, so they must be flushed before CopyOut reads the surface.
    SDL_RenderFlush(renderer);
    if (report) {
      report->standIns = painter.textures().standInsLastFrame();
      report->pictureTextures = painter.textures().pictureTextures();
    }
    ok = CopyOut(surface, out);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return ok || Fail(error, "cannot read the picture back");
}

bool SavePng(const Image& image, const std::string& path, std::string* error) {
  // The surface borrows the image's pixels without copying them, so freeing it leaves `image`
  // untouched.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                                      32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return Fail(error, "cannot wrap the picture");
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = "cannot write " + path + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool LoadImageFile(const std::string& path, Image& out, std::string* error) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    if (error) *error = "cannot read " + path + ": " + IMG_GetError();
    return false;
  }
  bool ok = CopyOut(s, out);
  SDL_FreeSurface(s);
  return ok || Fail(error, "cannot convert " + path);
}

bool SaveScreenshot(const engine::RenderFrame& frame, const std::string& path, std::string* error) {
  Image image;
  return RenderFrameToImage(frame, image, error) && SavePng(image, path, error);
}

}  // namespace backend::sdl
