/*
 * Turns the parsed words of a script into files, folders, permissions and settings under a
 * temporary root, and deletes that root afterwards. CreateRoot has to succeed first, because it
 * fills run_.root, which Require and RemoveRoot work from. A dialogue file takes several
 * statements: BeginDog resets dog_ and the id counters, DogStatement adds to them line by line,
 * and EndDog encodes and writes the result. The other statements go through DirectoryStatement and
 * take effect at once. An empty Status means success; a filled one carries the problem.
 */
#include "program_directory_builder.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "tools/archive_builder/archive_builder.h"

namespace pemo::scenario {

namespace fs = std::filesystem;

Status ProgramDirectoryBuilder::CreateRoot() {
  std::error_code ec;
  const fs::path base = fs::temp_directory_path(ec);
  std::string pattern = ((ec ? fs::path("/tmp") : base) / "pemo-scenario-XXXXXX").string();
  // mkdtemp writes the chosen name over the six X characters, so the pattern must be a writable
  // string, and it holds the real directory name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) return ScriptError("cannot create a temporary dir");
  run_.root = pattern;
  fs::create_directories(run_.root / "DOG", ec);
  return std::nullopt;
}

void ProgramDirectoryBuilder::RemoveRoot() {
  // The root is empty until CreateRoot has made a directory, and then there is nothing to delete.
  if (run_.root.empty()) return;
  std::error_code ec;
  // Read-only directories made by the script must be writable again to be removed.
  for (auto it = fs::recursive_directory_iterator(run_.root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // The iterator opens a folder on the increment that follows, so the owner's rights are added
    // here, before its contents are listed. Adding leaves the bits already set as they are.
    if (it->is_directory(ec)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
  }
  fs::remove_all(run_.root, ec);
}

// Missing parent folders are created first, so a statement may name a file in a folder that no
// mkdir made. Append keeps the present content; otherwise the file is emptied before the write.
Status ProgramDirectoryBuilder::WriteFile(const fs::path& path, const std::string& bytes,
                                          bool append) {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  out << bytes;
  // Closing flushes the buffer, so a write that fails only at that point still marks the stream as
  // failed for the test below.
  out.close();
  if (!out) return ScriptError("cannot write " + path.string());
  return std::nullopt;
}

// Starts from the sample archive and changes it word by word, from left to right, then writes it
// to PATH. With PATH alone the sample is written unchanged.
Status ProgramDirectoryBuilder::Archive(const std::vector<Token>& t) {
  static constexpr const char* kUsage = "usage: archive PATH [letter L] [FILE ...]";
  if (t.size() < 2) return ScriptError(kUsage);
  ArchiveSpec spec = SampleArchiveSpec();
  for (std::size_t i = 2; i < t.size(); ++i) {
    if (t[i].text == "letter") {
      // The letter must be exactly one byte; it replaces the second byte of the version.
      if (i + 1 >= t.size() || t[i + 1].text.size() != 1) return ScriptError(kUsage);
      // The header and QUEEN.JAS carry one version, as the game checks.
      spec.version[1] = t[++i].text[0];
      for (ArchiveFile& file : spec.files) {
        if (file.name == "QUEEN.JAS") file.bytes = StandInQueenJas(spec.version);
      }
      continue;
    }
    // A file of the directory (a dialogue file written before) as the entry of its name.
    const fs::path path = run_.PathOf(t[i].text);
    std::ifstream in(path, std::ios::binary);
    if (!in) return ScriptError("cannot read " + t[i].text);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = path.filename().string();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // An entry already held under this name is dropped first, so a given file replaces the
    // sample's entry and moves to the end of the list. A file named a1.dog, for example, replaces
    // A1.DOG.
    std::erase_if(spec.files, [&](const ArchiveFile& file) { return file.name == name; });
    spec.files.push_back({name, std::move(bytes)});
  }
  return WriteFile(run_.PathOf(t[1].text), BuildArchive(spec).bytes, false);
}

// Tries the rule out instead of asking for the user id: it makes a folder without write permission
// and attempts to create a file in it.
Status ProgramDirectoryBuilder::Require(const std::vector<Token>& t) {
  if (t.size() != 2 || t[1].text != "permissions") return ScriptError("usage: require permissions");
  // Skipped where directory permissions do not stop writes (a privileged user).
  const fs::path probe = run_.root / ".permission-probe";
  std::error_code ec;
  fs::create_directories(probe, ec);
  fs::permissions(probe, fs::perms::owner_read | fs::perms::owner_exec, ec);
  bool enforced = false;
  {
    std::ofstream out(probe / "x", std::ios::binary);
    enforced = !out;
  }
  // The rights come back before the removal, because deleting a file inside the probe needs write
  // permission on the probe.
  fs::permissions(probe, fs::perms::owner_all, ec);
  fs::remove_all(probe, ec);
  if (!enforced) return Problem{kSkipped, "skipped: directory permissions do not stop writes"};
  return std::nullopt;
}

// Reads the optional group "cc A B C" at position at. On success at moves past its four words and
// given becomes true; without the group both say so and at stays put.
Status ProgramDirectoryBuilder::ControlBytes(const std::vector<Token>& t, std::size_t& at,
                                             std::array<std::uint8_t, 3>& cc, bool& given) {
  given = false;
  if (at < t.size() && !t[at].quoted && t[at].text == "cc") {
    // The last byte sits at at + 3, so that index must exist. With at = 1 the list needs at least
    // 5 words.
    if (at + 3 >= t.size()) return ScriptError("usage: cc BYTE BYTE BYTE");
    for (int i = 0; i < 3; ++i) {
      auto value = ParseInteger(t[at + 1 + i].text);
      if (!value || *value < 0 || *value > 255) return ScriptError("bad control byte");
      cc[i] = static_cast<std::uint8_t>(*value);
    }
    at += 4;
    given = true;
  }
  return std::nullopt;
}

Status ProgramDirectoryBuilder::DogStatement(const std::vector<Token>& t) {
  const std::string& command = t[0].text;
  if (command == "b1" || command == "b2" || command == "b3") {
    std::size_t at = 1;
    std::array<std::uint8_t, 3> cc{};
    bool given = false;
    if (auto status = ControlBytes(t, at, cc, given)) return status;
    // The quoted text must be the last word. For b1 cc 1 2 3 "text" there are 6 words and at has
    // moved from 1 to 5, so 5 + 1 matches.
    if (at + 1 != t.size() || !t[at].quoted)
      return ScriptError("usage: " + command + " [cc A B C] \"text\"");
    DogRecord record;
    if (command == "b1") {
      // The counter rises before use, so the first b1 record gets id 1 and the first b2 record
      // gets 101.
      record = Line(static_cast<std::uint16_t>(++block1_ids_), t[at].text);
    } else if (command == "b2") {
      record = Line(static_cast<std::uint16_t>(++block2_ids_), t[at].text);
    } else {
      record.control_bytes = {1, 0, 0};
      record.text = t[at].text;
    }
    // Control bytes from the script replace the record's defaults, so this must come after the
    // record is built.
    if (given) record.control_bytes = cc;
    if (command == "b1") dog_.block1.push_back(record);
    if (command == "b2") dog_.block2.push_back(record);
    // There is one cutscene record, so a later b3 line replaces an earlier one, while b1 and b2
    // lines add up.
    if (command == "b3") dog_.cutscene = record;
    return std::nullopt;
  }
  if (command == "b4") {
    if (t.size() != 2 || !t[1].quoted) return ScriptError("usage: b4 \"text\"");
    dog_.block4.push_back(t[1].text);
    return std::nullopt;
  }
  if (command == "plain-layout") {
    dog_.game_block4_layout = false;
    return std::nullopt;
  }
  if (command == "magic" || command == "bank-name" || command == "tail") {
    if (t.size() != 2) return ScriptError("usage: " + command + " \"bytes\"");
    if (command == "magic") dog_.magic = t[1].text;
    if (command == "bank-name") dog_.bank_name = t[1].text;
    if (command == "tail") dog_.tail = t[1].text;
    return std::nullopt;
  }
  // The remaining commands take one number. The casts keep the low bits of a value too large for
  // its field: word1 65536 stores 0, and levels 65535 stores -1.
  if (t.size() != 2) return ScriptError("unknown dialogue-file line " + command);
  const auto value = ParseInteger(t[1].text);
  if (!value) return ScriptError("bad number " + t[1].text);
  if (command == "levels") {
    dog_.level_count = static_cast<std::int16_t>(*value);
  } else if (command == "trailing-zeros") {
    dog_.trailing_zeros = static_cast<int>(*value);
  } else if (command == "length-flags") {
    dog_.length_flags = static_cast<int>(*value);
  } else if (command == "word1") {
    dog_.word1 = static_cast<std::uint16_t>(*value);
  } else if (command == "word2") {
    dog_.word2 = static_cast<std::uint16_t>(*value);
  } else if (command == "word3") {
    dog_.word3 = static_cast<std::uint16_t>(*value);
  } else if (command == "bank-length") {
    dog_.bank_length_word = static_cast<std::uint32_t>(*value);
  } else if (command == "truncate") {
    dog_.truncate_to = static_cast<std::size_t>(*value);
  } else {
    return ScriptError("unknown dialogue-file line " + command);
  }
  return std::nullopt;
}

void ProgramDirectoryBuilder::BeginDog() {
  dog_ = DogSpec{};
  // Block 1 is emptied so that its records come from the b1 lines alone, whatever a fresh DogSpec
  // holds.
  dog_.block1.clear();
  block1_ids_ = 0;
  block2_ids_ = 100;
}

Status ProgramDirectoryBuilder::EndDog(const fs::path& path) {
  return WriteFile(path, BuildDog(dog_).bytes, false);
}

// This list and the branches of DirectoryStatement must name the same commands; a new command
// needs an entry in both.
bool ProgramDirectoryBuilder::IsDirectoryCommand(std::string_view command) {
  for (std::string_view known : {"sample", "archive", "file", "append", "lines", "image", "mkdir",
                                 "remove", "copy", "readonly", "writable", "require", "setting"}) {
    if (command == known) return true;
  }
  return false;
}

Status ProgramDirectoryBuilder::DirectoryStatement(const std::vector<Token>& t) {
  const std::string& command = t[0].text;
  if (command == "sample") {
    if (t.size() != 2) return ScriptError("usage: sample PATH");
    return WriteFile(run_.PathOf(t[1].text), BuildDog(ExampleDogSpec()).bytes, false);
  }
  if (command == "archive") return Archive(t);
  if (command == "file" || command == "append" || command == "lines") {
    if (t.size() < 2) return ScriptError("usage: " + command + " PATH \"bytes\" ...");
    std::string bytes;
    for (std::size_t i = 2; i < t.size(); ++i) {
      bytes += t[i].text;
      // Each word ends with CR LF, the last one too: lines PATH "x" "y" writes 6 bytes. With file,
      // the words are joined with nothing between them.
      if (command == "lines") bytes += "\r\n";
    }
    return WriteFile(run_.PathOf(t[1].text), bytes, command == "append");
  }
  if (command == "image") {
    if (t.size() < 2 || t.size() > 3) return ScriptError("usage: image PATH [KIND]");
    const fs::path path = run_.PathOf(t[1].text);
    // Without a KIND the extension decides: pic.bmp gives .bmp, and the dot is cut off below.
    std::string kind = t.size() == 3 ? t[2].text : path.extension().string();
    if (!kind.empty() && kind[0] == '.') kind.erase(0, 1);
    auto bytes = ImageBytes(kind);
    if (!bytes) return ScriptError("no image of kind " + kind);
    return WriteFile(path, *bytes, false);
  }
  if (command == "mkdir") {
    if (t.size() != 2) return ScriptError("usage: mkdir PATH");
    std::error_code ec;
    fs::create_directories(run_.PathOf(t[1].text), ec);
    return ec ? ScriptError("cannot create " + t[1].text + ": " + ec.message()) : Status();
  }
  if (command == "remove") {
    if (t.size() != 2) return ScriptError("usage: remove PATH");
    std::error_code ec;
    // A path that does not exist is no error for remove_all, so removing it twice succeeds.
    fs::remove_all(run_.PathOf(t[1].text), ec);
    return ec ? ScriptError("cannot remove " + t[1].text + ": " + ec.message()) : Status();
  }
  if (command == "copy") {
    if (t.size() != 3) return ScriptError("usage: copy FROM TO");
    std::error_code ec;
    fs::copy_file(run_.PathOf(t[1].text), run_.PathOf(t[2].text),
                  fs::copy_options::overwrite_existing, ec);
    return ec ? ScriptError("cannot copy " + t[1].text + ": " + ec.message()) : Status();
  }
  if (command == "readonly" || command == "writable") {
    if (t.size() != 2) return ScriptError("usage: " + command + " PATH");
    std::error_code ec;
    // The write bits of owner, group and others change together, while read and execute bits stay,
    // so a read-only folder can still be listed.
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(run_.PathOf(t[1].text), write,
                    command == "readonly" ? fs::perm_options::remove : fs::perm_options::add, ec);
    return ec ? ScriptError("cannot change " + t[1].text + ": " + ec.message()) : Status();
  }
  if (command == "require") return Require(t);
  if (command == "setting") {
    if (t.size() != 3) return ScriptError("usage: setting \"Name\" \"value\"");
    run_.settings->RegWrite(SettingsStore::PathOf(t[1].text), t[2].text);
    return std::nullopt;
  }
  return ScriptError("unknown command " + command);
}

}  // namespace pemo::scenario
