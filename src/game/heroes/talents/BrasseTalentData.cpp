/*
 * Sends the picked talents on at run start as a spell weight, a stat modifier, two sets of flags
 * and a short bow level.
 */
#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/talents/HeroTalentCalls.h"

namespace {

class BrasseTalentData final : public CharacterTalentData {
 public:
  void InitTalents() override {
    using namespace HeroTalentCalls;
    if (Has(1, 2)) Weights.AddExtraWeight("Missile");
    if (Has(6, 1)) PlayerMods.SetHeroTalentMod("AttackSpeed", 1.3f, "Fast Hands");
    // The flags follow the call's parameter order, so tier 3 goes last, as hybris.
    ArcaneTalent.SetBrasseTalents(Has(0, 0), Has(1, 0), Has(2, 0), Has(4, 0), Has(5, 0), Has(3, 0));
    MissileTalent.BrasseSetup(Has(3, 2), Has(5, 2));
    if (int level = ChainLevel({Has(0, 2), Has(2, 2), Has(4, 2)}); level > 0) {
      CharacterTalentInitializer.CreateShortBow(level);
    }
  }
};

}  // namespace

EMBER_REGISTER_TALENT_DATA(BrasseTalentData)
