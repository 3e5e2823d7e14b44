#include "game/shell/save/FileDataHandler.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/shell/save/SaveTemplate.h"

namespace fs = std::filesystem;

namespace Base {

namespace {
std::function<bool(const std::string&)>& WriteFault() {
  static std::function<bool(const std::string&)> fault;
  return fault;
}

std::string TemporaryName(const std::string& fileName) { return fileName + ".tmp"; }

std::string Errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Writes all of `text` to `fd`; false on any short or failed write.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// A rename is only durable once the folder itself reaches the device.
void SyncFolder(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string CompactStamp() {
  // "2024-05-01T10:20:30.0000000Z" -> "20240501T102030Z"
  std::string iso = SaveClock::Format(SaveClock::UtcNow());
  std::string out;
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

void FileDataHandler::SetWriteFault(std::function<bool(const std::string&)> fault) { WriteFault() = std::move(fault); }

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
  if (size > Limits().maxBytes) {
    problem = "is too large (" + std::to_string(size) + " bytes)";
    return FileLoad::Damaged;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buf;
  buf << in.rdbuf();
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
  const std::string tmp = FullPath(TemporaryName(fileName));
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    problem = Errno(("cannot open " + tmp).c_str());
    return false;
  }
  if (WriteFault() && WriteFault()(fileName)) {
    WriteAll(fd, text.data(), text.size() / 2);
    ::close(fd);
    problem = "writing " + fileName + " was interrupted";
    return false;
  }
  bool ok = WriteAll(fd, text.data(), text.size());
  if (!ok) problem = Errno(("cannot write " + tmp).c_str());
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    problem = Errno(("cannot flush " + tmp).c_str());
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    problem = Errno(("cannot close " + tmp).c_str());
  }
  return ok;
}

bool FileDataHandler::CommitTemporary(const std::string& fileName, std::string& problem) const {
  std::error_code ec;
  fs::rename(FullPath(TemporaryName(fileName)), FullPath(fileName), ec);
  if (ec) {
    problem = "cannot replace " + fileName + ": " + ec.message();
    return false;
  }
  SyncFolder(dataDirPath_);
  return true;
}

void FileDataHandler::DiscardTemporary(const std::string& fileName) const {
  std::error_code ec;
  fs::remove(FullPath(TemporaryName(fileName)), ec);
}

std::string FileDataHandler::AsideName(const std::string& fileName, std::string& problem) const {
  const fs::path name(fileName);
  const std::string base = name.stem().string() + ".corrupt-" + CompactStamp();
  const std::string ext = name.extension().string();
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::string candidate = base + (n == 1 ? "" : "-" + std::to_string(n)) + ext;
    if (!fs::exists(FullPath(candidate), ec)) return candidate;
  }
  problem = "no free name";
  return {};
}

std::string FileDataHandler::KeepAside(const std::string& fileName, std::string& problem) const {
  std::string aside = AsideName(fileName, problem);
  if (aside.empty()) return {};
  std::error_code ec;
  fs::rename(FullPath(fileName), FullPath(aside), ec);
  if (ec) {
    problem = ec.message();
    return {};
  }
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
    if (other.rfind(prefix, 0) != 0 || !entry.is_regular_file(ec) || entry.file_size(ec) != text.size()) continue;
    std::string otherText, otherProblem;
    if (ReadText(other, otherText, otherProblem) == FileLoad::Loaded && otherText == text) return other;
  }
  std::string aside = AsideName(fileName, problem);
  if (aside.empty()) return {};
  if (!WriteTemporary(aside, text, problem) || !CommitTemporary(aside, problem)) {
    DiscardTemporary(aside);
    return {};
  }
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
    std::string kept = KeepAside(kBetaFile, keptProblem);
    engine::Debug::LogWarning(std::string("save: ") + kBetaFile + " is damaged (" + report.problem + "); " +
                              (kept.empty() ? "could not keep it aside: " + keptProblem : "kept as " + kept));
  }
  ReportRepairs(kBetaFile, report.repairs, true);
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
