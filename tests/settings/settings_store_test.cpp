/*
 * Drives a store that keeps named values in one INI file, and checks both what it returns and what
 * the file on disk then holds. A path goes in through RegWrite, RegRead or RegDelete, and the
 * tests confirm the outcome by reading the file with ReadAll, parsing it with ReadSettingsFile,
 * opening a second store or asking QSettings. Between HoldChanges and WriteHeldChanges the changes
 * stay in memory and the file must not move. Hard links and directory permissions tell a replaced
 * file from an untouched one. The fixture gives each test its own temporary directory, so no test
 * sees another's file.
 */
#include "settings/settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace pemo {
namespace {

using ::testing::ElementsAre;

// Ends in a backslash, so a value's full path is this string with the name appended, while the
// string alone stands for the whole key.
const std::string kKey(SettingsStore::kKeyPath);

// Opens in binary mode so that comparisons before and after a write are byte for byte. A file that
// cannot be opened yields an empty string, not an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The value names the store's file holds, in its order.
std::vector<std::string> Names(const SettingsStore& store) {
  // Parsed afresh from the disk and not asked of the store, so a test sees what was really written
  // and in which order.
  std::vector<std::string> names;
  for (const SettingsValue& v : ReadSettingsFile(ReadAll(store.FilePath())).values) {
    names.push_back(v.name);
  }
  return names;
}

// The key has no mark of its own: it exists exactly as long as its file does, which is why
// deleting the key is checked as the file's removal.
bool KeyExists(const SettingsStore& store) { return std::filesystem::exists(store.FilePath()); }

// Members are initialized in the order they are declared, and each needs the one before it: the
// path is built from the directory and the store from the path. Keep that order when adding
// members. Neither the file nor its two parent directories are made here, so every test starts
// from a missing key.
class SettingsStoreTest : public ::testing::Test {
 protected:
  test_support::TempDir dir;
  std::string path = dir.File("config/Tovarin/Pemo.ini");
  SettingsStore store{path};
};

// A missing file reads as "no value", told apart from an empty string by std::nullopt.
TEST_F(SettingsStoreTest, ReadingFromAMissingFileFails) {
  EXPECT_FALSE(KeyExists(store));
  EXPECT_EQ(store.RegRead(kKey + "Last directory"), std::nullopt);
}

TEST_F(SettingsStoreTest, FirstWriteCreatesTheFileAndItsDirectories) {
  EXPECT_TRUE(store.RegWrite(kKey + "Last directory", "/home/ana/DOG/"));
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
  EXPECT_TRUE(KeyExists(store));
  EXPECT_EQ(store.RegRead(kKey + "Last directory"), "/home/ana/DOG/");
}

TEST_F(SettingsStoreTest, NamesWithSpacesAndValuesWithAnyBytesRoundTrip) {
  // Each entry strains the file format in its own way: spaces and a dot in names, backslashes,
  // leading and trailing spaces, quotes, a semicolon and a comma. The last one has an explicit
  // length of 6 because its first byte is a null, at which a plain literal would end.
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Remember last directory", "1"},
      {"Original message Font size", "12"},
      {"Buttons follow .smf file order", "0"},
      {"Last directory", "C:\\Games\\FOTAQ\\"},
      {"New message Font", " Lucida, Bright; \"x\" "},
      {"Odd bytes", std::string("\0\x01\xE9\xFF\r\n", 6)},
  };
  for (const auto& [name, value] : values) ASSERT_TRUE(store.RegWrite(kKey + name, value)) << name;
  // A second store on the same path has only the file to go by, so the values must have survived
  // the encoding and not just the first store's memory.
  SettingsStore reopened(path);
  for (const auto& [name, value] : values) {
    EXPECT_EQ(reopened.RegRead(kKey + name), value) << name;
  }
}

// The second write finds the existing value despite its capitals and changes only the data: the
// value reads "1", and the file still lists one name, spelled as in the first write.
TEST_F(SettingsStoreTest, ValueNamesIgnoreLetterCaseAndKeepTheirFirstSpelling) {
  store.RegWrite(kKey + "Always on top", "0");
  store.RegWrite(kKey + "ALWAYS ON TOP", "1");
  EXPECT_EQ(store.RegRead(kKey + "always on top"), "1");
  EXPECT_THAT(Names(store), ElementsAre("Always on top"));
}

// The name becomes the test's suffix, so it has to be made of letters, digits or underscores and
// be unique within the suite.
struct PathCase {
  const char* name;
  std::string path;
  bool is_ours;
};

class SettingsStorePathTest : public SettingsStoreTest,
                              public ::testing::WithParamInterface<PathCase> {};

// The three calls build on one another: for a path of the key the write creates the value that the
// read finds and the delete removes. For other paths the write is refused, so the later two have
// nothing to find and must fail as well.
TEST_P(SettingsStorePathTest, OnlyValuesOfTheOneKeyAreReachable) {
  EXPECT_EQ(store.RegWrite(GetParam().path, "v"), GetParam().is_ours);
  EXPECT_EQ(store.RegRead(GetParam().path).has_value(), GetParam().is_ours);
  EXPECT_EQ(store.RegDelete(GetParam().path), GetParam().is_ours);
}

// The accepted paths show that the root may be shortened and that letter case does not matter in
// any part. The refused ones differ in one respect each: another key, a level below the key, no
// root, another root, or the key's own path without its closing backslash.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsStorePathTest,
    ::testing::Values(
        PathCase{"FullKey", "HKEY_CURRENT_USER\\Software\\Tovarin\\Pemo\\Always on top", true},
        PathCase{"ShortRoot", "HKCU\\Software\\Tovarin\\Pemo\\Always on top", true},
        PathCase{"OtherCase", "hkey_current_user\\SOFTWARE\\tovarin\\PEMO\\Always on top", true},
        PathCase{"OtherKey", "HKEY_CURRENT_USER\\Software\\Other\\Always on top", false},
        PathCase{"SubKey", "HKEY_CURRENT_USER\\Software\\Tovarin\\Pemo\\Sub\\Value", false},
        PathCase{"NoRoot", "Always on top", false},
        PathCase{"OtherRoot", "HKEY_LOCAL_MACHINE\\Software\\Tovarin\\Pemo\\A", false},
        PathCase{"KeyWithoutBackslash", "HKEY_CURRENT_USER\\Software\\Tovarin\\Pemo", false}),
    [](const auto& info) { return std::string(info.param.name); });

// With nothing after the last backslash there is no value name, so writing and reading are
// refused. RegDelete takes the same path to mean the whole key.
TEST_F(SettingsStoreTest, KeyPathItselfHoldsNoValue) {
  EXPECT_FALSE(store.RegWrite(kKey, "default"));
  EXPECT_EQ(store.RegRead(kKey), std::nullopt);
}

TEST_F(SettingsStoreTest, DeletingAValueLeavesTheOthers) {
  store.RegWrite(kKey + "A", "1");
  store.RegWrite(kKey + "B", "2");
  EXPECT_TRUE(store.RegDelete(kKey + "A"));
  EXPECT_EQ(store.RegRead(kKey + "A"), std::nullopt);
  EXPECT_EQ(store.RegRead(kKey + "B"), "2");
  EXPECT_FALSE(store.RegDelete(kKey + "A"));  // nothing left to delete
}

// Deleting the key takes every value with it, those the program does not know included. The later
// write starts a new file holding that single value, so nothing of the old key may linger in the
// store and come back.
TEST_F(SettingsStoreTest, PathEndingInABackslashDeletesTheWholeKey) {
  store.RegWrite(kKey + "Last directory", "/x/");
  store.RegWrite(kKey + "Hand-added value", "kept?");
  EXPECT_TRUE(store.RegDelete(kKey));
  EXPECT_FALSE(KeyExists(store));
  EXPECT_EQ(store.RegRead(kKey + "Hand-added value"), std::nullopt);
  EXPECT_FALSE(store.RegDelete(kKey));  // it is gone already
  EXPECT_TRUE(store.RegWrite(kKey + "Last directory", "/y/"));
  EXPECT_THAT(Names(store), ElementsAre("Last directory"));
}

TEST_F(SettingsStoreTest, ValuesKeepTheOrderTheyWereWrittenIn) {
  const std::vector<std::string> order = {"Last directory",
                                          "Hide control characters",
                                          "Highlight text automatically",
                                          "Automatic TMF backup",
                                          "Remember last directory",
                                          "Always on top",
                                          "Buttons follow .smf file order",
                                          "Original message Font",
                                          "Original message Font size"};
  // Deleting the key after this write clears the remembered order too, so the list below is
  // compared with a key built from nothing.
  store.RegWrite(kKey + "Zzz by hand", "x");
  store.RegDelete(kKey);
  for (const std::string& name : order) store.RegWrite(kKey + name, "1");
  store.RegWrite(kKey + "Hide control characters", "0");  // a rewrite keeps its place
  EXPECT_EQ(Names(store), order);

  // The file lists them in the same order.
  const std::string text = ReadAll(path);
  // Each search starts where the last name was found, so a name that stands earlier in the file
  // than its predecessor is not found and the assertion stops the test. Names appear in the file
  // with their spaces written as %20.
  std::size_t at = 0;
  for (const char* name : {"Last%20directory", "Hide%20control", "Always%20on%20top",
                           "Original%20message%20Font%20size"}) {
    const std::size_t found = text.find(name, at);
    ASSERT_NE(found, std::string::npos) << name;
    at = found;
  }
}

// A line that holds no value costs nothing else: the values around it read, and a write keeps
// them and the line.
TEST_F(SettingsStoreTest, LinesThatHoldNoValueAreKeptAndTheOthersRead) {
  // Three lines hold no value, each for its own reason: no equals sign, nothing before the equals
  // sign, and a quote that is never closed. They stand between and after good values, so a parser
  // that gave up at the first one would lose the font.
  const std::string text =
      "[General]\nAlways%20on%20top=1\nthis line has no equals sign\n"
      "Original%20message%20Font=Courier\n=no name\nQuote=\"open\n";
  // The store makes these directories only when it writes, and here the file has to be there
  // before the store's first call.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  test_support::WriteBytes(path, text);
  EXPECT_EQ(store.RegRead(kKey + "Always on top"), "1");
  EXPECT_EQ(store.RegRead(kKey + "Original message Font"), "Courier");
  EXPECT_EQ(store.RegRead(kKey + "Quote"), std::nullopt);

  // One addition and one removal both make the store write the file anew, which is when lines it
  // does not understand could be dropped.
  EXPECT_TRUE(store.RegWrite(kKey + "Last directory", "/x/"));
  EXPECT_TRUE(store.RegDelete(kKey + "Always on top"));
  EXPECT_THAT(Names(store), ElementsAre("Original message Font", "Last directory"));
  EXPECT_THAT(ReadSettingsFile(ReadAll(path)).kept_lines,
              ElementsAre("this line has no equals sign", "=no name", "Quote=\"open"));
  EXPECT_EQ(store.RegRead(kKey + "Original message Font"), "Courier");
}

// A file the store cannot read is not its own to replace: every operation fails and the file
// stays byte for byte, the rebuild at exit included.
TEST_F(SettingsStoreTest, AFileThatCannotBeReadIsNeverChanged) {
  // The second text is the 14 bytes of its first two lines plus kMaxFileSize more, so it is over
  // the limit by 14. Its value A is well formed, so reading nothing there comes from the size and
  // not from the content.
  const struct {
    const char* name;
    std::string text;
    bool unreadable_mode;  // taken away the read permission (needs an unprivileged user)
  } cases[] = {
      {"another owner's", "[General]\nAlways%20on%20top=1\n", true},
      {"too large", "[General]\nA=1\n" + std::string(SettingsStore::kMaxFileSize, ';'), false},
  };
  for (const auto& c : cases) {
    // Root reads files whatever their mode, so the case would not produce an unreadable file.
    if (c.unreadable_mode && ::geteuid() == 0) continue;
    test_support::TempDir here;
    const std::string file = here.File("Pemo.ini");
    test_support::WriteBytes(file, c.text);
    // Mode 0200 still lets the owner write, so an unchanged file shows that the store held back,
    // not that the system stopped it.
    if (c.unreadable_mode) ::chmod(file.c_str(), 0200);
    SettingsStore unreadable(file);
    EXPECT_EQ(unreadable.RegRead(kKey + "A"), std::nullopt) << c.name;
    EXPECT_FALSE(unreadable.RegWrite(kKey + "Last directory", "/x/")) << c.name;
    EXPECT_FALSE(unreadable.RegDelete(kKey + "A")) << c.name;
    EXPECT_FALSE(unreadable.RegDelete(kKey)) << c.name;
    // While changes are held nothing touches the disk, yet the calls must still fail: a rebuild
    // starting from an unread file would otherwise replace it with a few values.
    unreadable.HoldChanges();
    EXPECT_FALSE(unreadable.RegDelete(kKey)) << c.name;
    EXPECT_FALSE(unreadable.RegWrite(kKey + "Last directory", "/x/")) << c.name;
    // Ends the hold, the moment at which a rebuilt key would reach the file. The read permission
    // is given back after it so that ReadAll can compare the bytes.
    unreadable.WriteHeldChanges();
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(ReadAll(file), c.text) << c.name;
  }
}

// Exit rebuilds the key in memory: the file changes once, at the end, to the whole new key.
TEST_F(SettingsStoreTest, HeldChangesReachTheFileInOneWrite) {
  store.RegWrite(kKey + "Last directory", "/x/");
  store.RegWrite(kKey + "By hand", "gone after the rebuild");
  const std::string before = ReadAll(path);

  // From here reads answer from the held state: the old value is still found, then gone after the
  // held delete, then back after the held write, while the file keeps its first bytes throughout.
  store.HoldChanges();
  EXPECT_EQ(store.RegRead(kKey + "Last directory"), "/x/");
  EXPECT_TRUE(store.RegDelete(kKey));
  EXPECT_EQ(store.RegRead(kKey + "Last directory"), std::nullopt);
  EXPECT_TRUE(store.RegWrite(kKey + "Last directory", "/x/"));
  EXPECT_TRUE(store.RegWrite(kKey + "Always on top", "1"));
  EXPECT_FALSE(store.RegWrite(kKey + "Sub\\Value", "no"));  // per value, as always
  EXPECT_EQ(store.RegRead(kKey + "Always on top"), "1");
  EXPECT_EQ(ReadAll(path), before);  // nothing written yet

  EXPECT_TRUE(store.WriteHeldChanges());
  EXPECT_THAT(Names(store), ElementsAre("Last directory", "Always on top"));
  // Holding has ended: the next change goes to the file at once.
  EXPECT_TRUE(store.RegWrite(kKey + "Always on top", "0"));
  // Read through a new store, so the value can only have come from the file.
  EXPECT_EQ(SettingsStore(path).RegRead(kKey + "Always on top"), "0");
}

// A hold that ends with no values removes the file and does not leave an empty one. A hold in
// which nothing was changed succeeds too, and does not bring the file back.
TEST_F(SettingsStoreTest, HeldDeletionOfTheKeyAloneRemovesTheFile) {
  store.RegWrite(kKey + "A", "1");
  store.HoldChanges();
  EXPECT_TRUE(store.RegDelete(kKey));
  EXPECT_TRUE(KeyExists(store));
  EXPECT_TRUE(store.WriteHeldChanges());
  EXPECT_FALSE(KeyExists(store));
  // Nothing held, nothing changed: nothing written.
  store.HoldChanges();
  EXPECT_TRUE(store.WriteHeldChanges());
  EXPECT_FALSE(KeyExists(store));
}

TEST_F(SettingsStoreTest, DirectoryInPlaceOfTheFileFailsQuietly) {
  // Makes a directory at the file's own path, not just at its parent's.
  std::filesystem::create_directories(path);
  EXPECT_EQ(store.RegRead(kKey + "A"), std::nullopt);
  EXPECT_FALSE(store.RegWrite(kKey + "A", "1"));
  EXPECT_FALSE(store.RegDelete(kKey));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

// Temporary files would lie in the same directory as the settings file, so after five writes a
// listing of it must show that one name alone.
TEST_F(SettingsStoreTest, WritesLeaveNoTemporaryFilesBehind) {
  for (int i = 0; i < 5; ++i) store.RegWrite(kKey + "N" + std::to_string(i), "v");
  std::vector<std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(path).parent_path())) {
    files.push_back(entry.path().filename().string());
  }
  EXPECT_THAT(files, ElementsAre("Pemo.ini"));
}

// The new file is written beside the old one and renamed over it: the old file is never opened
// for writing, so a second name for it still shows the old contents.
TEST_F(SettingsStoreTest, WriteReplacesTheFileInsteadOfRewritingItInPlace) {
  store.RegWrite(kKey + "Always on top", "1");
  const std::string before = ReadAll(path);
  const std::string second_name = dir.File("old-name.ini");
  std::filesystem::create_hard_link(path, second_name);

  store.RegWrite(kKey + "Always on top", "0");

  EXPECT_EQ(ReadAll(second_name), before);
  EXPECT_EQ(store.RegRead(kKey + "Always on top"), "0");
}

// A change that leaves every byte as it was (a value written again as it stands, a rebuild of the
// key as it was) leaves the file itself: not replaced, so not flushed to the disk again either.
TEST_F(SettingsStoreTest, AChangeToTheSameBytesLeavesTheFileAsItIs) {
  store.RegWrite(kKey + "Last directory", "/x/");
  store.RegWrite(kKey + "Always on top", "1");
  const std::string second_name = dir.File("second-name.ini");
  // equivalent() compares the identity of the files, not their contents, so even a replacement
  // with the same bytes would make it false.
  std::filesystem::create_hard_link(path, second_name);

  EXPECT_TRUE(store.RegWrite(kKey + "Always on top", "1"));
  // The rebuild writes the values in their first order. Since the file keeps the order of writing,
  // swapping them would give other bytes and a new file.
  store.HoldChanges();
  EXPECT_TRUE(store.RegDelete(kKey));
  EXPECT_TRUE(store.RegWrite(kKey + "Last directory", "/x/"));
  EXPECT_TRUE(store.RegWrite(kKey + "Always on top", "1"));
  EXPECT_TRUE(store.WriteHeldChanges());
  EXPECT_TRUE(std::filesystem::equivalent(path, second_name));

  // Any other byte, and the file is replaced.
  EXPECT_TRUE(store.RegWrite(kKey + "Always on top", "0"));
  EXPECT_FALSE(std::filesystem::equivalent(path, second_name));
  EXPECT_EQ(store.RegRead(kKey + "Always on top"), "0");
}

TEST_F(SettingsStoreTest, FailedWriteLeavesThePreviousFileWhole) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  store.RegWrite(kKey + "Always on top", "1");
  const std::string before = ReadAll(path);
  const std::string directory = std::filesystem::path(path).parent_path().string();
  // Without write permission on the directory no file can be created in it or renamed over
  // another. The old file itself stays writable, so falling back to writing in place would show as
  // changed bytes below.
  ASSERT_EQ(::chmod(directory.c_str(), 0500), 0);

  EXPECT_FALSE(store.RegWrite(kKey + "Always on top", "0"));
  EXPECT_FALSE(store.RegWrite(kKey + "New value", "x"));

  ::chmod(directory.c_str(), 0700);
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(store.RegRead(kKey + "Always on top"), "1");
}

TEST_F(SettingsStoreTest, QSettingsReadsTheSameValues) {
  // These values need quoting or escaping to come through QSettings whole: an unquoted comma would
  // turn the text into a list, and a leading @ introduces its typed values. The literal with \xE9
  // is split because the following e would otherwise be read as another hex digit.
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Remember last directory", "1"},
      {"Last directory", "C:\\Games\\FOTAQ\\"},
      {"Original message Font", " Lucida Bright "},
      {"New message Font color", "16711680"},
      {"Quoted", "a, b; c = \"d\""},
      {"At", "@home"},
      {"Latin",
       "caf\xE9"
       "e"},
  };
  for (const auto& [name, value] : values) store.RegWrite(kKey + name, value);

  QSettings qt(QString::fromStdString(path), QSettings::IniFormat);
  for (const auto& [name, value] : values) {
    const QString got = qt.value(QString::fromLatin1(name.c_str())).toString();
    // Latin-1 maps each byte to the character of the same number and back, so the comparison is
    // one of bytes: \xE9 becomes U+00E9 and returns as \xE9.
    EXPECT_EQ(got.toLatin1().toStdString(), value) << name;
  }
  // Catches keys beyond those written, such as a name split in two by its escapes.
  EXPECT_EQ(qt.childKeys().size(), static_cast<int>(values.size()));
}

TEST_F(SettingsStoreTest, ReadsWhatQSettingsWrote) {
  {
    QSettings qt(QString::fromStdString(path), QSettings::IniFormat);
    qt.setValue("Hide control characters", "0");
    qt.setValue("Last directory", "/srv/My DOG files/");
    qt.setValue("Odd", QString::fromLatin1("x;y,z \"q\" \\ \xE9"));
    // Forces the values out to the file now. The status is checked afterwards so that a failed
    // write shows here and not as a wrong value in the store.
    qt.sync();
    ASSERT_EQ(qt.status(), QSettings::NoError);
  }
  EXPECT_EQ(store.RegRead(kKey + "Hide control characters"), "0");
  EXPECT_EQ(store.RegRead(kKey + "Last directory"), "/srv/My DOG files/");
  // QSettings writes other characters as UTF-8, and the store takes the bytes as they stand.
  EXPECT_EQ(store.RegRead(kKey + "Odd"), "x;y,z \"q\" \\ \xC3\xA9");
}

// Puts an environment variable back as it was when the scope ends, also when an assertion leaves
// the test early. The environment belongs to the whole process, so a changed value would otherwise
// reach the tests that run later.
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(const char* name) : name_(name) {
    // The text is copied, since a later setenv may invalidate the pointer getenv returned.
    if (const char* value = ::getenv(name)) saved_ = value;
  }
  ~EnvironmentGuard() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name has to outlive the guard; string literals do.
  const char* name_;
  // Empty when the variable was not set, which differs from set to an empty string: the first is
  // undone by unsetenv, the second by setenv.
  std::optional<std::string> saved_;
};

TEST(SettingsStoreLocation, FileLivesUnderXdgConfigHome) {
  test_support::TempDir dir;
  EnvironmentGuard guard("XDG_CONFIG_HOME");
  ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  EXPECT_EQ(SettingsStore::DefaultFilePath(), (dir.path() / "Tovarin" / "Pemo.ini").string());
}

// Both variables are guarded because both are changed: one is removed to force the fallback, the
// other decides where the fallback points.
TEST(SettingsStoreLocation, FileLivesUnderDotConfigWithoutXdgConfigHome) {
  test_support::TempDir dir;
  EnvironmentGuard xdg("XDG_CONFIG_HOME");
  EnvironmentGuard home("HOME");
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", dir.path().c_str(), 1);
  EXPECT_EQ(SettingsStore::DefaultFilePath(),
            (dir.path() / ".config" / "Tovarin" / "Pemo.ini").string());
}

}  // namespace
}  // namespace pemo
