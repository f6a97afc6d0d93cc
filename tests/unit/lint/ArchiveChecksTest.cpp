/*
 * Checks the archive linter against archives built in memory. Archive fills each slot of PackTable
 * with a picture that fits, unless a SlotChange supplies other bytes, and appends a script.
 * PictureProblems and the lambda in the script test turn the linter's report into strings, so that
 * a failure prints the messages themselves.
 */
#include "lint/ArchiveChecks.h"

#include <gtest/gtest.h>

#include <functional>

#include "pack/ArchiveAssembly.h"
#include "pack/BmpWriters.h"
#include "pack/PictureEncoding.h"
#include "platform/BmpWriter.h"
#include "platform/Cp932.h"
#include "platform/StringList.h"

namespace tess::test {
namespace {

// The picture the packer would store in a slot, of the table's size, in one colour.
std::vector<uint8_t> FittingPicture(const PackRow& row) {
  if (row.How == Recipe::CoverageMask)
    return EncodeCoverageMask(row.Width, row.Height, std::vector<uint8_t>(size_t(row.Width) * row.Height, 255));
  return EncodeToFit(Bitmap(row.Width, row.Height, 0x406080), SlotSize(row), SlotName(row));
}

// An archive like the packer's, with `change` deciding what a slot holds instead.
using SlotChange = std::function<std::optional<std::vector<uint8_t>>(const PackRow&)>;
std::vector<uint8_t> Archive(const SlotChange& change, std::string_view script = "*op\r\n") {
  ArchiveAssembly archive;
  // An empty result from the change keeps the fitting picture. That picture is encoded either way,
  // because the argument of value_or is evaluated before the call.
  for (const PackRow& row : PackTable) archive.Place(row, change(row).value_or(FittingPicture(row)));
  return std::move(archive).Finish(script);
}

std::vector<std::string> PictureProblems(const std::vector<uint8_t>& archive) {
  LintReport report;
  CheckArchivePictures(archive, report);
  std::vector<std::string> messages;
  for (const Problem& p : report.Problems()) messages.push_back(p.Message);
  return messages;
}

SlotChange At(SlotKind kind, int number, std::vector<uint8_t> bytes) {
  // Captures by copy, since the returned function outlives the parameters of At; references to
  // them would dangle.
  return [=](const PackRow& row) -> std::optional<std::vector<uint8_t>> {
    if (row.Kind == kind && row.Number == number) return bytes;
    return std::nullopt;
  };
}

TEST(ArchiveChecks, AnArchiveAsThePackerWritesItPasses) {
  EXPECT_EQ(PictureProblems(Archive([](const PackRow&) { return std::nullopt; })), std::vector<std::string>{});
}

TEST(ArchiveChecks, EachSlotHoldsABmpOfTheTablesSizeAndOfTheDepthThatFillsIt) {
  struct Case {
    const char* what;
    SlotChange change;
    std::string expected;
  };
  const Case cases[] = {
      {"no BMP", At(SlotKind::Image, 5, std::vector<uint8_t>(64, 0)), "picture 5 (05_title_bg.svg): the slot does not start with a BMP"},
      {"wrong size", At(SlotKind::Cg, 2, EncodeBmp24(Bitmap(2, 2))), "CG 2 (cg2_od02t.svg) is 2x2, the table wants 800x600"},
      {"too shallow", At(SlotKind::Image, 12, EncodeBmp16(Bitmap(800, 600))),
       "picture 12 (12_story_bg0.svg) has 16 bits a pixel, the slot wants 24"},
      {"mask unlike its picture", At(SlotKind::Image, 20, EncodeCoverageMask(199, 220, std::vector<uint8_t>(199 * 220))),
       "picture 20 (14_face1.svg) is 199x220, not the size of its picture, picture 14 (14_face1.svg), 200x220"},
  };
  // Looks for the expected message instead of comparing the whole list, so further problems raised
  // by the same change do not fail the case.
  for (const Case& c : cases) {
    const std::vector<std::string> problems = PictureProblems(Archive(c.change));
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end()) << c.what;
  }
}

TEST(ArchiveChecks, TheArchivesScriptIsComparedLineByLineWithTheSource) {
  // The archive holds its script in code page 932 while the source lines below stay in UTF-8, so
  // the matching case passes only if the linter converts between them. The final line break does
  // not count as a fourth line.
  const std::vector<uint8_t> archive =
      Archive([](const PackRow&) { return std::nullopt; }, Utf8ToCp932("*op\r\n背景=1\r\nEND\r\n"));
  auto problems = [&](std::initializer_list<const char*> source) {
    StringList lines;
    for (const char* line : source) lines.Add(line);
    LintReport report;
    CheckArchiveScript(archive, lines, report);
    std::vector<std::string> found;
    for (const Problem& p : report.Problems()) found.push_back(std::to_string(p.Line + 1) + ": " + p.Message);
    return found;
  };
  EXPECT_EQ(problems({"*op", "背景=1", "END"}), std::vector<std::string>{});
  EXPECT_EQ(problems({"*op", "背景=0", "END"}),
            std::vector<std::string>{"2: the archive's script has \"背景=1\" here: pack the archive again"});
  EXPECT_EQ(problems({"*op", "背景=1", "END", "*sel_1"}),
            std::vector<std::string>{"3: the archive's script has 3 lines, the source 4: pack the archive again"});
}

}  // namespace
}  // namespace tess::test
