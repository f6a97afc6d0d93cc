/*
 * Names a Tesserine folder inside the user's pictures folder, without creating it.
 */
#include "desktop/launch/PicturesFolder.h"

#include <QStandardPaths>

namespace tess {

std::string DefaultPicturesFolder() {
  return (QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + "/Tesserine").toStdString();
}

}  // namespace tess
