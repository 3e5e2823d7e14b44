#include "game/run/standins/SpellInfoScreen.h"

#include "game/skills/SpellSkill.h"

void SpellInfoScreen::Show(const SpellSkill& spell) { shown = spell.name(); }
