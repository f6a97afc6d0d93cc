/*
 * Looks up in Qt's font database the two families that SubstituteFace gives for the game's
 * Japanese faces, the same mapping the painter uses, and logs one line only when both are absent.
 */
#include "desktop/qttext/FontCheck.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <ostream>

#include "desktop/qttext/TextPainter.h"

namespace tess {

void WarnWhenJapaneseFacesAreMissing(std::ostream& log) {
  const QString gothic = QString::fromStdString(SubstituteFace("ＭＳ ゴシック"));
  const QString proportional = QString::fromStdString(SubstituteFace("ＭＳ Ｐゴシック"));
  if (QFontDatabase::hasFamily(gothic) || QFontDatabase::hasFamily(proportional)) return;
  log << QCoreApplication::applicationName().toStdString() << ": neither " << gothic.toStdString() << " nor "
      << proportional.toStdString()
      << " is installed (Debian package fonts-ipafont-gothic); the text is drawn in another face" << std::endl;
}

}  // namespace tess
