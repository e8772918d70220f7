// The words the commands that write a board file share (`board`, `export`): what they read, the
// board's NAME and the FILE written, and the writing itself (standard output without --out; never
// through a symbolic link). Faults are said on standard error with the command's name.
#pragma once

#include <optional>
#include <string>

struct BoardFileArguments {
  std::string input;  // the description file or the link
  std::string name;   // the board's name: letters, digits and '_'
  std::string out;    // the file to write; empty: standard output
};

// Reads "INPUT --name NAME [--out FILE]"; prints the usage line or the naming rule and returns
// nothing when the words are not understood (the caller exits 2).
std::optional<BoardFileArguments> ReadBoardFileArguments(const char* command, const char* usage, int argc,
                                                         char** argv);

// Writes text as the arguments say; the command's exit status (0 written, 1 not written).
int WriteBoardFile(const char* command, const BoardFileArguments& arguments, const std::string& text);
