// JSON parsing through nlohmann's SAX interface so that a syntax error is caught as a value,
// never thrown.
#include "engine/assets/json_parse.h"

#include <algorithm>
#include <set>
#include <vector>

namespace engine {
namespace {

using nlohmann::json;

// Builds the document like nlohmann's own DOM builder and keeps the first error's text. A key
// written twice in one object is a fault too (the DOM would keep the second without a word).
class CollectingParser : public nlohmann::detail::json_sax_dom_parser<json> {
 public:
  explicit CollectingParser(json& root) : json_sax_dom_parser<json>(root, false) {}

  bool start_object(std::size_t size) {
    Entered();
    open_.push_back({false, 0, {}, {}});
    return json_sax_dom_parser<json>::start_object(size);
  }
  bool start_array(std::size_t size) {
    Entered();
    open_.push_back({true, 0, {}, {}});
    return json_sax_dom_parser<json>::start_array(size);
  }
  bool end_object() {
    open_.pop_back();
    return json_sax_dom_parser<json>::end_object();
  }
  bool end_array() {
    open_.pop_back();
    return json_sax_dom_parser<json>::end_array();
  }
  bool key(std::string& name) {
    Frame& frame = open_.back();
    if (!frame.keys.insert(name).second && duplicate.empty()) {
      duplicatePath = Path();
      duplicate = name;
    }
    frame.key = name;
    return json_sax_dom_parser<json>::key(name);
  }
  // Values inside arrays advance the index that names them.
  bool null() { return Entered(), json_sax_dom_parser<json>::null(); }
  bool boolean(bool v) { return Entered(), json_sax_dom_parser<json>::boolean(v); }
  bool number_integer(json::number_integer_t v) { return Entered(), json_sax_dom_parser<json>::number_integer(v); }
  bool number_unsigned(json::number_unsigned_t v) { return Entered(), json_sax_dom_parser<json>::number_unsigned(v); }
  bool number_float(json::number_float_t v, const std::string& s) {
    return Entered(), json_sax_dom_parser<json>::number_float(v, s);
  }
  bool string(std::string& v) { return Entered(), json_sax_dom_parser<json>::string(v); }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& /*lastToken*/, const Exception& ex) {
    if (!failed) {
      failed = true;
      what = ex.what();
      tokenEnd = position;
    }
    return false;
  }
  bool failed = false;
  std::string what;
  size_t tokenEnd = 0;  // characters read up to and including the offending token
  std::string duplicate, duplicatePath;  // the first key written twice, and where

 private:
  struct Frame {
    bool array;
    size_t index;
    std::string key;
    std::set<std::string> keys;
  };
  void Entered() {
    if (!open_.empty() && open_.back().array) ++open_.back().index;
  }
  // "children[2].components[0].fields" of the object being read.
  std::string Path() const {
    std::string path;
    for (size_t i = 0; i + 1 < open_.size(); ++i) {
      const Frame& f = open_[i];
      if (f.array) path += "[" + std::to_string(f.index - 1) + "]";
      else path += (path.empty() ? "" : ".") + f.key;
    }
    return path.empty() ? "(root)" : path;
  }
  std::vector<Frame> open_;
};

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// Offset of the first character of the token that ends at end: a string back to its opening
// quote, a word or number back to its first character, anything else is one character.
size_t TokenStart(std::string_view text, size_t end) {
  if (end == 0 || end > text.size()) return std::min(end, text.size());
  size_t i = end - 1;
  if (text[i] == '"') {
    while (i > 0) {
      --i;
      if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) return i;
    }
    return i;
  }
  if (IsWordChar(text[i]))
    while (i > 0 && IsWordChar(text[i - 1])) --i;
  return i;
}

// "line L, column C" (both from 1) of the character at offset in text.
std::string Place(std::string_view text, size_t offset) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The reason of "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error ...",
// without the exception's name and place.
std::string Reason(const std::string& what) {
  const std::string at = "parse error at ";
  const size_t atPos = what.find(at);
  if (atPos != std::string::npos) {
    const size_t colon = what.find(": ", atPos);
    if (colon != std::string::npos) return what.substr(colon + 2);
  }
  const size_t close = what.find("] ");
  if (!what.empty() && what[0] == '[' && close != std::string::npos) return what.substr(close + 2);
  return what.empty() ? "not valid JSON" : what;
}

}  // namespace

std::optional<json> ParseRecord(std::string_view text, std::string* why) {
  json root;
  CollectingParser sax(root);
  const bool ok = json::sax_parse(text.begin(), text.end(), &sax, json::input_format_t::json, true, false);
  if (ok && !sax.failed) return root;  // a key written twice keeps its last value, as in the DOM
  if (why) *why = Place(text, TokenStart(text, sax.tokenEnd)) + ": " + Reason(sax.what);
  return std::nullopt;
}

std::optional<json> ParseJson(std::string_view text, const std::string& file, DataErrors& errors) {
  json root;
  CollectingParser sax(root);
  const bool ok = json::sax_parse(text.begin(), text.end(), &sax, json::input_format_t::json, true, true);
  if (ok && !sax.failed && sax.duplicate.empty()) return root;
  if (ok && !sax.failed) {
    errors.Add(file, sax.duplicatePath, "the key \"" + sax.duplicate + "\" is written twice in one object");
    return std::nullopt;
  }
  // The place is where the offending token starts, which is what an author looks for.
  errors.Add(file, Place(text, TokenStart(text, sax.tokenEnd)), Reason(sax.what));
  return std::nullopt;
}

}  // namespace engine
