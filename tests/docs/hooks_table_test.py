#!/usr/bin/env python3
"""The tables of hooks and calls in docs/architecture.md hold to the headers: each signature they show is declared there
as it is written, and every hook and every wait of the headers is in them. So does the table of what a component calls
most: each call is declared in the class and the header that its row names."""
import re
import sys
import unittest
from pathlib import Path

TREE = Path(__file__).resolve().parents[2]
SECTION = "### Hooks and calls"
CALLS_SECTION = "### Its object, its transform, time and the rest"
HEADERS = [TREE / "src/engine/scene/component.h", TREE / "src/engine/scene/routine.h"]
# What engine/engine.h does not bring, as the table of calls says.
NOT_BROUGHT = {"engine/device/store.h", "core/util/stored_values.h"}


def section(heading=SECTION):
    text = (TREE / "docs/architecture.md").read_text(encoding="utf-8")
    start = text.index(heading)
    return text[start:text.index("\n#", start + len(heading))]


def rows(heading=SECTION):
    """The cells of each table row whose first cell is code."""
    return [line.strip("| ").split(" | ") for line in section(heading).splitlines() if line.startswith("| `")]


def codes(cell):
    return re.findall(r"`([^`]+)`", cell)


def shown_signatures():
    """The code in the first cell of each table row."""
    return [code for row in rows() for code in codes(row[0])]


def as_declared(text):
    """Text as a declaration reads: one space between words, parameter names out of their comments."""
    text = re.sub(r"/\*|\*/|\b(?:virtual|inline) ", "", text)
    return re.sub(r"\s+", " ", text)


def declared():
    return as_declared(" ".join(header.read_text(encoding="utf-8") for header in HEADERS))


def body_of(header_text, class_name):
    """The definition of the class in the header, from its opening line to the end of its body."""
    opening = re.search(rf"^(?:class|struct) {class_name}\b[^;]*?{{", header_text, re.MULTILINE)
    if opening is None:
        return None
    end = header_text.index("\n};", opening.end())
    return header_text[opening.start():end]


def included_by(header, seen):
    """The tree's headers that a header brings, itself among them."""
    seen.add(header)
    for included in re.findall(r'^#include "([^"]+)"', (TREE / "src" / header).read_text(encoding="utf-8"), re.M):
        if included not in seen and (TREE / "src" / included).exists():
            included_by(included, seen)
    return seen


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


class CallsTable(unittest.TestCase):
    """Each row names its calls, then "`Class`, `header`" (or "none, `header`" for a free function)."""

    def test_each_call_is_declared_in_its_class_and_header_as_shown(self):
        shown = rows(CALLS_SECTION)
        self.assertGreater(len(shown), 10)
        for calls, where, _ in shown:
            place = codes(where)
            class_name = place[0] if len(place) == 2 else None
            header = TREE / "src" / place[-1]
            with self.subTest(where):
                self.assertTrue(header.exists(), header)
                text = header.read_text(encoding="utf-8")
                scope = body_of(text, class_name) if class_name else text
                self.assertIsNotNone(scope, f"{header} defines no {class_name}")
                for call in codes(calls):
                    with self.subTest(call):
                        self.assertRegex(as_declared(scope), re.escape(call) + r"[ ;{]")

    def test_engine_header_brings_every_header_but_those_said(self):
        brought = included_by("engine/engine.h", set())
        headers = {codes(where)[-1] for _, where, _ in rows(CALLS_SECTION)}
        self.assertIn("engine/scene/transform.h", headers)
        self.assertEqual(headers - brought, NOT_BROUGHT)

    def test_it_shows_what_a_component_needs_most(self):
        calls = " ".join(calls for calls, _, _ in rows(CALLS_SECTION))
        for name in ["GetSceneObject", "GetTransform", "SetLocalScale", "Delta", "Now", "GetComponent", "FindFirst",
                     "Info", "Range", "GetFloat", "SetFloat"]:
            with self.subTest(name):
                self.assertRegex(calls, rf"\b{name}\(")


if __name__ == "__main__":
    sys.exit(unittest.main())
