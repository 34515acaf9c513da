// SPDX-License-Identifier: MIT
#include "window/web/page.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include "window/web/markup.h"

// Texts cross as UTF-8 bytes and their count (a text may hold any character, NUL too). The
// page's own state lives on the Module object: the elements, the event being handled, the
// long press's timer and the dialog. Written as JavaScript, not C++: no C++ formatting.
// clang-format off

EM_JS(void, BindFormJs,
      (const char* attribute, int attribute_size, int button_id, int background_id,
       int elsewhere_id),
      {
        var attr = UTF8Decoder.decode(HEAPU8.subarray(attribute, attribute + attribute_size));
        var form = document.getElementById("Form1");
        var page = {form : form, tip : form.querySelector(".tip"),
                    button : form.querySelector("button"), boxes : []};
        form.querySelectorAll("input").forEach(function(box) {
          if (box.hasAttribute(attr)) page.boxes[+box.getAttribute(attr)] = box;
        });
        page.kind = function(element) {
          if (element instanceof HTMLInputElement && element.hasAttribute(attr)) {
            return +element.getAttribute(attr);
          }
          if (element === page.button) return button_id;
          var label = element instanceof HTMLDivElement && element.parentNode === form &&
                      element !== page.tip;
          var around = element === form || element === document.body ||
                       element === document.documentElement;
          return label || around ? background_id : elsewhere_id;
        };
        // A modal message; a form of method "dialog" closes it by its button, and Escape
        // closes it too. Plain JavaScript: the page shows it where the program has stopped.
        page.showMessage = function(caption, message, ok) {
          if (!page.dialog) {
            page.dialog = document.createElement("dialog");
            page.dialog.appendChild(document.createElement("p"));
            var close = document.createElement("form");
            close.method = "dialog";
            close.appendChild(document.createElement("button"));
            page.dialog.appendChild(close);
            document.body.appendChild(page.dialog);
          }
          page.dialog.setAttribute("aria-label", caption);
          page.dialog.querySelector("p").textContent = message;
          page.dialog.querySelector("button").textContent = ok;
          page.dialog.showModal();
        };
        Module.velmoraPage = page;
      });

EM_JS(void, ListenJs, (const char* types, int types_size), {
  var names = UTF8Decoder.decode(HEAPU8.subarray(types, types + types_size)).split(" ");
  var page = Module.velmoraPage;
  page.dispatch = function(event) {
    var type = names.indexOf(event.type);
    if (type < 0) return;
    page.event = event;
    velmoraRun(function() { _velmora_handle_event(type); });
  };
  names.forEach(function(name) {
    (name === "resize" ? window : document).addEventListener(name, page.dispatch);
  });
});

EM_JS(void, ReplayEarlyEventsJs, (), {
  var early = window.velmoraEarly;
  window.velmoraEarly = null;
  if (early) early.forEach(Module.velmoraPage.dispatch);
});

EM_JS(int, EventTargetJs, (), {
  return Module.velmoraPage.kind(Module.velmoraPage.event.target);
});
EM_JS(double, EventXJs, (), { return Module.velmoraPage.event.clientX; });
EM_JS(double, EventYJs, (), { return Module.velmoraPage.event.clientY; });
EM_JS(int, EventKeyIsEnterJs, (), { return Module.velmoraPage.event.key === "Enter"; });
EM_JS(void, PreventDefaultJs, (), { Module.velmoraPage.event.preventDefault(); });

EM_JS(int, FocusedBoxJs, (int elsewhere_id), {
  var kind = Module.velmoraPage.kind(document.activeElement);
  return kind >= 0 ? kind : elsewhere_id;
});
EM_JS(void, FocusBoxJs, (int cell), { Module.velmoraPage.boxes[cell].focus(); });
EM_JS(int, BoxTextSizeJs, (int cell), {
  return lengthBytesUTF8(Module.velmoraPage.boxes[cell].value);
});
EM_JS(void, CopyBoxTextJs, (int cell, char* buffer, int buffer_size), {
  stringToUTF8(Module.velmoraPage.boxes[cell].value, buffer, buffer_size);
});
EM_JS(void, ShowBoxTextJs, (int cell, const char* text, int text_size), {
  var page = Module.velmoraPage;
  var box = page.boxes[cell];
  var shown = UTF8Decoder.decode(HEAPU8.subarray(text, text + text_size));
  if (box.value === shown) return;
  box.value = shown;
  // A total such as 1201.5000 must never read as 201.5000 in a narrow box: each box shows
  // its start once the program has written them all. One box at a time, the page would be
  // laid out again for each (a calculation at start took 35 ms more at 4x CPU slowdown).
  if (!page.unscrolled) {
    page.unscrolled = [];
    queueMicrotask(function() {
      page.unscrolled.forEach(function(written) {
        written.setSelectionRange(0, 0);
        written.scrollLeft = 0;
      });
      page.unscrolled = null;
    });
  }
  page.unscrolled.push(box);
});
EM_JS(void, ReplaceTypedTextJs, (int cell, const char* text, int text_size), {
  var box = Module.velmoraPage.boxes[cell];
  var start = box.selectionStart;
  var end = box.selectionEnd;
  box.value = UTF8Decoder.decode(HEAPU8.subarray(text, text + text_size));
  box.setSelectionRange(start, end);
});
EM_JS(void, SelectWholeTextJs, (int cell), {
  var box = Module.velmoraPage.boxes[cell];
  box.setSelectionRange(0, box.value.length, "backward");
});

// WebKit selects the whole text once its focus event has run: the caret goes to the end again
// then, unless a key has already moved it.
EM_JS(void, PlaceCaretAtEndJs, (int cell), {
  var box = Module.velmoraPage.boxes[cell];
  var whole = function() { return box.selectionStart == 0 && box.selectionEnd == box.value.length; };
  var toEnd = function() { box.setSelectionRange(box.value.length, box.value.length); };
  toEnd();
  setTimeout(function() {
    if (document.activeElement == box && whole()) toEnd();
  }, 0);
});

EM_JS(int, NarrowerThanJs, (int design_width), {
  return matchMedia("(max-width:" + (design_width - 1) + "px)").matches;
});
EM_JS(int, PointerIsCoarseJs, (), { return matchMedia("(pointer:coarse)").matches; });
EM_JS(int, BoxTextPixelsJs, (int cell), {
  return parseFloat(getComputedStyle(Module.velmoraPage.boxes[cell]).fontSize);
});
EM_JS(void, SetBoxTextPixelsJs, (int cell, int pixels), {
  // Smaller digits go with a narrower inner margin, for one more digit's room.
  // Only a change: a box whose style is left alone need not be laid out again.
  var style = Module.velmoraPage.boxes[cell].style;
  var size = pixels ? pixels + "px" : "";
  if (style.fontSize === size) return;
  style.fontSize = size;
  style.paddingLeft = style.paddingRight = pixels ? "1px" : "";
});
EM_JS(double, BoxRoomJs, (int cell), {
  var box = Module.velmoraPage.boxes[cell];
  var style = getComputedStyle(box);
  return box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
});
EM_JS(double, BoxTextWidthJs, (int cell, int pixels), {
  // As the page lays the text out, caret's room included: what a canvas measures leaves
  // that out.
  var box = Module.velmoraPage.boxes[cell];
  var style = getComputedStyle(box);
  if (pixels) box.style.fontSize = pixels + "px";
  return box.scrollWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
});

EM_JS(int, ShowWholeTextJs, (int cell), {
  var box = Module.velmoraPage.boxes[cell];
  var tip = Module.velmoraPage.tip;
  if (box.scrollWidth <= box.clientWidth) return 0;
  tip.textContent = box.value;
  tip.style.left = box.offsetLeft + "px";
  tip.style.top = (box.offsetTop + box.offsetHeight) + "px";
  tip.hidden = false;
  return 1;
});
EM_JS(void, HideWholeTextJs, (), { Module.velmoraPage.tip.hidden = true; });

EM_JS(void, StartLongPressJs, (int cell, int milliseconds), {
  Module.velmoraPage.longPress = setTimeout(function() {
    Module.velmoraPage.longPress = null;
    velmoraRun(function() { _velmora_handle_long_press(cell); });
  }, milliseconds);
});
EM_JS(void, CancelLongPressJs, (), {
  clearTimeout(Module.velmoraPage.longPress);
  Module.velmoraPage.longPress = null;
});

EM_JS(void, ShowMessageJs,
      (const char* caption, int caption_size, const char* message, int message_size,
       const char* ok, int ok_size),
      {
        var text = function(at, size) { return UTF8Decoder.decode(HEAPU8.subarray(at, at + size)); };
        Module.velmoraPage.showMessage(text(caption, caption_size), text(message, message_size),
                                       text(ok, ok_size));
      });

EM_JS(void, MarkJs, (const char* name, int name_size), {
  performance.mark(UTF8Decoder.decode(HEAPU8.subarray(name, name + name_size)));
});

// clang-format on

namespace window::web::page {
namespace {

int SizeOf(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

void BindForm() {
  BindFormJs(kCellAttribute.data(), SizeOf(kCellAttribute), kButton, kBackground, kElsewhere);
}
void Listen(std::string_view types) { ListenJs(types.data(), SizeOf(types)); }
void ReplayEarlyEvents() { ReplayEarlyEventsJs(); }

int EventTarget() { return EventTargetJs(); }
double EventX() { return EventXJs(); }
double EventY() { return EventYJs(); }
bool EventKeyIsEnter() { return EventKeyIsEnterJs() != 0; }
void PreventDefault() { PreventDefaultJs(); }

int FocusedBox() { return FocusedBoxJs(kElsewhere); }
void FocusBox(int cell) { FocusBoxJs(cell); }

std::string BoxText(int cell) {
  std::string text(static_cast<std::size_t>(BoxTextSizeJs(cell)) + 1, '\0');
  CopyBoxTextJs(cell, text.data(), SizeOf(text));
  text.pop_back();  // the terminating NUL
  return text;
}

void ShowBoxText(int cell, std::string_view text) {
  ShowBoxTextJs(cell, text.data(), SizeOf(text));
}
void ReplaceTypedText(int cell, std::string_view text) {
  ReplaceTypedTextJs(cell, text.data(), SizeOf(text));
}
void SelectWholeText(int cell) { SelectWholeTextJs(cell); }
void PlaceCaretAtEnd(int cell) { PlaceCaretAtEndJs(cell); }

bool NarrowerThan(int design_width) { return NarrowerThanJs(design_width) != 0; }
bool PointerIsCoarse() { return PointerIsCoarseJs() != 0; }
int BoxTextPixels(int cell) { return BoxTextPixelsJs(cell); }
void SetBoxTextPixels(int cell, int pixels) { SetBoxTextPixelsJs(cell, pixels); }
double BoxRoom(int cell) { return BoxRoomJs(cell); }
double BoxTextWidth(int cell, int pixels) { return BoxTextWidthJs(cell, pixels); }

bool ShowWholeText(int cell) { return ShowWholeTextJs(cell) != 0; }
void HideWholeText() { HideWholeTextJs(); }

void StartLongPress(int cell, int milliseconds) { StartLongPressJs(cell, milliseconds); }
void CancelLongPress() { CancelLongPressJs(); }

void ShowMessage(std::string_view caption, std::string_view message, std::string_view ok) {
  ShowMessageJs(caption.data(), SizeOf(caption), message.data(), SizeOf(message), ok.data(),
                SizeOf(ok));
}

void Mark(std::string_view name) { MarkJs(name.data(), SizeOf(name)); }

}  // namespace window::web::page
