// Where the store file goes for each combination of the environment's settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/save/store_path.h"

namespace engine {
namespace {

// Sets (or unsets, for nullopt) an environment variable and restores the old value on exit.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

struct PathCase {
  const char* what;
  std::optional<std::string> save, xdgDataHome, home;
  std::string expected;
};

TEST(DefaultStorePath, FollowsTheSettingThenTheUserDataFolder) {
  const std::nullopt_t unset = std::nullopt;
  const PathCase cases[] = {
      {"setting wins", "/tmp/my.db", "/xdg", "/home/p", "/tmp/my.db"},
      {"relative setting kept as given", "here.db", unset, "/home/p", "here.db"},
      {"empty setting ignored", "", "/xdg", "/home/p", "/xdg/brigade/save.db"},
      {"XDG data home", unset, "/xdg", "/home/p", "/xdg/brigade/save.db"},
      {"relative XDG data home ignored", unset, "xdg", "/home/p", "/home/p/.local/share/brigade/save.db"},
      {"empty XDG data home ignored", unset, "", "/home/p", "/home/p/.local/share/brigade/save.db"},
      {"home only", unset, unset, "/home/p", "/home/p/.local/share/brigade/save.db"},
      {"nothing set", unset, unset, unset, "save.db"},
  };
  for (const PathCase& c : cases) {
    ScopedEnv save("BRIGADE_SAVE", c.save);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultStorePath(), c.expected) << c.what;
  }
}

// Shared files go to the user's data folder even when a setting moves the store file elsewhere.
TEST(DefaultDataFolder, IsTheStoreFilesDefaultFolderWhateverTheSetting) {
  ScopedEnv save("BRIGADE_SAVE", "/tmp/elsewhere/my.db");
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  ScopedEnv home("HOME", "/home/p");
  EXPECT_EQ(DefaultDataFolder(), "/home/p/.local/share/brigade");
  ScopedEnv noHome("HOME", std::nullopt);
  EXPECT_EQ(DefaultDataFolder(), ".");
}

}  // namespace
}  // namespace engine
