/*
 * Turns SVG files into arrays of premultiplied pixels, and such arrays into PNG bytes, with Qt
 * doing the drawing. Both render functions load the file, reject it if Qt cannot parse it and
 * share one drawing routine; they differ only in whether the SVG's own size must match the
 * requested one. Qt's image types stay inside these functions, so callers handle plain vectors.
 */
#include "ArtRenderer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstring>

#include "PackError.h"

namespace tess {

namespace {

QImage ToQImage(const ArtImage& art) {
  QImage image(art.Width, art.Height, QImage::Format_ARGB32_Premultiplied);
  // Copied row by row, so that scanLine decides where each row starts and nothing here depends on
  // QImage's stride.
  for (int y = 0; y < art.Height; ++y)
    std::memcpy(image.scanLine(y), art.Pixels.data() + static_cast<size_t>(y) * art.Width, art.Width * 4);
  return image;
}

void RequireValid(const QSvgRenderer& renderer, const std::string& path) {
  if (!renderer.isValid()) throw PackError(path + " is not an SVG file the renderer can read");
}

ArtImage Draw(QSvgRenderer& renderer, int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has uninitialised pixels; without this fill, areas the SVG leaves undrawn would
  // not come out as zero coverage.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  renderer.render(&painter, QRectF(0, 0, width, height));
  painter.end();

  ArtImage art{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y)
    std::memcpy(art.Pixels.data() + static_cast<size_t>(y) * width, image.constScanLine(y), width * 4);
  return art;
}

}  // namespace

ArtImage RenderSvg(const std::string& path, int width, int height) {
  QSvgRenderer renderer(QString::fromStdString(path));
  RequireValid(renderer, path);
  const QSize drawnFor = renderer.defaultSize();
  if (drawnFor != QSize(width, height))
    throw PackError(path + " is drawn for " + std::to_string(drawnFor.width()) + "x" +
                    std::to_string(drawnFor.height()) + " but its picture is " + std::to_string(width) + "x" +
                    std::to_string(height) + "; set the SVG's width, height and viewBox to that size");
  return Draw(renderer, width, height);
}

ArtImage RenderSvgScaled(const std::string& path, int width, int height) {
  QSvgRenderer renderer(QString::fromStdString(path));
  RequireValid(renderer, path);
  return Draw(renderer, width, height);
}

std::vector<uint8_t> EncodePng(const ArtImage& art) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // PNG stores colours that are not multiplied by alpha, hence the conversion: half-covered red,
  // 0x80800000 premultiplied, becomes 0x80FF0000.
  if (!ToQImage(art).convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG"))
    throw PackError("The picture could not be encoded as PNG");
  return {png.begin(), png.end()};
}

}  // namespace tess
