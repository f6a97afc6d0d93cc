/*
 * Builds the Japanese texts shown when the story stops. The reason builders return a clause
 * without a full stop, and StoryStoppedMessage joins the rest of the sentence directly onto it.
 */
#include "scenario/StoryRefusals.h"

#include "gfx/ArchiveTables.h"
#include "platform/Paths.h"

namespace tess {

namespace {

// Indexes count from 0 and the text from 1; widening before the addition keeps the largest int32_t
// from overflowing.
std::string LineName(int32_t lineIndex) { return "スクリプトの " + std::to_string(int64_t{lineIndex} + 1) + " 行目"; }

}  // namespace

std::string StoryStoppedMessage(std::string_view reason) {
  return std::string(reason) + "ため、物語を先に進められません。メニューの「戻る」でタイトルに戻れます。";
}

std::string NotANumberReason(int32_t lineIndex, std::string_view text) {
  return LineName(lineIndex) + "「" + std::string(text) + "」が数値ではない";
}

// No 1 is added here: an index one past the last line already equals that line's number counted
// from 1.
std::string ScriptEndsReason(int32_t lineIndex) {
  return "スクリプトが " + std::to_string(lineIndex) + " 行目で途中のまま終わっている";
}

std::string MissingLabelReason(std::string_view label, bool scriptEmpty) {
  if (scriptEmpty) return "スクリプトがない（" + FullPath(HostPath(ArchiveFile)) + " がスクリプトの位置より短い）";
  return "スクリプトにラベル「" + std::string(label) + "」がない";
}

std::string EndingsCircleReason(std::string_view label) {
  return "エンディング「" + std::string(label) + "」へのジャンプが堂々巡りになり、次のページに着かない";
}

std::string NoOptionsReason(int32_t blockLineIndex) { return LineName(blockLineIndex) + "からの選択肢が一つもない"; }

std::string UnendedBlockReason(int32_t labelLineIndex, std::string_view label) {
  return LineName(labelLineIndex) + "「" + std::string(label) + "」からの文が「END」の行で閉じられないまま、スクリプトが終わっている";
}

}  // namespace tess
