#include <gtest/gtest.h>

namespace tess {
namespace {

// The tables are made from glibc's iconv, which Windows has not; the native unit tests hold them
// to it, and Cp932Test holds both builds to the same characters.
TEST(Cp932IconvTest, TablesAgreeWithIconv) { GTEST_SKIP() << "iconv is glibc's: checked by the native unit tests"; }

}  // namespace
}  // namespace tess
