// SPDX-License-Identifier: MIT
// The floor for the Windows start-up benchmark: the same window as Velmora's (58 edit boxes,
// the labels, the button, the same faces, captions and colours, the same resources) made
// with the plain Windows API and nothing else: no sheet, no logic, no names for screen
// readers, no tooltips, no fitting. Velmora's figures over these show what its own code costs.
#include <windows.h>

#include <string>

#include "window/layout.h"
#include "window/win32/dpi.h"
#include "window/win32/gdi_object.h"
#include "window/win32/look.h"
#include "window/win32/utf16.h"

namespace {

namespace layout = window::layout;
namespace win32 = window::win32;

int dpi = layout::kDesignDpi;
const win32::Look* look = nullptr;

HWND Control(HWND form, const wchar_t* kind, std::string_view text, DWORD style, DWORD extended,
             int left, int top, int width, int height, HFONT font) {
  const HWND control =
      CreateWindowExW(extended, kind, win32::Widen(text).c_str(), WS_CHILD | WS_VISIBLE | style,
                      layout::TwipsToPixels(left, dpi), layout::TwipsToPixels(top, dpi),
                      layout::TwipsToPixels(width, dpi), layout::TwipsToPixels(height, dpi), form,
                      nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLOREDIT:
      return reinterpret_cast<LRESULT>(look->PaintBox(reinterpret_cast<HDC>(wparam)));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(look->PaintLabel(reinterpret_cast<HDC>(wparam)));
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*command_line*/, int show) {
  const win32::Look colours;
  look = &colours;
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = FloorProc;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, L"IDI_ICON1");
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = colours.FormBrush();
  window_class.lpszClassName = L"VelmoraFloor";
  RegisterClassExW(&window_class);
  // The same styles as Velmora's window: the window clips its controls out of its own
  // painting, and each box its neighbours.
  constexpr DWORD kStyle =
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  const HWND form = CreateWindowExW(0, window_class.lpszClassName, L"Velmora floor", kStyle,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                    nullptr, nullptr, instance, nullptr);
  dpi = win32::WindowDpi(form);
  RECT outer = {0, 0, layout::TwipsToPixels(layout::kClientWidth, dpi),
                layout::TwipsToPixels(layout::kClientHeight, dpi)};
  AdjustWindowRectEx(&outer, kStyle, FALSE, 0);
  SetWindowPos(form, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER);

  const auto box_font = win32::SongFont(layout::kBoxPoints, dpi);
  const auto title_font = win32::SongFont(layout::kTitlePoints, dpi);
  const auto message_font = win32::MessageFontFor(dpi);
  constexpr DWORD kBox = WS_TABSTOP | WS_CLIPSIBLINGS | ES_LEFT | ES_AUTOHSCROLL;
  HWND first_box = nullptr;
  for (const auto& column : layout::kBoxColumns) {
    for (int row = 0; row < 8; ++row) {
      const HWND box = Control(form, L"EDIT", "", kBox, WS_EX_CLIENTEDGE, column.left,
                               layout::kFirstRowTop + layout::kRowStep * row, column.width,
                               layout::kBoxHeight, box_font.Get());
      if (first_box == nullptr) first_box = box;
    }
  }
  for (const auto& total : layout::kTotalBoxes) {
    Control(form, L"EDIT", "", kBox, WS_EX_CLIENTEDGE, total.left, total.top, total.width,
            total.height, box_font.Get());
  }
  for (const auto& label : layout::kLabels) {
    Control(form, L"STATIC", label.caption,
            SS_NOPREFIX | (label.wraps ? SS_LEFT : SS_LEFTNOWORDWRAP), 0, label.left, label.top,
            label.width, label.height,
            label.name == layout::kTitleLabel ? title_font.Get() : message_font.Get());
  }
  const auto& button = layout::kCommand1;
  Control(form, L"BUTTON", button.caption, WS_TABSTOP | BS_PUSHBUTTON, 0, button.left, button.top,
          button.width, button.height, message_font.Get());

  SetFocus(first_box);
  ShowWindow(form, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(form, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
