/*
 * Turns picked talents into run-start calls, one chain as a level and two columns as flags.
 */
#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/talents/HeroTalentCalls.h"

namespace {

class BerthaTalentData final : public CharacterTalentData {
 public:
  void InitTalents() override {
    using namespace HeroTalentCalls;
    if (int level = ChainLevel({Has(0, 1), Has(3, 1), Has(6, 1)}); level > 0) {
      CharacterTalentInitializer.CreateBlizzard(level);
    }
    // Unlike the blizzard, both calls below run even when every flag is false.
    OrbitalTalent.Bertha(Has(1, 2), Has(2, 2), Has(4, 2), Has(5, 2));
    FrostTalent.BerthaSetup(Has(1, 0), Has(2, 0), Has(4, 0), Has(5, 0));
  }
};

}  // namespace

EMBER_REGISTER_TALENT_DATA(BerthaTalentData)
