#pragma once
#include <string>

#include "engine/assets/Asset.h"

// Base of the data assets that carry a text identifier (the ring types among them), by
// which they are registered and stored. The id is written in the asset's file ("Id");
// keeping ids unique is the job of the registry that collects a kind.
class BaseScriptableObject : public engine::Asset {
 public:
  std::string Id;

  // Reads "Id" (required, not empty). Subclasses call it before their own members.
  void Visit(engine::Archive& a) override;
};
