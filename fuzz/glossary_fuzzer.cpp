// Fuzzes the glossary's reader and its check: any bytes give terms or an error naming its line,
// never a crash; the terms read write back to a file that reads as the same, and checking a
// message against them finds only terms of the glossary.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "project/glossary.h"
#include "project/glossary_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  pemo::GlossaryReadResult read = pemo::ReadGlossary(bytes, "glossary.tsv");
  if (read.error) {
    if (read.error->reason.empty() || !read.terms.empty()) std::abort();
    return 0;
  }
  const std::optional<std::string> written = pemo::FormatGlossary(read.terms);
  if (!written) std::abort();
  const pemo::GlossaryReadResult again = pemo::ReadGlossary(*written, "glossary.tsv");
  if (again.error || again.terms != read.terms) std::abort();
  // The file's own bytes as a message and its translation, in two fonts.
  const pemo::GlossaryCheck check(std::move(read.terms), pemo::CodePage::kRegular,
                                  pemo::CodePage::kHebrew);
  for (const std::size_t term : check.Missing(bytes, bytes.substr(size / 2))) {
    if (term >= check.terms().size()) std::abort();
  }
  if (check.TermsOf(bytes).size() > check.terms().size()) std::abort();
  return 0;
}
