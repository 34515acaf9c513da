// SPDX-License-Identifier: MIT
// The mini program as WeChat builds and runs it: its WXML and WXSS through WeChat's own
// compilers, its page in WeChat's component framework with the program loaded as WeChat
// loads WebAssembly, and the user's taps, typing and focus as the page's events.
// Usage: node --disallow-code-generation-from-strings page_test.js PACKAGE SHEET_TEXTS
'use strict';
const assert = require('node:assert/strict');
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const {MiniProgram} = require('./simulated_page');
const scenarios = require('../scenarios');

const [ROOT, SHEET_TEXTS] = process.argv.slice(2);
const INPUTS = ['长', '宽', '厚', '件', '单价'];
const WORKED_ROW = ['4', '200', '50', '10', '1500'];
const RESULTS = [
  ...['材积', '金额'].flatMap((h) => [1, 2, 3, 4, 5, 6, 7, 8].map((r) => name(h, r))),
  '合计材积', '合计金额',
];
const program = new MiniProgram(ROOT);

function name(heading, row) {
  return `${heading} 第${row}行`;
}

function filesEndingIn(ending, folder = ROOT) {
  return fs.readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) return filesEndingIn(ending, file);
    return entry.name.endsWith(ending) ? [path.relative(ROOT, file)] : [];
  });
}

function typeWorkedRow(page, row = 1) {
  WORKED_ROW.forEach((text, i) => page.type(name(INPUTS[i], row), text));
}

test('WeChat\'s compilers take every WXML and WXSS file without a complaint', () => {
  const wxml = filesEndingIn('.wxml');
  assert.deepEqual(wxml, ['pages/index/index.wxml']);
  const compiler = require('miniprogram-compiler');
  assert.match(compiler.wxmlToJs(ROOT), /\$gwx/);
  const wcsc = path.join(path.dirname(require.resolve('miniprogram-compiler')),
    'bin/linux/wcsc');
  for (const file of filesEndingIn('.wxss')) {
    // As the developer tools compile a page's stylesheet, linted.
    const run = spawnSync(wcsc, ['-lc', '-db', '-pc', '1', file], {cwd: ROOT, encoding: 'utf8'});
    assert.equal(run.status, 0, `${file}: ${run.stderr}`);
    // A stylesheet the compiler finds fault with carries its complaint in place of undefined.
    assert.ok(run.stdout.includes(`],undefined,{path:\\x22${file}\\x22})`), file);
  }
});

test('nothing in the package turns strings into code', () => {
  for (const file of filesEndingIn('.js')) {
    const source = fs.readFileSync(path.join(ROOT, file), 'utf8');
    assert.doesNotMatch(source, /\beval\s*\(|\bnew\s+Function\b|(^|[^\w.])Function\s*\(/, file);
  }
});

test('the navigation bar shows the window\'s caption in the design\'s colours', () => {
  const app = JSON.parse(fs.readFileSync(path.join(ROOT, 'app.json'), 'utf8'));
  assert.deepEqual(app.pages, ['pages/index/index']);
  assert.equal(app.window.navigationBarTitleText, 'Velmora');
  assert.equal(app.window.navigationBarBackgroundColor, '#ffc0c0');
  assert.equal(app.window.navigationBarTextStyle, 'black');
  const project = JSON.parse(fs.readFileSync(path.join(ROOT, 'project.config.json'), 'utf8'));
  assert.match(project.appid, /^(touristappid|wx[0-9a-f]{16})$/);
});

test('the package holds the program and keeps under 150 KB', () => {
  assert.ok(fs.existsSync(path.join(ROOT, 'velmora.wasm')));
  let total = 0;
  for (const file of filesEndingIn('')) total += fs.statSync(path.join(ROOT, file)).size;
  console.log(`# the package: ${total} bytes`);
  assert.ok(total < 150 * 1024, `${total} bytes is past the 150 KB the package keeps under`);
});

test('every WebAssembly file of the package is WebAssembly 1.0, which every WeChat loads',
  () => {
    const files = filesEndingIn('.wasm');
    assert.ok(files.length > 0);
    for (const file of files) {
      const run = spawnSync('wasm-opt', ['--mvp-features', path.join(ROOT, file), '-o', os.devNull],
        {encoding: 'utf8'});
      assert.equal(run.status, 0, `${file}: ${run.stderr}`);
    }
  });

// The user stories' steps on the page: taps, and keys one by one as WeChat's input events
// bring them, each the box's text with the key at its caret (the end, after a tap).
class StoryDriver {
  constructor(page) {
    this.page = page;
    this.modals = program.modals.length;
  }

  do(verb, target, text) {
    const page = this.page;
    const tapped = {background: '#Form1', label: '.l0', button: '#Command1'}[target];
    if (verb === 'type') {
      page.focus(target);
      this.do('keys', '', text);
    } else if (verb === 'keys') {
      for (const key of text) page.input(page.focused, page.focused.data.value + key);
    } else if (verb === 'click') {
      if (tapped) page.tap(tapped); else page.focus(target);
    } else if (verb === 'key' && text === 'Enter') {
      page.trigger(page.focused, 'confirm', {value: page.focused.data.value});
    } else {
      return false;
    }
    return true;
  }

  // What the page shows, as the stories' checks read it; each message's one button 确定.
  shown() {
    const boxes = this.page.boxes();
    const focused = this.page.focused ?? boxes.find((box) => box.data.focus);
    const messages = program.modals.slice(this.modals).map((modal) => modal.content
      + (modal.confirmText === '确定' && modal.showCancel === false ? '' : ' (not one 确定)'));
    return {...Object.fromEntries(boxes.map((box) => [box.data.ariaLabel, box.data.value])),
      focus: focused?.data.ariaLabel, messages: String(messages.length), message: messages[0] ?? ''};
  }
}

test('the user stories, as a phone performs them', async () => {
  const {ran, faults} = await scenarios.run('weixin', async () => new StoryDriver(await program.open()));
  console.log(`# ${ran} rows of the user stories ran`);
  assert.deepEqual(faults, []);
});

test('a tap that began on a box or the button calculates nothing, whichever handler hears it',
  async (t) => {
    // WeChat lets a native input's taps through its catchtap: the window's handler may hear
    // them. [what the tap began on, its target, the total amount after it]
    const rows = [
      ['a length box', {id: 'c0', dataset: {cell: 0}}, ''],
      ['the total amount', {id: 'c57', dataset: {cell: 57}}, ''],
      ['the button', {id: 'Command1', dataset: {}}, ''],
      ['a label', {id: '', dataset: {}}, '600.0000'],
    ];
    for (const [what, target, total] of rows) {
      await t.test(what, async () => {
        const page = await program.open();
        typeWorkedRow(page);
        const window = {id: 'Form1', dataset: {}};
        page.component.instance.onEvent({type: 'tap', target, currentTarget: window, detail: {}});
        assert.equal(page.shown('合计金额'), total);
        assert.equal(page.shown(name('长', 1)), '4', 'nothing is cleared');
      });
    }
  });

test('arriving from another column, the first input event replaces the text, whatever '
  + 'WeChat brings in it', async (t) => {
  // [what, the box left, the box arrived in, what its first input event holds, the text
  // kept]. A key after the text, and a column's own box, are the user stories'.
  const rows = [
    ['a key before it', name('单价', 1), '材积 第1行', '90.4000', '9'],
    ['a deletion', name('单价', 1), name('长', 1), '', ''],
    ['WeChat selected it, and the key replaced it', name('单价', 1), name('宽', 1), '3', '3'],
    ['a paste', name('单价', 1), name('宽', 1), '200350', '350'],
  ];
  for (const [what, from, to, typed, kept] of rows) {
    await t.test(what, async () => {
      const page = await program.open();
      assert.equal(page.box(name('长', 1)).data.focus, true, 'the first box has the focus');
      typeWorkedRow(page);
      page.tap('#Form1');
      page.type(from, page.shown(from));
      page.setDataCalls.length = 0;
      page.trigger(page.box(from), 'blur', {value: page.shown(from)});
      page.trigger(page.box(to), 'focus', {value: page.shown(to)});
      page.input(page.box(to), typed);
      assert.equal(page.shown(to), kept);
      page.trigger(page.box(to), 'blur', {value: page.shown(to)});
      // The user moves the focus; the page never follows it, nor sets a selection.
      const sent = page.setDataCalls.flatMap((data) => Object.keys(data));
      assert.deepEqual(sent.filter((key) => /^(focus|sel)/.test(key)), []);
    });
  }
});

test('the first key replaces what a result box shows when it comes, a pass\'s text too',
  async () => {
    const page = await program.open();
    typeWorkedRow(page);
    page.tap('#Form1');
    page.type(name('长', 1), '8');
    page.focus('材积 第1行');
    page.tap('#Form1');
    assert.equal(page.shown('材积 第1行'), '0.8000');
    page.input(page.box('材积 第1行'), '0.80005');
    assert.equal(page.shown('材积 第1行'), '5');
  });

test('the first box\'s focus is let go once it is left: a clear gives no box the keyboard',
  async () => {
    const page = await program.open();
    assert.equal(page.box(name('长', 1)).data.focus, true);
    typeWorkedRow(page);
    page.tap('#Command1');
    assert.deepEqual(page.boxes().filter((b) => b.data.focus).map((b) => b.data.ariaLabel), []);
  });

test('an event without a value leaves the box alone', async () => {
  const page = await program.open();
  typeWorkedRow(page);
  const box = page.box(name('单价', 1));
  page.trigger(box, 'input', {});
  page.trigger(box, 'blur', {});
  page.tap('#Form1');
  assert.deepEqual([page.shown(name('单价', 1)), page.shown('合计金额')], ['1500', '600.0000']);
});

test('a clear while typing is not undone by the text the box showed', async () => {
  const page = await program.open();
  page.type(name('长', 1), '4');
  page.tap('#Command1');
  page.trigger(page.box(name('长', 1)), 'blur', {value: '4'});
  assert.equal(page.shown(name('长', 1)), '');
});

test('in every order a phone gives taps, late keys and blurs, the results agree with the boxes '
  + 'once every box is left', async () => {
  const random = seeded(20261214);
  for (let run = 0; run < 300; ++run) {
    const page = await program.open();
    const phone = new Phone(page, random);
    const steps = [];
    for (let i = 0; i < 14; ++i) steps.push(phone.act());
    steps.push(phone.tapBackground(), phone.leave());
    const results = RESULTS.map((r) => page.shown(r));
    assert.deepEqual(results, handCalculation(page), `run ${run}: ${steps.join(', ')}`);
  }
});

test('typing and tapping before the program arrives is kept, and calculates once', async () => {
  let release;
  program.holding = new Promise((resolve) => (release = resolve));
  const page = await program.open(false);
  typeWorkedRow(page);
  page.tap('.l6');
  ['1e200', '1e200', '1', '1', '1'].forEach((text, i) => page.type(name(INPUTS[i], 2), text));
  page.tap('#Form1');
  page.tap('.l1');
  const modals = program.modals.length;
  program.holding = null;
  release();
  await page.started();
  assert.deepEqual(INPUTS.map((h) => page.shown(name(h, 1))), WORKED_ROW);
  assert.equal(page.shown('材积 第1行'), '0.4000');
  assert.equal(program.modals.length - modals, 1, 'three taps, one calculation');
  assert.equal(page.box(name('长', 1)).data.focus, false, 'the focus stays where it went');
});

test('a finger held on a box shows its whole number; a touch elsewhere puts it away',
  async () => {
    const page = await program.open();
    page.type('合计材积', '123456789012.3456');
    const tip = () => page.component.querySelector('.tip');
    assert.equal(tip(), undefined);
    page.trigger(page.box('合计材积'), 'longpress');
    assert.equal(tip().dom.textContent, '123456789012.3456');
    assert.match(tip().dom.getAttribute('class'), /\bt56\b/);
    page.trigger(page.box('合计材积'), 'touchstart');
    assert.equal(tip().dom.textContent, '123456789012.3456', 'the same box keeps it');
    page.tap('.l1');
    assert.equal(tip(), undefined);
  });

test('the box being typed in is never sent its own text; the page\'s data catches up',
  async (t) => {
    await t.test('five quick keys send nothing', async () => {
      const page = await program.open();
      const box = page.box(name('长', 1));
      page.setDataCalls.length = 0;
      for (const text of ['1', '12', '123', '1234', '12345']) page.input(box, text);
      assert.deepEqual(page.setDataCalls, []);
      assert.equal(page.shown(name('长', 1)), '12345');
    });
    await t.test('a result equal to the text last shown shows again', async () => {
      const page = await program.open();
      typeWorkedRow(page);
      page.tap('#Form1');
      page.type('材积 第1行', '5');
      page.tap('#Form1');
      assert.equal(page.shown('材积 第1行'), '0.4000');
    });
    await t.test('a clear right after typing empties the box', async () => {
      const page = await program.open();
      page.type(name('长', 1), '4');
      page.tap('#Command1');
      assert.equal(page.shown(name('长', 1)), '');
    });
    await t.test('a box left sends its text once, every character of it', async () => {
      const page = await program.open();
      for (const text of ['1\u00002', '\u0000', '12\u0000', '3😀4', '长 4 5']) {
        page.type(name('长', 2), text);
        page.setDataCalls.length = 0;
        page.type(name('长', 3), '');
        const sent = page.setDataCalls.filter((data) => 'v1' in data).map((data) => data.v1);
        assert.deepEqual(sent, [text], JSON.stringify(text));
      }
    });
  });

test('where the cell keeps less than was typed, the box shows what it kept', async (t) => {
  // [what, the box, what is typed, what the cell keeps]
  const rows = [
    ['a paste past a cell\'s 1,000 characters', name('长', 3), '7'.repeat(1500), '7'.repeat(1000)],
    ['a first 0 in a result, which shows nothing', '材积 第2行', '0', ''],
  ];
  for (const [what, box, typed, kept] of rows) {
    await t.test(what, async () => {
      const page = await program.open();
      page.type(box, typed);
      assert.equal(page.shown(box), kept);
      assert.equal(page.box(box).data.maxlength, 1000);
    });
  }
});

test('a tap sends the page the text still being typed, then what the pass changed: two '
  + 'setData, each with only what changed', async () => {
  const page = await program.open();
  typeWorkedRow(page);
  page.setDataCalls.length = 0;
  page.tap('#Form1');
  // The price box, still being typed in when the tap came, catches up before the pass.
  assert.deepEqual(page.setDataCalls.map((data) => Object.keys(data).sort()),
    [['v40'], ['v32', 'v48', 'v56', 'v57']]);
});

test('where the program cannot run, the page says why once and keeps what is typed',
  async (t) => {
    // [what, WXWebAssembly there, the refusals of the file, a fault, the message]
    const rows = [
      ['a WeChat without WXWebAssembly', false, 0, null, /^请升级微信/],
      ['a phone that refuses the program\'s file twice', true, 2, null, /^手机没能启动计算器/],
      ['a fault as the program starts', true, 0, 'start', /^计算器出了故障/],
    ];
    for (const [what, webAssembly, refusals, fault, message] of rows) {
      await t.test(what, async () => {
        program.refusals = refusals;
        program.fault = fault;
        const before = program.modals.length;
        const page = await program.open(false, webAssembly);
        for (let i = 0; i < 500 && program.modals.length === before; ++i) {
          await new Promise((resolve) => setTimeout(resolve, 10));
        }
        program.refusals = 0;
        typeWorkedRow(page);
        page.tap('#Form1');
        const modals = program.modals.slice(before);
        assert.equal(modals.length, 1);
        assert.match(modals[0].content, message);
        assert.equal(modals[0].showCancel, false);
        assert.deepEqual(INPUTS.map((h) => page.shown(name(h, 1))), WORKED_ROW);
        assert.equal(page.shown('合计金额'), '');
      });
    }
    await t.test('a phone that refuses the file once', async () => {
      program.refusals = 1;
      const page = await program.open();
      typeWorkedRow(page);
      page.tap('#Form1');
      assert.equal(page.shown('合计金额'), '600.0000');
    });
  });

test('a fault inside the program says so once and keeps what is typed', async (t) => {
  // [the fault, what the page's log gives as its reason]
  const rows = [['abort', /Aborted\(/], ['trap', /RuntimeError: unreachable/]];
  for (const [fault, reason] of rows) {
    await t.test(fault, async () => {
      const page = await program.open();
      typeWorkedRow(page);
      const before = program.modals.length;
      const reasons = [];
      const log = console.error;
      console.error = (error) => reasons.push(String(error));
      try {
        program.fault = fault;
        page.tap('#Form1');
        page.type(name('长', 3), '5');
        page.tap('#Form1');
      } finally {
        console.error = log;
      }
      // The program's own reason, not a TypeError of glue that found no RuntimeError.
      assert.equal(reasons.length, 1);
      assert.match(reasons[0], reason);
      const modals = program.modals.slice(before);
      assert.equal(modals.length, 1);
      assert.match(modals[0].content, /^计算器出了故障/);
      assert.deepEqual(INPUTS.map((h) => page.shown(name(h, 1))), WORKED_ROW);
      assert.equal(page.shown(name('长', 3)), '5');
      assert.equal(page.shown('合计金额'), '');
    });
  }
});

test('a forward carries the caption, the page and the package\'s picture, nothing typed',
  async () => {
    const page = await program.open();
    typeWorkedRow(page);
    page.tap('#Form1');
    const share = page.component.instance.onShareAppMessage({from: 'menu'});
    assert.equal(share.title, 'Velmora');
    // The page the package opens, and nothing of what was typed or calculated.
    const app = JSON.parse(fs.readFileSync(path.join(ROOT, 'app.json'), 'utf8'));
    assert.equal(share.path, `/${app.pages[0]}`);
    assert.doesNotMatch(JSON.stringify(share), /1500|600|0\.4/);
    // A picture of the package's own, which WeChat draws at 5:4: a PNG's width and height
    // follow its signature.
    const png = fs.readFileSync(path.join(ROOT, share.imageUrl));
    assert.equal(png.readUInt32BE(16) * 4, png.readUInt32BE(20) * 5);
  });

test('the boxes: named as on the desktop, a decimal keypad, in the design\'s Tab order',
  async () => {
    const page = await program.open();
    const names = page.boxes().map((b) => b.data.ariaLabel);
    assert.equal(names.length, 58);
    assert.deepEqual(names.slice(0, 6), [...INPUTS.map((h) => name(h, 1)), name('长', 2)]);
    assert.deepEqual(names.slice(40, 43), ['材积 第1行', '金额 第1行', '材积 第2行']);
    assert.deepEqual(names.slice(-2), ['合计材积', '合计金额']);
    assert.deepEqual(new Set(page.boxes().map((b) => b.data.type)), new Set(['digit']));
  });

test('the same texts as the desktop over 2,000 random sheets', async () => {
  const sheets = randomSheets(2000);
  // The page takes a comma as a point, as typed; the desktop is given what the page keeps.
  const typed = sheets.map((sheet) => sheet.join('\t').replaceAll(',', '.')).join('\n') + '\n';
  const desktop = spawnSync(SHEET_TEXTS, {input: typed, encoding: 'utf8'});
  assert.equal(desktop.status, 0, desktop.stderr);
  const page = await program.open();
  const boxes = Object.fromEntries(page.boxes().map((b) => [b.data.ariaLabel, b]));
  const shown = sheets.map((sheet) => {
    sheet.forEach((text, i) => {
      // As a user does, only the boxes whose text changes.
      const box = boxes[name(INPUTS[i % 5], Math.floor(i / 5) + 1)];
      if (box.data.value !== text) page.input(box, text);
    });
    const modals = program.modals.length;
    page.tap('#Form1');
    if (program.modals.length > modals) return 'overflow';
    return RESULTS.map((r) => boxes[r].data.value).join('\t');
  });
  const expected = desktop.stdout.split('\n').slice(0, -1);
  assert.equal(shown.length, expected.length);
  const differ = shown.flatMap((line, i) => (line === expected[i] ? [] : [[i, line, expected[i]]]));
  assert.deepEqual(differ.slice(0, 3), [], `${differ.length} of ${sheets.length} sheets differ`);
});

// A seeded random number in [0, 1): a failure comes again with the same seed.
function seeded(seed) {
  return () => ((seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648);
}

// Sheets as a timber yard types them, with now and then an empty, odd or negative text.
function randomSheets(count) {
  const random = seeded(20261210);
  const integer = (low, high) => low + Math.floor(random() * (high - low + 1));
  const decimal = (low, high, decimals) => {
    const places = integer(0, decimals);
    const value = integer(low * 10 ** places, high * 10 ** places);
    return (value / 10 ** places).toFixed(places);
  };
  const odd = ['', '0', '-2', '12abc', ' 3', '1e3', '2,5', '.5', '1e300'];
  const kinds = [() => decimal(1, 12, 3), () => decimal(10, 500, 1), () => decimal(10, 500, 1),
    () => String(integer(1, 500)), () => decimal(100, 9999, 2)];
  return Array.from({length: count}, () => {
    const rows = integer(1, 8);
    return Array.from({length: 40}, (_, i) => {
      if (Math.floor(i / 5) >= rows) return '';
      return random() < 0.03 ? odd[integer(0, odd.length - 1)] : kinds[i % 5]();
    });
  });
}

// A user on a phone, and the orders in which real clients hand the page the events: a key's
// input event at once or, from an input method, only after the next tap or in the blur's
// value; the blur after the tap on the page that took the focus, or none yet; a blur that
// brings no value. Each step says what it did.
class Phone {
  constructor(page, random) {
    this.page = page;
    this.random = random;
    this.composing = false;  // the focused box shows a text the page has yet to hear of
    typeWorkedRow(page);
    page.type(name('长', 2), '2.5');
  }

  pick(choices) {
    return choices[Math.floor(this.random() * choices.length)];
  }

  act() {
    return this.pick([() => this.key(), () => this.key(), () => this.key(true),
      () => this.tapBackground(), () => this.leave(), () => this.arrive(), () => this.clear()])();
  }

  // A digit, or a deletion where the text is long enough: the numbers stay within the 15
  // digits a result shows exactly. Late: an input method's, whose input event waits.
  key(late = false) {
    if (!this.page.focused) this.arrive();
    const box = this.page.focused;
    const text = box.data.value.length < 3 ? box.data.value + this.pick('0123456789') :
      box.data.value.slice(0, -1);
    if (!late) this.commit();
    this.composing = late;
    if (late) box.setData({value: text});
    else this.page.input(box, text);
    return `${late ? 'composes' : 'types'} "${text}"`;
  }

  commit() {
    if (!this.composing) return '';
    this.composing = false;
    this.page.input(this.page.focused, this.page.focused.data.value);
    return 'its input, ';
  }

  // How the box being left tells its text: its input method commits first, or its blur
  // brings the text, or the blur has no value.
  blurred() {
    const order = this.pick(['commit', 'blur brings', 'no value']);
    const said = `${order === 'blur brings' ? '' : this.commit()}${order}`;
    this.composing = false;
    return [said, (left) => (order === 'no value' ? {} : {value: left.data.value})];
  }

  leave() {
    const box = this.page.focused;
    if (!box) return 'nothing to leave';
    const [said, detail] = this.blurred();
    this.page.focused = null;
    this.page.trigger(box, 'blur', detail(box));
    return `blur of ${box.data.ariaLabel} (${said})`;
  }

  tapBackground() {
    this.page.tap('#Form1');
    return `tap, ${this.pick([() => '', () => this.commit(), () => this.leave()])()}`;
  }

  arrive() {
    const box = this.pick(this.page.boxes().filter((b) => b !== this.page.focused));
    const [said, detail] = this.blurred();
    this.page.focus(box.data.ariaLabel, detail);
    return `into ${box.data.ariaLabel} (${said})`;
  }

  // 清除, and the blur of the box being typed in may bring the text it showed before.
  clear() {
    const box = this.page.focused;
    const before = box ? box.data.value : '';
    this.page.tap('#Command1');
    if (!box || this.random() < 0.5) return '清除';
    this.composing = false;
    this.page.focused = null;
    this.page.trigger(box, 'blur', {value: before});
    return `清除, blur of ${box.data.ariaLabel} with "${before}"`;
  }
}

// The results by hand, in exact decimals, from the texts the input boxes show: each volume
// rounded half up to four decimals, each amount to two from the volume shown, the totals the
// sums of what is shown; zero shows nothing.
function handCalculation(page) {
  const decimal = (text) => {
    if (!/^\d*\.?\d*$/.test(text)) throw new Error(`"${text}" is no number typed`);
    const [whole, fraction = ''] = text.split('.');
    return {digits: BigInt(`0${whole}${fraction}`), places: fraction.length};
  };
  const rounded = ({digits, places}, to) => {
    if (places <= to) return digits * 10n ** BigInt(to - places);
    const unit = 10n ** BigInt(places - to);
    return (digits + unit / 2n) / unit;
  };
  const shown = (digits, places) => {
    if (digits === 0n) return '';
    const text = digits.toString().padStart(places + 1, '0');
    return `${text.slice(0, -places)}.${text.slice(-places)}`;
  };
  const volumes = [];
  const amounts = [];
  for (let row = 1; row <= 8; ++row) {
    const [length, width, thickness, pieces, price] =
      INPUTS.map((h) => decimal(page.shown(name(h, row))));
    const product = [length, width, thickness, pieces].reduce((a, b) => ({
      digits: a.digits * b.digits, places: a.places + b.places}), {digits: 1n, places: 6});
    volumes.push(rounded(product, 4));
    amounts.push(rounded({digits: volumes[row - 1] * price.digits, places: 4 + price.places}, 2));
  }
  const sum = (values) => values.reduce((a, b) => a + b, 0n);
  return [...volumes.map((v) => shown(v, 4)), ...amounts.map((a) => shown(a, 2)),
    shown(sum(volumes), 4), shown(sum(amounts) * 100n, 4)];
}
