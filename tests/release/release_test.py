#!/usr/bin/env python3
"""The release zip as a studio gets it: its listing, unpacked into an empty
folder, its module loaded by layoutsim (the quick switch, then the manager
opened and closed), and, for x64, its dirvane.exe run and the debug
information kept beside the zip.

usage: release_test.py --zip ZIP --version VERSION --arch x64|x86
                       --layoutsim EXE --wine-exec SCRIPT --objcopy OBJCOPY --guide GUIDE
"""
import argparse
import pathlib
import re
import subprocess
import sys
import tempfile
import zipfile
import zlib

EXPECTED_LISTING = [
    "DirvaneExample.txt", "INSTALL.txt", "LICENSE", "README.md", "dirvane.exe",
    "docs/user-guide.html", "x64/Dirvane.p", "x86/Dirvane.p",
]
MOST_MODULE_BYTES = 512 * 1024

failures = []


def check(condition, what):
    print(("ok:     " if condition else "FAILED: ") + what)
    if not condition:
        failures.append(what)


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def run(options, *arguments):
    command = [options.wine_exec] + (["--32"] if options.arch == "x86" else []) + [str(a) for a in arguments]
    return subprocess.run(command, capture_output=True, timeout=120, text=True, encoding="utf-8")


def write_catalogue(settings, content):
    """Two jobs, the second marked for the quick switch; Layout is in the first."""
    lines = ["KXV_DVNCFG 0", "", "SkiptoEntry 1"]
    for name in ("Car Commercial", "Space Station"):
        (content / name).mkdir(parents=True)
        lines += ["Entry {", f"  Name {name}", "  Mode 0", f"  Path {windows_path(content / name)}", "}"]
    (settings / "Dirvane.cfg").write_bytes(("\r\n".join(lines) + "\r\n").encode())


def layoutsim(options, unpacked, settings, content, server, script):
    script_file = settings.parent / "script.txt"
    script_file.write_text(script)
    era = "2025" if options.arch == "x64" else "2015"
    return run(options, options.layoutsim, "--era", era, "--settings-dir", windows_path(settings),
               "--content-dir", windows_path(content / "Car Commercial"),
               windows_path(unpacked / options.arch / "Dirvane.p"), server, "--script", windows_path(script_file))


def check_module(options, unpacked, scratch):
    settings, content = scratch / "settings", scratch / "content"
    settings.mkdir()
    write_catalogue(settings, content)
    if options.arch == "x64":
        module = unpacked / "x64" / "Dirvane.p"
        check(module.stat().st_size < MOST_MODULE_BYTES,
              f"x64/Dirvane.p is {module.stat().st_size} bytes, under {MOST_MODULE_BYTES}")
    # The 32-bit module is larger than that (its compiler's unwind tables);
    # its size is shown, not held to the 64-bit module's bound.
    print(f"figure: x86/Dirvane.p is {(unpacked / 'x86' / 'Dirvane.p').stat().st_size} bytes")

    skipto = layoutsim(options, unpacked, settings, content, "KX-V_Skipto", "")
    check(skipto.returncode == 0 and f"command: ContentDirectory {windows_path(content / 'Space Station')}" in skipto.stdout,
          f"{options.arch}: the quick switch switches to the marked entry\n{skipto.stdout}{skipto.stderr}")

    title = f"Dirvane {options.version} - Copyright (c) 2026 the Dirvane authors"
    manager = layoutsim(options, unpacked, settings, content, "KX-V_Dirvane", 'select "Available Content Dirs" 1\nclose\n')
    check(manager.returncode == 0 and f"panel open: {title}" in manager.stdout
          and f"command: ContentDirectory {windows_path(content / 'Space Station')}" in manager.stdout,
          f"{options.arch}: the manager opens titled '{title}' and switches to the chosen row\n"
          f"{manager.stdout}{manager.stderr}")
    return settings


def debug_link(options, binary, scratch):
    section = scratch / "debuglink"
    subprocess.run([options.objcopy, "--dump-section", f".gnu_debuglink={section}", binary, scratch / "copy"],
                   check=True)
    data = section.read_bytes()
    name = data[:data.index(b"\0")].decode()
    return name, int.from_bytes(data[-4:], "little")


def check_debug_files(options, unpacked, scratch):
    beside = pathlib.Path(options.zip).parent / f"Dirvane-{options.version}-debug"
    for shipped, debug in (("x64/Dirvane.p", "x64/Dirvane.p.debug"), ("x86/Dirvane.p", "x86/Dirvane.p.debug"),
                           ("dirvane.exe", "dirvane.exe.debug")):
        debug_file = beside / debug
        name, crc = debug_link(options, unpacked / shipped, scratch)
        check(debug_file.is_file() and name == debug_file.name and crc == zlib.crc32(debug_file.read_bytes()),
              f"{shipped}'s debug link names {debug_file.name} beside the zip, with its checksum")


def check_tool(options, unpacked, settings):
    tool = unpacked / "dirvane.exe"
    version = run(options, tool, "--version")
    check(version.returncode == 0 and version.stdout.strip() == f"dirvane {options.version}",
          f"dirvane.exe --version prints 'dirvane {options.version}' ({version.stdout.strip()!r})")
    listing = run(options, tool, "--settings-dir", windows_path(settings), "list")
    check(listing.returncode == 0 and "Car Commercial" in listing.stdout and "Space Station" in listing.stdout,
          f"dirvane.exe list lists the catalogue\n{listing.stdout}{listing.stderr}")


def check_example_template(options, unpacked):
    guide = pathlib.Path(options.guide).read_text(encoding="utf-8")
    block = re.search(r"Save Example writes.*?```text\n(.*?)```", guide, re.S).group(1)
    check((unpacked / "DirvaneExample.txt").read_bytes() == block.replace("\n", "\r\n").encode(),
          "DirvaneExample.txt is the example template the guide shows, with CR LF line ends")


def main():
    parser = argparse.ArgumentParser()
    for option in ("--zip", "--version", "--arch", "--layoutsim", "--wine-exec", "--objcopy", "--guide"):
        parser.add_argument(option, required=True)
    options = parser.parse_args()
    if not pathlib.Path(options.zip).is_file():
        print(f"FAILED: no {options.zip}: make release (or make test) packs it")
        return 1
    with zipfile.ZipFile(options.zip) as archive:
        listing = archive.namelist()
        check(listing == EXPECTED_LISTING, f"the zip holds {EXPECTED_LISTING} in this order ({listing})")
        with tempfile.TemporaryDirectory() as folder:
            scratch = pathlib.Path(folder)
            unpacked = scratch / "unpacked"
            unpacked.mkdir()
            archive.extractall(unpacked)
            settings = check_module(options, unpacked, scratch)
            if options.arch == "x64":
                check_tool(options, unpacked, settings)
                check_debug_files(options, unpacked, scratch)
                check_example_template(options, unpacked)
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
