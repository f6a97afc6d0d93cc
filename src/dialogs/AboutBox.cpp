/*
 * Fills the version dialog's text fields with fixed strings; until FormCreate runs they are empty.
 */
#include "dialogs/AboutBox.h"

namespace tess {

void TAboutBox::FormCreate() {
  ProductName = "Tesserine   体験版";
  Version = "Version 1.0";
  AuthorLine = "制作：星空タイル工房";
  Comments = "ご意見・ご感想をお待ちしています。\nsupport@hoshizora-tile.example";
}

}  // namespace tess
