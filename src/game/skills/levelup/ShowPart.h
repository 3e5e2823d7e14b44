#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows or hides a screen part by its object; a missing part is skipped.
namespace ShowPart {

template <typename T>
void Show(const engine::Ref<T>& part, bool on) {
  if (part) part->gameObject().SetActive(on);
}

inline void Show(const engine::Ref<engine::GameObject>& part, bool on) {
  if (part) part->SetActive(on);
}

}  // namespace ShowPart
