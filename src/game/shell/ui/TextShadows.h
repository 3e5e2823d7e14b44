#pragma once
#include <span>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace TextShadows {

// One strip behind each laid-out line of `text`, the strips past the last line hidden. Strips
// and text share a parent: each strip's middle goes to its line's middle.
void Lay(const engine::Text* text, std::span<const engine::Ref<engine::GameObject>> strips);

}  // namespace TextShadows
