// SPDX-License-Identifier: MIT
#include <windows.h>

#include <stdexcept>

#include "sheet/cell_sheet.h"
#include "window/layout.h"
#include "window/texts.h"
#include "window/win32/event_loop.h"
#include "window/win32/form1.h"
#include "window/win32/message_box.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*command_line*/,
                   int /*show*/) {
  sheet::CellSheet sheet;
  try {
    window::win32::Form1 form(sheet);
    window::win32::EventLoop loop(form, sheet);
    return loop.Form_Load();
  } catch (const std::runtime_error&) {
    // Windows would not make the window (out of its resources for windows, or its desktop
    // gone): the user is told, rather than left with nothing.
    window::win32::ShowWarning(nullptr, window::layout::kFormCaption,
                               window::texts::kWindowFailedMessage);
    return 1;
  }
}
