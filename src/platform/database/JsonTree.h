#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/database/DatabasePath.h"

namespace platform {

// The realtime database's data model over one JSON value. The stored form holds objects and
// plain values only: a JSON array is kept as an object keyed by the positions "0", "1", ...,
// and null members and empty objects are not kept, so "nothing stored" has one form.
// Reading hands an object whose keys are exactly 0 to n-1 back as an array.
class JsonTree {
 public:
  // Always an object.
  const nlohmann::json& stored() const { return root_; }
  // Takes a tree read back from a file; "" on success, else why it cannot be used (the
  // tree is then unchanged).
  std::string Load(const nlohmann::json& stored);

  // The value at `path`; nullopt when nothing is stored there.
  std::optional<nlohmann::json> Get(const DatabasePath& path) const;
  // Replaces the value at `path` (intermediate objects are created, plain values on the way
  // replaced); null or an empty value removes it. The caller has checked ValueProblem.
  void Set(const DatabasePath& path, const nlohmann::json& value);

  // "" when `value` may be stored at `path`: its member names are acceptable keys and the
  // path and value together are at most kMaxDatabaseDepth deep.
  static std::string ValueProblem(const DatabasePath& path, const nlohmann::json& value);

 private:
  nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace platform
