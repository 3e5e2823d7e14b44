#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

class ShortBowBase;
class TomahawkBase;
class WTG_HeroData;

// The run scene's factory of talent-granted hero spells: it applies the hero's picked talents
// at run start and creates the spells their tables ask for. The bow is built; the others
// (archer, tomahawks, holy shield, consecration, blast wave, blizzard, stormbringer,
// Lysander) come with the spell catalogue, and until then their calls do nothing.
class CharacterTalentInitializer final : public Published<CharacterTalentInitializer> {
 public:
  // Runs the hero's talent snapshot once (after every talent component has set itself up).
  static void SetData(const WTG_HeroData& data);
  // Brasse's short bow on the player at talent level 1 to 3, handed to the missile talent.
  // Null without a player.
  static ShortBowBase* CreateShortBow(int level);
  // Bosse's throwing axes on the player: `amount` in hand, image variant `index`, with the
  // totem's damage bonus and the aura as asked. Null without a player; logged and null when
  // the kit's axe template or skill data is missing (the run goes on without them).
  static TomahawkBase* CreateTomahawk(float damage, bool totem, bool aoe, int amount, int index);

  void Awake() override;
  void OnDestroy() override;
};
