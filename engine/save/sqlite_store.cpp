// SqliteStore: opening with checks (integrity, our application id, our table), the file moved
// aside when it is unusable, and one prepared statement per operation with bound parameters.
#include "engine/save/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/log.h"
#include "engine/save/corrupt_file.h"
#include "engine/save/memory_store.h"

namespace engine {
namespace {

// Marks a database as this game's store ("BRGD"), so another program's file is not taken for one.
constexpr int32_t kApplicationId = 0x42524744;
// One value column without a declared type: SQLite keeps integers as integers and text as text.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = 1112688452;"
    "COMMIT;";
static_assert(kApplicationId == 1112688452, "the schema text spells the application id");
// How long a call waits for another process holding the file (milliseconds).
constexpr int kBusyTimeoutMs = 2000;

// Resets a statement and drops its bindings when the operation ends, so no read stays open.
class StatementScope {
 public:
  explicit StatementScope(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementScope() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementScope(const StatementScope&) = delete;
  StatementScope& operator=(const StatementScope&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// Binds bytes as text; the string must outlive the statement's use (StatementScope ends it).
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  const int rc = sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  assert(rc == SQLITE_OK && "binding a parameter of a prepared statement");
  (void)rc;
}

// The first column of the first row of a fixed query as text ("" when there is no row).
int QueryText(sqlite3* db, const char* sql, std::string* out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(raw);
    return rc;
  }
  rc = sqlite3_step(raw);
  out->clear();
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(raw, 0);
    if (text) out->assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(raw, 0)));
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(raw);
  return rc;
}

// A database opened from a file the player (or anyone) may have changed runs none of its own SQL:
// no triggers, no views, no functions in its schema, no writes to the schema.
void Defend(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

// Column names of a table in order, joined with commas ("" when there is no such table).
int TableColumns(sqlite3* db, const char* table, std::string* out) {
  const std::string sql = std::string("PRAGMA table_info(") + table + ")";
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr);
  out->clear();
  while (rc == SQLITE_OK && (rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const unsigned char* name = sqlite3_column_text(raw, 1);
    if (!out->empty()) out->push_back(',');
    if (name) out->append(reinterpret_cast<const char*>(name));
    rc = SQLITE_OK;
  }
  sqlite3_finalize(raw);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

void SqliteStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(std::string path, Database db) : path_(std::move(path)), db_(std::move(db)) {}
SqliteStore::~SqliteStore() = default;

std::unique_ptr<KeyValueStore> SqliteStore::Open(const std::string& path) {
  assert(!path.empty() && "a store needs a file path");
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) log::Error("save: cannot create folder " + folder.string() + ": " + ec.message());
  }

  std::unique_ptr<SqliteStore> store;
  std::string problem;
  OpenOutcome outcome = TryOpen(path, &store, &problem);
  if (outcome == OpenOutcome::Salvage) {
    std::vector<Row> rows;
    int unreadable = 0;
    const bool read = ReadRows(path, &rows, &unreadable);
    std::string moveError;
    const std::string moved = MoveCorruptFileAside(path, &moveError);
    if (moved.empty()) {
      problem += "; could not move it aside: " + moveError;
      outcome = OpenOutcome::Failed;
    } else {
      outcome = TryOpen(path, &store, &problem);
      if (outcome == OpenOutcome::Opened && read && store->WriteRows(rows))
        log::Warning("save: store file " + path + " is damaged (" + problem + "); moved it to " + moved + ", kept its " +
                     std::to_string(rows.size()) + " readable rows" +
                     (unreadable ? " (" + std::to_string(unreadable) + " could not be read and take their defaults)" : ""));
      else if (outcome == OpenOutcome::Opened)
        log::Warning("save: store file " + path + " is damaged (" + problem + "); moved it to " + moved +
                     "; none of its rows could be read, so an empty store starts");
    }
  }
  if (outcome == OpenOutcome::BadFile) {
    std::string moveError;
    const std::string moved = MoveCorruptFileAside(path, &moveError);
    if (moved.empty()) {
      problem += "; could not move it aside: " + moveError;
    } else {
      log::Warning("save: store file " + path + " is unusable (" + problem + "); moved it to " + moved +
                   " and started an empty store");
      outcome = TryOpen(path, &store, &problem);
    }
  }
  if (outcome == OpenOutcome::Opened) return store;
  log::Error("save: cannot open store file " + path + " (" + problem +
             "); values are kept in memory for this run only");
  return std::make_unique<MemoryStore>();
}

SqliteStore::OpenOutcome SqliteStore::TryOpen(const std::string& path, std::unique_ptr<SqliteStore>* store,
                                              std::string* problem) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  sqlite3* raw = nullptr;
  const int openRc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  // Failures that say the file itself is at fault; anything else (busy, disk full) is not its doing.
  auto failed = [&](int rc) {
    *problem = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
    switch (rc & 0xff) {
      case SQLITE_NOTADB:
      case SQLITE_CORRUPT:
      case SQLITE_PERM:
      case SQLITE_READONLY:
        return OpenOutcome::BadFile;
      case SQLITE_CANTOPEN:
        return existed ? OpenOutcome::BadFile : OpenOutcome::Failed;
      default:
        return OpenOutcome::Failed;
    }
  };
  if (openRc != SQLITE_OK) return failed(openRc);
  // Until the file passes its checks, closing must not fold a leftover journal into it: a file
  // that is moved aside keeps exactly the bytes it had, journal beside it.
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Defend(db.get());
  sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    *problem = "the file cannot be written";
    return OpenOutcome::BadFile;
  }

  std::string verdict;
  const int integrityRc = QueryText(db.get(), "PRAGMA integrity_check", &verdict);
  if (integrityRc != SQLITE_OK && (integrityRc & 0xff) != SQLITE_CORRUPT) return failed(integrityRc);
  if (integrityRc != SQLITE_OK) verdict = sqlite3_errmsg(db.get());

  std::string tableCount;
  if (int rc = QueryText(db.get(), "SELECT count(*) FROM sqlite_master", &tableCount); rc != SQLITE_OK)
    return failed(rc);
  if (verdict != "ok" && tableCount == "0") {
    *problem = "damaged: " + verdict;
    return OpenOutcome::BadFile;
  }
  if (tableCount == "0") {
    if (int rc = sqlite3_exec(db.get(), kCreateSchema, nullptr, nullptr, nullptr); rc != SQLITE_OK)
      return failed(rc);
  } else {
    std::string applicationId;
    if (int rc = QueryText(db.get(), "PRAGMA application_id", &applicationId); rc != SQLITE_OK) return failed(rc);
    if (applicationId != std::to_string(kApplicationId)) {
      *problem = "not a store of this game (application_id " + applicationId + ")";
      return OpenOutcome::BadFile;
    }
    // Ours, but damaged or changed: what can be read of it is kept.
    std::string columns;
    if (int rc = TableColumns(db.get(), "kv", &columns); rc != SQLITE_OK) return failed(rc);
    if (columns.rfind("key,value", 0) != 0) {
      *problem = "table kv has columns (" + columns + "), expected (key,value)";
      return OpenOutcome::BadFile;
    }
    std::string others;
    if (int rc = QueryText(db.get(), "SELECT group_concat(type || ' ' || name, ', ') FROM sqlite_master WHERE name != 'kv'",
                           &others);
        rc != SQLITE_OK)
      return failed(rc);
    if (verdict != "ok") *problem = "damaged: " + verdict;
    else if (columns != "key,value") *problem = "table kv has columns (" + columns + ")";
    else if (!others.empty()) *problem = "it carries " + others;
    if (verdict != "ok" || columns != "key,value" || !others.empty()) return OpenOutcome::Salvage;
  }

  // WAL: a commit is one append, readers never block the writer. NORMAL sync keeps every commit
  // through a process kill; after a power cut the file stays consistent, the last commits may go.
  std::string journalMode;
  if (int rc = QueryText(db.get(), "PRAGMA journal_mode = WAL", &journalMode); rc != SQLITE_OK) return failed(rc);
  if (int rc = sqlite3_exec(db.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr); rc != SQLITE_OK)
    return failed(rc);

  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  std::unique_ptr<SqliteStore> opened(new SqliteStore(path, std::move(db)));
  if (!opened->Prepare(problem)) return OpenOutcome::Failed;
  *store = std::move(opened);
  return OpenOutcome::Opened;
}

bool SqliteStore::ReadRows(const std::string& path, std::vector<Row>* rows, int* unreadable) {
  sqlite3* raw = nullptr;
  if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(raw);
    return false;
  }
  Database db(raw);
  sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Defend(db.get());
  sqlite3_stmt* keysRaw = nullptr;
  sqlite3_stmt* valueRaw = nullptr;
  sqlite3_prepare_v2(db.get(), "SELECT key FROM kv ORDER BY key", -1, &keysRaw, nullptr);
  sqlite3_prepare_v2(db.get(), "SELECT value FROM kv WHERE key = ?1", -1, &valueRaw, nullptr);
  Statement keys(keysRaw), value(valueRaw);
  if (!keys || !value) return false;
  // Keys first, then each value on its own: a damaged page loses the rows on it, not the rest.
  std::vector<std::string> found;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(keys.get())) == SQLITE_ROW)
    if (const unsigned char* text = sqlite3_column_text(keys.get(), 0))
      found.emplace_back(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(keys.get(), 0)));
  if (rc != SQLITE_DONE) {
    ++*unreadable;
    log::Warning("save: " + path + ": the keys after '" + (found.empty() ? std::string() : found.back()) +
                 "' could not be read (" + sqlite3_errmsg(db.get()) + "); they take their defaults");
  }
  for (const std::string& key : found) {
    StatementScope scope(value.get());
    BindText(value.get(), 1, key);
    if (sqlite3_step(value.get()) != SQLITE_ROW) {
      ++*unreadable;
      log::Warning("save: " + path + ": key '" + key + "' could not be read (" + sqlite3_errmsg(db.get()) +
                   "); it takes its default");
      continue;
    }
    Row row;
    row.key = key;
    row.type = sqlite3_column_type(value.get(), 0);
    if (row.type == SQLITE_NULL) continue;
    row.integer = sqlite3_column_int64(value.get(), 0);
    row.real = sqlite3_column_double(value.get(), 0);
    if (const void* bytes = sqlite3_column_blob(value.get(), 0))
      row.bytes.assign(static_cast<const char*>(bytes), static_cast<size_t>(sqlite3_column_bytes(value.get(), 0)));
    rows->push_back(std::move(row));
  }
  return true;
}

bool SqliteStore::WriteRows(const std::vector<Row>& rows) {
  if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  sqlite3_stmt* s = upsert_.get();
  for (const Row& row : rows) {
    StatementScope scope(s);
    BindText(s, 1, row.key);
    if (row.type == SQLITE_INTEGER) sqlite3_bind_int64(s, 2, row.integer);
    else if (row.type == SQLITE_FLOAT) sqlite3_bind_double(s, 2, row.real);
    else if (row.type == SQLITE_TEXT) BindText(s, 2, row.bytes);
    else sqlite3_bind_blob64(s, 2, row.bytes.data(), row.bytes.size(), SQLITE_STATIC);
    if (sqlite3_step(s) != SQLITE_DONE) {
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  return sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteStore::Prepare(std::string* problem) {
  struct Wanted {
    Statement* statement;
    const char* sql;
  };
  const Wanted wanted[] = {
      {&select_, "SELECT value FROM kv WHERE key = ?1"},
      {&upsert_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)"},
      {&delete_, "DELETE FROM kv WHERE key = ?1"},
      {&deleteAll_, "DELETE FROM kv"},
  };
  for (const Wanted& w : wanted) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_.get(), w.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
      sqlite3_finalize(raw);
      *problem = std::string("cannot prepare \"") + w.sql + "\": " + sqlite3_errmsg(db_.get());
      return false;
    }
    w.statement->reset(raw);
  }
  return true;
}

void SqliteStore::RunWrite(sqlite3_stmt* statement, const std::string& what) const {
  if (sqlite3_step(statement) != SQLITE_DONE)
    log::Error("save: " + path_ + ": cannot " + what + ": " + sqlite3_errmsg(db_.get()));
}

int SqliteStore::LookUp(sqlite3_stmt* select, const std::string& key) const {
  BindText(select, 1, key);
  const int rc = sqlite3_step(select);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    log::Error("save: " + path_ + ": cannot read key '" + key + "': " + sqlite3_errmsg(db_.get()));
  return rc;
}

int32_t SqliteStore::GetInt(const std::string& key, int32_t fallback) const {
  sqlite3_stmt* s = select_.get();
  StatementScope scope(s);
  if (LookUp(s, key) != SQLITE_ROW) return fallback;
  // A whole number written some other way (the text '135', the real 135.0) reads as that number,
  // and one beyond 32 bits as the nearest that fits, each with a warning; anything else falls back.
  constexpr double kLow = std::numeric_limits<int32_t>::min(), kHigh = std::numeric_limits<int32_t>::max();
  double value = 0.0;
  const int type = sqlite3_column_type(s, 0);
  if (type == SQLITE_INTEGER) {
    const sqlite3_int64 whole = sqlite3_column_int64(s, 0);
    if (whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max())
      return static_cast<int32_t>(whole);
    value = static_cast<double>(whole);
  } else if (type == SQLITE_FLOAT) {
    value = sqlite3_column_double(s, 0);
  } else if (type == SQLITE_TEXT) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    char* end = nullptr;
    value = text ? std::strtod(text, &end) : 0.0;
    if (!text || end == text || *end != '\0') return fallback;  // a text value, not a number written as text
  } else {
    return fallback;
  }
  if (!std::isfinite(value) && !std::isinf(value)) {
    log::Warning("save: " + path_ + ": key '" + key + "' holds no number; using " + std::to_string(fallback));
    return fallback;
  }
  const int32_t sound = static_cast<int32_t>(std::clamp(std::round(value), kLow, kHigh));
  log::Warning("save: " + path_ + ": key '" + key + "' holds " + std::string(type == SQLITE_TEXT ? "the text " : "") +
               std::to_string(value) + ", read as " + std::to_string(sound));
  return sound;
}

void SqliteStore::SetInt(const std::string& key, int32_t value) {
  sqlite3_stmt* s = upsert_.get();
  StatementScope scope(s);
  BindText(s, 1, key);
  sqlite3_bind_int64(s, 2, value);
  RunWrite(s, "write key '" + key + "'");
}

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) const {
  sqlite3_stmt* s = select_.get();
  StatementScope scope(s);
  if (LookUp(s, key) != SQLITE_ROW) return fallback;
  if (sqlite3_column_type(s, 0) != SQLITE_TEXT) return fallback;
  const unsigned char* text = sqlite3_column_text(s, 0);
  if (!text) return fallback;  // out of memory converting the value
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(s, 0)));
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
  sqlite3_stmt* s = upsert_.get();
  StatementScope scope(s);
  BindText(s, 1, key);
  BindText(s, 2, value);
  RunWrite(s, "write key '" + key + "'");
}

bool SqliteStore::HasKey(const std::string& key) const {
  sqlite3_stmt* s = select_.get();
  StatementScope scope(s);
  return LookUp(s, key) == SQLITE_ROW;
}

void SqliteStore::DeleteKey(const std::string& key) {
  sqlite3_stmt* s = delete_.get();
  StatementScope scope(s);
  BindText(s, 1, key);
  RunWrite(s, "delete key '" + key + "'");
}

void SqliteStore::DeleteAll() {
  sqlite3_stmt* s = deleteAll_.get();
  StatementScope scope(s);
  RunWrite(s, "delete every key");
}

}  // namespace engine
