#!/usr/bin/env python3
"""Writes the browser page: the template with the module, the page script and the translations
put into it, so the page is one file that needs no network."""

import argparse
import base64
import json
import os
import re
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


def script_text(text):
    """Text safe inside a <script> element."""
    return text.replace("</script", "<\\/script").replace("<!--", "<\\!--")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", required=True)
    parser.add_argument("--script", required=True, action="append",
                        help="a script of the page; several are joined in the order given")
    parser.add_argument("--module", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--score-key", required=True, help="the key setting the page's codes use")
    parser.add_argument("--assets", required=True, help="the folder of the pictures")
    parser.add_argument("ts_files", nargs="*")
    args = parser.parse_args()

    translations = {language_of(path): read_translations(path) for path in sorted(args.ts_files)}
    with open(args.template, encoding="utf-8") as f:
        page = f.read()
    parts = {
        "@MODULE@": open(args.module, encoding="utf-8").read(),
        "@SCRIPT@": "\n".join(open(path, encoding="utf-8").read() for path in args.script),
        "@TRANSLATIONS@": json.dumps(translations, ensure_ascii=False, sort_keys=True),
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
