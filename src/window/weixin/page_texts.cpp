// SPDX-License-Identifier: MIT
#include "window/weixin/page_texts.h"

#include "window/layout.h"
#include "window/page_text.h"
#include "window/texts.h"

namespace window::weixin {

std::string PageTexts() {
  using page::JsonString;
  return "// Written when the mini program is built, from the program's own texts.\n"
         "module.exports = {caption: " +
         JsonString(layout::kFormCaption) + ", cannotRun: " + JsonString(texts::kCannotRunMessage) +
         ", cannotStart: " + JsonString(texts::kCannotStartMessage) +
         ", fault: " + JsonString(texts::kFaultMessage) + ", ok: " + JsonString(texts::kOkButton) +
         "};\n";
}

}  // namespace window::weixin
