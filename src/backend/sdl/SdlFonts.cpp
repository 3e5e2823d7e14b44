#include "backend/sdl/SdlFonts.h"

#include <cmath>
#include <filesystem>

#include "engine/log/Debug.h"

namespace backend::sdl {

namespace {
// "DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf" and the like, when that file exists.
std::string StyleFile(const std::string& regular, bool bold, bool italic) {
  if (!bold && !italic) return regular;
  std::filesystem::path p(regular);
  std::string suffix = bold && italic ? "-BoldOblique" : (bold ? "-Bold" : "-Oblique");
  std::filesystem::path styled = p.parent_path() / (p.stem().string() + suffix + p.extension().string());
  std::error_code ec;
  return std::filesystem::is_regular_file(styled, ec) ? styled.string() : std::string();
}
}  // namespace

SdlFonts::SdlFonts(std::string regularFile) : regular_(std::move(regularFile)) {
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf: ") + TTF_GetError();
    return;
  }
  inited_ = true;
  ok_ = Get(16, false, false) != nullptr;
  if (!ok_) error_ = "cannot open the font " + regular_;
}

SdlFonts::~SdlFonts() {
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  // SDL_ttf counts its inits; this undoes ours only.
  if (inited_) TTF_Quit();
}

int SdlFonts::PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

TTF_Font* SdlFonts::Get(int px, bool bold, bool italic) {
  auto key = std::make_tuple(px, bold, italic);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::string file = StyleFile(regular_, bold, italic);
  TTF_Font* font = TTF_OpenFont(file.empty() ? regular_.c_str() : file.c_str(), px);
  if (font && file.empty()) TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
  if (!font && !reported_) {
    reported_ = true;
    engine::Debug::LogWarning("cannot open font '" + regular_ + "': " + TTF_GetError());
  }
  fonts_[key] = font;
  return font;
}

namespace {
// Text in the world is laid out in world units (a label a fifth of a unit high): a font of a
// pixel or two measures nothing like the text as drawn, so small sizes are measured at a
// reference size and scaled down.
constexpr float kSmallestMeasured = 12.0f;
constexpr float kReferenceSize = 48.0f;
}  // namespace

engine::Vector2 SdlFonts::Measure(std::string_view text, float size, bool bold, bool italic) {
  if (size > 0.0f && size < kSmallestMeasured) return Measure(text, kReferenceSize, bold, italic) * (size / kReferenceSize);
  TTF_Font* font = Get(PixelSize(size), bold, italic);
  if (!font) return engine::TextMeasure::Approximation().Measure(text, size, bold, italic);
  int w = 0, h = 0;
  std::string s(text);
  if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(TTF_FontLineSkip(font))};
}

engine::FontMetrics SdlFonts::Metrics(float size, bool bold, bool italic) {
  if (size > 0.0f && size < kSmallestMeasured) {
    const engine::FontMetrics m = Metrics(kReferenceSize, bold, italic);
    const float k = size / kReferenceSize;
    return {m.ascent * k, m.descent * k, m.lineHeight * k};
  }
  TTF_Font* font = Get(PixelSize(size), bold, italic);
  if (!font) return engine::TextMeasure::Approximation().Metrics(size, bold, italic);
  return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
          static_cast<float>(TTF_FontLineSkip(font))};
}

}  // namespace backend::sdl
