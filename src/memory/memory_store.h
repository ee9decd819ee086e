// The translation memory: pairs kept in an SQLite database, every change made in one
// transaction (a kill or a full disk leaves the last committed pairs, and a file that opens),
// their originals found by an FTS5 trigram index and looked up exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_error.h"
#include "memory/memory_pair.h"

struct sqlite3;

namespace pemo {

class SqliteStatement;

// A pair found in the memory, with the number of places that hold the same original and
// translation; `pair` names the first of them.
struct MemoryMatch {
  MemoryPair pair;
  int places = 1;
};

class MemoryStore {
 public:
  struct OpenResult {
    std::unique_ptr<MemoryStore> store;  // null on failure
    FileError error;
  };
  // The memory in the file at path, made when there is none yet. The folder must exist. A file
  // that is not a memory (another program's database, any other file) is refused and left as it
  // is.
  static OpenResult Open(const std::string& path);
  // A memory that lives as long as the object, for the pairs of the open project's files.
  static OpenResult OpenInMemory();

  ~MemoryStore();
  MemoryStore(const MemoryStore&) = delete;
  MemoryStore& operator=(const MemoryStore&) = delete;

  const std::string& Path() const { return path_; }

  struct AddResult {
    int added = 0;     // pairs that were new
    int known = 0;     // pairs the memory held already, in the same place
    int replaced = 0;  // older translations of the same original in the same place, removed
    std::optional<FileError> error;  // then nothing was added or removed
  };
  // Adds the pairs, all in one transaction. A place (entry and message) keeps one translation
  // of its original: a new one replaces what the memory held for it. A pair with an empty
  // original or translation, or without a language, is passed over; texts that are not UTF-8
  // refuse the whole call. `progress` hears how many pairs are done, now and then.
  AddResult Add(std::span<const MemoryPair> pairs,
                const std::function<void(std::size_t done)>& progress = {});

  struct PairsResult {
    std::vector<MemoryPair> pairs;
    std::optional<FileError> error;
  };
  // Every pair in the order it was added; only those of one language when it is given.
  PairsResult Pairs(std::string_view language = {});

  struct MatchesResult {
    std::vector<MemoryMatch> matches;
    std::optional<FileError> error;
  };
  // The translations of exactly this original (control codes and all) into the language, the
  // one most places hold first.
  MatchesResult Exact(std::string_view original, std::string_view language);
  // The translations of this original that the memory holds for one place, the newest first.
  PairsResult TranslationsAt(std::string_view original, std::string_view language,
                             std::string_view entry, int message);
  // Pairs of the language whose originals share the rarest pieces of three characters with
  // `plain` (an original without its codes): at most `limit`, those sharing most first. Only a
  // choice to score: how alike they are is for the caller to measure.
  PairsResult Candidates(std::u32string_view plain, std::string_view language, std::size_t limit);

  struct CountResult {
    std::int64_t pairs = 0;
    std::optional<FileError> error;
  };
  // The number of pairs.
  CountResult Count();
  // The number of places that hold the pair's original and translation in its language.
  CountResult Places(const MemoryPair& pair);

 private:
  struct Statements;
  MemoryStore(sqlite3* db, std::string path);
  FileError Failure(FileFailure what) const;
  std::optional<FileError> Prepare();
  // Runs a statement for its pairs, or for the one number it gives.
  PairsResult Collect(SqliteStatement& statement);
  CountResult Counted(SqliteStatement& statement);

  sqlite3* db_ = nullptr;
  std::string path_;
  std::unique_ptr<Statements> statements_;
};

}  // namespace pemo
