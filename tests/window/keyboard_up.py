# SPDX-License-Identifier: MIT
"""Phones held upright with their keyboard up, for the phone editions' page tests: what is
left of the screen for the page, and the largest place in it a finger can tap that is
neither a box nor the button."""

# (width, height, status bar) in CSS pixels: an iPhone SE (1st), an iPhone 8, an iPhone 12
# to 14, an iPhone 14 Pro Max. The last two have a home indicator under the keyboard.
PHONES = [(320, 568, 20), (375, 667, 20), (390, 844, 47), (430, 932, 59)]
# WeChat's navigation bar, and a browser's bar (Chrome's on Android; Safari's is no taller).
WEIXIN_BAR, BROWSER_BAR = 44, 56
# A finger's target, in CSS pixels.
FINGER = 44


def keyboards(width, height):
    """The keyboards a phone of that size raises for a decimal box, named, in pixels: an
    iPhone's decimal pad with the bar above it (and the home indicator where the phone has
    one), and an Android keyboard, about 40 % of the screen."""
    notched = height >= 800
    return [('iPhone pad', 260 + (34 if notched else 0)), ('Android', round(height * 0.4))]


# Marks the keyboard's area on the page for a screenshot: arguments[0] is where it begins.
SHADE_KEYBOARD = '''
for (const old of document.querySelectorAll('.velmora-keyboard')) old.remove();
const shade = document.createElement('div');
shade.className = 'velmora-keyboard';
shade.style.cssText = `position:fixed;left:0;right:0;top:${arguments[0]}px;bottom:0;
  background:rgba(40,40,40,.55);z-index:99;pointer-events:none`;
document.documentElement.appendChild(shade);
'''

# The largest square in the top arguments[0] pixels of the viewport that no element
# matching arguments[1] covers, and inside the element matching arguments[2]: its side,
# its middle, and the classes of what a finger at its middle touches. A frame marks it.
LARGEST_FREE_SQUARE = '''
const [visible, obstacles, inside] = arguments;
const width = innerWidth;
const free = new Uint8Array(width * visible);
const page = document.querySelector(inside).getBoundingClientRect();
const clip = (v, high) => Math.max(0, Math.min(high, v));
for (let y = clip(Math.ceil(page.top), visible); y < clip(Math.floor(page.bottom), visible); ++y) {
  free.fill(1, y * width + clip(Math.ceil(page.left), width),
            y * width + clip(Math.floor(page.right), width));
}
for (const element of document.querySelectorAll(obstacles)) {
  const r = element.getBoundingClientRect();
  if (getComputedStyle(element).display === 'none') continue;
  for (let y = clip(Math.floor(r.top), visible); y < clip(Math.ceil(r.bottom), visible); ++y) {
    free.fill(0, y * width + clip(Math.floor(r.left), width),
              y * width + clip(Math.ceil(r.right), width));
  }
}
const side = new Uint16Array(width * visible);
let best = 0, at = [0, 0];
for (let y = 0; y < visible; ++y) {
  for (let x = 0; x < width; ++x) {
    const i = y * width + x;
    if (!free[i]) continue;
    side[i] = x && y ? 1 + Math.min(side[i - 1], side[i - width], side[i - width - 1]) : 1;
    if (side[i] > best) { best = side[i]; at = [x, y]; }
  }
}
const middle = [at[0] + 1 - best / 2, at[1] + 1 - best / 2];
const touched = document.elementFromPoint(...middle);
for (const old of document.querySelectorAll('.velmora-square')) old.remove();
const frame = document.createElement('div');
frame.className = 'velmora-square';
frame.style.cssText = `position:fixed;left:${at[0] + 1 - best}px;top:${at[1] + 1 - best}px;
  width:${best}px;height:${best}px;outline:3px solid #06c;z-index:100;pointer-events:none`;
document.documentElement.appendChild(frame);
return {side: best, middle, touched: touched ? touched.className : ''};
'''
