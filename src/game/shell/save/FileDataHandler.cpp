/*
 * Reads and writes save files in one folder so that a failed or interrupted save leaves the
 * previous file in place. Save writes a temporary beside the target, flushes it, renames it over
 * the target and then syncs the folder. Reading sorts a file into loaded, missing or damaged, and
 * damaged or mended files are kept under a dated name. Failures come back as a result plus a
 * problem text, while a process-wide seam can make the write, rename, remove and sync steps fail
 * or crash on purpose.
 */
#include "game/shell/save/FileDataHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/shell/save/SaveTemplate.h"

namespace fs = std::filesystem;

namespace Base {

namespace {
// A function-local static, so the seam exists at first use and is shared by all handlers; while it
// is empty, Ask answers None.
std::function<FileFault(FileOp, const std::string&)>& Seam() {
  static std::function<FileFault(FileOp, const std::string&)> seam;
  return seam;
}

FileFault Ask(FileOp op, const std::string& name) { return Seam() ? Seam()(op, name) : FileFault::None; }

// False (errno set as the device would) when the seam fails the operation; never returns
// when it crashes there.
bool Proceeds(FileOp op, const std::string& name) {
  switch (Ask(op, name)) {
    case FileFault::None: return true;
    // errno is set by hand because callers build their message from it through Errno.
    case FileFault::Fail: errno = EIO; return false;
    case FileFault::Crash: throw SimulatedCrash{};
  }
  return true;
}

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

// Closed on every way out, a simulated crash included (a killed process's files close too).
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int get() const { return fd_; }
  // Gives up the descriptor and leaves -1, so the destructor does not close it a second time.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Writes all of `text` to `fd`; false on any short or failed write.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // write may take less than it was given: if it takes 60 of 100 bytes, the next turn offers the
    // remaining 40.
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same bytes are offered
      // again.
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string CompactStamp() {
  // "2024-05-01T10:20:30.0000000Z" -> "20240501T102030Z"
  std::string iso = SaveClock::Format(SaveClock::UtcNow());
  std::string out;
  // Nineteen characters reach to the seconds, and the fraction is cut; dropping the colons keeps
  // the stamp usable in file names.
  for (char c : iso.substr(0, 19)) {
    if (c != '-' && c != ':') out += c;
  }
  return out + "Z";
}
}  // namespace

FileDataHandler::FileDataHandler(std::string dataDirPath) : dataDirPath_(std::move(dataDirPath)) {}

const engine::JsonLimits& FileDataHandler::Limits() {
  // A part file of a long-played game is tens of kilobytes and nests about eight deep.
  static const engine::JsonLimits limits = [] {
    engine::JsonLimits l;
    // 8u << 20 is 8388608 bytes; ReadText accepts a file of exactly this size and refuses one byte
    // more.
    l.maxBytes = 8u << 20;
    l.maxDepth = 32;
    l.maxString = 64u << 10;
    l.maxEntries = 100000;
    return l;
  }();
  return limits;
}

std::string FileDataHandler::FullPath(const std::string& fileName) const {
  return (fs::path(dataDirPath_) / fileName).string();
}

void FileDataHandler::SetFaultSeam(std::function<FileFault(FileOp, const std::string&)> seam) { Seam() = std::move(seam); }

// Same folder as the target, hence normally the same file system, which a rename needs.
std::string FileDataHandler::TemporaryName(const std::string& fileName) { return fileName + ".tmp"; }

bool FileDataHandler::Exists(const std::string& fileName) const {
  std::error_code ec;
  return fs::exists(FullPath(fileName), ec);
}

bool FileDataHandler::ReadWhole(const std::string& fileName, std::string& text, std::string& problem) const {
  if (ReadText(fileName, text, problem) == FileLoad::Loaded) return true;
  // ReadText gives no text for a missing file. problem must come in empty, or an older text would
  // hide that the file is missing.
  if (problem.empty()) problem = "is missing";
  return false;
}

FileLoad FileDataHandler::ReadText(const std::string& fileName, std::string& text, std::string& problem) const {
  const fs::path path = FullPath(fileName);
  std::error_code ec;
  auto status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return FileLoad::Missing;
  if (!fs::is_regular_file(status)) {
    problem = "is not a regular file";
    return FileLoad::Damaged;
  }
  auto size = fs::file_size(path, ec);
  if (ec) {
    problem = "cannot be read: " + ec.message();
    return FileLoad::Damaged;
  }
  // Checked before reading, so an oversized file is not pulled into memory.
  if (size > Limits().maxBytes) {
    problem = "is too large (" + std::to_string(size) + " bytes)";
    return FileLoad::Damaged;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buf;
  buf << in.rdbuf();
  // An empty file sets the fail bit on buf, not on in, and so loads as empty text.
  if (!in && !in.eof()) {
    problem = "cannot be read";
    return FileLoad::Damaged;
  }
  text = buf.str();
  return FileLoad::Loaded;
}

bool FileDataHandler::WriteTemporary(const std::string& fileName, const std::string& text, std::string& problem) const {
  std::error_code ec;
  fs::create_directories(dataDirPath_, ec);
  if (ec) {
    problem = "cannot create the folder " + dataDirPath_ + ": " + ec.message();
    return false;
  }
  const std::string name = TemporaryName(fileName);
  const std::string tmp = FullPath(name);
  if (!Proceeds(FileOp::Open, name)) {
    problem = Errno("cannot open " + tmp);
    return false;
  }
  // O_TRUNC empties a temporary left by an interrupted save, so old bytes cannot trail the new
  // text.
  OpenFile file(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (file.get() < 0) {
    problem = Errno("cannot open " + tmp);
    return false;
  }
  // A write stopped by the seam stops half-way, as a crash or a full device leaves it.
  if (const FileFault fault = Ask(FileOp::Write, name); fault != FileFault::None) {
    WriteAll(file.get(), text.data(), text.size() / 2);
    if (fault == FileFault::Crash) throw SimulatedCrash{};
    errno = EIO;
    problem = Errno("cannot write " + tmp);
    return false;
  }
  if (!WriteAll(file.get(), text.data(), text.size())) {
    problem = Errno("cannot write " + tmp);
    return false;
  }
  // The data has to reach the device before the rename; otherwise a power loss could leave the
  // final name on an incomplete file.
  if (!Proceeds(FileOp::Flush, name) || ::fsync(file.get()) != 0) {
    problem = Errno("cannot flush " + tmp);
    return false;
  }
  // Closed by hand, since close can report a late write error that the destructor would swallow.
  if (::close(file.Release()) != 0) {
    problem = Errno("cannot close " + tmp);
    return false;
  }
  return true;
}

bool FileDataHandler::Save(const std::string& text, const std::string& fileName, std::string& problem) const {
  // The target is untouched until the rename succeeds, so on failure the temporary is all there is
  // to clean up. A simulated crash is thrown past this cleanup and leaves the temporary behind, as
  // a killed process would.
  if (!WriteTemporary(fileName, text, problem) || !CommitTemporary(fileName, problem)) {
    DiscardTemporary(fileName);
    return false;
  }
  // The file is replaced either way; the sync only hurries it to the device.
  std::string late;
  SyncFolder(late);
  return true;
}

bool FileDataHandler::CommitTemporary(const std::string& fileName, std::string& problem) const {
  return Rename(TemporaryName(fileName), fileName, problem);
}

bool FileDataHandler::Rename(const std::string& from, const std::string& to, std::string& problem) const {
  std::error_code ec;
  if (!Proceeds(FileOp::Rename, to)) {
    problem = Errno("cannot replace " + to);
    return false;
  }
  // On POSIX this replaces an existing target in one step: a reader finds the old file or the new
  // one.
  fs::rename(FullPath(from), FullPath(to), ec);
  if (ec) {
    problem = "cannot replace " + to + ": " + ec.message();
    return false;
  }
  return true;
}

bool FileDataHandler::Remove(const std::string& fileName, std::string& problem) const {
  std::error_code ec;
  if (!Proceeds(FileOp::Remove, fileName)) {
    problem = Errno("cannot remove " + fileName);
    return false;
  }
  // fs::remove returns false without an error code when the file was not there, which counts as a
  // failure here.
  if (!fs::remove(FullPath(fileName), ec) || ec) {
    problem = "cannot remove " + fileName + (ec ? ": " + ec.message() : std::string(": no such file"));
    return false;
  }
  return true;
}

bool FileDataHandler::SyncFolder(std::string& problem) const {
  // A rename or a new file is only durable once the folder itself reaches the device.
  if (!Proceeds(FileOp::Sync, dataDirPath_)) {
    problem = Errno("cannot sync the folder " + dataDirPath_);
    return false;
  }
  OpenFile dir(::open(dataDirPath_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
    problem = Errno("cannot sync the folder " + dataDirPath_);
    return false;
  }
  return true;
}

void FileDataHandler::DiscardTemporary(const std::string& fileName) const {
  if (!Exists(TemporaryName(fileName))) return;
  std::string ignored;
  // A failure is ignored: the next WriteTemporary for this file truncates a leftover anyway.
  Remove(TemporaryName(fileName), ignored);
}

std::string FileDataHandler::AsideName(const std::string& fileName, std::string& problem) const {
  const fs::path name(fileName);
  const std::string base = name.stem().string() + ".corrupt-" + CompactStamp();
  const std::string ext = name.extension().string();
  std::error_code ec;
  // For save.json the names tried are save.corrupt-20240501T102030Z.json, then the same with -2
  // before the extension, and so on up to -999.
  for (int n = 1; n < 1000; ++n) {
    std::string candidate = base + (n == 1 ? "" : "-" + std::to_string(n)) + ext;
    if (!fs::exists(FullPath(candidate), ec)) return candidate;
  }
  problem = "no free name";
  return {};
}

std::string FileDataHandler::KeepAside(const std::string& fileName, std::string& problem) const {
  std::string aside = AsideName(fileName, problem);
  // The rename would overwrite an existing file, hence the search for a free name first.
  // Afterwards the original name is vacant, whereas CopyAside leaves the original in place.
  if (aside.empty() || !Rename(fileName, aside, problem)) return {};
  return aside;
}

std::string FileDataHandler::CopyAside(const std::string& fileName, std::string& problem) const {
  std::string text, readProblem;
  if (ReadText(fileName, text, readProblem) != FileLoad::Loaded) {
    problem = readProblem.empty() ? "cannot be read" : readProblem;
    return {};
  }
  // Loading the same damaged file twice (the world map reads the save too) keeps one copy.
  const std::string prefix = fs::path(fileName).stem().string() + ".corrupt-";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dataDirPath_, ec)) {
    const std::string other = entry.path().filename().string();
    // Prefix and size are compared first, so the text is read only for likely matches.
    if (other.rfind(prefix, 0) != 0 || !entry.is_regular_file(ec) || entry.file_size(ec) != text.size()) continue;
    std::string otherText, otherProblem;
    if (ReadText(other, otherText, otherProblem) == FileLoad::Loaded && otherText == text) return other;
  }
  std::string aside = AsideName(fileName, problem);
  if (aside.empty()) return {};
  if (!Save(text, aside, problem)) return {};
  return aside;
}

void FileDataHandler::ReportRepairs(const std::string& fileName, const std::vector<engine::Repair>& repairs,
                                    bool copyAside) const {
  if (repairs.empty()) return;
  for (const engine::Repair& r : repairs) engine::Debug::LogWarning("save: " + fileName + ": " + engine::Describe(r));
  if (!copyAside) return;
  std::string problem;
  std::string copy = CopyAside(fileName, problem);
  if (copy.empty()) {
    engine::Debug::LogWarning("save: " + fileName + " was mended but could not be copied aside (" + problem +
                              "); the next save replaces it");
  } else {
    engine::Debug::LogWarning("save: " + fileName + " was mended; the file as it was is kept as " + copy);
  }
}

bool FileDataHandler::LoadBeta(std::optional<SaveFile>& data) const {
  FileReport report;
  const FileLoad got = Load(kBetaFile, data, report);
  if (got == FileLoad::Damaged) {
    std::string keptProblem;
    // The damaged file is moved out of the way before a later save can replace it.
    std::string kept = KeepAside(kBetaFile, keptProblem);
    engine::Debug::LogWarning(std::string("save: ") + kBetaFile + " is damaged (" + report.problem + "); " +
                              (kept.empty() ? "could not keep it aside: " + keptProblem : "kept as " + kept));
  }
  ReportRepairs(kBetaFile, report.repairs, true);
  // The template is used when reading left data empty.
  if (data) return true;
  auto templates = engine::Resources::LoadAll<SaveTemplate>(kBetaTemplateFolder);
  if (templates.empty()) throw std::runtime_error("text");
  // Content: a value that does not fit is the template author's to fix.
  SaveFile record;
  engine::ReadRecord(templates.front()->record, record, engine::Archive::Policy::Strict, templates.front()->path() + ".json");
  data = std::move(record);
  return true;
}

bool FileDataHandler::SaveBeta(const SaveFile& data, std::string& problem) const {
  return Save(data, kBetaFile, problem);
}

}  // namespace Base
