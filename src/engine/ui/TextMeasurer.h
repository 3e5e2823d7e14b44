#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

inline bool IsBold(FontStyle s) { return s == FontStyle::Bold || s == FontStyle::BoldItalic; }
inline bool IsItalic(FontStyle s) { return s == FontStyle::Italic || s == FontStyle::BoldItalic; }
inline FontStyle MakeFontStyle(bool bold, bool italic) {
  return bold ? (italic ? FontStyle::BoldItalic : FontStyle::Bold) : (italic ? FontStyle::Italic : FontStyle::Normal);
}

// How wide a run of text is and how far apart lines are, in canvas units at a font size.
// Layout asks it; the drawing backend plugs in its font's real metrics.
class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  // Advance width of `utf8` (no tags, no line breaks).
  virtual float Width(std::string_view utf8, float fontSize, FontStyle style) const = 0;
  // Distance between the tops of two lines at line spacing 1.
  virtual float LineHeight(float fontSize, FontStyle style) const = 0;
};

// A deterministic stand-in for font metrics: every character has a fixed share of the font
// size (narrow punctuation and spaces less, wide letters more, bold 10 % wider), lines are
// 1.15 font sizes apart. Used until a backend installs real metrics, and by headless tests.
class ApproximateTextMeasurer final : public ITextMeasurer {
 public:
  float Width(std::string_view utf8, float fontSize, FontStyle style) const override;
  float LineHeight(float fontSize, FontStyle style) const override;
  // The share of the font size that one code point advances (regular style).
  static float Advance(char32_t codePoint);
};

class TextMeasure {
 public:
  // The measurer in use (the approximate one unless another was set).
  static const ITextMeasurer& Current();
  // Not owned; nullptr restores the approximate one. Cached text layouts are redone.
  static void Set(const ITextMeasurer* measurer);
  // Changes whenever the measurer does, so caches can tell.
  static uint64_t generation();
};

// UTF-8 helpers for layout: the code point at `i` (advancing `i`); malformed bytes read as
// U+FFFD one byte at a time.
char32_t NextCodePoint(std::string_view s, size_t& i);

}  // namespace engine
