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
// Far beyond any real save; a bigger file is damage, not something to load into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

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
  if (size > kMaxFileBytes) {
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

std::string FileDataHandler::KeepAside(const std::string& fileName, std::string& problem) const {
  const fs::path name(fileName);
  const std::string base = name.stem().string() + ".corrupt-" + CompactStamp();
  const std::string ext = name.extension().string();
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    std::string candidate = base + (n == 1 ? "" : "-" + std::to_string(n)) + ext;
    if (fs::exists(FullPath(candidate), ec)) continue;
    fs::rename(FullPath(fileName), FullPath(candidate), ec);
    if (ec) {
      problem = ec.message();
      return {};
    }
    return candidate;
  }
  problem = "no free name";
  return {};
}

bool FileDataHandler::LoadBeta(std::optional<SaveFile>& data) const {
  std::string problem;
  if (Load(kBetaFile, data, problem) == FileLoad::Damaged) {
    std::string keptProblem;
    std::string kept = KeepAside(kBetaFile, keptProblem);
    engine::Debug::LogWarning(std::string("save: ") + kBetaFile + " is damaged (" + problem + "); " +
                              (kept.empty() ? "could not keep it aside: " + keptProblem : "kept as " + kept));
  }
  if (data) return true;
  auto templates = engine::Resources::LoadAll<SaveTemplate>(kBetaTemplateFolder);
  if (templates.empty()) throw std::runtime_error("text");
  SaveFile record;
  savejson::ReadValue(templates.front()->record, "", record);
  data = std::move(record);
  return true;
}

bool FileDataHandler::SaveBeta(const SaveFile& data, std::string& problem) const {
  return Save(data, kBetaFile, problem);
}

}  // namespace Base
