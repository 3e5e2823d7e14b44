#pragma once
#include "engine/assets/Asset.h"
#include "game/shell/save/SaveJson.h"

// A whole save record authored as a data asset: the starting record of beta builds.
class SaveTemplate : public engine::Asset {
 public:
  savejson::Json record = savejson::Json::object();

  void Read(engine::AssetReader& reader) override;
};
