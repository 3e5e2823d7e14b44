#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/talents/HeroTalentCalls.h"

namespace {

class LysanderTalentData final : public CharacterTalentData {
 public:
  void InitTalents() override {
    // The tree's root talent brings the hero's whole run controller.
    if (!Has(0, 1)) return;
    HeroTalentCalls::CharacterTalentInitializer.CreateLysander(ColumnLevel(0), ColumnLevel(1), ColumnLevel(2));
  }

 private:
  // Physical, valor and holy columns: the deepest picked tier among 1..4.
  int ColumnLevel(int column) const { return ChainLevel({Has(1, column), Has(2, column), Has(3, column), Has(4, column)}); }
};

}  // namespace

EMBER_REGISTER_TALENT_DATA(LysanderTalentData)
