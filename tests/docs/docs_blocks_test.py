#!/usr/bin/env python3
"""What docs_blocks.py takes out of a doc: every fence form, the opening lines it refuses, and files the tree holds."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"
sys.path.insert(0, str(TOOLS))
import docs_blocks  # noqa: E402


def run_docs_blocks(*arguments):
    return subprocess.run([sys.executable, TOOLS / "docs_blocks.py", *arguments], capture_output=True, text=True)


class DocsBlocks(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.doc = self.root / "guide.md"

    def shown(self, text):
        """The paths that the doc's blocks go to."""
        self.doc.write_text(text)
        return [path.as_posix() for path in docs_blocks.files([self.doc])]

    def test_each_fence_form_is_read(self):
        # (what the doc holds, the paths it shows: a JSON example is content/docs/guide_LINE.json)
        cases = [
            ("```json\n{}\n```\n", ["content/docs/guide_1.json"]),
            ("``` json\n{}\n```\n", ["content/docs/guide_1.json"]),
            ("```JSON\n{}\n```\n", ["content/docs/guide_1.json"]),
            ("~~~json\n{}\n~~~\n", ["content/docs/guide_1.json"]),
            ("~~~~ Json\n{}\n~~~~~\n", ["content/docs/guide_1.json"]),
            ("   ```json\n   {}\n   ```\n", ["content/docs/guide_1.json"]),
            ("```json fragment\n\"a\": 1\n```\n", []),
            ("```cpp  src/a/b.h \n#pragma once\n```\n", ["src/a/b.h"]),
            ("~~~ CPP src/a/b.cpp\n~~~\n", ["src/a/b.cpp"]),
            ("```sh\nls\n```\n", []),
            # A block without a language is a block too: what it holds opens nothing.
            ("~~~\n```json\n~~~\n", []),
            ("```\n~~~json\n```\n", []),
            # A fence closes only on its own mark, at least as many of them, and nothing else on the line.
            ("````json\n```\n````\n", ["content/docs/guide_1.json"]),
            ("```json\n~~~\n``` not yet\n```\n", ["content/docs/guide_1.json"]),
            # Code within a paragraph, and a fence indented as code, open nothing.
            ("Run ```json x``` here.\n", []),
            ("    ```json\n    {}\n    ```\n", []),
        ]
        for text, paths in cases:
            with self.subTest(text):
                self.assertEqual(self.shown(text), paths)

    def test_an_opening_line_that_is_not_understood_is_refused_with_its_place(self):
        cases = [
            ("```json an example\n{}\n```\n", 1),
            ("text\n\n~~~cpp example\n~~~\n", 3),
            ("```cpp src/a.h src/b.h\n```\n", 1),
            ("```cpp /etc/a.h\n```\n", 1),
            ("```cpp ../a.h\n```\n", 1),
            ("```json\n{}\n", 1),
        ]
        for text, line in cases:
            with self.subTest(text):
                with self.assertRaises(SystemExit) as refused:
                    self.shown(text)
                self.assertTrue(str(refused.exception.code).startswith(f"{self.doc}:{line}: "), refused.exception)

    def test_the_text_of_a_block_loses_the_indent_of_its_fence(self):
        self.doc.write_text("  ```json content/a.json\n  {\n    \"b\": 1\n }\n  ```\n")
        extracted = run_docs_blocks("extract", self.root / "out", self.root / "tree", self.doc)
        self.assertEqual(extracted.returncode, 0, extracted.stderr)
        self.assertEqual((self.root / "out" / "content" / "a.json").read_text(), "{\n  \"b\": 1\n}\n")

    def test_a_file_that_the_tree_holds_is_left_to_the_tree(self):
        self.doc.write_text("```cpp src/a.h\n#pragma once\n```\n\n```cpp src/a.cpp\n#include \"a.h\"\n```\n")
        (self.root / "tree" / "src").mkdir(parents=True)
        (self.root / "tree" / "src" / "a.h").write_text("#pragma once\n")
        extracted = run_docs_blocks("extract", self.root / "out", self.root / "tree", self.doc)
        self.assertEqual(extracted.returncode, 0, extracted.stderr)
        written = sorted(path.relative_to(self.root / "out").as_posix() for path in (self.root / "out").rglob("*.*"))
        self.assertEqual(written, ["src/a.cpp"])


if __name__ == "__main__":
    sys.exit(unittest.main())
