/*
 * Guards both database calls before an implementation sees them. Each call opens a reply, and the
 * first problem found ends it through Refuse; otherwise DoSet or DoGet takes the reply over.
 */
#include "platform/database/RealtimeDatabase.h"

#include "engine/log/Debug.h"
#include "platform/database/JsonTree.h"

namespace platform {

namespace {
template <typename T>
bool Refuse(const Reply<T>& reply, const std::string& problem) {
  // True means the reply has already been failed, so the caller must return without using it
  // again.
  if (problem.empty()) return false;
  engine::Debug::LogWarning(reply.name() + " refused: " + problem);
  reply.Fail(problem);
  return true;
}
}  // namespace

void RealtimeDatabase::SetRawJsonValue(const DatabasePath& path, const std::string& json, Callback<> done) {
  Reply<> reply = Begin("database write at " + path.ToString(), std::move(done));
  if (Refuse(reply, path.Problem())) return;
  nlohmann::json value;
  try {
    value = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& e) {
    Refuse(reply, std::string("the value is not valid JSON: ") + e.what());
    return;
  }
  // Comes after the path check and the parse, as it needs the parsed value and measures depth from
  // the path's end.
  if (Refuse(reply, JsonTree::ValueProblem(path, value))) return;
  DoSet(path, std::move(value), reply);
}

void RealtimeDatabase::GetValue(const DatabasePath& path, Callback<DataSnapshot> done) {
  Reply<DataSnapshot> reply = Begin("database read at " + path.ToString(), std::move(done));
  if (Refuse(reply, path.Problem())) return;
  DoGet(path, reply);
}

}  // namespace platform
