/*
 * Loads JSON assets by path, caches them and keeps the registry of types that can build them.
 * LoadPath checks the cache, has ReadFile build the object through its registered factory, stores
 * it, then loads and checks everything it refers to before calling OnLoaded. Types must therefore
 * be registered before an asset that uses them is loaded. Clearing destroys the cached assets and
 * raises the generation number by which AssetRef and NamedAssets notice that their pointers are
 * stale.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log/Debug.h"
#include "engine/serial/Record.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
struct TypeEntry {
  Resources::Factory factory;
  // True when "type" is part of the asset's own data, so it must not be taken as the type
  // selector.
  bool ownsTypeMember = false;
};

struct ResourceState {
  std::string root;
  // Owns the assets; the pointers handed out stay valid only while the entry does.
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> cache;  // by path
  std::map<std::string, bool, std::less<>> missing;                  // paths known absent
  std::map<std::string, TypeEntry, std::less<>> types;
  std::map<std::type_index, std::string> defaultNames;
  // Starts at 1 because a new AssetRef holds 0, which makes its first get() resolve the path.
  uint64_t generation = 1;
};
ResourceState& S() {
  static ResourceState s;
  return s;
}

std::string DefaultRoot() {
  if (const char* env = std::getenv("EMBER_ASSET_DIR"); env && *env) return env;
  return "assets";
}

// Gives one cache key to different spellings: "\Enemies\Grunt/" becomes "Enemies/Grunt".
std::string Normalise(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  while (!p.empty() && p.back() == '/') p.pop_back();
  while (!p.empty() && p.front() == '/') p.erase(p.begin());
  return p;
}

// Asset paths come from data; keep them inside the asset folder.
bool SafeRelative(const std::string& p) {
  // Empty is the asset root itself, which ListFolder may list; LoadPath refuses it separately.
  if (p.empty()) return true;
  fs::path rel(p);
  if (rel.is_absolute()) return false;
  // Compared part by part, so "a..b" is accepted while "a/../b" is not.
  for (const auto& part : rel) {
    if (part == "..") return false;
  }
  return true;
}

// Far beyond any asset we author; a file past them is a content fault, not a reason to run
// out of memory or stack.
JsonLimits AssetLimits() {
  JsonLimits limits;
  limits.comments = true;
  return limits;
}

std::unique_ptr<Asset> ReadFile(const fs::path& file, const std::string& assetPath, const std::string& defaultType,
                                std::vector<PendingRef>& refs) {
  ResourceState& s = S();
  const std::string fileName = (fs::path(assetPath).string() + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(fileName + ": cannot be opened");
  std::stringstream buf;
  buf << in.rdbuf();
  Json j;
  try {
    j = ParseJson(buf.str(), AssetLimits());
  } catch (const JsonTextError& e) {
    throw AssetError(fileName + ": malformed JSON: " + e.what());
  }
  if (!j.is_object()) throw AssetError(fileName + ": the top level must be a JSON object");
  std::string type = defaultType;
  auto asked = s.types.find(defaultType);
  // The type the caller expects decides whether "type" is a selector. With no default, or an
  // unregistered one, the file's "type" is used.
  bool selectorInFile = asked == s.types.end() || !asked->second.ownsTypeMember;
  if (auto it = j.find("type"); selectorInFile && it != j.end()) {
    if (!it->is_string()) throw AssetError(fileName + ": type: must be a text");
    type = it->get<std::string>();
  }
  if (type.empty()) throw AssetError(fileName + ": type: is required (no default type for this folder)");
  auto t = s.types.find(type);
  if (t == s.types.end()) throw AssetError(fileName + ": type: unknown asset type '" + type + "'");
  std::unique_ptr<Asset> asset = t->second.factory();
  ReadResult read = ReadRecord(j, *asset, Archive::Policy::Strict, fileName);
  for (const auto& m : read.unknown) Debug::LogWarning(fileName + ": " + m + ": unknown member (ignored)");
  refs = std::move(read.refs);
  return asset;
}
}  // namespace

void Resources::SetRoot(std::string dir) {
  // Cached assets and known absences belong to the old folder, so they go first.
  Clear();
  S().root = std::move(dir);
}

const std::string& Resources::Root() {
  if (S().root.empty()) S().root = DefaultRoot();
  return S().root;
}

void Resources::Clear() {
  ResourceState& s = S();
  s.cache.clear();
  s.missing.clear();
  ++s.generation;
}

uint64_t Resources::generation() { return S().generation; }

bool Resources::RegisterType(std::string name, std::type_index type, Factory factory, bool ownsTypeMember) {
  // Must precede the next line, which moves the name away. emplace keeps the first name given for
  // a C++ type, whereas registering a name again replaces its factory.
  S().defaultNames.emplace(type, name);
  S().types[std::move(name)] = TypeEntry{std::move(factory), ownsTypeMember};
  return true;
}

bool Resources::IsTypeRegistered(std::string_view name) { return S().types.find(name) != S().types.end(); }

std::string Resources::DefaultTypeFor(std::type_index type) {
  auto it = S().defaultNames.find(type);
  return it == S().defaultNames.end() ? std::string() : it->second;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder, bool recursive) {
  std::string rel = Normalise(folder);
  std::vector<std::string> out;
  if (!SafeRelative(rel)) return out;
  fs::path dir = fs::path(Root()) / rel;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  auto add = [&](const fs::directory_entry& e) {
    if (!e.is_regular_file() || e.path().extension() != ".json") return;
    // Made relative to the root and stripped of its extension, so Enemies/Grunt.json is listed as
    // "Enemies/Grunt", the form LoadPath takes.
    fs::path relPath = fs::relative(e.path(), Root(), ec);
    relPath.replace_extension();
    out.push_back(relPath.generic_string());
  };
  if (recursive) {
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) add(e);
  } else {
    for (const auto& e : fs::directory_iterator(dir, ec)) add(e);
  }
  // Byte order, as the data's own order rules expect.
  std::sort(out.begin(), out.end());
  return out;
}

const Asset* Resources::LoadPath(std::string_view pathIn, const std::string& defaultType) {
  ResourceState& s = S();
  std::string path = Normalise(pathIn);
  // A cached asset is returned whatever defaultType says, since its type was settled when it was
  // first read.
  if (auto it = s.cache.find(path); it != s.cache.end()) return it->second.get();
  if (s.missing.count(path) || !SafeRelative(path) || path.empty()) return nullptr;
  fs::path file = fs::path(Root()) / (path + ".json");
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    // Remembered until Clear, so a file added later is not noticed before then. Malformed files
    // are not recorded here and are read again on the next request.
    s.missing[path] = true;
    return nullptr;
  }
  std::vector<PendingRef> refs;
  std::unique_ptr<Asset> asset = ReadFile(file, path, defaultType, refs);
  asset->name_ = fs::path(path).filename().string();
  // Set before OnLoaded runs, because Fault builds its message from the path.
  asset->path_ = path;
  Asset* raw = asset.get();
  // Cached before its references resolve, so assets may refer to each other in a cycle.
  s.cache[path] = std::move(asset);
  try {
    for (const auto& ref : refs) {
      // If A and B refer to each other, loading A loads B, which finds A in the cache and finishes
      // first. B's OnLoaded thus runs before A's, and must not assume that A has passed its own
      // checks.
      const Asset* target = LoadPath(ref.path, Resources::DefaultTypeFor(*ref.type));
      if (!target) throw AssetError(path + ".json: " + ref.where + ": refers to missing asset '" + ref.path + "'");
      if (!ref.typeOk(target)) {
        throw AssetError(path + ".json: " + ref.where + ": '" + ref.path + "' is not of the expected type");
      }
    }
    raw->OnLoaded();
  } catch (...) {
    // Destroys the asset, so a failed load leaves no entry under its path and the next request
    // tries again.
    s.cache.erase(path);
    throw;
  }
  return raw;
}

std::vector<const Asset*> Resources::LoadFolder(std::string_view folder, bool recursive,
                                                const std::string& defaultType) {
  std::vector<const Asset*> out;
  for (const auto& path : ListFolder(folder, recursive)) {
    // An absent asset is skipped, but a content fault is thrown on and ends the whole call.
    if (const Asset* a = LoadPath(path, defaultType)) out.push_back(a);
  }
  return out;
}

// Gives AssetRef a lookup that does not throw AssetError: a fault is logged and comes back as
// nullptr. No default type is passed here, so an asset not yet cached has to name its own.
const Asset* ResolveAssetPath(const std::string& path) {
  try {
    return Resources::LoadPath(path);
  } catch (const AssetError& e) {
    Debug::LogError(e.what());
    return nullptr;
  }
}

void Asset::Fault(const std::string& member, const std::string& problem) const {
  throw AssetError(path_ + ".json: " + member + ": " + problem);
}

uint64_t AssetCacheGeneration() { return Resources::generation(); }

}  // namespace engine
