#pragma once
// Platform-internal: the pieces of the screens the platform layer draws in the window
// itself (the consent form, the ad screen). Each screen is one overlay above every other
// interface, kept across scene loads, destroyed when it is answered or dropped.
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace platform::windowui {

// Canvas units of every overlay (scaled to the screen by its height).
inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;
// Above the game's own canvases.
inline constexpr int kSortingOrder = 30000;

// A full-screen overlay whose dimmed backdrop takes every touch meant for what lies below.
engine::GameObject& Overlay(const char* name);
engine::Image& Panel(const char* name, engine::Transform& parent, engine::Vector2 at, engine::Vector2 size,
                     engine::Color color);
engine::Text& Label(const char* name, engine::Transform& parent, engine::Vector2 at, engine::Vector2 size,
                    int fontSize, const std::string& text);
engine::Button& TextButton(const char* name, engine::Transform& parent, engine::Vector2 at, engine::Vector2 size,
                           engine::Color color, const std::string& text, std::function<void()> onClick);

}  // namespace platform::windowui
