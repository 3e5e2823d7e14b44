#pragma once
#include "engine/assets/Asset.h"
#include "engine/serial/Json.h"

// A whole save record authored as a data asset: the starting record of beta builds.
class SaveTemplate : public engine::Asset {
 public:
  engine::Json record = engine::Json::object();

  void Visit(engine::Archive& a) override;
};
