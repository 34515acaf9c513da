// SPDX-License-Identifier: MIT
// The user stories of tests/window/scenarios.txt, performed with the messages a user's keys
// and clicks produce on the real window under Wine.
#include "scenarios.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "program.h"
#include "window/layout.h"
#include "window/win32/utf16.h"

namespace {

using velmora_test::Step;

// Shared by the timer callback and the driver: a timer callback is passed no context, so the
// recorded message texts live here, cleared by each new Driver and read by Shown.
std::vector<std::string> messages;

// Reads a message box as it shows and answers it with its only button, which must say 确定.
void CALLBACK AnswerMessage(HWND, UINT, UINT_PTR, DWORD) {
  // Returns at once while no box is up; the timer keeps firing every 50 ms, so a later pass
  // answers it.
  const HWND message = FindWindowW(L"#32770", L"Velmora");
  if (message == nullptr) return;
  wchar_t text[512] = {}, button[64] = {};
  GetDlgItemTextW(message, 0xFFFF, text, 512);
  GetDlgItemTextW(message, IDOK, button, 64);
  // A wrong button still records the text, with a note appended, so a story expecting the plain
  // text fails.
  messages.push_back(window::win32::Narrow(text) +
                     (std::wstring(button) == L"确定" ? "" : " (its button is not 确定)"));
  // Pressing the button closes the box and lets the program's own modal loop return.
  SendMessageW(GetDlgItem(message, IDOK), BM_CLICK, 0, 0);
}

class Driver {
 public:
  // The thread timer, with no window, also runs inside a message box's modal loop. timer_ is
  // declared before p_, so it is set before the Program is built.
  Driver() : timer_(SetTimer(nullptr, 0, 50, AnswerMessage)) { messages.clear(); }
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  ~Driver() { KillTimer(nullptr, timer_); }

  // Returns false for any verb and target it does not handle, such as "type" into a name that is
  // no cell.
  bool Do(const Step& step) {
    const std::optional<sheet::CellId> cell = CellCalled(step.target);
    // Each key name maps to its virtual key and whether Shift is held with it.
    static const std::map<std::string, std::pair<WORD, bool>> kKeys = {
        {"Enter", {VK_RETURN, false}},
        {"Escape", {VK_ESCAPE, false}},
        {"Tab", {VK_TAB, false}},
        {"Shift+Tab", {VK_TAB, true}}};
    if (step.verb == "type" && cell) {
      p_.TypeInto(*cell, step.text);
    } else if (step.verb == "keys") {
      p_.Type(step.text);
    } else if (step.verb == "click" && step.target == "background") {
      p_.ClickBackground();
    } else if (step.verb == "click" &&
               (cell || step.target == "button" || step.target == "label")) {
      p_.Click(cell                      ? p_.Box(*cell)
               : step.target == "button" ? p_.form.Command1()
                                         : p_.form.Label("Label4"));
    } else if (step.verb == "nudge" && cell) {
      RECT client;
      GetClientRect(p_.Box(*cell), &client);
      // Presses 8 pixels in from the box's right edge, at mid-height, and moves 3 pixels while
      // pressed.
      p_.Click(p_.Box(*cell), {client.right - 8, client.bottom / 2}, 3);
    } else if (step.verb == "key" && kKeys.contains(step.text)) {
      p_.Key(kKeys.at(step.text).first, kKeys.at(step.text).second);
    } else {
      return false;
    }
    return true;
  }

  // What the window shows, as the stories' checks read it.
  std::map<std::string, std::string> Shown() const {
    std::map<std::string, std::string> shown;
    for (const sheet::CellId cell : window::layout::TabOrder()) {
      shown[window::layout::AccessibleName(cell)] = p_.Shown(cell);
    }
    shown["focus"] = p_.FocusName();
    shown["messages"] = std::to_string(messages.size());
    // Only the first message is reported; it is empty when none showed.
    shown["message"] = messages.empty() ? "" : messages[0];
    return shown;
  }

 private:
  // Returns nullopt for names such as "background" or "button" that no cell carries.
  static std::optional<sheet::CellId> CellCalled(const std::string& spoken) {
    for (const sheet::CellId cell : window::layout::TabOrder()) {
      if (window::layout::AccessibleName(cell) == spoken) return cell;
    }
    return std::nullopt;
  }

  UINT_PTR timer_;
  Program p_;
};

TEST(Scenarios, EveryStoryOfTheDesktop) {
  int ran = 0;
  const std::vector<std::string> faults = velmora_test::RunScenarios(
      "win32", [] { return std::make_unique<Driver>(); }, ran);
  std::printf("%d rows of the user stories ran\n", ran);
  // Each fault is a separate non-fatal failure, so every failing row is reported.
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
