/*
 * Feeds a table of texts to ParseInt and compares each result with the expected 32-bit value or
 * with a refusal. Decimal and hexadecimal forms, signs, blanks and the limits of the range all go
 * through the same loop.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/IntText.h"

namespace tess {
namespace {

struct IntCase {
  std::string_view text;
  std::optional<int32_t> value;
};

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Hexadecimal digits give a 32-bit pattern, so $FFFFFFFF is -1 and a minus turns it into 1, while
// -$80000000 wraps back to kMin. Decimal must fit the signed range: 2147483648 is refused although
// $80000000 is accepted. Blanks may lead but not trail.
const IntCase kCases[] = {
    {"0", 0},
    {"42", 42},
    {"007", 7},
    {"+5", 5},
    {"-5", -5},
    {"  12", 12},
    {"\t\r\n 12", 12},
    {"2147483647", kMax},
    {"-2147483648", kMin},
    {"$1F", 31},
    {"0x1F", 31},
    {"0X1f", 31},
    {"x1f", 31},
    {"X1F", 31},
    {"$000000001F", 31},
    {"$FFFFFFFF", -1},
    {"$7FFFFFFF", kMax},
    {"$80000000", kMin},
    {"-$10", -16},
    {"+$10", 16},
    {"-0x1", -1},
    {"-$80000000", kMin},
    {"-$FFFFFFFF", 1},
    {"  -$1f", -31},
    // Not integers.
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"12 ", std::nullopt},
    {"1 2", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"+2147483648", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$100000000", std::nullopt},
    {"$FFFFFFFFFFFFFFFFFFFF", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"x", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"- 5", std::nullopt},
    {"+-5", std::nullopt},
    {"--5", std::nullopt},
    {"1e3", std::nullopt},
    {"12a", std::nullopt},
    {"1.0", std::nullopt},
    {"$1G", std::nullopt},
    {"0x-5", std::nullopt},
    {"00x1F", std::nullopt},
    {"$ 1F", std::nullopt},
    {"\xEF\xBC\x95", std::nullopt},  // full-width digit five
};

TEST(IntTextTest, ParsesExactlyTheScriptSyntax) {
  for (const IntCase& c : kCases) {
    // An empty optional equals only another empty one, so a refusal cannot pass for 0.
    EXPECT_EQ(ParseInt(c.text), c.value) << "text: '" << c.text << "'";
  }
}

}  // namespace
}  // namespace tess
