#!/usr/bin/env python3
"""Checks that the user guide's message tables hold every text the module can
show: its message boxes, its questions and both panels' status lines.

The module's texts are the string literals its sources hand to the calls that
show them (message boxes, questions, status lines, bar texts), the literals
its own constants of such texts hold, every literal that begins a message box
("Dirvane Error:", "Dirvane:", ...), and the reasons a failed save names.
A text built from pieces around a number or a path is checked piece by piece.
Each must stand inside a code span of the guide's section "Messages".

usage: guide_lists_every_message.py SOURCE_ROOT GUIDE
"""
import pathlib
import re
import sys

SHOWING_CALLS = ("ShowError", "AskOkCancel", "AskYesNoCancel", "SetStatus", "SetCreateStatus", "DrawBarText", "Refuse")
MESSAGE_BEGINNINGS = ("Dirvane Error:", "Dirvane Warning:", "Dirvane:")
# Functions outside the plug-in whose returned texts a message shows whole.
SHOWN_RETURNS = (("src/core/settings/settings_files.cpp", "FaultReason"),)

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
TEXT_CONSTANT = re.compile(r'\b(\w*(?:Status|Message)\w*)\s*(?:\[\])?\s*=\s*"((?:[^"\\\n]|\\.)*)"')


def unescape(literal):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), literal)


def call_arguments(source, name):
    """The text between the parentheses of each call of NAME."""
    for match in re.finditer(r'\b' + name + r'\s*\(', source):
        depth, at = 1, match.end()
        while depth and at < len(source):
            depth += {"(": 1, ")": -1}.get(source[at], 0)
            at += 1
        yield source[match.end():at - 1]


def function_body(source, name):
    match = re.search(r'\b' + name + r'\s*\([^)]*\)\s*\{', source)
    if not match:
        sys.exit(f"no function {name} found")
    depth, at = 1, match.end()
    while depth:
        depth += {"{": 1, "}": -1}.get(source[at], 0)
        at += 1
    return source[match.end():at - 1]


def shown_texts(root):
    texts = {}
    constants = {}
    plugin_sources = sorted((root / "src/plugin").rglob("*.[ch]*"))
    for path in plugin_sources:
        source = path.read_text(encoding="utf-8")
        for name, literal in TEXT_CONSTANT.findall(source):
            constants[name] = unescape(literal)
    for path in plugin_sources:
        source = path.read_text(encoding="utf-8")
        where = str(path.relative_to(root))
        for literal in LITERAL.findall(source):
            if unescape(literal).startswith(MESSAGE_BEGINNINGS):
                texts.setdefault(unescape(literal), where)
        for call in SHOWING_CALLS:
            for arguments in call_arguments(source, call):
                for literal in LITERAL.findall(arguments):
                    texts.setdefault(unescape(literal), where)
                for name in re.findall(r'\b\w+\b', LITERAL.sub("", arguments)):
                    if name in constants:
                        texts.setdefault(constants[name], where)
        for name, text in constants.items():
            if re.search(r'\b' + name + r'\b', source):
                texts.setdefault(text, where)
    for file, function in SHOWN_RETURNS:
        body = function_body((root / file).read_text(encoding="utf-8"), function)
        for literal in LITERAL.findall(body):
            texts.setdefault(unescape(literal), file)
    return texts


def guide_code_spans(guide):
    text = guide.read_text(encoding="utf-8")
    section = text[text.index("\n## Messages\n"):]
    return re.findall(r'`([^`\n]+)`', section)


def main():
    root, guide = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    spans = guide_code_spans(guide)
    texts = shown_texts(root)
    missing = []
    for text, where in sorted(texts.items()):
        pieces = [piece for piece in (p.strip() for p in text.split("\n")) if len(piece) > 2]
        for piece in pieces:
            if not any(piece in span for span in spans):
                missing.append(f"{where}: '{piece}' is not in the guide's message tables")
    for line in missing:
        print(line)
    print(f"{len(texts)} texts the module shows; {len(missing)} missing from the guide")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
