/*
 * Checks the batch front end's listing of dialogue files and its usage text, first in-process and
 * then as a separate program. A typical test builds a dialogue file in memory from a DogSpec,
 * writes it to a temporary folder, passes its path to RunBatch through a small wrapper, and
 * compares the exit code, standard output and standard error as one result. Damaged inputs come
 * from changing one field of the same small spec or from cutting its bytes short. The last test
 * goes through the shell instead, so that real streams and exit statuses are covered too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "tools/dog_builder/dog_builder.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// The expected first line, LF included: fourteen tab-separated columns. The adjacent literals join
// without a separator, so "New " and "message" form a single column name. Rows are compared as
// whole lines, so a renamed or moved column breaks both this and the expected rows.
constexpr char kHeader[] =
    "Real A/A\tA/A\tBlock\tNumber in block\tReal number in block\tOriginal message\tNew "
    "message\tOriginal length\tNew length\tBad\t1st cc\t2nd cc\t3rd cc\tSMF A/A\n";

// Owns one folder for the length of a test. The paths it hands out are plain strings, which stop
// naming anything once the object is destroyed, so it has to outlive each run that uses them.
class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    // The random number in the name keeps test processes that run side by side from working in one
    // folder.
    path_ = fs::temp_directory_path() / ("pemo-batch-" + std::to_string(seed()));
    fs::create_directories(path_);
  }
  ~TempDir() {
    // With an error_code, remove_all reports a failure instead of throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = (path_ / name).string();
    // Binary mode and an explicit length keep NUL, CR and LF bytes as they are, which the offsets
    // expected in the tests depend on. The stream closes when the function returns, so the caller
    // can read the file straight away.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  std::string Path(const std::string& name) const { return (path_ / name).string(); }

 private:
  fs::path path_;
};

struct BatchRun {
  // Starts at a value that none of the tests expect, so a run that never set it could not pass for
  // a success.
  int code = -1;
  std::string out;
  std::string err;
};

BatchRun Batch(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  BatchRun run;
  run.code = RunBatch(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// Splits at LF and keeps empty lines in the middle. A last line without LF gets a marker, so
// "a\nb" gives "a" and "b<no LF>" and fails a comparison with "b", while empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no LF>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The smallest spec that still puts rows in each of the four blocks, an empty message and bytes
// that need escaping among them. Offsets and row counts in several tests follow from it, so a
// change here means working them out again.
DogSpec SmallSpec() {
  DogSpec spec;
  spec.level_count = 0;
  spec.block1 = {Line(1, "*01Hi."), Line(2, "")};
  // The number 0x0203 is listed as 0, 2 and 3 in the three cc columns: one byte to a column,
  // highest first.
  spec.block2 = {Line(0x0203, "A")};
  spec.cutscene = {{7, 0, 9}, "c01a.CUT"};
  spec.block4 = {"Tab\there", "Back\\slash \x7F\x80\xFF"};
  spec.trailing_zeros = 1;
  return spec;
}

TEST(BatchEscape, EscapesControlHighBytesAndBackslashOnly) {
  struct Case {
    std::string cell;
    std::string escaped;
  };
  // The cases sit on the edges of the printable range: 0x1F is escaped and 0x20 is not, 0x7E stays
  // and 0x7F is escaped. The string that starts with NUL is built with its length, 3, because a
  // plain literal would end at its first byte.
  const Case cases[] = {
      {"plain text *01!~", "plain text *01!~"},
      {"a\tb\r\n", "a\\x09b\\x0D\\x0A"},
      {std::string("\0\x1F\x20", 3), "\\x00\\x1F "},
      {"\x7E\x7F\x80\xAB\xFF", "~\\x7F\\x80\\xAB\\xFF"},
      {"C:\\dir\\", "C:\\\\dir\\\\"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeCell(c.cell), c.escaped) << c.escaped;
}

TEST(BatchList, PrintsTheHeaderAndOneLinePerRow) {
  TempDir dir;
  const std::string path = dir.Write("SMALL.DOG", BuildDog(SmallSpec()).bytes);
  const BatchRun run = Batch({"list", path});
  EXPECT_EQ(run.code, kExitOk);
  EXPECT_EQ(run.err, "");
  ASSERT_THAT(run.out, StartsWith(kHeader));
  const std::vector<std::string> lines = Lines(run.out);
  // Block 3 ends at offset 92 (data offset 72): three zeros align the greeting, which ends on
  // an even data offset, so a zero byte comes before the reply; then one trailing zero.
  const std::vector<std::string> expected = {
      "1\t1\t1\t1\t1\t*01Hi.\t\t6\t0\t0\t0\t0\t1\t",
      "\t2\t1\t2\t\t\t\t0\t0\t0\t0\t0\t2\t",
      "2\t3\t2\t1\t1\tA\tA\t1\t1\t0\t0\t2\t3\t",
      "3\t4\t3\t1\t1\tc01a.CUT\tc01a.CUT\t8\t8\t0\t7\t0\t9\t",
      "\t5\t4\t1\t\t\t\t0\t0\t0\t0\t0\t0\t",
      "\t6\t4\t2\t\t\t\t0\t0\t0\t0\t0\t0\t",
      "\t7\t4\t3\t\t\t\t0\t0\t0\t0\t0\t0\t",
      "4\t8\t4\t4\t1\tTab\\x09here\t\t8\t0\t0\t0\t0\t0\t",
      "\t9\t4\t5\t\t\t\t0\t0\t0\t0\t0\t0\t",
      "5\t10\t4\t6\t2\tBack\\\\slash \\x7F\\x80\\xFF\t\t14\t0\t0\t0\t0\t0\t",
      "\t11\t4\t7\t\t\t\t0\t0\t0\t0\t0\t0\t",
  };
  // Has to stop the test on a mismatch, as the loop below indexes lines[i + 1] up to the expected
  // size.
  ASSERT_EQ(lines.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i + 1], expected[i]);
  EXPECT_EQ(run.out.back(), '\n');
}

TEST(BatchList, ListsTheSampleFile) {
  TempDir dir;
  const std::string path = dir.Write("EXAMPLE1.DOG", BuildDog(ExampleDogSpec()).bytes);
  const BatchRun run = Batch({"list", path});
  EXPECT_EQ(run.code, kExitOk);
  // The header line plus 19 rows.
  EXPECT_EQ(Lines(run.out).size(), 1u + 19u);
  EXPECT_THAT(run.out, HasSubstr("\tc01a.CUT\tc01a.CUT\t"));
}

TEST(BatchList, NotADialogueFileExitsOne) {
  TempDir dir;
  DogSpec spec = SmallSpec();
  // Everything but the magic is still well formed, so the refusal comes from the magic alone. Not
  // even the header is printed, unlike for a file whose reading stops halfway.
  spec.magic = "AMBK";
  const std::string path = dir.Write("WRONG.DOG", BuildDog(spec).bytes);
  const BatchRun run = Batch({"list", path});
  EXPECT_EQ(run.code, kExitFailed);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "pemo-batch: " + path + ": not a dialogue file\n");
}

TEST(BatchList, FileThatCannotBeOpenedExitsTwoNamingFileAndReason) {
  TempDir dir;
  const std::string missing = dir.Path("MISSING.DOG");
  BatchRun run = Batch({"list", missing});
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr(missing));
  EXPECT_THAT(run.err, HasSubstr("No such file or directory"));

  // Joining an empty name gives the folder's own path, which exists but cannot be read as a file.
  run = Batch({"list", dir.Path("")});
  EXPECT_EQ(run.code, kExitUsage);
  EXPECT_THAT(run.err, HasSubstr("is a directory"));
}

TEST(BatchList, StoppedReadingPrintsTheRowsSoFarThenWhereAndWhy) {
  TempDir dir;
  const std::string whole = BuildDog(SmallSpec()).bytes;
  // The block-2 record starts at offset 73; cut it short.
  const std::string path = dir.Write("CUT.DOG", whole.substr(0, 76));
  const BatchRun run = Batch({"list", path});
  EXPECT_EQ(run.code, kExitFailed);
  // Three lines: the header and the two rows of block 1. The cut leaves 3 bytes of the record at
  // offset 73, so block 2 adds no row.
  EXPECT_EQ(Lines(run.out).size(), 3u);
  EXPECT_EQ(run.err, "pemo-batch: " + path +
                         ": reading stopped at offset 73: the file ends inside block 2\n");

  // A pointer word above the limit stops reading before the first row, so the output is exactly
  // the header, where the cut file still gave its first two rows.
  DogSpec spec = SmallSpec();
  spec.word2 = 40000;
  const std::string limited = dir.Write("WORD.DOG", BuildDog(spec).bytes);
  const BatchRun stopped = Batch({"list", limited});
  EXPECT_EQ(stopped.code, kExitFailed);
  EXPECT_EQ(stopped.out, kHeader);
  EXPECT_THAT(stopped.err, HasSubstr("offset 44: pointer word 2 (40000) is above 32752"));
}

TEST(BatchUsage, HelpAndWrongArguments) {
  BatchRun run = Batch({"--help"});
  EXPECT_EQ(run.code, kExitOk);
  EXPECT_THAT(run.out, HasSubstr("usage: pemo-batch"));
  EXPECT_THAT(run.out, HasSubstr("list FILE.DOG"));
  EXPECT_EQ(run.err, "");

  run = Batch({"list", "--help"});
  EXPECT_EQ(run.code, kExitOk);
  EXPECT_THAT(run.out, HasSubstr("usage: pemo-batch list FILE.DOG"));

  const std::vector<std::vector<std::string>> wrong = {
      {}, {"lsit", "A.DOG"}, {"list"}, {"list", "A.DOG", "B.DOG"}, {"--help", "list"}};
  for (const std::vector<std::string>& args : wrong) {
    run = Batch(args);
    EXPECT_EQ(run.code, kExitUsage);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("usage: pemo-batch"));
  }
}

// Every line of the help is a usage line of one command, beginning with its name (after
// "pemo-batch" where the line stands alone), or the summary below it.
TEST(BatchUsage, EveryUsageLineOfTheHelpBeginsWithItsCommand) {
  std::set<std::string> names;
  for (const Command& command : Commands()) names.emplace(command.name);
  // Takes the text up to the first space as the name. With no space the name is the whole text,
  // and the size test then fails, so a usage line has to go on after its command's name.
  const auto starts_with_a_command = [&](const std::string& text) {
    const std::string name = text.substr(0, text.find(' '));
    return names.count(name) != 0 && text.size() > name.size();
  };
  const BatchRun help = Batch({"--help"});
  ASSERT_EQ(help.code, kExitOk);
  const std::vector<std::string> lines = Lines(help.out);
  const auto commands = std::find(lines.begin(), lines.end(), "commands:");
  ASSERT_NE(commands, lines.end());
  for (auto line = commands + 1; line != lines.end(); ++line) {
    SCOPED_TRACE(*line);
    if (line->starts_with("      ")) continue;  // a summary
    ASSERT_TRUE(line->starts_with("  ") && (*line)[2] != ' ');
    EXPECT_TRUE(starts_with_a_command(line->substr(2)));
  }
  for (const std::string& name : names) {
    const BatchRun run = Batch({name, "--help"});
    ASSERT_EQ(run.code, kExitOk) << name;
    for (const std::string& line : Lines(run.out)) {
      SCOPED_TRACE(line);
      if (line.starts_with("  ") && line[2] != ' ') {  // a summary
        EXPECT_FALSE(line.substr(2).starts_with("pemo-batch ")) << "a usage line as a summary";
        continue;
      }
      // Later usage lines are indented by seven spaces, the width of "usage: ", which also keeps
      // them apart from summaries with two. The 11 skipped next is the length of "pemo-batch ".
      const std::string_view lead = line.starts_with("usage: ") ? "usage: " : "       ";
      ASSERT_TRUE(line.starts_with(std::string(lead) + "pemo-batch "));
      EXPECT_TRUE(line.substr(lead.size() + 11).starts_with(name + " "));
    }
  }
}

// The program itself: its streams and exit codes.
int RunProgram(const std::string& arguments, const TempDir& dir, std::string& out,
               std::string& err) {
  const std::string out_path = dir.Path("stdout");
  const std::string err_path = dir.Path("stderr");
  const std::string command = std::string("'") + PEMO_BATCH_PROGRAM + "' " + arguments + " >'" +
                              out_path + "' 2>'" + err_path + "'";
  const int status = std::system(command.c_str());
  std::ifstream out_file(out_path, std::ios::binary);
  out.assign(std::istreambuf_iterator<char>(out_file), {});
  std::ifstream err_file(err_path, std::ios::binary);
  err.assign(std::istreambuf_iterator<char>(err_file), {});
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Literal exit codes are used here instead of the kExit constants, so a change in the constants'
// values shows up in this test while the in-process ones would follow it.
TEST(BatchProgram, ExitCodesAndStreams) {
  TempDir dir;
  const std::string good = dir.Write("GOOD.DOG", BuildDog(SmallSpec()).bytes);
  DogSpec wrong = SmallSpec();
  wrong.bank_name = "Datas  !";
  const std::string bad = dir.Write("BAD.DOG", BuildDog(wrong).bytes);
  std::string out;
  std::string err;

  EXPECT_EQ(RunProgram("list '" + good + "'", dir, out, err), 0);
  EXPECT_THAT(out, StartsWith(kHeader));
  // The header and the eleven rows that SmallSpec gives.
  EXPECT_EQ(Lines(out).size(), 12u);
  EXPECT_EQ(err, "");

  EXPECT_EQ(RunProgram("list '" + bad + "'", dir, out, err), 1);
  EXPECT_EQ(err, "pemo-batch: " + bad + ": not a dialogue file\n");

  EXPECT_EQ(RunProgram("list '" + dir.Path("NONE.DOG") + "'", dir, out, err), 2);
  EXPECT_THAT(err, HasSubstr("NONE.DOG"));

  EXPECT_EQ(RunProgram("", dir, out, err), 2);
  EXPECT_THAT(err, HasSubstr("usage"));
  EXPECT_EQ(RunProgram("--help", dir, out, err), 0);
  EXPECT_THAT(out, HasSubstr("usage"));
}

}  // namespace
}  // namespace pemo::batch
