#include "session/message_state.h"

#include <gtest/gtest.h>

#include "session/edit_session.h"
#include "table_builder.h"

namespace pemo {
namespace {

TEST(MessageState, FromTheRowsTextsAsTheyAreNow) {
  struct Case {
    const char* original;
    const char* new_message;
    MessageState state;
  };
  const Case cases[] = {
      {"Hello", "", MessageState::kBlank},
      {"Hello", "Hola", MessageState::kDone},
      {"*01Hello", "Hola", MessageState::kInvalid},
      {"*01Hello", "*01Hola", MessageState::kDone},
      // An original with a broken code, copied unchanged, is done.
      {"Hi*", "Hi*", MessageState::kDone},
      {"", "", MessageState::kDone},
  };
  for (const Case& c : cases) {
    MessageTable table = test_support::MakeTable({{2, c.original, c.new_message}});
    // "Bad" is what the window found when the row was last current; the state does not read it.
    table.rows[0].bad = 1;
    EditSession session;
    session.Load(std::move(table), DialogueHeader{});
    EXPECT_EQ(session.StateOf(0), c.state) << c.original << " / " << c.new_message;
  }
  EXPECT_EQ(StateName(MessageState::kInvalid), "invalid");
}

}  // namespace
}  // namespace pemo
