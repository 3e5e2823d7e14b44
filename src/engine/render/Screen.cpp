/*
 * Holds the surface size and dpi in one shared state that Driver writes and the getters read.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
  int width = 1920;
  int height = 1080;
  float dpi = 96.0f;
};
ScreenState& S() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }

void Screen::Driver::SetSize(int width, int height) {
  // A minimised window reports 0; keep the conversions finite.
  S().width = std::max(width, 1);
  S().height = std::max(height, 1);
}
// Zero, negative and NaN values all fail the comparison and become 96.
void Screen::Driver::SetDpi(float dpi) { S().dpi = dpi > 0.0f ? dpi : 96.0f; }
void Screen::Driver::Reset() { S() = ScreenState{}; }

}  // namespace engine
