#pragma once
// The picture control ImageBa: paints the game's screen bitmap as large as the widget holds it,
// centred between black bars, and hands mouse presses, releases and movement to the game in
// picture pixels.
#include <QWidget>
#include <optional>

#include "platform/Colour.h"
#include "gfx/Letterbox.h"
#include "platform/Rect.h"

namespace tess {

class TXP_Form;
class WindowProfile;

class ScreenWidget : public QWidget {
 public:
  // The mouse's events are measured in `profile`.
  ScreenWidget(TXP_Form& game, WindowProfile& profile, QWidget* parent);

  // Asks Qt to repaint what changed since the last call: the part of the screen picture that the
  // game drew on and where the keys' marker was and is, everything when the picture was shown or
  // hidden or the form's colour changed, and nothing when nothing changed (a mouse move over a page
  // that does not react costs no paint).
  void ShowChanges();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Letterbox Box() const;
  Point PicturePixel(const QMouseEvent& event) const;
  TXP_Form& game_;
  WindowProfile& profile_;
  bool pictureShown_ = false;  // as painted last
  Rgb colour_ = 0;
  std::optional<Rect> marker_;  // the keys' marker, as painted last
};

}  // namespace tess
