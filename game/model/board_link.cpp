// Writing and reading board links. The compact form is MessagePack (nlohmann's, lossless for
// every JSON value) of {"board": template, "proof": {...}}; a zlib stream keeps it small and its
// checksum tells a damaged link from a sound one.
#include "game/model/board_link.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/codec/base64url.h"
#include "engine/codec/zlib_stream.h"

namespace boardlink {
namespace {

using nlohmann::json;

constexpr std::string_view kKey = "board=";

const char* const kNotALink = "This is not a board link.";
const char* const kDamaged = "This board link is damaged: it may have been cut short when it was copied.";
const char* const kNewer = "This board link was made by a newer version of the game: update the game to open it.";

// Builds the document like nlohmann's DOM builder, refusing nesting deeper than kMaxDepth before
// the reader recurses into it, refusing a map that names a key twice (the DOM builder would keep
// the last value without a word, so one link could read as two different boards), and keeping a
// parse error as a value rather than a throw.
class BoundedParser : public nlohmann::detail::json_sax_dom_parser<json> {
 public:
  explicit BoundedParser(json& root) : json_sax_dom_parser<json>(root, false) {}
  bool start_object(std::size_t size) {
    if (!Enter()) return false;
    keys_.emplace_back();
    return json_sax_dom_parser<json>::start_object(size);
  }
  bool start_array(std::size_t size) { return Enter() && json_sax_dom_parser<json>::start_array(size); }
  bool key(std::string& name) {
    if (!keys_.back().insert(name).second) failed = true;
    return !failed && json_sax_dom_parser<json>::key(name);
  }
  bool end_object() {
    --depth_;
    keys_.pop_back();
    return json_sax_dom_parser<json>::end_object();
  }
  bool end_array() { --depth_; return json_sax_dom_parser<json>::end_array(); }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception&) {
    failed = true;
    return false;
  }
  bool failed = false;

 private:
  bool Enter() {
    if (++depth_ > kMaxDepth) failed = true;
    return !failed;
  }
  int depth_ = 0;
  std::vector<std::unordered_set<std::string>> keys_;  // the keys seen in each open map
};

std::optional<json> ParseCompact(const std::string& bytes) {
  json root;
  BoundedParser sax(root);
  const bool ok = json::sax_parse(bytes.begin(), bytes.end(), &sax, json::input_format_t::msgpack, true);
  if (!ok || sax.failed) return std::nullopt;
  return root;
}

bool ReadFraction(const json& value, float& out) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  if (!std::isfinite(number) || number < 0.0 || number > 1.0) return false;
  out = static_cast<float>(number);
  return true;
}

// The version-1 data: the compact form's envelope.
std::optional<BoardLink> ReadVersion1(const std::string& bytes, std::string& error) {
  std::optional<json> envelope = ParseCompact(bytes);
  if (!envelope || !envelope->is_object() || !envelope->contains("board") || !(*envelope)["board"].is_object()) {
    error = kDamaged;
    return std::nullopt;
  }
  BoardLink link;
  link.board = std::move((*envelope)["board"]);
  if (envelope->contains("proof")) {
    const json& proof = (*envelope)["proof"];
    BoardProof mark;
    if (!proof.is_object() || !proof.contains("mean") || !proof.contains("min") ||
        !ReadFraction(proof["mean"], mark.meanMargin) || !ReadFraction(proof["min"], mark.minMargin)) {
      error = kDamaged;
      return std::nullopt;
    }
    if (proof.contains("board")) {
      if (!proof["board"].is_string() || proof["board"].get<std::string>().size() != 16) {
        error = kDamaged;
        return std::nullopt;
      }
      mark.boardHash = proof["board"].get<std::string>();
    }
    if (proof.contains("rules")) {
      if (!proof["rules"].is_number_integer() || proof["rules"].get<int64_t>() < 0 || proof["rules"].get<int64_t>() > 1000000) {
        error = kDamaged;
        return std::nullopt;
      }
      mark.rules = proof["rules"].get<int>();
    }
    link.proof = mark;
  }
  return link;
}

// The text after "board=" in a fragment of "&"-separated parameters, if there is one.
std::optional<std::string_view> BoardParameter(std::string_view text) {
  const size_t hash = text.find('#');
  if (hash != std::string_view::npos) text.remove_prefix(hash + 1);
  while (!text.empty() && text.front() == '#') text.remove_prefix(1);
  while (!text.empty()) {
    const size_t amp = text.find('&');
    std::string_view part = text.substr(0, amp);
    if (part.substr(0, kKey.size()) == kKey) return part.substr(kKey.size());
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

bool Blank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

std::string WriteBoardLink(const BoardLink& link) {
  json envelope = json::object();
  envelope["board"] = link.board;
  if (link.proof)
    envelope["proof"] = {{"mean", link.proof->meanMargin},
                         {"min", link.proof->minMargin},
                         {"board", model::BoardHash(model::BoardSpec::FromTemplate(link.board))},
                         {"rules", model::kRulesVersion}};
  const std::vector<std::uint8_t> compact = json::to_msgpack(envelope);
  const std::string stream =
      engine::codec::ZlibCompress(std::string_view(reinterpret_cast<const char*>(compact.data()), compact.size()));
  return "#board=v" + std::to_string(kLinkVersion) + "." + engine::codec::Base64UrlEncode(stream);
}

std::optional<BoardLink> ReadBoardLink(std::string_view text, std::string& error) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  if (text.size() > kMaxLinkChars) {
    error = "This board link is too long to be one of ours.";
    return std::nullopt;
  }
  const std::optional<std::string_view> value = BoardParameter(text);
  if (!value || value->size() < 2 || (*value)[0] != 'v') {
    error = kNotALink;
    return std::nullopt;
  }
  const size_t dot = value->find('.');
  if (dot == std::string_view::npos || dot < 2 || dot > 6) {
    error = kNotALink;
    return std::nullopt;
  }
  int version = 0;
  for (char c : value->substr(1, dot - 1)) {
    if (c < '0' || c > '9') {
      error = kNotALink;
      return std::nullopt;
    }
    version = version * 10 + (c - '0');
  }
  if (version < 1) {
    error = kNotALink;
    return std::nullopt;
  }
  if (version > kLinkVersion) {
    error = kNewer;
    return std::nullopt;
  }
  const std::optional<std::string> stream = engine::codec::Base64UrlDecode(value->substr(dot + 1));
  const std::optional<std::string> bytes =
      stream ? engine::codec::ZlibDecompress(*stream, kMaxBoardBytes) : std::nullopt;
  if (!bytes) {
    error = kDamaged;
    return std::nullopt;
  }
  // Every version this game has written stays readable here (version 1 is the first).
  return ReadVersion1(*bytes, error);
}

}  // namespace boardlink
