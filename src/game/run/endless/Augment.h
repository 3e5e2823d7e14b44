#pragma once
#include <string>

#include "engine/assets/Asset.h"

// A run-wide advantage offered at the start of an endless run ("Augments/"): its asset name is
// its title; `onPick` names the operation that applies it (EndlessEffects).
class Augment : public engine::Asset {
 public:
  static constexpr const char* kFolder = "Augments";

  std::string description;
  std::string onPick;

  // Applies the augment to the run.
  void Pick() const;

  void Visit(engine::Archive& a) override;
};

// A handicap of the enemies, chosen when an endless run moves to a new world ("Curses/"): the
// asset name is its title, `icon` a sprite shown on its card.
class Curse : public engine::Asset {
 public:
  static constexpr const char* kFolder = "Curses";

  std::string description;
  std::string icon;
  std::string onPick;

  void Pick() const;

  void Visit(engine::Archive& a) override;
  void OnLoaded() const override;
};
