#!/usr/bin/env python3
"""Prints each type that src/ defines more than once in one namespace, with where; nothing when
every name is defined once. Run from the project's root: scripts/type_names.py

A type in an anonymous namespace belongs to its file alone; types nested in a type or a function
are left out."""
import pathlib
import re
import sys
from collections import defaultdict

NAMESPACE = re.compile(r'^\s*namespace ([\w:]*) ?\{')
# A name followed by "::" or "<" defines a member or a specialisation, not a type of the scope.
TYPE = re.compile(r'^(?:struct|class|union|enum class|enum) (\w+)(?![\w:<])(?: final)?(?: *:[^{;]*)? *\{')
TEXT = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|//.*')


def types_of(path):
    """(qualified name, line) of each type that the file defines at namespace scope."""
    blocks = []  # each open brace: a namespace's name, or None
    for number, line in enumerate(path.read_text(errors='replace').splitlines(), 1):
        code = TEXT.sub('""', line)
        opened = NAMESPACE.match(code)
        if all(block is not None for block in blocks) and (found := TYPE.match(code)):
            yield '::'.join(blocks + [found.group(1)]), number
        for brace in re.findall(r'[{}]', code):
            if brace == '}':
                if blocks:
                    blocks.pop()
            elif opened:
                blocks.append(opened.group(1) or f'({path})')
                opened = None
            else:
                blocks.append(None)


places = defaultdict(list)
for path in sorted(pathlib.Path('src').rglob('*')):
    if path.suffix in ('.h', '.cpp'):
        for name, number in types_of(path):
            places[name].append(f'{path}:{number}')

twice = {name: where for name, where in places.items() if len(where) > 1}
for name, where in sorted(twice.items()):
    print(name, *where, sep='\n  ')
sys.exit(1 if twice else 0)
