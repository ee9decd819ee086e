// Feeds any bytes, as the head of a translation file named on the editor's command line, to the
// reader of the dialogue file's name. Nothing may crash, and a name it gives is a plain file
// name taken from line 1 after the prefix, in the encoding the head is in: no separator, no line
// end, no control byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tmf/tmf_format.h"
#include "tmf/tmf_text.h"
#include "ui/startup_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view head(reinterpret_cast<const char*>(data), size);
  const std::string name = pemo::DialogueNameOfTranslation(head);
  if (name.empty()) return 0;
  const pemo::TmfText text(head);
  const std::string_view line_1 = text.Text();
  Require(line_1.size() > pemo::kTmfNamePosition + name.size() - 1);
  Require(line_1.substr(pemo::kTmfNamePosition, name.size()) == name);
  for (const char c : name) {
    Require(static_cast<unsigned char>(c) >= 0x20 && c != '/' && c != '\\');
  }
  const std::size_t after = pemo::kTmfNamePosition + name.size();
  Require(after == line_1.size() || line_1[after] == '\r' || line_1[after] == '\n');
  return 0;
}
