// SPDX-License-Identifier: MIT
// The program's glue asks WebAssembly to instantiate its module and waits a task for the
// answer. Here it is compiled and instantiated at once, sparing that wait (a frame, often);
// older Chromes and Android WebViews allow that only up to 4 KB on the page's thread, and
// compile it in the background instead.
var WebAssembly = {instantiate: function (bytes, imports) {
  var wasm = globalThis.WebAssembly;
  try {
    var instance = new wasm.Instance(new wasm.Module(bytes), imports);
    return {then: function (receive) { receive({instance: instance}); }};
  } catch (error) {
    if (!(error instanceof RangeError)) throw error;
    return wasm.instantiate(bytes, imports);
  }
}};
