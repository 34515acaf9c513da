// SPDX-License-Identifier: MIT
// The calculator's page: hands WeChat's events to the program and takes its data back
// (setData). Events that come before the program has arrived wait for it, in order.
const Velmora = require('../../velmora.js');
// The window's caption and messages, written from the program's own texts when it is built.
const texts = require('./texts.js');

Component({
  lifetimes: {
    attached() {
      this.waiting = [];
      // WXWebAssembly came with base library 2.13.0.
      if (typeof WXWebAssembly === 'undefined') return this.stop(texts.cannotRun);
      const stopping = (message) => (reason) => {
        console.error(reason);
        this.stop(message);
      };
      const cannotStart = stopping(texts.cannotStart);
      Velmora({cannotStart, fault: stopping(texts.fault)}).then((program) => {
        if (!this.waiting) return;
        this.program = program;
        program.start(this, wx, this.waiting.splice(0));
      }, cannotStart);
      return undefined;
    },
  },
  methods: {
    onEvent(event) {
      if (this.program) return this.program.handleEvent(event);
      if (this.waiting) this.waiting.push(event);
      return undefined;
    },
    // Without the program nothing calculates: the page says so once, and its boxes keep
    // what is typed into them.
    stop(message) {
      this.program = null;
      if (!this.waiting) return;
      this.waiting = null;
      wx.showModal({title: texts.caption, content: message, showCancel: false,
        confirmText: texts.ok});
    },
    // A forward to a chat carries the page itself and no text typed into it: the picture is
    // the package's own, not a shot of the page.
    onShareAppMessage() {
      return {title: texts.caption, path: '/pages/index/index', imageUrl: '/share.png'};
    },
  },
});
