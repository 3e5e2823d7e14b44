#pragma once

namespace engine {
class Transform;
}
class InGameTempleBonus;

namespace RunScreens {

// The research screen at the start of a normal level: the temple's talent card on the left,
// the seer's element on the right, and the button that starts the run.
void BuildTemple(engine::Transform& canvas, InGameTempleBonus& screen);

}  // namespace RunScreens
