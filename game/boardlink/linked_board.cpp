// Linked boards in the template library: checked under a scratch name, then moved to the fixed one.
#include "game/boardlink/linked_board.h"

#include "engine/assets/asset_database.h"
#include "engine/assets/data_errors.h"
#include "engine/templates/template_library.h"
#include "game/board/board_check.h"
#include "game/config/properties.h"

namespace boardlink {
namespace {
constexpr const char* kScratch = "_Levels/LinkCheck";
}  // namespace

bool CheckBoardJson(const nlohmann::json& board, const Properties* properties, engine::DataErrors& errors) {
  auto& library = engine::TemplateLibrary::Get();
  library.Put(kScratch, board);
  engine::DataErrors found;
  const bool ok = board::CheckBoardTemplate(kScratch, properties, found);
  library.Forget(kScratch);
  // The faults name the board, not the scratch file it was checked under.
  for (const engine::DataError& fault : found.errors()) errors.Add("board", fault.path, fault.message);
  return ok;
}

std::optional<BoardLink> OpenBoardLink(std::string_view text, std::string& error) {
  std::optional<BoardLink> link = ReadBoardLink(text, error);
  if (!link) return std::nullopt;
  engine::DataErrors faults;
  const auto properties = engine::AssetDatabase::Get().Load<Properties>("Properties", faults);
  if (!properties || !CheckBoardJson(link->board, properties.get(), faults)) {
    error = "This link's board cannot be played";
    if (!faults.ok()) error += ": " + faults.errors().front().path + ": " + faults.errors().front().message;
    error += ".";
    return std::nullopt;
  }
  engine::TemplateLibrary::Get().Put(std::string("_Levels/") + kLinkedBoard, link->board);
  return link;
}

}  // namespace boardlink
