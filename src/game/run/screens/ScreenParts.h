#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The pieces the run's overlay screens are built from (1920 x 1080 interface units).
namespace RunScreens::Parts {

inline const engine::Vector2 kMid{0.5f, 0.5f};
inline const engine::Color kShade(0.0f, 0.0f, 0.0f, 0.85f);
inline const engine::Color kPanel(0.16f, 0.12f, 0.10f, 0.96f);
inline const engine::Color kGold(0.95f, 0.78f, 0.30f, 1.0f);
inline const engine::Color kRed(0.80f, 0.16f, 0.14f, 1.0f);
inline const engine::Color kGreen(0.30f, 0.70f, 0.32f, 1.0f);
inline const engine::Color kInk(0.96f, 0.94f, 0.88f, 1.0f);
// The dark brown of text on parchment: #443329.
inline const engine::Color kBrown(0.267f, 0.200f, 0.161f, 1.0f);
inline const engine::Color kParchment(0.93f, 0.88f, 0.76f, 1.0f);

// A bold centred label.
engine::Text& Label(const char* name, engine::Transform& parent, engine::Vector2 at, engine::Vector2 size, int fontSize,
                    const char* text);
// A full-screen object.
engine::GameObject& FullScreen(const char* name, engine::Transform& parent);
// A picture button with a label.
engine::Image& ButtonBlock(const char* name, engine::Transform& parent, engine::Vector2 at, engine::Vector2 size,
                           engine::Color color, const char* text, std::function<void()> onClick);
engine::AudioSource& Sound(engine::GameObject& on, const char* clip);

}  // namespace RunScreens::Parts
