#include "game/run/startup/RunReset.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace RunReset {

namespace {

struct Entry {
  Function reset;
  const char* name;
};

// Built on first use: registrations run from other files' static initialisers.
std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

bool Register(Function reset, const char* name) {
  if (reset) Entries().push_back({reset, name ? name : "?"});
  return true;
}

void Run() {
  for (const Entry& e : Entries()) {
    try {
      e.reset();
    } catch (const std::exception& ex) {
      engine::Debug::LogException(std::string("the run-start reset ") + e.name + ": " + ex.what());
    }
  }
}

}  // namespace RunReset
