/*
 * Answers each dialog from the front of its own queue; when that queue is empty, the call adds to
 * one shared counter and ends as if the user had cancelled. A test therefore queues its answers
 * before the code it drives asks for them. Image and link requests are recorded before their
 * outcome is decided, so refused ones are listed too. Images are not decoded: a handle is a number
 * mapped to its source text, given out once a file's first bytes pass the header checks or a
 * built-in name is not listed as missing.
 */
#include "ui/scripted_platform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

namespace pemo {
namespace {

// Little-endian: the bytes 28 00 00 00 give 40. The caller must have checked that `at + width`
// lies within the bytes, and `width` may be at most 4, the size of the result.
std::uint32_t ReadLe(std::string_view bytes, std::size_t at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    // Without the unsigned char step, a byte such as 0xD7 could be sign-extended where char is
    // signed and set all the higher bits.
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

// As much of a file's start as the header checks look at.
constexpr std::size_t kHeaderBytes = 64;

}  // namespace

bool HasKnownImageHeader(std::string_view bytes) {
  const std::size_t size = bytes.size();
  // BMP and DIB: file header, then a bitmap header of one of the known sizes.
  if (StartsWith(bytes, "BM") && size >= 26) {
    // The file header takes 14 bytes, so the bitmap header's own size stands at offset 14; the 26
    // bytes required are 14 plus the smallest size, 12.
    const std::uint32_t info_size = ReadLe(bytes, 14, 4);
    static constexpr std::array<std::uint32_t, 7> kInfoSizes = {12, 40, 52, 56, 64, 108, 124};
    return std::find(kInfoSizes.begin(), kInfoSizes.end(), info_size) != kInfoSizes.end();
  }
  if ((StartsWith(bytes, "GIF87a") || StartsWith(bytes, "GIF89a")) && size >= 13) return true;
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return true;
  // The 8-byte signature and the first chunk's 4-byte length come before the chunk type, hence
  // offset 12.
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n") && size >= 16) {
    return bytes.substr(12, 4) == "IHDR";
  }
  // ICO and CUR: reserved 0, type 1 or 2, at least one directory entry present.
  if (size >= 22 && ReadLe(bytes, 0, 2) == 0) {
    const std::uint32_t type = ReadLe(bytes, 2, 2);
    if ((type == 1 || type == 2) && ReadLe(bytes, 4, 2) > 0) return true;
  }
  // Placeable WMF, then a plain WMF header (type 1 or 2, 9 words long, version 1 or 3).
  if (StartsWith(bytes, "\xD7\xCD\xC6\x9A") && size >= 40) return true;
  // A plain WMF has no signature, so three fields must agree: 01 00 09 00 00 03 reads as type 1, 9
  // words, version 0x0300. An EMF starts 01 00 00 00, which gives 0 words here and goes on to the
  // next check.
  if (size >= 18) {
    const std::uint32_t type = ReadLe(bytes, 0, 2);
    const std::uint32_t words = ReadLe(bytes, 2, 2);
    const std::uint32_t version = ReadLe(bytes, 4, 2);
    if ((type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300)) {
      return true;
    }
  }
  // EMF: the header record (type 1) with the " EMF" signature at offset 40.
  if (size >= 44 && ReadLe(bytes, 0, 4) == 1 && bytes.substr(40, 4) == " EMF") return true;
  return false;
}

ScriptedPlatform::ScriptedPlatform(std::string program_directory)
    : program_directory_(std::move(program_directory)) {}

void ScriptedPlatform::QueueFileAnswer(std::string path) {
  file_answers_.push_back(std::move(path));
}

void ScriptedPlatform::QueueFontAnswer(FontDialogResult answer) {
  font_answers_.push_back(std::move(answer));
}

void ScriptedPlatform::QueueEntryAnswer(std::optional<std::string> name) {
  entry_answers_.push_back(std::move(name));
}

std::optional<std::string> ScriptedPlatform::ChooseArchiveEntry(
    const ArchiveChooserRequest& request) {
  choosers_.push_back(request);
  if (entry_answers_.empty()) {
    ++unanswered_dialogs_;
    return std::nullopt;
  }
  std::optional<std::string> answer = std::move(entry_answers_.front());
  // The answer is used up even if the request turns out not to list it; the next chooser takes the
  // next one.
  entry_answers_.pop_front();
  if (!answer) return std::nullopt;
  // A user can only pick what the list shows.
  for (const ArchiveChooserEntry& entry : request.entries) {
    if (entry.name == *answer) return answer;
  }
  return std::nullopt;
}

std::string ScriptedPlatform::ImageSource(ImageHandle image) const {
  const auto found = image_sources_.find(image.id);
  return found == image_sources_.end() ? std::string() : found->second;
}

void ScriptedPlatform::SetBuiltInImageMissing(std::string name) {
  missing_built_ins_.push_back(std::move(name));
}

void ScriptedPlatform::SetLinkFails(std::string target) {
  failing_links_.push_back(std::move(target));
}

// A queued empty text and an empty queue return the same result; only the unanswered count tells
// them apart.
std::string ScriptedPlatform::RunFileDialog(const FileDialogRequest& request) {
  file_dialogs_.push_back(request);
  if (file_answers_.empty()) {
    ++unanswered_dialogs_;
    return std::string();
  }
  std::string answer = std::move(file_answers_.front());
  file_answers_.pop_front();
  return answer;
}

void ScriptedPlatform::ShowMessageBox(const std::string& text, const std::string& title,
                                      MessageIcon icon) {
  message_boxes_.push_back({text, title, icon});
  // Calling an empty std::function would throw, so the callback is optional.
  if (on_message_box) on_message_box(message_boxes_.back());
}

FontDialogResult ScriptedPlatform::ShowFontDialog(const FontDialogRequest& request) {
  font_dialogs_.push_back(request);
  if (font_answers_.empty()) {
    ++unanswered_dialogs_;
    // Cancelling hands back the font and colour the request came with.
    FontDialogResult cancelled;
    cancelled.font = request.font;
    cancelled.color = request.color;
    return cancelled;
  }
  FontDialogResult answer = std::move(font_answers_.front());
  font_answers_.pop_front();
  return answer;
}

std::optional<ImageHandle> ScriptedPlatform::LoadImage(const std::string& path) {
  image_requests_.push_back(path);
  // With an error code, a path that cannot be examined gives false instead of an exception.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<char, kHeaderBytes> header{};
  in.read(header.data(), header.size());
  // A file shorter than the buffer passes on only the bytes read, so the zero padding is not
  // judged as file content.
  const auto got = static_cast<std::size_t>(in.gcount());
  if (!HasKnownImageHeader(std::string_view(header.data(), got))) return std::nullopt;
  return NewImage(path);
}

std::optional<ImageHandle> ScriptedPlatform::BuiltInImage(std::string_view name) {
  image_requests_.push_back("builtin:" + std::string(name));
  if (name.empty()) return std::nullopt;
  if (std::find(missing_built_ins_.begin(), missing_built_ins_.end(), name) !=
      missing_built_ins_.end()) {
    return std::nullopt;
  }
  return NewImage("builtin:" + std::string(name));
}

bool ScriptedPlatform::OpenLink(const std::string& target) {
  opened_links_.push_back(target);
  return std::find(failing_links_.begin(), failing_links_.end(), target) == failing_links_.end();
}

void ScriptedPlatform::PlaceTopmost(Window& window, bool topmost) {
  topmost_calls_.push_back({window.Name(), topmost});
  window.SetTopmost(topmost);
}

void ScriptedPlatform::RemoveCloseCommand(Window& window) {
  close_removed_.push_back(window.Name());
  window.SetCloseRemoved(true);
}

void ScriptedPlatform::EndProgram() { ++end_program_calls_; }

// Every call takes a fresh number, starting at 1: loading the same file twice gives two handles
// with equal sources.
ImageHandle ScriptedPlatform::NewImage(std::string source) {
  const ImageHandle image{next_image_++};
  image_sources_.emplace(image.id, std::move(source));
  return image;
}

}  // namespace pemo
