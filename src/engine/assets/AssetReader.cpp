/*
 * Turns JSON values into engine types and throws an AssetError with file and member path on a
 * mismatch. Lookups go through Find, which records the names asked for; what is left over becomes
 * the list of unknown members. Readers for nested objects share the top-level reader's lists and
 * add their leftovers when destroyed, so TakeUnknown has to run after the nested readers are gone.
 */
#include "engine/assets/AssetReader.h"

#include <cmath>

#include "engine/log/Debug.h"

namespace engine {

// Used for the top-level object: creates the two lists that nested readers then receive through
// the private constructor.
AssetReader::AssetReader(const nlohmann::json& node, std::string file, std::string where)
    : AssetReader(node, std::move(file), std::move(where), std::make_shared<std::vector<PendingRef>>(),
                  std::make_shared<std::vector<std::string>>()) {}

AssetReader::AssetReader(const nlohmann::json& node, std::string file, std::string where,
                         std::shared_ptr<std::vector<PendingRef>> refs,
                         std::shared_ptr<std::vector<std::string>> unknownSink)
    : node_(node), file_(std::move(file)), where_(std::move(where)), refs_(std::move(refs)),
      unknownSink_(std::move(unknownSink)) {
  if (!node_.is_object()) FailAt(where_.empty() ? "(top level)" : where_, "must be a JSON object");
}

AssetReader::~AssetReader() {
  // Nested objects hand their unknown members to the top-level reader.
  for (auto& m : UnknownMembers()) unknownSink_->push_back(m);
}

bool AssetReader::Has(std::string_view member) const { return node_.contains(std::string(member)); }

// The name is recorded even when the member is absent. A JSON null counts as absent: "speed": null
// keeps the default under Read and fails under Require.
const nlohmann::json* AssetReader::Find(std::string_view member) const {
  std::string key(member);
  read_.insert(key);
  auto it = node_.find(key);
  if (it == node_.end() || it->is_null()) return nullptr;
  return &*it;
}

// Inside "stats", member "hp" becomes "stats.hp"; at the top level it stays "hp".
std::string AssetReader::Where(std::string_view member) const {
  return where_.empty() ? std::string(member) : where_ + "." + std::string(member);
}

void AssetReader::Fail(std::string_view member, std::string_view problem) const { FailAt(Where(member), problem); }

void AssetReader::FailAt(const std::string& where, std::string_view problem) const {
  throw AssetError(file_ + ": " + where + ": " + std::string(problem));
}

void AssetReader::Warn(std::string_view member, std::string_view problem) const {
  Debug::LogWarning(file_ + ": " + Where(member) + ": " + std::string(problem));
}

std::vector<std::string> AssetReader::UnknownMembers() const {
  std::vector<std::string> out;
  for (auto it = node_.begin(); it != node_.end(); ++it) {
    // Only the top level has a type selector, so an unread "type" in a nested object is still
    // listed.
    if (where_.empty() && it.key() == "type") continue;
    if (!read_.count(it.key())) out.push_back(Where(it.key()));
  }
  return out;
}

std::vector<std::string> AssetReader::TakeUnknown() const {
  std::vector<std::string> out = UnknownMembers();
  // Marks every key as read once the leftovers are collected; otherwise the destructor would list
  // them again.
  read_.clear();
  for (auto it = node_.begin(); it != node_.end(); ++it) read_.insert(it.key());
  // Nested names already carry their full member path, so they are added unchanged.
  for (auto& m : *unknownSink_) out.push_back(m);
  unknownSink_->clear();
  return out;
}

void AssetReader::ReadValue(const nlohmann::json& v, const std::string& where, bool& out) const {
  if (!v.is_boolean()) FailAt(where, "must be true or false");
  out = v.get<bool>();
}

void AssetReader::ReadValue(const nlohmann::json& v, const std::string& where, std::vector<bool>& out) const {
  if (!v.is_array()) FailAt(where, "must be an array");
  out.assign(v.size(), false);
  for (size_t i = 0; i < v.size(); ++i) {
    // Elements of std::vector<bool> are proxies and cannot bind to bool&, so each goes through a
    // local.
    bool b = false;
    ReadValue(v[i], where + "[" + std::to_string(i) + "]", b);
    out[i] = b;
  }
}

void AssetReader::ReadValue(const nlohmann::json& v, const std::string& where, int& out) const {
  // A whole number written with a decimal point is accepted: 3.0 reads as 3, while 3.5 is refused.
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (d != std::floor(d)) FailAt(where, "must be a whole number");
    out = static_cast<int>(d);
    return;
  }
  if (!v.is_number_integer()) FailAt(where, "must be a whole number");
  // Read at 64 bits so the range test sees the value before it is narrowed: 3000000000 is refused
  // instead of wrapping.
  int64_t raw = v.get<int64_t>();
  if (raw < INT32_MIN || raw > INT32_MAX) FailAt(where, "is out of range");
  out = static_cast<int>(raw);
}

void AssetReader::ReadValue(const nlohmann::json& v, const std::string& where, int64_t& out) const {
  if (!v.is_number_integer()) FailAt(where, "must be a whole number");
  out = v.get<int64_t>();
}

void AssetReader::ReadValue(const nlohmann::json& v, const std::string& where, float& out) const {
  if (!v.is_number()) FailAt(where, "must be a number");
  out = v.get<float>();
  // Tested after the conversion, because a finite double such as 1e300 does not fit a float and
  // ends up infinite.
  if (!std::isfinite(out)) FailAt(where, "must be finite");
}

void AssetReader::ReadValue(const nlohmann::json& v, const std::string& where, double& out) const {
  if (!v.is_number()) FailAt(where, "must be a number");
  out = v.get<double>();
}

void AssetReader::ReadValue(const nlohmann::json& v, const std::string& where, std::string& out) const {
  if (!v.is_string()) FailAt(where, "must be a text");
  out = v.get<std::string>();
}

void AssetReader::ReadValue(const nlohmann::json& v, const std::string& where, Vector2& out) const {
  if (v.is_array() && v.size() == 2) {
    ReadValue(v[0], where + "[0]", out.x);
    ReadValue(v[1], where + "[1]", out.y);
    return;
  }
  if (v.is_object()) {
    // The object form goes through a nested reader, so a missing coordinate keeps its earlier
    // value and a stray key is reported as unknown.
    AssetReader r(v, file_, where, refs_, unknownSink_);
    r.Read("x", out.x).Read("y", out.y);
    return;
  }
  FailAt(where, "must be [x, y] or {\"x\":..,\"y\":..}");
}

void AssetReader::ReadValue(const nlohmann::json& v, const std::string& where, Vector3& out) const {
  if (v.is_array() && (v.size() == 2 || v.size() == 3)) {
    ReadValue(v[0], where + "[0]", out.x);
    ReadValue(v[1], where + "[1]", out.y);
    // The array form sets z even when only two numbers are given: [4, 5] gives (4, 5, 0). An
    // object without z leaves z as it was.
    out.z = 0.0f;
    if (v.size() == 3) ReadValue(v[2], where + "[2]", out.z);
    return;
  }
  if (v.is_object()) {
    AssetReader r(v, file_, where, refs_, unknownSink_);
    r.Read("x", out.x).Read("y", out.y).Read("z", out.z);
    return;
  }
  FailAt(where, "must be [x, y, z] or an object with x, y, z");
}

void AssetReader::ReadValue(const nlohmann::json& v, const std::string& where, Color& out) const {
  if (v.is_string()) {
    auto c = Color::FromHex(v.get<std::string>());
    if (!c) FailAt(where, "must be a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
    out = *c;
    return;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    ReadValue(v[0], where + "[0]", out.r);
    ReadValue(v[1], where + "[1]", out.g);
    ReadValue(v[2], where + "[2]", out.b);
    // Three numbers mean an opaque colour, whatever alpha was there before.
    out.a = 1.0f;
    if (v.size() == 4) ReadValue(v[3], where + "[3]", out.a);
    return;
  }
  if (v.is_object()) {
    AssetReader r(v, file_, where, refs_, unknownSink_);
    r.Read("r", out.r).Read("g", out.g).Read("b", out.b).Read("a", out.a);
    return;
  }
  FailAt(where, "must be \"#RRGGBB\", [r, g, b(, a)] or {r, g, b, a}");
}

}  // namespace engine
