// Which content and which build a recorded run was made with: a hash of every file under the
// content folder that the game reads (paths and bytes, in path order) and a build identity
// string. A replay refuses to run when the content or the build's rules version differs; the
// compiler and build type do not change play (the browser build and the native one agree).
#pragma once

#include <string>

// Hash of the files under contentRoot as 16 hexadecimal digits; "missing" when the folder cannot
// be read. Input scripts (scripts/) and notes (*.md) are left out: the game never reads them and
// the browser build does not ship them. A folder packed for the browser (web/pack_content.py,
// compacted) answers with the version of the content it was packed from (its packed_from.txt).
std::string ContentVersion(const std::string& contentRoot);

// The simulator's rules version, compiler and build type, as one word.
std::string BuildIdentity();

// True when a run recorded by the build named `identity` (a BuildIdentity) plays the same in this
// build: the rules versions match.
bool SameRules(const std::string& identity);
