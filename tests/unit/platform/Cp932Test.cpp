#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/Cp932.h"
#include "platform/Errors.h"

namespace tess {
namespace {

struct Encoding {
  std::string_view utf8;
  std::string_view cp932;
};

const Encoding kEncodings[] = {
    {"", ""},
    {"ABC xyz 09", "ABC xyz 09"},
    {"\\~", "\x5C\x7E"},
    {"あ", "\x82\xA0"},
    {"メイド顔", "\x83\x81\x83\x43\x83\x68\x8A\xE7"},
    {"＜", "\x81\x83"},
    {"▼", "\x81\xA5"},
    {"①⑳", "\x87\x40\x87\x53"},  // NEC special row
    {"ⅰ", "\xFA\x40"},             // IBM extension
    {"ｱｲｳｴｵﾞ", "\xB1\xB2\xB3\xB4\xB5\xDE"},
    {"体験版 Tesserine", "\x91\xCC\x8C\xB1\x94\xC5 Tesserine"},
};

TEST(Cp932Test, ConvertsBothWays) {
  for (const Encoding& e : kEncodings) {
    EXPECT_EQ(Cp932ToUtf8(e.cp932), e.utf8);
    EXPECT_EQ(Utf8ToCp932(e.utf8), e.cp932) << e.utf8;
  }
}

TEST(Cp932Test, EachBadByteBecomesOneReplacementCharacter) {
  const struct {
    std::string_view cp932;
    std::string_view utf8;
  } cases[] = {
      {"\x80", "\uFFFD"},
      {"A\xFF\xFD" "B", "A\uFFFD\uFFFDB"},
      {"\x82", "\uFFFD"},                       // lead byte at the end
      {"\x82\n", "\uFFFD\n"},                   // the line break after a stray lead byte survives
      {"\x82\r\n\x82\xA0", "\uFFFD\r\nあ"},
      {"\x81\x7F", "\uFFFD\x7F"},               // 0x7F is no trail byte
      {"\x82 \x82\xA0", "\uFFFD あ"},        // a blank is no trail byte either
  };
  for (const auto& c : cases) EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8);
}

TEST(Cp932Test, EncodingNamesTheCharacterItCannotWrite) {
  try {
    Utf8ToCp932("ab\xF0\x9F\x98\x80");
    FAIL() << "no ConvertError";
  } catch (const ConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("U+1F600"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Utf8ToCp932("\xE3\x81"), ConvertError);  // not UTF-8 at all
}

TEST(Cp932Test, RecognisesWellFormedUtf8) {
  const struct {
    std::string_view bytes;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain", true},
      {"あ①", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
      {"\xE3\x81", false},          // cut short
      {"\x80", false},              // continuation without a lead
      {"\xC0\xAF", false},          // overlong '/'
      {"\xE0\x80\xAF", false},      // overlong '/'
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace tess
