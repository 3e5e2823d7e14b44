#pragma once

// The attack components that boss kinds name in their templates, registered for lookup by
// class name. Called before a boss kind's template is read; safe to call again.
namespace BossBehaviours {

void Register();

}  // namespace BossBehaviours
