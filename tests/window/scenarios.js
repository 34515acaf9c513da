// SPDX-License-Identifier: MIT
// The user stories of scenarios.txt, which every front-end's driver performs: rows,
// shorthands and repeats spelled out, boxes by their spoken names ("长 第1行").
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const PLACES = new Set(['all', 'desktop', 'phone', 'qt', 'win32', 'web', 'weixin']);

function spoken(box) {
  return /[1-8]$/.test(box) ? `${box.slice(0, -1)} 第${box.slice(-1)}行` : box;
}

// [verb, target, text] for one step of the table.
function steps(step) {
  const [verb, ...words] = step.split(' ');
  if (verb === 'row') {
    return ['长', '宽', '厚', '件', '单价'].map((h, i) => ['type', spoken(h + words[0]), words[i + 1]]);
  }
  if (verb === 'key') {
    const [key, times = '1'] = words[0].split('*');
    return Array(Number(times)).fill(['key', '', key]);
  }
  if (verb === 'keys') return [[verb, '', words[0]]];
  if (verb === 'type') return [[verb, spoken(words[0]), words[1]]];
  if (verb === 'click' || verb === 'nudge') return [[verb, spoken(words[0]), '']];
  throw new Error(`no such step: ${step}`);
}

function scenarios() {
  const lines = fs.readFileSync(path.join(__dirname, 'scenarios.txt'), 'utf8').split('\n')
    .filter((line) => line && !line.startsWith('#'));
  return lines.map((line) => {
    const [name, places, done, seen] = line.split('|').map((field) => field.trim());
    const checks = seen.split(';').map((c) => c.trim()).filter(Boolean).map((check) => {
      const [what, want] = [check.slice(0, check.indexOf('=')), check.slice(check.indexOf('=') + 1)];
      return [spoken(what), what === 'focus' ? spoken(want) : want];
    });
    return {name, places: places.split(' '), checks,
      steps: done.split(';').map((s) => s.trim()).filter(Boolean).flatMap(steps)};
  });
}

function holdsOn(places, frontEnd) {
  const unknown = places.filter((place) => !PLACES.has(place));
  if (unknown.length) throw new Error(`no such place: ${unknown}`);
  const here = ['all', frontEnd, frontEnd === 'weixin' ? 'phone' : 'desktop'];
  return places.some((place) => here.includes(place));
}

// What a row's checks find wrong in what the window shows then: `shown` maps each box's
// spoken name to its text, "focus" to the focused control's, "messages" to how many showed
// and "message" to the first one's text.
function faults(name, checks, shown) {
  const found = Object.keys(shown).length === 58 + 3 ? [] : [`${name}: not 58 boxes`];
  const told = checks.some(([what]) => what === 'message');
  const wanted = [['messages', told ? '1' : '0'], ...checks.flatMap(([what, want]) => (
    what !== 'all' ? [[what, want]] : Object.keys(shown)
      .filter((box) => box !== 'focus' && !box.startsWith('message')).map((box) => [box, want])))];
  for (const [what, want] of wanted) {
    const seen = shown[what];
    if (what === 'message' ? !seen.includes(want) : seen !== want) {
      found.push(`${name}: ${what} is "${seen}"`);
    }
  }
  return found;
}

// Performs every row that holds on `frontEnd`, each on a driver `start()` gives afresh, with
// do(verb, target, text) (false where it cannot) and shown() (as `faults` reads it). Returns
// how many rows ran and what failed.
async function run(frontEnd, start) {
  const found = [];
  let ran = 0;
  for (const {name, places, steps: done, checks} of scenarios()) {
    if (!holdsOn(places, frontEnd)) continue;
    ++ran;
    const driver = await start();
    for (const [verb, target, text] of done) {
      if (driver.do(verb, target, text) === false) found.push(`${name}: cannot ${verb}`);
    }
    found.push(...faults(name, checks, driver.shown()));
  }
  if (ran === 0) found.push(`no row holds on ${frontEnd}`);
  return {ran, faults: found};
}

module.exports = {run};
