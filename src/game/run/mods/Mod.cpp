/*
 * Holds a modifier's amount and the (manager, kind) pairs that depend on it. Each change of the
 * amount goes through OnChange, which has those managers recount.
 */
#include "game/run/mods/Mod.h"

#include <algorithm>

Mod::Mod(float amount, std::string name, ModType type) : name(std::move(name)), amount_(amount), type_(type) {}

void Mod::SetAmount(float amount) {
  amount_ = amount;
  OnChange();
}

void Mod::ChangeAmount(float change) {
  amount_ += change;
  OnChange();
}

void Mod::SetListener(ModManager& manager, ModManager::ModType kind) {
  engine::Ref<ModManager> ref(&manager);
  for (const Registration& r : onChange_) {
    // A pair held twice would make the manager recount twice for each change.
    if (r.manager == ref && r.kind == kind) return;
  }
  onChange_.push_back({ref, kind});
}

void Mod::RemoveListener(ModManager& manager, ModManager::ModType kind) {
  engine::Ref<ModManager> ref(&manager);
  std::erase_if(onChange_, [&](const Registration& r) { return r.manager == ref && r.kind == kind; });
}

void Mod::OnChange() {
  // A listener may register or remove modifiers while it runs: walk a copy.
  std::vector<Registration> registrations = onChange_;
  for (const Registration& r : registrations) {
    if (ModManager* m = r.manager.get()) m->UpdateModAmounts(r.kind);
  }
  // Dropped after the walk, on the live list, so registrations made by listeners meanwhile are
  // kept.
  std::erase_if(onChange_, [](const Registration& r) { return !r.manager; });
}

std::vector<ModManager::ModType> Mod::types() const {
  std::vector<ModManager::ModType> out;
  for (const Registration& r : onChange_) {
    // Two managers with the same kind yield that kind once.
    if (r.manager && std::find(out.begin(), out.end(), r.kind) == out.end()) out.push_back(r.kind);
  }
  return out;
}
