#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"

namespace engine {

// True for a relative path that stays inside the folder it is joined to (no "..", no root,
// no drive).
inline bool IsInsideFolderPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string_view::npos) return false;
  for (const auto& part : std::filesystem::path(std::string(path))) {
    if (part == "..") return false;
  }
  return true;
}

// The same number for the same name on every run and machine (FNV-1a).
inline uint32_t StableNameHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
  return h;
}

// Assets that code asks for by name ("Hero" -> "<folder>/Hero") and that must never be
// missing: a name without an asset (or with a broken one) gets a stand-in made from the name,
// reported once per asset cache as a warning (a broken asset as an error). References to assets stay valid
// until the asset cache is cleared; stand-ins live as long as the lookup.
template <typename T>
class NamedAssets {
 public:
  using MakeStandIn = std::function<std::unique_ptr<T>(std::string_view name)>;
  NamedAssets(std::string folder, std::string kind, MakeStandIn make)
      : folder_(std::move(folder)), kind_(std::move(kind)), make_(std::move(make)) {}

  const T& Find(std::string_view name) {
    if (generation_ != Resources::generation()) {
      // New content: what was missing may be there now, and is worth a word again.
      found_.clear();
      reported_.clear();
      generation_ = Resources::generation();
    }
    if (auto it = found_.find(name); it != found_.end()) return *it->second;
    const T* asset = nullptr;
    const std::string path = folder_ + "/" + std::string(name);
    if (!IsInsideFolderPath(name)) {
      Report(name, LogType::Warning, kind_ + " name '" + std::string(name) + "' is not a plain asset name; using a stand-in");
    } else {
      try {
        asset = Resources::Load<T>(path);
        if (!asset) Report(name, LogType::Warning, "no " + kind_ + " '" + path + "'; using a stand-in");
      } catch (const AssetError& e) {
        Report(name, LogType::Error, kind_ + " '" + std::string(name) + "': " + e.what());
      }
    }
    if (!asset) {
      auto& slot = standIns_[std::string(name)];
      if (!slot) slot = make_(name);
      asset = slot.get();
    }
    found_.emplace(std::string(name), asset);
    return *asset;
  }

 private:
  void Report(std::string_view name, LogType type, const std::string& message) {
    if (!reported_.insert(std::string(name)).second) return;
    if (type == LogType::Error) Debug::LogError(message);
    else Debug::LogWarning(message);
  }

  std::string folder_;
  std::string kind_;
  MakeStandIn make_;
  uint64_t generation_ = ~0ull;
  std::map<std::string, const T*, std::less<>> found_;
  std::map<std::string, std::unique_ptr<T>, std::less<>> standIns_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
