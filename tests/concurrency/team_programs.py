"""The team's programs on the shared catalogue: pipelines running dirvane
edits one after the other, and artists in Layout's manager panel (layoutsim)."""
import subprocess
import threading
import time

from shared_catalogue import Edit
from wine_machine import PROGRAM_SECONDS, windows_path

# The main panel's unlabelled field of the selected entry's directory.
ENTRY_PATH_FIELD = "#16"


class Programs:
    """The built programs and module every machine runs."""

    def __init__(self, dirvane, layoutsim, module):
        self.dirvane, self.layoutsim, self.module = dirvane, layoutsim, module


class Progress:
    """The edits done so far by all the writers, for those waiting on a count."""

    def __init__(self):
        self.done = 0
        self.changed = threading.Condition()

    def count(self):
        with self.changed:
            self.done += 1
            self.changed.notify_all()

    def wait_for(self, done, writers):
        with self.changed:
            self.changed.wait_for(lambda: self.done >= done or not any(w.thread.is_alive() for w in writers))


def edit_command(programs, team, edit):
    """dirvane's command line for the edit on the shared file."""
    return [programs.dirvane, "--config", windows_path(team.catalogue)] + edit.arguments()


class Writer:
    """A pipeline on one machine: in each cycle it adds an entry of its own and
    renames it, and in every other cycle removes it again; each edit runs
    once the one before reported done, and the first that fails ends it."""

    def __init__(self, number, machine, team, cycles):
        self.machine = machine
        self.who = f"writer {number} on machine {machine.name}"
        self.edits = []
        for cycle in range(cycles):
            name = f"Writer {number} on {machine.name}, entry {cycle}"
            renamed = name + " renamed"
            self.edits += [Edit("add", name, team.job(name)), Edit("rename", name, team.job(name), renamed)]
            if cycle % 2:
                self.edits.append(Edit("remove", renamed, team.job(name)))
        self.runs = []  # (edit, completed run)
        self.thread = None

    def start(self, programs, team, barrier, progress):
        def work():
            barrier.wait()
            for edit in self.edits:
                run = self.machine.run(*edit_command(programs, team, edit))
                self.runs.append((edit, run))
                progress.count()
                if run.returncode != 0:
                    return
        self.thread = threading.Thread(target=work)
        self.thread.start()


def run_writers(writers, programs, team, when_done_half=None):
    """The writers started at once; when half their edits are done, the
    given function runs (while they go on).  The seconds they took."""
    barrier = threading.Barrier(len(writers) + 1)
    progress = Progress()
    for writer in writers:
        writer.start(programs, team, barrier, progress)
    barrier.wait()
    began = time.monotonic()
    if when_done_half:
        progress.wait_for(sum(len(w.edits) for w in writers) // 2, writers)
        when_done_half()
    for writer in writers:
        writer.thread.join()
    return time.monotonic() - began


class Manager:
    """An artist in Layout's manager panel on one machine: it opens the panel
    (reading the catalogue), renames one entry and adds another, and saves
    when the panel is closed."""

    def __init__(self, machine, programs, team, era, rename, row):
        self.who = f"the manager on machine {machine.name} (Layout {era})"
        added = f"Manager on {machine.name}, added"
        self.edits = [Edit("rename", rename, team.job(rename), rename + " renamed"),
                      Edit("add", added, team.job(added, made=True))]
        self.script = ['click "Modify Dirs"', f'select "Available Content Dirs" {row}',
                       f'type "Comment" {self.edits[0].new_name}', 'click "Add"',
                       f'type "Comment" {added}', f"type {ENTRY_PATH_FIELD} {self.edits[1].path}"]
        self.process = machine.start(programs.layoutsim, "--era", era, "--settings-dir",
                                     windows_path(team.settings[machine.name]), "--script", "-",
                                     windows_path(programs.module), "KX-V_Dirvane", stdin=subprocess.PIPE)
        self.lines = []
        self.printed = threading.Condition()
        self.reader = threading.Thread(target=self._read)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            with self.printed:
                self.lines.append(line.rstrip("\n"))
                self.printed.notify_all()
        with self.printed:
            self.lines.append(None)  # the end of its output
            self.printed.notify_all()

    def make_edits(self):
        """The edits made in the open panel; False when it ended before."""
        try:
            self.process.stdin.write("\n".join(self.script + ["show"]) + "\n")
            self.process.stdin.flush()
        except OSError:
            return False
        with self.printed:
            # What layoutsim prints for "show": the manager has done everything before it.
            self.printed.wait_for(lambda: any(line is None or line.startswith('panel "') for line in self.lines),
                                  timeout=PROGRAM_SECONDS)
            return any(line is not None and line.startswith('panel "') for line in self.lines)

    def close(self):
        """The panel closed, which saves."""
        try:
            self.process.stdin.write("close\n")
            self.process.stdin.close()
        except OSError:
            pass

    def wait(self):
        """Its exit status, once it ended."""
        status = self.process.wait(timeout=PROGRAM_SECONDS)
        self.reader.join()
        return status

    def transcript(self):
        return "\n".join(line for line in self.lines if line is not None) + self.process.stderr.read()

    def problems(self):
        """layoutsim's errors and the module's message boxes."""
        return [line for line in self.lines if line and line.startswith(("error:", "message:"))]
