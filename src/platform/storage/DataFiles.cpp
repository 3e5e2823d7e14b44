/*
 * Reads and writes small data files and reports failures as text instead of throwing on file
 * errors. WriteFileAtomically fills and syncs a temporary file, renames it over the target, then
 * syncs the folder; that order is what keeps the old file whole until the new one is complete.
 */
#include "platform/storage/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {
// Reads errno, so call it straight after the failing call, before anything else can change it.
std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// Writes everything and syncs; closes the descriptor in every case.
std::string WriteAndSync(int fd, std::string_view contents) {
  const char* p = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are tried
      // again.
      if (errno == EINTR) continue;
      // The message is built before close, which may set errno itself.
      std::string e = Errno("write failed");
      ::close(fd);
      return e;
    }
    // write may take fewer bytes than asked: if 4 of 10 are taken, the next round starts 4 further
    // on with 6 left.
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    std::string e = Errno("sync failed");
    ::close(fd);
    return e;
  }
  if (::close(fd) != 0) return Errno("close failed");
  return {};
}

void SyncFolder(const fs::path& dir) {
  // Makes the rename itself durable; a folder that cannot be opened is not an error.
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

// Appends to the full name ("player.json.tmp"), which keeps the temporary file in the target's
// folder, as rename cannot move a file between file systems.
fs::path TemporaryFileFor(const fs::path& file) { return fs::path(file.string() + ".tmp"); }

std::string WriteFileAtomically(const fs::path& file, std::string_view contents, const AtomicWriteHooks& hooks) {
  std::error_code ec;
  const fs::path dir = file.parent_path();
  if (!dir.empty()) fs::create_directories(dir, ec);
  if (ec) return "cannot create the folder " + dir.string() + ": " + ec.message();

  const fs::path tmp = TemporaryFileFor(file);
  // O_TRUNC empties a file left by an interrupted write; 0600 lets just the owner read and write a
  // newly created one.
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Errno("cannot create " + tmp.string());
  if (std::string e = WriteAndSync(fd, contents); !e.empty()) {
    fs::remove(tmp, ec);
    return tmp.string() + ": " + e;
  }
  // If the hook throws, the temporary file stays behind and the target is unchanged, as after a
  // crash.
  if (hooks.beforeRename) hooks.beforeRename(tmp);
  fs::rename(tmp, file, ec);
  if (ec) {
    // Built before the clean-up, which reuses `ec` and would replace the reason.
    std::string e = "cannot replace " + file.string() + ": " + ec.message();
    fs::remove(tmp, ec);
    return e;
  }
  SyncFolder(dir.empty() ? fs::path(".") : dir);
  return {};
}

std::optional<std::string> ReadTextFile(const fs::path& file, std::string& error) {
  std::error_code ec;
  // Leaves `error` as it was. Pass it in empty, since callers tell a missing file from an
  // unreadable one by it.
  if (!fs::exists(file, ec)) return std::nullopt;
  if (!fs::is_regular_file(file, ec)) {
    error = file.string() + " is not a regular file";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file.string();
    return std::nullopt;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) {
    error = "cannot read " + file.string();
    return std::nullopt;
  }
  return buf.str();
}

std::string AppendLine(const fs::path& file, std::string_view line) {
  std::error_code ec;
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::app);
  if (!out) return "cannot open " + file.string() + " for writing";
  out << line << '\n';
  // Pushes the buffered line out now, so that a failed write shows in the check below and not
  // unseen in the destructor.
  out.flush();
  if (!out) return "cannot write " + file.string();
  return {};
}

fs::path SetAside(const fs::path& file) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path target = file.parent_path() /
                      (file.stem().string() + ".damaged-" + std::to_string(n) + file.extension().string());
    // A rename would replace an existing target, so taken names are skipped: with
    // "player.damaged-1.json" present, the file becomes "player.damaged-2.json".
    if (fs::exists(target, ec)) continue;
    fs::rename(file, target, ec);
    // A failed rename ends the search; further numbers are tried just for names already taken.
    return ec ? fs::path() : target;
  }
  return {};
}

}  // namespace platform
