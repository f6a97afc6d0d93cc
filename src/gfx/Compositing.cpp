#include "gfx/Compositing.h"

#include <string>
#include <string_view>

#include "gfx/Archive.h"
#include "gfx/ScreenLayout.h"
#include "platform/Errors.h"
#include "platform/Host.h"
#include "platform/Picture.h"
#include "platform/PixelRows.h"

namespace tess {

namespace {

// The start of the UTF-8 `text` that can be seen from x on a canvas `width` pixels wide. Every
// character that takes room moves the pen on by a pixel at least, so no more than width - x of
// them start on the canvas; laying out the rest of a line of millions of characters would only
// take time.
std::string_view VisiblePart(std::string_view text, int x, int width) {
  int64_t room = int64_t{width} - x;
  size_t end = 0;
  for (; end < text.size() && room > 0; --room) {
    ++end;
    while (end < text.size() && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) ++end;  // continuation bytes
  }
  return text.substr(0, end);
}

}  // namespace

// Only the overlap of the source and the target is touched. Each mask byte m weighs the source
// against the target: 0 keeps the target, 255 copies the source; the fourth byte is never written.
void BlendThroughMask(Bitmap& target, int x, int y, const Bitmap& source, const Picture& mask) {
  const Rect overlap = Rect{0, 0, source.Width(), source.Height()}.Moved(x, y).Intersect(target.Bounds());
  if (overlap.Empty()) return;
  const Rect j = overlap.Moved(-x, -y);
  if (mask.Height() < j.Bottom || mask.RowBytes < j.Right)
    throw BitmapError("The mask picture (" + std::to_string(mask.Width()) + "x" + std::to_string(mask.Height()) +
                      ") is smaller than the picture it masks (" + std::to_string(source.Width()) + "x" +
                      std::to_string(source.Height()) + ").");
  const auto blendRow = PixelRows().BlendRow;
  for (int sy = j.Top; sy < j.Bottom; ++sy)
    blendRow(target.Row(sy + y) + j.Left + x, source.Row(sy) + j.Left, mask.StoredRow(sy) + j.Left, j.Width());
  target.MarkChanged(overlap);
}

void ShadeOnto(Bitmap& target, const Bitmap& source, const Rect& r) {
  const Rect area = r.Intersect(target.Bounds());
  if (area.Empty()) return;
  // Where r leaves the source, a work picture copied from it would have kept its white.
  if (area.Intersect(source.Bounds()) != area) target.Fill(area, ShadingGrey);
  const Rect from = area.Intersect(source.Bounds());
  const auto shadeRow = PixelRows().ShadeRow;
  for (int y = from.Top; y < from.Bottom; ++y) shadeRow(source.Row(y) + from.Left, target.Row(y) + from.Left, from.Width());
  target.MarkChanged(area);
}

void ShadeInPlace(Bitmap& bitmap, const Rect& r) { ShadeOnto(bitmap, bitmap, r); }

void Compositor::DrawImagePart(const Rect& srcRect, const Rect& dstRect, int imageId, bool toBackBuffer) {
  files_.DrawImagePart(srcRect, dstRect, imageId, surfaces_.Canvas(toBackBuffer));
}

void Compositor::DrawSprite(const Rect& srcRect, const Rect& dstRect, int imageId, bool toBackBuffer) {
  if (const Bitmap* cutOut = files_.ReadCutOut(imageId, srcRect, dstRect.Width(), dstRect.Height()))
    surfaces_.Canvas(toBackBuffer).DrawTransparent(dstRect.Left, dstRect.Top, *cutOut, cutOut->Pixel(0, 0));
}

void Compositor::DrawMasked(int x, int y, int imageId, int maskImageId, Bitmap& target) {
  if (const auto pictures = files_.ReadImageAndMask(imageId, maskImageId, target.Bounds().Moved(-x, -y)))
    BlendThroughMask(target, x, y, pictures->Image, pictures->Mask);
}

// BackBuffer's pixels go through the shading once, straight onto the target: the same bytes as a
// work picture copied, darkened and drawn.
void Compositor::ShadeRect(const Rect& rect, bool toBackBuffer) { ShadeOnto(surfaces_.Canvas(toBackBuffer), *surfaces_.BackBuffer, rect); }

void Compositor::DrawNumber(int x, int y, int value, bool toBackBuffer) {
  const Rect place = DigitCells.First;
  if (value > 99) value = 99;
  const int units = value % 10;
  DrawImagePart(DigitCells.Look(units), place.Moved(x + place.Width(), y), PictureId::Digits, toBackBuffer);
  int tens = (value % 100) / 10;
  if (tens == 0) tens = BlankDigit;
  DrawImagePart(DigitCells.Look(tens), place.Moved(x, y), PictureId::Digits, toBackBuffer);
}

void Compositor::SetTextStyle(TextBackground background, int size, Rgb colour) {
  TextStyle style;
  style.Face = "ＭＳ ゴシック";
  style.SizePt = size;
  style.Colour = colour;
  style.BackColour = Black;
  style.Opaque = background == TextBackground::Opaque;
  surfaces_.ImageBa.Font = style;
  if (surfaces_.BackBuffer) surfaces_.BackBuffer->Font = style;
}

void Compositor::DrawTextLine(int row, const std::string& text) {
  const Rect box = TextLineBox(row);
  ShadeRect(box, false);
  ShadeRect(box, true);
  SetTextStyle(TextBackground::Transparent, 12, White);
  TextOut(box.Left + TextLineIndent, box.Top, text, false);
  TextOut(box.Left + TextLineIndent, box.Top, text, true);
}

void Compositor::WipeStep(int step) {
  if (step >= 1 && step <= 25) {
    RevealRect(WipeBand.Moved(WipeBand.Width() * (step - 1), 0));
  }
  const Picture* mask = files_.ReadStoredRows(PictureId::WipeMask);
  if (!mask) return;
  band_.SetSize(mask->Width(), mask->Height());
  band_.CopyRect(WipeBand, *surfaces_.BackBuffer, WipeBand.Moved(32 * step, 0));
  BlendThroughMask(surfaces_.ImageBa, 32 * step, 0, band_, *mask);
}

void Compositor::TextOut(int x, int y, const std::string& text, bool toBackBuffer) {
  Bitmap& canvas = surfaces_.Canvas(toBackBuffer);
  host_.TextOut(canvas, x, y, std::string(VisiblePart(text, x, canvas.Width())));
}

void Compositor::RevealRect(const Rect& rect) { surfaces_.ImageBa.CopyRect(rect, *surfaces_.BackBuffer, rect); }

}  // namespace tess
