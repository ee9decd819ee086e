// pemo-batch po for the game's other text: each strings, cutscene and credits entry of the
// archive out to a PO file of its own, and back as its translation file, as dialogue files go.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game_files.h"
#include "po/po_export.h"
#include "text/code_pages.h"

namespace pemo::batch {

// The translation files found so far, by the name their first line gives: path and bytes.
using TranslationFilesByName = std::map<std::string, std::pair<std::string, std::string>>;

// Writes OUTDIR/QUEEN2.po, C70D.po, ... for every text entry of the archive, msgstr filled from
// its translation file when there is one. Adds the files written to written; the exit code.
int ExportGameTextPos(const GameFiles& files, const std::string& out_dir,
                      const TranslationFilesByName& translations, const PoExportOptions& options,
                      int& written, std::ostream& err);

// A PO file for the text entry `name` (as the archive spells it) in: its translation file written
// into tmf_dir with the translated strings (the others stay blank), then every check of build.
// Adds to problems; the exit code of a refusal.
int ImportGameTextPo(const GameFiles& files, const std::string& name, std::string_view po_bytes,
                     const std::string& po_label, const std::optional<CodePage>& page,
                     const std::string& tmf_dir, int& problems, std::ostream& err);

}  // namespace pemo::batch
