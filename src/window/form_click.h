// SPDX-License-Identifier: MIT
#ifndef VELMORA_WINDOW_FORM_CLICK_H_
#define VELMORA_WINDOW_FORM_CLICK_H_

#include <functional>
#include <string_view>

#include "sheet/cell_sheet.h"

namespace window {

// What a click on the window's background does, on every front-end: one calculation pass
// over `sheet`. An overflow stops it and leaves the cells as the pass left them; `report`
// then shows the user `message` (texts::kOverflowMessage) in the platform's own message.
void CalculateOnClick(sheet::CellSheet& sheet,
                      const std::function<void(std::string_view message)>& report);

}  // namespace window

#endif  // VELMORA_WINDOW_FORM_CLICK_H_
