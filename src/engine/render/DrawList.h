#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Sprite;

// The backend-neutral drawing vocabulary. Every command carries its coordinates in the space
// it was added to: world units for the world pass, pixels for the screen pass. Both spaces
// have y pointing up; screen pixels start at the bottom-left corner of the screen (the space
// of Input touches and Camera::WorldToScreenPoint). Rotations are degrees counter-clockwise.

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };

// A partly drawn picture (bars, cooldown dials). `origin`: Horizontal 0 left, 1 right;
// Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
struct ImageFill {
  FillMethod method = FillMethod::None;
  float amount = 1.0f;  // [0, 1]
  int origin = 0;
  bool clockwise = true;
};

// A sprite drawn into a rectangle: its image where the backend can load one, its stand-in
// otherwise. `color` multiplies the picture.
struct SpriteQuad {
  const Sprite* sprite = nullptr;  // required; assets outlive the frame
  Vector2 center;
  Vector2 size;                    // full width and height
  float rotation = 0.0f;           // about the centre
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  ImageFill fill;
};

enum class ShapeKind : uint8_t { Rectangle, Ellipse };

// A filled and/or outlined rectangle or ellipse; a colour with alpha 0 draws nothing.
struct Shape {
  ShapeKind kind = ShapeKind::Rectangle;
  Vector2 center;
  Vector2 size;
  float rotation = 0.0f;
  Color fill = Color::white();
  Color outline = Color::clear();
  float outlineWidth = 0.0f;  // drawn inside the edge
};

enum class LineTextureMode : uint8_t { Stretch, Tile };

// A strip through `points` with a width and colour per point (one entry serves all points).
// A texture runs along the strip: stretched once over the whole length, or tiled once per
// width of length.
struct Polyline {
  std::vector<Vector2> points;
  std::vector<Color> colors{Color::white()};
  std::vector<float> widths{1.0f};
  bool loop = false;
  const Sprite* texture = nullptr;
  LineTextureMode textureMode = LineTextureMode::Stretch;
};

// One line of plain text. The interface lays out its own lines and rich text; a run is a
// single style.
struct TextRun {
  std::string text;   // UTF-8, no line breaks, no markup
  Vector2 position;   // left end of the baseline
  float size = 16.0f; // em size (pixels on screen, world units in the world)
  Color color = Color::white();
  bool bold = false;
  bool italic = false;
};

struct Vertex {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;  // [0, 1] across the texture, v = 0 at its top
};

// Triangles (every three vertices one), optionally textured by a sprite's picture.
struct Mesh {
  std::vector<Vertex> vertices;
  const Sprite* texture = nullptr;
  // How large the picture shows against the mesh: 1 when it spans the mesh once; a sliced
  // panel shows its corners at their own size, so its picture is the sprite's size on screen.
  float textureDetail = 1.0f;
};

// Clipping: a PushClip limits everything up to its PopClip to the rectangle (intersected
// with any clip already in force). Keep a pair inside one order key so sorting keeps it
// around its content; a pass closes clips left open at its end.
struct PushClip {
  Rect rect;
};
struct PopClip {};

using DrawCommand = std::variant<SpriteQuad, Shape, Polyline, TextRun, Mesh, PushClip, PopClip>;

// One frame's commands before they are put in order and mapped to pixels.
class DrawList {
 public:
  struct Item {
    int layer = 0;   // sorting layer value (world) or 0 (screen)
    int order = 0;   // order within the layer (world) or screen order
    uint32_t sequence = 0;
    DrawCommand command;
  };

  // World units. Drawn by sorting layer value, then order, then in the order added.
  void AddWorld(int layerValue, int order, DrawCommand command);
  void AddWorld(std::string_view sortingLayer, int order, DrawCommand command);
  // Screen pixels, drawn after the whole world: by order, then in the order added.
  void AddScreen(int order, DrawCommand command);

  const std::vector<Item>& world() const { return world_; }
  const std::vector<Item>& screen() const { return screen_; }
  // Puts both passes in drawing order (stable).
  void Sort();
  void Clear();

 private:
  std::vector<Item> world_;
  std::vector<Item> screen_;
  uint32_t sequence_ = 0;
};

// A finished frame in drawing order, every coordinate in screen pixels (origin bottom-left,
// y up). Backends clear to `clearColor`, draw `commands` and show the result.
struct RenderFrame {
  int width = 0;
  int height = 0;
  Color clearColor = Color::black();
  std::vector<DrawCommand> commands;
  size_t worldCommands = 0;  // commands[0, worldCommands) came from the world pass
  uint64_t frameCount = 0;
};

}  // namespace engine
