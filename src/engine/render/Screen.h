#pragma once

namespace engine {

// The drawing surface in pixels: the window's drawable size (high-DPI pixels, not points),
// or a virtual size when headless (1920 x 1080 unless set).
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();

  // Backends and headless set-up.
  struct Driver {
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void Reset();
  };
};

}  // namespace engine
