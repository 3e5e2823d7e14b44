#include "game/shell/save/SaveJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/log/Debug.h"

namespace savejson {

namespace detail {
std::string Member(const std::string& where, std::string_view member) {
  if (where.empty()) return std::string(member);
  std::string out = where;
  out += '.';
  out += member;
  return out;
}

std::string Element(const std::string& where, size_t index) {
  return where + "[" + std::to_string(index) + "]";
}
}  // namespace detail

void FailAt(const std::string& where, std::string_view problem) {
  throw SaveFormatError((where.empty() ? std::string("record") : where) + ": " + std::string(problem));
}

Json Parse(std::string_view text) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    throw SaveFormatError(std::string("not valid JSON: ") + e.what());
  }
}

std::string Dump(const Json& json, bool indented) {
  // Texts that reached a record from outside may hold broken UTF-8; replacing beats a throw
  // in the middle of a save.
  return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

void ReadScalar(const Json& v, const std::string& where, bool& out) {
  if (!v.is_boolean()) FailAt(where, "must be true or false");
  out = v.get<bool>();
}

void ReadScalar(const Json& v, const std::string& where, int& out) {
  if (v.is_number_unsigned()) {
    auto raw = v.get<uint64_t>();
    if (raw > static_cast<uint64_t>(std::numeric_limits<int>::max())) FailAt(where, "is too large for an integer");
    out = static_cast<int>(raw);
    return;
  }
  if (!v.is_number_integer()) FailAt(where, "must be an integer");
  auto raw = v.get<int64_t>();
  if (raw < std::numeric_limits<int>::min() || raw > std::numeric_limits<int>::max()) {
    FailAt(where, "is too large for an integer");
  }
  out = static_cast<int>(raw);
}

void ReadScalar(const Json& v, const std::string& where, double& out) {
  if (!v.is_number()) FailAt(where, "must be a number");
  double d = v.get<double>();
  if (!std::isfinite(d)) FailAt(where, "must be a finite number");
  out = d;
}

void ReadScalar(const Json& v, const std::string& where, float& out) {
  double d = 0;
  ReadScalar(v, where, d);
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) FailAt(where, "is out of range");
  out = static_cast<float>(d);
}

void ReadScalar(const Json& v, const std::string& where, std::string& out) {
  if (v.is_null()) {
    out.clear();
    return;
  }
  if (!v.is_string()) FailAt(where, "must be a text");
  out = v.get<std::string>();
}

Json WriteScalar(bool v, const std::string&) { return Json(v); }
Json WriteScalar(int v, const std::string&) { return Json(v); }

namespace {
template <typename F>
F Sanitized(F v, const std::string& where) {
  if (std::isfinite(v)) return v;
  engine::Debug::LogWarning("save: " + where + " held a non-finite number; stored as a finite one");
  if (std::isnan(v)) return F{0};
  return v > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
}
}  // namespace

Json WriteScalar(float v, const std::string& where) {
  v = Sanitized(v, where);
  // The shortest text that reads back as this float (0.1f is written 0.1, not
  // 0.10000000149011612), so files stay what a player or a support tool expects.
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  *res.ptr = '\0';
  return Json(std::strtod(buf, nullptr));
}

Json WriteScalar(double v, const std::string& where) { return Json(Sanitized(v, where)); }
Json WriteScalar(const std::string& v, const std::string&) { return Json(v); }

template <>
std::string ReadKey<std::string>(const std::string& key, const std::string&) {
  return key;
}

template <>
int ReadKey<int>(const std::string& key, const std::string& where) {
  int value = 0;
  const char* first = key.data();
  const char* last = key.data() + key.size();
  auto res = std::from_chars(first, last, value);
  if (key.empty() || res.ec != std::errc() || res.ptr != last) FailAt(where, "'" + key + "' is not an integer key");
  return value;
}

Reader::Reader(const Json& node, std::string where) : node_(node), where_(std::move(where)) {
  if (!node_.is_object()) FailAt(where_, "must be an object");
}

bool Reader::Has(std::string_view member) const { return Find(member) != nullptr; }

const Json* Reader::Find(std::string_view member) const {
  auto it = node_.find(std::string(member));
  return it == node_.end() ? nullptr : &*it;
}

void Reader::Fail(std::string_view member, std::string_view problem) const {
  FailAt(detail::Member(where_, member), problem);
}

void Reader::Range(std::string_view member, int value, int lo, int hi) const {
  if (value < lo || value > hi) {
    Fail(member, "must be in [" + std::to_string(lo) + ", " + std::to_string(hi) + "], is " + std::to_string(value));
  }
}

void Reader::Min(std::string_view member, int value, int lo) const {
  if (value < lo) Fail(member, "must be at least " + std::to_string(lo) + ", is " + std::to_string(value));
}

Writer::Writer(Json& node, std::string where) : node_(node), where_(std::move(where)) { node_ = Json::object(); }

}  // namespace savejson
