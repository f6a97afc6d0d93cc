#pragma once
// What the rules viewer holds: its caption, sizes and the rules text read from "readme.txt".
#include <cstddef>
#include <string>

namespace tess {

inline constexpr const char* RulesFile = "readme.txt";
// The rules are a few KB: a file larger than this is read and shown only up to here, so that a
// huge one neither fills the memory nor holds back the window (read at start-up, this much CP932
// takes about 3 ms to decode).
inline constexpr size_t RulesLimit = size_t{256} << 10;
inline constexpr const char* RulesCutNotice = "（readme.txt は 256 KB を超えるため、ここまでを表示しています）";

class TMes_Form {
 public:
  // Sets the caption and reads the rules text once, up to a NUL byte if there is one, and at most
  // RulesLimit bytes (then with RulesCutNotice as its last line). A missing or unreadable file raises
  // FileOpenError after the caption is set; the viewer then stays empty.
  void FormCreate();

  std::string Caption;
  static constexpr int ClientWidth = 482, ClientHeight = 296;
  static constexpr int MemoLeft = 5, MemoTop = 5, MemoHeight = 250;
  std::string RulesText;  // UTF-8
};

}  // namespace tess
