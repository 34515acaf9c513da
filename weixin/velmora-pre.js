// SPDX-License-Identifier: MIT
// WeChat has no WebAssembly global: its WXWebAssembly (base library 2.13.0 on) loads a .wasm
// file of the package by its path, the only way it loads one. The program's glue uses it
// under the usual name; it has no RuntimeError, which the glue throws where the program
// aborts. The page makes sure WXWebAssembly is there before it asks for the program.
var WebAssembly = {instantiate: WXWebAssembly.instantiate,
                   RuntimeError: WXWebAssembly.RuntimeError || Error};
Module['instantiateWasm'] = function (imports, receiveInstance) {
  // A phone may refuse the file now and then (iOS has refused modules it loads at other
  // times): it is asked once more, then the page is told, and says so. The program's start
  // runs as its instance is received: a fault there is the program's own.
  var instantiate = function () { return WXWebAssembly.instantiate('/velmora.wasm', imports); };
  instantiate().catch(instantiate).then(function (output) {
    velmoraRun(function () { receiveInstance(output.instance); });
  }, Module['cannotStart']);
  return {};
};
// A fault inside the program (an abort, a trap), from its start on, stops it: the page is
// told, and says so; no event reaches the program after it.
function velmoraRun(run) {
  try {
    return run();
  } catch (error) {
    Module['fault'](error);
    return undefined;
  }
}
// The page hands over itself, WeChat's API and the events that came before the program
// (start), then each event as it comes (handleEvent); the program reads them through its
// bindings. An input event's answer is the text the box shows in place of what was typed,
// if any.
Module['start'] = function (page, wx, waiting) {
  // changes: the page's data to set at the next update (page.h).
  Module.velmoraPage = {page: page, wx: wx, waiting: waiting, changes: {}};
  velmoraRun(_velmora_start);
};
Module['handleEvent'] = function (event) {
  var page = Module.velmoraPage;
  page.event = event;
  page.reply = undefined;
  velmoraRun(_velmora_handle_event);
  return page.reply;
};
// A text the program hands over, as its UTF-8 bytes and their count; WeChat has no
// TextDecoder, and the glue's own decoder stops at a NUL, which a text may hold.
function velmoraText(at, size) {
  var parts = [];
  for (var i = at, end = at + size; i <= end;) {
    var nul = HEAPU8.subarray(i, end).indexOf(0);
    var stop = nul < 0 ? end : i + nul;
    parts.push(UTF8ArrayToString(HEAPU8, i, stop - i));
    i = stop + 1;
  }
  return parts.join('\0');
}
