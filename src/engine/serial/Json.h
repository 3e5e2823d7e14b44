#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// JSON values as the binder reads and writes them. Objects keep their members in insertion
// order, so a record is written in the order it describes its members.
using Json = nlohmann::ordered_json;

// Bounds a text must keep while it is parsed, far above any real file. They are checked as
// the parser meets each value, before anything deeper or longer is built, so a damaged or
// hostile file costs neither the stack nor unbounded memory.
struct JsonLimits {
  size_t maxBytes = 16u << 20;
  int maxDepth = 64;               // arrays and objects inside each other
  size_t maxString = 1u << 20;     // bytes of one text or member name
  size_t maxEntries = 1000000;     // entries of one array or members of one object
  bool comments = false;           // content files may carry // and /* */ comments
};

// A text that does not parse, or that passes one of its limits; the message says which and
// where.
class JsonTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws JsonTextError.
Json ParseJson(std::string_view text, const JsonLimits& limits);
// Indented by two spaces, or compact. Bytes of a text that are not UTF-8 are replaced: a
// text that reached a record from outside must not stop a save half-way.
std::string DumpJson(const Json& json, bool indented);
// The compact text cut to about `maxChars`, for messages.
std::string JsonExcerpt(const Json& json, size_t maxChars = 80);

}  // namespace engine
