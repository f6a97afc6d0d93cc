#pragma once
// What the version dialog holds. The front end builds the real dialog from it.
#include <string>

namespace tess {

class TAboutBox {
 public:
  // Fills in the texts, as the dialog's creation does.
  void FormCreate();

  const std::string Caption = "バージョン情報";
  static constexpr int ClientWidth = 272, ClientHeight = 166;
  std::string ProductName, Version, AuthorLine, Comments;
};

}  // namespace tess
