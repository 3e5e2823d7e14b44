#include "engine/serial/Json.h"

#include <vector>

namespace engine {

namespace {

// Builds the document through the library's own builder, refusing the first value that
// passes a limit. The library's parser keeps its own nesting on the heap; the depth limit
// protects what comes after (copies and readers that walk the document recursively).
class LimitedBuilder {
 public:
  using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

  LimitedBuilder(Json& root, const JsonLimits& limits) : builder_(root, false), limits_(limits) {}

  const std::string& problem() const { return problem_; }

  bool null() { return Entry() && builder_.null(); }
  bool boolean(bool v) { return Entry() && builder_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return Entry() && builder_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Entry() && builder_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) { return Entry() && builder_.number_float(v, s); }
  bool string(Json::string_t& v) { return Entry() && Text(v) && builder_.string(v); }
  bool binary(Json::binary_t& v) { return Entry() && builder_.binary(v); }
  bool start_object(std::size_t n) { return Entry() && Open(false) && builder_.start_object(n); }
  bool key(Json::string_t& k) {
    if (++counts_.back() > limits_.maxEntries) return Refuse("an object holds more than " + std::to_string(limits_.maxEntries) + " members");
    return Text(k) && builder_.key(k);
  }
  bool end_object() {
    Close();
    return builder_.end_object();
  }
  bool start_array(std::size_t n) { return Entry() && Open(true) && builder_.start_array(n); }
  bool end_array() {
    Close();
    return builder_.end_array();
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    if (problem_.empty()) problem_ = e.what();
    return false;
  }

 private:
  bool Refuse(std::string problem) {
    problem_ = std::move(problem);
    return false;
  }
  // Every value counts as an entry of the array around it.
  bool Entry() {
    if (!inArray_.empty() && inArray_.back() && ++counts_.back() > limits_.maxEntries) {
      return Refuse("an array holds more than " + std::to_string(limits_.maxEntries) + " entries");
    }
    return true;
  }
  bool Open(bool array) {
    if (static_cast<int>(inArray_.size()) >= limits_.maxDepth) {
      return Refuse("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
    }
    inArray_.push_back(array);
    counts_.push_back(0);
    return true;
  }
  void Close() {
    inArray_.pop_back();
    counts_.pop_back();
  }
  bool Text(const Json::string_t& s) {
    if (s.size() > limits_.maxString) {
      return Refuse("a text is longer than " + std::to_string(limits_.maxString) + " bytes");
    }
    return true;
  }

  Builder builder_;
  const JsonLimits& limits_;
  std::vector<bool> inArray_;
  std::vector<size_t> counts_;
  std::string problem_;
};

}  // namespace

Json ParseJson(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes) {
    throw JsonTextError("is larger than " + std::to_string(limits.maxBytes) + " bytes (" + std::to_string(text.size()) +
                        ")");
  }
  Json root;
  LimitedBuilder builder(root, limits);
  const bool ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true,
                                  limits.comments);
  if (!ok) {
    // A refused text may leave a half-built document: drop it here, where it is known to
    // be within the depth limit.
    root = nullptr;
    throw JsonTextError(builder.problem().empty() ? std::string("is not valid JSON") : builder.problem());
  }
  return root;
}

std::string DumpJson(const Json& json, bool indented) {
  return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

std::string JsonExcerpt(const Json& json, size_t maxChars) {
  std::string text = DumpJson(json, false);
  if (text.size() > maxChars) text = text.substr(0, maxChars) + "...";
  return text;
}

}  // namespace engine
