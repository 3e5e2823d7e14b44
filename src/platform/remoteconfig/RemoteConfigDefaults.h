#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/Asset.h"

namespace platform {

// The in-app defaults of the remote configuration, a data asset:
// {"values": {"featured_hero": "Lysander", "check_android": false, ...}}.
class RemoteConfigDefaults final : public engine::Asset {
 public:
  static constexpr const char* kPath = "Config/RemoteConfigDefaults";

  void Visit(engine::Archive& a) override;
  // An object of texts, numbers and bools.
  const nlohmann::json& values() const { return values_; }

 private:
  nlohmann::json values_ = nlohmann::json::object();
};

// "" when `values` is an object whose members are all texts, numbers or bools; else the
// first member that is not.
std::string ConfigValuesProblem(const nlohmann::json& values);

}  // namespace platform
