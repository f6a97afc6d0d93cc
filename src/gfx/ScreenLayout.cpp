/*
 * Turns a thumbnail's number into its place in the gallery, and a pointer position into a
 * thumbnail's number. Both read the same row metrics, so the two agree.
 */
#include "gfx/ScreenLayout.h"

namespace tess {

namespace {

constexpr int ThumbsPerRow = 10;

}  // namespace

int32_t ThumbMetric(int row, ThumbField field) {
  switch (field) {
    case ThumbField::X: return 122;
    case ThumbField::Y: return 120 + 35 * (row - 1);
    case ThumbField::Width: return 46;
    case ThumbField::Height: return 30;
    case ThumbField::GapX: return 10;
    case ThumbField::GapY: return 5;
    case ThumbField::Count: return 5;
  }
  return 0;
}

GridLayout ThumbRow(int row) {
  using enum ThumbField;
  return {ThumbMetric(row, X),    ThumbMetric(row, Y),    ThumbMetric(row, Width), ThumbMetric(row, Height),
          ThumbMetric(row, GapX), ThumbMetric(row, GapY), ThumbMetric(row, Count)};
}

// Thumbnail n is cell (n - 1) mod 10 of its row's grid.
int32_t ThumbPosition(ThumbCoordinate coordinate, int n) {
  // n counts from 1. For n = 12, row is 11 / 10 + 1 = 2 and the cell index is 1, giving Left 122 +
  // 56 = 178 and Top 155.
  const int row = (n - 1) / ThumbsPerRow + 1;
  const Rect cell = GridCellRect((n - 1) % ThumbsPerRow, ThumbRow(row));
  if (coordinate == ThumbCoordinate::X) return cell.Left;
  if (coordinate == ThumbCoordinate::Y) return cell.Top;
  return row;
}

int ThumbnailHit(int x, int y) { return HitTestGrid(Axis::Row, x, y, ThumbRow(1)); }

}  // namespace tess
