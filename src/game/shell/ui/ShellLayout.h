#pragma once
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/UITypes.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// Layout pieces of the screens outside a run (the loading screen, the base camp's pages), on
// a canvas authored at 1920 x 1080 and scaled to the screen's height. Positions are the
// anchored positions of the pieces' centres.
namespace ShellLayout {

inline constexpr float kWidth = 1920.0f;
inline constexpr float kHeight = 1080.0f;

inline const engine::Vector2 kMiddle{0.5f, 0.5f};
inline const engine::Color kInk(0.96f, 0.94f, 0.88f, 1.0f);
inline const engine::Color kShade(0.0f, 0.0f, 0.0f, 0.6f);
inline const engine::Color kGold(0.95f, 0.78f, 0.30f, 1.0f);
inline const engine::Color kGreen(0.36f, 0.72f, 0.38f, 1.0f);
inline const engine::Color kStone(0.80f, 0.76f, 0.72f, 1.0f);

// A root object with a scaled screen canvas at `sortingOrder`.
engine::Transform& BuildCanvas(const char* name, int sortingOrder);
engine::RectTransform& Rect(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                            engine::Vector2 at, engine::Vector2 size);
// A rectangle showing `picture` (a sprite name) tinted by `color`, or a plain colour block
// when `picture` is empty. Takes touches, so what lies under it gets none.
engine::Image& Block(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 at,
                     engine::Vector2 size, engine::Color color, const std::string& picture = {});
engine::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 at,
                    engine::Vector2 size, int fontSize, const std::string& text,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button drawn with the game's button picture in `color`, its text in the middle.
engine::Button& PushButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                           engine::Vector2 at, engine::Vector2 size, engine::Color color, const std::string& text,
                           std::function<void()> onClick, int fontSize = 40);

}  // namespace ShellLayout
