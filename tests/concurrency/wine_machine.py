"""A Windows machine played by a Wine prefix with a wineserver of its own:
its programs run in that prefix, and two prefixes share nothing but the
folders they both see (as Z:)."""
import os
import pathlib
import re
import signal
import subprocess

# How long one program may run before the test gives up on it.
PROGRAM_SECONDS = 180


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def wine_env_beside(wine_exec):
    """The build's wine-env.sh, which wine-exec.sh sources."""
    return str(pathlib.Path(wine_exec).with_name("wine-env.sh"))


def build_prefix(wine_exec):
    """The prefix wine-env.sh chooses for the build's tests."""
    return subprocess.run(["bash", "-c", 'source "$1" && printf %s "$WINEPREFIX"', "bash", wine_env_beside(wine_exec)],
                          capture_output=True, text=True, check=True).stdout


class Machine:
    """Programs of one prefix, run through the build's wine-exec.sh."""

    def __init__(self, name, prefix, wine_exec):
        self.name = name
        self.prefix = pathlib.Path(prefix).resolve()
        self.wine_exec = wine_exec
        self.wine_env = wine_env_beside(wine_exec)
        self.env = dict(os.environ, DIRVANE_WINEPREFIX=str(self.prefix), WINEPREFIX=str(self.prefix))

    def start(self, program, *arguments, stdin=subprocess.DEVNULL):
        """The program started and left running; its output kept as text."""
        return subprocess.Popen([self.wine_exec, str(program)] + [str(a) for a in arguments], env=self.env,
                                stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                encoding="utf-8", errors="replace")

    def run(self, program, *arguments):
        process = self.start(program, *arguments)
        out, err = process.communicate(timeout=PROGRAM_SECONDS)
        return subprocess.CompletedProcess(process.args, process.returncode, out, err)

    def machine_guid(self):
        """The Windows machine GUID, which every Windows installation draws for itself."""
        query = self.run("reg", "query", r"HKLM\Software\Microsoft\Cryptography", "/v", "MachineGuid")
        found = re.search(r"MachineGuid\s+REG_SZ\s+(\S+)", query.stdout)
        return found.group(1) if found else None

    def _server(self, function):
        """Runs one of wine-env.sh's server functions for this prefix."""
        subprocess.run(["bash", "-c", f'source "$1" && {function} && trap - EXIT', "bash", self.wine_env],
                       env=self.env, stdin=subprocess.DEVNULL, check=True, timeout=600)

    def start_server(self):
        """Its persistent wineserver and Wine's own services; the prefix made the first time."""
        self._server("wine_start_server")

    def stop_server(self):
        self._server("wine_stop_server")

    def processes(self):
        """(id, name) of each process running in this prefix, the wineserver first."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                environ = pathlib.Path(f"/proc/{entry}/environ").read_bytes().split(b"\0")
                name = pathlib.Path(f"/proc/{entry}/comm").read_text().strip()
            except OSError:
                continue
            prefixes = [os.fsdecode(v[len(b"WINEPREFIX="):]) for v in environ if v.startswith(b"WINEPREFIX=")]
            if prefixes and os.path.realpath(prefixes[0]) == str(self.prefix):
                # The wineserver first: killed before the others, it closes none of their handles.
                found.insert(0 if name.startswith("wineserver") else len(found), (int(entry), name))
        return found

    def server_running(self):
        return any(name.startswith("wineserver") for _, name in self.processes())

    def kill(self, program=None):
        """Kills, as a power cut or the task manager does, the program's
        processes, or the whole machine (the wineserver too); the number killed."""
        killed = 0
        for pid, name in self.processes():
            if program not in (None, name):
                continue
            try:
                os.kill(pid, signal.SIGKILL)
                killed += 1
            except ProcessLookupError:
                pass
        return killed
