#include "gfx/ScreenLayout.h"

#include <gtest/gtest.h>

#include "match/MatchIntro.h"

namespace tess::test {
namespace {

bool SameSize(const Rect& a, const Rect& b) { return a.Width() == b.Width() && a.Height() == b.Height(); }

// A hit grid is also where its buttons are drawn: every pixel of cell k's rectangle hits cell k,
// and the pixels just past its right and bottom edges do not.
TEST(ScreenLayout, EachGridHitsItsCellsExactlyWhereTheyAreDrawn) {
  const struct {
    const char* name;
    GridLayout grid;
  } grids[] = {{"title", TitleGrid},       {"retry", RetryGrid},   {"choice", ChoiceGrid},
               {"panel", GalleryPanelButtons()}, {"thumbnails", ThumbRow(1)}, {"picks", IntroGrid}};
  for (const auto& [name, grid] : grids)
    for (int k = 0; k < grid.Count; ++k) {
      const Rect cell = GridCellRect(k, grid);
      EXPECT_EQ(HitTestLayout(cell.Left, cell.Top, grid), k + 1) << name << " " << k;
      EXPECT_EQ(HitTestLayout(cell.Right - 1, cell.Bottom - 1, grid), k + 1) << name << " " << k;
      EXPECT_NE(HitTestLayout(cell.Right, cell.Top, grid), k + 1) << name << " " << k;
      EXPECT_NE(HitTestLayout(cell.Left, cell.Bottom, grid), k + 1) << name << " " << k;
    }
}

// Each button's cells on its sheet are the size of the place it is drawn in (nothing is scaled),
// and no two cells of one sheet overlap.
TEST(ScreenLayout, ButtonCellsAreTheSizeOfTheirButtonsAndApart) {
  std::vector<Rect> buttonsSheet, panelSheet{GalleryPanelCell};
  for (ButtonLook look : {ButtonLook::Normal, ButtonLook::Pressed, ButtonLook::Lit}) {
    for (int n = 1; n <= TitleGrid.Count; ++n) {
      EXPECT_TRUE(SameSize(TitleButtonCell(look, n), GridCellRect(n - 1, TitleGrid))) << n;
      buttonsSheet.push_back(TitleButtonCell(look, n));
    }
    for (int n : {1, 2, 3}) {
      EXPECT_TRUE(SameSize(RetryButtonCell(look, n), n == 3 ? RetryButton3 : GridCellRect(n - 1, RetryGrid))) << n;
      buttonsSheet.push_back(RetryButtonCell(look, n));
    }
    for (int n = 1; n <= GalleryPanelButtons().Count; ++n) {
      EXPECT_TRUE(SameSize(GalleryPanelButtonCell(look, n), GridCellRect(n - 1, GalleryPanelButtons()))) << n;
      panelSheet.push_back(GalleryPanelButtonCell(look, n));
    }
  }
  EXPECT_TRUE(SameSize(GalleryPanelCell, GalleryLayout.PanelRect));
  for (const auto* sheet : {&buttonsSheet, &panelSheet})
    for (size_t i = 0; i < sheet->size(); ++i)
      for (size_t j = i + 1; j < sheet->size(); ++j)
        EXPECT_TRUE((*sheet)[i].Intersect((*sheet)[j]).Empty()) << i << " and " << j;
}

TEST(ScreenLayout, ThumbnailsLieInOneRowWithGapsBetween) {
  EXPECT_EQ(ThumbnailHit(122, 120), 1);
  EXPECT_EQ(ThumbnailHit(167, 149), 1);
  for (int x = 168; x <= 177; ++x) EXPECT_EQ(ThumbnailHit(x, 130), 0) << x;
  EXPECT_EQ(ThumbnailHit(346, 135), 5);
  EXPECT_EQ(ThumbnailHit(346, 150), 0);
  // Each thumbnail is drawn (46 x 30) where its own hotspot lies.
  for (int n = 1; n <= 5; ++n) {
    const int x = ThumbPosition(ThumbCoordinate::X, n), y = ThumbPosition(ThumbCoordinate::Y, n);
    EXPECT_EQ(ThumbnailHit(x, y), n);
    EXPECT_EQ(ThumbnailHit(x + 45, y + 29), n);
  }
}

}  // namespace
}  // namespace tess::test
