/*
 * Holds the one rule for configuration values, a flat object of simple values, and applies it when
 * the defaults asset is loaded. LocalRemoteConfig applies the same check to its override file.
 */
#include "platform/remoteconfig/RemoteConfigDefaults.h"

#include "engine/assets/Resources.h"
#include "engine/serial/Archive.h"

EMBER_REGISTER_ASSET(platform::RemoteConfigDefaults, "RemoteConfigDefaults")

namespace platform {

std::string ConfigValuesProblem(const nlohmann::json& values) {
  if (!values.is_object()) return "must be an object of keys and values";
  for (auto it = values.begin(); it != values.end(); ++it) {
    const auto& v = it.value();
    // Null, arrays and nested objects are refused: {"a": 1, "b": null} is reported as "b: must be
    // a text, number or bool".
    if (!v.is_string() && !v.is_number() && !v.is_boolean()) return it.key() + ": must be a text, number or bool";
  }
  return {};
}

void RemoteConfigDefaults::Visit(engine::Archive& a) {
  a.Required("values", values_);
  if (std::string p = ConfigValuesProblem(values_); !p.empty()) a.Fail("values", p);
}

}  // namespace platform
