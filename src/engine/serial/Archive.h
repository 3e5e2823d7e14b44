#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/serial/Json.h"
#include "engine/serial/Rule.h"

namespace engine {

class Archive;
class Asset;

// A record describes its members once, in `void Visit(Archive&)`, in the order they are
// written; the one description reads, writes and checks the record:
//   void Item::Visit(engine::Archive& a) {
//     a.Member("StaticId", StaticId).Member("tier", tier, rule::Index(0, kTierCount - 1));
//   }
// Visit is called on a record that holds its fresh values; a member absent from the text
// keeps its value. Writing calls Visit through a const record and never changes it.
template <typename T>
concept Visitable = requires(T& t, Archive& a) { t.Visit(a); };

// How one kind of value is read, written and checked; specialised in Codecs.h for every
// kind a record may hold, and for a record (a Visitable type) as a JSON object.
template <typename T, typename = void>
struct Codec;

// A record text refused whole: its top level is not an object.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One mend a repairing reader made.
struct Repair {
  std::string path;     // the member that did not fit ("allItems[3].tier")
  std::string problem;  // what was wrong with it
  std::string read;     // the value in the text (an excerpt)
  std::string kept;     // what the record holds instead; empty when an entry was dropped
  std::string entry;    // the list entry dropped or reset, when the mend took one
};
// "allItems[3].tier: must be in [0, 3], is 9; read 9, dropped allItems[3]"
std::string Describe(const Repair& repair);

// A reference from one asset to another, checked by the loader once the file is read.
struct PendingRef {
  std::string where;
  std::string path;
  std::function<bool(const Asset*)> typeOk;
  const std::type_info* type;
};

// Walks a record's description in one of three modes. Reading follows a policy: Strict
// (content: the first value that does not fit throws AssetError naming file and member;
// members nobody described are listed as unknown) or Repair (saves: a value that does not fit
// is mended as its Rule says and listed as a Repair; unknown members are ignored). Checking
// walks a record in memory and lists every value that breaks its rule.
class Archive {
 public:
  enum class Mode { Read, Write, Check };
  enum class Policy { Strict, Repair };

  Archive(Mode mode, Policy policy, std::string file);
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  Mode mode() const { return mode_; }
  Policy policy() const { return policy_; }
  bool reading() const { return mode_ == Mode::Read; }
  bool writing() const { return mode_ == Mode::Write; }
  const std::string& file() const { return file_; }
  // The member path being visited ("" at the top).
  const std::string& path() const { return path_; }

  // --- describing members --------------------------------------------------------------
  // A member; absent or null in the text keeps its value (null clears texts and optionals).
  template <typename T>
  Archive& Member(std::string_view name, T& value, const Rule& rule = {});
  // A member the text must hold (content only; a save reader treats it as Member).
  template <typename T>
  Archive& Required(std::string_view name, T& value, const Rule& rule = {});
  // Written for readers of the text, skipped on reading.
  template <typename T>
  Archive& WrittenOnly(std::string_view name, const T& value);

  // --- reading only ----------------------------------------------------------------------
  // The object being read, and whether it holds a (non-null) member.
  const Json& node() const;
  bool Has(std::string_view member) const;

  // --- checks across members (content) -------------------------------------------------
  // Reading and checking only; a strict reader throws AssetError ("file: member: problem"),
  // a save reader and a check list the problem and keep the value. Declare what one member
  // alone must be as its Rule instead: only a rule can be mended.
  void Check(bool ok, std::string_view member, std::string_view problem);
  template <typename T>
  void Range(std::string_view member, T value, T lo, T hi) {
    Check(!(value < lo || value > hi), member, "must be in [" + Text(lo) + ", " + Text(hi) + "], is " + Text(value));
  }
  template <typename T>
  void Min(std::string_view member, T value, T lo) {
    Check(!(value < lo), member, "must be at least " + Text(lo) + ", is " + Text(value));
  }
  template <typename T>
  void Positive(std::string_view member, T value) {
    Check(value > T{}, member, "must be positive, is " + Text(value));
  }
  // Always throws: AssetError when strict, std::runtime_error otherwise.
  [[noreturn]] void Fail(std::string_view member, std::string_view problem) const;
  // A warning naming file and member; the value stands.
  void Warn(std::string_view member, std::string_view problem) const;

  // --- what a walk found ---------------------------------------------------------------
  const std::vector<Repair>& repairs() const { return repairs_; }
  const std::vector<std::string>& unknownMembers() const { return unknown_; }
  const std::vector<PendingRef>& references() const { return refs_; }
  // Checking: "path: problem" for every value that breaks its rule.
  const std::vector<std::string>& problems() const { return problems_; }

  // --- for codecs ------------------------------------------------------------------------
  // The value does not fit its kind or its value rule: never returns. Strict: AssetError.
  // Repair: unwinds to the member (which keeps its fresh value) or the list entry (which is
  // left out) it belongs to.
  [[noreturn]] void Unfit(const Json& read, std::string problem);
  // An index, enum or name the content does not know: never returns. Repair: unwinds to
  // the nearest list entry, which is left out; outside any list, as Unfit.
  [[noreturn]] void UnknownIndex(const Json& read, std::string problem);
  // A breach of `rule` by a number or text already read; nothing when it holds.
  void Enforce(const Rule& rule, const Json& read, const std::string& problem);
  // A container mended in place (a length or a shape): listed, or thrown when strict.
  template <typename T>
  void Mended(const Json& read, const std::string& problem, const T& kept);
  // A dictionary entry left out for its key, at the entry's path: listed, or thrown when
  // strict.
  void LeaveOut(const Json& read, const std::string& problem);
  void Problem(std::string problem);
  void AddReference(std::string path, std::function<bool(const Asset*)> typeOk, const std::type_info* type);
  // Writing a number that has no JSON form.
  void WarnAt(std::string_view problem) const;

  // One entry of a list or dictionary (`fixed`: a slot that cannot be left out, such as an
  // element of an array of known length). False when it did not fit: it then holds its
  // fresh value again and the caller leaves it out (or keeps the fresh value when fixed).
  template <typename T>
  bool ReadEntry(const Json& read, T& entry, const Rule& rule, bool fixed);
  template <typename T>
  void ReadValue(const Json& read, T& value, const Rule& rule);
  template <typename T>
  Json WriteValue(const T& value);
  template <typename T>
  void CheckValue(const T& value, const Rule& rule);

  // Walking into a member, entry or object and out again.
  void EnterMember(std::string_view name);
  void EnterIndex(size_t index);
  void EnterKey(std::string_view key);
  void Leave();
  // Reading: `object` is a JSON object; strict reading lists its undescribed members when
  // it is left. Writing: `object` receives the members.
  void EnterObject(const Json* readObject, Json* writeObject);
  void LeaveObject();
  // The top level: reading refuses anything but an object (AssetError when strict, else
  // RecordError). Left with LeaveObject.
  void EnterRoot(const Json& root, Json* writeObject);

 private:
  struct Unwind {
    std::string path, problem, read;
  };
  struct UnfitUnwind : Unwind {};
  struct DropUnwind : Unwind {};
  struct Frame {
    const Json* in = nullptr;
    Json* out = nullptr;
    std::vector<std::string> seen;
    size_t pathSize = 0;
  };

  // Where the walk stands, to return there when a mend unwinds nested members.
  struct Mark {
    size_t path, frames;
    int entries;
  };
  Mark Here() const { return {pathSizes_.size(), frames_.size(), entryDepth_}; }
  void Return(const Mark& m);
  const Json* Lookup(std::string_view name);
  std::string At(std::string_view member) const;
  [[noreturn]] void ThrowStrict(const std::string& where, std::string_view problem) const;
  template <typename T>
  static std::string Text(T v) {
    if constexpr (std::is_arithmetic_v<T>) {
      return NumberText(static_cast<double>(v));
    } else {
      return std::string(v);
    }
  }
  template <typename T>
  std::string KeptText(const T& value);

  Mode mode_;
  Policy policy_;
  std::string file_;
  std::string path_;
  std::vector<size_t> pathSizes_;
  std::vector<Frame> frames_;
  int entryDepth_ = 0;
  std::vector<Repair> repairs_;
  std::vector<std::string> unknown_;
  std::vector<PendingRef> refs_;
  std::vector<std::string> problems_;
};

}  // namespace engine

#include "engine/serial/Codecs.h"

namespace engine {

template <typename T>
Archive& Archive::Member(std::string_view name, T& value, const Rule& rule) {
  switch (mode_) {
    case Mode::Read: {
      const Json* v = Lookup(name);
      if (v) {
        EnterMember(name);
        ReadValue(*v, value, rule);
        Leave();
      }
      // A save that lacks a name or index (or holds null there) is as unusable as a wrong
      // one: the value it is left with must still be one the content knows, or its entry goes.
      if (policy_ == Policy::Repair && (rule.index || rule.known) && (!v || v->is_null())) {
        EnterMember(name);
        ReadValue(WriteValue(value), value, rule);
        Leave();
      }
      break;
    }
    case Mode::Write: {
      EnterMember(name);
      Json written = WriteValue(value);
      Leave();
      (*frames_.back().out)[std::string(name)] = std::move(written);
      break;
    }
    case Mode::Check:
      EnterMember(name);
      CheckValue(value, rule);
      Leave();
      break;
  }
  return *this;
}

template <typename T>
Archive& Archive::Required(std::string_view name, T& value, const Rule& rule) {
  if (reading() && policy_ == Policy::Strict && !Has(name)) ThrowStrict(At(name), "is required");
  return Member(name, value, rule);
}

template <typename T>
Archive& Archive::WrittenOnly(std::string_view name, const T& value) {
  if (writing()) {
    EnterMember(name);
    Json written = WriteValue(value);
    Leave();
    (*frames_.back().out)[std::string(name)] = std::move(written);
  } else if (reading()) {
    Lookup(name);
  }
  return *this;
}

template <typename T>
void Archive::ReadValue(const Json& read, T& value, const Rule& rule) {
  if (read.is_null() && !Codec<T>::kNullable) return;
  if (policy_ == Policy::Strict) {
    Codec<T>::Read(*this, read, value, rule);
    return;
  }
  T fresh = value;
  const Mark mark = Here();
  try {
    Codec<T>::Read(*this, read, value, rule);
  } catch (const UnfitUnwind& u) {
    Return(mark);
    value = std::move(fresh);
    repairs_.push_back({u.path, u.problem, u.read, KeptText(value), {}});
  }
}

template <typename T>
bool Archive::ReadEntry(const Json& read, T& entry, const Rule& rule, bool fixed) {
  if (policy_ == Policy::Strict) {
    if (read.is_null() && !Codec<T>::kNullable) Unfit(read, "must not be null");
    Codec<T>::Read(*this, read, entry, rule);
    return true;
  }
  T fresh = entry;
  const Mark mark = Here();
  ++entryDepth_;
  Unwind why;
  try {
    if (read.is_null() && !Codec<T>::kNullable) Unfit(read, "must not be null");
    Codec<T>::Read(*this, read, entry, rule);
    --entryDepth_;
    return true;
  } catch (const UnfitUnwind& u) {
    why = u;
  } catch (const DropUnwind& d) {
    why = d;
  }
  Return(mark);
  entry = std::move(fresh);
  repairs_.push_back({why.path, why.problem, why.read, fixed ? KeptText(entry) : std::string(), path_});
  return false;
}

template <typename T>
Json Archive::WriteValue(const T& value) {
  return Codec<T>::Write(*this, value);
}

template <typename T>
void Archive::CheckValue(const T& value, const Rule& rule) {
  Codec<T>::Check(*this, value, rule);
}

template <typename T>
void Archive::Mended(const Json& read, const std::string& problem, const T& kept) {
  if (policy_ == Policy::Strict) ThrowStrict(path_, problem);
  repairs_.push_back({path_, problem, JsonExcerpt(read), KeptText(kept), {}});
}

template <typename T>
std::string Archive::KeptText(const T& value) {
  Archive writer(Mode::Write, Policy::Strict, file_);
  return JsonExcerpt(Codec<T>::Write(writer, value));
}

}  // namespace engine
