#!/usr/bin/env python3
"""Proposes the unity groups of cmake/unity.cmake, folder by folder.

Usage: scripts/unity-groups.py BUILD_DIR [TARGET...]

BUILD_DIR is a built tree configured without KORV_UNITY_BUILD (a Debug
build keeps the most symbols). For each target, a source joins a group only
when no name it defines for itself (at file level in an anonymous namespace
or static, by the text and by the object's local symbols) appears in another
source of the group, nor the other way round. Sources that define macros,
open a namespace for the rest of the file or include headers whose names
others define again stay alone, as do sources two targets of one folder
share. The output is the korv_unity_groups() calls to put in each folder's
CMakeLists.txt, to be read over before they replace the old ones.
"""
import collections
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GROUP_SIZE = 12
ALONE = re.compile(r'^(using namespace|#define|#undef|#include <(n?curses|term|ncursesw/\w+|asm/\w+)\.h>)', re.M)
NOT_NAMES = {'if', 'for', 'while', 'return', 'switch', 'sizeof', 'namespace', 'operator', 'static_assert',
             'template', 'decltype', 'alignof', 'noexcept', 'void', 'main'}


def own_names(source, obj):
    """The names a source defines for itself, by its text and by its object's local symbols."""
    text = open(source, errors='replace').read()
    names, anonymous = set(), False
    for line in text.splitlines():
        if re.match(r'namespace\s*\{', line):
            anonymous = True
        elif re.match(r'\}\s*//\s*namespace\s*$', line):
            anonymous = False
        elif (anonymous or line.startswith('static ')) and line and line[0] not in ' \t#}/{':
            kind = re.match(r'(?:struct|class|enum(?:\s+class)?|union)\s+(\w+)|using\s+(\w+)\s*=', line)
            if kind:
                names.add(kind.group(1) or kind.group(2))
            elif not re.match(r'using\s+[\w:]+::\w+\s*;|TEST', line):
                names.update(n for n in re.findall(r'(\w+)\s*[(={\[;]', line) if n not in NOT_NAMES)
    symbols = subprocess.run(['nm', '-C', '--defined-only', obj], capture_output=True, text=True).stdout
    for line in symbols.splitlines():
        parts = line.split(' ', 2)
        if len(parts) == 3 and (parts[1] in 'tdbr' or '(anonymous namespace)' in parts[2]):
            symbol = re.match(r'^((?:[\w:]+::|\(anonymous namespace\)::)*)([A-Za-z_]\w*)(?:\(|$)', parts[2])
            if symbol and 'testing::' not in symbol.group(1) and re.search(rf'\b{symbol.group(2)}\b', text):
                names.add(symbol.group(2))
    used = set(re.findall(r'\b[A-Za-z_]\w*\b', re.sub(r'//.*|"(?:[^"\\]|\\.)*"', '', text)))
    return names, used, bool(ALONE.search(text))


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    wanted = set(sys.argv[2:])
    by_target = collections.defaultdict(list)
    for entry in json.load(open(os.path.join(build, 'compile_commands.json'))):
        found = re.search(r' -o (\S*?)/?CMakeFiles/([^/]+)\.dir/(\S+)', entry['command'])
        if found and '/Unity/' not in found.group(3):
            by_target[(found.group(1), found.group(2))].append((entry['file'], os.path.join(build, found.group(0)[4:])))
    folder_sources = collections.Counter(
        (folder, source) for (folder, _), sources in by_target.items() for source, _ in sources)
    calls = collections.defaultdict(list)
    for (folder, target), sources in sorted(by_target.items()):
        if wanted and target not in wanted:
            continue
        info = {s: own_names(s, o) for s, o in sources if folder_sources[(folder, s)] == 1}
        groups = []
        for source in sorted(info, key=lambda s: (-len(info[s][0]), s)):
            names, used, alone = info[source]
            if alone:
                continue
            for group in groups:
                if len(group) < GROUP_SIZE and all(
                        not (names & (info[other][0] | info[other][1])) and not (info[other][0] & used)
                        for other in group):
                    group.append(source)
                    break
            else:
                groups.append([source])
        source_dir = os.path.join(ROOT, folder)
        lines = []
        for group in (g for g in groups if len(g) > 1):
            named = sorted(os.path.relpath(s, source_dir) for s in group)
            named = [n if not n.startswith('..') else '${PROJECT_SOURCE_DIR}/' + os.path.relpath(
                os.path.join(source_dir, n), ROOT) for n in named]
            lines.append('  GROUP ' + ' '.join(named))
        if lines:
            calls[folder].append(f'korv_unity_groups({target}\n' + '\n'.join(lines) + ')')
    for folder, folder_calls in sorted(calls.items()):
        print(f'# {folder}/CMakeLists.txt')
        print('\n'.join(folder_calls))


if __name__ == '__main__':
    main()
