#pragma once
class QWidget;

namespace tess {

// Moves a top-level window to the middle of the screen it is on (the primary one before it shows).
void CentreOnScreen(QWidget& window);

}  // namespace tess
