# SPDX-License-Identifier: MIT
"""Keeps the docs true: every relative link in the READMEs, CONTRIBUTING.md and docs/
resolves, and every name in backticks there that names a file or folder of the tree, or a
C++ name (`ns::Name`, `Name()`), is in the tree. Prints each that is not; fails if any.
Usage: docs.py [REPOSITORY]"""
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(__file__), '../..'))
# What a built or installed tree holds, and placeholders: no file of the checkout.
NOT_IN_TREE = re.compile(r'^(build|/|~|\.\./|\./build)|[<>*…{}$]|^node_modules|^https?:')
PATH = re.compile(r'^[\w@-][\w.@-]*(/[\w.@-]*)*$')
# What the builds write, which the docs name as the packages hold them.
BUILT = {'app.json', 'velmora.js', 'texts.js', 'pages/index/index', 'pages/index/texts.js',
         'smoke-x86.png', 'LICENSE.txt', 'README.txt'}
EXTENSION = re.compile(r'\.(sh|py|js|cpp|h|md|txt|json|cmake|wxml|wxss|png|svg|ico|nsi|rc|'
                       r'xml|webmanifest|html|in|c)$')
CPP_NAME = re.compile(r'^(?:[A-Za-z_]\w*::)+([A-Za-z_]\w*)(?:\(\))?$|^([A-Z]\w*)\(\)$')


def tracked():
    files = subprocess.run(['git', 'ls-files', '-z'], cwd=ROOT, capture_output=True,
                           text=True, check=True).stdout.split('\0')[:-1]
    folders = {os.path.dirname(f) for f in files}
    while '' in folders:
        folders.discard('')
    for folder in list(folders):
        while '/' in folder:
            folder = os.path.dirname(folder)
            folders.add(folder)
    return set(files), folders


def source_words(files):
    words = set()
    for name in files:
        if name.startswith('src/') and \
                name.endswith(('.cpp', '.h', '.js', '.py')):
            with open(os.path.join(ROOT, name), encoding='utf-8', errors='replace') as file:
                words.update(re.findall(r'\w+', file.read()))
    return words


def docs(files):
    return sorted(f for f in files if f.endswith('.md') and
                  (f.startswith('docs/') or f in ('README.md', 'README.en.md', 'CONTRIBUTING.md')))


def problems():
    files, folders = tracked()
    basenames = {os.path.basename(f) for f in files} | {os.path.basename(f) for f in folders}
    words = source_words(files)
    found = []
    for doc in docs(files):
        with open(os.path.join(ROOT, doc), encoding='utf-8') as file:
            text = file.read()
        here = os.path.dirname(doc)
        for target in re.findall(r'\]\(([^)\s]+)\)', text):
            target = target.split('#')[0]
            if not target or re.match(r'^[a-z]+:', target):
                continue
            path = os.path.normpath(os.path.join(here, target))
            if path not in files and path not in folders:
                found.append(f'{doc}: the link {target} leads nowhere')
        for code in re.findall(r'`([^`\n]+)`', text):
            name = code.split()[0] if code.split() else ''
            cpp = CPP_NAME.match(code)
            if cpp:
                if (cpp[1] or cpp[2]) not in words:
                    found.append(f'{doc}: `{code}` is no name in the sources')
            elif ('/' in name or EXTENSION.search(name)) and PATH.match(name) and \
                    not NOT_IN_TREE.search(name) and name not in BUILT:
                path = name.rstrip('/')
                if path not in files and path not in folders and \
                        os.path.normpath(os.path.join(here, path)) not in files and \
                        ('/' in path or path not in basenames):
                    found.append(f'{doc}: `{code}` names no file or folder of the tree')
    return found


def main():
    found = problems()
    for problem in found:
        print(problem, file=sys.stderr)
    print(f'docs: {len(found)} stale names or links')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
