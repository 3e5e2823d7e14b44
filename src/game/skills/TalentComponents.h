#pragma once

namespace engine {
class GameObject;
}

// One talent component per element and family on the player's talent object.
void AddTalentComponents(engine::GameObject& talentObject);
