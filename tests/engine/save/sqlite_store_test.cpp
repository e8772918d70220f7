// The SQLite store's own promises: folders created, commits surviving a killed process, and an
// unusable file moved aside (with a warning naming it) in favour of a fresh, writable store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/save/sqlite_store.h"
#include "tests/engine/save/temp_folder.h"

namespace engine {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Runs SQL on a database file with SQLite directly, to build files this game did not write.
void RunSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// Starts a child that writes "n" = 1, 2, 3, ... and reports each value on a pipe once SetInt has
// returned; kills it with SIGKILL after `reports` values. Returns the last value it reported.
int32_t KillWriterMidway(const std::string& path, int reports) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return -1;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
    for (int32_t i = 1;; ++i) {
      store->SetInt("n", i);
      if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(1);
    }
  }
  close(fds[1]);
  int32_t last = 0;
  int received = 0;
  bool killed = false;
  for (;;) {
    int32_t value = 0;  // writes of 4 bytes into a pipe are atomic, so reads come whole
    const ssize_t got = read(fds[0], &value, sizeof value);
    if (got != static_cast<ssize_t>(sizeof value)) break;  // end of pipe: the child is gone
    last = value;
    if (++received == reports && !killed) {
      kill(child, SIGKILL);
      killed = true;
    }
  }
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
  EXPECT_GE(received, reports);
  return last;
}

TEST(SqliteStore, OpenCreatesMissingParentFolders) {
  TempFolder folder;
  const std::string path = folder.File("deep/er/save.db");
  SqliteStore::Open(path)->SetString("k", "v");
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  EXPECT_EQ(SqliteStore::Open(path)->GetString("k"), "v");
}

TEST(SqliteStore, EveryReportedWriteSurvivesAKilledProcess) {
  TempFolder folder;
  const std::string path = folder.File("save.db");
  const int32_t lastReported = KillWriterMidway(path, 500);

  LogCapture log;
  std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
  const int32_t found = store->GetInt("n");
  EXPECT_GE(found, lastReported);
  EXPECT_LE(found, lastReported + 1) << "at most the write in flight when killed may also have landed";
  EXPECT_TRUE(log.lines().empty()) << "a killed writer leaves a valid store";
}

struct UnusableFile {
  const char* name;
  std::function<void(const std::string& path)> make;
};

// Failure messages name the case, not its bytes.
void PrintTo(const UnusableFile& c, std::ostream* out) { *out << c.name; }

class SqliteStoreUnusableFile : public ::testing::TestWithParam<UnusableFile> {};

TEST_P(SqliteStoreUnusableFile, IsMovedAsideAndAFreshStoreUsed) {
  TempFolder folder;
  const std::string path = folder.File("save.db");
  GetParam().make(path);
  const std::string original = ReadBytes(path);
  ASSERT_FALSE(original.empty());

  LogCapture log;
  log::SetEcho(false);
  std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
  log::SetEcho(true);

  const std::string moved = path + ".corrupt-1";
  EXPECT_TRUE(log.Contains(moved, LogLevel::Warning)) << "the warning names the moved file";
  EXPECT_FALSE(log.Contains("", LogLevel::Error));
  EXPECT_EQ(ReadBytes(moved), original) << "the old bytes are kept untouched";
  EXPECT_FALSE(store->HasKey("old")) << "the fresh store starts empty";

  store->SetInt("new", 5);
  store.reset();
  LogCapture reopenLog;
  EXPECT_EQ(SqliteStore::Open(path)->GetInt("new"), 5) << "the fresh store is a real, persistent one";
  EXPECT_TRUE(reopenLog.lines().empty());
}

// Garbage bytes of the size of a small database, so only the content can give it away.
void WriteGarbage(const std::string& path) {
  std::string bytes(8192, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + 17) % 251);
  WriteBytes(path, bytes);
}

// A real store with pages in the middle overwritten, as a failing disk would leave it.
void WriteDamagedStore(const std::string& path) {
  {
    std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
    store->SetInt("old", 1);
    for (int i = 0; i < 500; ++i) store->SetString("key " + std::to_string(i), std::string(200, 'x'));
  }
  std::string bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), 8u * 4096u) << "closing the store should have folded the journal into the file";
  for (size_t i = 2 * 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
  WriteBytes(path, bytes);
}

// The store of a player some way into the game, written the way the game writes it.
void WriteOurStore(const std::string& path) {
  std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
  store->SetInt("coins", 135);
  store->SetInt("levelIndex", 3);
  store->SetString("name", "Ada");
}

// A store of ours whose last value spans overflow pages, one of them damaged on disk.
void WriteDamagedOverflow(const std::string& path) {
  WriteOurStore(path);
  SqliteStore::Open(path)->SetString("zz/draft", std::string(40000, 'd'));
  std::string bytes = ReadBytes(path);
  ASSERT_GT(bytes.size(), 10u * 4096u);
  const size_t page = bytes.size() / 4096 - 3;  // inside the chain of the last value's pages
  for (size_t i = page * 4096; i < page * 4096 + 16; ++i) bytes[i] = static_cast<char>(0xFF);
  WriteBytes(path, bytes);
}

struct SalvageCase {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* lost;  // a key that cannot be read ("" when every row reads)
};
void PrintTo(const SalvageCase& c, std::ostream* out) { *out << c.name; }

class SqliteStoreSalvage : public ::testing::TestWithParam<SalvageCase> {};

// A store of ours that is damaged or carries more than our one table: moved aside, and every row
// that can be read is kept in a fresh store that runs none of the file's own SQL.
TEST_P(SqliteStoreSalvage, KeepsEveryReadableRowInAFreshStore) {
  TempFolder folder;
  const std::string path = folder.File("save.db");
  GetParam().make(path);
  const std::string original = ReadBytes(path);

  LogCapture log;
  log::SetEcho(false);
  std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
  log::SetEcho(true);
  EXPECT_TRUE(log.Contains(path + ".corrupt-1, kept its", LogLevel::Warning));
  EXPECT_EQ(ReadBytes(path + ".corrupt-1"), original) << "the old bytes are kept untouched";
  EXPECT_EQ(store->GetInt("coins"), 135);
  EXPECT_EQ(store->GetInt("levelIndex"), 3);
  EXPECT_EQ(store->GetString("name"), "Ada");
  if (*GetParam().lost) {
    EXPECT_FALSE(store->HasKey(GetParam().lost));
    EXPECT_TRUE(log.Contains(std::string("key '") + GetParam().lost + "' could not be read", LogLevel::Warning));
  }
  store->SetInt("coins", 140);  // a trigger of the old file would delete every key here
  store.reset();
  LogCapture reopenLog;
  std::unique_ptr<KeyValueStore> again = SqliteStore::Open(path);
  EXPECT_EQ(again->GetInt("coins"), 140);
  EXPECT_EQ(again->GetString("name"), "Ada");
  EXPECT_TRUE(reopenLog.lines().empty()) << "the fresh store is a sound one";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteStoreSalvage,
    ::testing::Values(
        SalvageCase{"DamagedOverflowPage", WriteDamagedOverflow, "zz/draft"},
        SalvageCase{"ExtraColumn",
                    [](const std::string& p) {
                      RunSql(p, "PRAGMA application_id = 1112688452;"
                                "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value, extra) WITHOUT ROWID;"
                                "INSERT INTO kv VALUES ('coins', 135, 'x'), ('levelIndex', 3, 'y'), ('name', 'Ada', 'z');");
                    },
                    ""},
        SalvageCase{"TriggerDeletingEveryKey",
                    [](const std::string& p) {
                      WriteOurStore(p);
                      RunSql(p, "CREATE TRIGGER wipe AFTER INSERT ON kv BEGIN DELETE FROM kv; END;");
                    },
                    ""},
        SalvageCase{"View",
                    [](const std::string& p) {
                      WriteOurStore(p);
                      RunSql(p, "CREATE VIEW everything AS SELECT * FROM kv;");
                    },
                    ""}),
    [](const ::testing::TestParamInfo<SalvageCase>& info) { return std::string(info.param.name); });

TEST(SqliteStore, NumbersWrittenAnotherWayReadAsTheNearestSoundValue) {
  TempFolder folder;
  const std::string path = folder.File("save.db");
  SqliteStore::Open(path)->SetInt("made", 1);
  RunSql(path, "INSERT INTO kv VALUES ('text', '135'), ('real', 135.0), ('half', 2.5), ('huge', 99999999999),"
               "('low', -99999999999), ('words', 'many')");
  LogCapture log;
  log::SetEcho(false);
  std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
  EXPECT_EQ(store->GetInt("text"), 135);
  EXPECT_EQ(store->GetInt("real"), 135);
  EXPECT_EQ(store->GetInt("half"), 3);
  EXPECT_EQ(store->GetInt("huge"), 2147483647);
  EXPECT_EQ(store->GetInt("low"), -2147483647 - 1);
  EXPECT_EQ(store->GetInt("words", 7), 7);
  log::SetEcho(true);
  EXPECT_TRUE(log.Contains("key 'text' holds the text 135", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("key 'huge' holds", LogLevel::Warning));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqliteStoreUnusableFile,
    ::testing::Values(
        UnusableFile{"GarbageBytes", WriteGarbage},
        UnusableFile{"TextFile", [](const std::string& p) { WriteBytes(p, "coins=12\nlevel=3\n"); }},
        UnusableFile{"AnotherProgramsDatabase",
                     [](const std::string& p) { RunSql(p, "CREATE TABLE notes (old TEXT); INSERT INTO notes VALUES ('x');"); }},
        UnusableFile{"OurIdButAnotherTable",
                     [](const std::string& p) {
                       RunSql(p, "PRAGMA application_id = 1112688452; CREATE TABLE kv (key TEXT, a, b);");
                     }},
        UnusableFile{"AllPagesDamaged", WriteDamagedStore}),
    [](const ::testing::TestParamInfo<UnusableFile>& info) { return std::string(info.param.name); });

TEST(SqliteStore, MovedFilesAreNumberedWithoutReplacingEarlierOnes) {
  TempFolder folder;
  const std::string path = folder.File("save.db");
  LogCapture log;
  log::SetEcho(false);
  WriteBytes(path, "first garbage");
  SqliteStore::Open(path).reset();
  WriteBytes(path, "second garbage");
  SqliteStore::Open(path).reset();
  log::SetEcho(true);
  EXPECT_EQ(ReadBytes(path + ".corrupt-1"), "first garbage");
  EXPECT_EQ(ReadBytes(path + ".corrupt-2"), "second garbage");
  EXPECT_TRUE(log.Contains(path + ".corrupt-2", LogLevel::Warning));
}

TEST(SqliteStore, LeftoverJournalOfAMovedFileIsNotReplayedIntoTheFreshStore) {
  TempFolder folder;
  const std::string path = folder.File("save.db");
  KillWriterMidway(path, 50);  // leaves a write-ahead journal beside the file
  ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
  WriteGarbage(path);

  LogCapture log;
  log::SetEcho(false);
  std::unique_ptr<KeyValueStore> store = SqliteStore::Open(path);
  log::SetEcho(true);
  EXPECT_TRUE(log.Contains(path + ".corrupt-1", LogLevel::Warning));
  EXPECT_TRUE(std::filesystem::exists(path + ".corrupt-1-wal")) << "the journal travels with its file";
  EXPECT_FALSE(store->HasKey("n"));
  store->SetInt("n", -3);
  store.reset();
  EXPECT_EQ(SqliteStore::Open(path)->GetInt("n"), -3);
}

TEST(SqliteStore, AnEmptyFileIsAFreshStoreNotACorruptOne) {
  // A crash while the very first run created the file leaves zero bytes: nothing to warn about.
  TempFolder folder;
  const std::string path = folder.File("save.db");
  WriteBytes(path, "");
  LogCapture log;
  SqliteStore::Open(path)->SetInt("k", 1);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
  EXPECT_EQ(SqliteStore::Open(path)->GetInt("k"), 1);
}

TEST(SqliteStore, UnwritableFolderFallsBackToMemoryWithAnError) {
  LogCapture log;
  log::SetEcho(false);
  std::unique_ptr<KeyValueStore> store = SqliteStore::Open("/proc/brigade-no-such/save.db");
  log::SetEcho(true);
  EXPECT_TRUE(log.Contains("/proc/brigade-no-such/save.db", LogLevel::Error));
  store->SetInt("k", 2);
  EXPECT_EQ(store->GetInt("k"), 2) << "the game still runs on an in-memory store";
}

}  // namespace
}  // namespace engine
