# SPDX-License-Identifier: MIT
"""The mini program's page in a real browser, as WeChat's view draws it: the elements its
component framework renders from the compiled WXML, styled by WeChat's own WXSS compiler's
output with rpx turned into pixels by WeChat's formula for the screen (render_page.js), in
headless Chromium emulating phones 320 to 430 pixels wide.
Usage: render_test.py PACKAGE [SCREENSHOT_FOLDER]"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..'))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), '../../../scripts'))
import web_session  # noqa: E402
import keyboard_up  # noqa: E402
import result_sheets  # noqa: E402
import wasm_memory  # noqa: E402

PACKAGE = sys.argv[1]
SHOTS = sys.argv[2] if len(sys.argv) > 2 else 'build/weixin-shots'
# A finger's target, on the phone WeChat's designs are drawn for; the least digits' size.
FINGER_PX, REFERENCE_WIDTH, DIGITS_PX = 44, 375, 12
PHONES = [(375, 667), (320, 568), (414, 896), (430, 932)]
# The sheets render_page.js calculates, by the name of their pages, with the total amount
# each gives.
SHEETS = {sheet.replace(' ', '-'): total for sheet, total, _ in result_sheets.sheets()}

MEASURE = '''
const boxes = [...document.querySelectorAll('wx-input')].map(b => b.getBoundingClientRect());
const font = [...document.querySelectorAll('wx-input')]
    .map(b => parseFloat(getComputedStyle(b).fontSize));
const visible = [...document.querySelectorAll('wx-view,wx-input,wx-button')]
    .filter(e => getComputedStyle(e).display !== 'none').map(e => e.getBoundingClientRect());
return {
  boxes: boxes.length, lowest: Math.min(...boxes.map(r => r.height)),
  smallest_digits: Math.min(...font), right: Math.max(...visible.map(r => r.right)),
  scroll_width: document.documentElement.scrollWidth, width: innerWidth,
  total: document.querySelector('wx-input[aria-label="合计金额"], .c57').textContent,
};
'''
# Each result's and total's drawn text against the room inside its box, and its size: the
# boxes come in the Tab order, the results and totals after the rows' inputs.
MEASURE_RESULTS = '''
return [...document.querySelectorAll('wx-input')].slice(40).map(b => {
  const style = getComputedStyle(b);
  const room = b.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const text = b.querySelector('span span');
  return [text.textContent, text.getBoundingClientRect().width, room,
          parseFloat(getComputedStyle(text).fontSize)];
});
'''


def setUpModule():
    global PAGES
    PAGES = tempfile.mkdtemp(prefix='velmora-weixin-')
    subprocess.run(['node', '--disallow-code-generation-from-strings',
                    os.path.join(os.path.dirname(__file__), 'render_page.js'), PACKAGE, PAGES],
                   check=True)
    os.makedirs(SHOTS, exist_ok=True)


def tearDownModule():
    shutil.rmtree(PAGES)


# WeChat's adjust-position: with the keyboard up, the page is pushed up until the focused box
# clears the keyboard by its cursor-spacing, or by what lies under the box where that is less.
# arguments: the box, the height left above the keyboard.
PUSH_PAGE = '''
const [selector, visible] = arguments;
document.body.style.transform = '';
const box = document.querySelector(selector).getBoundingClientRect();
const below = document.querySelector('.window').getBoundingClientRect().bottom - box.bottom;
const spacing = parseFloat(document.querySelector(selector).dataset.cursorSpacing || '0');
const push = Math.max(0, box.bottom + Math.min(spacing, below) - visible);
document.body.style.transform = `translateY(${-push}px)`;
return push;
'''


def phone(width, height, page_height=None):
    """Chromium as a phone held upright: WeChat's rpx follow the screen's width in portrait.
    The page has the screen, or `page_height` of it under WeChat's bars."""
    driver = web_session.chromium(width, height)
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': page_height or height, 'deviceScaleFactor': 3,
        'mobile': True, 'screenWidth': width, 'screenHeight': height,
        'screenOrientation': {'type': 'portraitPrimary', 'angle': 0}})
    return driver


class Phone(unittest.TestCase):
    def test_rows_fit_a_finger_digits_stay_legible_and_nothing_scrolls_sideways(self):
        for width, height in PHONES:
            with self.subTest(f'{width} x {height}'):
                driver = phone(width, height)
                try:
                    driver.get(f'file://{PAGES}/{width}-the-worked-row.html')
                    found = driver.execute_script(MEASURE)
                    driver.save_screenshot(os.path.join(SHOTS, f'phone-{width}.png'))
                finally:
                    driver.quit()
                self.assertEqual(found['width'], width)
                self.assertEqual(found['boxes'], 58)
                self.assertEqual(found['total'], '600.0000')
                self.assertGreaterEqual(found['smallest_digits'], DIGITS_PX)
                self.assertLessEqual(found['scroll_width'], width)
                self.assertLessEqual(found['right'], width)
                # rpx scale with the screen: a finger's height on the reference phone.
                self.assertGreaterEqual(found['lowest'],
                                        FINGER_PX * width / REFERENCE_WIDTH - 1)
                if width == REFERENCE_WIDTH:
                    self.assertGreaterEqual(found['lowest'], FINGER_PX)

    def test_every_result_shows_whole_at_legible_digits(self):
        for width, height in PHONES:
            driver = phone(width, height)
            try:
                for sheet, total in SHEETS.items():
                    with self.subTest(width=width, sheet=sheet):
                        driver.get(f'file://{PAGES}/{width}-{sheet}.html')
                        results = driver.execute_script(MEASURE_RESULTS)
                        self.assertEqual(results[-1][0], total)
                        if sheet == 'the-largest-of-each':
                            driver.save_screenshot(os.path.join(SHOTS, f'largest-{width}.png'))
                        for text, drawn, room, pixels in results:
                            self.assertLessEqual(drawn, room, f'{text} is cut')
                            self.assertGreaterEqual(pixels, DIGITS_PX, text)
            finally:
                driver.quit()


class Program(unittest.TestCase):
    def test_the_program_declares_a_small_fixed_memory_and_exports_no_global(self):
        with open(os.path.join(PACKAGE, 'velmora.wasm'), 'rb') as file:
            maximum, globals_exported = wasm_memory.declared(file.read())
        self.assertIsNotNone(maximum)
        self.assertLessEqual(maximum, wasm_memory.MOST_BYTES)
        self.assertEqual(globals_exported, [], 'WeChat on iOS loads no module that exports one')


class KeyboardUp(unittest.TestCase):
    def test_a_place_to_tap_stays_in_view_whichever_row_has_the_focus(self):
        for width, height, status in keyboard_up.PHONES:
            page_height = height - status - keyboard_up.WEIXIN_BAR
            driver = phone(width, height, page_height)
            try:
                driver.get(f'file://{PAGES}/{width}-the-worked-row.html')
                for keyboard, keys in keyboard_up.keyboards(width, height):
                    visible = page_height - keys
                    for row in range(8):
                        with self.subTest(f'{width} x {height}', keyboard=keyboard, row=row + 1):
                            push = driver.execute_script(PUSH_PAGE, f'.c{row}', visible)
                            found = driver.execute_script(
                                keyboard_up.LARGEST_FREE_SQUARE, visible,
                                'wx-input,wx-button', '.window')
                            print(f'# {width} x {height}, {keyboard}, row {row + 1}: pushed '
                                  f'{push:.0f} px, {found["side"]} px free')
                            if row in (0, 3, 7) and keyboard == 'iPhone pad':
                                driver.execute_script(keyboard_up.SHADE_KEYBOARD, visible)
                                driver.save_screenshot(
                                    os.path.join(SHOTS, f'keyboard-{width}-row{row + 1}.png'))
                            self.assertGreaterEqual(found['side'], keyboard_up.FINGER)
                            # What a finger there touches is the window or a label, each of
                            # which calculates (page_test.js).
                            self.assertRegex(found['touched'], r'^(window|label\b)')
            finally:
                driver.quit()


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
