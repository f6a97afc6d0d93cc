/*
 * Runs the game in a native window: input messages become game calls, and the game's screen
 * picture is painted back, scaled to fit. Procedure finds the object behind the window handle and
 * hands the message to Receive, which converts client positions to picture pixels and dispatches.
 * Painting is deferred: RefreshScreen compares the game's state with what it last noted and only
 * invalidates, and Paint draws when WM_PAINT comes. Present sizes and shows the window, while
 * Close ends the game before the window and the message loop go.
 */
#include "win32/GameWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "gfx/PictureCatalogue.h"
#include "platform/Utf16.h"
#include "shell/XP_Form.h"
#include "win32/Resources.h"
#include "win32/WinTimers.h"

namespace tess {

namespace {

constexpr wchar_t WindowClass[] = L"TesserineXP_Form";
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW;

// Has a value for exactly the six button messages, so the button cases in Receive can dereference
// the result without a test.
std::optional<MouseButton> ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return MouseButton::Left;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return MouseButton::Right;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

// The game's keys among the keyboard's. Alt's keys are the menu bar's (Windows sends them as
// WM_SYSKEYDOWN, never here).
std::optional<GameKey> GameKeyOf(WPARAM key) {
  // With Ctrl held only Q counts, so Ctrl+P or Ctrl+1 is not taken for the plain key.
  if (GetKeyState(VK_CONTROL) < 0) return key == 'Q' ? std::optional(GameKey::Quit) : std::nullopt;
  switch (key) {
    case VK_UP: return GameKey::Up;
    case VK_DOWN: return GameKey::Down;
    case VK_LEFT: return GameKey::Left;
    case VK_RIGHT: return GameKey::Right;
    case VK_RETURN:
    case VK_SPACE: return GameKey::Press;
    case VK_NEXT: return GameKey::PageDown;
    case '1': return GameKey::Option1;
    case '2': return GameKey::Option2;
    case '3': return GameKey::Option3;
    case 'P': return GameKey::Pass;
    case VK_F1: return GameKey::Help;
    default: return std::nullopt;
  }
}

RECT ToRECT(const Rect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

void Fill(HDC dc, const RECT& area, Rgb colour) {
  const HBRUSH brush = CreateSolidBrush(RGB(RedOf(colour), GreenOf(colour), BlueOf(colour)));
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

// The whole number of screen pixels per game pixel the screen's scale allows (1 at 100 % and
// 125 %, 2 at 200 %).
int WholeScale() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  // Integer division rounds down: 144 dpi (150 %) gives 144 / 96 = 1, 192 dpi gives 2. The lower
  // bound keeps the scale from becoming 0 below 96 dpi.
  return std::max(1, dpi / USER_DEFAULT_SCREEN_DPI);
}

void RegisterWindowClass(WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(ProgramIconId));
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = WindowClass;
  RegisterClassExW(&windowClass);
}

}  // namespace

// The window comes first because the menu bar and the timers both need its handle. Passing `this`
// as the creation parameter is what lets Procedure find the object.
GameWindow::GameWindow(TXP_Form& game, WinTimers& timers) : game_(game), timers_(timers) {
  RegisterWindowClass(&Procedure);
  window_ = CreateWindowExW(0, WindowClass, L"", WindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  menu_ = std::make_unique<MenuBar>(game.XP_MainMenu, window_, [this](MenuItem& item) { game_.Click(item); });
  timers_.AttachTo(window_);
}

// The menu goes while its window still exists. After Close, window_ is already null and there is
// nothing left to destroy.
GameWindow::~GameWindow() {
  menu_.reset();
  if (window_) Destroy();
}

void GameWindow::Present() {
  SetWindowTextW(window_, ToUtf16(game_.Caption).c_str());
  const int scale = WholeScale();
  RECT frame{0, 0, game_.ClientWidth * scale, game_.ClientHeight * scale};
  // TRUE counts the menu bar into the frame, so the client area keeps the game's size times the
  // scale.
  AdjustWindowRectEx(&frame, WindowStyle, TRUE, 0);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // Centred in the work area, but never left of or above it: with 1920 pixels of room and a window
  // 2000 wide, the offset would be -40 and becomes 0, keeping the caption's start in reach.
  SetWindowPos(window_, nullptr, work.left + std::max(0L, (work.right - work.left - width) / 2),
               work.top + std::max(0L, (work.bottom - work.top - height) / 2), width, height, SWP_NOZORDER);
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
}

Letterbox GameWindow::Box() const {
  RECT client{};
  GetClientRect(window_, &client);
  return FitPicture(client.right, client.bottom, ScreenWidth, ScreenHeight);
}

void GameWindow::RefreshScreen() {
  const Rect changed = game_.ImageBa.TakeChanged();
  const bool shown = game_.ImageBaVisible && !game_.ImageBa.IsEmpty();
  // Any of these can alter pixels outside the changed part (a moved marker also uncovers its old
  // place), so the whole window is repainted.
  if (shown != pictureShown_ || game_.Colour != colour_ || game_.Keys.Marker != marker_) {
    pictureShown_ = shown;
    colour_ = game_.Colour;
    marker_ = game_.Keys.Marker;
    InvalidateRect(window_, nullptr, FALSE);
  } else if (shown && !changed.Empty()) {
    const RECT area = ToRECT(Box().ToWindow(changed));
    InvalidateRect(window_, &area, FALSE);
  }
}

LRESULT CALLBACK GameWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The creation parameter arrives with WM_NCCREATE. Messages sent before it, or after Destroy has
  // cleared the pointer, find no object and get the default handling.
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  self->window_ = window;  // already during creation, before CreateWindowExW returns it
  return self->Receive(message, wParam, lParam);
}

LRESULT GameWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  // Worked out for every message, but meaningful only for the button and move cases, whose lParam
  // holds client coordinates.
  const auto [x, y] = Box().ToPicture(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    // Claims the erasing is done: Paint covers the whole client area itself, and an erase first
    // would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: InvalidateRect(window_, nullptr, FALSE); return 0;
    case WM_KEYDOWN:
      if (const std::optional<GameKey> key = GameKeyOf(wParam)) {
        game_.KeyDown(*key);
        return 0;
      }
      return DefWindowProcW(window_, message, wParam, lParam);
    case WM_MOUSEWHEEL:
      // Windows counts a turn away from the user as positive, the game a turn towards the player,
      // hence the minus: a delta of -120 goes in as 120.
      if (const int notches = wheel_.Take(-GET_WHEEL_DELTA_WPARAM(wParam)); notches != 0) game_.Wheel(notches);
      return 0;
    case WM_TIMER:
      if (wParam == WinTimers::TimerId) timers_.RunDueTicks();
      return 0;
    case WM_COMMAND:
      // Both are zero only for a menu choice; an accelerator has 1 in the high word and a control
      // passes its handle in lParam.
      if (HIWORD(wParam) == 0 && lParam == 0) menu_->Command(LOWORD(wParam));
      return 0;
    case MenuBar::RebuildMessage: menu_->Rebuild(); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // Held, the mouse belongs to the window until it is let go, wherever it goes.
      SetCapture(window_);
      game_.MouseDown(*ButtonOf(message), x, y);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // wParam tells which buttons are still down. If left and right were pressed and left is let
      // go, MK_RBUTTON is still set and the capture stays until right is released too.
      if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) ReleaseCapture();
      game_.MouseUp(*ButtonOf(message), x, y);
      return 0;
    case WM_MOUSEMOVE: game_.MouseMove(x, y); return 0;
    case WM_CLOSE: Close(); return 0;
    default: return DefWindowProcW(window_, message, wParam, lParam);
  }
}

// The screen is a 32-bit top-down picture of 0x00RRGGBB pixels, which is what a DIB of that
// shape holds: it goes to the window's letterbox as it is, black bars beside or above and below
// it, and the keys' marker over it. At a whole scale each game pixel is an exact square; at a
// fractional one, taking the nearest pixel would draw some rows and columns twice as thick as
// their neighbours, so the picture is smoothed instead.
void GameWindow::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  const Bitmap& screen = game_.ImageBa;
  if (!game_.ImageBaVisible || screen.IsEmpty()) {
    Fill(dc, paint.rcPaint, game_.Colour);
  } else {
    RECT client{};
    GetClientRect(window_, &client);
    const Letterbox box = Box();
    // Left, right, above and below. For a box 800 wide at Left 100 filling the height of a 1000 x
    // 600 client, the side bars span 0-100 and 900-1000, and the other two have no height and are
    // skipped.
    const RECT bars[] = {{0, 0, box.Left, client.bottom},
                         {box.Left + box.Width, 0, client.right, client.bottom},
                         {box.Left, 0, box.Left + box.Width, box.Top},
                         {box.Left, box.Top + box.Height, box.Left + box.Width, client.bottom}};
    for (const RECT& bar : bars)
      if (bar.right > bar.left && bar.bottom > bar.top) Fill(dc, bar, Black);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = screen.Width();
    // A negative height tells GDI that the first row in memory is the top one.
    info.bmiHeader.biHeight = -screen.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    if (box.Scale == std::floor(box.Scale)) {
      SetStretchBltMode(dc, COLORONCOLOR);
    } else {
      SetStretchBltMode(dc, HALFTONE);
      // HALFTONE stretching needs the brush origin set again after the mode is chosen, or its
      // pattern can be misaligned.
      SetBrushOrgEx(dc, 0, 0, nullptr);
    }
    StretchDIBits(dc, box.Left, box.Top, box.Width, box.Height, 0, 0, screen.Width(), screen.Height(), screen.Data(),
                  &info, DIB_RGB_COLORS, SRCCOPY);
    // Drawn after the picture, which would otherwise cover it, and only into the window, so the
    // game's bitmap stays unmarked.
    if (const std::optional<Rect>& marker = game_.Keys.Marker)
      for (const Rect& side : MarkerSides(*marker)) Fill(dc, ToRECT(box.ToWindow(side)), MarkerColour);
  }
  EndPaint(window_, &paint);
}

void GameWindow::Close() {
  // FormClose runs once; the flag is set before the dispatch, so a second close arriving meanwhile
  // cannot repeat it.
  if (!closed_) {
    closed_ = true;
    game_.Dispatch("FormClose", [this] { game_.FormClose(); });
    timers_.StopAll();
  }
  Destroy();
  // Posted here because Destroy cuts the object off from its window's messages, so WM_DESTROY
  // never reaches Receive.
  PostQuitMessage(0);
}

// The window hears nothing more once it is going: no event may reach the game after FormClose.
void GameWindow::Destroy() {
  // Both links are cut before DestroyWindow, which sends further messages: with the user data
  // still set, Procedure would store the dying handle in window_ again and pass those messages on.
  const HWND window = std::exchange(window_, nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
}

}  // namespace tess
