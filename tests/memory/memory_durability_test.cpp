// The memory under a kill and a full disk, each met by a child process: what was committed
// before is there afterwards, and the file opens and takes pairs again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "memory/memory_store.h"
#include "temp_dir.h"

namespace pemo {
namespace {

using test_support::TempDir;

std::vector<MemoryPair> Pairs(const std::string& prefix, int count) {
  std::vector<MemoryPair> pairs;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    pairs.push_back({"fr", prefix + " original line number " + n + " of the game", prefix + " " + n,
                     "IMPORT.DOG", i + 1});
  }
  return pairs;
}

std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string verdict;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW) {
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return verdict;
}

void ExpectOnlyTheCommittedPairs(const std::string& path,
                                 const std::vector<MemoryPair>& committed) {
  EXPECT_EQ(IntegrityCheck(path), "ok");
  MemoryStore::OpenResult opened = MemoryStore::Open(path);
  ASSERT_TRUE(opened.store) << opened.error;
  EXPECT_EQ(opened.store->Pairs().pairs, committed);
  // The index holds them all, and nothing of the lost transaction.
  EXPECT_EQ(opened.store->Candidates(U"first original line number 7", "fr", 3).pairs.size(), 3u);
  EXPECT_TRUE(
      opened.store->Exact("second original line number 5 of the game", "fr").matches.empty());
  const std::vector<MemoryPair> more = Pairs("third", 10);
  EXPECT_EQ(opened.store->Add(more).added, 10);
}

TEST(MemoryDurability, AKillDuringAnImportLeavesTheLastCommittedPairs) {
  TempDir dir;
  const std::string path = dir.File("memory.sqlite");
  const std::vector<MemoryPair> committed = Pairs("first", 200);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    close(ready[0]);
    MemoryStore::OpenResult opened = MemoryStore::Open(path);
    if (!opened.store || opened.store->Add(committed).error) _exit(1);
    // Well into the second import, past what SQLite's cache holds, the child tells and waits
    // for its end.
    const std::vector<MemoryPair> second = Pairs("second", 60000);
    opened.store->Add(second, [&](std::size_t done) {
      if (done < 40000) return;
      const char byte = 1;
      if (write(ready[1], &byte, 1) != 1) _exit(2);
      for (;;) pause();
    });
    _exit(3);
  }
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child did not reach the middle of its import";
  close(ready[0]);
  // Uncommitted pages of the second import are in the file's log by now.
  EXPECT_GT(std::filesystem::file_size(path + "-wal"), 1000000u);
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ExpectOnlyTheCommittedPairs(path, committed);
}

TEST(MemoryDurability, AFullDiskFailsTheImportAndLeavesTheLastCommittedPairs) {
  TempDir dir;
  const std::string path = dir.File("memory.sqlite");
  const std::vector<MemoryPair> committed = Pairs("first", 200);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    MemoryStore::OpenResult opened = MemoryStore::Open(path);
    if (!opened.store || opened.store->Add(committed).error) _exit(1);
    // The disk fills a little beyond what the files hold now.
    std::uintmax_t largest = std::filesystem::file_size(path);
    largest = std::max(largest, std::filesystem::file_size(path + "-wal"));
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{largest + 65536, largest + 65536};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(2);
    const MemoryStore::AddResult second = opened.store->Add(Pairs("second", 20000));
    if (!second.error || second.error->what != FileFailure::kCannotWrite) _exit(3);
    if (second.added != 0) _exit(4);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "1: first import failed, 3: the full disk went unreported";
  ExpectOnlyTheCommittedPairs(path, committed);
}

}  // namespace
}  // namespace pemo
