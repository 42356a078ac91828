#!/usr/bin/env python3
"""Takes the code blocks out of the docs, so that the build compiles the files they show and a test loads the JSON.

A block opens with three or more backticks or tildes, and its opening line may name a language, in any case, then one
more word. A block whose opening line names a path after its language, such as ```cpp src/effects/physics/trap_door.h,
is that whole file. Every other JSON block is a scene, a template, a data asset or a component, unless its opening line
reads ```json fragment: then it is part of a file, and nothing loads it. Any other word after the language is refused.

A file that the tree already holds is the tree's own, as once a reader has followed a walk of the docs: it is built
with the tree, so its block is not written again (a class would then be described twice).

usage: docs_blocks.py list DOC...                 prints the path of each file that the docs show, one a line
       docs_blocks.py extract FOLDER TREE DOC...  writes each file block that TREE lacks to FOLDER/PATH, and each other
                                                  JSON example to FOLDER/content/docs/DOC_LINE.json
"""
import re
import shutil
import sys
from dataclasses import dataclass
from pathlib import Path

# Up to three spaces, then a run of backticks or tildes, then what the opening line adds.
OPENING = re.compile(r"^(?P<indent> {0,3})(?P<fence>`{3,}|~{3,})[ \t]*(?P<info>.*?)\s*$")
FRAGMENT = "fragment"
EXAMPLES = Path("content/docs")


@dataclass
class Block:
    """A fenced block: the line it opens on, its language in lower case, the words after it, and its text."""

    line: int
    language: str
    words: list
    text: str = ""


def opening(line):
    """The indent, the fence and the info string of an opening line, or None. A backtick fence's info string holds no
    backtick: such a line is code within a paragraph."""
    found = OPENING.match(line)
    if not found or (found["fence"][0] == "`" and "`" in found["info"]):
        return None
    return found["indent"], found["fence"], found["info"]


def closes(line, fence):
    """Whether the line closes a block that the fence opened: as many of its marks or more, and nothing else."""
    indent = len(line) - len(line.lstrip(" "))
    marks = line.strip()
    return indent <= 3 and len(marks) >= len(fence) and set(marks) == {fence[0]}


def blocks(doc):
    """Yields each fenced block of the doc."""
    numbered = enumerate(doc.read_text(encoding="utf-8").splitlines(), start=1)
    for number, line in numbered:
        opened = opening(line)
        if opened is None:
            continue
        indent, fence, info = opened
        words = info.split()
        block = Block(number, words[0].lower() if words else "", words[1:])
        for _, text in numbered:
            if closes(text, fence):
                break
            block.text += strip_indent(text, len(indent)) + "\n"
        else:
            sys.exit(f"{doc}:{number}: the block is never closed")
        yield block


def strip_indent(line, indent):
    """A line of a block without as many leading spaces as its fence had."""
    spaces = len(line) - len(line.lstrip(" "))
    return line[min(spaces, indent):]


def shown_path(doc, block):
    """The path below the folder that a block goes to, or None for a block that nothing takes out."""
    if not block.words:
        return EXAMPLES / f"{doc.stem}_{block.line}.json" if block.language == "json" else None
    if block.words == [FRAGMENT]:
        return None
    path = Path(block.words[0])
    if len(block.words) > 1 or not path.suffix:
        sys.exit(f"{doc}:{block.line}: an opening line names the language, then a path with its extension or "
                 f"'{FRAGMENT}', not {' '.join(block.words)!r}")
    if path.is_absolute() or ".." in path.parts:
        sys.exit(f"{doc}:{block.line}: a file block names a path inside the project, not {path}")
    return path


def files(docs):
    """Maps each path below the folder to the text that goes there, and to the place in the docs it comes from."""
    found = {}
    for doc in docs:
        for block in blocks(doc):
            path = shown_path(doc, block)
            if path is None:
                continue
            if path in found:
                sys.exit(f"{doc}:{block.line}: {path} is shown twice, also at {found[path][1]}")
            found[path] = (block.text, f"{doc}:{block.line}")
    return found


def main(arguments):
    if arguments[:1] == ["list"] and len(arguments) > 1:
        for path in files(Path(doc) for doc in arguments[1:]):
            print(path.as_posix())
    elif arguments[:1] == ["extract"] and len(arguments) > 3:
        extract(Path(arguments[1]), Path(arguments[2]), [Path(doc) for doc in arguments[3:]])
    else:
        sys.exit(__doc__)


def extract(folder, tree, docs):
    shutil.rmtree(folder, ignore_errors=True)
    for path, (text, _) in files(docs).items():
        if (tree / path).exists():
            continue
        (folder / path).parent.mkdir(parents=True, exist_ok=True)
        (folder / path).write_text(text, encoding="utf-8")

if __name__ == "__main__":
    main(sys.argv[1:])
