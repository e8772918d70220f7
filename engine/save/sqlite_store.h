// The desktop key-value store: one SQLite file, one table, every write its own committed
// transaction (WAL journal), so a killed process loses nothing it had finished writing.
// Relies on SQLite 3; single-threaded use, one store object per file within a process.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/save/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public KeyValueStore {
 public:
  // Opens (or creates, with its parent folders) the store file at path; the caller owns the result.
  // A store of ours that is damaged or carries more than our one table (a damaged page, an extra
  // column, a trigger or a view) is moved aside to "<path>.corrupt-<n>" and its readable rows are
  // written into a fresh store in one transaction; each row that cannot be read is logged and left
  // to its default. A file that is not a store of ours (not a database, another program's,
  // unreadable) is moved aside and a fresh empty store takes its place. When no file can be used
  // at all (folder not writable, disk full) the error is logged and a MemoryStore is returned: the
  // game runs on defaults. Triggers and views of a file are never run.
  [[nodiscard]] static std::unique_ptr<KeyValueStore> Open(const std::string& path);

  ~SqliteStore() override;

  [[nodiscard]] int32_t GetInt(const std::string& key, int32_t fallback = 0) const override;
  void SetInt(const std::string& key, int32_t value) override;
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  void SetString(const std::string& key, const std::string& value) override;
  [[nodiscard]] bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  // The file this store writes.
  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
  enum class OpenOutcome { Opened, BadFile, Salvage, Failed };
  // A row of the table as read from a damaged file: its value as SQLite typed it.
  struct Row {
    std::string key;
    int type = 0;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
    long long integer = 0;
    double real = 0.0;
    std::string bytes;
  };
  // The rows of path's table kv that can be read, each unreadable one logged; false when the
  // file cannot be read at all.
  static bool ReadRows(const std::string& path, std::vector<Row>* rows, int* unreadable);
  // Writes rows into this (fresh) store in one transaction.
  bool WriteRows(const std::vector<Row>& rows);

  SqliteStore(std::string path, Database db);
  // One attempt on the file as it is: Opened fills *store; BadFile means the file's content or
  // permissions are at fault (move it aside); Failed means anything else. *problem says why.
  static OpenOutcome TryOpen(const std::string& path, std::unique_ptr<SqliteStore>* store, std::string* problem);
  // Prepares the store's statements; false (problem set) when the database refuses one.
  bool Prepare(std::string* problem);
  // Binds key to the select statement and steps it: SQLITE_ROW when found; logs a read failure.
  int LookUp(sqlite3_stmt* select, const std::string& key) const;
  // Runs a write statement already bound; logs a failure naming the key.
  void RunWrite(sqlite3_stmt* statement, const std::string& what) const;

  std::string path_;
  Database db_;  // declared before the statements: they are finalized first
  Statement select_;
  Statement upsert_;
  Statement delete_;
  Statement deleteAll_;
};

}  // namespace engine
