"""Keeps resources/INVENTORY.md in step with the files.

The table in INVENTORY.md is the list of every resource the program names,
with who uses it; it is edited by hand when a resource is added. Each run
refreshes two columns from the files: the status ("present" when the file
exists, else "pending") and, for present images, the size in pixels. A file
written by the generator that the table does not list yet is appended with
"?" as its user, and the run says so, so it can be filled in.

A row's file is resources/<type>/<name>.<ext>; a skin-pack row has the type
<pack>/<type> and lives in resources/skins/<pack>/<type>/. A pack's file that
the table does not list yet takes its user from the default pack's row of
the same name, since every pack holds the same set of names.
"""

import os
import re

from PIL import Image

import common as C

EXT = {"jpeg": "jpg", "txt": "txt", "wave": "wav", "bitmap": "bmp"}
HEADER = "| type | name | size | used by | status |"


PACK_TYPE = re.compile(r"^(skin\d\d)/(\w+)$")


def path_of(rtype, name):
    pack = PACK_TYPE.match(rtype)
    if pack:
        sub = pack.group(2)
        if sub not in EXT:
            return None
        return os.path.join(C.RES, "skins", pack.group(1), sub, "%s.%s" % (name, EXT[sub]))
    if rtype in EXT:
        return os.path.join(C.RES, rtype, "%s.%s" % (name, EXT[rtype]))
    return None


def row_of(rel):
    """(type, name) of a file path relative to resources/."""
    parts = rel.split("/")
    name = os.path.splitext(parts[-1])[0]
    if parts[0] == "skins":
        return "%s/%s" % (parts[1], parts[2]), name
    return parts[0], name


def read(path):
    """The document's text before the table, and the table's rows."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    head, rows = [], []
    in_table = False
    for line in lines:
        if line.startswith(HEADER):
            in_table = True
            continue
        if in_table:
            if line.startswith("|---"):
                continue
            if line.startswith("|"):
                rows.append([c.strip() for c in line.strip().strip("|").split("|")])
            continue
        head.append(line)
    while head and head[-1] == "":
        head.pop()
    return head, rows


def image_size(path):
    with Image.open(path) as im:
        return "%dx%d" % im.size


def write():
    path = C.out_path("INVENTORY.md")
    head, rows = read(path)
    seen = set()
    users = {}
    for r in rows:
        key = (r[0], r[1].lower())
        if key in seen:
            raise RuntimeError("inventory lists %s %s twice" % (r[0], r[1]))
        seen.add(key)
        users[key] = r[3]
    for rel, _ in C.WRITTEN:
        if rel == "INVENTORY.md":
            continue
        rtype, name = row_of(rel)
        if (rtype, name.lower()) not in seen:
            pack = PACK_TYPE.match(rtype)
            user = users.get(("skin01/" + pack.group(2), name.lower())) if pack else None
            if user is None:
                print("inventory: new resource %s %s; fill in who uses it" % (rtype, name))
            rows.append([rtype, name, "-", user or "?", "pending"])
            seen.add((rtype, name.lower()))
    for r in rows:
        p = path_of(r[0], r[1])
        present = p is not None and os.path.exists(p)
        if present and (r[0].endswith("jpeg") or r[0] == "bitmap"):
            r[2] = image_size(p)
        r[4] = "present" if present else "pending"
    lines = head + ["", HEADER, "|---|---|---|---|---|"]
    lines += ["| %s |" % " | ".join(r) for r in rows]
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return [tuple(r) for r in rows]
