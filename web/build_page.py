#!/usr/bin/env python3
"""Writes the browser page: the template with the module, the page's scripts and the translations
put into it, so the page is one file that needs no network.

The page's scripts are ES modules that import from each other by relative address. A page opened
from a file:// address can load no module of its own, so they are joined here into one classic
script: each module runs in a function scope of its own, after the modules it imports from, its
imports become constants taken from those modules' exports, and nothing of them is global. Only
the forms the page's scripts use are understood (named imports and exports of functions, classes
and constants); anything else stops the build rather than turn into a page that differs from the
modules."""

import argparse
import base64
import json
import os
import re
import struct
import xml.etree.ElementTree as ElementTree


def read_translations(ts_path):
    """{context: {English source: translation}} of one .ts file; unfinished ones are left out."""
    contexts = {}
    for context in ElementTree.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            text = translation.text or ""
            if not text:
                continue
            contexts.setdefault(name, {})[message.findtext("source")] = text
    return contexts


def language_of(ts_path):
    match = re.search(r"_([a-z]{2})\.ts$", ts_path)
    if not match:
        raise SystemExit(f"build_page: no language in the name {ts_path}")
    return match.group(1)


IMPORT = re.compile(r'^import\s*(?:\{(?P<names>[^}]*)\}|\*\s*as\s+(?P<all>[A-Za-z_$][\w$]*))\s*'
                    r'from\s*"(?P<source>[^"]+)"\s*;?[ \t]*$', re.MULTILINE)
EXPORT_DECLARATION = re.compile(r'^export\s+(?=(?:async\s+function\*?|function\*?|class|const)\s+'
                                r'(?P<name>[A-Za-z_$][\w$]*))', re.MULTILINE)
EXPORT_LIST = re.compile(r'^export\s*\{(?P<names>[^}]*)\}\s*;?[ \t]*$', re.MULTILINE)
NAME = re.compile(r'^[A-Za-z_$][\w$]*$')
STRICT = re.compile(r'^"use strict";[ \t]*$', re.MULTILINE)


def fail(path, text):
    raise SystemExit(f"build_page: {path}: {text}")


def name_pairs(path, names):
    """[(outer, inner)] of a list such as "A, B as C"."""
    pairs = []
    for item in names.split(","):
        words = item.split()
        if not words:
            continue
        if len(words) == 1:
            words = [words[0], "as", words[0]]
        if len(words) != 3 or words[1] != "as" or not NAME.match(words[0]) or not NAME.match(words[2]):
            fail(path, f'cannot read "{item.strip()}" in an import or export list')
        pairs.append((words[0], words[2]))
    return pairs


def blank(match):
    """The text a statement is replaced by: its line breaks only, so the lines keep their numbers."""
    return "\n" * match.group(0).count("\n")


class Module:
    def __init__(self, path, text):
        self.path = os.path.normpath(path)
        self.imports = []  # (path, [(exported name, local name)] or the local name of them all)
        self.exports = []  # (exported name, local name)
        for match in IMPORT.finditer(text):
            source = os.path.normpath(os.path.join(os.path.dirname(self.path), match.group("source")))
            if not match.group("source").startswith("./"):
                fail(self.path, f'imports "{match.group("source")}"; the page\'s modules import only from ./')
            self.imports.append((source, match.group("all") or name_pairs(self.path, match.group("names"))))
        text = IMPORT.sub(blank, text)
        for match in EXPORT_LIST.finditer(text):
            self.exports += [(outer, inner) for inner, outer in name_pairs(self.path, match.group("names"))]
        text = EXPORT_LIST.sub(blank, text)
        self.exports += [(match.group("name"),) * 2 for match in EXPORT_DECLARATION.finditer(text)]
        text = EXPORT_DECLARATION.sub("", text)
        for left in re.finditer(r'^(import|export)\b.*$', text, re.MULTILINE):
            fail(self.path, f'cannot join "{left.group(0).strip()}" (only named imports and exports '
                            'of functions, classes and constants)')
        self.body = STRICT.sub("", text)
        self.binding = "module_" + re.sub(r"\W", "_", os.path.basename(self.path))


def ordered(modules):
    """The modules, each after those it imports from, otherwise in the order given."""
    by_path = {module.path: module for module in modules}
    done, visiting, order = set(), [], []

    def visit(module):
        if module.path in done:
            return
        if module.path in visiting:
            cycle = visiting[visiting.index(module.path):] + [module.path]
            fail(module.path, "the modules import each other in a circle: " + " -> ".join(cycle))
        visiting.append(module.path)
        for source, _ in module.imports:
            if source not in by_path:
                fail(module.path, f"imports {source}, which is not one of the page's scripts")
            visit(by_path[source])
        visiting.pop()
        done.add(module.path)
        order.append(module)

    for module in modules:
        visit(module)
    return order


def joined_modules(sources):
    """One classic script of the modules given as [(path, text)], which runs them as a browser
    would: each once, after those it imports from."""
    modules = [Module(path, text) for path, text in sources]
    bindings = [module.binding for module in modules]
    if len(set(bindings)) != len(bindings):
        raise SystemExit("build_page: two of the page's scripts have the same file name")
    exports = {module.path: dict(module.exports) for module in modules}
    parts = ['"use strict";', "(() => {"]
    for module in ordered(modules):
        # A function called plainly, not an arrow: in strict code its top level has no this, as a
        # module's has none.
        lines = [f"// {os.path.basename(module.path)}", f"const {module.binding} = (function () {{"]
        for source, names in module.imports:
            binding = "module_" + re.sub(r"\W", "_", os.path.basename(source))
            if isinstance(names, str):
                lines.append(f"const {names} = {binding};")
                continue
            for outer, _ in names:
                if outer not in exports[source]:
                    fail(module.path, f"imports {outer}, which {os.path.basename(source)} does not export")
            lines.append("const {" + ", ".join(f"{outer}: {inner}" for outer, inner in names) + f"}} = {binding};")
        lines.append(module.body.rstrip("\n"))
        lines.append("return Object.freeze({" + ", ".join(f"{outer}: {inner}" for outer, inner in module.exports)
                     + "});")
        lines.append("}());")
        parts.append("\n".join(lines))
    parts.append("})();")
    return "\n".join(parts) + "\n"


def in_ascii(script):
    """A script or a JSON text all in ASCII: a character beyond it becomes its escape, which a
    script, a JSON text and a regular expression read as the character itself. A page in ASCII
    alone is read by the browser as one-byte text, which its HTML parser and its script compiler
    go through much faster than the two-byte text that one other character makes of the whole
    page: on a slow computer, a tenth of the time the page takes to open."""
    def escaped(match):
        units = match.group(0).encode("utf-16-le")
        return "".join(f"\\u{unit:04x}" for unit in struct.unpack(f"<{len(units) // 2}H", units))
    return re.sub(r"[^\x00-\x7f]", escaped, script)


# Nearly all of the module's functions run as it starts: this comment has Chromium compile them
# with the script, in place of compiling each a second time when it is first called.
EAGER = "//# allFunctionsCalledOnLoad\n"


def script_text(text):
    """Text safe inside a <script> element."""
    return text.replace("</script", "<\\/script").replace("<!--", "<\\!--")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--script", required=True, action="append",
                        help="an ES module of the page; they are joined into one script, each after those it imports from")
    parser.add_argument("--module", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--score-key", required=True, help="the key setting the page's codes use")
    parser.add_argument("--assets", required=True, help="the folder of the pictures")
    parser.add_argument("ts_files", nargs="*")
    args = parser.parse_args()

    translations = {language_of(path): read_translations(path) for path in sorted(args.ts_files)}
    with open(args.template, encoding="utf-8") as f:
        page = f.read()
    with open(args.module, encoding="utf-8") as f:
        module = f.read()
    # The page decodes the module's WebAssembly itself from this text (page_start.js).
    if len(re.findall(r'"data:application/octet-stream;base64,[A-Za-z0-9+/=]+"', module)) != 1:
        raise SystemExit("build_page: the module must carry its WebAssembly as one base64 data: address")
    parts = {
        "@MODULE@": EAGER + in_ascii(module),
        "@SCRIPT@": in_ascii(joined_modules([(path, open(path, encoding="utf-8").read()) for path in args.script])),
        "@TRANSLATIONS@": json.dumps(translations, ensure_ascii=True, sort_keys=True),
        "@SCORE_KEY@": open(args.score_key, encoding="utf-8").read(),
    }
    for marker, picture in (("@ICON@", "icon.svg"), ("@EXPLOSION@", "explosion.svg"),
                            ("@TITLE_DIAGRAM@", "title_diagram.svg")):
        with open(os.path.join(args.assets, picture), "rb") as f:
            page = page.replace(marker, "data:image/svg+xml;base64," + base64.b64encode(f.read()).decode())
    for marker, text in parts.items():
        if page.count(marker) != 1:
            raise SystemExit(f"build_page: the template must hold {marker} once")
        page = page.replace(marker, script_text(text))

    os.makedirs(os.path.dirname(args.output), exist_ok=True)
    temporary = args.output + ".part"
    with open(temporary, "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(temporary, args.output)


if __name__ == "__main__":
    main()
