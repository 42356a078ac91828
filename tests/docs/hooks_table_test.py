#!/usr/bin/env python3
"""The tables of hooks and calls in docs/architecture.md hold to the headers: each signature they show is declared there
as it is written, and every hook and every wait of the headers is in them."""
import re
import sys
import unittest
from pathlib import Path

TREE = Path(__file__).resolve().parents[2]
SECTION = "### Hooks and calls"
HEADERS = [TREE / "src/engine/scene/component.h", TREE / "src/engine/scene/routine.h"]


def section():
    text = (TREE / "docs/architecture.md").read_text(encoding="utf-8")
    start = text.index(SECTION)
    return text[start:text.index("\n#", start + len(SECTION))]


def shown_signatures():
    """The code in the first cell of each table row."""
    rows = [line for line in section().splitlines() if line.startswith("| `")]
    return [code for row in rows for code in re.findall(r"`([^`]+)`", row.split(" | ")[0])]


def declared():
    """The headers' text as a declaration reads: one space between words, parameter names out of their comments."""
    text = " ".join(header.read_text(encoding="utf-8") for header in HEADERS)
    text = re.sub(r"/\*|\*/|\b(?:virtual|inline) ", "", text)
    return re.sub(r"\s+", " ", text)


class HooksTable(unittest.TestCase):
    def test_each_signature_is_declared_as_shown(self):
        signatures = shown_signatures()
        self.assertGreater(len(signatures), 20)
        for signature in signatures:
            with self.subTest(signature):
                self.assertRegex(declared(), re.escape(signature) + r"[ ;{]")

    def test_every_hook_and_wait_is_shown(self):
        component = (TREE / "src/engine/scene/component.h").read_text(encoding="utf-8")
        own = component[component.index("class Component "):component.index("class BuiltInComponent ")]
        hooks = re.findall(r"virtual void (\w+)\(", own)
        waits = re.findall(r"^(?:inline )?Wait (\w+)\(", HEADERS[1].read_text(encoding="utf-8"), re.MULTILINE)
        self.assertIn("EachFrame", hooks)
        self.assertIn("Seconds", waits)
        for name in hooks + waits:
            with self.subTest(name):
                self.assertRegex(section(), rf"`(?:\w+ )?{name}\b")


if __name__ == "__main__":
    sys.exit(unittest.main())
