// The manual pages keep up with the programs: every command and option the programs know has its
// place in them, so a command added to pemo-batch without a word in pemo-batch.1 fails here.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch_commands.h"
#include "ui/qt/command_line.h"

namespace pemo {
namespace {

std::string ReadPage(const char* name) {
  std::ifstream in(std::string(PEMO_MANUAL_PAGES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// roff writes a minus sign as \-, so "--keep-original" stands as "\-\-keep\-original".
std::string Roff(const std::string& text) {
  std::string escaped;
  for (const char c : text) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
  return escaped;
}

std::set<std::string> LongOptions(const std::string& text) {
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*");
  for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) {
    options.insert(it->str());
  }
  return options;
}

std::string SectionOf(const std::string& page, const std::string& heading) {
  const std::size_t start = page.find("\n.SH " + heading + "\n");
  if (start == std::string::npos) return {};
  const std::size_t end = page.find("\n.SH ", start + 1);
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A subsection heading as it reads: font changes dropped, "\-" a minus again.
std::string PlainHeading(const std::string& line) {
  std::string text = std::regex_replace(line.substr(4), std::regex(R"(\\f[BIRP])"), "");
  return std::regex_replace(text, std::regex(R"(\\-)"), "-");
}

TEST(ManualPages, PemoBatchDescribesEveryCommandAndOption) {
  const std::string page = ReadPage("pemo-batch.1");
  const std::string options = SectionOf(page, "OPTIONS");
  ASSERT_FALSE(options.empty());
  std::vector<std::string> headings;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(".SS ", 0) == 0) headings.push_back(PlainHeading(line));
  }
  for (const batch::Command& command : batch::Commands()) {
    // The usage line begins with the command and its first word ("archive list ARCHIVE").
    const std::string arguments(command.arguments);
    const std::string usage =
        std::string(command.name) + " " + arguments.substr(0, arguments.find(' '));
    SCOPED_TRACE("pemo-batch " + usage);
    std::string all_headings;  // of this command, for its options
    bool described = false;
    for (const std::string& heading : headings) {
      if (heading.rfind(std::string(command.name) + " ", 0) == 0) all_headings += heading + "\n";
      described = described || heading.rfind(usage, 0) == 0;
    }
    EXPECT_TRUE(described) << "no subsection \".SS " << usage << " ...\" in pemo-batch.1";
    for (const std::string& option : LongOptions(arguments)) {
      EXPECT_NE(all_headings.find(option), std::string::npos) << option << " in the headings";
      EXPECT_NE(options.find(Roff(option)), std::string::npos) << option << " under OPTIONS";
    }
  }
  EXPECT_NE(options.find(Roff("--help")), std::string::npos);
}

TEST(ManualPages, PemoDescribesEveryOptionOfItsHelp) {
  const std::string page = ReadPage("pemo.1");
  const std::string options = SectionOf(page, "OPTIONS");
  ASSERT_FALSE(options.empty());
  const std::set<std::string> known =
      LongOptions(EditorHelpText(QStringLiteral("pemo")).toStdString());
  EXPECT_TRUE(known.count("--self-test"));
  for (const std::string& option : known) {
    EXPECT_NE(options.find(Roff(option)), std::string::npos) << option << " under OPTIONS";
  }
}

TEST(ManualPages, EveryExitStatusOfPemoBatchIsListed) {
  const std::string status = SectionOf(ReadPage("pemo-batch.1"), "EXIT STATUS");
  for (const int code : {batch::kExitOk, batch::kExitFailed, batch::kExitUsage}) {
    EXPECT_NE(status.find(".B " + std::to_string(code) + "\n"), std::string::npos) << code;
  }
}

}  // namespace
}  // namespace pemo
