/*
 * Each show asks Take for a text, which applies the gates and lends one from the pool, then starts
 * it with Init or InitText and a Remover callback. When the fade ends, the callback leads to
 * RemoveText and the text returns to the pool, which parks it with its renderer off;
 * DamageText::Show turns the renderer on again. The pool exists from Awake to OnDestroy, and Take
 * refuses outside that span.
 */
#include "game/run/effects/DamageTextSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/TextRenderer.h"
#include "game/run/effects/DamageText.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/shell/settings/InGameSettings.h"

void DamageTextSpawner::Awake() {
  Published::Awake();
  textPool = std::make_unique<TemplatePool<DamageText>>(
      "DamageTextSpawner", MAX_SIZE, kMaxKept, nullptr, [](DamageText& t) {
        t.transform().SetPosition(kParked);
        // Parked texts stay active but draw nothing, so hundreds of them cost no drawing.
        if (t.text) t.text->SetEnabled(false);
      });
  textPool->holder = &transform();
}

void DamageTextSpawner::OnDestroy() {
  // The texts die with this object; the pool only forgets them.
  textPool.reset();
  Published::OnDestroy();
}

int DamageTextSpawner::ActiveCount() { return inst && inst->textPool ? inst->textPool->CountActive() : 0; }

DamageText* DamageTextSpawner::Take(engine::Vector3 pos, bool counted) {
  DamageTextSpawner* s = inst.get();
  if (!s || !s->textPool || !InGameSettings::showDamageText) return nullptr;
  if (!ExtentionMethods::IsInView(pos)) return nullptr;
  // At exactly 300 active a counted number still passes and makes 301; the next is refused.
  if (counted && s->textPool->CountActive() > MAX_SIZE) return nullptr;
  // Handed over on every take, so a template set after Awake is still picked up.
  s->textPool->prefab = s->textPrefab;
  return s->textPool->Take();
}

void DamageTextSpawner::RemoveText(DamageText& text) {
  // With no pool to return to, the text's object is destroyed instead.
  if (inst && inst->textPool) inst->textPool->Return(text);
  else engine::Destroy(text.gameObject());
}

namespace {
std::function<void()> Remover(DamageText& text) {
  // The callback is stored in the text itself, so it holds a Ref, and does nothing once the text
  // is gone.
  engine::Ref<DamageText> ref = &text;
  return [ref]() {
    if (ref) DamageTextSpawner::RemoveText(*ref.get());
  };
}
}  // namespace

void DamageTextSpawner::ShowDamageText(float damage, engine::Vector3 pos, engine::Color32 color, float size) {
  // For damage Init refuses, it runs the remover at once, so the text taken here goes straight
  // back.
  if (DamageText* t = Take(pos, true)) t->Init(pos, damage, Remover(*t), color, size);
}

void DamageTextSpawner::ShowDamageText(float damage, engine::Vector3 pos, engine::Color color, float size) {
  ShowDamageText(damage, pos, engine::Color32::From(color), size);
}

void DamageTextSpawner::ShowDamageTextCrit(float damage, engine::Vector3 pos, float size, engine::Color32 color) {
  // `false` skips only the count limit; the setting and the view test still apply.
  if (DamageText* t = Take(pos, false)) t->Init(pos, damage, Remover(*t), color, size);
}

void DamageTextSpawner::ShowDamageTextCrit(float damage, engine::Vector3 pos, float size, engine::Color color) {
  ShowDamageTextCrit(damage, pos, size, engine::Color32::From(color));
}

void DamageTextSpawner::ShowStringText(std::string_view displayText, engine::Vector3 pos, engine::Color32 color,
                                       float size) {
  if (DamageText* t = Take(pos, false)) t->InitText(pos, displayText, Remover(*t), color, size);
}

void DamageTextSpawner::ShowStringText(std::string_view displayText, engine::Vector3 pos, engine::Color color,
                                       float size) {
  ShowStringText(displayText, pos, engine::Color32::From(color), size);
}
