#pragma once
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/util/EnumNames.h"
#include "game/shell/save/Grid2D.h"
#include "game/shell/save/OrderedMap.h"

// The JSON form of save records. Records list their members in a fixed order through
// `void Write(savejson::Writer&) const` and read them back with `void Read(savejson::Reader&)`;
// a member absent from the text keeps the value the record was constructed with, and
// members the record does not know are ignored. Everything that does not fit the record
// (a wrong type, a wrong array length, an index out of range) throws SaveFormatError naming
// the member path, so a damaged file is refused as a whole and never half-read.
namespace savejson {

// Insertion-ordered objects: members are written in the order the record lists them.
using Json = nlohmann::ordered_json;

class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Reader;
class Writer;

// Old records of earlier releases are only ever read.
template <typename T>
concept Readable = requires(T& t, Reader& r) { t.Read(r); };
template <typename T>
concept Writable = requires(const T& t, Writer& w) { t.Write(w); };
template <typename T>
concept Record = Readable<T> && Writable<T>;

namespace detail {
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsArray : std::false_type {};
template <typename T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <typename T>
struct IsGrid : std::false_type {};
template <typename T>
struct IsGrid<Grid2D<T>> : std::true_type {};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V>
struct IsMap<OrderedMap<K, V>> : std::true_type {};

std::string Member(const std::string& where, std::string_view member);
std::string Element(const std::string& where, size_t index);
}  // namespace detail

[[noreturn]] void FailAt(const std::string& where, std::string_view problem);

// Parses a whole save text; malformed JSON throws SaveFormatError.
Json Parse(std::string_view text);
// Indented (device files) or compact (the cloud copy) UTF-8 text.
std::string Dump(const Json& json, bool indented);

// --- scalars -----------------------------------------------------------------------------
void ReadScalar(const Json& v, const std::string& where, bool& out);
void ReadScalar(const Json& v, const std::string& where, int& out);
void ReadScalar(const Json& v, const std::string& where, float& out);
void ReadScalar(const Json& v, const std::string& where, double& out);
// A text member; null reads as the empty text.
void ReadScalar(const Json& v, const std::string& where, std::string& out);
Json WriteScalar(bool v, const std::string& where);
Json WriteScalar(int v, const std::string& where);
// Non-finite numbers have no JSON form; they are written as 0 (NaN) or the largest finite
// value, with a warning, so that the file stays readable.
Json WriteScalar(float v, const std::string& where);
Json WriteScalar(double v, const std::string& where);
Json WriteScalar(const std::string& v, const std::string& where);

// Dictionary keys: text as is, integers as decimal text, enumerations by member name (a
// decimal member value is accepted on reading too).
template <typename K>
K ReadKey(const std::string& key, const std::string& where);
template <>
std::string ReadKey<std::string>(const std::string& key, const std::string& where);
template <>
int ReadKey<int>(const std::string& key, const std::string& where);

template <typename K>
std::string WriteKey(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_enum_v<K>) {
    return std::string(engine::EnumName(key));
  } else {
    return std::to_string(key);
  }
}

template <typename E>
  requires std::is_enum_v<E>
E ReadEnumKey(const std::string& key, const std::string& where) {
  if (auto e = engine::EnumFromName<E>(key)) return *e;
  int raw = ReadKey<int>(key, where);
  if (!engine::EnumIsMember<E>(static_cast<std::underlying_type_t<E>>(raw))) {
    FailAt(where, "'" + key + "' is not a known key");
  }
  return static_cast<E>(raw);
}

// --- any value ---------------------------------------------------------------------------
template <typename T>
void ReadValue(const Json& v, const std::string& where, T& out);
template <typename T>
Json WriteValue(const T& value, const std::string& where);

// Reads the members of one JSON object.
class Reader {
 public:
  // Throws SaveFormatError when `node` is not an object.
  Reader(const Json& node, std::string where);

  const Json& json() const { return node_; }
  const std::string& where() const { return where_; }
  bool Has(std::string_view member) const;

  // Absent keeps `out` as it is.
  template <typename T>
  Reader& Read(std::string_view member, T& out) {
    if (const Json* v = Find(member)) ReadValue(*v, detail::Member(where_, member), out);
    return *this;
  }

  [[noreturn]] void Fail(std::string_view member, std::string_view problem) const;
  // Index checks: a value outside [lo, hi] is damage.
  void Range(std::string_view member, int value, int lo, int hi) const;
  void Min(std::string_view member, int value, int lo) const;

 private:
  const Json* Find(std::string_view member) const;

  const Json& node_;
  std::string where_;
};

// Writes the members of one JSON object, in call order.
class Writer {
 public:
  // `node` becomes an empty object.
  Writer(Json& node, std::string where);

  template <typename T>
  Writer& Write(std::string_view member, const T& value) {
    node_[std::string(member)] = WriteValue(value, detail::Member(where_, member));
    return *this;
  }

 private:
  Json& node_;
  std::string where_;
};

template <typename T>
void ReadValue(const Json& v, const std::string& where, T& out) {
  if constexpr (detail::IsOptional<T>::value) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    typename T::value_type inner{};
    ReadValue(v, where, inner);
    out = std::move(inner);
  } else if constexpr (Readable<T>) {
    Reader r(v, where);
    out.Read(r);
  } else if constexpr (detail::IsVector<T>::value) {
    if (!v.is_array()) FailAt(where, "must be an array");
    T items;
    items.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      typename T::value_type item{};
      ReadValue(v[i], detail::Element(where, i), item);
      items.push_back(std::move(item));
    }
    out = std::move(items);
  } else if constexpr (detail::IsArray<T>::value) {
    if (!v.is_array()) FailAt(where, "must be an array");
    if (v.size() != out.size()) {
      FailAt(where, "must hold " + std::to_string(out.size()) + " entries, holds " + std::to_string(v.size()));
    }
    T items{};
    for (size_t i = 0; i < items.size(); ++i) ReadValue(v[i], detail::Element(where, i), items[i]);
    out = items;
  } else if constexpr (detail::IsGrid<T>::value) {
    using Cell = decltype(std::declval<T>().Get(0, 0));
    if (!v.is_array()) FailAt(where, "must be an array of rows");
    const size_t rows = v.size();
    size_t cols = 0;
    for (size_t r = 0; r < rows; ++r) {
      if (!v[r].is_array()) FailAt(detail::Element(where, r), "must be an array");
      if (r == 0) cols = v[r].size();
      if (v[r].size() != cols) FailAt(detail::Element(where, r), "rows must all have the same length");
    }
    if (rows > 4096 || cols > 4096) FailAt(where, "is too large");
    T grid(static_cast<int>(rows), static_cast<int>(cols));
    for (size_t r = 0; r < rows; ++r) {
      for (size_t c = 0; c < cols; ++c) {
        Cell cell{};
        ReadValue(v[r][c], detail::Element(detail::Element(where, r), c), cell);
        grid.Set(static_cast<int>(r), static_cast<int>(c), cell);
      }
    }
    out = std::move(grid);
  } else if constexpr (detail::IsMap<T>::value) {
    using K = std::decay_t<decltype(std::declval<T>().begin()->first)>;
    if (!v.is_object()) FailAt(where, "must be an object");
    T map;
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string at = detail::Member(where, it.key());
      K key;
      if constexpr (std::is_enum_v<K>) {
        key = ReadEnumKey<K>(it.key(), at);
      } else {
        key = ReadKey<K>(it.key(), at);
      }
      typename T::value_type::second_type value{};
      ReadValue(it.value(), at, value);
      map.Set(key, std::move(value));
    }
    out = std::move(map);
  } else {
    ReadScalar(v, where, out);
  }
}

template <typename T>
Json WriteValue(const T& value, const std::string& where) {
  if constexpr (detail::IsOptional<T>::value) {
    return value ? WriteValue(*value, where) : Json(nullptr);
  } else if constexpr (Writable<T>) {
    Json node;
    Writer w(node, where);
    value.Write(w);
    return node;
  } else if constexpr (detail::IsVector<T>::value || detail::IsArray<T>::value) {
    Json arr = Json::array();
    size_t i = 0;
    for (const auto& item : value) {
      arr.push_back(WriteValue<typename T::value_type>(item, detail::Element(where, i++)));
    }
    return arr;
  } else if constexpr (detail::IsGrid<T>::value) {
    Json rows = Json::array();
    for (int r = 0; r < value.rows(); ++r) {
      Json row = Json::array();
      for (int c = 0; c < value.cols(); ++c) row.push_back(WriteValue(value.Get(r, c), where));
      rows.push_back(std::move(row));
    }
    return rows;
  } else if constexpr (detail::IsMap<T>::value) {
    Json obj = Json::object();
    for (const auto& [key, item] : value) {
      std::string name = WriteKey(key);
      obj[name] = WriteValue(item, detail::Member(where, name));
    }
    return obj;
  } else {
    return WriteScalar(value, where);
  }
}

// A whole record to and from text.
template <Writable T>
std::string ToText(const T& record, bool indented) {
  return Dump(WriteValue(record, ""), indented);
}
template <Readable T>
void FromText(std::string_view text, T& record) {
  ReadValue(Parse(text), "", record);
}

}  // namespace savejson
