#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"

namespace engine {

// Data assets by resource folder. A file `<root>/<folder>/<Name>.json` is read once, on first
// use, into the class its "type" member names (or the class asked for, when the file has no
// "type"), and shared read-only until the cache is cleared. Content faults (malformed JSON,
// a wrong value, an unknown type, a reference to a missing asset) throw AssetError naming
// the file and member; members nobody reads are logged as warnings.
class Resources {
 public:
  // Points the loader at an asset folder; clears the cache.
  static void SetRoot(std::string dir);
  static const std::string& Root();
  // Drops every loaded asset (pointers handed out die with it).
  static void Clear();
  static uint64_t generation();

  // Every asset of type T directly in `folder` (or below it, when recursive), in byte order
  // of their paths. A missing folder gives an empty list.
  template <typename T>
  static std::vector<const T*> LoadAll(std::string_view folder, bool recursive = false) {
    std::vector<const T*> out;
    for (const Asset* a : LoadFolder(folder, recursive, DefaultTypeFor(typeid(T)))) {
      if (auto* t = dynamic_cast<const T*>(a)) out.push_back(t);
    }
    return out;
  }
  // One asset by path ("Enemies/Grunt"); nullptr when no such file exists or it is not a T.
  template <typename T>
  static const T* Load(std::string_view path) {
    return dynamic_cast<const T*>(LoadPath(path, DefaultTypeFor(typeid(T))));
  }

  static std::vector<const Asset*> LoadFolder(std::string_view folder, bool recursive,
                                              const std::string& defaultType = {});
  static const Asset* LoadPath(std::string_view path, const std::string& defaultType = {});
  // Paths of the asset files in a folder, without reading them.
  static std::vector<std::string> ListFolder(std::string_view folder, bool recursive);

  // Asset classes register under the name data files use in "type". A class whose own data
  // has a member "type" registers with `ownsTypeMember`: its files carry no class selector and
  // are read as that class whenever it is the class asked for.
  using Factory = std::function<std::unique_ptr<Asset>()>;
  static bool RegisterType(std::string name, std::type_index type, Factory factory, bool ownsTypeMember = false);
  static bool IsTypeRegistered(std::string_view name);
  static std::string DefaultTypeFor(std::type_index type);
};

}  // namespace engine

// Registers asset class `Type` under `Name` (its "type" in data files).
#define EMBER_REGISTER_ASSET(Type, Name)                                                        \
  namespace {                                                                                   \
  const bool EMBER_CONCAT(ember_asset_registered_, __LINE__) = ::engine::Resources::RegisterType( \
      Name, typeid(Type), [] { return std::unique_ptr<::engine::Asset>(new Type()); });         \
  }
// Registers asset class `Type` whose data has a member "type" of its own (see RegisterType).
#define EMBER_REGISTER_ASSET_OWNING_TYPE_MEMBER(Type, Name)                                       \
  namespace {                                                                                   \
  const bool EMBER_CONCAT(ember_asset_registered_, __LINE__) = ::engine::Resources::RegisterType( \
      Name, typeid(Type), [] { return std::unique_ptr<::engine::Asset>(new Type()); }, true);   \
  }
#ifndef EMBER_CONCAT
#define EMBER_CONCAT_INNER(a, b) a##b
#define EMBER_CONCAT(a, b) EMBER_CONCAT_INNER(a, b)
#endif
