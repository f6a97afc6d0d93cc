#pragma once
// The picture control ImageBa: paints the game's screen bitmap and hands mouse presses, releases
// and movement to the game in picture pixels.
#include <QWidget>

namespace tess {

class TXP_Form;

class ScreenWidget : public QWidget {
 public:
  ScreenWidget(TXP_Form& game, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TXP_Form& game_;
};

}  // namespace tess
