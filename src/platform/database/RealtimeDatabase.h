#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/AsyncService.h"
#include "platform/database/DatabasePath.h"

namespace platform {

// What a read found. `rawJson` is the compact JSON text of the value, nullopt when nothing
// is stored at the path.
struct DataSnapshot {
  std::optional<std::string> rawJson;
  bool exists() const { return rawJson.has_value(); }
};

// The cloud suite's realtime JSON database. Arrays are kept as objects keyed "0", "1", ...
// (see JsonTree). Both calls check their input before the implementation sees it: a refused
// key, text that is not JSON or a value nested too deep ends the call Failed with a message
// naming the problem, and nothing is written.
class RealtimeDatabase : public AsyncService {
 public:
  // Replaces the value at `path` by the value of the JSON text `json`; "null" removes it.
  void SetRawJsonValue(const DatabasePath& path, const std::string& json, Callback<> done);
  void GetValue(const DatabasePath& path, Callback<DataSnapshot> done);

 protected:
  // `value` is parsed and checked against the path.
  virtual void DoSet(const DatabasePath& path, nlohmann::json value, Reply<> reply) = 0;
  virtual void DoGet(const DatabasePath& path, Reply<DataSnapshot> reply) = 0;
};

}  // namespace platform
