#include "win32/Dialogs.h"

#include <functional>
#include <map>
#include <vector>

#include "platform/Utf16.h"
#include "win32/Resources.h"

namespace tess {

namespace {

// What one dialog holds: its caption and client size, the controls it makes when it opens, and
// the colours of its texts on a white ground (controls not named keep the dialog's own look).
struct DialogLayout {
  std::string Caption;
  int ClientWidth, ClientHeight;
  std::function<void(HWND)> Build;
  std::map<int, COLORREF> TextOnWhite;
};

// The dialogs' faces, as Windows names them (a Japanese Windows has both; Wine's test prefix maps
// them to the IPA faces that stand in for them on Linux).
constexpr wchar_t ProportionalFace[] = L"ＭＳ Ｐゴシック";
constexpr wchar_t FixedFace[] = L"ＭＳ ゴシック";

// A dialog font at a pixel size, as the game's dialogs set theirs.
HFONT DialogFont(const wchar_t* face, int pixelSize) {
  return CreateFontW(-pixelSize, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

// The fonts a dialog made, deleted with it.
std::vector<HFONT>& FontsOf(HWND dialog) {
  static std::map<HWND, std::vector<HFONT>> fonts;
  return fonts[dialog];
}

HWND Control(HWND dialog, const wchar_t* kind, const std::string& text, DWORD style, DWORD exStyle, int id, int x, int y,
             int width, int height, HFONT font) {
  const HWND control = CreateWindowExW(exStyle, kind, ToUtf16(text).c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width,
                                       height, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                       GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

HFONT KeptFont(HWND dialog, const wchar_t* face, int pixelSize) {
  const HFONT font = DialogFont(face, pixelSize);
  FontsOf(dialog).push_back(font);
  return font;
}

// The window sized so that its client area is the game's size, centred on the screen.
void PlaceDialog(HWND dialog, const DialogLayout& layout) {
  RECT frame{0, 0, layout.ClientWidth, layout.ClientHeight};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_EXSTYLE)));
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2,
               width, height, SWP_NOZORDER);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      const auto* layout = reinterpret_cast<const DialogLayout*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetWindowTextW(dialog, ToUtf16(layout->Caption).c_str());
      PlaceDialog(dialog, *layout);
      layout->Build(dialog);
      // The OK button has the focus, as the dialogs always had: the rules open at their top, none
      // of their text selected.
      SetFocus(GetDlgItem(dialog, IDOK));
      return FALSE;
    }
    case WM_CTLCOLORSTATIC: {
      const auto* layout = reinterpret_cast<const DialogLayout*>(GetWindowLongPtrW(dialog, DWLP_USER));
      const auto found = layout->TextOnWhite.find(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
      if (found == layout->TextOnWhite.end()) return FALSE;
      const auto dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, found->second);
      SetBkColor(dc, RGB(255, 255, 255));
      return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    case WM_DESTROY:
      for (HFONT font : FontsOf(dialog)) DeleteObject(font);
      FontsOf(dialog).clear();
      return FALSE;
    default: return FALSE;
  }
}

// An empty dialog template: the controls are made at the game's pixel places when it opens, which
// a template's dialog units could not give exactly.
void RunDialog(const DialogLayout& layout, HWND owner) {
  alignas(DWORD) WORD tmpl[sizeof(DLGTEMPLATE) / sizeof(WORD) + 3] = {};
  auto* header = reinterpret_cast<DLGTEMPLATE*>(tmpl);
  header->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), header, owner, DialogProc, reinterpret_cast<LPARAM>(&layout));
}

constexpr int PanelLeft = 7, PanelTop = 7;
enum ControlId { ProductNameId = 100, VersionId, AuthorId, CommentsId, IconId, PanelId };

// Windows' edit control breaks lines only at CR LF.
std::string WithCrLf(const std::string& text) {
  std::string crlf;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) crlf += '\r';
    crlf += text[i];
  }
  return crlf;
}

}  // namespace

void ShowAboutDialog(const TAboutBox& box, HWND owner) {
  const DialogLayout layout{
      box.Caption, box.ClientWidth, box.ClientHeight,
      [&box](HWND dialog) {
        const HFONT text = KeptFont(dialog, ProportionalFace, 13);
        // A white panel with a lowered bevel, and the texts on it at their places within it.
        Control(dialog, L"STATIC", "", SS_WHITERECT, WS_EX_CLIENTEDGE, PanelId, PanelLeft, PanelTop, 260, 122, text);
        const HWND icon = Control(dialog, L"STATIC", "", SS_ICON | SS_REALSIZECONTROL, 0, IconId, PanelLeft + 7,
                                  PanelTop + 7, 32, 32, text);
        SendMessageW(icon, STM_SETICON,
                     reinterpret_cast<WPARAM>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconId),
                                                         IMAGE_ICON, 32, 32, 0)),
                     0);
        Control(dialog, L"STATIC", box.ProductName, 0, 0, ProductNameId, PanelLeft + 49, PanelTop + 7, 200, 18,
                KeptFont(dialog, ProportionalFace, 16));
        Control(dialog, L"STATIC", box.Version, 0, 0, VersionId, PanelLeft + 89, PanelTop + 45, 160, 15, text);
        Control(dialog, L"STATIC", box.AuthorLine, 0, 0, AuthorId, PanelLeft + 63, PanelTop + 68, 190, 15, text);
        Control(dialog, L"STATIC", WithCrLf(box.Comments), 0, 0, CommentsId, PanelLeft + 23, PanelTop + 87, 260 - 23 - 7,
                30, text);
        Control(dialog, L"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, IDOK, 102, 136, 69, 25,
                KeptFont(dialog, ProportionalFace, 12));
      },
      {{ProductNameId, RGB(0, 0, 0)},
       {VersionId, RGB(0, 0, 0)},
       {AuthorId, RGB(0xFF, 0x00, 0xFF)},
       {CommentsId, RGB(0, 0, 0)},
       {IconId, RGB(0, 0, 0)}}};
  RunDialog(layout, owner);
}

void ShowRulesDialog(const TMes_Form& form, HWND owner) {
  const DialogLayout layout{
      form.Caption, form.ClientWidth, form.ClientHeight,
      [&form](HWND dialog) {
        Control(dialog, L"EDIT", WithCrLf(form.RulesText),
                ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, 0,
                form.MemoLeft, form.MemoTop, form.ClientWidth - 2 * form.MemoLeft, form.MemoHeight,
                KeptFont(dialog, FixedFace, 12));
        Control(dialog, L"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, IDOK, 207, 266, 75, 25,
                KeptFont(dialog, ProportionalFace, 12));
      },
      {}};
  RunDialog(layout, owner);
}

}  // namespace tess
