// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_TEXTS_H_
#define VELMORA_WINDOW_TEXTS_H_

#include <array>
#include <string_view>

// What the program says to the user beyond its captions, which stand in the layout table.
// Chinese whatever the desktop's language, since the program's users read Chinese.
namespace window::texts {

inline constexpr std::string_view kOverflowMessage =
    "数字太大，超出了能计算的范围，计算已停止。\n"
    "您输入的数据都保留着，请检查各行的长、宽、厚、件数和单价，改正后再点击页面计算。";

// Where Windows will not make the window.
inline constexpr std::string_view kWindowFailedMessage =
    "无法打开计算器窗口，Windows 拒绝了创建窗口的请求。\n"
    "请关闭一些程序后再试；如果仍然不行，请重新启动电脑。";

// The mini program's, where WeChat cannot run the calculator: a base library before
// WXWebAssembly.
inline constexpr std::string_view kCannotRunMessage =
    "请升级微信：当前的微信版本运行不了计算器，点击页面不会计算。\n"
    "请把微信升级到最新版本后，重新打开本小程序。";

// The mini program's, where the phone refused to start the program, twice.
inline constexpr std::string_view kCannotStartMessage =
    "手机没能启动计算器，点击页面不会计算。\n"
    "请先记下已输入的数字，再关闭本小程序重新打开。";

// The phone editions', where the program met a fault of its own after it started: it
// stops, and the boxes keep what is typed.
inline constexpr std::string_view kFaultMessage =
    "计算器出了故障，点击页面不会再计算。\n"
    "已输入的数字都还在框里，请先记下，再关闭计算器重新打开。";

// The button that closes a message.
inline constexpr std::string_view kOkButton = "确定";

// The boxes' right-click menu, in the order and with the access keys of Windows' own.
enum class EditAction { kUndo, kCut, kCopy, kPaste, kDelete, kSelectAll };
struct EditMenuItem {
  EditAction action;
  std::string_view caption;
  bool separator_before;
};
inline constexpr std::array<EditMenuItem, 6> kEditMenu = {{
    {EditAction::kUndo, "撤消(&U)", false},
    {EditAction::kCut, "剪切(&T)", true},
    {EditAction::kCopy, "复制(&C)", false},
    {EditAction::kPaste, "粘贴(&P)", false},
    {EditAction::kDelete, "删除(&D)", false},
    {EditAction::kSelectAll, "全选(&A)", true},
}};

}  // namespace window::texts

#endif  // VELMORA_WINDOW_TEXTS_H_
