#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

const Asset* ResolveAssetPath(const std::string& path);
uint64_t AssetCacheGeneration();

// A reference from one asset to another by path ("Enemies/Grunt"). Loading checks that the
// target exists and has the right type; get() resolves it (once per asset cache).
template <typename T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  bool empty() const { return path_.empty(); }
  const T* get() const {
    if (path_.empty()) return nullptr;
    if (generation_ != AssetCacheGeneration()) {
      cached_ = dynamic_cast<const T*>(ResolveAssetPath(path_));
      generation_ = AssetCacheGeneration();
    }
    return cached_;
  }
  const T* operator->() const { return get(); }
  const T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::string path_;
  mutable const T* cached_ = nullptr;
  mutable uint64_t generation_ = 0;
};

}  // namespace engine
