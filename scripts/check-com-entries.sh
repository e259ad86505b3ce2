#!/usr/bin/env bash
# Fails unless every entry through which a host can call the library runs its whole body inside CatchAll, so that no
# exception can reach the host. The entries are the methods of our COM objects, marked by their calling convention
# (STDMETHODIMP, STDMETHODIMP_(T), STDMETHODCALLTYPE), and the functions that the library exports (STDAPI, and each
# name that a module definition file exports). The body of each must be `return CatchAll(...);` alone.
#
# One rule, named where it applies, exempts an AddRef or Release whose body cannot throw: it only counts, answers a
# number, forwards to another AddRef or Release, or deletes the object at the last release.
#
# It fails as well on what it cannot read, so that nothing slips past it: a method of a COM interface, ours or the
# platform's, that a class of ours declares or defines without the calling convention; a COM method declared with it
# and defined without it; a marked name that is neither declared nor defined; an export without a definition; a
# comment, a literal or a bracket that does not end; a file that is not text.
#
#   check-com-entries.sh                  the library's COM folders, src/dxplugin and src/product
#   check-com-entries.sh PATH...          those files and folders instead
#   check-com-entries.sh --list [PATH...] also tells how each entry passed
#   check-com-entries.sh --fixtures DIR   each file or folder in DIR must fail with the text that its "expect:" line
#                                         gives, and the library's folders must pass
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

exec python3 - "$0" "$root" "$@" <<'PYTHON'
import pathlib, re, subprocess, sys

MARKER = r'\b(STDMETHODIMP_|STDMETHODIMP|STDMETHODCALLTYPE|STDAPI_|STDAPI|__stdcall)\b'
SOURCES = {'.cpp', '.h', '.hpp', '.inl'}
PLATFORM_HEADERS = ['/usr/share/mingw-w64/include', '/usr/x86_64-w64-mingw32/include']
QUALIFIERS = re.compile(r'(?:\s|\bconst\b|\bnoexcept\b(?:\s*\([^()]*\))?|\boverride\b|\bfinal\b|\bthrow\s*\(\s*\))*')
REFERENCE_RULE = 'exempt as a reference count that cannot throw'


class Unreadable(Exception):
    pass


def line_of(text, at):
    return text.count('\n', 0, at) + 1


def blank(text):
    """The text with its comments and literals turned to spaces and its macro lines joined, lines kept: brackets can
    be counted in it, and the body of a macro reads as code."""
    out, at = [], 0
    start = re.compile(r'//|/\*|R"([^(\s\\]{0,16})\(|"|\'|\\\n')
    while found := start.search(text, at):
        out.append(text[at:found.start()])
        token = found.group()
        if token == '\\\n':
            out.append(' \n')
            at = found.end()
            continue
        if token == '//':
            end = text.find('\n', found.end())
            end = len(text) if end < 0 else end
        elif token == '/*' or token.startswith('R"'):
            closing = '*/' if token == '/*' else ')' + found.group(1) + '"'
            end = text.find(closing, found.end())
            if end < 0:
                raise Unreadable(f'line {line_of(text, found.start())}: a comment or raw literal does not end')
            end += len(closing)
        else:
            step = re.compile(r'[^\\\n' + token + r']*(?:\\.[^\\\n' + token + r']*)*' + token).match(text, found.end())
            if not step:
                raise Unreadable(f'line {line_of(text, found.start())}: a literal does not end on its line')
            end = step.end()
        out.append(re.sub(r'[^\n]', ' ', text[found.start():end]))
        at = end
    out.append(text[at:])
    return ''.join(out)


def closing(code, start):
    """Where the bracket at `start` closes."""
    opening = code[start]
    pair = {'(': ')', '{': '}', '<': '>'}[opening]
    depth = 0
    for at in range(start, len(code)):
        depth += (code[at] == opening) - (code[at] == pair)
        if depth == 0:
            return at
    raise Unreadable(f'line {line_of(code, start)}: "{opening}" is never closed')


def head_before(code, at):
    """The text from the end of the last statement or brace up to `at`."""
    return code[max(code.rfind(c, 0, at) for c in ';{}') + 1:at]


def enclosing_class(code, at):
    """The class in whose body `at` lies, or None at namespace level and inside functions."""
    depth = 0
    for scan in range(at - 1, -1, -1):
        if code[scan] == '}':
            depth += 1
        elif code[scan] == '{':
            if depth == 0:
                head = re.sub(r'\[\[.*?\]\]|alignas\s*\([^()]*\)', ' ', head_before(code, scan))
                named = re.search(r'\b(?:class|struct)\s+(\w+)[^()]*$', head)
                return named.group(1) if named else None
            depth -= 1
    return None


class Entry:
    def __init__(self, path, code, at, name, body=None):
        self.where = f'{path}:{line_of(code, at)}'
        self.name = name
        self.short = name.split('::')[-1]
        scope = name.split('::')[-2] if '::' in name else None
        self.owner = scope or enclosing_class(code, at)
        self.body = body
        self.pure = False


def signature_end(code, opening):
    """After the parameters that open at `opening` and the qualifiers that follow them."""
    return QUALIFIERS.match(code, closing(code, opening) + 1).end()


def read_marked(path, code):
    """The definitions and declarations that carry a COM calling convention."""
    definitions, declarations = [], []
    for marker in re.finditer(MARKER, code):
        word, at = marker.group(1), marker.end()
        if word.endswith('_'):
            typed = re.compile(r'\s*\(').match(code, at)
            if not typed:
                raise Unreadable(f'line {line_of(code, at)}: {word} without its type')
            at = closing(code, typed.end() - 1) + 1
        if re.match(r'\s*(?:\w+\s*::\s*)*\*', code[at:]):
            continue  # a pointer to a COM method, not one
        named = re.compile(r'\s*((?:\w+\s*::\s*)*~?\w+)\s*\(').match(code, at)
        if not named:
            raise Unreadable(f'line {line_of(code, at)}: cannot read what {word} marks')
        name = re.sub(r'\s+', '', named.group(1))
        after = signature_end(code, named.end() - 1)
        if code.startswith('{', after):
            body = ' '.join(code[after + 1:closing(code, after)].split())
            definitions.append(Entry(path, code, marker.start(), name, body))
        elif code.startswith(';', after) or re.match(r'=\s*0\b|PURE\b', code[after:]):
            declarations.append(Entry(path, code, marker.start(), name))
            declarations[-1].pure = not code.startswith(';', after)
        elif not re.match(r'=\s*(?:delete|default)\b', code[after:]):
            raise Unreadable(f'line {line_of(code, at)}: cannot tell whether {name} is declared or defined here')
    return definitions, declarations


def read_unmarked(path, code, methods_of):
    """Declarations and definitions, in a class of ours, of a method of one of its COM interfaces without the calling
    convention, which the compiler accepts on 64-bit Windows and this script would miss."""
    found = []
    for named in re.finditer(r'((?:\b\w+\s*::\s*)*)\b(~?\w+)\s*\(', code):
        ahead = code[max(0, named.start() - 60):named.start()]
        if re.search(MARKER + r'(?:\s*\([^()]*\))?\s*$', ahead) or re.search(r'(?:[.>]|\breturn|\bnew)\s*$', ahead):
            continue
        entry = Entry(path, code, named.start(), re.sub(r'\s+', '', named.group(1)) + named.group(2))
        if entry.short not in methods_of(entry.owner):
            continue
        try:
            after = signature_end(code, named.end() - 1)
        except Unreadable:
            continue
        declared = code.startswith(';', after) and not named.group(1) and re.search(r'\w', head_before(code,
                                                                                                      named.start()))
        if code.startswith('{', after) or declared or re.match(r'=\s*0\b', code[after:]):
            found.append(entry)
    return found


def read_platform_interfaces():
    """Each COM interface of the platform's headers: its base and the names of its methods."""
    folder = next((pathlib.Path(p) for p in PLATFORM_HEADERS if pathlib.Path(p, 'unknwn.h').is_file()), None)
    if not folder:
        raise Unreadable('the platform\'s COM headers are not in ' + ' or '.join(PLATFORM_HEADERS))
    interfaces = {}
    for header in folder.glob('*.h'):
        text = header.read_text(errors='replace')
        for face in re.finditer(r'^(\w+) : public (\w+)\n\{(.*?)^\};', text, re.M | re.S):
            interfaces[face.group(1)] = ([face.group(2)], re.findall(r'STDMETHODCALLTYPE\s+(\w+)\s*\(', face.group(3)))
    interfaces['IUnknown'] = ([], ['QueryInterface', 'AddRef', 'Release'])
    return interfaces


def read_classes(code):
    """Each class of a file: the names in its list of bases, template arguments among them."""
    classes = {}
    for head in re.finditer(r'\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:([^;{}()]*)\{', code):
        classes[head.group(1)] = re.findall(r'\b\w+\b', head.group(2))
    return classes


def passes(entry):
    """How an entry passes, or None if it does not."""
    body = entry.body
    guard = re.match(r'return CatchAll\s*\(', body)
    if guard and re.fullmatch(r'\s*;', body[closing(body, guard.end() - 1) + 1:]):
        return 'guarded'
    if entry.short in ('AddRef', 'Release'):
        step = r'\+\+' if entry.short == 'AddRef' else '--'
        forward = r'return (?:(?:this ?-> ?)?\w+(?:\(\))? ?(?:\.|->) ?)*(?:NonDelegating)?' + entry.short + r'\(\);'
        count = r'return (?:\d+|' + step + r'\w+);'
        last = r'const ULONG (\w+) = --\w+; if \(\1 == 0\) delete (?:this|static_cast<\w+ ?\*>\(this\)); return \1;'
        if any(re.fullmatch(rule, body) for rule in (forward, count, last)):
            return REFERENCE_RULE
    return None


def exported_names(text):
    names, exporting = [], False
    for line in text.splitlines():
        words = line.split(';')[0].split()
        if words and words[0] == 'EXPORTS':
            exporting, words = True, words[1:]
        elif words and words[0] in ('LIBRARY', 'NAME', 'SECTIONS', 'HEAPSIZE', 'STACKSIZE', 'VERSION'):
            exporting = False
        if exporting and words:
            names.append(re.split(r'[=@]', words[0])[0])
    return names


def check(paths, listing):
    files = []
    for given in map(pathlib.Path, paths):
        if given.is_dir():
            files += sorted(p for p in given.rglob('*') if p.suffix in SOURCES | {'.def'} and p.is_file())
        elif given.is_file():
            files.append(given)
        else:
            raise Unreadable(f'{given}: no such file or folder')

    problems, codes, exports = [], {}, []
    for path in files:
        try:
            text = path.read_text(encoding='utf-8')
            if path.suffix == '.def':
                exports += [(path, name) for name in exported_names(text)]
            else:
                codes[path] = blank(text)
        except (Unreadable, UnicodeDecodeError) as error:
            problems.append(f'{path}: {error}')
    if not files:
        raise Unreadable('no source to check in ' + ' '.join(paths))

    definitions, declarations, classes = [], [], {}
    for path, code in codes.items():
        try:
            found, declared = read_marked(path, code)
            definitions += found
            declarations += declared
            classes.update(read_classes(code))
        except Unreadable as error:
            problems.append(f'{path}: {error}')

    for entry in definitions:
        how = passes(entry)
        if not how:
            problems.append(f'{entry.where}: {entry.name} runs outside CatchAll: its body must be '
                            '"return CatchAll(...);" alone')
        elif listing:
            print(f'{entry.where}: {entry.name}: {how}')

    defined = {(e.owner, e.short) for e in definitions}
    for entry in declarations:
        if entry.owner and not entry.pure and (entry.owner, entry.short) not in defined:
            problems.append(f'{entry.where}: {entry.owner}::{entry.short} is declared as a COM method, but no '
                            'definition of it carries the calling convention')

    interfaces = read_platform_interfaces()
    for name, bases in classes.items():
        ours = [e.short for e in declarations if e.owner == name]
        if re.match(r'I[A-Z]', name):
            interfaces[name] = (bases, ours)
    known = {}

    def methods_of(name, seen=()):
        if name not in known:
            names = set(interfaces[name][1]) if name in interfaces else set()
            for base in interfaces.get(name, (classes.get(name, []), []))[0]:
                if base not in seen and (base in interfaces or base in classes):
                    names |= methods_of(base, seen + (name,))
            known[name] = names
        return known[name]

    for path, code in codes.items():
        try:
            for entry in read_unmarked(path, code, lambda owner: methods_of(owner) if owner else set()):
                if not re.match(r'I[A-Z]', entry.owner or ''):
                    problems.append(f'{entry.where}: {entry.owner}::{entry.short} is a COM method without its '
                                    'calling convention')
        except Unreadable as error:
            problems.append(f'{path}: {error}')

    for path, name in exports:
        if not any(e.name == name for e in definitions):
            problems.append(f'{path}: {name} is exported, but no definition of it with STDAPI was found')

    for problem in problems:
        print(problem)
    return 1 if problems else 0


def fixtures(folder, script):
    status = 0
    for case in sorted(pathlib.Path(folder).iterdir()):
        texts = [p.read_text() for p in ([case] if case.is_file() else sorted(case.rglob('*'))) if p.is_file()]
        expected = [m.group(1).strip() for text in texts for m in re.finditer(r'expect: (.*)', text)]
        if len(expected) != 1:
            print(f'{case}: a fixture names one "expect:" text')
            status = 1
            continue
        run = subprocess.run(['bash', script, str(case)], capture_output=True, text=True)
        if run.returncode == 0 or expected[0] not in run.stdout:
            print(f'{case}: should fail with "{expected[0]}", but gave {run.returncode}:\n{run.stdout}{run.stderr}')
            status = 1
        else:
            print(f'{case.name}: fails as it should')
    return status


def main(script, root, *arguments):
    listing = '--list' in arguments
    arguments = [a for a in arguments if a != '--list']
    library = [f'{root}/src/dxplugin', f'{root}/src/product']
    try:
        if arguments[:1] == ['--fixtures']:
            return fixtures(arguments[1], script) | check(library, False)
        return check(arguments or library, listing)
    except Unreadable as error:
        print(error)
        return 1


sys.exit(main(*sys.argv[1:]))
PYTHON
