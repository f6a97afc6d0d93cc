#include "shell/XP_Form.h"
#include "shell/screens/Screens.h"

namespace tess::screens {

namespace {

// The end notice's closing words, written over the notice picture once it has been wiped in.
constexpr const char* NoticeLines[] = {
    "最後まで遊んでくださって、ありがとうございました。",
    "紬とのお話の続きは、製品版でお楽しみください。",
    "またいつでも、テッセリン館へお越しくださいね。",
};

}  // namespace

std::vector<std::string> EndNotice::Lines() { return {std::begin(NoticeLines), std::end(NoticeLines)}; }

void EndNotice::Finish() {
  f.Gfx.SetTextStyle(TextBackground::Transparent, 12, White);
  int y = EndNoticeTextAt.Y;
  for (const char* line : NoticeLines) {
    f.Gfx.TextOut(EndNoticeTextAt.X, y, line);
    y += EndNoticeLinePitch;
  }
}

// Anywhere on the notice: the press is heard, the release goes back to the title.
void EndNotice::Press(int, int) { f.Sound.PlayCue(Cue::Click); }

void EndNotice::Release() { f.Screens.ResetAndStart(StartMode::BackToTitle); }

}  // namespace tess::screens
