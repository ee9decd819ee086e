/*
 * Keeps translation pairs in an SQLite file and finds them again by exact original, by place or by
 * shared trigrams. Open connects, lets Setup check or create the tables, then has Prepare compile
 * the statements that the other methods bind, step and reset. Add changes the pair table, the
 * trigram index and the trigram counts in one transaction, so that the three agree. Exact and
 * TranslationsAt read the pair table alone, while Candidates goes from counts to index to pairs.
 * The statements and the connection's last error message are shared state: reset a statement after
 * use and read an error at once.
 */
#include "memory/memory_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "memory/plain_text.h"
#include "memory/sqlite_statement.h"
#include "po/po_text.h"
#include "text/utf8.h"

namespace pemo {
namespace {

// "PEMO": tells our memory from any other SQLite database, which is never written to.
constexpr std::int64_t kApplicationId = 0x50454D4F;
// Setup refuses a file with a higher number but lets a lower one through unchanged, so raising
// this needs an upgrade step beside it.
constexpr std::int64_t kSchemaVersion = 1;

// The pairs, one row per place; the trigram index of their originals without control codes
// (kept by this code, so it holds no copy of the text); and how many pairs hold each trigram,
// which FTS5 does not store and the search needs to pick the rarest.
constexpr const char* kSchema = R"sql(
CREATE TABLE pair(
  id INTEGER PRIMARY KEY,
  language TEXT NOT NULL,
  language_key TEXT NOT NULL,
  original TEXT NOT NULL,
  translation TEXT NOT NULL,
  entry TEXT NOT NULL,
  message INTEGER NOT NULL
);
CREATE UNIQUE INDEX pair_place ON pair(language_key, entry, message, original, translation);
-- With the translation in it, counting a pair's places reads this index alone; without it
-- SQLite would take pair_place, which covers the count, and read a language's every pair.
CREATE INDEX pair_original ON pair(language_key, original, translation);
CREATE VIRTUAL TABLE pair_text USING fts5(plain, content='', tokenize='trigram', detail=none);
CREATE TABLE trigram(text TEXT PRIMARY KEY, pairs INTEGER NOT NULL) WITHOUT ROWID;
)sql";

// How far a search for candidates goes: the trigrams it looks up and the index rows it reads
// over all of them, so that a common original costs no more than a rare one.
constexpr std::size_t kTrigramsPerSearch = 6;
// Candidates hands what is left of this to each lookup as its LIMIT: after a trigram with 5900
// rows, the next one may read 100.
constexpr std::int64_t kIndexRowBudget = 6000;

// The trigram tokenizer compares letters case-blind; the counts are kept the same way for the
// letters of the originals, which are English.
char32_t Fold(char32_t ch) { return (ch >= U'A' && ch <= U'Z') ? ch - U'A' + U'a' : ch; }

// The position counts characters of the plain text, not UTF-8 bytes. The pair count stays 0 until
// Candidates reads it from the trigram table.
struct Trigram {
  std::string text;  // UTF-8, folded
  std::size_t position = 0;
  std::int64_t pairs = 0;
};

// The distinct trigrams of the text, each at its first place.
std::vector<Trigram> Trigrams(std::u32string_view plain) {
  std::vector<Trigram> trigrams;
  std::unordered_set<std::string> seen;
  // Written as i + 3 because size() - 3 would wrap around for a text shorter than three
  // characters, which has no trigrams.
  for (std::size_t i = 0; i + 3 <= plain.size(); ++i) {
    Trigram trigram;
    for (std::size_t k = i; k < i + 3; ++k) AppendUtf8(trigram.text, Fold(plain[k]));
    // "abcabc" gives abc, bca and cab; the second abc is skipped. Each pair therefore counts once
    // per trigram, as the index finds it once.
    if (!seen.insert(trigram.text).second) continue;
    trigram.position = i;
    trigrams.push_back(std::move(trigram));
  }
  return trigrams;
}

// An FTS5 query for exactly this string.
std::string QuotedForMatch(std::string_view text) {
  // Inside quotes FTS5 reads operators as plain text, and a quote is written twice: a"b becomes
  // "a""b".
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  quoted += '"';
  return quoted;
}

// The column numbers follow the order of kPairColumns; change both together.
MemoryPair PairFromRow(const SqliteStatement& row) {
  MemoryPair pair;
  pair.language = row.Text(0);
  pair.original = row.Text(1);
  pair.translation = row.Text(2);
  pair.entry = row.Text(3);
  pair.message = static_cast<int>(row.Integer(4));
  return pair;
}

constexpr const char* kPairColumns = "language, original, translation, entry, message";

}  // namespace

// Every statement is compiled once by Prepare and reused, so each must be reset before its next
// binding.
struct MemoryStore::Statements {
  SqliteStatement insert, find_revisions, remove, index_add, index_remove, trigram_pairs,
      trigram_change, trigram_prune, exact, at_place, match, fetch, places, all, all_of_language,
      count;
};

MemoryStore::MemoryStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

MemoryStore::~MemoryStore() {
  statements_.reset();  // statements go before the connection they belong to
  // With a prepared statement still alive, sqlite3_close would return SQLITE_BUSY and leave the
  // connection open.
  sqlite3_close(db_);
}

// The reason is the connection's latest error message, so this must run before another SQLite call
// replaces it.
FileError MemoryStore::Failure(FileFailure what) const {
  FileError error;
  error.what = what;
  error.path = path_;
  error.reason = sqlite3_errmsg(db_);
  return error;
}

namespace {

// Opens the connection's database as a memory: checks what the file is and, for a new one,
// makes the tables. The file may come from anywhere (a --memory option), so SQLite is told to
// trust nothing in its schema.
std::optional<FileError> Setup(sqlite3* db, const std::string& path) {
  const auto failure = [&](FileFailure what, std::string reason) {
    FileError error;
    error.what = what;
    error.path = path;
    error.reason = std::move(reason);
    return error;
  };
  // Extended codes carry detail in their upper bits, which is why read_number masks with 0xFF
  // before it compares with a primary code.
  sqlite3_extended_result_codes(db, 1);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // A lock held by another connection is waited for up to 5000 ms before the call fails as busy.
  sqlite3_busy_timeout(db, 5000);

  const auto read_number = [&](const char* sql, std::int64_t& value) -> std::optional<FileError> {
    SqliteStatement statement(db, sql);
    // SQLite opens files lazily, so a file that is no database at all shows up at the first
    // statement here, not in sqlite3_open_v2.
    const int code = statement.valid() ? statement.Step() : sqlite3_errcode(db);
    if (code == SQLITE_ROW) {
      value = statement.Integer(0);
      return std::nullopt;
    }
    if ((code & 0xFF) == SQLITE_NOTADB) {
      return failure(FileFailure::kBadContent,
                     "it is not a translation memory (" + std::string(sqlite3_errmsg(db)) + ")");
    }
    return failure(FileFailure::kCannotRead, sqlite3_errmsg(db));
  };
  std::int64_t application = 0;
  std::int64_t version = 0;
  std::int64_t objects = 0;
  if (auto error = read_number("PRAGMA application_id", application)) return error;
  if (auto error = read_number("PRAGMA user_version", version)) return error;
  if (auto error = read_number("SELECT count(*) FROM sqlite_schema", objects)) return error;

  // Three cases: our mark means an existing memory, no mark and no schema objects means a new
  // file, and everything else is refused. An unmarked database that already has a table fails the
  // second test and so is never written to.
  if (application == kApplicationId) {
    if (version > kSchemaVersion) {
      return failure(FileFailure::kBadContent,
                     "the translation memory was made by a newer version of Pemo");
    }
  } else if (application == 0 && objects == 0) {
    // A new file: the tables and the marks go in together, so that a kill leaves either a
    // memory or an empty file, which is made again the next time.
    const std::string create = std::string("BEGIN IMMEDIATE;") + kSchema +
                               "PRAGMA application_id = " + std::to_string(kApplicationId) +
                               "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                               "; COMMIT;";
    if (Execute(db, create.c_str()) != SQLITE_OK) {
      // The message is taken before the rollback, which would replace it. The rollback itself is
      // needed because a failure midway leaves the transaction open.
      FileError error = failure(FileFailure::kCannotWrite, sqlite3_errmsg(db));
      Execute(db, "ROLLBACK");
      return error;
    }
  } else {
    return failure(FileFailure::kBadContent,
                   "it is not a translation memory: the database belongs to another program");
  }
  // A committed transaction is on the disk before the call returns, and readers (the window)
  // go on reading while another program writes. A file system without shared memory keeps the
  // rollback journal, which is as safe.
  Execute(db, "PRAGMA journal_mode = WAL");
  Execute(db, "PRAGMA synchronous = FULL");
  return std::nullopt;
}

}  // namespace

// Compiles every statement against the tables, so Setup must have succeeded first. A revision, as
// find_revisions sees it, has the same language key, entry, message and original but another
// translation. trigram_change adds its number to an existing count or starts a new row with it.
std::optional<FileError> MemoryStore::Prepare() {
  statements_ = std::make_unique<Statements>();
  Statements& s = *statements_;
  const std::string columns = kPairColumns;
  const std::pair<SqliteStatement*, std::string> all[] = {
      {&s.insert,
       "INSERT OR IGNORE INTO pair(language, language_key, original, translation, entry, "
       "message) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"},
      {&s.find_revisions,
       "SELECT id FROM pair WHERE language_key = ?1 AND entry = ?2 AND message = ?3 AND "
       "original = ?4 AND translation <> ?5"},
      {&s.remove, "DELETE FROM pair WHERE id = ?1"},
      {&s.index_add, "INSERT INTO pair_text(rowid, plain) VALUES(?1, ?2)"},
      {&s.index_remove, "INSERT INTO pair_text(pair_text, rowid, plain) VALUES('delete', ?1, ?2)"},
      {&s.trigram_pairs, "SELECT pairs FROM trigram WHERE text = ?1"},
      {&s.trigram_change,
       "INSERT INTO trigram(text, pairs) VALUES(?1, ?2) "
       "ON CONFLICT(text) DO UPDATE SET pairs = pairs + excluded.pairs"},
      {&s.trigram_prune, "DELETE FROM trigram WHERE pairs <= 0"},
      {&s.exact,
       "SELECT " + columns + " FROM pair WHERE language_key = ?1 AND original = ?2 ORDER BY id"},
      {&s.at_place, "SELECT " + columns +
                        " FROM pair WHERE language_key = ?1 AND entry = ?2 AND message = ?3 AND "
                        "original = ?4 ORDER BY id DESC"},
      {&s.match, "SELECT rowid FROM pair_text WHERE pair_text MATCH ?1 LIMIT ?2"},
      {&s.fetch, "SELECT " + columns + " FROM pair WHERE id = ?1 AND language_key = ?2"},
      {&s.places,
       "SELECT count(*) FROM pair WHERE language_key = ?1 AND original = ?2 AND "
       "translation = ?3"},
      {&s.all, "SELECT " + columns + " FROM pair ORDER BY id"},
      {&s.all_of_language, "SELECT " + columns + " FROM pair WHERE language_key = ?1 ORDER BY id"},
      {&s.count, "SELECT count(*) FROM pair"},
  };
  for (const auto& [statement, sql] : all) {
    *statement = SqliteStatement(db_, sql);
    // Compiling fails when a table or column it names is missing, so a marked file with an
    // incomplete schema is reported on opening, not at its first use.
    if (!statement->valid()) {
      FileError error = Failure(FileFailure::kBadContent);
      error.reason = "the translation memory's tables are damaged (" + error.reason + ")";
      return error;
    }
  }
  return std::nullopt;
}

namespace {

MemoryStore::OpenResult Failed(FileError error) {
  MemoryStore::OpenResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

MemoryStore::OpenResult MemoryStore::Open(const std::string& path) {
  sqlite3* db = nullptr;
  const int code =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // A failed open may still hand back a connection that holds the message and has to be closed;
    // without one, the text comes from the code alone. Closing a null connection does nothing.
    FileError error{FileFailure::kCannotRead, path,
                    db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
    sqlite3_close(db);
    return Failed(std::move(error));
  }
  if (auto error = Setup(db, path)) {
    sqlite3_close(db);
    return Failed(std::move(*error));
  }
  // From here the store owns the connection: if Prepare fails, its destructor closes it, so there
  // must be no second sqlite3_close.
  std::unique_ptr<MemoryStore> store(new MemoryStore(db, path));
  if (auto error = store->Prepare()) return Failed(std::move(*error));
  OpenResult result;
  result.store = std::move(store);
  return result;
}

// SQLite takes this name as a private database in memory, and Path() returns it as it stands.
MemoryStore::OpenResult MemoryStore::OpenInMemory() { return Open(":memory:"); }

MemoryStore::AddResult MemoryStore::Add(std::span<const MemoryPair> pairs,
                                        const std::function<void(std::size_t done)>& progress) {
  AddResult result;
  // All texts are checked before the transaction starts, so a refusal has nothing to undo, and the
  // decoding in the main loop can count on valid UTF-8.
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const MemoryPair& pair = pairs[i];
    if (!IsUtf8(pair.language) || !IsUtf8(pair.original) || !IsUtf8(pair.translation) ||
        !IsUtf8(pair.entry)) {
      FileError error{FileFailure::kCannotStore, path_,
                      "pair " + std::to_string(i + 1) + " is not UTF-8 text"};
      result.error = std::move(error);
      return result;
    }
  }
  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not after
  // half the work. When this fails there is no transaction, hence no rollback.
  if (Execute(db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
    result.error = Failure(FileFailure::kCannotWrite);
    return result;
  }
  Statements& s = *statements_;
  // Gathered over the whole call, so a trigram found in a thousand pairs costs one write to its
  // row. A replaced translation adds -1 and +1 for the same original, which cancel out.
  std::unordered_map<std::string, std::int64_t> changes;  // pairs per trigram, added less removed
  const auto count_trigrams = [&](std::u32string_view plain, std::int64_t by) {
    for (const Trigram& trigram : Trigrams(plain)) changes[trigram.text] += by;
  };
  // The step's code is kept before the reset, and the reset comes on failure too, since SQLite
  // refuses to bind a statement that is still running.
  const auto run = [](SqliteStatement& statement) {
    const int code = statement.Step();
    statement.Reset();
    return code == SQLITE_DONE || code == SQLITE_ROW;
  };
  // Reads the error before the rollback overwrites it, and returns a fresh result so that the
  // counts are 0, as nothing stays in the database.
  const auto fail = [&]() {
    AddResult failed;
    failed.error = Failure(FileFailure::kCannotWrite);
    Execute(db_, "ROLLBACK");
    return failed;
  };

  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const MemoryPair& pair = pairs[i];
    const std::string key = LanguageKey(pair.language);
    // Called with 1024, 2048 and so on while the transaction is still open: these pairs are
    // handled but not yet committed.
    if (progress && i % 1024 == 0 && i > 0) progress(i);
    // The key is empty for a tag such as "" or "-x". Pairs passed over here enter none of the
    // three counts.
    if (pair.original.empty() || pair.translation.empty() || key.empty()) continue;
    const std::u32string plain = *PlainTextOfUtf8(pair.original);
    const std::string plain_utf8 = EncodeUtf8(plain);

    // A pair without an entry has no place of its own, so it replaces nothing, and several
    // translations of one original can stand side by side. Since revisions are matched by language
    // key, a "pt-PT" translation replaces a "pt-BR" one at the same place.
    if (!pair.entry.empty()) {
      // The ids are collected and the query reset before the deletes, so that no row is removed
      // from under a running read.
      std::vector<std::int64_t> revisions;
      s.find_revisions.Bind(1, key);
      s.find_revisions.Bind(2, pair.entry);
      s.find_revisions.Bind(3, std::int64_t{pair.message});
      s.find_revisions.Bind(4, pair.original);
      s.find_revisions.Bind(5, pair.translation);
      int code;
      while ((code = s.find_revisions.Step()) == SQLITE_ROW) {
        revisions.push_back(s.find_revisions.Integer(0));
      }
      s.find_revisions.Reset();
      if (code != SQLITE_DONE) return fail();
      for (const std::int64_t id : revisions) {
        s.remove.Bind(1, id);
        if (!run(s.remove)) return fail();
        // The index keeps no text, so FTS5 must be given exactly what was indexed to remove it.
        // The new pair's plain text serves, because a revision has the same original. Without
        // this, SQLite could give the freed id to a new pair, which would then be found by the old
        // trigrams.
        s.index_remove.Bind(1, id);
        s.index_remove.Bind(2, plain_utf8);
        if (!run(s.index_remove)) return fail();
        count_trigrams(plain, -1);
        // The new translation is counted as added as well: one changed translation gives replaced
        // 1 and added 1. If a call holds two translations for one place, the later one stays.
        ++result.replaced;
      }
    }

    s.insert.Bind(1, pair.language);
    s.insert.Bind(2, key);
    s.insert.Bind(3, pair.original);
    s.insert.Bind(4, pair.translation);
    s.insert.Bind(5, pair.entry);
    s.insert.Bind(6, std::int64_t{pair.message});
    if (!run(s.insert)) return fail();
    // OR IGNORE skips a row that the unique index pair_place already holds and reports 0 changes.
    // The index and counts must then stay untouched, or this pair would be counted twice.
    if (sqlite3_changes(db_) == 0) {
      ++result.known;
      continue;
    }
    // The index row takes the pair's id, which is how Candidates gets from a match to its pair. It
    // has to be read before another insert changes it.
    s.index_add.Bind(1, static_cast<std::int64_t>(sqlite3_last_insert_rowid(db_)));
    s.index_add.Bind(2, plain_utf8);
    if (!run(s.index_add)) return fail();
    count_trigrams(plain, 1);
    ++result.added;
  }

  for (const auto& [text, by] : changes) {
    if (by == 0) continue;
    s.trigram_change.Bind(1, text);
    s.trigram_change.Bind(2, by);
    if (!run(s.trigram_change)) return fail();
  }
  // Runs once, after all changes are in, and drops trigrams that no pair holds any more.
  if (!run(s.trigram_prune)) return fail();
  // A commit can fail too, for example on a full disk; the rollback then ends the transaction so
  // that the next Add can begin.
  if (Execute(db_, "COMMIT") != SQLITE_OK) return fail();
  // The final call comes only after the commit, and it comes even for an empty list, with 0.
  if (progress) progress(pairs.size());
  return result;
}

// The caller binds the parameters first. The reset at the end ends the read and readies the
// statement for its next use.
MemoryStore::PairsResult MemoryStore::Collect(SqliteStatement& statement) {
  PairsResult result;
  int code;
  while ((code = statement.Step()) == SQLITE_ROW) result.pairs.push_back(PairFromRow(statement));
  // A read that breaks off midway gives no pairs at all, so a caller never takes part of the rows
  // for the whole.
  if (code != SQLITE_DONE) {
    result.pairs.clear();
    result.error = Failure(FileFailure::kCannotRead);
  }
  statement.Reset();
  return result;
}

// A count(*) query gives one row even when nothing matches, so the lack of a row is a failure and
// not a zero.
MemoryStore::CountResult MemoryStore::Counted(SqliteStatement& statement) {
  CountResult result;
  if (statement.Step() == SQLITE_ROW) {
    result.pairs = statement.Integer(0);
  } else {
    result.error = Failure(FileFailure::kCannotRead);
  }
  statement.Reset();
  return result;
}

// Only an empty tag asks for everything. A tag like "-x" has an empty key, which no stored pair
// has, and finds nothing.
MemoryStore::PairsResult MemoryStore::Pairs(std::string_view language) {
  if (language.empty()) return Collect(statements_->all);
  statements_->all_of_language.Bind(1, LanguageKey(language));
  return Collect(statements_->all_of_language);
}

MemoryStore::MatchesResult MemoryStore::Exact(std::string_view original,
                                              std::string_view language) {
  statements_->exact.Bind(1, LanguageKey(language));
  statements_->exact.Bind(2, original);
  PairsResult found = Collect(statements_->exact);
  MatchesResult result;
  result.error = std::move(found.error);
  // Rows come in id order, so the first pair of each translation is kept and names its place.
  // Translations x, y, y in that order become x with 1 place and y with 2, and the sort puts y
  // first.
  for (MemoryPair& pair : found.pairs) {
    const auto same = std::ranges::find_if(result.matches, [&](const MemoryMatch& match) {
      return match.pair.translation == pair.translation;
    });
    if (same != result.matches.end()) {
      ++same->places;
    } else {
      result.matches.push_back({std::move(pair), 1});
    }
  }
  // The stable sort leaves translations with equally many places in the order of their first
  // pairs.
  std::ranges::stable_sort(result.matches, std::greater<>(), &MemoryMatch::places);
  return result;
}

// Add keeps one translation per original at a named entry, so several rows can come only for pairs
// with an empty entry.
MemoryStore::PairsResult MemoryStore::TranslationsAt(std::string_view original,
                                                     std::string_view language,
                                                     std::string_view entry, int message) {
  SqliteStatement& statement = statements_->at_place;
  statement.Bind(1, LanguageKey(language));
  statement.Bind(2, entry);
  statement.Bind(3, std::int64_t{message});
  statement.Bind(4, original);
  return Collect(statement);
}

// The pair's own entry and message play no part in the count.
MemoryStore::CountResult MemoryStore::Places(const MemoryPair& pair) {
  SqliteStatement& statement = statements_->places;
  statement.Bind(1, LanguageKey(pair.language));
  statement.Bind(2, pair.original);
  statement.Bind(3, pair.translation);
  return Counted(statement);
}

// Picks the rarest trigrams, counts which pairs hold them, and fetches the pairs that hold most. A
// text of fewer than three characters has no trigrams and gives an empty result without an error.
MemoryStore::PairsResult MemoryStore::Candidates(std::u32string_view plain,
                                                 std::string_view language, std::size_t limit) {
  PairsResult result;
  Statements& s = *statements_;
  const std::string key = LanguageKey(language);
  std::vector<Trigram> trigrams = Trigrams(plain);
  const auto read_failure = [&]() {
    PairsResult failed;
    failed.error = Failure(FileFailure::kCannotRead);
    return failed;
  };
  for (Trigram& trigram : trigrams) {
    s.trigram_pairs.Bind(1, trigram.text);
    const int code = s.trigram_pairs.Step();
    if (code == SQLITE_ROW) trigram.pairs = s.trigram_pairs.Integer(0);
    s.trigram_pairs.Reset();
    if (code != SQLITE_ROW && code != SQLITE_DONE) return read_failure();
  }
  // A trigram no pair holds would use up one of the six lookups and find nothing.
  std::erase_if(trigrams, [](const Trigram& trigram) { return trigram.pairs <= 0; });
  std::ranges::stable_sort(trigrams, {}, &Trigram::pairs);

  // The rarest trigrams, first those apart from each other (an edit changes up to three
  // neighbouring ones, so trigrams apart survive it more often), then the next rarest.
  std::vector<const Trigram*> chosen;
  std::vector<bool> taken(trigrams.size(), false);
  // The first pass takes only trigrams at least three characters from every chosen one, the second
  // fills the free slots. For "abcdefg" with equal counts, the first takes positions 0 and 3, the
  // second 1, 2 and 4.
  for (int pass = 0; pass < 2; ++pass) {
    for (std::size_t i = 0; i < trigrams.size() && chosen.size() < kTrigramsPerSearch; ++i) {
      if (taken[i]) continue;
      const bool apart = std::ranges::none_of(chosen, [&](const Trigram* other) {
        const std::size_t a = other->position;
        const std::size_t b = trigrams[i].position;
        // The larger position comes first because the unsigned difference would otherwise wrap
        // around.
        return (a > b ? a - b : b - a) < 3;
      });
      if (pass == 0 && !apart) continue;
      // The pointers lead into trigrams, which must not be resized or sorted from here on.
      chosen.push_back(&trigrams[i]);
      taken[i] = true;
    }
  }

  std::unordered_map<std::int64_t, int> shared;  // pair id: chosen trigrams its original holds
  std::int64_t budget = kIndexRowBudget;
  for (const Trigram* trigram : chosen) {
    if (budget <= 0) break;
    // Three characters make a single token, which matters because an index with detail=none cannot
    // answer phrases of several tokens.
    s.match.Bind(1, QuotedForMatch(trigram->text));
    s.match.Bind(2, budget);
    int code;
    while ((code = s.match.Step()) == SQLITE_ROW) {
      ++shared[s.match.Integer(0)];
      --budget;
    }
    s.match.Reset();
    if (code != SQLITE_DONE) return read_failure();
  }
  std::vector<std::pair<int, std::int64_t>> ranked;  // (trigrams shared, id)
  ranked.reserve(shared.size());
  for (const auto& [id, count] : shared) ranked.emplace_back(count, id);
  // Most shared first, the newest pair first among equals.
  const std::size_t looked_at = std::min(ranked.size(), limit * 4);
  // Index and counts span all languages, so up to four times the limit is ranked, to make up for
  // pairs the fetch drops. Sorting puts (4, 9) before (4, 2) before (3, 50).
  std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(looked_at),
                    ranked.end(), std::greater<>());

  for (std::size_t i = 0; i < looked_at && result.pairs.size() < limit; ++i) {
    s.fetch.Bind(1, ranked[i].second);
    s.fetch.Bind(2, key);
    const int code = s.fetch.Step();
    // No row means that the pair is in another language, so the result can hold fewer than limit
    // pairs even when more matches exist.
    if (code == SQLITE_ROW) result.pairs.push_back(PairFromRow(s.fetch));
    s.fetch.Reset();
    if (code != SQLITE_ROW && code != SQLITE_DONE) return read_failure();
  }
  return result;
}

MemoryStore::CountResult MemoryStore::Count() { return Counted(statements_->count); }

}  // namespace pemo
