// SPDX-License-Identifier: MIT
// The program's glue asks WebAssembly to instantiate its module and waits a task for the
// answer. Here it is compiled and instantiated at once, sparing that wait (a frame, often);
// older Chromes and Android WebViews allow that only up to 4 KB on the page's thread, and
// compile it in the background instead. The program starts as its instance is received.
var WebAssembly = {instantiate: function (bytes, imports) {
  var wasm = globalThis.WebAssembly;
  return {then: function (receive) {
    var start = function (instance) { velmoraRun(function () { receive({instance: instance}); }); };
    try {
      start(new wasm.Instance(new wasm.Module(bytes), imports));
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      wasm.instantiate(bytes, imports).then(function (output) { start(output.instance); });
    }
  }};
}};
// A fault inside the program (an abort, a trap), from its start on, stops it: the page shows
// the message its markup holds for it, once, and hands the program no more events; the
// boxes keep what is typed.
var velmoraStopped = false;
function velmoraRun(handle) {
  if (velmoraStopped) return;
  try {
    handle();
  } catch (error) {
    velmoraStopped = true;
    console.error(error);
    document.getElementById('fault').showModal();
  }
}
