/*
 * Serves database calls from an in-memory tree that mirrors one file. The constructor loads the
 * file, and each later read or write runs as a delayed reply that first checks access for the
 * current user. Reads are answered from memory alone; a write changes memory, then saves the whole
 * tree, and succeeds only if both are done.
 */
#include "platform/database/LocalDatabase.h"

#include "engine/log/Debug.h"
#include "platform/database/DatabaseRules.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

LocalDatabase::LocalDatabase(LocalDatabaseOptions options, const CloudAuth& auth)
    : options_(std::move(options)), auth_(auth) {
  LoadFile();
}

void LocalDatabase::LoadFile() {
  std::error_code ec;
  // A left-over temporary file is a write that never reached its rename: the target still
  // holds the last complete tree.
  fs::remove(TemporaryFileFor(options_.file), ec);
  std::string error;
  std::optional<std::string> text = ReadTextFile(options_.file, error);
  if (!text) {
    // No text and no error is an ordinary empty start, so nothing is logged.
    if (!error.empty()) engine::Debug::LogWarning("local database: " + error + "; starting from an empty tree");
    return;
  }
  std::string problem;
  try {
    // Text that does not parse and JSON that Load refuses both end up in `problem` and are handled
    // alike below.
    problem = tree_.Load(json::parse(*text));
  } catch (const json::parse_error& e) {
    problem = std::string("malformed JSON: ") + e.what();
  }
  if (problem.empty()) return;
  // Moved away because the next successful write replaces options_.file, and the damaged content
  // with it.
  const fs::path aside = SetAside(options_.file);
  engine::Debug::LogWarning("local database " + options_.file.string() + " is damaged (" + problem + "); " +
                            (aside.empty() ? "it could not be moved, and is left as it is"
                                           : "kept as " + aside.string()) +
                            "; starting from an empty tree");
}

std::string LocalDatabase::CheckAccess(const DatabasePath& path) const {
  std::optional<CloudUser> user = auth_.currentUser();
  std::string problem = AccessProblem(path, user ? std::optional<std::string>(user->userId) : std::nullopt);
  if (!problem.empty()) engine::Debug::LogWarning("local database refused access: " + problem);
  return problem;
}

void LocalDatabase::DoSet(const DatabasePath& path, json value, Reply<> reply) {
  reply.Later(options_.delaySeconds, lifetime(), [this, path, value = std::move(value)]() -> Result<> {
    // Access is judged when the delay has passed, not when the call was made, so a sign-out in
    // between refuses the write. The path and value are held by the lambda, as the caller's may be
    // gone by then.
    if (std::string p = CheckAccess(path); !p.empty()) return Result<>::Failure(p);
    // A full copy, since Set may replace plain values or prune parents and has no undo.
    JsonTree before = tree_;
    tree_.Set(path, value);
    std::string error = WriteFileAtomically(options_.file, tree_.stored().dump(), options_.writeHooks);
    if (!error.empty()) {
      // Memory keeps matching the file, so a failed write is not half applied.
      tree_ = std::move(before);
      return Result<>::Failure("local database write failed: " + error);
    }
    return Result<>::Success();
  });
}

void LocalDatabase::DoGet(const DatabasePath& path, Reply<DataSnapshot> reply) {
  reply.Later(options_.delaySeconds, lifetime(), [this, path]() -> Result<DataSnapshot> {
    if (options_.readsFail) return Result<DataSnapshot>::Failure("local database: the read failed");
    if (std::string p = CheckAccess(path); !p.empty()) return Result<DataSnapshot>::Failure(p);
    DataSnapshot snap;
    // Nothing stored is still a success, with rawJson left unset.
    if (std::optional<json> v = tree_.Get(path)) snap.rawJson = v->dump();
    return Result<DataSnapshot>::Success(std::move(snap));
  });
}

}  // namespace platform
