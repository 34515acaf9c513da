// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_WEIXIN_PAGE_TEXTS_H_
#define VELMORA_WINDOW_WEIXIN_PAGE_TEXTS_H_

#include <string>

namespace window::weixin {

// The page's own texts (pages/index/texts.js), written when the mini program is built: what
// the page says before its program runs, or where it cannot run, and the title it is
// forwarded under. A CommonJS module of one object: caption, cannotRun and ok.
std::string PageTexts();

}  // namespace window::weixin

#endif  // VELMORA_WINDOW_WEIXIN_PAGE_TEXTS_H_
