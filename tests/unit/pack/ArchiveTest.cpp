/*
 * Checks the archive from both ends: ArchiveAssembly puts encoded pictures into fixed slots and
 * appends the script, and InspectArchive reads such bytes back and reports on each slot.
 * TinyArchive builds a complete archive, which the inspection tests then damage in chosen places.
 * Place has to fill each slot before Finish, which is called on an rvalue and uses the assembly
 * up.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "gfx/ArchiveTables.h"
#include "pack/ArchiveAssembly.h"
#include "pack/ArchiveListing.h"
#include "pack/PackError.h"
#include "platform/Bmp.h"
#include "platform/BmpWriter.h"

namespace tess {
namespace {

// At 24 bits a row of 2 pixels takes 6 bytes, padded to 8, so the file has 54 + 2 * 8 = 70 bytes.
std::vector<uint8_t> TinyBmp(Rgb colour) { return EncodeBmp24(Bitmap(2, 2, colour)); }

// An archive with a 2x2 picture in every slot.
std::vector<uint8_t> TinyArchive(std::string_view script) {
  ArchiveAssembly archive;
  // The colour carries the slot's number, so a picture placed at another number's offset is
  // noticed.
  for (const PackRow& row : PackTable) archive.Place(row, TinyBmp(0x102030 + row.Number));
  return std::move(archive).Finish(script);
}

// Returns the report from the first match of start up to the line's end. A missing line gives an
// empty string, so a later search in it for OK or FAILED fails the test.
std::string LineOf(const std::string& report, std::string_view start) {
  const size_t at = report.find(start);
  return at == std::string::npos ? "" : report.substr(at, report.find('\n', at) - at);
}

TEST(PackArchiveAssembly, PutsEachPictureAtItsOffsetAndTheScriptAtTheEnd) {
  const std::vector<uint8_t> archive = TinyArchive("*op\r\nEND\r\n");
  ASSERT_EQ(archive.size(), size_t(ScriptOffset) + 10);
  EXPECT_EQ(DecodeBmp(std::span(archive).subspan(ImageOffsets[36])).Image.Pixel(0, 0), Rgb{0x102030 + 36});
  EXPECT_EQ(DecodeBmp(std::span(archive).subspan(CgOffsets[5])).Image.Pixel(1, 1), Rgb{0x102030 + 5});
  EXPECT_EQ(archive[ImageOffsets[1] - 1], 0) << "the rest of a slot is zeros";
  EXPECT_EQ(std::string(archive.end() - 10, archive.end()), "*op\r\nEND\r\n");
}

TEST(PackArchiveAssembly, RefusesAPictureLargerThanItsSlot) {
  ArchiveAssembly archive;
  try {
    archive.Place(ImageRow(3), EncodeBmp24(Bitmap(165, 23)));
    FAIL() << "a 24-bit 165x23 picture takes 11462 bytes of a 10542-byte slot";
  } catch (const PackError& e) {
    EXPECT_NE(std::string(e.what()).find("picture 3 (03_digits.svg)"), std::string::npos) << e.what();
  }
}

TEST(PackArchiveAssembly, RefusesToFinishWithASlotLeftEmpty) {
  ArchiveAssembly archive;
  for (const PackRow& row : PackTable)
    if (!(row.Kind == SlotKind::Cg && row.Number == 4)) archive.Place(row, TinyBmp(0));
  EXPECT_THROW(std::move(archive).Finish(""), PackError);
}

TEST(PackInspectArchive, ListsEverySlotAndTheScript) {
  std::ostringstream report;
  // The script has 5 + 3 + 2 + 3 = 13 bytes, since the euro sign takes three in UTF-8. The last
  // line counts although no break ends it.
  EXPECT_EQ(InspectArchive(TinyArchive("*op\r\n\xe2\x82\xac\r\nEND"), report), 0);
  EXPECT_EQ(LineOf(report.str(), "image 36"),
            "image 36  13258664   921654       70        2x2    24  BI_RGB        OK");
  EXPECT_NE(LineOf(report.str(), "cg     5").find("OK"), std::string::npos);
  EXPECT_EQ(LineOf(report.str(), "script"), "script  offset 21380588  bytes 13  lines 3");
}

TEST(PackInspectArchive, FailsASlotWithoutADecodableBmpThatFits) {
  std::vector<uint8_t> archive = TinyArchive("");
  std::fill_n(archive.begin() + ImageOffsets[7], 4, 0);  // not "BM"
  // A picture that would run on into the next slot.
  const std::vector<uint8_t> tooBig = EncodeBmp24(Bitmap(165, 23));
  // Copying stops at the slot's size, so picture 4 stays intact and must still pass, while the
  // header of picture 3 announces 11462 bytes for a slot of 10542.
  std::copy_n(tooBig.begin(), ImageSlotSize(3), archive.begin() + ImageOffsets[3]);
  std::ostringstream report;
  // The result counts the failures: slots 3 and 7 here. The empty script is not one.
  EXPECT_EQ(InspectArchive(archive, report), 2);
  EXPECT_NE(LineOf(report.str(), "image  7").find("FAILED"), std::string::npos) << report.str();
  EXPECT_NE(LineOf(report.str(), "image  3").find("FAILED"), std::string::npos) << report.str();
  EXPECT_NE(LineOf(report.str(), "image  4").find("OK"), std::string::npos) << report.str();
}

TEST(PackInspectArchive, FailsAnArchiveCutShort) {
  std::vector<uint8_t> archive = TinyArchive("");
  // The cut leaves 10 bytes of CG 5, less than a BMP file header, and puts the script's offset
  // beyond the end.
  archive.resize(CgOffsets[5] + 10);
  std::ostringstream report;
  EXPECT_EQ(InspectArchive(archive, report), 2) << "CG 5 and the script";
}

}  // namespace
}  // namespace tess
