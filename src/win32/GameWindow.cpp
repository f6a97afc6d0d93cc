#include "win32/GameWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/Utf16.h"
#include "shell/XP_Form.h"
#include "win32/Resources.h"
#include "win32/WinTimers.h"

namespace tess {

namespace {

constexpr wchar_t WindowClass[] = L"TesserineXP_Form";
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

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

// The whole number of screen pixels per game pixel the screen's scale allows (1 at 100 % and
// 125 %, 2 at 200 %).
int WholeScale() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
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

GameWindow::GameWindow(TXP_Form& game, WinTimers& timers) : game_(game), timers_(timers), scale_(WholeScale()) {
  RegisterWindowClass(&Procedure);
  window_ = CreateWindowExW(0, WindowClass, L"", WindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  menu_ = std::make_unique<MenuBar>(game.XP_MainMenu, window_, [this](MenuItem& item) { game_.Click(item); });
  timers_.AttachTo(window_);
}

GameWindow::~GameWindow() {
  menu_.reset();
  if (window_) Destroy();
}

void GameWindow::Present() {
  SetWindowTextW(window_, ToUtf16(game_.Caption).c_str());
  RECT frame{0, 0, game_.ClientWidth * scale_, game_.ClientHeight * scale_};
  AdjustWindowRectEx(&frame, WindowStyle, TRUE, 0);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  SetWindowPos(window_, nullptr, work.left + std::max(0L, (work.right - work.left - width) / 2),
               work.top + std::max(0L, (work.bottom - work.top - height) / 2), width, height, SWP_NOZORDER);
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
}

void GameWindow::RefreshScreen() {
  const Rect changed = game_.ImageBa.TakeChanged();
  const bool shown = game_.ImageBaVisible && !game_.ImageBa.IsEmpty();
  if (shown != pictureShown_ || game_.Colour != colour_) {
    pictureShown_ = shown;
    colour_ = game_.Colour;
    InvalidateRect(window_, nullptr, FALSE);
  } else if (shown && !changed.Empty()) {
    const RECT area{changed.Left * scale_, changed.Top * scale_, changed.Right * scale_, changed.Bottom * scale_};
    InvalidateRect(window_, &area, FALSE);
  }
}

LRESULT CALLBACK GameWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
  auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  self->window_ = window;  // already during creation, before CreateWindowExW returns it
  return self->Receive(message, wParam, lParam);
}

LRESULT GameWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  const int x = GET_X_LPARAM(lParam) / scale_, y = GET_Y_LPARAM(lParam) / scale_;
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_TIMER:
      if (wParam == WinTimers::TimerId) timers_.RunDueTicks();
      return 0;
    case WM_COMMAND:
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
      if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) ReleaseCapture();
      game_.MouseUp(*ButtonOf(message), x, y);
      return 0;
    case WM_MOUSEMOVE: game_.MouseMove(x, y); return 0;
    case WM_CLOSE: Close(); return 0;
    default: return DefWindowProcW(window_, message, wParam, lParam);
  }
}

// The screen is a 32-bit top-down picture of 0x00RRGGBB pixels, which is what a DIB of that
// shape holds: it goes to the window as it is, each pixel a square of scale x scale.
void GameWindow::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window_, &paint);
  const Bitmap& screen = game_.ImageBa;
  if (!game_.ImageBaVisible || screen.IsEmpty()) {
    const HBRUSH brush = CreateSolidBrush(RGB(RedOf(game_.Colour), GreenOf(game_.Colour), BlueOf(game_.Colour)));
    FillRect(dc, &paint.rcPaint, brush);
    DeleteObject(brush);
  } else {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = screen.Width();
    info.bmiHeader.biHeight = -screen.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchDIBits(dc, 0, 0, screen.Width() * scale_, screen.Height() * scale_, 0, 0, screen.Width(), screen.Height(),
                  screen.Data(), &info, DIB_RGB_COLORS, SRCCOPY);
  }
  EndPaint(window_, &paint);
}

void GameWindow::Close() {
  if (!closed_) {
    closed_ = true;
    game_.Dispatch("FormClose", [this] { game_.FormClose(); });
    timers_.StopAll();
  }
  Destroy();
  PostQuitMessage(0);
}

// The window hears nothing more once it is going: no event may reach the game after FormClose.
void GameWindow::Destroy() {
  const HWND window = std::exchange(window_, nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
}

}  // namespace tess
