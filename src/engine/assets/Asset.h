#pragma once
#include <string>

namespace engine {

class Archive;

// A data asset: one JSON file `assets/<folder>/<Name>.json`, read once and shared read-only.
// `name` is the file stem, `path` the folder-relative path without extension
// ("Enemies/Grunt"), which is also how other assets refer to it.
class Asset {
 public:
  virtual ~Asset() = default;

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }

  // Describes the members (each with a default kept when absent) and their checks, read
  // strictly: a content fault throws AssetError naming file and member.
  virtual void Visit(Archive& a) = 0;
  // Checks that need the asset's name or the assets it refers to: runs once they are loaded.
  // A fault throws AssetError ("<path>.json: <member>: <problem>", see Fault).
  virtual void OnLoaded() const {}

 protected:
  [[noreturn]] void Fault(const std::string& member, const std::string& problem) const;

 private:
  friend class Resources;
  std::string name_;
  std::string path_;
};

}  // namespace engine
