// The main window over the game's archive: a dialogue file chosen inside it at start-up, read
// from it, and written back into a copy of it by "Create new dialogue file".
#include <filesystem>

#include "archive/archive_language.h"
#include "archive/archive_rebuild.h"
#include "archive/game_archive.h"
#include "dialogue/dog_writer.h"
#include "dialogue/speakers.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "text/game_language.h"
#include "ui/form1.h"
#include "ui/paths.h"
#include "ui/window_texts.h"

namespace pemo {
namespace {

std::string FileNameOf(const std::string& path) {
  const std::size_t cut = path.find_last_of(kPathSeparators);
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

// An archive's problem in the shape the window shows every failed file command.
FileError ArchiveFileError(const ArchiveProblem& problem, const std::string& path) {
  FileError error;
  switch (problem.error) {
    case ArchiveError::kCannotRead:
    case ArchiveError::kArchiveChanged:
      error.what = FileFailure::kCannotRead;
      break;
    case ArchiveError::kCannotWrite:
      error.what = FileFailure::kCannotWrite;
      break;
    case ArchiveError::kTooLarge:
      error.what = FileFailure::kCannotStore;
      break;
    default:
      error.what = FileFailure::kBadContent;
      break;
  }
  error.path = path;
  error.reason = problem.message;
  return error;
}

bool NamesArchive(const std::string& path) {
  return path.size() >= 3 &&
         SameIgnoringAsciiCase(std::string_view(path).substr(path.size() - 3), ".1c");
}

}  // namespace

std::string Form1::ResolveArchiveChoice(std::string path) {
  archive_path_.clear();
  archive_entry_size_ = 0;
  archive_letter_.reset();
  while (!path.empty() && IsGameArchivePath(path)) {
    OpenArchiveResult opened = OpenArchive(path);
    std::vector<DialogueFileInfo> files;
    if (opened.ok()) files = opened.archive.DialogueFiles();
    // Only the files the game can find: it looks names up in capitals.
    std::erase_if(files, [&](const DialogueFileInfo& file) {
      return opened.archive.table().Find(file.entry.name) == nullptr;
    });
    if (!opened.ok() || files.empty()) {
      // As the dialog tells a file it cannot take; then it asks again.
      platform_.ShowMessageBox(opened.ok()
                                   ? "The game archive " + path + " holds no dialogue files."
                                   : "Cannot open the game archive " + path + ":" +
                                         std::string(kNewLine) + opened.problem.message,
                               CommonDialog1.DialogTitle(), MessageIcon::kExclamation);
      path = CommonDialog1.ShowOpen();
      continue;
    }
    ArchiveChooserRequest request;
    request.title = "Dialogue files in " + FileNameOf(path);
    request.archive_path = path;
    for (const DialogueFileInfo& file : files) {
      request.entries.push_back({file.entry.name,
                                 IdentifyCharacterByName(file.entry.name).character_name,
                                 file.message_count});
    }
    const std::optional<std::string> chosen = platform_.ChooseArchiveEntry(request);
    // Cancelling the chooser is cancelling the open dialog.
    if (!chosen) return std::string();
    const ArchiveEntry* entry = opened.archive.table().Find(*chosen);
    if (entry == nullptr) return std::string();
    archive_path_ = path;
    archive_entry_size_ = entry->size;
    archive_letter_ = ArchiveLanguageLetter(opened.archive.table());
    const std::size_t cut = path.find_last_of(kPathSeparators);
    return (cut == std::string::npos ? std::string() : path.substr(0, cut + 1)) + entry->name;
  }
  return path;
}

std::optional<std::string> Form1::ReadFromArchive() {
  OpenArchiveResult opened = OpenArchive(archive_path_);
  EntryBytesResult entry;
  if (opened.ok()) entry = opened.archive.ReadEntry(DogFileName);
  const ArchiveProblem& problem = opened.ok() ? entry.problem : opened.problem;
  if (!problem.ok()) {
    Show(FileErrorMessage(ArchiveFileError(problem, archive_path_)));
    return std::nullopt;
  }
  return std::move(entry.bytes);
}

void Form1::CreateFromArchiveEntry(const std::string& target) {
  // The source is read again now, as a loose dialogue file is.
  const std::optional<std::string> source = ReadFromArchive();
  if (!source) return;
  CreateDogResult built = pemo::CreateDOG(*source, session_.Header(), session_.Table().rows);
  if (!built.ok()) {
    FileError error = built.error;
    if (error.path.empty()) error.path = target;
    Show(FileErrorMessage(error));
    return;
  }
  if (!NamesArchive(target)) {
    if (auto error = WriteFileAtomically(target, built.bytes)) {
      Show(FileErrorMessage(*error));
      return;
    }
    platform_.ShowMessageBox("DOG file is created!", "", MessageIcon::kNone);
    return;
  }
  const std::vector<ArchiveReplacement> replacement = {{DogFileName, std::move(built.bytes)}};
  // The game draws every line with the font of the archive's language: a new-message box whose
  // script is one language's own font (Greek, Cyrillic, Hebrew) gives the archive that language;
  // any other keeps the source's.
  const std::optional<GameLanguage> language = LanguageForScript(TextMessageGR.GetFont().script);
  const std::optional<char> letter =
      language ? std::optional<char>(LanguageLetter(*language)) : std::nullopt;
  const RebuildResult rebuilt =
      RebuildArchiveFile(archive_path_, target, replacement, {}, WriteDurability::kSynced, letter);
  if (!rebuilt.ok()) {
    const bool target_failed = rebuilt.problem.error == ArchiveError::kCannotWrite;
    Show(FileErrorMessage(
        ArchiveFileError(rebuilt.problem, target_failed ? target : archive_path_)));
    return;
  }
  std::string text = "Game archive is created!";
  if (language) {
    text += std::string(kNewLine) + "It carries the language " +
            std::string(LanguageName(*language)) + " (letter " + LanguageLetter(*language) +
            "), whose font draws the new messages.";
  }
  platform_.ShowMessageBox(text, "", MessageIcon::kNone);
}

}  // namespace pemo
