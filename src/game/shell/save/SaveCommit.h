#pragma once
#include <string>
#include <vector>

namespace Base {

class FileDataHandler;

// Several files saved as one: all or nothing. A save writes every file as a temporary beside
// its current one and makes them durable, then writes one small commit record naming the
// generation and every file with its size and checksum, and only then renames the
// temporaries into place and removes the record. The rename of the record is the commit: a
// save interrupted before it leaves the previous files whole (its temporaries are discarded
// at the next load), one interrupted after it is completed at the next load.
class SaveCommit {
 public:
  static constexpr const char* kRecordFile = "saveCommit.json";

  struct File {
    std::string name;
    std::string text;
  };

  enum class Outcome {
    NotCommitted,  // every file stays as it was; `problem` says why
    Completed,     // committed and every file in place
    Committed,     // committed, but a file could not be put in place yet: the next load does
  };

  // `files` are the save's files in write order; `generation` names the save in the record.
  // A commit left pending by an earlier save is completed first.
  static Outcome Write(FileDataHandler& handler, long long generation, const std::vector<File>& files,
                       std::string& problem);

  // Before a load: completes a committed save whose renames are not all done, or discards
  // the temporaries of `names` (and of a commit record) that no commit names. Logs what it
  // did as a warning; a folder without a record or temporaries is left alone.
  static void Recover(FileDataHandler& handler, const std::vector<std::string>& names);
};

}  // namespace Base
