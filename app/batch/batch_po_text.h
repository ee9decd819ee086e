// pemo-batch po for the game's other text: each strings, cutscene and credits entry of the
// archive out to a PO file of its own, and back as its translation file, as dialogue files go.
#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game_files.h"
#include "game_text_kind.h"
#include "output_folder.h"
#include "po/po_export.h"
#include "text/code_pages.h"
#include "text/game_language.h"

namespace pemo::batch {

// The translation files found so far, by the name their first line gives: path and bytes.
using TranslationFilesByName = std::map<std::string, std::pair<std::string, std::string>>;

// Writes QUEEN2.po, C70D.po, ... (their names claimed in the folder already, as stems gives them)
// for every text entry of the archive, msgstr filled from its translation file when there is one,
// but for strings still equal to their original unless keep_unchanged. Adds the files written to
// written; the exit code.
int ExportGameTextPos(const GameFiles& files, OutputFolder& folder, const FileStems& stems,
                      const TranslationFilesByName& translations, bool keep_unchanged,
                      const PoExportOptions& options, int& written, std::ostream& err);

// A PO file for the text entry `name` (as the archive spells it) in: its translation file written
// to tmf_file with the translated strings (the others stay blank), then every check of build,
// blank strings too, one line each, subtitles laid out by the rules of the PO file's language,
// else of the archive's letter. Adds to problems; the exit code of a refusal.
int ImportGameTextPo(const GameFiles& files, const std::string& name, std::string_view po_bytes,
                     const std::string& po_label, const std::optional<CodePage>& page,
                     std::optional<GameLanguage> language, std::optional<char> archive_letter,
                     const OutputFile& tmf_file, int& problems, std::ostream& err);

}  // namespace pemo::batch
