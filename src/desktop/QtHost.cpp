/*
 * Carries out the game's requests for boxes, dialogs, sound, text, random draws and file writes
 * through Qt and the desktop helpers. The window and dialogs arrive after construction and are
 * held in QPointers, so one that has been destroyed reads as null and the request falls back or
 * does nothing. A finished write returns through Qt's event queue and then dispatch_, which must
 * be set before the first report runs.
 */
#include "desktop/QtHost.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <iostream>

#include "desktop/Placement.h"
#include "desktop/launch/GameFolder.h"
#include "desktop/launch/PicturesFolder.h"
#include "desktop/qttext/TextPainter.h"
#include "shell/XP_Form.h"

namespace tess {

namespace {

// Boxes carry the game's title, which tells the player which game a box comes from; the
// application name is the program's name on the desktop ("tesserine").
QString BoxTitle() { return QString::fromUtf8(ApplicationTitle); }

}  // namespace

QtHost::QtHost() : random_(std::random_device{}()) {}

void QtHost::SetDialogs(QDialog* aboutBox, QDialog* mesForm) {
  aboutBox_ = aboutBox;
  mesForm_ = mesForm;
}

QWidget* QtHost::BoxParent() const { return mainWindow_ && mainWindow_->isVisible() ? mainWindow_.data() : nullptr; }

bool QtHost::FileExists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }

void QtHost::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, BoxTitle(), QString::fromStdString(text),
                  QMessageBox::Ok, BoxParent());
  // Without this Qt guesses the format, and a text that looks like HTML would be rendered instead
  // of shown as written.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtHost::AskYesNo(const std::string& question) {
  QMessageBox box(QMessageBox::Question, BoxTitle(), QString::fromStdString(question),
                  QMessageBox::Yes | QMessageBox::No, BoxParent());
  // Enter therefore answers No, and so does Escape; a Yes has to be chosen.
  box.setDefaultButton(QMessageBox::No);
  box.setTextFormat(Qt::PlainText);
  return box.exec() == QMessageBox::Yes;
}

void QtHost::ShowModal(DialogId dialog) {
  QDialog* shown = dialog == DialogId::AboutBox ? aboutBox_.data() : mesForm_.data();
  if (!shown) return;
  CentreOnScreen(*shown);
  shown->exec();
}

void QtHost::CloseMainWindow() {
  // The close waits for the next turn of the loop, so the handler that asked for it finishes
  // first.
  if (mainWindow_) QTimer::singleShot(0, mainWindow_.data(), &QWidget::close);
}

void QtHost::PlaySound(const std::string& path) { sound_.Play(path); }

void QtHost::TextOut(Bitmap& canvas, int x, int y, const std::string& text) { PaintText(canvas, x, y, text); }

int QtHost::Random(int n) {
  // The distribution needs an upper bound no lower than 0, which n = 0 would break; Random(6)
  // draws 0 to 5.
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

std::string QtHost::PicturesFolder() { return DefaultPicturesFolder(); }

bool QtHost::GameFolderTakesSaves() { return !PlaysFromInstalledFolder(); }

// Errors may come on every tick while a box is open (its modal loop keeps the timers running);
// those go to the log rather than stacking boxes.
void QtHost::ReportError(const std::string& message) {
  if (errorBoxOpen_) {
    std::cerr << message << std::endl;
    return;
  }
  errorBoxOpen_ = true;
  QMessageBox box(QMessageBox::Critical, BoxTitle(), QString::fromStdString(message),
                  QMessageBox::Ok, BoxParent());
  box.setTextFormat(Qt::PlainText);
  box.exec();
  errorBoxOpen_ = false;
}

void QtHost::WriteFileOver(const std::string& path, std::vector<uint8_t> bytes,
                         const std::function<void(std::exception_ptr)>& done) {
  writer_.Write(path, std::move(bytes), [this, done](std::exception_ptr error) {
    // This callback is on the writer's thread, so the report is queued to the thread of
    // writeReports_. The innermost handler captures by reference and is valid only while dispatch_
    // is running.
    QMetaObject::invokeMethod(
        &writeReports_, [this, done, error] { dispatch_("WriteFileOver", [&] { done(error); }); }, Qt::QueuedConnection);
  });
}

}  // namespace tess
