"""A team's shared catalogue on disk: the shared folder with Team.cfg, each
machine's Layout settings folder redirecting to it, the edits made to it and
the catalogue those that reported success make."""
import json
import pathlib

from wine_machine import windows_path

SETTINGS_HEADER = "KXV_DVNCFG 0\r\n\r\n"


def entry_block(name, path):
    return f"Entry {{\r\n  Name {name}\r\n  Mode 0\r\n  Path {path}\r\n}}\r\n"


class Edit:
    """One dirvane edit of one entry: add NAME PATH, rename NAME NEW, remove NAME."""

    def __init__(self, kind, name, path, new_name=None):
        self.kind, self.name, self.path, self.new_name = kind, name, path, new_name

    def arguments(self):
        if self.kind == "add":
            return ["add", self.name, self.path]
        if self.kind == "rename":
            return ["rename", self.name, self.new_name]
        return ["remove", self.name]

    def __str__(self):
        return "dirvane " + " ".join([self.kind] + [f"'{a}'" for a in self.arguments()[1:]])


class Expected:
    """The catalogue the file should hold: every entry a successful edit put
    there and none it took away; an edit killed midway may have been made or not."""

    def __init__(self):
        self.held = {}   # name -> (path, why it should be there)
        self.taken = {}  # name -> the edit that took it away
        self.unsure = set()

    def seed(self, name, path):
        self.held[name] = (path, "it was there from the start and no edit that succeeded took it away")

    def apply(self, edit, by):
        if edit.kind in ("rename", "remove"):
            self.held.pop(edit.name, None)
            self.taken[edit.name] = f"{by} reported success in taking it away"
        if edit.kind in ("add", "rename"):
            name = edit.name if edit.kind == "add" else edit.new_name
            self.held[name] = (edit.path, f"{by} reported success")
            self.taken.pop(name, None)

    def killed(self, edit):
        """An edit whose program was killed: its entries may be as before it or after it."""
        self.unsure.update(n for n in (edit.name, edit.new_name) if n)

    def differences(self, entries):
        differences = []
        missing = dict(self.held)
        for entry in entries:
            name = entry["name"]
            if name in missing and entry["mode"] == "dir" and entry["path"] == missing[name][0]:
                del missing[name]
            elif name not in self.unsure:
                why = self.taken.get(name, "no edit that succeeded put it there")
                differences.append(f"the file holds '{name}' ({entry['path']}), though {why}")
        differences += [f"the file lacks '{name}' ({path}), though {why}" for name, (path, why) in missing.items()
                        if name not in self.unsure]
        return differences


class Team:
    """The folders of one scenario: the shared one, the jobs' and each machine's settings."""

    def __init__(self, scratch, machines):
        self.scratch = pathlib.Path(scratch)
        self.shared = self.scratch / "shared"
        self.jobs = self.scratch / "jobs"
        self.catalogue = self.shared / "Team.cfg"
        self.shared.mkdir()
        self.jobs.mkdir()
        self.settings = {}
        for machine in machines:
            settings = self.scratch / f"settings-{machine.name}"
            settings.mkdir()
            (settings / "Dirvane.cfg").write_bytes(
                (SETTINGS_HEADER + f"RemotePath {windows_path(self.catalogue)}\r\nUseRemotePath\r\n").encode())
            self.settings[machine.name] = settings
        self.expected = Expected()

    def job(self, name, made=False):
        """The Windows path of a job's directory, made on disk when asked."""
        folder = self.jobs / name.replace(",", "").replace(" ", "-")
        if made:
            folder.mkdir()
        return windows_path(folder)

    def seed(self, names):
        """The shared file written with these entries, each with a job's directory."""
        blocks = []
        for name in names:
            path = self.job(name)
            blocks.append(entry_block(name, path))
            self.expected.seed(name, path)
        self.catalogue.write_bytes((SETTINGS_HEADER + "".join(blocks)).encode())

    def entries(self, machine, dirvane):
        """The entries as dirvane lists them; None with why when it cannot."""
        listed = machine.run(dirvane, "--config", windows_path(self.catalogue), "list", "--json")
        if listed.returncode != 0:
            return None, f"(dirvane list failed, status {listed.returncode}: {listed.stderr.strip()})"
        return json.loads(listed.stdout), ""

    def leftovers(self):
        """What the folders hold beyond the settings files: a lock, a temporary file, a backup."""
        left = [f"shared/{name}" for name in sorted(p.name for p in self.shared.iterdir()) if name != "Team.cfg"]
        for machine, folder in self.settings.items():
            left += [f"settings-{machine}/{p.name}" for p in folder.iterdir() if p.name != "Dirvane.cfg"]
        return left
