/*
 * Checks reading a script from text, given either as a name or as a number, and that names and
 * numbers agree in both directions.
 */
#include "text/script_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pemo {
namespace {

TEST(ScriptNumberFromName, EveryNamedScriptReadsBackToItsNumber) {
  for (const ScriptEntry& entry : NamedScripts()) {
    EXPECT_EQ(ScriptName(entry.number), entry.name);
    EXPECT_EQ(ScriptNumberFromName(entry.name), entry.number) << entry.name;
  }
}

// Names match in any letter case but must match whole, so the trailing space in "Greek " fails.
// Numbers are accepted from 0 to 255.
TEST(ScriptNumberFromName, NamesInAnyLetterCaseAndNumbersOfOneByte) {
  struct Case {
    const char* text;
    std::optional<int> number;
  };
  const Case cases[] = {
      {"greek", 161},
      {"GREEK", 161},
      {"central european", 238},
      {"oem/dos", 255},
      {"161", 161},
      {"0", 0},
      {"85", 85},
      {"255", 255},
      {"256", std::nullopt},
      {"-1", std::nullopt},
      {"", std::nullopt},
      {"Greek ", std::nullopt},
      {"Klingon", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScriptNumberFromName(c.text), c.number) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace pemo
