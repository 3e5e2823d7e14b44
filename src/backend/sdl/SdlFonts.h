#pragma once
// Backend-internal: SDL_ttf fonts of the game's typeface. Not for game code.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/render/TextMeasure.h"

namespace backend::sdl {

// The DejaVu family at pixel sizes, opened on demand and kept. Bold and italic use the
// family's own bold and oblique files when present, else SDL_ttf's synthetic styles. It is
// also the engine's text measurer while installed. Needs TTF_Init (done by the constructor).
class SdlFonts final : public engine::TextMeasurer {
 public:
  explicit SdlFonts(std::string regularFile);
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // Sizes are rounded to whole pixels (at least 1), as text is drawn.
  static int PixelSize(float size);
  // nullptr when the font cannot be opened (logged once).
  TTF_Font* Get(int pixelSize, bool bold, bool italic);

  engine::Vector2 Measure(std::string_view text, float size, bool bold, bool italic) override;
  engine::FontMetrics Metrics(float size, bool bold, bool italic) override;

 private:
  std::string regular_;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
  bool ok_ = false;
  bool inited_ = false;
  bool reported_ = false;
  std::string error_;
};

}  // namespace backend::sdl
