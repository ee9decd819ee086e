#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "gametext/game_text.h"
#include "gametext_translation/game_text_tmf.h"
#include "tools/archive_builder/archive_builder.h"
#include "tools/gametext_builder/gametext_builder.h"

namespace pemo::batch {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The sample archive with the generated text of the game's shape in place of its strings file.
ArchiveSpec TextArchiveSpec() {
  ArchiveSpec spec = SampleArchiveSpec();
  std::erase_if(spec.files, [](const ArchiveFile& file) { return file.name == "QUEEN2.JAS"; });
  for (GeneratedEntry& entry : GameShapedTextEntries()) {
    spec.files.push_back({entry.name, std::move(entry.bytes)});
  }
  return spec;
}

class TextCommands : public ::testing::Test {
 protected:
  TextCommands() {
    std::random_device seed;
    dir_ = fs::temp_directory_path() / ("pemo-text-" + std::to_string(seed()));
    fs::create_directories(dir_);
  }
  ~TextCommands() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out << bytes;
    return Path(name);
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  int Run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunBatch(args, out, err);
    out_ = out.str();
    err_ = err.str();
    return code;
  }

  fs::path dir_;
  std::string out_;
  std::string err_;
};

TEST_F(TextCommands, ExtractWritesOneTranslationFilePerTextEntry) {
  const std::string archive = Write("game.1c", BuildArchive(TextArchiveSpec()).bytes);
  ASSERT_EQ(Run({"text", "extract", archive, Path("out")}), kExitOk) << err_;
  EXPECT_EQ(err_, "");
  int files = 0;
  for (const auto& file : fs::directory_iterator(Path("out"))) {
    EXPECT_EQ(file.path().extension(), ".tmf");
    ++files;
  }
  EXPECT_EQ(files, 304);
  // Each file is what the entry's own reading gives, originals filled in.
  for (const GeneratedEntry& entry : GameShapedTextEntries()) {
    if (entry.name != "QUEEN2.JAS" && entry.name != "C070B.CUT" && entry.name != "CREDIT2.CRD") {
      continue;
    }
    SCOPED_TRACE(entry.name);
    const GameTextReadResult read = ReadGameText(entry.name, entry.bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(Read(Path("out/" + GameTextTmfName(entry.name))), BuildGameTextTmf(*read.text));
  }
  EXPECT_THAT(out_, HasSubstr("wrote " + Path("out/QUEEN2.tmf") + ": "));
  EXPECT_THAT(out_, HasSubstr("304 translation files, "));
}

TEST_F(TextCommands, ExtractReportsAnEntryItCannotReadAndWritesTheOthers) {
  ArchiveSpec spec = TextArchiveSpec();
  for (ArchiveFile& file : spec.files) {
    if (file.name == "C002A.CUT") file.bytes.resize(25);
  }
  const std::string archive = Write("game.1c", BuildArchive(spec).bytes);
  EXPECT_EQ(Run({"text", "extract", archive, Path("out")}), kExitFailed);
  EXPECT_EQ(err_,
            "pemo-batch: C002A.CUT: offset 25: the file ends inside its header of 32 bytes\n");
  EXPECT_FALSE(fs::exists(Path("out/C002A.tmf")));
  EXPECT_TRUE(fs::exists(Path("out/C002B.tmf")));
  EXPECT_THAT(out_, HasSubstr("303 translation files, "));
  EXPECT_THAT(out_, HasSubstr("; 1 entries not extracted"));
}

TEST_F(TextCommands, ExtractRefusesWhatIsNoArchiveAndWrongArguments) {
  const std::string not_archive = Write("notes.txt", "hello");
  const std::string no_text = Write(
      "plain.1c", BuildArchive([] {
                    ArchiveSpec spec = SampleArchiveSpec();
                    std::erase_if(spec.files, [](const auto& f) { return f.name == "QUEEN2.JAS"; });
                    return spec;
                  }())
                      .bytes);
  const struct {
    std::string name;
    std::vector<std::string> args;
    int code;
    std::string err;
  } cases[] = {
      {"missing archive",
       {"text", "extract", Path("none.1c"), Path("out")},
       kExitUsage,
       Path("none.1c")},
      {"not an archive", {"text", "extract", not_archive, Path("out")}, kExitFailed, not_archive},
      {"no text entries",
       {"text", "extract", no_text, Path("out")},
       kExitFailed,
       "holds no strings file"},
      {"no folder", {"text", "extract", no_text}, kExitUsage, "usage: pemo-batch text extract"},
      {"other subcommand", {"text", "build", no_text, Path("out")}, kExitUsage, "usage:"},
      {"nothing", {"text"}, kExitUsage, "usage:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.args), c.code);
    EXPECT_THAT(err_, HasSubstr(c.err));
    EXPECT_EQ(out_, "");
  }
  EXPECT_FALSE(fs::exists(Path("out")));
}

TEST_F(TextCommands, ExtractIntoAFileIsRefused) {
  const std::string archive = Write("game.1c", BuildArchive(TextArchiveSpec()).bytes);
  const std::string file = Write("taken", "x");
  EXPECT_EQ(Run({"text", "extract", archive, file}), kExitUsage);
  EXPECT_THAT(err_, HasSubstr("cannot make the folder"));
  EXPECT_EQ(Read(file), "x");
}

}  // namespace
}  // namespace pemo::batch
