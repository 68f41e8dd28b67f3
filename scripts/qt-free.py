#!/usr/bin/env python3
"""Fails when a static library's objects define or use a Qt symbol.

    qt-free.py LIBRARY.a [--known OBJECT ...]

Objects named after --known (file names such as countdown_zone.cpp.o) are Qt's still, on
purpose, until their own work lands: they are listed, not failed, and one that has become free
of Qt is pointed out so that it leaves the list. Exit status 1 when another object holds Qt.
"""

import re
import subprocess
import sys

# Qt's classes and namespaces (QImage, QtPrivate::, Qt::), its free functions (qHash, qt_...)
# and the resource hooks of rcc; demangled, so a symbol reads as the source wrote it.
QT_SYMBOL = re.compile(r"\bQ[A-Z][A-Za-z0-9]*\b|\bQt[A-Z]?[A-Za-z]*::|\bqt_[a-z]|\bq[A-Z][a-z]+\w*\(")


def qt_symbols_by_object(library):
    listing = subprocess.run(["nm", "-C", "-A", library], check=True, capture_output=True,
                             text=True).stdout
    found = {}
    for line in listing.splitlines():
        # library.a:object.o:    U QImage::QImage(...)
        parts = line.split(":", 2)
        if len(parts) < 3:
            continue
        symbol = re.sub(r"^[0-9a-f]*\s*[A-Za-z]\s+", "", parts[2].strip())
        if QT_SYMBOL.search(symbol):
            found.setdefault(parts[1], []).append(symbol)
    return found


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    library = argv[1]
    known = set(argv[3:]) if len(argv) > 2 and argv[2] == "--known" else set()
    found = qt_symbols_by_object(library)
    status = 0
    for obj in sorted(found):
        if obj in known:
            print(f"known: {obj} still uses Qt ({len(found[obj])} symbols)")
            continue
        status = 1
        print(f"{library}: {obj} uses Qt:")
        for symbol in sorted(set(found[obj]))[:10]:
            print(f"    {symbol}")
    for obj in sorted(known - set(found)):
        print(f"note: {obj} no longer uses Qt; take it off the known list")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
