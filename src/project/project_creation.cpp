#include "project/project_creation.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <system_error>

#include "archive/archive_language.h"
#include "archive/game_archive.h"
#include "archive/game_checks.h"
#include "dialogue/dog_reader.h"
#include "dialogue/speakers.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "gametext_translation/archive_text.h"
#include "gametext_translation/game_text_tmf.h"
#include "project/archive_entries.h"
#include "project/entry_files.h"
#include "project/glossary.h"
#include "project/project.h"
#include "project/project_file.h"
#include "project/review_marks.h"
#include "text/game_language.h"
#include "text/text_encoding.h"
#include "text/utf8.h"
#include "tmf/tmf_format.h"
#include "tmf/tmf_writer.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

// A translation file's first line is short: this much of a file tells whether it is one.
constexpr std::size_t kFirstLineBytes = 4096;

// The entry a file's first line names, when it is a translation file: the first bytes only, so
// that a folder of large files costs little.
std::optional<std::string> NamedEntryOfFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string start(kFirstLineBytes, '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  start.resize(static_cast<std::size_t>(in.gcount()));
  return NamedEntry(start);
}

// The files of the folder that stand in the way: one of a name the project writes (in any letter
// case, a link too), or a translation file of one of its entries under another name.
std::optional<FileError> FindFilesInTheWay(const std::string& folder,
                                           const std::map<std::string, std::string>& names,
                                           const ArchiveTable& table,
                                           std::vector<FileInTheWay>& in_the_way) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (const auto ours = names.find(AsciiUpper(name)); ours != names.end()) {
      in_the_way.push_back({it->path().string(), ours->second});
      continue;
    }
    std::error_code type_ec;
    if (name.starts_with('.') || !fs::is_regular_file(it->status(type_ec))) continue;
    const std::optional<std::string> named = NamedEntryOfFile(it->path());
    if (!named) continue;
    const ArchiveEntry* entry = table.Find(*named);
    if (entry != nullptr && EntryKindOfName(entry->name)) {
      in_the_way.push_back({it->path().string(), entry->name});
    }
  }
  if (ec) return ErrorOf(FileFailure::kCannotRead, folder, "cannot list: " + ec.message());
  std::sort(in_the_way.begin(), in_the_way.end(),
            [](const FileInTheWay& a, const FileInTheWay& b) { return a.path < b.path; });
  return std::nullopt;
}

// The folder, made when missing; the reason when it cannot be.
std::optional<FileError> MakeFolder(const std::string& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (fs::is_directory(status)) return std::nullopt;
  if (status.type() != fs::file_type::not_found) {
    return ErrorOf(FileFailure::kCannotWrite, folder, "is not a folder");
  }
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    return ErrorOf(FileFailure::kCannotWrite, folder,
                   "cannot make the folder: " +
                       (ec ? ec.message() : std::string("it is not a folder once made")));
  }
  return std::nullopt;
}

struct PlannedFile {
  std::string entry;
  std::string file_name;
};

// The game's own names, which a translation keeps the same everywhere: every character of the
// character table, then the object names of the strings file (its bytes drawn with `font`), each
// once whatever its letter case.
std::vector<GlossaryTerm> GameNames(const GameText* strings, CodePage font) {
  std::vector<GlossaryTerm> terms;
  std::map<std::u32string, bool> seen;
  const auto add = [&](std::string name, std::string_view note) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos || name.find_first_of("\t\r\n") != std::string::npos) return;
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    if (!seen.emplace(TermKey(name), true).second) return;
    terms.push_back({std::move(name), {}, std::string(note)});
  };
  for (const CharacterTableRow& row : CharacterTable())
    add(std::string(row.character_name), "character");
  if (strings != nullptr) {
    for (const GameString& string : strings->strings) {
      if (string.role == StringRole::kObjectName) {
        add(EncodeUtf8(DecodeBytes(string.text, font)), "object");
      }
    }
  }
  return terms;
}

}  // namespace

ProjectCreation CreateProject(const NewProject& request, const CreationProgress& progress) {
  ProjectCreation result;
  OpenArchiveResult opened = OpenArchive(request.archive);
  if (!opened.ok()) {
    result.problem = CreationProblem::kArchive;
    result.error = ArchiveOpenError(request.archive, opened.problem);
    return result;
  }
  const ArchiveTable& table = opened.archive.table();
  const ArchiveTextEntries entries = TextEntriesOf(table);
  for (const std::string& name : entries.left_out) {
    result.skipped.push_back({name, SkipReason::kGameNeverFinds, {}});
  }
  std::vector<PlannedFile> planned;
  for (const std::string& name : entries.text) planned.push_back({name, {}});
  if (planned.empty()) {
    result.problem = CreationProblem::kArchive;
    result.error = ErrorOf(FileFailure::kBadContent, request.archive,
                           "holds no dialogue file, strings file, cutscene or credits file");
    return result;
  }
  // Only entries with text have files of their own, so only their names can collide.
  const FileStems stems(entries.text);
  std::map<std::string, std::string> names;  // upper-case file name: the entry it is for
  names[AsciiUpper(kProjectFileName)] = "the project";
  names[AsciiUpper(kGlossaryFileName)] = "the glossary";
  names[AsciiUpper(kReviewFileName)] = "the messages to review";
  for (PlannedFile& file : planned) {
    file.file_name = stems.Of(file.entry) + ".tmf";
    names[AsciiUpper(file.file_name)] = file.entry;
  }

  std::error_code ec;
  if (fs::is_directory(request.folder, ec)) {
    if (std::optional<FileError> error =
            FindFilesInTheWay(request.folder, names, table, result.files_there)) {
      result.problem = CreationProblem::kFolder;
      result.error = std::move(*error);
      return result;
    }
    if (!result.files_there.empty()) {
      result.problem = CreationProblem::kFilesThere;
      return result;
    }
  }
  if (std::optional<FileError> error = MakeFolder(request.folder)) {
    result.problem = CreationProblem::kFolder;
    result.error = std::move(*error);
    return result;
  }

  FileSource::OpenResult source = FileSource::Open(request.archive);
  if (!source.source) {
    result.problem = CreationProblem::kArchive;
    result.error = ErrorOf(FileFailure::kCannotRead, request.archive, source.error);
    return result;
  }
  // The game's other text is read in one go: some 300 small entries side by side.
  std::vector<std::string> text_names;
  for (const PlannedFile& file : planned) {
    if (!IsDialogueFileName(file.entry)) text_names.push_back(file.entry);
  }
  std::vector<GameTextReadResult> texts = ReadArchiveTexts(*source.source, table, text_names);
  std::size_t next_text = 0;
  const GameText* strings = nullptr;  // QUEEN2.JAS, for the glossary
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].ok() && texts[i].text->kind == GameTextKind::kStrings) strings = &*texts[i].text;
  }

  std::size_t done = 0;
  for (const PlannedFile& file : planned) {
    if (progress && done > 0) progress(done, planned.size());
    ++done;
    std::string bytes;
    int messages = 0;
    if (IsDialogueFileName(file.entry)) {
      EntryBytesResult entry = ReadEntryBytes(*source.source, table, *table.Find(file.entry));
      if (!entry.ok()) {
        result.skipped.push_back({file.entry, SkipReason::kUnreadable, entry.problem.message});
        continue;
      }
      const LoadResult loaded =
          LoadDOG(std::make_shared<const std::string>(std::move(entry.bytes)), file.entry);
      if (loaded.status != LoadStatus::kComplete) {
        result.skipped.push_back({file.entry, SkipReason::kUnreadable, NotLoadedReason(loaded)});
        continue;
      }
      bytes = BuildTmf(file.entry, loaded.table, TmfContent::kOriginalMessages);
      messages = loaded.table.real_message_count;
    } else {
      const GameTextReadResult& read = texts[next_text++];
      if (!read.ok()) {
        result.skipped.push_back({file.entry, SkipReason::kUnreadable, read.error.Message()});
        continue;
      }
      bytes = BuildGameTextTmf(*read.text);
      messages = static_cast<int>(read.text->strings.size());
    }
    const std::string path = (fs::path(request.folder) / file.file_name).string();
    // Never over a file: one that appeared since the folder was looked at stops the rest.
    const CreateFileResult created = CreateFileAtomically(path, bytes, WriteDurability::kCached);
    if (created.outcome == CreateOutcome::kNameTaken) {
      result.problem = CreationProblem::kFilesThere;
      result.files_there.push_back({path, file.entry});
      return result;
    }
    if (created.outcome == CreateOutcome::kFailed) {
      result.problem = CreationProblem::kWrite;
      result.error = created.error;
      return result;
    }
    result.written.push_back({file.entry, path, messages});
  }
  if (progress) progress(done, planned.size());
  const std::optional<GameLanguage> archive_language =
      LanguageFromLetter(ArchiveLanguageLetter(table));
  const std::vector<GlossaryTerm> terms = GameNames(
      strings, archive_language ? CodePageForLanguage(*archive_language) : CodePage::kRegular);
  const std::string glossary_file = GlossaryPath(request.folder);
  const CreateFileResult glossary = CreateFileAtomically(
      glossary_file, FormatGlossary(terms).value_or(FormatGlossary({}).value_or("")),
      WriteDurability::kCached);
  if (glossary.outcome == CreateOutcome::kNameTaken) {
    result.problem = CreationProblem::kFilesThere;
    result.files_there.push_back({glossary_file, "the glossary"});
    return result;
  }
  if (glossary.outcome == CreateOutcome::kFailed) {
    result.problem = CreationProblem::kWrite;
    result.error = glossary.error;
    return result;
  }
  result.glossary_file = glossary_file;
  result.glossary_terms = static_cast<int>(terms.size());
  // The translation files on the disk before the project file names them a project: a folder
  // holding a project file is always a whole project.
  if (std::optional<FileError> error = FlushFolder(request.folder)) {
    result.problem = CreationProblem::kWrite;
    result.error = std::move(*error);
    return result;
  }
  ProjectSettings settings;
  const fs::path archive = fs::absolute(request.archive, ec);
  settings.archive = ec ? request.archive : archive.lexically_normal().string();
  settings.language = request.language;
  const std::string project_file = ProjectFilePath(request.folder);
  const CreateFileResult created =
      CreateFileAtomically(project_file, FormatProjectFile(settings), WriteDurability::kSynced);
  if (created.outcome == CreateOutcome::kNameTaken) {
    result.problem = CreationProblem::kFilesThere;
    result.files_there.push_back({project_file, "the project"});
    return result;
  }
  if (created.outcome == CreateOutcome::kFailed) {
    result.problem = CreationProblem::kWrite;
    result.error = created.error;
    return result;
  }
  result.project_file = project_file;
  return result;
}

}  // namespace pemo
