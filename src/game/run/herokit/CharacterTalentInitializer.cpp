#include "game/run/herokit/CharacterTalentInitializer.h"

#include "game/run/handoff/GameModeData.h"

void CharacterTalentInitializer::SetData(const WTG_HeroData& data) {
  if (data.talentData) data.talentData->InitTalents();
}
