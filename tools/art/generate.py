#!/usr/bin/python3
"""Generates every image, text and sound resource under resources/ and the
inventory resources/INVENTORY.md.

    python3 tools/art/generate.py [--review DIR]

The output is deterministic. Review images (the contact sheet and the 3D
geometry check) go to DIR (default /tmp/korvendal-art), never into resources/.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import compose  # noqa: E402
import contact  # noqa: E402
import dialogface  # noqa: E402
import icons  # noqa: E402
import inventory  # noqa: E402
import looks  # noqa: E402
import mainface  # noqa: E402
import perspective  # noqa: E402
import skinpack  # noqa: E402
import sounds  # noqa: E402


def main(argv):
    review = "/tmp/korvendal-art"
    if len(argv) >= 2 and argv[0] == "--review":
        review = argv[1]
    os.makedirs(review, exist_ok=True)

    mainface.generate()
    sounds.generate()
    icons.generate()
    dialogface.generate()
    for look in looks.LOOKS:
        m = skinpack.generate(look)
    print("3D row model: largest row-line error %.2f px" % perspective.fit_report(m))
    rows = inventory.write()
    present = sum(1 for r in rows if r[4] == "present")
    print("inventory: %d rows, %d present, %d pending" % (len(rows), present, len(rows) - present))

    packs = []
    for look in looks.LOOKS:
        name = look["pack"]
        pack = compose.Pack(os.path.join(common.RES, "skins", name))
        packs.append((name, pack))
        suffix = "" if look is looks.DEFAULT else "-" + name
        compose.check_sheet(pack, os.path.join(review, "board3d-check%s.png" % suffix))
        contact.mock_screen(os.path.join(review, "main-window%s.png" % suffix), pack)
    dialogface.sample_sheet(os.path.join(review, "dialog-sample.png"))
    size = contact.sheet(os.path.join(review, "contact-sheet.png"), packs)
    print("wrote %d files; review images in %s (contact sheet %dx%d)"
          % (len(common.WRITTEN), review, size[0], size[1]))


if __name__ == "__main__":
    main(sys.argv[1:])
