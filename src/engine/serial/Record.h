#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Archive.h"

namespace engine {

// Whole records to and from JSON, through their one description.

struct ReadResult {
  std::vector<Repair> repairs;       // Repair: every mend, in reading order
  std::vector<std::string> unknown;  // Strict: member paths nobody described
  std::vector<PendingRef> refs;      // Strict: asset references to check
};

// Reads `record` (holding its fresh values) from a JSON object. Strict throws AssetError
// ("file: member: problem"); Repair throws RecordError only when the top level is not an
// object, and mends everything else.
template <Visitable T>
ReadResult ReadRecord(const Json& json, T& record, Archive::Policy policy, std::string file = {}) {
  Archive a(Archive::Mode::Read, policy, std::move(file));
  a.EnterRoot(json, nullptr);
  record.Visit(a);
  a.LeaveObject();
  return {a.repairs(), a.unknownMembers(), a.references()};
}

template <Visitable T>
Json WriteRecord(const T& record, std::string file = {}) {
  Json root = Json::object();
  Archive a(Archive::Mode::Write, Archive::Policy::Strict, std::move(file));
  a.EnterRoot(root, &root);
  const_cast<T&>(record).Visit(a);
  a.LeaveObject();
  return root;
}

template <Visitable T>
std::string RecordText(const T& record, bool indented) {
  return DumpJson(WriteRecord(record), indented);
}

// Every value of `record` that breaks its rule, as "path: problem".
template <Visitable T>
std::vector<std::string> CheckRecord(const T& record) {
  Archive a(Archive::Mode::Check, Archive::Policy::Strict, {});
  const Json none = Json::object();
  a.EnterRoot(none, nullptr);
  const_cast<T&>(record).Visit(a);
  a.LeaveObject();
  return a.problems();
}

}  // namespace engine
