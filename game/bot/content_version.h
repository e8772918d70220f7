// Which content and which build a recorded run was made with: a hash of every file under the
// content folder (paths and bytes, in path order) and a build identity string. A replay refuses
// to run when either differs.
#pragma once

#include <string>

// Hash of the files under contentRoot as 16 hexadecimal digits; "missing" when the folder cannot
// be read.
std::string ContentVersion(const std::string& contentRoot);

// The simulator's rules version, compiler and build type; changes when the game's behaviour may.
std::string BuildIdentity();
