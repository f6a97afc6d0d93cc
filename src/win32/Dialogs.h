#pragma once
// The version dialog and the rules viewer as Windows dialogs, at the client sizes and with the
// texts the game gives them; each is modal to its owner while the game's timers keep ticking.
#include "win32/WindowsApi.h"

#include "dialogs/AboutBox.h"
#include "dialogs/MesForm.h"

namespace tess {

void ShowAboutDialog(const TAboutBox& box, HWND owner);
void ShowRulesDialog(const TMes_Form& form, HWND owner);

}  // namespace tess
