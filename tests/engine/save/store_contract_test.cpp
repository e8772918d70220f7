// The behaviour every key-value store shares, run against each implementation. "Reopen" closes
// and reopens a persistent store, so each case also proves the values reached the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/save/memory_store.h"
#include "engine/save/sqlite_store.h"
#include "tests/engine/save/temp_folder.h"

namespace engine {
namespace {

// Runs one set of typed tests against both an in-memory store and a SQLite store in a temporary
// folder. Each kind supplies a store and a Reopen(), which the fixture forwards so that the cases
// never name a concrete store. A case writes, usually reopens, then reads back through the common
// interface. For the SQLite kind, Reopen() destroys the store object, so a reference taken before
// it must not be used after it.
struct MemoryKind {
  std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  void Reopen() {}
};

// The folder is declared before the store because members are built in order and destroyed in
// reverse: the path exists when the store opens, and the store is destroyed before its folder is
// removed.
struct SqliteKind {
  testing::TempFolder folder;
  std::unique_ptr<KeyValueStore> store = SqliteStore::Open(folder.File("save.db"));
  void Reopen() {
    // Reset first, or the assignment below would open the file a second time while the old store
    // still held it.
    store.reset();
    store = SqliteStore::Open(folder.File("save.db"));
  }
};

// The log capture is declared before the kind, so it already exists while the store is being
// opened and TearDown sees what was logged then.
template <typename Kind>
class StoreContract : public ::testing::Test {
 protected:
  KeyValueStore& store() { return *kind_.store; }
  void Reopen() { kind_.Reopen(); }
  // Every case runs with no error or warning logged.
  void TearDown() override {
    // ADD_FAILURE does not stop the loop, so each captured line is reported.
    for (const LogLine& line : log_.lines()) ADD_FAILURE() << "unexpected log line: " << line.text;
  }

 private:
  LogCapture log_;
  Kind kind_;
};

using StoreKinds = ::testing::Types<MemoryKind, SqliteKind>;
// Each case is compiled once per kind. Another store joins by adding a struct with the same store
// member and Reopen() to the list above.
TYPED_TEST_SUITE(StoreContract, StoreKinds);

TYPED_TEST(StoreContract, RoundTripsIntegersAndStringsUnderAnyKey) {
  // The key with a NUL inside needs its explicit length of 10 (3 + 1 + 6 bytes); built from the
  // bare literal it would end at "nul" and collide with the string key of that name below.
  const std::vector<std::pair<std::string, int32_t>> ints = {
      {"zero", 0},
      {"minus one", -1},
      {"lowest", std::numeric_limits<int32_t>::min()},
      {"highest", std::numeric_limits<int32_t>::max()},
      {"", 42},
      {std::string("nul\0inside", 10), 7},
      {"quote'\"; DROP TABLE kv; --", 9},
  };
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"json", R"({"a":[1,2,3],"b":"x"})"},
      {"unicode", "\xc3\xa9t\xc3\xa9 \xe2\x9c\x93"},
      {"nul bytes", std::string("a\0b\0", 4)},
      {"long", std::string(100000, 'z')},
      {"nul", std::string("nul", 3)},  // a prefix of a key above: keys compare by all their bytes
  };
  // The fixture is a dependent base class in a typed test, so its members need this-> to be found.
  for (const auto& [key, value] : ints) this->store().SetInt(key, value);
  for (const auto& [key, value] : strings) this->store().SetString(key, value);

  // Pass 0 reads the live store and then reopens it, so pass 1 reads what was kept.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "as written" : "after reopening");
    for (const auto& [key, value] : ints) {
      EXPECT_TRUE(this->store().HasKey(key)) << key;
      // The fallback 12345 is none of the values written, so a lost key cannot pass as a stored
      // one, as "zero" would with a fallback of 0.
      EXPECT_EQ(this->store().GetInt(key, 12345), value) << key;
    }
    for (const auto& [key, value] : strings) {
      EXPECT_TRUE(this->store().HasKey(key)) << key;
      EXPECT_EQ(this->store().GetString(key, "fallback"), value) << key;
    }
    this->Reopen();
  }
}

TYPED_TEST(StoreContract, MissingKeysGiveTheFallback) {
  this->store().SetInt("present", 3);
  EXPECT_FALSE(this->store().HasKey("absent"));
  EXPECT_EQ(this->store().GetInt("absent"), 0);
  EXPECT_EQ(this->store().GetInt("absent", -8), -8);
  EXPECT_EQ(this->store().GetString("absent"), "");
  EXPECT_EQ(this->store().GetString("absent", "default"), "default");
  EXPECT_FALSE(this->store().HasKey("absent")) << "reading must not create the key";
}

TYPED_TEST(StoreContract, LastWriteWinsWhateverTheKind) {
  // This reference serves the writes only; it dangles for the SQLite kind once Reopen() has run.
  KeyValueStore& s = this->store();
  s.SetInt("same kind", 1);
  s.SetInt("same kind", 2);
  s.SetInt("int then string", 5);
  s.SetString("int then string", "five");
  s.SetString("string then int", "six");
  s.SetInt("string then int", 6);
  this->Reopen();

  KeyValueStore& r = this->store();
  EXPECT_EQ(r.GetInt("same kind"), 2);
  EXPECT_EQ(r.GetString("int then string"), "five");
  // A key holds one value of one kind: reading it as the other kind gives the fallback, with no
  // conversion and no leftover of the earlier value.
  EXPECT_EQ(r.GetInt("int then string", -1), -1) << "the integer was replaced";
  EXPECT_EQ(r.GetInt("string then int"), 6);
  EXPECT_EQ(r.GetString("string then int", "none"), "none") << "the string was replaced";
}

TYPED_TEST(StoreContract, DeleteKeyRemovesOneAndDeleteAllEvery) {
  KeyValueStore& s = this->store();
  s.SetInt("a", 1);
  s.SetString("b", "two");
  s.SetInt("c", 3);
  s.DeleteKey("b");
  // Deleting an unknown key must do nothing, and quietly, since a logged warning would fail the
  // case in TearDown.
  s.DeleteKey("never written");
  this->Reopen();

  EXPECT_TRUE(this->store().HasKey("a"));
  EXPECT_FALSE(this->store().HasKey("b"));
  EXPECT_EQ(this->store().GetString("b", "gone"), "gone");
  EXPECT_EQ(this->store().GetInt("c"), 3);

  this->store().DeleteAll();
  this->Reopen();
  EXPECT_FALSE(this->store().HasKey("a"));
  EXPECT_FALSE(this->store().HasKey("c"));

  this->store().SetInt("a", 10);  // still writable after emptying
  this->Reopen();
  EXPECT_EQ(this->store().GetInt("a"), 10);
}

}  // namespace
}  // namespace engine
