/*
 * Converts between the JSON callers use and the stored form, and edits the stored tree. Values
 * enter through ToStored, which turns arrays into objects and prunes nulls and empties; they leave
 * through ToOutgoing, which rebuilds arrays. Set and Load keep the root an object and leave no
 * empty object below it, which Get relies on. Set does not validate, so ValueProblem has to come
 * first.
 */
#include "platform/database/JsonTree.h"

#include <vector>

namespace platform {

using nlohmann::json;

namespace {
// Null when nothing is left to keep.
json ToStored(const json& v) {
  if (v.is_array()) {
    json out = json::object();
    for (size_t i = 0; i < v.size(); ++i) {
      json child = ToStored(v[i]);
      // A dropped element leaves a gap and the others keep their positions: ["a", null, "c"] is
      // stored as {"0": "a", "2": "c"}.
      if (!child.is_null()) out[std::to_string(i)] = std::move(child);
    }
    return out.empty() ? json() : out;
  }
  if (v.is_object()) {
    json out = json::object();
    for (auto it = v.begin(); it != v.end(); ++it) {
      json child = ToStored(it.value());
      if (!child.is_null()) out[it.key()] = std::move(child);
    }
    return out.empty() ? json() : out;
  }
  return v;
}

// The position a key names when it is written the one canonical way ("0", "12", not "012").
std::optional<size_t> Position(const std::string& key) {
  // At most nine digits keeps the sum below 1,000,000,000, so it cannot overflow.
  if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
  size_t n = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<size_t>(c - '0');
  }
  return n;
}

json ToOutgoing(const json& v) {
  if (!v.is_object()) return v;
  bool isList = !v.empty();
  for (auto it = v.begin(); it != v.end() && isList; ++it) {
    auto pos = Position(it.key());
    // One key at or past the member count means a gap: {"0", "2"} has size 2, and 2 is not below
    // 2, so it stays an object.
    isList = pos && *pos < v.size();
  }
  if (isList) {
    // Distinct canonical keys all below the size cover every position exactly once.
    json out = json::array();
    for (size_t i = 0; i < v.size(); ++i) out.push_back(ToOutgoing(v.at(std::to_string(i))));
    return out;
  }
  json out = json::object();
  for (auto it = v.begin(); it != v.end(); ++it) out[it.key()] = ToOutgoing(it.value());
  return out;
}

std::string CheckValue(const json& v, size_t depth, const std::string& where) {
  if (!v.is_object() && !v.is_array()) return {};
  // Only containers count here: at depth 32 a plain value has already passed, while an object or
  // array is refused, even an empty one. This also bounds the recursion.
  if (depth >= kMaxDatabaseDepth) return "the value at " + where + " is nested deeper than 32 levels";
  if (v.is_array()) {
    for (const auto& child : v) {
      if (std::string p = CheckValue(child, depth + 1, where); !p.empty()) return p;
    }
    return {};
  }
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (std::string p = KeyProblem(it.key()); !p.empty()) return p + " (inside the value at " + where + ")";
    if (std::string p = CheckValue(it.value(), depth + 1, where); !p.empty()) return p;
  }
  return {};
}
}  // namespace

std::string JsonTree::ValueProblem(const DatabasePath& path, const json& value) {
  return CheckValue(value, path.depth(), path.ToString());
}

std::string JsonTree::Load(const json& stored) {
  if (!stored.is_object()) return "the top level is not a JSON object";
  // Checked before root_ is touched, so a refused tree leaves the current one in place.
  if (std::string p = ValueProblem(DatabasePath(), stored); !p.empty()) return p;
  json tree = ToStored(stored);
  root_ = tree.is_null() ? json::object() : std::move(tree);
  return {};
}

std::optional<json> JsonTree::Get(const DatabasePath& path) const {
  const json* node = &root_;
  for (const auto& key : path.keys()) {
    if (!node->is_object()) return std::nullopt;
    auto it = node->find(key);
    if (it == node->end()) return std::nullopt;
    node = &*it;
  }
  // Set and Load prune empty objects below the root, so this is the root of an empty tree.
  if (node->is_object() && node->empty()) return std::nullopt;
  return ToOutgoing(*node);
}

void JsonTree::Set(const DatabasePath& path, const json& value) {
  json stored = ToStored(value);
  if (path.isRoot()) {
    root_ = stored.is_null() || !stored.is_object() ? json::object() : std::move(stored);
    return;
  }
  const auto& keys = path.keys();
  if (stored.is_null()) {
    // Remove, then drop every parent the removal left empty.
    std::vector<json*> chain{&root_};
    // Collects the parents of the last key, chain[i] being reached by keys[i - 1]. A missing or
    // plain value on the way means nothing is stored there, and nothing changes.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
      json* node = chain.back();
      auto it = node->find(keys[i]);
      if (it == node->end() || !it->is_object()) return;
      chain.push_back(&*it);
    }
    chain.back()->erase(keys.back());
    // Works from the deepest parent up, so no pointer still needed is erased. Removing users/a/x,
    // its only entry, erases "a" from users and then "users" from the root, which itself stays.
    for (size_t i = chain.size() - 1; i > 0 && chain[i]->empty(); --i) chain[i - 1]->erase(keys[i - 1]);
    return;
  }
  json* node = &root_;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    // Indexing creates a missing member as null, which the next line turns into an object along
    // with any plain value in the way.
    json& child = (*node)[keys[i]];
    if (!child.is_object()) child = json::object();
    node = &child;
  }
  (*node)[keys.back()] = std::move(stored);
}

}  // namespace platform
