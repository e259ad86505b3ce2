#!/usr/bin/env bash
# Fails when a COM method of the DirectX binding runs code outside CatchAll, through which an exception could reach
# the host. AddRef and Release, a method that only answers a constant and one that only passes the call on to
# QueryInterface need none.
set -euo pipefail
cd "$(dirname "$0")/../src/dxplugin"

python3 - <<'PYTHON'
import pathlib, re, sys

def matching(text, start, opening, closing):
    depth = 0
    for at in range(start, len(text)):
        depth += {opening: 1, closing: -1}.get(text[at], 0)
        if depth == 0:
            return at
    return len(text)

status = 0
for path in sorted(pathlib.Path('.').rglob('*.[ch]*')):
    text = path.read_text()
    for method in re.finditer(r'\bSTDMETHODIMP\s+([\w:]+)\s*\(', text):
        after = matching(text, method.end() - 1, '(', ')') + 1
        body_start = re.compile(r'[{;]').search(text, after)
        if not body_start or body_start.group() == ';':
            continue
        body = text[body_start.start() + 1:matching(text, body_start.start(), '{', '}')]
        body = re.sub(r'\\\n', '\n', body).strip()
        if 'CatchAll(' in body or re.fullmatch(r'return [A-Z_0-9]+;', body) or \
                re.fullmatch(r'return [\w>.()-]*QueryInterface\(iid, object\);', body):
            continue
        line = text.count('\n', 0, method.start()) + 1
        print(f'src/dxplugin/{path}:{line}: {method.group(1)} runs outside CatchAll')
        status = 1
sys.exit(status)
PYTHON
