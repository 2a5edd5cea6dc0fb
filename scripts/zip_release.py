#!/usr/bin/env python3
"""Zips a folder the same way every time: entries sorted by name, each with
the given time and fixed attributes, no folder entries, no extra fields.

usage: zip_release.py FOLDER ZIP SOURCE_DATE_EPOCH
"""
import pathlib
import sys
import time
import zipfile


def main():
    folder, zip_path, epoch = pathlib.Path(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    stamp = time.gmtime(max(epoch, 315532800))[:6]  # a zip's clock starts in 1980
    files = sorted(path for path in folder.rglob("*") if path.is_file())
    with zipfile.ZipFile(zip_path, "w") as archive:
        for path in files:
            entry = zipfile.ZipInfo(path.relative_to(folder).as_posix(), date_time=stamp)
            entry.create_system = 0  # as made on Windows: no Unix owner or mode
            entry.external_attr = 0x20  # the archive attribute, as Windows sets it
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, path.read_bytes(), compresslevel=9)
    return 0


if __name__ == "__main__":
    sys.exit(main())
