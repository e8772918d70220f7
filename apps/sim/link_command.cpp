// `brigade-sim link`: the link of a board template ("Day3_2" is content/templates/_Levels/Day3_2),
// optionally proven first by the bot with a person's hands, so the link carries the proof mark.
#include "apps/sim/link_command.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/assets/data_errors.h"
#include "engine/templates/template_library.h"
#include "game/app/register_game_components.h"
#include "game/model/board_link.h"
#include "game/runs/board_proof.h"

// Loads the template by name, lets the bot play it first when --prove is given, and prints the
// link last, so a failed load or a lost proof leaves standard output empty. Components are
// registered before the template is loaded and played.
int LinkCommand(int argc, char** argv) {
  std::string board;
  bool prove = false, understood = true;
  for (int i = 0; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--prove")) prove = true;
    else if (argv[i][0] != '-' && board.empty()) board = argv[i];
    else understood = false;
  }
  if (board.empty() || !understood) {
    std::fprintf(stderr, "usage: brigade-sim link BOARD [--prove]\n");
    return 2;
  }
  RegisterGameComponents();
  engine::DataErrors errors;
  const nlohmann::json* root = engine::TemplateLibrary::Get().Load("_Levels/" + board, errors);
  if (!root) {
    for (const std::string& line : errors.lines()) std::fprintf(stderr, "%s\n", line.c_str());
    return 2;
  }
  boardlink::BoardLink link{*root, std::nullopt};
  if (prove) {
    const BoardProofRun run = ProveBoard(board);
    // The proof's figures go to standard error so that standard output carries nothing but the
    // link and can be piped on.
    std::fprintf(stderr, "proof: %s margin mean=%.2f min=%.2f\n", run.report.ResultLine().c_str(), run.meanMargin,
                 run.minMargin);
    // A run that is not won must not look like success: a report whose own exit code is 0 becomes
    // 1, while another code, say 2, is passed on as it is.
    if (!run.won()) return run.report.ExitCode() == 0 ? 1 : run.report.ExitCode();
    link.proof = boardlink::BoardProof{run.meanMargin, run.minMargin};
  }
  std::printf("%s\n", boardlink::WriteBoardLink(link).c_str());
  return 0;
}
