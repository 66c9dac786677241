#!/usr/bin/python3
"""Generates every image, text and sound resource under resources/.

Run from anywhere: python3 tools/art/generate.py [--sheet PATH]
The output is deterministic; the contact sheet (a review aid) goes to
/tmp/korvendal-contact.png unless a path is given, never into resources/.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import mainface  # noqa: E402
import sounds  # noqa: E402


def main(argv):
    mainface.generate()
    sounds.generate()
    print("wrote %d files" % len(common.WRITTEN))


if __name__ == "__main__":
    main(sys.argv[1:])
