// The command line's texts for the readers' and writers' failures.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "files/file_error.h"
#include "text/code_pages.h"
#include "tmf/tmf_reader.h"

namespace pemo {

// Why a translation file was not merged: "This file is for X." or what is wrong with it.
std::string TranslationFileProblem(const TmfLoadResult& merged);

// What the reading of a merged translation file leaves to be told, on err: how a file not in the
// game's bytes was read (the first line, naming tmf_label where prefix is empty), every message
// whose letters `font` cannot draw ("NNN: line N: ...; not taken"), every message whose letters
// are worth a look ("NNN: line N: warning: “…” (U+2026 ...) became “...”") and every line that
// set no message or that a later line overrides ("line N: warning: ..."), each after prefix.
void ReportTmfReading(const TmfLoadResult& merged, CodePage font, std::string_view tmf_label,
                      std::string_view prefix, std::ostream& err);

// Whether the name a translation file's first line gives runs on past an LF: the file's lines end
// in LF alone (an editor or a version-control setting converted them), and a translation file's
// lines end at CR, so its first line would be the whole file.
bool RunsPastLoneLineFeed(std::string_view named_file);

// What the command line says of such a file, instead of repeating the whole file as a name.
std::string LoneLineFeedProblem();

// A count with its noun: "1 file", "3 files".
std::string Counted(long long count, std::string_view one, std::string_view many);

// "pemo-batch: T.DOG: cannot write: REASON" for a file that could not be read or written (doing:
// "cannot write"), the file named once; the error's own file too when it is another one.
std::string FileFailureLine(const std::string& path, std::string_view doing,
                            const FileError& error);

// Why a folder the command reads from cannot be: "does not exist", "is not a folder"; empty when
// it is a folder.
std::string InputFolderProblem(const std::string& path);

}  // namespace pemo
