/*
 * Routes text measurement to the installed backend measurer, or to a built-in estimate when none
 * is installed. The choice is made again on each call, so sizes measured before an Install may
 * differ from later ones. The installed pointer must stay valid until it is replaced.
 */
#include "engine/render/TextMeasure.h"

#include <cstdint>

namespace engine {

namespace {

class ApproximateMeasurer final : public TextMeasurer {
 public:
  Vector2 Measure(std::string_view text, float size, bool bold, bool italic) override {
    float em = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
      auto c = static_cast<unsigned char>(text[i]);
      if ((c & 0xC0) == 0x80) continue;  // continuation byte: same character
      if (c == ' ') em += 0.318f;
      else if (c >= '0' && c <= '9') em += 0.636f;
      else if (c >= 'A' && c <= 'Z') em += 0.70f;
      else em += 0.60f;
    }
    if (bold) em *= 1.08f;
    // "A 1" at size 10 is (0.70 + 0.318 + 0.636) * 10 = 16.54 wide and 11.64 high. Empty text has
    // width 0 but keeps the line height.
    return {em * size, Metrics(size, bold, italic).lineHeight};
  }
  FontMetrics Metrics(float size, bool, bool) override { return {0.928f * size, 0.236f * size, 1.164f * size}; }
};

ApproximateMeasurer& Approx() {
  static ApproximateMeasurer a;
  return a;
}
TextMeasurer*& Installed() {
  static TextMeasurer* m = nullptr;
  return m;
}
TextMeasurer& Current() { return Installed() ? *Installed() : Approx(); }

}  // namespace

Vector2 TextMeasure::Measure(std::string_view text, float size, bool bold, bool italic) {
  return Current().Measure(text, size, bold, italic);
}
FontMetrics TextMeasure::Metrics(float size, bool bold, bool italic) { return Current().Metrics(size, bold, italic); }
void TextMeasure::Install(TextMeasurer* measurer) { Installed() = measurer; }
TextMeasurer& TextMeasure::Approximation() { return Approx(); }

}  // namespace engine
