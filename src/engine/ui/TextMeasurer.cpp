/*
 * Holds the one program-wide text measurer and supplies fallback metrics built from fixed
 * character widths. Width decodes the text through NextCodePoint, sums the shares given by
 * Advance, then scales by font size and boldness. Setting a measurer also raises a generation
 * number that caches can compare.
 */
#include "engine/ui/TextMeasurer.h"

namespace engine {

namespace {
struct MeasureState {
  const ITextMeasurer* current = nullptr;
  uint64_t generation = 1;
};
MeasureState& S() {
  static MeasureState s;
  return s;
}
const ApproximateTextMeasurer& Approximate() {
  static ApproximateTextMeasurer m;
  return m;
}
}  // namespace

char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  size_t extra = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // The index i + extra is that of the last continuation byte, so a sequence cut short by the end
  // is refused before any read past it: a three-byte lead at index 4 of 6 bytes gives 6 >= 6.
  if (i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (size_t k = 1; k <= extra; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += extra + 1;
  return cp;
}

float ApproximateTextMeasurer::Advance(char32_t c) {
  switch (c) {
    case ' ': return 0.3f;
    case 'i': case 'l': case 'j': case 'I': case '.': case ',': case ':': case ';': case '\'': case '!': case '|':
      return 0.3f;
    case 'm': case 'w': case 'M': case 'W': return 0.85f;
    default: return 0.55f;
  }
}

float ApproximateTextMeasurer::Width(std::string_view utf8, float fontSize, FontStyle style) const {
  float units = 0.0f;
  for (size_t i = 0; i < utf8.size();) units += Advance(NextCodePoint(utf8, i));
  // "Ab" at size 20 gives (0.55 + 0.55) * 20 = 22, or 24.2 in bold.
  return units * fontSize * (IsBold(style) ? 1.1f : 1.0f);
}

float ApproximateTextMeasurer::LineHeight(float fontSize, FontStyle) const { return 1.15f * fontSize; }

const ITextMeasurer& TextMeasure::Current() { return S().current ? *S().current : Approximate(); }

void TextMeasure::Set(const ITextMeasurer* measurer) {
  S().current = measurer;
  // Raised even when the same pointer is set again.
  ++S().generation;
}

uint64_t TextMeasure::generation() { return S().generation; }

}  // namespace engine
