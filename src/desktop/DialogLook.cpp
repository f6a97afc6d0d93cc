/*
 * Sets the frame, fixed size and base font of a dialog.
 */
#include "desktop/DialogLook.h"

namespace tess {

QFont DialogFont(const char* family, int pixelSize) {
  QFont font(family);
  // Pixels rather than points keep the text in proportion to layouts given in pixels, whatever the
  // screen's DPI.
  font.setPixelSize(pixelSize);
  return font;
}

void SetUpDialog(QDialog& dialog, const std::string& caption, int clientWidth, int clientHeight) {
  dialog.setWindowTitle(QString::fromStdString(caption));
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  dialog.setFixedSize(clientWidth, clientHeight);
  dialog.setFont(DialogFont("IPAPGothic", 12));
}

}  // namespace tess
