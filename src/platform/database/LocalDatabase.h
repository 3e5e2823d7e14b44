#pragma once
#include <filesystem>

#include "platform/cloud/CloudAuth.h"
#include "platform/database/JsonTree.h"
#include "platform/database/RealtimeDatabase.h"
#include "platform/storage/DataFiles.h"

namespace platform {

struct LocalDatabaseOptions {
  std::filesystem::path file;       // the whole tree, as one JSON file
  double delaySeconds = 0.05;       // simulated round trip, real seconds
  bool readsFail = false;           // every read ends Failed, as on a server that refuses them
  AtomicWriteHooks writeHooks;      // tests only
};

// The realtime database kept on this device: one JSON tree in a file, rewritten atomically
// after every change, so a crash leaves the old tree or the new one. Access follows
// AccessProblem for the user `auth` has signed in. A damaged file is set aside (nothing is
// lost) and the tree starts empty. `auth` must outlive the database.
class LocalDatabase final : public RealtimeDatabase {
 public:
  LocalDatabase(LocalDatabaseOptions options, const CloudAuth& auth);

  const JsonTree& tree() const { return tree_; }

 protected:
  void DoSet(const DatabasePath& path, nlohmann::json value, Reply<> reply) override;
  void DoGet(const DatabasePath& path, Reply<DataSnapshot> reply) override;

 private:
  void LoadFile();
  std::string CheckAccess(const DatabasePath& path) const;

  LocalDatabaseOptions options_;
  const CloudAuth& auth_;
  JsonTree tree_;
};

}  // namespace platform
