// Linked boards: read into the model, built on our base, checked under a scratch name, then held
// under the fixed one.
#include "game/boardlink/linked_board.h"

#include <set>

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "game/board/board_check.h"
#include "game/config/properties.h"

namespace boardlink {
namespace {

using nlohmann::json;

constexpr const char* kScratch = "_Levels/LinkCheck";

std::string Refusal(const std::string& fault) {
  return "This board link holds more than a board (" + fault + "), so it is not opened.";
}

// What of a board template is the kitchen around its stations: the tree with its name, notes,
// level settings and element holders' contents left out.
std::string FrameOf(json board) {
  if (!board.is_object()) return {};
  board.erase("name");
  board.erase("_doc");
  if (board.contains("components") && board["components"].is_array())
    for (json& component : board["components"])
      if (component.is_object()) component.erase("fields");
  if (board.contains("children") && board["children"].is_array())
    for (json& child : board["children"])
      if (child.is_object() && child.value("name", json()) == "Elements" && child.contains("children") &&
          child["children"].is_array())
        for (json& holder : child["children"])
          if (holder.is_object() && holder.contains("children") &&
              (holder.value("name", json()) == "Nodes" || holder.value("name", json()) == "Tables" ||
               holder.value("name", json()) == "Obstacles"))
            holder["children"] = json::array();
  // Text that is not UTF-8 (a stranger's bytes) is compared as replaced, never thrown over.
  return board.dump(-1, ' ', false, json::error_handler_t::replace);
}

json WithoutLesson(json board) {
  if (board.contains("children") && board["children"].is_array()) {
    json& children = board["children"];
    for (auto it = children.begin(); it != children.end();)
      it = it->is_object() && it->value("name", json()) == "Tutorial" ? children.erase(it) : it + 1;
  }
  return board;
}

// The frames of our boards: every board template of the content, with and without its lesson
// (a board made in the editor has none).
const std::set<std::string>& OurFrames() {
  static const std::set<std::string> frames = [] {
    std::set<std::string> out;
    auto& library = engine::TemplateLibrary::Get();
    for (const std::string& name : library.List()) {
      if (name.rfind("_Levels/", 0) != 0 || name == std::string("_Levels/") + kLinkedBoard || name == kScratch) continue;
      engine::DataErrors errors;
      if (const json* board = library.Load(name, errors)) {
        out.insert(FrameOf(*board));
        out.insert(FrameOf(WithoutLesson(*board)));
      }
    }
    return out;
  }();
  return frames;
}

}  // namespace

std::optional<model::BoardSpec> ReadLinkedSpec(const json& board, std::string& error) {
  std::string fault;
  std::optional<model::BoardSpec> spec = model::ReadLinkedBoard(board, fault);
  if (!spec) {
    error = Refusal(fault);
    return std::nullopt;
  }
  if (!OurFrames().count(FrameOf(board))) {
    error = Refusal("its kitchen around the stations is not one of ours");
    return std::nullopt;
  }
  return spec;
}

json BuildLinkedBoard(const model::BoardSpec& spec) {
  engine::DataErrors errors;
  const json* base = engine::TemplateLibrary::Get().Load(model::kBaseBoard, errors);
  if (!base) return json::object();
  return spec.ToTemplate(*base, kLinkedBoard);
}

bool CheckBoardJson(const json& board, const Properties* properties, engine::DataErrors& errors) {
  auto& library = engine::TemplateLibrary::Get();
  library.Put(kScratch, board);
  engine::DataErrors found;
  bool ok = board::CheckBoardTemplate(kScratch, properties, found);
  if (ok) {
    engine::Scene scratch("link check");
    if (engine::GameObject* root = library.Check(scratch, kScratch, found)) board::CheckStationsInView(*root, kScratch, found);
    ok = found.ok();
  }
  library.Forget(kScratch);
  // The faults name the board, not the scratch file it was checked under.
  for (const engine::DataError& fault : found.errors()) errors.Add("board", fault.path, fault.message);
  return ok;
}

std::optional<BoardLink> OpenBoardLink(std::string_view text, std::string& error) {
  std::optional<BoardLink> link = ReadBoardLink(text, error);
  if (!link) return std::nullopt;
  const std::optional<model::BoardSpec> spec = ReadLinkedSpec(link->board, error);
  if (!spec) return std::nullopt;
  link->board = BuildLinkedBoard(*spec);
  engine::DataErrors faults;
  const auto properties = engine::AssetDatabase::Get().Load<Properties>("Properties", faults);
  if (!properties || !CheckBoardJson(link->board, properties.get(), faults)) {
    error = "This link's board cannot be played";
    if (!faults.ok()) error += ": " + faults.errors().front().path + ": " + faults.errors().front().message;
    error += ".";
    return std::nullopt;
  }
  if (link->proof && !link->proof->IsFor(*spec)) {
    engine::log::Warning("link: its proof mark is for another board or other rules; left out");
    link->proof.reset();
  }
  engine::TemplateLibrary::Get().Put(std::string("_Levels/") + kLinkedBoard, link->board);
  return link;
}

}  // namespace boardlink
