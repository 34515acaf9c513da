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


def faults(name, checks, shown):
    """What a row's checks find wrong in what the window shows then: `shown` maps each box's
    spoken name to its text, "focus" to the focused control's, "messages" to how many showed
    and "message" to the first one's text."""
    found = [] if len(shown) == 58 + 3 else [f'{name}: not 58 boxes']
    told = any(what == 'message' for what, _ in checks)
    wanted = [('messages', '1' if told else '0')]
    for what, want in checks:
        wanted += ([(box, want) for box in shown if box != 'focus' and
                    not box.startswith('message')] if what == 'all' else [(what, want)])
    for what, want in wanted:
        seen = shown.get(what)
        if (want not in seen) if what == 'message' else seen != want:
            found.append(f'{name}: {what} is "{seen}"')
    return found


def run(front_end, start):
    """Performs every row that holds on `front_end`, each on a driver `start()` gives afresh,
    with do(verb, target, text) (False where it cannot) and shown() (as `faults` reads it).
    Returns how many rows ran and what failed."""
    found, ran = [], 0
    for name, places, row_steps, checks in scenarios():
        if not holds_on(places, front_end):
            continue
        ran += 1
        driver = start()
        found += [f'{name}: cannot {verb}' for verb, target, text in row_steps
                  if driver.do(verb, target, text) is False]
        found += faults(name, checks, driver.shown())
    return ran, found + ([] if ran else [f'no row holds on {front_end}'])
