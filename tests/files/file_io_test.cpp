/*
 * Checks the file layer against a real filesystem: reading whole files, reading by name inside an
 * opened folder, and writing so that a target holds either its old or its new content. Most tests
 * build a small tree in a TempDir, make one call, then compare both the file's bytes and the
 * folder's entries, since a leftover temporary file would show up only in the entries. Failures
 * are compared by reason, either a fixed text of the file layer or the system's own strerror text.
 * Tests that rest on permission bits skip that part for root.
 */
#include "files/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

// The system's reason of a failed write, which names the target it was given.
std::optional<std::string> Reason(const std::optional<FileError>& error) {
  // Success gives nullopt, which equals no string, so comparing with an expected reason also fails
  // when the write went through.
  if (!error) return std::nullopt;
  return error->reason;
}
using test_support::WriteBytes;

// Names starting with a dot are included, so a hidden temporary file is seen too. The iterator
// gives no fixed order, hence the sort; it goes by byte, with capitals before small letters.
std::vector<std::string> Entries(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Does not look at ok, so a check for empty content needs Entries beside it to show that the file
// is there.
std::string Read(const fs::path& path) { return ReadFileBytes(path.string()).bytes; }

// Root is not held back by permission bits, so a refusal that rests on them cannot be tested as
// root.
bool Privileged() { return ::geteuid() == 0; }

TEST(ReadFileBytes, ReadsEveryByteOrSaysWhyNot) {
  TempDir dir;
  // The length is given because the literal holds a zero byte, at which the plain constructor
  // would stop. The line ending and 0xFF show that nothing is converted.
  const std::string bytes("a\0b\r\n\xFF", 6);
  WriteBytes(dir.path() / "f", bytes);
  const FileReadResult read = ReadFileBytes(dir.File("f"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.bytes, bytes);

  EXPECT_FALSE(ReadFileBytes(dir.File("missing")).ok);
  EXPECT_NE(ReadFileBytes(dir.File("missing")).error.reason, "");
  // Opening a folder for reading can succeed on its own, so the reason is a text of the file layer
  // and not the system's.
  EXPECT_EQ(ReadFileBytes(dir.path().string()).error.reason, "is a directory");
}

// A named pipe no one writes to, a pipe with bytes in it and a device are no files to read: each
// is refused at once, instead of the program waiting for ever or taking it as an empty file.
TEST(ReadFileBytes, RefusesWhatIsNoRegularFileWithoutWaiting) {
  TempDir dir;
  // An ordinary open for reading waits on a named pipe until some process opens it for writing,
  // and none does here.
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // The write end stays open, so a reader going on to the end would get these 7 bytes and then
  // wait for more.
  ASSERT_EQ(::write(ends[1], "001 x\r\n", 7), 7);
  // /dev/fd/N gives the read end of the pipe a path, and /dev/null would otherwise read as an
  // empty file.
  for (const std::string& path :
       {dir.File("fifo"), "/dev/fd/" + std::to_string(ends[0]), std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    const FileReadResult read = ReadFileBytes(path);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error.reason, "not a regular file");
    EXPECT_EQ(read.error.path, path);
  }
  ::close(ends[0]);
  ::close(ends[1]);
}

TEST(FolderReader, ListsRegularFilesAndLinksToThemInByteOrder) {
  TempDir dir;
  for (const char* name : {"b.tmf", "B.tmf", "a.tmf", ".hidden"})
    WriteBytes(dir.path() / name, name);
  fs::create_directory(dir.path() / "folder");
  fs::create_symlink(dir.path() / "a.tmf", dir.path() / "link.tmf");
  // A link whose target is missing and a link to a folder lead to no regular file, so neither
  // belongs in the listing.
  fs::create_symlink(dir.path() / "missing", dir.path() / "dangling.tmf");
  fs::create_symlink(dir.path() / "folder", dir.path() / "folder-link");

  FolderReader::OpenResult opened = FolderReader::Open(dir.path().string());
  ASSERT_NE(opened.folder, nullptr) << opened.error;
  // Byte order puts the dot (0x2E) before "B" (0x42) and "B" before "a" (0x61), whatever the
  // locale.
  const FolderReader::Listing listing = opened.folder->RegularFileNames();
  ASSERT_TRUE(listing.ok()) << listing.error;
  // Names starting with a dot are the caller's to skip; "." and ".." never come.
  EXPECT_EQ(listing.names,
            (std::vector<std::string>{".hidden", "B.tmf", "a.tmf", "b.tmf", "link.tmf"}));
  // A second listing gives the same, from the folder's start.
  EXPECT_EQ(opened.folder->RegularFileNames().names, listing.names);
}

TEST(FolderReader, ReadsAFileByNameAsReadFileBytesReadsItsPath) {
  TempDir dir;
  const std::string bytes("a\0b\r\n\xFF", 6);
  WriteBytes(dir.path() / "f", bytes);
  fs::create_directory(dir.path() / "folder");
  FolderReader::OpenResult opened = FolderReader::Open(dir.path().string());
  ASSERT_NE(opened.folder, nullptr) << opened.error;

  // The first argument is looked up in the opened folder and the second is the path for messages.
  // No "shown" folder exists, so the read works only if the second is not opened.
  const FileReadResult read = opened.folder->Read("f", "shown/f");
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.bytes, bytes);
  // Errors name the path the caller gave and say what ReadFileBytes says.
  for (const char* name : {"missing", "folder"}) {
    SCOPED_TRACE(name);
    const FileReadResult failed = opened.folder->Read(name, std::string("shown/") + name);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error.path, std::string("shown/") + name);
    // Compared with the other reader's answer instead of a fixed text, so the two cannot drift
    // apart.
    EXPECT_EQ(failed.error.reason, ReadFileBytes(dir.File(name)).error.reason);
  }
  EXPECT_EQ(opened.folder->Read("folder", "shown/folder").error.reason, "is a directory");
}

TEST(FolderReader, AFolderThatCannotBeOpenedGivesTheSystemsReason) {
  TempDir dir;
  WriteBytes(dir.path() / "file", "x");
  // One path does not exist and the other is a regular file. The system has different reasons for
  // them, so the test asks only that there is one.
  for (const std::string& path : {dir.File("missing"), dir.File("file")}) {
    SCOPED_TRACE(path);
    const FolderReader::OpenResult opened = FolderReader::Open(path);
    EXPECT_EQ(opened.folder, nullptr);
    EXPECT_NE(opened.error, "");
  }
}

// The target is written three times: new, then shorter, then empty. A tail of "first" behind "2"
// would mean the old file was written over in place without being cut.
TEST(WriteFileAtomically, WritesNewAndReplacedFilesLeavingOnlyTheTarget) {
  for (const WriteDurability durability : {WriteDurability::kSynced, WriteDurability::kCached}) {
    TempDir dir;
    ASSERT_EQ(WriteFileAtomically(dir.File("t"), "first", durability), std::nullopt);
    EXPECT_EQ(Read(dir.path() / "t"), "first");
    ASSERT_EQ(WriteFileAtomically(dir.File("t"), "2", durability), std::nullopt);
    EXPECT_EQ(Read(dir.path() / "t"), "2");
    ASSERT_EQ(WriteFileAtomically(dir.File("t"), "", durability), std::nullopt);
    EXPECT_EQ(Read(dir.path() / "t"), "");
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"t"});
  }
}

TEST(WriteFileAtomically, KeepsThePermissionsOfTheFileItReplaces) {
  // The second set lets others write, which a usual umask of 022 takes away from a newly created
  // file. The mode has to be set on the new file explicitly to survive.
  for (const fs::perms perms :
       {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
            fs::perms::others_write}) {
    TempDir dir;
    WriteBytes(dir.path() / "t", "old");
    fs::permissions(dir.path() / "t", perms);
    ASSERT_EQ(WriteFileAtomically(dir.File("t"), "new"), std::nullopt);
    // The replacement is a new file under the old name, so the permissions do not carry over by
    // themselves.
    EXPECT_EQ(fs::status(dir.path() / "t").permissions(), perms);
  }
}

TEST(WriteFileAtomically, FailuresSayWhyAndLeaveNothingBehind) {
  TempDir dir;
  fs::create_directory(dir.path() / "sub");
  EXPECT_EQ(Reason(WriteFileAtomically(dir.File("sub"), "x")), "is a directory");
  // A missing parent folder is an error and is not created.
  EXPECT_EQ(Reason(WriteFileAtomically(dir.File("no/such/t"), "x")), std::strerror(ENOENT));
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"sub"});
}

// The temporary file must not need more of the name than the target does.
TEST(WriteFileAtomically, EveryNameTheFilesystemTakesCanBeWritten) {
  // 255 bytes is the usual limit for a name on Linux. A temporary name made by adding to the
  // target's name would pass that limit well before the target itself does.
  for (const std::size_t length : {200u, 227u, 233u, 234u, 240u, 254u, 255u}) {
    TempDir dir;
    const std::string name = std::string(length - 4, 'n') + ".DOG";
    EXPECT_EQ(WriteFileAtomically(dir.File(name), "first"), std::nullopt) << length;
    // The second write replaces an existing file, which may take another route than creating one,
    // so both are tried at each length.
    EXPECT_EQ(WriteFileAtomically(dir.File(name), "second"), std::nullopt) << length;
    EXPECT_EQ(Read(dir.path() / name), "second") << length;
    const std::string other = std::string(length - 4, 'o') + ".tmf";
    EXPECT_EQ(CreateFileAtomically(dir.File(other), "x").outcome, CreateOutcome::kCreated)
        << length;
    // "n" sorts before "o", so the expected order holds for every length.
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{name, other})) << length;
  }
}

TEST(WriteFileAtomically, WritesThroughSymbolicLinksAndKeepsThem) {
  // A relative link is resolved from the folder that holds the link, so "../real/T.DOG" in DOG
  // leads to real/T.DOG. "{dir}" stands for the test's folder, whose path is not known until the
  // test runs.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it names
    std::string written;                                     // the file that gets the bytes
  } cases[] = {
      {"relative", {{"DOG/T.DOG", "../real/T.DOG"}}, "real/T.DOG"},
      {"absolute", {{"DOG/T.DOG", "{dir}/real/T.DOG"}}, "real/T.DOG"},
      {"chain", {{"DOG/T.DOG", "../real/L.DOG"}, {"real/L.DOG", "T.DOG"}}, "real/T.DOG"},
      {"dangling", {{"DOG/T.DOG", "../real/NEW.DOG"}}, "real/NEW.DOG"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    fs::create_directories(dir.path() / "DOG");
    fs::create_directories(dir.path() / "real");
    // In the dangling case nothing is written first, so the write has to create the file the link
    // names.
    if (c.written == "real/T.DOG") WriteBytes(dir.path() / c.written, "old");
    // Taken by value, because the placeholder is replaced in the copy.
    for (auto [link, target] : c.links) {
      // "{dir}" has five characters, so substr(5) keeps the rest from the slash on.
      if (target.rfind("{dir}", 0) == 0) target = dir.path().string() + target.substr(5);
      fs::create_symlink(target, dir.path() / link);
    }
    ASSERT_EQ(WriteFileAtomically(dir.File("DOG/T.DOG"), "new"), std::nullopt) << c.name;
    EXPECT_EQ(Read(dir.path() / c.written), "new") << c.name;
    for (const auto& [link, target] : c.links) {
      // Renaming a new file onto the link's own name would turn the link into a plain file and
      // leave the real one unchanged.
      EXPECT_TRUE(fs::is_symlink(dir.path() / link)) << c.name << " " << link;
    }
    EXPECT_EQ(Entries(dir.path() / "DOG"), std::vector<std::string>{"T.DOG"}) << c.name;
  }
}

// A command that fills a folder: a link already there, to a file or to none, is left as it is
// and nothing is written anywhere.
TEST(WriteFileAtomically, RefusesToWriteThroughALinkWhenAsked) {
  for (const bool target_exists : {true, false}) {
    TempDir dir;
    fs::create_directories(dir.path() / "out");
    fs::create_directories(dir.path() / "elsewhere");
    if (target_exists) WriteBytes(dir.path() / "elsewhere/file", "precious");
    // Resolved from out, so it leads to elsewhere/file whether or not that file exists.
    fs::create_symlink("../elsewhere/file", dir.path() / "out/AND1.DOG");
    EXPECT_EQ(Reason(WriteFileAtomically(dir.File("out/AND1.DOG"), "new", WriteDurability::kSynced,
                                         TargetLink::kRefuse)),
              "is a symbolic link, which is not written through");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "out/AND1.DOG"));
    EXPECT_EQ(Entries(dir.path() / "out"), std::vector<std::string>{"AND1.DOG"});
    // With no file behind the link, the refused write must not create one either.
    EXPECT_EQ(fs::exists(dir.path() / "elsewhere/file"), target_exists);
    if (target_exists) {
      EXPECT_EQ(Read(dir.path() / "elsewhere/file"), "precious");
    }
    // A plain file of the folder is still replaced.
    WriteBytes(dir.path() / "out/AND2.DOG", "old");
    // kRefuse concerns links alone, so a regular file is replaced as usual.
    EXPECT_EQ(WriteFileAtomically(dir.File("out/AND2.DOG"), "new", WriteDurability::kSynced,
                                  TargetLink::kRefuse),
              std::nullopt);
    EXPECT_EQ(Read(dir.path() / "out/AND2.DOG"), "new");
  }
}

// Following the link comes back to the link, so resolving it has to stop with the system's ELOOP
// reason instead of going round for ever.
TEST(WriteFileAtomically, RefusesALinkThatLeadsToItself) {
  TempDir dir;
  fs::create_symlink("T.DOG", dir.path() / "T.DOG");
  EXPECT_EQ(Reason(WriteFileAtomically(dir.File("T.DOG"), "new")), std::strerror(ELOOP));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "T.DOG"));
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"T.DOG"});
}

// A read-only file in a writable directory is kept, with the reason a read-only directory gives.
TEST(WriteFileAtomically, RefusesAReadOnlyTargetAsAReadOnlyDirectoryIsRefused) {
  if (Privileged()) GTEST_SKIP() << "permissions do not hold for root";
  TempDir dir;
  fs::create_directory(dir.path() / "locked");
  ::chmod((dir.path() / "locked").c_str(), 0555);
  // The refusal is taken from a real read-only folder instead of being spelled out, so the checks
  // below hold whatever text the system uses.
  const std::optional<std::string> directory_refusal =
      Reason(WriteFileAtomically(dir.File("locked/NEW.DOG"), "new"));
  ::chmod((dir.path() / "locked").c_str(), 0755);
  // Without this check, two writes that both succeeded would compare as equal.
  ASSERT_TRUE(directory_refusal);

  WriteBytes(dir.path() / "T.DOG", "previous");
  ::chmod((dir.path() / "T.DOG").c_str(), 0444);
  // Renaming over a file needs write permission on the folder, not on the file, so the system
  // alone would let the read-only file be replaced. The writer has to check the file itself.
  EXPECT_EQ(Reason(WriteFileAtomically(dir.File("T.DOG"), "new")), directory_refusal);
  // Creating stops at the taken name, whatever the permissions of the file that holds it.
  EXPECT_EQ(CreateFileAtomically(dir.File("T.DOG"), "new").outcome, CreateOutcome::kNameTaken);
  EXPECT_EQ(Read(dir.path() / "T.DOG"), "previous");
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"T.DOG", "locked"}));

  // Through a link too.
  fs::create_symlink("T.DOG", dir.path() / "L.DOG");
  // The permission that counts is that of the file the link leads to.
  EXPECT_EQ(Reason(WriteFileAtomically(dir.File("L.DOG"), "new")), directory_refusal);
  EXPECT_EQ(Read(dir.path() / "T.DOG"), "previous");
}

TEST(WriteFileAtomicallyInPieces, ThePiecesReachTheTargetOnlyWhenAllAreWritten) {
  TempDir dir;
  const fs::path target = dir.path() / "a.1c";
  WriteBytes(target, "old");
  std::string seen_during;
  const auto pieces = [&](const FilePieceWriter& write) -> std::optional<std::string> {
    // The empty piece in the middle must neither end the write nor count as a failure.
    for (const std::string_view piece : {"ne", "", "w"}) {
      if (auto error = write(piece)) return error;
      // Overwritten after each piece, so the last value is from when all the content was written
      // but the producer had not returned yet.
      seen_during = Read(target);
    }
    // Returning no error tells the writer that the content is complete and may take the target's
    // name.
    return std::nullopt;
  };
  ASSERT_EQ(WriteFileAtomicallyInPieces(target.string(), pieces), std::nullopt);
  EXPECT_EQ(seen_during, "old");
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"a.1c"});
}

TEST(WriteFileAtomicallyInPieces, AProducerThatGivesUpLeavesTheTargetAsItWas) {
  TempDir dir;
  const fs::path target = dir.path() / "a.1c";
  WriteBytes(target, "old");
  const auto gives_up = [](const FilePieceWriter& write) -> std::optional<std::string> {
    // An error from write is passed on as it is, so the caller learns the system's reason.
    if (auto error = write("half of it")) return error;
    // Given up after a piece was written, so there is unfinished content to throw away. The text
    // becomes the reason of the whole call.
    return std::string("the source ended early");
  };
  EXPECT_EQ(Reason(WriteFileAtomicallyInPieces(target.string(), gives_up)),
            std::optional<std::string>("the source ended early"));
  EXPECT_EQ(Read(target), "old");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"a.1c"});
  // A new file is not made either.
  EXPECT_NE(WriteFileAtomicallyInPieces((dir.path() / "b.1c").string(), gives_up), std::nullopt);
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"a.1c"});
}

// Unlike WriteFileAtomically, this call replaces nothing: whatever holds the name stays, even an
// empty file or a link to nothing.
TEST(CreateFileAtomically, TakesOnlyAFreeName) {
  const struct {
    const char* name;
    const char* present;  // what holds the name first: "", "file", "empty", "dir", "dangling"
    CreateOutcome expected;
  } cases[] = {
      {"free", "", CreateOutcome::kCreated},
      {"file", "file", CreateOutcome::kNameTaken},
      {"empty file", "empty", CreateOutcome::kNameTaken},
      {"directory", "dir", CreateOutcome::kNameTaken},
      {"dangling link", "dangling", CreateOutcome::kNameTaken},
  };
  for (const auto& c : cases) {
    TempDir dir;
    const fs::path name = dir.path() / "T_1.tmf";
    const std::string present = c.present;
    if (present == "file") WriteBytes(name, "another run's backup");
    if (present == "empty") WriteBytes(name, "");
    if (present == "dir") fs::create_directory(name);
    // Following the link finds no file, yet the name itself is in use.
    if (present == "dangling") fs::create_symlink("nowhere", name);
    const CreateFileResult result = CreateFileAtomically(name.string(), "mine");
    EXPECT_EQ(result.outcome, c.expected) << c.name;
    const std::string kept = present == "file" ? "another run's backup" : "";
    if (c.expected == CreateOutcome::kCreated) {
      EXPECT_EQ(Read(name), "mine");
    } else if (present == "file" || present == "empty") {
      // Only the two regular files have content to compare; for the folder and the link the
      // entries have to do.
      EXPECT_EQ(Read(name), kept) << c.name;
    }
    // For the dangling link this also shows that "nowhere" was not created through it.
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"T_1.tmf"}) << c.name;
  }
}

TEST(CreateFileAtomically, SaysWhyItCannotCreate) {
  TempDir dir;
  const CreateFileResult result = CreateFileAtomically(dir.File("no/such/T_1.tmf"), "x");
  // A missing folder is a failure and not a taken name, so a caller that tries the next name after
  // kNameTaken can tell the two apart.
  EXPECT_EQ(result.outcome, CreateOutcome::kFailed);
  EXPECT_EQ(result.error.reason, std::strerror(ENOENT));
  EXPECT_EQ(result.error.what, FileFailure::kCannotWrite);
  EXPECT_EQ(result.error.path, dir.File("no/such/T_1.tmf"));
}

TEST(RemoveEmptyFileBeforeWriting, RemovesOnlyAnEmptyFileTheUserMayWrite) {
  TempDir dir;
  WriteBytes(dir.path() / "empty", "");
  WriteBytes(dir.path() / "full", "x");
  WriteBytes(dir.path() / "target", "");
  fs::create_symlink("target", dir.path() / "link");
  // "link" leads to an empty file, yet neither it nor its target may go. "missing" shows that a
  // name with no file is passed over quietly.
  for (const char* name : {"empty", "full", "link", "missing"}) {
    RemoveEmptyFileBeforeWriting(dir.File(name));
  }
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"full", "link", "target"}));

  if (Privileged()) return;  // root may write any file
  WriteBytes(dir.path() / "readonly", "");
  ::chmod((dir.path() / "readonly").c_str(), 0444);
  // Removing a file needs write permission on the folder only, so the system would allow this. The
  // file stays because the call checks the file's own permission.
  RemoveEmptyFileBeforeWriting(dir.File("readonly"));
  EXPECT_TRUE(fs::exists(dir.path() / "readonly"));
}

}  // namespace
}  // namespace pemo
