/*
 * Tracks where a walk stands in a record and turns values that do not fit into errors, repairs or
 * listed problems. Enter and Leave calls must pair up: they grow and cut path_, while frames_
 * holds the JSON object open at each level. In a strict read a bad value throws AssetError; under
 * Repair it throws an unwind that ReadValue or ReadEntry catches, and Return then rewinds the
 * walk. The codecs at the end read vectors and colours in several shapes and write them as arrays.
 */
#include "engine/serial/Archive.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "engine/assets/AssetError.h"
#include "engine/log/Debug.h"

namespace engine {

// With read 9, entry allItems[3] and nothing kept, the text ends in "; read 9, entry allItems[3]
// dropped". An empty read comes from a failed Check, where the value stands.
std::string Describe(const Repair& r) {
  std::string out = r.path.empty() ? std::string("(top level)") : r.path;
  out += ": " + r.problem;
  if (r.read.empty()) return out + "; kept as read";
  out += "; read " + r.read;
  if (r.entry.empty()) return out + ", kept " + r.kept;
  if (r.kept.empty()) return out + ", entry " + r.entry + " dropped";
  return out + ", entry " + r.entry + " reset to " + r.kept;
}

Archive::Archive(Mode mode, Policy policy, std::string file) : mode_(mode), policy_(policy), file_(std::move(file)) {}

const Json& Archive::node() const {
  static const Json none = Json::object();
  return frames_.empty() || !frames_.back().in ? none : *frames_.back().in;
}

bool Archive::Has(std::string_view member) const {
  const Json& n = node();
  auto it = n.find(member);
  return it != n.end() && !it->is_null();
}

// Under Strict the name counts as described even when the text lacks it; LeaveObject reports what
// is left over. The pointer is into the JSON itself, so it survives frames_ growing during nested
// reads.
const Json* Archive::Lookup(std::string_view name) {
  if (frames_.empty() || !frames_.back().in) return nullptr;
  Frame& f = frames_.back();
  if (policy_ == Policy::Strict) f.seen.emplace_back(name);
  auto it = f.in->find(name);
  return it == f.in->end() ? nullptr : &*it;
}

std::string Archive::At(std::string_view member) const {
  if (path_.empty()) return std::string(member);
  std::string out = path_;
  out += '.';
  out += member;
  return out;
}

void Archive::ThrowStrict(const std::string& where, std::string_view problem) const {
  throw AssetError(file_ + ": " + (where.empty() ? std::string("(top level)") : where) + ": " + std::string(problem));
}

void Archive::Check(bool ok, std::string_view member, std::string_view problem) {
  if (ok || mode_ == Mode::Write) return;
  if (mode_ == Mode::Check) {
    problems_.push_back(At(member) + ": " + std::string(problem));
  } else if (policy_ == Policy::Strict) {
    ThrowStrict(At(member), problem);
  } else {
    repairs_.push_back({At(member), std::string(problem), {}, {}, {}});
  }
}

// The std::runtime_error is not one of the unwinds, so it passes ReadValue and ReadEntry and is
// not mended even under Repair.
void Archive::Fail(std::string_view member, std::string_view problem) const {
  if (policy_ == Policy::Strict) ThrowStrict(At(member), problem);
  throw std::runtime_error(file_ + ": " + At(member) + ": " + std::string(problem));
}

void Archive::Warn(std::string_view member, std::string_view problem) const {
  Debug::LogWarning(file_ + ": " + At(member) + ": " + std::string(problem));
}

void Archive::Unfit(const Json& read, std::string problem) {
  if (policy_ == Policy::Strict) ThrowStrict(path_, problem);
  UnfitUnwind u;
  u.path = path_;
  u.problem = std::move(problem);
  u.read = JsonExcerpt(read);
  throw u;
}

// Throws a different type from Unfit, one ReadValue does not catch, so it passes the members on
// its way up to ReadEntry. An unknown tier at allItems[3].tier costs the whole entry, but a
// top-level tier goes back to its fresh value, as entryDepth_ is 0 there.
void Archive::UnknownIndex(const Json& read, std::string problem) {
  if (policy_ == Policy::Strict || entryDepth_ == 0) Unfit(read, std::move(problem));
  DropUnwind d;
  d.path = path_;
  d.problem = std::move(problem);
  d.read = JsonExcerpt(read);
  throw d;
}

void Archive::Enforce(const Rule& rule, const Json& read, const std::string& problem) {
  if (problem.empty()) return;
  if (rule.index) UnknownIndex(read, problem);
  Unfit(read, problem);
}

void Archive::LeaveOut(const Json& read, const std::string& problem) {
  if (policy_ == Policy::Strict) ThrowStrict(path_, problem);
  repairs_.push_back({path_, problem, JsonExcerpt(read), {}, path_});
}

void Archive::Problem(std::string problem) {
  problems_.push_back((path_.empty() ? std::string("(top level)") : path_) + ": " + problem);
}

void Archive::AddReference(std::string path, std::function<bool(const Asset*)> typeOk, const std::type_info* type) {
  refs_.push_back({path_, std::move(path), std::move(typeOk), type});
}

void Archive::WarnAt(std::string_view problem) const {
  Debug::LogWarning((file_.empty() ? std::string() : file_ + ": ") + (path_.empty() ? "(top level)" : path_) + ": " +
                    std::string(problem));
}

// Brings back all three together: a throw skips the Leave and LeaveObject calls and the
// entryDepth_ decrement, and without this later paths would carry a stale tail.
void Archive::Return(const Mark& m) {
  while (pathSizes_.size() > m.path) Leave();
  frames_.resize(m.frames);
  entryDepth_ = m.entries;
}

// The old length is saved for Leave: from allItems[3], entering tier saves 11 and gives
// allItems[3].tier, and leaving cuts back to 11 characters.
void Archive::EnterMember(std::string_view name) {
  pathSizes_.push_back(path_.size());
  if (!path_.empty()) path_ += '.';
  path_ += name;
}

void Archive::EnterIndex(size_t index) {
  pathSizes_.push_back(path_.size());
  path_ += '[';
  path_ += std::to_string(index);
  path_ += ']';
}

void Archive::EnterKey(std::string_view key) { EnterMember(key); }

void Archive::Leave() {
  path_.resize(pathSizes_.back());
  pathSizes_.pop_back();
}

void Archive::EnterObject(const Json* readObject, Json* writeObject) {
  frames_.push_back(Frame{readObject, writeObject, {}, path_.size()});
}

// Lists the members in the text that no Lookup asked for, before the frame that remembers the
// names goes.
void Archive::LeaveObject() {
  Frame& f = frames_.back();
  if (mode_ == Mode::Read && policy_ == Policy::Strict && f.in) {
    // The top level's "type" selects the class and is nobody's member.
    const bool top = frames_.size() == 1;
    for (auto it = f.in->begin(); it != f.in->end(); ++it) {
      if (top && it.key() == "type") continue;
      if (std::find(f.seen.begin(), f.seen.end(), it.key()) == f.seen.end()) unknown_.push_back(At(it.key()));
    }
  }
  frames_.pop_back();
}

void Archive::EnterRoot(const Json& root, Json* writeObject) {
  if (mode_ == Mode::Read && !root.is_object()) {
    if (policy_ == Policy::Strict) ThrowStrict("", "must be a JSON object");
    throw RecordError("the top level is not a JSON object");
  }
  EnterObject(mode_ == Mode::Read ? &root : nullptr, writeObject);
}

namespace codec_detail {

namespace {
// JSON has no NaN or infinity: NaN becomes 0 and an infinity the largest finite value of its sign.
// For the negative side that is lowest(), as min() is the smallest positive normal value.
template <typename F>
F Finite(Archive& a, F v) {
  if (std::isfinite(v)) return v;
  a.WarnAt("held a number with no JSON form; stored as a finite one");
  if (std::isnan(v)) return F{0};
  return v > 0 ? std::numeric_limits<F>::max() : std::numeric_limits<F>::lowest();
}
}  // namespace

Json WriteFloat(Archive& a, float v) {
  v = Finite(a, v);
  // The shortest text that reads back as this float (0.1f is written 0.1, not
  // 0.10000000149011612), so files stay what a player or a support tool expects.
  char buf[32];
  // One byte is held back for the terminator, which strtod needs and to_chars does not write.
  auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
  *res.ptr = '\0';
  return Json(std::strtod(buf, nullptr));
}

Json WriteDouble(Archive& a, double v) { return Json(Finite(a, v)); }

}  // namespace codec_detail

// Accepts only a key that is a decimal int from end to end: -3 passes, while 12x, +3, a leading
// space or a value out of range give nullopt. Keys 7 and 07 both read as 7.
std::optional<int> KeyCodec<int>::Read(const std::string& key) {
  int value = 0;
  const char* first = key.data();
  const char* last = key.data() + key.size();
  auto res = std::from_chars(first, last, value);
  if (key.empty() || res.ec != std::errc() || res.ptr != last) return std::nullopt;
  return value;
}

namespace {
// Goes straight to the codec, without the catch in ReadValue, so under Repair one refused element
// rejects the whole vector or colour. The object form uses Member, which mends each component on
// its own.
void ReadElement(Archive& a, const Json& v, size_t i, float& out) {
  a.EnterIndex(i);
  Codec<float>::Read(a, v[i], out, {});
  a.Leave();
}
}  // namespace

void Codec<Vector2>::Read(Archive& a, const Json& v, Vector2& out, const Rule&) {
  if (v.is_array() && v.size() == 2) {
    ReadElement(a, v, 0, out.x);
    ReadElement(a, v, 1, out.y);
  } else if (v.is_object()) {
    a.EnterObject(&v, nullptr);
    a.Member("x", out.x).Member("y", out.y);
    a.LeaveObject();
  } else {
    a.Unfit(v, "must be [x, y] or {\"x\":..,\"y\":..}");
  }
}

Json Codec<Vector2>::Write(Archive& a, const Vector2& v) {
  return Json::array({codec_detail::WriteFloat(a, v.x), codec_detail::WriteFloat(a, v.y)});
}

void Codec<Vector3>::Read(Archive& a, const Json& v, Vector3& out, const Rule&) {
  if (v.is_array() && (v.size() == 2 || v.size() == 3)) {
    ReadElement(a, v, 0, out.x);
    ReadElement(a, v, 1, out.y);
    // Two elements set z to 0, while an object without z keeps the z it had.
    out.z = 0.0f;
    if (v.size() == 3) ReadElement(a, v, 2, out.z);
  } else if (v.is_object()) {
    a.EnterObject(&v, nullptr);
    a.Member("x", out.x).Member("y", out.y).Member("z", out.z);
    a.LeaveObject();
  } else {
    a.Unfit(v, "must be [x, y, z] or an object with x, y, z");
  }
}

Json Codec<Vector3>::Write(Archive& a, const Vector3& v) {
  return Json::array({codec_detail::WriteFloat(a, v.x), codec_detail::WriteFloat(a, v.y), codec_detail::WriteFloat(a, v.z)});
}

void Codec<Color>::Read(Archive& a, const Json& v, Color& out, const Rule&) {
  if (v.is_string()) {
    auto c = Color::FromHex(v.get<std::string>());
    if (!c) a.Unfit(v, "must be a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
    out = *c;
  } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    ReadElement(a, v, 0, out.r);
    ReadElement(a, v, 1, out.g);
    ReadElement(a, v, 2, out.b);
    // Three elements set alpha to 1, whereas an object without "a" keeps the alpha it had.
    out.a = 1.0f;
    if (v.size() == 4) ReadElement(a, v, 3, out.a);
  } else if (v.is_object()) {
    a.EnterObject(&v, nullptr);
    a.Member("r", out.r).Member("g", out.g).Member("b", out.b).Member("a", out.a);
    a.LeaveObject();
  } else {
    a.Unfit(v, "must be \"#RRGGBB\", [r, g, b(, a)] or {r, g, b, a}");
  }
}

Json Codec<Color>::Write(Archive& a, const Color& v) {
  return Json::array({codec_detail::WriteFloat(a, v.r), codec_detail::WriteFloat(a, v.g), codec_detail::WriteFloat(a, v.b),
                      codec_detail::WriteFloat(a, v.a)});
}

}  // namespace engine
