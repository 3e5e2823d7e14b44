#pragma once

namespace engine {
class Transform;
}

namespace Base {

class GridInfo;

// The tile sheet of the base screen on `canvas`: the terrain's name and picture, its five
// modifiers with what each changes, the unlock button and a close button. Hidden until a
// tile is tapped.
namespace GridInfoLayout {

GridInfo& Build(engine::Transform& canvas);

}  // namespace GridInfoLayout

}  // namespace Base
