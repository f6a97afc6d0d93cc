// The built-in code page 932 tables against glibc's iconv, which they were made from: every byte
// pair decodes, and every character encodes, as iconv has it, and a byte iconv refuses becomes
// one U+FFFD as it always did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cp932/Iconv.h"
#include "platform/Cp932.h"
#include "platform/Cp932Table.h"
#include "platform/Errors.h"

namespace tess {
namespace {

// Decoding through iconv, one U+FFFD for each byte it refuses.
std::string IconvCp932ToUtf8(Iconv& decoder, std::string_view bytes) {
  std::string utf8;
  while (!bytes.empty()) {
    bytes.remove_prefix(decoder.Convert(bytes, utf8).Taken);
    if (bytes.empty()) break;
    utf8 += "\uFFFD";
    bytes.remove_prefix(1);
  }
  return utf8;
}

uint32_t CharacterOf(const cp932::Encoding& e) { return e.Character; }
uint32_t CharacterOf(uint32_t c) { return c; }

std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    s += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    s += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
          static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  return s;
}

TEST(Cp932IconvTest, EveryBytePairDecodesAsIconvHasIt) {
  Iconv decoder("UTF-8", "CP932");
  ASSERT_TRUE(decoder.Opened());
  int pairs = 0, differences = 0;
  for (int lead = 0; lead < 256; ++lead)
    for (int trail = 0; trail < 256; ++trail) {
      const char bytes[] = {static_cast<char>(lead), static_cast<char>(trail)};
      const std::string_view pair(bytes, 2);
      const std::string expected = IconvCp932ToUtf8(decoder, pair);
      if (Cp932ToUtf8(pair) != expected && ++differences <= 10) ADD_FAILURE() << std::hex << lead << " " << trail;
      pairs += cp932::PairRows[cp932::LeadRow[lead]][trail] != cp932::None;
    }
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(pairs, 9604);
  int leads = 0;
  for (const uint8_t row : cp932::LeadRow) leads += row != 0;
  EXPECT_EQ(leads, 60);
}

// Every character of the Basic Multilingual Plane goes through the encoder; above it, where
// iconv writes nothing but a few characters as nothing at all, the table is held to iconv.
TEST(Cp932IconvTest, EveryCharacterEncodesAsIconvHasIt) {
  Iconv encoder("CP932", "UTF-8");
  ASSERT_TRUE(encoder.Opened());
  const auto inTable = [](char32_t c) {
    return std::binary_search(cp932::Encodings, cp932::Encodings + cp932::EncodingCount, static_cast<uint32_t>(c),
                              [](const auto& a, const auto& b) { return CharacterOf(a) < CharacterOf(b); });
  };
  int differences = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string utf8 = Utf8Of(c);
    std::string expected;
    const bool encodes = encoder.Convert(utf8, expected).Taken == utf8.size();
    bool same = encodes == inTable(c);
    if (same && (encodes || c <= 0xFFFF)) {
      std::optional<std::string> ours;
      try {
        ours = Utf8ToCp932(utf8);
      } catch (const ConvertError&) {
      }
      same = encodes ? ours == expected : !ours;
    }
    if (!same && ++differences <= 10) ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace tess
