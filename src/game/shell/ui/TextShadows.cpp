/*
 * Pairs strips with text lines by index; lines beyond the last strip get none.
 */
#include "game/shell/ui/TextShadows.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TextShadows {

void Lay(const engine::Text* text, std::span<const engine::Ref<engine::GameObject>> strips) {
  // Stands in for the lines of a null text, so every strip is hidden.
  const std::vector<engine::TextLayoutLine> none;
  const auto& lines = text ? text->layout().lines : none;
  for (size_t i = 0; i < strips.size(); ++i) {
    engine::GameObject* strip = strips[i].get();
    if (!strip) continue;
    strip->SetActive(i < lines.size());
    if (i >= lines.size()) continue;
    const engine::RectTransform& box = text->rectTransform();
    const float top = box.anchoredPosition().y + box.rect().height * (1.0f - box.pivot().y);
    engine::RectTransform& rt = engine::RectTransform::Of(*strip);
    rt.SetAnchoredPosition({rt.anchoredPosition().x, top - lines[i].top - lines[i].height * 0.5f});
    rt.SetSizeDelta({rt.sizeDelta().x, std::max(lines[i].height - 2.0f, 1.0f)});
  }
}

}  // namespace TextShadows
