#include "game/run/effects/DamageTextSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/TextRenderer.h"
#include "game/run/effects/DamageText.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/shell/settings/InGameSettings.h"

void DamageTextSpawner::Awake() {
  Published::Awake();
  engine::ObjectPool<engine::Ref<DamageText>>::Options o;
  o.create = [this]() -> engine::Ref<DamageText> {
    if (!textPrefab) return {};
    engine::GameObject& go = engine::Instantiate(*textPrefab, &transform());
    return go.GetComponent<DamageText>();
  };
  o.onRelease = [](engine::Ref<DamageText>& t) {
    if (!t) return;
    t->transform().SetPosition(kParked);
    // Parked texts stay active but draw nothing, so hundreds of them cost no drawing.
    if (t->text) t->text->SetEnabled(false);
  };
  o.onDestroy = [](engine::Ref<DamageText>& t) {
    if (t) engine::Destroy(t->gameObject());
  };
  // A text hands itself back exactly once, when its fade ends.
  o.collectionCheck = false;
  o.defaultCapacity = MAX_SIZE;
  o.maxSize = kMaxKept;
  textPool = std::make_unique<engine::ObjectPool<engine::Ref<DamageText>>>(std::move(o));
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
  if (counted && s->textPool->CountActive() > MAX_SIZE) return nullptr;
  if (!s->textPrefab) {
    if (!s->warned_) engine::Debug::LogError("DamageTextSpawner: no text template; no damage text is shown");
    s->warned_ = true;
    return nullptr;
  }
  engine::Ref<DamageText> text = s->textPool->Get();
  if (!text) {
    if (!s->warned_) engine::Debug::LogError("DamageTextSpawner: the text template has no DamageText");
    s->warned_ = true;
    s->textPool->Release(text);  // keeps the count of active texts true
    return nullptr;
  }
  return text.get();
}

void DamageTextSpawner::RemoveText(DamageText& text) {
  if (inst && inst->textPool) inst->textPool->Release(&text);
  else engine::Destroy(text.gameObject());
}

namespace {
std::function<void()> Remover(DamageText& text) {
  engine::Ref<DamageText> ref = &text;
  return [ref]() {
    if (ref) DamageTextSpawner::RemoveText(*ref.get());
  };
}
}  // namespace

void DamageTextSpawner::ShowDamageText(float damage, engine::Vector3 pos, engine::Color32 color, float size) {
  if (DamageText* t = Take(pos, true)) t->Init(pos, damage, Remover(*t), color, size);
}

void DamageTextSpawner::ShowDamageText(float damage, engine::Vector3 pos, engine::Color color, float size) {
  ShowDamageText(damage, pos, engine::Color32::From(color), size);
}

void DamageTextSpawner::ShowDamageTextCrit(float damage, engine::Vector3 pos, float size, engine::Color32 color) {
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
