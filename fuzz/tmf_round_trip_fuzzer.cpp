// Types any messages the new-message box can hold into a table's messages, as the window's edit
// session stores them, and opens the backup it writes for them: the same table must come back,
// whatever the messages hold (line breaks, backslashes, bytes that read as UTF-8, any font),
// with nothing to warn of and nothing in a row whose original is empty. The backup's bytes,
// patched message by message, must be those of the whole file built anew.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "session/edit_session.h"
#include "tmf/tmf_reader.h"
#include "tmf/tmf_writer.h"
#include "tmf_fuzz_table.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

constexpr std::string_view kName = "EXAMPLE1.DOG";

}  // namespace

// The input: a byte choosing the font the backup is opened with, then messages, each a byte
// choosing the message (its low bit also asks for a backup before it), two bytes of length (high
// byte first) and the message's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pemo;
  static const MessageTable kBase = TmfFuzzTable();
  static const std::vector<int> kMessages = [] {
    std::vector<int> rows;
    for (std::size_t i = 0; i < kBase.rows.size(); ++i) {
      if (kBase.rows[i].real_index > 0) rows.push_back(static_cast<int>(i));
    }
    return rows;
  }();
  if (size == 0) return 0;
  const CodePage font = kAllCodePages[data[0] % std::size(kAllCodePages)];

  EditSession session;
  session.Load(kBase, DialogueHeader{});
  for (std::size_t at = 1; at + 3 <= size;) {
    const std::uint8_t choice = data[at];
    const std::size_t length = std::min<std::size_t>(
        static_cast<std::size_t>(data[at + 1]) << 8 | data[at + 2], size - at - 3);
    if ((choice & 1) != 0) (void)session.BackupBytes(kName);
    session.SetNewMessage(kMessages[choice / 2 % kMessages.size()],
                          std::string(reinterpret_cast<const char*>(data) + at + 3, length));
    at += 3 + length;
  }
  const std::string backup = session.BackupBytes(kName);
  Require(backup == BuildTmf(kName, session.Table(), TmfContent::kNewMessages));

  MessageTable reopened = kBase;
  for (MessageRow& row : reopened.rows) row.new_message.clear();
  const TmfLoadResult result = MergeTmf(backup, kName, reopened, font);
  Require(result.status == TmfLoadStatus::kMerged);
  Require(result.encoding == TmfEncoding::kGameBytes);
  Require(result.warnings.empty() && result.not_taken.empty());
  for (std::size_t i = 0; i < reopened.rows.size(); ++i) {
    Require(reopened.rows[i].new_message == session.Table().rows[i].new_message);
  }
  return 0;
}
