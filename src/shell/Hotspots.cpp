/*
 * Computes where the gallery's thumbnails lie: ThumbRow gathers ThumbMetric's values into a grid
 * for the hit test, while ThumbPosition works out one thumbnail's corner with its own constants,
 * so the two must change together.
 */
#include "shell/Hotspots.h"

namespace tess {

int ThumbnailHit(int x, int y) { return HitTestGrid(Axis::Row, x, y, ThumbRow(1)); }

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

// Ten thumbnails a row; the five CGs fill the first row.
int32_t ThumbPosition(ThumbCoordinate coordinate, int n) {
  // n counts from 1: 10 is still in row 1, and 11 starts row 2 at y 155.
  const int row = (n - 1) / 10 + 1;
  // 56 is the width 46 plus the gap 10, so n = 5 lies at x 346.
  if (coordinate == ThumbCoordinate::X) return 56 * ((n - 1) % 10) + 122;
  if (coordinate == ThumbCoordinate::Y) return 120 + 35 * (row - 1);
  return row;
}

}  // namespace tess
