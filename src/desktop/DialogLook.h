#pragma once
// What the two dialogs share: a fixed client area with a title bar and close box only, and the
// dialog font.
#include <QDialog>
#include <QFont>
#include <string>

namespace tess {

void SetUpDialog(QDialog& dialog, const std::string& caption, int clientWidth, int clientHeight);
QFont DialogFont(const char* family, int pixelSize);

}  // namespace tess
