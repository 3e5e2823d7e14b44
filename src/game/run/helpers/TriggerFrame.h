#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace TriggerFrame {

// Gives `go` a body of its own and four trigger boxes of `thickness` framing a rectangle of
// `inner` centred on it: the shape of the areas that follow the view and notice what
// crosses their edges. The body is dynamic so that the physics step pairs it with the enemies.
void Add(engine::GameObject& go, engine::Vector2 inner, float thickness);

}  // namespace TriggerFrame
