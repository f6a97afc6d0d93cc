#pragma once
// What the player is told when the story cannot take the step its script asks for. Each text
// names the script's line (counted from 1, as an editor shows it) and the way out: the story
// stops where it is, and 戻る in the menu leads back to the title.
#include <cstdint>
#include <string>
#include <string_view>

namespace tess {

// The whole message, from a reason that ends where "ため" can follow.
std::string StoryStoppedMessage(std::string_view reason);

std::string NotANumberReason(int32_t lineIndex, std::string_view text);
std::string ScriptEndsReason(int32_t lineIndex);
// `scriptEmpty`: the archive held no script at all (it ends before the script's offset).
std::string MissingLabelReason(std::string_view label, bool scriptEmpty);
std::string EndingsCircleReason(std::string_view label);
std::string NoOptionsReason(int32_t blockLineIndex);
// A block of lines that should end at an "END" line runs to the script's end.
std::string UnendedBlockReason(int32_t labelLineIndex, std::string_view label);

}  // namespace tess
