#pragma once
#include "engine/core/Component.h"
#include "game/run/helpers/Published.h"
#include "engine/core/Ref.h"

class WTG_HeroData;

// The run scene's factory of talent-granted hero spells. For now it applies the hero's
// picked talents at run start; the spells it would create (bow, archer, tomahawks, holy
// shield, consecration, blast wave, blizzard, stormbringer, Lysander) come with the spell
// catalogue, and until then their calls from the talent tables do nothing.
class CharacterTalentInitializer final : public Published<CharacterTalentInitializer> {
 public:
  // Runs the hero's talent snapshot once (after every talent component has set itself up).
  static void SetData(const WTG_HeroData& data);

};
