// Writes a WAV file of a tone of our own making, for the encoder that turns it into the test
// clips: make_tone OUT.wav SECONDS RATE CHANNELS. The tone glides in pitch and fades in and out,
// so that a clip that plays too short, too long or garbled shows in its samples.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>

namespace {

void Put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make_tone OUT.wav SECONDS RATE CHANNELS\n";
    return 2;
  }
  const double seconds = std::atof(argv[2]);
  const int rate = std::atoi(argv[3]);
  const int channels = std::atoi(argv[4]);
  if (seconds <= 0 || seconds > 600 || rate < 8000 || rate > 48000 || channels < 1 ||
      channels > 2) {
    std::cerr << "make_tone: SECONDS 0 to 600, RATE 8000 to 48000, CHANNELS 1 or 2\n";
    return 2;
  }
  const auto frames = static_cast<std::uint32_t>(std::lround(seconds * rate));
  const std::uint32_t data_size = frames * static_cast<std::uint32_t>(channels) * 2;

  std::string wav = "RIFF";
  Put32(wav, 36 + data_size);
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1);  // PCM
  Put16(wav, static_cast<std::uint32_t>(channels));
  Put32(wav, static_cast<std::uint32_t>(rate));
  Put32(wav, static_cast<std::uint32_t>(rate * channels * 2));
  Put16(wav, static_cast<std::uint32_t>(channels * 2));
  Put16(wav, 16);
  wav += "data";
  Put32(wav, data_size);

  double phase = 0;
  const double fade = std::min(0.05 * rate, frames / 4.0);
  for (std::uint32_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / frames;
    phase += 2 * std::numbers::pi * (300 + 400 * t) / rate;
    const double envelope = std::min({1.0, i / fade, (frames - i) / fade});
    for (int c = 0; c < channels; ++c) {
      const double sample = 12000 * envelope * std::sin(phase * (c + 1));
      Put16(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample))));
    }
  }

  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << wav;
  out.close();
  if (!out) {
    std::cerr << "make_tone: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
