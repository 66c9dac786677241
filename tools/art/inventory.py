"""resources/INVENTORY.md: every resource the program names, with its size,
who uses it and whether it exists yet.

An entry's file is resources/<type>/<name>.<ext>; a skin-pack entry has the
type skin01/<type> and lives in resources/skins/skin01/<type>/. Status is
"present" when the file exists, else "pending"; sizes of present images are
read from the files, so the table always matches what is committed.
Later dialog issues add their faces and scripts here by name; once the
generator writes them they turn present by themselves.
"""

import os

from PIL import Image

import common as C
import mainface
from skin2d import WORDS

EXT = {"jpeg": "jpg", "txt": "txt", "wave": "wav", "bitmap": "bmp"}


def path_of(rtype, name):
    if rtype.startswith("skin01/"):
        sub = rtype.split("/", 1)[1]
        return os.path.join(C.RES, "skins", "skin01", sub, "%s.%s" % (name, EXT[sub]))
    if rtype in EXT:
        return os.path.join(C.RES, rtype, "%s.%s" % (name, EXT[rtype]))
    return None


def entries():
    """(type, name, expected size or '-', used by) for every resource."""
    e = []

    def add(rtype, name, used, size="-"):
        e.append((rtype, name, size, used))

    # Main window.
    add("txt", "BUTTONS", "3.110")
    add("jpeg", "FACE2D", "3.110, 2.102 (face origin)", "800x600")
    for name, _, _, _, _ in mainface.BUTTONS:
        add("jpeg", name, "3.110 (lit/pressed)", "100x14")
        add("jpeg", name + "_", "3.110 (normal)", "100x14")
        add("jpeg", name + "D", "3.110 (disabled look, spare)", "100x14")
    add("txt", "DIGITS", "2.109, 3.102, 3.103, 3.110")
    add("jpeg", "digits", "2.109", "196x16")
    add("jpeg", "digits_", "2.109 (mask)", "196x16")
    add("txt", "ANIM", "2.109, 3.110")
    for i in (2, 3, 4):
        add("jpeg", "anim%03d" % i, "2.109", "144x13")
    for name, _, _ in mainface.PLAYER_KINDS:
        add("jpeg", name, "2.108, 3.110 (player indicator)", "136x50")
    add("bitmap", "145", "3.103 (log thumb), 2.109", "13x4")
    add("txt", "message", "2.106")
    add("jpeg", "message", "2.106", "360x28")
    add("txt", "exit", "3.110")
    add("jpeg", "EXITDLG", "3.110 (exit dialog face)", "300x116")
    for name in ("OK_EXIT", "CANCEL_EXIT"):
        for suffix in ("", "_", "D"):
            add("jpeg", name + suffix, "3.110 (exit dialog)", "96x24")

    # Sounds.
    add("wave", "800", "3.111, 4.104 (reminder)")
    add("wave", "997", "3.111 (White moved)")
    add("wave", "998", "3.111 (Black moved)")

    # Icons and scroller thumbs.
    add("jpeg", "netgame", "4.106", "10x12")
    add("jpeg", "sendmessage", "4.106", "10x12")
    add("jpeg", "SLIDER", "4.105, 4.106 (thumb)", "15x20")
    add("jpeg", "SCROLL_BAR", "2.105, 4.103 (thumb)", "18x20")

    # Default skin pack.
    add("skin01/txt", "BOARD", "3.107, 3.108, 3.113")
    add("skin01/txt", "PLAIN", "3.107, 3.113")
    add("skin01/txt", "VOLUME", "3.107, 3.113")
    for turned in ("", "_"):
        add("skin01/jpeg", "BOARD2D" + turned, "3.107, 3.109", "504x528")
        add("skin01/jpeg", "BOARD3D" + turned, "3.107, 3.109", "504x528")
    add("skin01/jpeg", "BOARDPREVIEW", "3.113", "357x129")
    for word in WORDS:
        for n in ("BP", "WP", "MP"):
            add("skin01/jpeg", n + word, "3.107, 3.113 (2D piece%s)" % (", mask" if n == "MP" else ""), "56x56")
        for n in ("BV", "WV", "MV"):
            add("skin01/jpeg", n + word, "3.107, 3.113 (3D piece%s)" % (", mask" if n == "MV" else ""))
        for n in ("BR", "WR", "MR"):
            add("skin01/jpeg", n + word, "3.107 (3D reflection%s)" % (", mask" if n == "MR" else ""))
        add("skin01/jpeg", "SH" + word, "3.107 (3D shadow)")
    for i in (1, 2, 3):
        add("skin01/jpeg", "HL2D%d" % i, "3.108 (2D highlight look %d)" % i, "56x56")
    add("skin01/jpeg", "HL2DMASK", "3.108 (2D highlight mask)", "56x56")
    for i in (1, 2, 3):
        add("skin01/jpeg", "HL3D%d" % i, "3.108 (3D highlight look %d)" % i, "504x528")
    for k in range(64):
        add("skin01/jpeg", "HLC%02d" % k, "3.108 (3D cell mask)")

    # Opening books: built at build time by the book builder.
    add("book", "BOOKW", "1.109")
    add("book", "BOOKB", "1.109")
    # Strings and accelerators: defined with the application.
    add("string", "141", "3.111 (document template strings)")
    add("string", "144", "3.111 (\"Windows sockets initialization failed.\")")
    add("accelerator", "141", "3.110 (five keys)")

    # Dialogs of later issues: scripts, faces and buttons come with them.
    pending = [
        ("new_game", "3.110", ["BLACK", "WHITE", "NEW_CANCEL", "NEWNETWORK", "2PLAYER"]),
        ("avidlg", "3.111", ["AVI_OK"]),
        ("preferences", "3.112", ["CHECK_BOX_1", "CHECK_BOX_2", "CHECK_BOX_3", "CHECK_BOX_4",
                                  "CHECK_BOX_5", "PREF_OK", "PREF_CANCEL"]),
        ("soundfx", "3.112", ["CHECK_PIECE", "CHECK_SPEECH", "CHECK_MUSIC", "PATH"]),
        ("visualfx", "3.112", []),
        ("SEARCH1", "3.112", ["RADIO_BUTT_1", "RADIO_BUTT_2", "RADIO_BUTT_3", "RADIO_BUTT_4", "SOK",
                              "SCANCEL", "PRESETS", "SECONDARY"]),
        ("SEARCH2", "3.112", []), ("SEARCH3", "3.112", []), ("SEARCH4", "3.112", []),
        ("SECONDARY1", "3.112", ["RADIO_BUTT2_1", "RADIO_BUTT2_2", "RADIO_BUTT2_3", "SECONDARY_OK",
                                 "SECONDARY_CANCEL"]),
        ("SECONDARY2", "3.112", []), ("SECONDARY3", "3.112", []),
        ("aipresets", "3.112", ["EASY", "MID", "HD", "GM", "AICANCEL"]),
        ("highlight", "3.108", []),
        ("skins", "3.113", ["BOARD", "2DPIECES", "3DPIECES", "UP", "DOWN", "SKINOK", "SKINCANCEL"]),
        ("gameposition", "3.114", ["INITPOS", "CURRGAME", "CLEARALL", "START", "LOAD", "SAVE", "CLOSE",
                                   "QUICLOAD", "QUICSAVE", "ERE", "BW"]
         + ["B%dE" % i for i in range(1, 7)] + ["W%dE" % i for i in range(1, 7)]),
        ("loadboard", "3.106", ["SAVE_CANCEL1", "GAME_POSITION"]),
        ("saveboard", "3.106", []), ("load", "3.106", []), ("save", "3.106", []),
        ("promotew", "3.104", []), ("promoteb", "3.104", []),
        ("net_error", "4.102", []), ("net_new", "4.102", []), ("send_message", "4.102", []),
        ("dnt_agree", "4.102", []), ("netwait", "4.102", []), ("players_list", "4.102", []),
        ("random", "4.102", []), ("net_agree", "4.102", []),
        ("net_ip", "4.103", []), ("registerdlg", "4.103", []), ("servlist", "4.103", []),
        ("netoptions", "4.103", []),
        ("chatdlg", "4.105", ["TOP20", "STATISTIC", "NEWS", "CHAT", "NAME", "RATING", "ONE"]),
    ]
    for script, part, buttons in pending:
        add("txt", script, part)
        for b in buttons:
            add("jpeg", b, part)
            add("jpeg", b + "_", part)
    for name, part in (("AVIDLG", "3.111 (face)"), ("SKIN_DLG", "3.113 (face)"), ("CHATDLG", "4.105 (face)"),
                       ("SAVE_MSG", "3.106"), ("ply", "3.112"), ("secpermov", "3.112"),
                       ("minpergame", "3.112"), ("moves", "3.112"), ("minutes", "3.112"),
                       ("MINPERGAME2", "3.112"), ("moves2", "3.112"), ("minutes2", "3.112")):
        add("jpeg", name, part)
    for i in range(1, 7):
        for suffix in ("D",):
            add("jpeg", "B%dE%s" % (i, suffix), "3.114 (disabled look)")
            add("jpeg", "W%dE%s" % (i, suffix), "3.114 (disabled look)")
    return e


def image_size(path):
    with Image.open(path) as im:
        return "%dx%d" % im.size


def write():
    rows = []
    seen = set()
    for rtype, name, size, used in entries():
        key = (rtype, name.lower())
        if key in seen:
            raise RuntimeError("inventory lists %s %s twice" % (rtype, name))
        seen.add(key)
        path = path_of(rtype, name)
        present = path is not None and os.path.exists(path)
        if present and rtype.endswith("jpeg") or present and rtype == "bitmap":
            size = image_size(path)
        rows.append((rtype, name, size, used, "present" if present else "pending"))
    lines = [
        "# Resource inventory",
        "",
        "Every resource the program names. A row's file is `resources/<type>/<name>.<ext>`",
        "(jpeg .jpg, txt .txt, wave .wav, bitmap .bmp); type `skin01/<type>` lives in",
        "`resources/skins/skin01/<type>/`. Size is in pixels (WxH) for images, `-` otherwise.",
        "Books are built at build time; strings and accelerators are defined with the application.",
        "Rows marked pending come with later issues. This file is written by tools/art/generate.py.",
        "",
        "| type | name | size | used by | status |",
        "|---|---|---|---|---|",
    ]
    lines += ["| %s | %s | %s | %s | %s |" % r for r in rows]
    listed = {os.path.normpath(path_of(r[0], r[1])) for r in rows if path_of(r[0], r[1])}
    unlisted = sorted(rel for rel, _ in C.WRITTEN
                      if os.path.normpath(os.path.join(C.RES, rel)) not in listed)
    if unlisted:
        raise RuntimeError("written but not in the inventory: " + ", ".join(unlisted))
    path = C.out_path("INVENTORY.md")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return rows
