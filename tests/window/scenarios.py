# SPDX-License-Identifier: MIT
"""The user stories of scenarios.txt, which every front-end's driver performs: rows,
shorthands and repeats spelled out, boxes by their spoken names ("长 第1行")."""
import os

FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'scenarios.txt')
PLACES = {'all', 'desktop', 'phone', 'qt', 'win32', 'web', 'weixin'}


def spoken(box):
    return f'{box[:-1]} 第{box[-1]}行' if box and box[-1] in '12345678' else box


def steps(step):
    """[(verb, target, text)] for one step of the table."""
    verb, *words = step.split(' ')
    if verb == 'row':
        return [('type', spoken(h + words[0]), text)
                for h, text in zip(['长', '宽', '厚', '件', '单价'], words[1:], strict=True)]
    if verb == 'key':
        key, _, times = words[0].partition('*')
        return [('key', '', key)] * int(times or 1)
    if verb == 'keys':
        return [(verb, '', words[0])]
    if verb == 'type':
        return [(verb, spoken(words[0]), words[1])]
    if verb in ('click', 'nudge'):
        return [(verb, spoken(words[0]), '')]
    raise ValueError(f'no such step: {step}')


def scenarios():
    """[(name, places, steps, checks)], a check being (box, "all", "focus" or "message", want)."""
    with open(FILE, encoding='utf-8') as file:
        lines = [line for line in file.read().splitlines() if line and not line.startswith('#')]
    rows = []
    for line in lines:
        name, places, do, see = (field.strip() for field in line.split('|'))
        checks = []
        for check in filter(None, (c.strip() for c in see.split(';'))):
            what, _, want = check.partition('=')
            checks.append((spoken(what), spoken(want) if what == 'focus' else want))
        rows.append((name, places.split(), [s for step in do.split(';') if step.strip()
                                            for s in steps(step.strip())], checks))
    return rows


def holds_on(places, front_end):
    unknown = set(places) - PLACES
    if unknown:
        raise ValueError(f'no such place: {unknown}')
    return bool({'all', front_end, 'phone' if front_end == 'weixin' else 'desktop'} & set(places))


def run(front_end, start):
    """Performs every row that holds on `front_end`, each on a driver `start()` gives afresh,
    with do(verb, target, text) (False where it cannot), shown(box), all_shown(), focus_name()
    and messages(). Returns how many rows ran and what failed."""
    faults, ran = [], 0
    for name, places, row_steps, checks in scenarios():
        if not holds_on(places, front_end):
            continue
        ran += 1
        driver = start()
        faults += [f'{name}: cannot {verb}' for verb, target, text in row_steps
                   if driver.do(verb, target, text) is False]
        for what, want in checks:
            if what == 'all':
                seen = [text for text in driver.all_shown() if text != want]
                if seen or len(driver.all_shown()) != 58:
                    faults.append(f'{name}: boxes show {seen[:3]} of {len(driver.all_shown())}')
            elif what == 'focus':
                if driver.focus_name() != want:
                    faults.append(f'{name}: the focus is on {driver.focus_name()}')
            elif what == 'message':
                if len(driver.messages()) != 1 or want not in driver.messages()[0]:
                    faults.append(f'{name}: messages {driver.messages()}')
            elif driver.shown(what) != want:
                faults.append(f'{name}: {what} shows "{driver.shown(what)}"')
        if not any(what == 'message' for what, _ in checks) and driver.messages():
            faults.append(f'{name}: messages {driver.messages()}')
    if ran == 0:
        faults.append(f'no row holds on {front_end}')
    return ran, faults
