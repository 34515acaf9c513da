# SPDX-License-Identifier: MIT
"""The sheets of result_sheets.txt, which every front-end's tests read: (name, total amount,
rows of "length width thickness pieces price")."""
import os

FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'result_sheets.txt')


def sheets():
    with open(FILE, encoding='utf-8') as file:
        lines = [line for line in file.read().splitlines() if line and not line.startswith('#')]
    return [(name.strip(), total.strip(), [row.strip() for row in rows.split(';')])
            for name, total, rows in (line.split('|') for line in lines)]
