#pragma once

namespace engine {
class Transform;
}
class CurseChooser;
class EndlessAugmentChoose;

namespace RunScreens {

// The endless run's choices over the paused run: a heading and three cards side by side, each
// a button that takes its offer. The curse cards show the curse's icon as well.
void BuildAugmentChoice(engine::Transform& canvas, EndlessAugmentChoose& panel);
void BuildCurseChoice(engine::Transform& canvas, CurseChooser& panel);

}  // namespace RunScreens
