// PENDING: placeholder bodies so the tree links while this unit is written. Replace the whole file.
#include "scenario/Interpreter.h"
#include "platform/StringList.h"

namespace tess {

void Interpreter::RunScript(int32_t) {}
void Interpreter::ShowTextPage(int32_t) {}
void Interpreter::ClearTextWindow() {}
void Interpreter::ShowFace(int32_t, std::string_view) {}
void Interpreter::ShowPortrait(std::string_view) {}
void Interpreter::PromptBlink(int32_t) {}
void Interpreter::Text_TimerTimer() {}

}  // namespace tess
