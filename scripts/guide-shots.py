#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the user's guide's pictures (docs/guide/) from the browser edition at the design's
size, in headless Chromium: typing a row, a text selected on arrival, the results, a long
number read whole, the overflow message. Usage: scripts/guide-shots.py [WEB_FOLDER]
(scripts/web.sh writes it, build/web by default)."""
import os
import sys

import web_session
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

OUT = os.path.join(os.path.dirname(__file__), '../docs/guide')


def main():
    web = sys.argv[1] if len(sys.argv) > 1 else 'build/web'
    server = web_session.Server(web)
    driver = web_session.chromium(560, 400)
    try:
        driver.get(server.url)
        web_session.wait_for_page(driver)
        box = lambda spoken: driver.find_element(  # noqa: E731
            By.CSS_SELECTOR, f'#Form1 input[aria-label="{spoken}"]')
        keys = lambda *typed: ActionChains(driver).send_keys(*typed).perform()  # noqa: E731
        shot = lambda name: driver.save_screenshot(os.path.join(OUT, name))  # noqa: E731
        form = driver.find_element(By.ID, 'Form1')

        def click_background():
            # A little inside the form's top left corner, on its pink background.
            size = form.size
            ActionChains(driver).move_to_element_with_offset(
                form, 8 - size['width'] // 2, 8 - size['height'] // 2).click().perform()

        box('长 第1行').click()
        keys('4', Keys.TAB, '200', Keys.TAB, '50', Keys.TAB, '10', Keys.TAB, '1500', Keys.TAB,
             '2.5', Keys.TAB, '120', Keys.TAB, '30', Keys.TAB, '0', Keys.TAB, '1000')
        shot('typing.png')
        click_background()
        shot('calculated.png')
        box('宽 第1行').click()
        shot('selected.png')
        box('单价 第3行').click()
        keys('123456789012.5', Keys.TAB)
        ActionChains(driver).move_to_element(form).move_to_element(box('单价 第3行')).perform()
        shot('whole-number.png')
        driver.find_element(By.CSS_SELECTOR, '#Form1 button').click()
        box('长 第1行').click()
        keys('1e200', Keys.TAB, '1e200', Keys.TAB, '1', Keys.TAB, '1', Keys.TAB, '1')
        click_background()
        shot('overflow.png')
    finally:
        driver.quit()
        server.stop()


if __name__ == '__main__':
    main()
