/*
 * Funnels numbers and texts into ShowText, which counts the request and overwrites the one record
 * kept.
 */
#include "game/run/standins/DamageTextSpawner.h"

#include "game/shell/ui/UIExtentions.h"

void DamageTextSpawner::ShowDamageText(float damage, engine::Vector3 pos, engine::Color color, float size) {
  ShowText(UIExtentions::NoDecimal(damage), pos, color, size);
}

// Size comes before color here, unlike in the other calls.
void DamageTextSpawner::ShowDamageTextCrit(float damage, engine::Vector3 pos, float size, engine::Color color) {
  ShowText(UIExtentions::NoDecimal(damage), pos, color, size);
}

void DamageTextSpawner::ShowStringText(std::string_view text, engine::Vector3 pos, engine::Color color, float size) {
  ShowText(text, pos, color, size);
}

void DamageTextSpawner::ShowText(std::string_view text, engine::Vector3 pos, engine::Color color, float size) {
  ++count;
  // The view is copied into an owned string because the record outlives the call.
  last = {std::string(text), pos, color, size};
}

void DamageTextSpawner::Reset() {
  count = 0;
  last = Shown{};
}
