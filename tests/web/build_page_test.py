#!/usr/bin/env python3
"""The page's ES modules joined into one script by build_page.py: run by node, the joined script
does what the modules do as modules, and what it cannot join stops the build."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import build_page  # noqa: E402

NODE = os.environ.get("ASTRODRIFT_NODE", "node")


def run_joined(modules):
    """What the joined script of {file name: text} prints, the modules given in file name order."""
    script = build_page.joined_modules([(os.path.join("/page", name), text)
                                        for name, text in sorted(modules.items())])
    with tempfile.NamedTemporaryFile("w", suffix=".js", delete=False) as f:
        f.write(script)
    try:
        return subprocess.run([NODE, f.name], capture_output=True, text=True, check=True).stdout
    finally:
        os.remove(f.name)


class JoinedModules(unittest.TestCase):
    def test_each_module_runs_once_after_those_it_imports_from(self):
        printed = run_joined({
            "a_start.js": 'import {Twice, Name as Called} from "./c_twice.js";\n'
                          'import {Base} from "./b_base.js";\n'
                          'console.log(Called, Twice(Base));\n',
            "b_base.js": 'console.log("base");\nexport const Base = 21;\n',
            "c_twice.js": 'import {Base} from "./b_base.js";\n'
                          'console.log("twice", Base);\n'
                          'export function Twice(x) { return 2 * x; }\n'
                          'const local = "twice";\nexport {local as Name};\n',
        })
        self.assertEqual(printed, "base\ntwice 21\ntwice 42\n")

    def test_a_module_keeps_its_names_to_itself_and_runs_strict(self):
        printed = run_joined({
            "a.js": 'const hidden = 1;\nexport class Shape {}\n',
            "b.js": 'import * as a from "./a.js";\n'
                    'console.log(typeof hidden, typeof a.Shape, Object.keys(a).join(), Object.isFrozen(a));\n'
                    'try { undeclared = 1; } catch (error) { console.log(error.name); }\n',
        })
        self.assertEqual(printed, "undefined function Shape true\nReferenceError\n")

    def test_a_statement_keeps_its_line(self):
        text = 'import {X} from "./b.js";\n\nexport function Y() {}\nconsole.log(X);\n'
        body = build_page.Module("/page/a.js", text).body
        self.assertEqual(body.splitlines()[2:], ["function Y() {}", "console.log(X);"])

    def test_what_cannot_be_joined_stops_the_build(self):
        cases = {
            "a default export": {"a.js": "export default 1;\n"},
            "an exported variable": {"a.js": "export let a = 1;\n"},
            "an import from elsewhere": {"a.js": 'import {A} from "https://example.org/a.js";\n'},
            "an import of no page script": {"a.js": 'import {A} from "./missing.js";\n'},
            "an import of a name not exported": {"a.js": 'import {B} from "./b.js";\n',
                                                 "b.js": "export const A = 1;\n"},
            "modules importing each other": {"a.js": 'import {B} from "./b.js";\nexport const A = 1;\n',
                                             "b.js": 'import {A} from "./a.js";\nexport const B = 1;\n'},
        }
        for case, modules in cases.items():
            with self.subTest(case), self.assertRaises(SystemExit):
                build_page.joined_modules([(os.path.join("/page", name), text)
                                           for name, text in modules.items()])


if __name__ == "__main__":
    unittest.main()
