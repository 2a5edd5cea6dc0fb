#!/usr/bin/env python3
"""A team on two machines sharing one folder, played by two Wine prefixes,
each with a wineserver of its own, both seeing the folder as Z:.  Pipelines
run dirvane edits on the shared Team.cfg from both machines at once while a
manager panel in layoutsim on each machine saves too; writers are killed
while they hold the lock or have a temporary file out, and then the whole
second machine is.  Every edit reported done must be in the file, no run
refused, and nothing but the catalogue left in the shared folder.

Machine A is the build's prefix (the one scripts/wine-env.sh chooses), whose
wineserver the test run keeps; machine B is the second prefix, made the
first time, whose wineserver the test starts and stops.

usage: two_machines_test.py --dirvane EXE --layoutsim EXE --module DIRVANE_P
                            --wine-exec SCRIPT --second-prefix DIR
                            [--scenario writers|many|kills|all]
"""
import sys

sys.dont_write_bytecode = True  # no cache of the modules beside them in the source tree

import argparse
import contextlib
import os
import re
import shutil
import signal
import tempfile
import time

from shared_catalogue import Edit, Team
from team_programs import Manager, Programs, Writer, edit_command, run_writers
from wine_machine import PROGRAM_SECONDS, Machine, build_prefix

# How long a lock left by a killed holder may keep the others out.
STALE_BOUND_SECONDS = 60
LARGE_CATALOGUE = 20000
TEMPORARY_FILE = re.compile(r"Team\.cfg\.~dirvane-[0-9a-fA-F]{16}\.tmp")
SAVES_KILLED = 25

failures = []


def check(condition, what):
    print(("ok:     " if condition else "FAILED: ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def figure(text):
    print("figure: " + text, flush=True)


class World:
    """The two machines and the programs they run."""

    def __init__(self, a, b, programs):
        self.a, self.b, self.programs = a, b, programs

    @contextlib.contextmanager
    def team(self, seeds):
        """A fresh scratch folder with the shared catalogue holding the seeds; removed at the end."""
        scratch = tempfile.mkdtemp(prefix="dirvane-two-machines-")
        try:
            team = Team(scratch, (self.a, self.b))
            team.seed(seeds)
            yield team
        finally:
            shutil.rmtree(scratch, ignore_errors=True)

    def check_files(self, team, when):
        """The shared file holds what the edits make, and nothing else is left
        beside the settings files; the number of edits lost."""
        entries, why = team.entries(self.a, self.programs.dirvane)
        if not check(entries is not None, f"{when}: the shared file reads whole" + (f" {why}" if why else "")):
            return 0
        differences = team.expected.differences(entries)
        for difference in differences[:20]:
            print(f"        {difference}")
        check(not differences, f"{when}: the shared file holds every edit reported done and no other"
                               + (f" ({len(differences)} found, the first shown above)" if differences else ""))
        left = team.leftovers()
        check(not left, f"{when}: nothing is left beside the settings files" + (f" ({', '.join(left)})" if left else ""))
        return len(differences)


def large_seeds():
    return [f"Seed entry {number:05}" for number in range(LARGE_CATALOGUE)]


def tally(writers, team):
    """The writers' edits reported done, applied to the expectation, and those refused."""
    done = refused = 0
    for writer in writers:
        for edit, run in writer.runs:
            if run.returncode == 0:
                done += 1
                team.expected.apply(edit, f"{edit} by {writer.who}")
            else:
                refused += 1
                check(False, f"{edit} by {writer.who} fails (status {run.returncode}): {run.stderr.strip()}")
    return done, refused


def writer_figures(what, done, refused, lost, seconds):
    figure(f"{what}: {done} edits reported done, {lost} lost, {refused} refused, "
           f"{done / seconds:.1f} edits a second ({seconds:.1f} s)")


def writers_on_two_machines(world, count, cycles):
    """Writers half on each machine and a manager on each, saving at once."""
    seeds = ["Manager on A, there from the start", "Manager on B, there from the start"] + [
        f"Seed entry {number}" for number in range(4)]
    with world.team(seeds) as team:
        managers = [Manager(world.a, world.programs, team, "2025", seeds[0], 0),
                    Manager(world.b, world.programs, team, "9.6", seeds[1], 1)]
        opened = [check(m.make_edits(), f"{m.who} makes its edits in the open panel") for m in managers]
        writers = [Writer(n, (world.a, world.b)[n % 2], team, cycles) for n in range(count)]
        statuses = {}

        def close_managers():
            for manager in managers:
                manager.close()
            for manager in managers:
                statuses[manager] = manager.wait()

        seconds = run_writers(writers, world.programs, team, close_managers)
        done, refused = tally(writers, team)
        for manager, made in zip(managers, opened):
            saved = statuses[manager] == 0 and not manager.problems()
            check(made and saved, f"{manager.who} closes and saves"
                                  + ("" if made and saved else f" (status {statuses[manager]}, {manager.problems()})"))
            if made and saved:
                for edit in manager.edits:
                    team.expected.apply(edit, manager.who)
            else:
                print(manager.transcript())
        lost = world.check_files(team, f"{count} writers and two managers on two machines")
        writer_figures(f"{count} writers ({cycles} cycles each) on two machines", done, refused, lost, seconds)


def many_writers(world, what, seeds, machines, count, cycles):
    with world.team(seeds) as team:
        writers = [Writer(n, machines[n % len(machines)], team, cycles) for n in range(count)]
        seconds = run_writers(writers, world.programs, team)
        done, refused = tally(writers, team)
        lost = world.check_files(team, what)
        writer_figures(what, done, refused, lost, seconds)


def wait_for_file(team, matches, processes, seconds=120):
    """Polls the shared folder until a file of that name is there; False
    when the processes all end first."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if any(matches(name) for name in os.listdir(team.shared)):
            return True
        if all(process.poll() is not None for process in processes):
            return False
        time.sleep(0.001)
    return False


def start_edits(machine, world, team, edits):
    return [machine.start(*edit_command(world.programs, team, edit)) for edit in edits]


def finish_killed(team, edits, processes, who):
    """The killed runs waited for; an edit not killed counts as its status says."""
    killed = 0
    for edit, process in zip(edits, processes):
        _, err = process.communicate(timeout=PROGRAM_SECONDS)
        if process.returncode == -signal.SIGKILL:
            killed += 1
            team.expected.killed(edit)
        elif check(process.returncode == 0, f"{edit} on {who}, not killed, succeeds ({err.strip()})"):
            team.expected.apply(edit, f"{edit} on {who}")
    return killed


def get_through(world, machine, team, edit, began):
    """Runs the edit again and again until it succeeds, for up to the bound
    after the kill; the seconds since the kill and the runs refused."""
    refused = 0
    while True:
        run = machine.run(*edit_command(world.programs, team, edit))
        if run.returncode == 0:
            team.expected.apply(edit, f"{edit} on machine {machine.name}")
            return time.monotonic() - began, refused
        refused += 1
        if time.monotonic() - began > STALE_BOUND_SECONDS:
            check(False, f"{edit} on machine {machine.name} gets through within {STALE_BOUND_SECONDS} s "
                         f"of the kill (status {run.returncode}: {run.stderr.strip()})")
            return None, refused


def kill_lock_holder(world, team, whole_machine, what, tries=3):
    """Writers started on machine B, killed once the lock file is there: the
    writers alone, or the whole machine, which must leave the lock file
    behind; then a writer on machine A must get through."""
    for attempt in range(tries):
        edits = [Edit("add", f"Killed writer {n}, attempt {attempt}", team.job(f"killed {n}")) for n in range(2)]
        processes = start_edits(world.b, world, team, edits)
        if wait_for_file(team, lambda name: name == "Team.cfg.lock", processes):
            world.b.kill(None if whole_machine else "dirvane.exe")
        killed_at = time.monotonic()
        killed = finish_killed(team, edits, processes, "machine B")
        lock_left = (team.shared / "Team.cfg.lock").exists()
        if killed and (lock_left or not whole_machine):
            break
        print(f"        {what}: no writer was killed holding the lock (attempt {attempt + 1}); again", flush=True)
        if whole_machine:
            world.b.start_server()
    if not check(killed, f"{what}: writers on B are killed holding the lock"):
        return
    if whole_machine:
        check(lock_left, f"{what}: the lock file stays, with nothing left on B to close it")
    edit = Edit("add", f"Writer on A after {what}", team.job("after the kill"))
    seconds, refused = get_through(world, world.a, team, edit, killed_at)
    if seconds is not None:
        check(True, f"{what}: a writer on A gets through")
        figure(f"{what}: {killed} writers killed, the lock file {'stayed' if lock_left else 'went with them'}; "
               f"a writer on A got through {seconds:.1f} s after the kill, after {refused} refused runs")


def writer_killed_holding_lock(world):
    with world.team(large_seeds()) as team:
        kill_lock_holder(world, team, False, "a writer on B killed")
        world.check_files(team, "after a writer on B was killed holding the lock")


def machine_killed_holding_lock(world):
    with world.team(large_seeds()) as team:
        try:
            kill_lock_holder(world, team, True, "machine B killed whole")
        finally:
            world.b.start_server()
        world.check_files(team, "after machine B was killed holding the lock")


def saves_killed_with_temporary_file(world):
    """A save killed with its temporary file out, on alternating machines;
    after each, a save on each machine (the killed one's first) gets through."""
    with world.team(large_seeds()) as team:
        waits, refusals, missed, left = [], 0, 0, 0
        for kill in range(SAVES_KILLED):
            victim, other = (world.a, world.b) if kill % 2 == 0 else (world.b, world.a)
            while True:
                edit = Edit("add", f"Save killed {kill}, try {missed}", team.job(f"killed {kill}"))
                processes = start_edits(victim, world, team, [edit])
                seen = wait_for_file(team, TEMPORARY_FILE.fullmatch, processes)
                killed_at = time.monotonic()
                if seen:
                    victim.kill("dirvane.exe")
                if finish_killed(team, [edit], processes, f"machine {victim.name}"):
                    left += any(TEMPORARY_FILE.fullmatch(name) for name in os.listdir(team.shared))
                    break
                missed += 1
                if not check(missed < SAVES_KILLED, "saves are caught with their temporary file out"):
                    return
            for machine in (victim, other):
                after = Edit("add", f"Save after kill {kill} on {machine.name}", team.job(f"after {kill}"))
                seconds, refused = get_through(world, machine, team, after, killed_at)
                if seconds is None:
                    return
                waits.append(seconds)
                refusals += refused
        check(True, f"after each of {SAVES_KILLED} saves killed with a temporary file out, "
                    "a save on each machine gets through")
        figure(f"{SAVES_KILLED} saves killed with their temporary file out, {left} of them leaving it behind "
               f"({missed} runs ended before one was seen); saves after them got through at most {max(waits):.1f} s after the kill, "
               f"{refusals} runs refused on the way")
        world.check_files(team, f"after {SAVES_KILLED} saves killed with their temporary file out")


def scenario_writers(world):
    for count in (8, 16):
        writers_on_two_machines(world, count, cycles=4)


def scenario_many(world):
    many_writers(world, "32 writers on machine A", [], [world.a], 32, cycles=1)
    many_writers(world, f"8 writers on two machines, {LARGE_CATALOGUE} entries", large_seeds(),
                 [world.a, world.b], 8, cycles=2)


def scenario_kills(world):
    writer_killed_holding_lock(world)
    machine_killed_holding_lock(world)
    saves_killed_with_temporary_file(world)


SCENARIOS = {"writers": scenario_writers, "many": scenario_many, "kills": scenario_kills}


def main():
    parser = argparse.ArgumentParser()
    for option in ("--dirvane", "--layoutsim", "--module", "--wine-exec", "--second-prefix"):
        parser.add_argument(option, required=True)
    parser.add_argument("--scenario", choices=list(SCENARIOS) + ["all"], default="all")
    options = parser.parse_args()
    # A test run that is stopped still stops machine B's wineserver.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    a = Machine("A", build_prefix(options.wine_exec), options.wine_exec)
    b = Machine("B", options.second_prefix, options.wine_exec)
    if a.prefix == b.prefix:
        check(False, f"the second prefix {b.prefix} is machine A's own: give another")
        return 1
    world = World(a, b, Programs(options.dirvane, options.layoutsim, options.module))
    # Machine A's wineserver is the test run's; run alone, the test starts and stops it too.
    a_started = not a.server_running()
    try:
        if a_started:
            a.start_server()
        b.start_server()
        guids = (a.machine_guid(), b.machine_guid())
        two = None not in guids and guids[0] != guids[1]
        if not check(two, f"the two prefixes are two machines, with machine GUIDs {guids[0]} and {guids[1]}"
                          + ("" if two else f" (remove {b.prefix} if it was copied from {a.prefix})")):
            return 1
        for name, scenario in SCENARIOS.items():
            if options.scenario in (name, "all"):
                print(f"scenario: {name}", flush=True)
                scenario(world)
    finally:
        b.stop_server()
        if a_started:
            a.stop_server()
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
