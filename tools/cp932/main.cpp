// tesserine-cp932-table OUT.cpp: writes the game's code page 932 tables as C++ source, read from
// glibc's iconv ("CP932": Microsoft's Shift-JIS with the NEC special rows and the IBM extensions).
// The game decodes and encodes through these tables on every platform, so that a C library
// without that code page (the browser's, the Windows one) reads the script as Linux does. Each
// table entry is whatever iconv gives for that one byte, byte pair or character.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "cp932/Iconv.h"

namespace {

// The whole of `in` converted, or nothing when iconv refuses any of it.
std::optional<std::string> Converted(tess::Iconv& converter, const std::string& in) {
  std::string out;
  if (converter.Convert(in, out).Taken != in.size()) return std::nullopt;
  return out;
}

std::string Utf32Bytes(char32_t c) {
  return {static_cast<char>(c >> 24), static_cast<char>(c >> 16 & 0xFF), static_cast<char>(c >> 8 & 0xFF),
          static_cast<char>(c & 0xFF)};
}

// The one character `bytes` decodes to; nothing when they decode to none or to more than one.
std::optional<char32_t> Decoded(tess::Iconv& decoder, const std::string& bytes) {
  const std::optional<std::string> utf32 = Converted(decoder, bytes);
  if (!utf32 || utf32->size() != 4) return std::nullopt;
  char32_t c = 0;
  for (const char byte : *utf32) c = c << 8 | static_cast<uint8_t>(byte);
  return c;
}

void WriteRow(std::ostream& out, const uint16_t* values, int count) {
  for (int i = 0; i < count; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "0x%04X,", values[i]);
    out << (i % 12 == 0 ? "\n    " : " ") << number;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tesserine-cp932-table OUT.cpp\n";
    return 2;
  }
  constexpr uint16_t None = 0xFFFF;
  tess::Iconv decoder("UTF-32BE", "CP932");
  tess::Iconv encoder("CP932", "UTF-32BE");
  if (!decoder.Opened() || !encoder.Opened()) {
    std::cerr << "tesserine-cp932-table: this system's iconv has no CP932\n";
    return 1;
  }

  // A byte is a character of its own, or a lead byte: one that iconv wants a second byte after
  // (some lead bytes start no pair that decodes), or one that starts a pair that does.
  uint16_t single[256];
  std::map<int, std::array<uint16_t, 256>> pairs;
  int pairCount = 0;
  for (int lead = 0; lead < 256; ++lead) {
    std::string ignored;
    const bool wantsMore = decoder.Convert(std::string(1, static_cast<char>(lead)), ignored).CutShort;
    const std::optional<char32_t> alone = Decoded(decoder, std::string(1, static_cast<char>(lead)));
    single[lead] = alone ? static_cast<uint16_t>(*alone) : None;
    std::array<uint16_t, 256> row;
    row.fill(None);
    bool anyPair = false;
    for (int trail = 0; trail < 256; ++trail) {
      const std::optional<char32_t> c = Decoded(decoder, {static_cast<char>(lead), static_cast<char>(trail)});
      // A pair of two single-byte characters is two characters, not one.
      if (!c || alone) continue;
      if (*c >= None) {
        std::cerr << "tesserine-cp932-table: a pair decodes beyond the 16-bit table\n";
        return 1;
      }
      row[trail] = static_cast<uint16_t>(*c);
      anyPair = true;
      ++pairCount;
    }
    if (anyPair || wantsMore) pairs.emplace(lead, row);
  }

  // Every character iconv encodes, with its code.
  std::map<uint32_t, uint16_t> codes;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::optional<std::string> bytes = Converted(encoder, Utf32Bytes(c));
    if (!bytes) continue;
    // iconv writes some characters as nothing at all (the language tags): so does the table.
    if (bytes->empty()) {
      codes.emplace(c, None);
      continue;
    }
    if (c > 0xFFFF || bytes->size() > 2) {
      std::cerr << "tesserine-cp932-table: U+" << std::hex << static_cast<uint32_t>(c)
                << " encodes to what the table cannot hold\n";
      return 1;
    }
    uint16_t code = static_cast<uint8_t>((*bytes)[0]);
    if (bytes->size() == 2) code = static_cast<uint16_t>(code << 8 | static_cast<uint8_t>((*bytes)[1]));
    codes.emplace(c, code);
  }

  std::ofstream out(argv[1]);
  out << "// Made by tesserine-cp932-table from this system's iconv: " << pairs.size() << " lead bytes, "
      << pairCount << " byte pairs, " << codes.size() << " encodable characters.\n"
      << "#include \"platform/Cp932Table.h\"\n\nnamespace tess::cp932 {\n\n"
      << "const uint16_t SingleByte[256] = {";
  WriteRow(out, single, 256);
  out << "\n};\n\nconst uint8_t LeadRow[256] = {";
  for (int lead = 0; lead < 256; ++lead) {
    const auto found = pairs.find(lead);
    const int row = found == pairs.end() ? 0 : static_cast<int>(std::distance(pairs.begin(), found)) + 1;
    out << (lead % 16 == 0 ? "\n    " : " ") << row << ",";
  }
  out << "\n};\n\nconst uint16_t PairRows[" << pairs.size() + 1 << "][256] = {\n  {";
  uint16_t noRow[256];
  std::fill(std::begin(noRow), std::end(noRow), None);
  WriteRow(out, noRow, 256);
  out << "\n  },\n";
  for (const auto& [lead, row] : pairs) {
    out << "  {";
    WriteRow(out, row.data(), 256);
    out << "\n  },\n";
  }
  out << "};\n\nconst Encoding Encodings[" << codes.size() << "] = {";
  int i = 0;
  for (const auto& [c, code] : codes) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "{0x%05X, 0x%04X},", static_cast<unsigned>(c), code);
    out << (i++ % 6 == 0 ? "\n    " : " ") << entry;
  }
  out << "\n};\n\nconst size_t EncodingCount = " << codes.size() << ";\n\n}  // namespace tess::cp932\n";
  out.close();
  if (!out) {
    std::cerr << "tesserine-cp932-table: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
