#!/usr/bin/env python3
"""Takes the code blocks out of the docs, so that the build compiles the files they show and a test loads the JSON.

A block whose opening line names a path after its language, such as ```cpp src/effects/physics/trap_door.h, is that
whole file. Every other JSON block is a scene, a template, a data asset or a component, unless its opening line reads
```json fragment: then it is part of a file, and nothing loads it.

usage: docs_blocks.py list FOLDER DOC...     prints the files that extract writes, one a line
       docs_blocks.py extract FOLDER DOC...  writes each file block to FOLDER/PATH, and each other JSON example to
                                             FOLDER/content/docs/DOC_LINE.json
"""
import re
import shutil
import sys
from pathlib import Path

FENCE = re.compile(r"^```(\w*)\s*(.*?)\s*$")
FRAGMENT = "fragment"
EXAMPLES = Path("content/docs")


def blocks(doc):
    """Yields (language, what the opening line adds, its line number, the text) for each fenced block."""
    opened = None
    lines = []
    for number, line in enumerate(doc.read_text(encoding="utf-8").splitlines(), start=1):
        fence = FENCE.match(line)
        if opened is None and fence and fence.group(1):
            opened = (fence.group(1), fence.group(2), number)
            lines = []
        elif opened is not None and line.rstrip() == "```":
            yield (*opened, "".join(text + "\n" for text in lines))
            opened = None
        elif opened is not None:
            lines.append(line)
    if opened is not None:
        sys.exit(f"{doc}:{opened[2]}: the block is never closed")


def files(docs):
    """Maps each path below the folder to the text that goes there, and to the place in the docs it comes from."""
    found = {}
    for doc in docs:
        for language, words, line, text in blocks(doc):
            if words and words != FRAGMENT:
                path = Path(words)
            elif language == "json" and words != FRAGMENT:
                path = EXAMPLES / f"{doc.stem}_{line}.json"
            else:
                continue
            if path.is_absolute() or ".." in path.parts:
                sys.exit(f"{doc}:{line}: a file block names a path inside the project, not {path}")
            if path in found:
                sys.exit(f"{doc}:{line}: {path} is shown twice, also at {found[path][1]}")
            found[path] = (text, f"{doc}:{line}")
    return found


def main(arguments):
    if len(arguments) < 2 or arguments[0] not in ("list", "extract"):
        sys.exit(__doc__)
    command, folder = arguments[0], Path(arguments[1])
    shown = files([Path(doc) for doc in arguments[2:]])
    if command == "list":
        for path in shown:
            print((folder / path).as_posix())
        return
    shutil.rmtree(folder, ignore_errors=True)
    for path, (text, _) in shown.items():
        (folder / path).parent.mkdir(parents=True, exist_ok=True)
        (folder / path).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
