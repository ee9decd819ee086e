// A prepared SQLite statement that finalizes itself, with the few bind and column calls the
// memory uses. Internal to the memory's store.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace pemo {

class SqliteStatement {
 public:
  SqliteStatement() = default;
  SqliteStatement(sqlite3* db, std::string_view sql);  // valid() tells whether it compiled
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  bool valid() const { return statement_ != nullptr; }

  // Binds by position from 1; the text is copied, so it may go before the statement runs.
  void Bind(int index, std::string_view text);
  void Bind(int index, std::int64_t number);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Ready to run again, with its bindings cleared.
  void Reset();

  std::string_view Text(int column) const;
  std::int64_t Integer(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

// Runs SQL without results (several statements may follow each other); SQLITE_OK or the error.
int Execute(sqlite3* db, const char* sql);

}  // namespace pemo
