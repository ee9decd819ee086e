#include "dialogue/dog_reader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace pemo {
namespace {

constexpr std::string_view kMagic = "AmBk";
constexpr std::string_view kBankName = "Datas   ";

// The reader's state while it walks one file: the position, the current record and the
// counters that number the rows.
class DogReader {
 public:
  DogReader(SharedBytes buffer, LoadProgress* progress, LoadResult& result)
      : buffer_(std::move(buffer)), bytes_(*buffer_), progress_(progress), result_(result) {}

  void Run(const std::string& path);

 private:
  std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }
  std::uint8_t ByteAt(std::int64_t offset) const {
    return static_cast<std::uint8_t>(bytes_[static_cast<std::size_t>(offset)]);
  }
  int WordAt(std::int64_t offset) const { return ByteAt(offset) << 8 | ByteAt(offset + 1); }
  void Advance(double amount) {
    if (progress_ != nullptr) progress_->Advance(amount);
  }
  bool Matches(std::int64_t offset, std::string_view expected) const;

  // Record procedures. Each returns false when the file does not hold the whole record.
  bool ReadMessage();
  bool SkipPadding();
  bool ReadPlainMessage();
  bool AddMessageRow();
  // ReadMessage, SkipPadding and AddMessageRow for one full record of blocks 1 and 2.
  bool ReadFullRecord();

  void Stop(StopCause cause, std::int64_t offset, std::string reason);
  void StopAtEndOfFile(int block, std::int64_t offset);

  SharedBytes buffer_;  // the rows' original messages view it
  std::string_view bytes_;
  LoadProgress* progress_;
  LoadResult& result_;
  std::string path_;  // names the file when reading stops

  std::int64_t last_read_offset_ = 0;  // LastReadOffset: the last byte consumed

  // The current MessageRecord.
  TextBlock block_ = TextBlock::kProtagonist;
  std::array<std::uint8_t, 3> control_bytes_{};
  int length_ = 0;
  std::string_view text_;

  // The counters of AddMessageRow; the first row sees a previous block of 0.
  int number_in_block_ = 0;
  int real_number_in_block_ = 0;
  int previous_block_ = 0;
};

bool DogReader::Matches(std::int64_t offset, std::string_view expected) const {
  // Compared one byte at a time; a file too short to hold the text fails at its end.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::int64_t at = offset + static_cast<std::int64_t>(i);
    if (at >= Size() || bytes_[static_cast<std::size_t>(at)] != expected[i]) return false;
  }
  return true;
}

bool DogReader::ReadMessage() {
  control_bytes_ = {0, 0, 0};
  length_ = 0;
  text_ = {};
  const std::int64_t start = last_read_offset_ + 1;
  if (Size() - start < 4) return false;
  control_bytes_ = {ByteAt(start), ByteAt(start + 1), ByteAt(start + 2)};
  length_ = ByteAt(start + 3);
  last_read_offset_ += 4;
  if (length_ == 0) return true;
  if (Size() - (start + 4) < length_) return false;
  text_ = bytes_.substr(static_cast<std::size_t>(start + 4), static_cast<std::size_t>(length_));
  last_read_offset_ += length_;
  return true;
}

bool DogReader::SkipPadding() {
  const int padding = 4 - length_ % 4;
  if (Size() - (last_read_offset_ + 1) < padding) return false;
  last_read_offset_ += padding;
  return true;
}

bool DogReader::ReadPlainMessage() {
  control_bytes_ = {0, 0, 0};
  length_ = 0;
  text_ = {};
  const std::int64_t start = last_read_offset_ + 1;
  if (start >= Size()) return false;
  length_ = ByteAt(start);
  last_read_offset_ += 1;
  if (length_ == 0) return true;
  if (Size() - (start + 1) < length_) return false;
  text_ = bytes_.substr(static_cast<std::size_t>(start + 1), static_cast<std::size_t>(length_));
  last_read_offset_ += length_;
  return true;
}

bool DogReader::AddMessageRow() {
  MessageTable& table = result_.table;
  if (static_cast<int>(table.rows.size()) >= kMaxMessageCount) return false;

  const int block = BlockNumber(block_);
  const bool has_text = length_ > 0;
  MessageRow& row = table.rows.emplace_back();
  if (has_text) row.real_index = ++table.real_message_count;
  row.index = static_cast<int>(table.rows.size());
  row.block = block_;
  number_in_block_ = previous_block_ == block ? number_in_block_ + 1 : 1;
  row.number_in_block = number_in_block_;
  if (previous_block_ != block) real_number_in_block_ = 0;
  if (has_text) row.real_number_in_block = ++real_number_in_block_;
  previous_block_ = block;
  row.original_message = SharedText(buffer_, text_);
  if (block_ == TextBlock::kCutscene || length_ == 1) row.new_message.assign(text_);
  row.control_bytes = control_bytes_;
  if (has_text) ++table.real_messages_in_block[block - 1];
  return true;
}

bool DogReader::ReadFullRecord() {
  const std::int64_t start = last_read_offset_ + 1;
  if (!ReadMessage() || !SkipPadding()) {
    StopAtEndOfFile(BlockNumber(block_), start);
    return false;
  }
  if (!AddMessageRow()) {
    Stop(StopCause::kTooManyMessages, start,
         "the file holds more than " + std::to_string(kMaxMessageCount) + " messages");
    return false;
  }
  return true;
}

void DogReader::Stop(StopCause cause, std::int64_t offset, std::string reason) {
  result_.status = LoadStatus::kStoppedEarly;
  result_.stop_cause = cause;
  result_.error.what = FileFailure::kBadContent;
  result_.error.path = path_;
  result_.error.reason = std::move(reason);
  result_.error.offset = offset;
}

void DogReader::StopAtEndOfFile(int block, std::int64_t offset) {
  result_.stop_block = block;
  Stop(StopCause::kEndOfFile, offset,
       block == 0 ? std::string("the file ends inside the dialogue header")
                  : "the file ends inside block " + std::to_string(block));
}

void DogReader::Run(const std::string& path) {
  DialogueHeader& header = result_.header;

  // Bank header: magic, bank number and flags, length word, bank name.
  if (!Matches(0, kMagic) || !Matches(12, kBankName)) {
    result_.status = LoadStatus::kNotDialogueFile;
    result_.error = {FileFailure::kBadContent, path, "not a dialogue file", 0};
    return;
  }
  path_ = path;
  header.length_flags = ByteAt(8) >> 4;
  Advance(20);

  if (Size() < 48) {
    StopAtEndOfFile(0, 20);
    return;
  }
  const int level_count = static_cast<std::int16_t>(WordAt(20));
  Advance(22);
  const int word1 = WordAt(42);
  const int word2 = WordAt(44);
  const int word3 = WordAt(46);
  Advance(6);

  const int levels = std::abs(level_count);
  if (levels > kMaxLevelCount) {
    Stop(StopCause::kLevelCount, 20,
         "the level count " + std::to_string(levels) + " is above " +
             std::to_string(kMaxLevelCount));
    return;
  }
  header.text_start = levels * 96 + 32 + 20;
  if (word1 > kMaxReadablePointerWord || word2 > kMaxReadablePointerWord) {
    const bool first = word1 > kMaxReadablePointerWord;
    Stop(StopCause::kPointerWord, first ? 42 : 44,
         std::string("pointer word ") + (first ? "1 (" : "2 (") +
             std::to_string(first ? word1 : word2) + ") is above " +
             std::to_string(kMaxReadablePointerWord));
    return;
  }
  header.block1_limit = word1 + 15;
  header.block2_limit = word2 + 15;

  const std::int64_t text_start = header.text_start;
  if (Size() <= text_start) {
    StopAtEndOfFile(0, 48);
    return;
  }
  last_read_offset_ = text_start;
  Advance(static_cast<double>(text_start - 47));
  const double quarter = static_cast<double>(Size() - text_start) / 4;

  // Block 1, then exactly one more record: the game starts the other character's records at
  // the last byte of the row before it.
  block_ = TextBlock::kProtagonist;
  while (last_read_offset_ < header.block1_limit) {
    if (!ReadFullRecord()) return;
  }
  Advance(quarter);
  if (!ReadFullRecord()) return;

  block_ = TextBlock::kOther;
  while (last_read_offset_ < header.block2_limit) {
    if (!ReadFullRecord()) return;
  }
  Advance(quarter);

  block_ = TextBlock::kCutscene;
  const std::int64_t cutscene_start = last_read_offset_ + 1;
  if (!ReadMessage()) {
    StopAtEndOfFile(3, cutscene_start);
    return;
  }
  if (!AddMessageRow()) {
    Stop(StopCause::kTooManyMessages, cutscene_start,
         "the file holds more than " + std::to_string(kMaxMessageCount) + " messages");
    return;
  }
  const std::int64_t gap = word3 + 20 - last_read_offset_;
  header.word3_gap = gap >= 1 && gap <= 4 ? static_cast<int>(gap) : 4;
  Advance(quarter);

  // Block 4 ends at the end of the file; a record the file cuts short is not added.
  block_ = TextBlock::kFurther;
  for (;;) {
    const std::int64_t start = last_read_offset_ + 1;
    if (!ReadPlainMessage()) {
      if (start < Size()) result_.cut_short_offset = start;
      break;
    }
    if (!AddMessageRow()) {
      Stop(StopCause::kTooManyMessages, start,
           "the file holds more than " + std::to_string(kMaxMessageCount) + " messages");
      return;
    }
  }
  if (progress_ != nullptr) progress_->SetToMaximum();
}

}  // namespace

LoadResult LoadDOG(SharedBytes bytes, const std::string& path, LoadProgress* progress) {
  if (bytes == nullptr) bytes = std::make_shared<const std::string>();
  LoadResult result;
  // Records of blocks 1 and 2 take at least 8 bytes; most files are made of them. Block 4 may
  // hold more, smaller records, and the table then grows as usual.
  const std::size_t estimate = bytes->size() / 8 + 16;
  result.table.rows.reserve(std::min<std::size_t>(estimate, kMaxMessageCount));
  DogReader reader(std::move(bytes), progress, result);
  reader.Run(path);
  return result;
}

LoadResult LoadDOG(std::string_view bytes, const std::string& path, LoadProgress* progress) {
  return LoadDOG(std::make_shared<const std::string>(bytes), path, progress);
}

}  // namespace pemo
