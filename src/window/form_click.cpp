// SPDX-License-Identifier: MIT
#include "window/form_click.h"

#include "sheet/calculate.h"
#include "sheet/number_text.h"
#include "window/texts.h"

namespace window {

void CalculateOnClick(sheet::CellSheet& sheet,
                      const std::function<void(std::string_view message)>& report) {
  try {
    sheet::Calculate(sheet);
  } catch (const sheet::OverflowError&) {
    report(texts::kOverflowMessage);
  }
}

}  // namespace window
