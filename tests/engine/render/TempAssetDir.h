/*
 * Ties a directory on disk and the process-wide resource root to one object's lifetime, so two
 * live instances would compete for that root.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

namespace engine::testing {

// An asset folder of the test's own, removed afterwards; the loader points at it meanwhile.
class TempAssetDir {
 public:
  TempAssetDir() {
    root_ = UniqueTempDir("present");
    // Clears whatever already stands at that path, so the test starts from an empty folder.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    Resources::SetRoot(root_.string());
  }
  ~TempAssetDir() {
    Resources::SetRoot("");
    std::filesystem::remove_all(root_);
  }
  TempAssetDir(const TempAssetDir&) = delete;
  TempAssetDir& operator=(const TempAssetDir&) = delete;

  void Write(const std::string& rel, const std::string& text) const {
    // A relative path may name subfolders; they must exist before the stream can create the file.
    auto p = root_ / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace engine::testing
