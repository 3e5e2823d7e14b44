/*
 * Reads the members of a JSON object into C++ variables, with the target's type choosing the
 * conversion. Read and Require find the member and pass it to a ReadValue overload; containers and
 * structs call ReadValue again for their parts, extending the member path at each level. Asset
 * references are only noted on the way, in a list shared by the whole tree of readers, so the
 * loader can check them once the file is read.
 */
#pragma once
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serial/Archive.h"
#include "engine/util/EnumNames.h"

namespace engine {

// Declared ahead because the concept below needs the name before the class exists.
class AssetReader;

// Types with `void Read(AssetReader&)` are read as nested JSON objects.
template <typename T>
concept ReadableStruct = requires(T& t, AssetReader& r) { t.Read(r); };

// Reads the members of one JSON object of an asset file. Every read names its member, so
// errors say "file: member: problem". Members never read are reported as unknown (a
// warning) when the reader finishes.
class AssetReader {
 public:
  // `where` is the member path of this object inside the file ("" for the top level).
  AssetReader(const nlohmann::json& node, std::string file, std::string where = {});
  ~AssetReader();
  // The destructor hands over unread members, so a copy would report them a second time.
  AssetReader(const AssetReader&) = delete;
  AssetReader& operator=(const AssetReader&) = delete;

  const std::string& file() const { return file_; }
  const nlohmann::json& json() const { return node_; }
  bool Has(std::string_view member) const;

  // Optional member: absent leaves `out` at its default.
  template <typename T>
  AssetReader& Read(std::string_view member, T& out) {
    // For a std::vector<Vector2> member "points", a bad x in the second entry is reported at
    // "points[1][0]", as each level adds its own part to the path.
    if (const nlohmann::json* v = Find(member)) ReadValue(*v, Where(member), out);
    return *this;
  }
  // Required member: absent is an error.
  template <typename T>
  AssetReader& Require(std::string_view member, T& out) {
    const nlohmann::json* v = Find(member);
    // Fail does not return, so v is not null below.
    if (!v) Fail(member, "is required");
    ReadValue(*v, Where(member), out);
    return *this;
  }

  // Validation helpers; each throws AssetError naming the member.
  [[noreturn]] void Fail(std::string_view member, std::string_view problem) const;
  void Check(bool ok, std::string_view member, std::string_view problem) const {
    if (!ok) Fail(member, problem);
  }
  // Both ends are allowed: with lo 1 and hi 10, 10 passes and 12 fails with "must be in [1, 10],
  // is 12".
  template <typename T>
  void Range(std::string_view member, T value, T lo, T hi) const {
    if (value < lo || value > hi) Fail(member, "must be in [" + Str(lo) + ", " + Str(hi) + "], is " + Str(value));
  }
  template <typename T>
  void Min(std::string_view member, T value, T lo) const {
    if (value < lo) Fail(member, "must be at least " + Str(lo) + ", is " + Str(value));
  }
  template <typename T>
  void Positive(std::string_view member, T value) const {
    // Written as a negated comparison so that NaN fails too; value <= T{} would let it through.
    if (!(value > T{})) Fail(member, "must be positive, is " + Str(value));
  }
  void Warn(std::string_view member, std::string_view problem) const;

  // Members present in the file that nobody read (the "type" selector excepted).
  std::vector<std::string> UnknownMembers() const;

  // References found while reading, checked by the loader once the file is read.
  using PendingRef = engine::PendingRef;
  const std::vector<PendingRef>& references() const { return *refs_; }

  // --- value conversion (public for nested readers and tests) ---------------------------
  void ReadValue(const nlohmann::json& v, const std::string& where, bool& out) const;
  void ReadValue(const nlohmann::json& v, const std::string& where, int& out) const;
  void ReadValue(const nlohmann::json& v, const std::string& where, int64_t& out) const;
  void ReadValue(const nlohmann::json& v, const std::string& where, float& out) const;
  void ReadValue(const nlohmann::json& v, const std::string& where, double& out) const;
  void ReadValue(const nlohmann::json& v, const std::string& where, std::string& out) const;
  void ReadValue(const nlohmann::json& v, const std::string& where, Vector2& out) const;
  void ReadValue(const nlohmann::json& v, const std::string& where, Vector3& out) const;
  void ReadValue(const nlohmann::json& v, const std::string& where, Color& out) const;
  // Takes the value as it stands. Keys inside it are not tracked, so none of them is reported as
  // unknown.
  void ReadValue(const nlohmann::json& v, const std::string& where, nlohmann::json& out) const { out = v; }
  void ReadValue(const nlohmann::json& v, const std::string& where, std::vector<bool>& out) const;

  template <typename E>
    requires std::is_enum_v<E>
  void ReadValue(const nlohmann::json& v, const std::string& where, E& out) const {
    using U = std::underlying_type_t<E>;
    // Enums with a name table accept a listed name or a member's number; those without one take
    // integers only.
    if constexpr (EnumTraits<E>::defined) {
      if (v.is_string()) {
        auto e = EnumFromName<E>(v.get<std::string>());
        if (!e) FailAt(where, "'" + v.get<std::string>() + "' is not a known name");
        out = *e;
        return;
      }
      if (v.is_number_integer()) {
        auto raw = v.get<int64_t>();
        if (!EnumIsMember<E>(static_cast<U>(raw))) FailAt(where, std::to_string(raw) + " is not a known value");
        out = static_cast<E>(raw);
        return;
      }
      FailAt(where, "must be a name or a number");
    } else {
      if (!v.is_number_integer()) FailAt(where, "must be an integer");
      out = static_cast<E>(v.get<int64_t>());
    }
  }

  template <typename T>
  void ReadValue(const nlohmann::json& v, const std::string& where, std::vector<T>& out) const {
    if (!v.is_array()) FailAt(where, "must be an array");
    // Cleared first so every element starts from T's defaults; resize alone would keep old
    // elements, and members absent from the file would retain their earlier values.
    out.clear();
    out.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i) ReadValue(v[i], where + "[" + std::to_string(i) + "]", out[i]);
  }

  template <typename T, size_t N>
  void ReadValue(const nlohmann::json& v, const std::string& where, std::array<T, N>& out) const {
    // The length must match exactly. Elements are not reset first, so a struct element keeps its
    // preset value for a member the file leaves out.
    if (!v.is_array() || v.size() != N) FailAt(where, "must be an array of " + std::to_string(N));
    for (size_t i = 0; i < N; ++i) ReadValue(v[i], where + "[" + std::to_string(i) + "]", out[i]);
  }

  template <typename T>
  void ReadValue(const nlohmann::json& v, const std::string& where, std::optional<T>& out) const {
    // Reached for a null inside an array or map, for example. A null object member does not get
    // this far through Read, because Find treats it as absent and the optional stays as it was.
    if (v.is_null()) {
      out.reset();
      return;
    }
    // Converted into a temporary, so a failure leaves the old value in place.
    T t{};
    ReadValue(v, where, t);
    out = std::move(t);
  }

  template <typename T>
  void ReadValue(const nlohmann::json& v, const std::string& where, std::map<std::string, T>& out) const {
    if (!v.is_object()) FailAt(where, "must be an object");
    out.clear();
    // Indexing with the key creates a default T, which is then filled in place. Key "a" under
    // "drops" is reported as "drops.a".
    for (auto it = v.begin(); it != v.end(); ++it) ReadValue(it.value(), where + "." + it.key(), out[it.key()]);
  }

  // Nothing is loaded here. A null or an empty text gives an empty reference that is not checked
  // later; any other path is queued with its member path, a test for the target's type and the
  // type's identity, from which the loader finds a default type name.
  template <typename T>
  void ReadValue(const nlohmann::json& v, const std::string& where, AssetRef<T>& out) const {
    if (v.is_null()) {
      out = AssetRef<T>();
      return;
    }
    if (!v.is_string()) FailAt(where, "must be an asset path");
    std::string path = v.get<std::string>();
    if (!path.empty()) {
      refs_->push_back({where, path, [](const Asset* a) { return dynamic_cast<const T*>(a) != nullptr; },
                        &typeid(T)});
    }
    out = AssetRef<T>(std::move(path));
  }

  template <ReadableStruct T>
  void ReadValue(const nlohmann::json& v, const std::string& where, T& out) const {
    if (!v.is_object()) FailAt(where, "must be an object");
    // Shares both lists, so references found at any depth reach the top-level reader. The child is
    // destroyed on return, which is when its unread members are handed over.
    AssetReader child(v, file_, where, refs_, unknownSink_);
    out.Read(child);
  }

  [[noreturn]] void FailAt(const std::string& where, std::string_view problem) const;

 private:
  AssetReader(const nlohmann::json& node, std::string file, std::string where,
              std::shared_ptr<std::vector<PendingRef>> refs,
              std::shared_ptr<std::vector<std::string>> unknownSink);
  const nlohmann::json* Find(std::string_view member) const;
  std::string Where(std::string_view member) const;
  // Floats use %g so that messages stay short: 0.5 prints as "0.5", where std::to_string would
  // give "0.500000".
  template <typename T>
  static std::string Str(T v) {
    if constexpr (std::is_floating_point_v<T>) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
      return buf;
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(v);
    } else {
      return std::string(v);
    }
  }

  // A reference, not a copy: the parsed JSON must outlive the reader.
  const nlohmann::json& node_;
  std::string file_;
  std::string where_;
  // Names asked for so far, present in the file or not. Mutable because lookups are const.
  mutable std::set<std::string, std::less<>> read_;
  std::shared_ptr<std::vector<PendingRef>> refs_;
  std::shared_ptr<std::vector<std::string>> unknownSink_;


 public:
  // The loader's final call: every unknown member of this object and its nested objects,
  // each reported once.
  std::vector<std::string> TakeUnknown() const;
};

}  // namespace engine
