/*
 * Turns C++ values into JSON and back and tests them against a Rule, with the codec picked at
 * compile time from the value's type. Containers and records do not handle inner values alone:
 * they pass them back to the Archive through ReadEntry, WriteValue, CheckValue or Visit, which is
 * how nested types compose. EnterIndex, EnterKey and EnterObject tell the Archive where it stands,
 * so they must stay paired with Leave or LeaveObject. Container reads fill a local and assign
 * `out` last, so a throw part-way leaves the old value. Dictionaries add a second set of codecs
 * for their keys, which JSON can hold as text alone.
 */
#pragma once
// Part of Archive.h, which includes it after the Archive class: include that instead.
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/util/EnumNames.h"
#include "engine/util/Grid2D.h"
#include "engine/util/OrderedMap.h"

namespace engine {

// Every codec: `kNullable` (a JSON null is a value of this kind rather than "absent"),
// `Read` (throws through Archive::Unfit / UnknownIndex), `Write` and `Check`.

template <>
struct Codec<bool> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, bool& out, const Rule&) {
    // There is no coercion: 0, 1 and "true" are refused. The line below relies on Unfit not
    // returning.
    if (!v.is_boolean()) a.Unfit(v, "must be true or false");
    out = v.get<bool>();
  }
  static Json Write(Archive&, const bool& v) { return v; }
  static void Check(Archive&, const bool&, const Rule&) {}
};

// Whole numbers of any width; a whole value written as a float ("3.0") is accepted.
template <typename T>
  requires(std::integral<T> && !std::same_as<T, bool>)
struct Codec<T> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, T& out, const Rule& rule) {
    // The order of the branches matters: the library's is_number_integer() is also true for
    // unsigned values, and reading a large one as int64_t would wrap. A non-negative literal is
    // parsed as unsigned, a negative one as signed.
    if (v.is_number_unsigned()) {
      const auto raw = v.get<uint64_t>();
      // Compared at 64 bits, before narrowing: for a uint8_t, 300 is above 255 and is refused,
      // where a cast first would have made it 44.
      if (raw > static_cast<uint64_t>(std::numeric_limits<T>::max())) a.Unfit(v, "is out of range");
      out = static_cast<T>(raw);
    } else if (v.is_number_integer()) {
      const auto raw = v.get<int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (raw < 0) a.Unfit(v, "is out of range");
      } else {
        // Both limits are widened to int64_t, which holds every signed T, so the comparison itself
        // cannot overflow: for an int8_t, -129 is below -128 and is refused.
        if (raw < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            raw > static_cast<int64_t>(std::numeric_limits<T>::max())) {
          a.Unfit(v, "is out of range");
        }
      }
      out = static_cast<T>(raw);
    } else if (v.is_number_float()) {
      const double d = v.get<double>();
      // The finite test is needed because infinity equals its own floor and would pass as whole.
      // 3.0 and -2.0 pass, 3.5 does not.
      if (!std::isfinite(d) || d != std::floor(d)) a.Unfit(v, "must be a whole number");
      if (d < static_cast<double>(std::numeric_limits<T>::min()) || d > static_cast<double>(std::numeric_limits<T>::max())) {
        a.Unfit(v, "is out of range");
      }
      out = static_cast<T>(d);
    } else {
      a.Unfit(v, "must be a whole number");
    }
    // The rule judges the converted value, not its JSON spelling, so 3 and 3.0 meet the same test.
    // `out` is already assigned at this point.
    a.Enforce(rule, v, rule.NumberProblem(static_cast<double>(out)));
  }
  static Json Write(Archive&, const T& v) { return v; }
  static void Check(Archive& a, const T& v, const Rule& rule) {
    // An empty text from NumberProblem means the rule is kept.
    if (std::string p = rule.NumberProblem(static_cast<double>(v)); !p.empty()) a.Problem(p);
  }
};

namespace codec_detail {
// Takes the float unwidened, because 0.1f turned into a double becomes 0.10000000149011612 and the
// callee could no longer tell that a float was meant.
Json WriteFloat(Archive& a, float v);
Json WriteDouble(Archive& a, double v);
}  // namespace codec_detail

template <typename T>
  requires std::floating_point<T>
struct Codec<T> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, T& out, const Rule& rule) {
    if (!v.is_number()) a.Unfit(v, "must be a number");
    const double d = v.get<double>();
    // JSON text has no spelling for NaN or infinity, but a Json built in code can hold them.
    if (!std::isfinite(d)) a.Unfit(v, "must be finite");
    // Tested before the cast, since narrowing a value beyond the target's range is undefined. For
    // a float, 1e39 is above about 3.4e38 and is refused; for a double the test cannot fire, as
    // `d` is finite.
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) a.Unfit(v, "is out of range");
    out = static_cast<T>(d);
    // Judged after narrowing, so the rule sees the same rounded number that Check will see later.
    a.Enforce(rule, v, rule.NumberProblem(static_cast<double>(out)));
  }
  static Json Write(Archive& a, const T& v) {
    if constexpr (std::is_same_v<T, float>) {
      return codec_detail::WriteFloat(a, v);
    } else {
      return codec_detail::WriteDouble(a, static_cast<double>(v));
    }
  }
  static void Check(Archive& a, const T& v, const Rule& rule) {
    // Both tests run, so one value can be reported twice.
    if (!std::isfinite(v)) a.Problem("must be finite");
    if (std::string p = rule.NumberProblem(static_cast<double>(v)); !p.empty()) a.Problem(p);
  }
};

// A missing text is null: null reads as the empty text.
template <>
struct Codec<std::string> {
  static constexpr bool kNullable = true;
  static void Read(Archive& a, const Json& v, std::string& out, const Rule& rule) {
    if (v.is_null()) {
      out.clear();
    } else if (v.is_string()) {
      out = v.get<std::string>();
    } else {
      a.Unfit(v, "must be a text");
    }
    // A null is judged as the empty text, so a rule that refuses empty texts refuses null as well.
    a.Enforce(rule, v, rule.TextProblem(out));
  }
  // An empty text is written as "", so a null that was read does not come back as null.
  static Json Write(Archive&, const std::string& v) { return v; }
  static void Check(Archive& a, const std::string& v, const Rule& rule) {
    if (std::string p = rule.TextProblem(v); !p.empty()) a.Problem(p);
  }
};

// Enumerations with names are read by name or number; every enumeration is written as its
// number (the save form). A value that names no member is an unknown index.
template <typename E>
  requires std::is_enum_v<E>
struct Codec<E> {
  using U = std::underlying_type_t<E>;
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, E& out, const Rule& rule) {
    // Decided at compile time: an enumeration without names has no member list to test against and
    // is treated as its underlying number.
    if constexpr (EnumTraits<E>::defined) {
      if (v.is_string()) {
        auto e = EnumFromName<E>(v.get<std::string>());
        // An unknown name is reported through UnknownIndex, apart from a value of the wrong kind,
        // which goes to Unfit.
        if (!e) a.UnknownIndex(v, "'" + v.get<std::string>() + "' is not a known name");
        out = *e;
        return;
      }
      // Stricter than the codec for whole numbers: 3.0 is stored as a float and is refused here,
      // though an enumeration without names accepts it through Codec<U>.
      if (!v.is_number_integer()) a.Unfit(v, "must be a name or a number");
      const auto raw = v.get<int64_t>();
      if (!EnumIsMember<E>(static_cast<U>(raw))) a.UnknownIndex(v, std::to_string(raw) + " is not a known value");
      out = static_cast<E>(raw);
    } else {
      U raw{};
      // This is the one path on which an enumeration's rule is applied; the named branch tests
      // membership instead.
      Codec<U>::Read(a, v, raw, rule);
      out = static_cast<E>(raw);
    }
  }
  static Json Write(Archive&, const E& v) { return static_cast<U>(v); }
  static void Check(Archive& a, const E& v, const Rule&) {
    if constexpr (EnumTraits<E>::defined) {
      // Without names any number passes.
      if (!EnumIsMember<E>(static_cast<U>(v))) a.Problem("is not a known value");
    }
  }
};

template <typename T>
struct Codec<std::optional<T>> {
  static constexpr bool kNullable = true;
  static void Read(Archive& a, const Json& v, std::optional<T>& out, const Rule& rule) {
    // Null replaces an earlier value and skips the rule, which applies to a held value alone.
    if (v.is_null()) {
      out.reset();
      return;
    }
    // Read straight into the inner value: a value that does not fit leaves the optional as
    // it was (none, for a fresh record), not a fresh inner record.
    T inner = out ? *out : T{};
    Codec<T>::Read(a, v, inner, rule);
    // Reached only if the inner read did not throw.
    out = std::move(inner);
  }
  // An inner value that itself writes as null cannot be told from none when it is read back.
  static Json Write(Archive& a, const std::optional<T>& v) { return v ? a.WriteValue(*v) : Json(nullptr); }
  static void Check(Archive& a, const std::optional<T>& v, const Rule& rule) {
    if (v) a.CheckValue(*v, rule);
  }
};

// A list; with a Length rule its entries are slots: one that does not fit keeps its fresh
// value instead of being left out, and a list of the wrong length is cut or filled.
template <typename T>
struct Codec<std::vector<T>> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, std::vector<T>& out, const Rule& rule) {
    if (!v.is_array()) a.Unfit(v, "must be an array");
    const bool fixed = rule.length != Rule::kAnyLength;
    // The fresh value of a slot is what `out` held at that index, or T{} past its end. The lambda
    // refers to `out`, so `out` must stay untouched until the last line.
    auto freshAt = [&out](size_t i) -> T { return i < out.size() ? T(out[i]) : T{}; };
    std::vector<T> items;
    items.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
      T entry = fixed ? freshAt(i) : T{};
      a.EnterIndex(i);
      // An unfit entry of a free list is dropped and later ones move up: if the middle of three is
      // refused, two remain, the third now at index 1. In a fixed list it keeps its place, so
      // later slots do not shift.
      const bool fits = a.ReadEntry(v[i], entry, rule.Entry(), fixed);
      a.Leave();
      if (fits || fixed) items.push_back(std::move(entry));
    }
    if (fixed && items.size() != rule.length && !(rule.orEmpty && items.empty())) {
      // Built before the resize, because it reports how many entries were found.
      const std::string problem = "must hold " + std::to_string(rule.length) + (rule.orEmpty ? " entries or none" : " entries") +
                                  ", holds " + std::to_string(items.size());
      items.resize(rule.length, T{});
      // Replaces the T{} fill with the old slots. With length 4 and two entries read, slots 2 and
      // 3 come from `out`; with six entries read the resize cuts to 4 and this loop does not run.
      for (size_t i = v.size(); i < rule.length; ++i) items[i] = freshAt(i);
      a.Mended(v, problem, items);
    }
    out = std::move(items);
  }
  static Json Write(Archive& a, const std::vector<T>& v) {
    Json arr = Json::array();
    for (size_t i = 0; i < v.size(); ++i) {
      a.EnterIndex(i);
      // A vector<bool> has no real elements to refer to; the cast gives WriteValue a plain `const
      // T&` for it as for other types.
      arr.push_back(a.WriteValue(static_cast<const T&>(v[i])));
      a.Leave();
    }
    return arr;
  }
  static void Check(Archive& a, const std::vector<T>& v, const Rule& rule) {
    if (rule.length != Rule::kAnyLength && v.size() != rule.length && !(rule.orEmpty && v.empty())) {
      a.Problem("must hold " + std::to_string(rule.length) + " entries, holds " + std::to_string(v.size()));
    }
    // Entries are checked even when the length is wrong, so one pass reports both.
    for (size_t i = 0; i < v.size(); ++i) {
      a.EnterIndex(i);
      a.CheckValue(static_cast<const T&>(v[i]), rule.Entry());
      a.Leave();
    }
  }
};

// An array of known length: every entry is a slot.
template <typename T, size_t N>
struct Codec<std::array<T, N>> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, std::array<T, N>& out, const Rule& rule) {
    if (!v.is_array()) a.Unfit(v, "must be an array of " + std::to_string(N));
    // Starts from the current values, so slots the JSON does not reach keep them.
    std::array<T, N> items = out;
    for (size_t i = 0; i < N && i < v.size(); ++i) {
      a.EnterIndex(i);
      // The result can be ignored: the entry is read in place and there is no leaving out of a
      // slot.
      a.ReadEntry(v[i], items[i], rule.Entry(), true);
      a.Leave();
    }
    // With N = 3, [1, 2] sets two slots and keeps the third, while [1, 2, 3, 4] uses the first
    // three. Both are reported, together with the array that results.
    if (v.size() != N) {
      a.Mended(v, "must be an array of " + std::to_string(N) + ", holds " + std::to_string(v.size()), items);
    }
    out = items;
  }
  static Json Write(Archive& a, const std::array<T, N>& v) {
    Json arr = Json::array();
    for (size_t i = 0; i < N; ++i) {
      a.EnterIndex(i);
      arr.push_back(a.WriteValue(v[i]));
      a.Leave();
    }
    return arr;
  }
  static void Check(Archive& a, const std::array<T, N>& v, const Rule& rule) {
    for (size_t i = 0; i < N; ++i) {
      a.EnterIndex(i);
      a.CheckValue(v[i], rule.Entry());
      a.Leave();
    }
  }
};

// An array of rows, the first index outermost. With a Shape rule a grid of another shape
// keeps the cells it shares with the first shape named and fills the rest fresh.
template <typename T>
struct Codec<Grid2D<T>> {
  static constexpr bool kNullable = false;
  static constexpr size_t kMaxSide = 4096;

  static void Read(Archive& a, const Json& v, Grid2D<T>& out, const Rule& rule) {
    if (!v.is_array()) a.Unfit(v, "must be an array of rows");
    const size_t rows = v.size();
    size_t cols = 0;
    bool even = true;
    // Measures before reading anything. A row that is not an array counts as length 0 and also
    // clears `even`, so a lone such row does not pass as an empty one.
    for (size_t r = 0; r < rows; ++r) {
      const size_t len = v[r].is_array() ? v[r].size() : 0;
      if (!v[r].is_array()) even = false;
      if (r == 0) cols = len;
      if (len != cols) even = false;
    }
    int wantRows = static_cast<int>(rows), wantCols = static_cast<int>(cols);
    bool fits = even;
    // Any listed shape is accepted as it is; otherwise the first one becomes the target. With
    // shapes 2 x 3 and 3 x 3, a 4 x 3 input becomes 2 x 3 and its last two rows are not read.
    // Without a Shape rule there is no target to mend towards, so uneven rows are refused.
    if (!rule.shapes.empty()) {
      fits = false;
      for (const auto& [sr, sc] : rule.shapes) fits = fits || (even && sr == wantRows && sc == wantCols);
      if (!fits) std::tie(wantRows, wantCols) = rule.shapes.front();
    } else if (!even) {
      a.Unfit(v, "rows must all be arrays of the same length");
    }
    // Must come before the grid is built, since without a Shape rule its size is taken from the
    // JSON: 5000 rows are refused here.
    if (rows > kMaxSide || cols > kMaxSide) a.Unfit(v, "is too large");
    Grid2D<T> grid(wantRows, wantCols);
    for (int r = 0; r < wantRows; ++r) {
      // Seeds the target with the cells `out` already has, so whatever the JSON does not supply
      // has a fresh value.
      for (int c = 0; c < wantCols; ++c) grid.Set(r, c, out.Contains(r, c) ? out.Get(r, c) : T{});
    }
    // Bounded by the target and by the input. The inner loop asks the row for its own size, not
    // `cols`, because rows may be uneven here: a row of two in a 2 x 3 grid leaves its third cell
    // as seeded.
    for (int r = 0; r < wantRows && r < static_cast<int>(rows); ++r) {
      const Json& row = v[static_cast<size_t>(r)];
      // Skips before EnterIndex, so no Leave is owed.
      if (!row.is_array()) continue;
      a.EnterIndex(static_cast<size_t>(r));
      for (int c = 0; c < wantCols && c < static_cast<int>(row.size()); ++c) {
        // The grid is accessed through Get and Set, so the cell is read into a copy that starts
        // with the seeded value and is then put back.
        T cell = grid.Get(r, c);
        a.EnterIndex(static_cast<size_t>(c));
        a.ReadEntry(row[static_cast<size_t>(c)], cell, rule.CellRule(r, c), true);
        a.Leave();
        grid.Set(r, c, cell);
      }
      a.Leave();
    }
    // Comes after the cells, so that the mended grid passed on is complete.
    if (!fits) a.Mended(v, "must be " + ShapeText(rule) + ", is " + ReadShapeText(even, rows, cols), grid);
    out = std::move(grid);
  }
  static Json Write(Archive& a, const Grid2D<T>& v) {
    Json rows = Json::array();
    for (int r = 0; r < v.rows(); ++r) {
      Json row = Json::array();
      for (int c = 0; c < v.cols(); ++c) row.push_back(a.WriteValue(v.Get(r, c)));
      rows.push_back(std::move(row));
    }
    return rows;
  }
  static void Check(Archive& a, const Grid2D<T>& v, const Rule& rule) {
    // No shapes means that any shape fits.
    bool fits = rule.shapes.empty();
    for (const auto& [sr, sc] : rule.shapes) fits = fits || (sr == v.rows() && sc == v.cols());
    if (!fits) a.Problem("must be " + ShapeText(rule));
    for (int r = 0; r < v.rows(); ++r) {
      for (int c = 0; c < v.cols(); ++c) {
        a.EnterIndex(static_cast<size_t>(r));
        a.EnterIndex(static_cast<size_t>(c));
        a.CheckValue(v.Get(r, c), rule.CellRule(r, c));
        a.Leave();
        a.Leave();
      }
    }
  }

 private:
  // Lists the allowed shapes for a message, such as "2 x 3 or 3 x 3".
  static std::string ShapeText(const Rule& rule) {
    std::string out;
    for (size_t i = 0; i < rule.shapes.size(); ++i) {
      out += (i == 0 ? "" : " or ") + std::to_string(rule.shapes[i].first) + " x " + std::to_string(rule.shapes[i].second);
    }
    return out;
  }
  // Says "3 rows of different lengths" when the rows are uneven or one is not an array, since no
  // column count would be true then.
  static std::string ReadShapeText(bool even, size_t rows, size_t cols) {
    if (!even) return std::to_string(rows) + " rows of different lengths";
    return std::to_string(rows) + " x " + std::to_string(cols);
  }
};

// Dictionary keys: texts as they stand, whole numbers in decimal, enumerations by member
// name (a member's number is accepted on reading too). nullopt: no key of this kind.
template <typename K>
struct KeyCodec;

template <>
struct KeyCodec<std::string> {
  static std::optional<std::string> Read(const std::string& key) { return key; }
  static std::string Write(const std::string& key) { return key; }
  // Not used for judging text keys, but it must exist: ReadDictionary chooses between text and
  // number with a plain conditional, so both sides are compiled for every key type.
  static double Number(const std::string&) { return 0; }
  static constexpr bool kText = true;
};

template <>
struct KeyCodec<int> {
  static std::optional<int> Read(const std::string& key);
  static std::string Write(int key) { return std::to_string(key); }
  static double Number(int key) { return key; }
  static constexpr bool kText = false;
};

template <typename E>
  requires std::is_enum_v<E>
struct KeyCodec<E> {
  static std::optional<E> Read(const std::string& key) {
    // Names are tried first; a key such as "2" is then accepted only if 2 is a member.
    if (auto e = EnumFromName<E>(key)) return e;
    auto raw = KeyCodec<int>::Read(key);
    if (!raw || !EnumIsMember<E>(static_cast<std::underlying_type_t<E>>(*raw))) return std::nullopt;
    return static_cast<E>(*raw);
  }
  // Keys are written by name, whereas Codec<E> writes an enumeration value as its number.
  static std::string Write(E key) { return std::string(EnumName(key)); }
  static double Number(E key) { return static_cast<double>(key); }
  static constexpr bool kText = false;
};

namespace codec_detail {

// Reads every entry of a JSON object into `put(key, value)`; an entry whose key or value
// does not fit is left out.
template <typename K, typename V, typename Put>
void ReadDictionary(Archive& a, const Json& v, const Rule& rule, Put put) {
  if (!v.is_object()) a.Unfit(v, "must be an object");
  for (auto it = v.begin(); it != v.end(); ++it) {
    // Entered before the key is judged, so a problem with the key is reported at its own place.
    a.EnterKey(it.key());
    std::optional<K> key = KeyCodec<K>::Read(it.key());
    std::string keyProblem;
    if (!key) {
      keyProblem = "'" + it.key() + "' is not a known key";
    } else if (rule.keys) {
      // A text key is judged as text, other kinds by their number, so an enumeration key falls
      // under the same number rule as an int key.
      keyProblem = KeyCodec<K>::kText ? rule.keys->TextProblem(it.key()) : rule.keys->NumberProblem(KeyCodec<K>::Number(*key));
    }
    if (!keyProblem.empty()) {
      // A key the content does not know drops its entry like any index would.
      a.LeaveOut(Json(it.key()), keyProblem);
      // The `continue` skips the Leave further down, so this path needs its own.
      a.Leave();
      continue;
    }
    // Starts from V{} and not from an entry the destination holds under this key, unlike the slots
    // of fixed lists.
    V value{};
    const bool fits = a.ReadEntry(it.value(), value, rule.Entry(), false);
    a.Leave();
    if (fits) put(std::move(*key), std::move(value));
  }
}

}  // namespace codec_detail

template <typename K, typename V>
struct Codec<OrderedMap<K, V>> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, OrderedMap<K, V>& out, const Rule& rule) {
    OrderedMap<K, V> map;
    // The result replaces the old map and is not merged into it: keys missing from the JSON are
    // gone afterwards.
    codec_detail::ReadDictionary<K, V>(a, v, rule, [&map](K key, V value) { map.Set(key, std::move(value)); });
    out = std::move(map);
  }
  static Json Write(Archive& a, const OrderedMap<K, V>& v) {
    Json obj = Json::object();
    for (const auto& [key, item] : v) {
      std::string name = KeyCodec<K>::Write(key);
      a.EnterKey(name);
      Json written = a.WriteValue(item);
      a.Leave();
      // Json objects keep insertion order, so the file follows the order in which the map is
      // iterated.
      obj[name] = std::move(written);
    }
    return obj;
  }
  static void Check(Archive& a, const OrderedMap<K, V>& v, const Rule& rule) {
    for (const auto& [key, item] : v) {
      a.EnterKey(KeyCodec<K>::Write(key));
      a.CheckValue(item, rule.Entry());
      a.Leave();
    }
  }
};

template <typename V>
struct Codec<std::map<std::string, V>> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, std::map<std::string, V>& out, const Rule& rule) {
    std::map<std::string, V> map;
    codec_detail::ReadDictionary<std::string, V>(a, v, rule,
                                                 [&map](std::string key, V value) { map[key] = std::move(value); });
    out = std::move(map);
  }
  static Json Write(Archive& a, const std::map<std::string, V>& v) {
    Json obj = Json::object();
    // A std::map iterates by key, so the order of the file is lost: {"b": 1, "a": 2} is written
    // with "a" first.
    for (const auto& [key, item] : v) {
      a.EnterKey(key);
      Json written = a.WriteValue(item);
      a.Leave();
      obj[key] = std::move(written);
    }
    return obj;
  }
  static void Check(Archive& a, const std::map<std::string, V>& v, const Rule& rule) {
    for (const auto& [key, item] : v) {
      a.EnterKey(key);
      a.CheckValue(item, rule.Entry());
      a.Leave();
    }
  }
};

// Raw JSON, kept as it stands.
template <typename J>
  requires(std::same_as<J, Json> || std::same_as<J, nlohmann::json>)
struct Codec<J> {
  static constexpr bool kNullable = true;
  // The explicit conversion serves both types. With nlohmann::json the members end up sorted by
  // name, as that type does not keep insertion order.
  static void Read(Archive&, const Json& v, J& out, const Rule&) { out = J(v); }
  static Json Write(Archive&, const J& v) { return Json(v); }
  static void Check(Archive&, const J&, const Rule&) {}
};

// A record: a JSON object of the members its Visit describes.
template <Visitable T>
struct Codec<T> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, T& out, const Rule&) {
    if (!v.is_object()) a.Unfit(v, "must be an object");
    // The two pointers tell the modes apart: a source when reading, a target node when writing,
    // neither when checking. This lets a single Visit serve all three.
    a.EnterObject(&v, nullptr);
    // Works on `out` itself, without a local copy, so a throw part-way can leave some members
    // already changed.
    out.Visit(a);
    a.LeaveObject();
  }
  static Json Write(Archive& a, const T& v) {
    Json node = Json::object();
    // The Archive is handed the address of this local, so `node` must stay in place until
    // LeaveObject.
    a.EnterObject(nullptr, &node);
    // Visit describes; in writing mode it only reads the members.
    const_cast<T&>(v).Visit(a);
    a.LeaveObject();
    return node;
  }
  static void Check(Archive& a, const T& v, const Rule&) {
    a.EnterObject(nullptr, nullptr);
    // The cast is sound only while Visit leaves the members alone in this mode; changing a record
    // that was declared const would be undefined.
    const_cast<T&>(v).Visit(a);
    a.LeaveObject();
  }
};

// [x, y] or {"x": .., "y": ..}; written as [x, y].
template <>
struct Codec<Vector2> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, Vector2& out, const Rule& rule);
  static Json Write(Archive& a, const Vector2& v);
  static void Check(Archive&, const Vector2&, const Rule&) {}
};

// [x, y], [x, y, z] or an object with x, y, z; written as [x, y, z].
template <>
struct Codec<Vector3> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, Vector3& out, const Rule& rule);
  static Json Write(Archive& a, const Vector3& v);
  static void Check(Archive&, const Vector3&, const Rule&) {}
};

// "#RRGGBB", "#RRGGBBAA", [r, g, b(, a)] or {r, g, b, a}; written as [r, g, b, a].
template <>
struct Codec<Color> {
  static constexpr bool kNullable = false;
  static void Read(Archive& a, const Json& v, Color& out, const Rule& rule);
  static Json Write(Archive& a, const Color& v);
  static void Check(Archive&, const Color&, const Rule&) {}
};

// A path to another asset, checked once the file is read; null is no reference.
template <typename T>
struct Codec<AssetRef<T>> {
  static constexpr bool kNullable = true;
  static void Read(Archive& a, const Json& v, AssetRef<T>& out, const Rule&) {
    // Null clears an earlier reference and registers nothing to check.
    if (v.is_null()) {
      out = AssetRef<T>();
      return;
    }
    if (!v.is_string()) a.Unfit(v, "must be an asset path");
    std::string path = v.get<std::string>();
    if (!path.empty()) {
      // Has to come before the move of `path` below. The test captures nothing and carries T in
      // its type, so it can run after this call has ended. A target of a class derived from T
      // passes, a null target does not.
      a.AddReference(path, [](const Asset* target) { return dynamic_cast<const T*>(target) != nullptr; }, &typeid(T));
    }
    out = AssetRef<T>(std::move(path));
  }
  // An empty path is written as null, so "" and null come out the same.
  static Json Write(Archive&, const AssetRef<T>& v) { return v.empty() ? Json(nullptr) : Json(v.path()); }
  static void Check(Archive&, const AssetRef<T>&, const Rule&) {}
};

}  // namespace engine
