#pragma once

// The movement and attack components that enemy and boss kinds name in their templates. They are
// registered here rather than next to each class so that linking the game always keeps
// them; safe to call again.
namespace EnemyBehaviours {

void Register();

}  // namespace EnemyBehaviours
