// Writes the seed corpora of the spelling fuzzers into the seeds directory, its one argument:
// spell_check/ (a language byte in the order of the game's languages, en fr de it es el ru he,
// and a message in that language's font) and word_list/ (word list files).
#include <optional>
#include <string>
#include <system_error>

#include "seed_directory.h"

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> seeds =
      pemo::fuzz::SeedDirectory(argc, argv, "spelling_seed_writer");
  if (!seeds) return 2;
  const std::filesystem::path spell = *seeds / "spell_check";
  const std::filesystem::path list = *seeds / "word_list";
  std::error_code ec;
  std::filesystem::create_directories(spell, ec);
  std::filesystem::create_directories(list, ec);
  if (ec) {
    std::cerr << *seeds << ": " << ec.message() << "\n";
    return 2;
  }
  const auto message = [&](const char* name, unsigned char language, const std::string& bytes) {
    pemo::fuzz::WriteSeed(spell / name, static_cast<char>(language) + bytes);
  };
  message("english", 0, "*01Helo, I'm lookng for the 2nd Amazon Queen.*02\r\nwell-known");
  message("french", 1, "Bonjur, je cherche l'avion.*01C'est aujourd'hui ! peut-\xEAtre");
  message("german", 2,
          "Donaudampfschiffahrtsgesellschaftskapit\x84nsm\x81tze und Stra\xDF"
          "e");
  message("greek", 5, "*01\xCA\xE1\xEB\xE7\xEC\xDD\xF1\xE1, \xF0\xEF\xFD \xE5\xDF\xED\xE1\xE9;");
  message("russian", 6, "\x8F\xE0\xA8\xA2\xA5\xE2, \xA3\xA4\xA5 \xE1\xA0\xAC\xAE\xAB\xF1\xE2?");
  message("hebrew", 7, "?\x84\x8E 123 \x8D\x85\x8C\x99*02(\x80) Joe\r\n\x8C\"\x84\x96");
  pemo::fuzz::WriteSeed(list / "plain", "Zorkmid\nfloda\n");
  pemo::fuzz::WriteSeed(list / "mixed_ends", "\xEF\xBB\xBF one \r\ntwo\rAmazon Queen\n\n");
  pemo::fuzz::WriteSeed(list / "greek",
                        "\xCE\xA3\xCE\xAF\xCF\x83\xCF\x85\xCF\x86\xCE\xBF\xCF\x82\n");
  pemo::fuzz::WriteSeed(list / "not_utf8", "good\ncaf\xE9\n");
  return 0;
}
