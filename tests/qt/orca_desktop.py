"""A headless desktop with the Orca screen reader, and what Orca said.

Run inside a private D-Bus session (`dbus-run-session`).  OrcaDesktop starts a
virtual X server, a window manager (so that windows get the focus as on a
desktop), the accessibility bus and Orca with its default settings, speaking
through speech-dispatcher and espeak-ng into ALSA's null device, so no sound
card is needed.  Orca's debug log records every utterance as "SPEECH OUTPUT";
spoken() reads them back.  Keys go through the X server as a player's do, so
Orca hears them too.
"""
import os
import re
import shutil
import subprocess
import tempfile
import time

# Orca writes its debug log through a buffered file; this starts /usr/bin/orca
# with that one file line-buffered, so the log can be read while Orca runs.
ORCA_LAUNCHER = """
import builtins, runpy, sys
log, real_open = sys.argv[1], builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, 1, encoding="utf-8", errors="replace")
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["/usr/bin/orca", "--replace", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

# One record of the log: a time stamp, then the utterance in quotes; a record
# that spans lines continues on lines indented by 18 spaces.
# Orca may append the voice it used: a dictionary (in a list for a long
# utterance), or " voice=NAME".
RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*?)'(?: ?\[?\{.*\}\]?| voice=\S+)?$",
                    re.S)
CONTINUATION = " " * 18


class OrcaDidNotStart(Exception):
    pass


class OrcaDesktop:
    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="orca-desktop-")
        self.log = os.path.join(self.home, "orca-debug.log")
        self.processes = []
        self.env = dict(os.environ, HOME=self.home,
                        XDG_RUNTIME_DIR=os.path.join(self.home, "run"),
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        GTK_MODULES="gail:atk-bridge", NO_AT_BRIDGE="0")
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self._configure_speech()

    def _configure_speech(self):
        config = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(config)
        with open("/etc/speech-dispatcher/speechd.conf", encoding="utf-8") as system:
            settings = system.read()
        with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as own:
            own.write(settings + '\nAudioOutputMethod "alsa"\nDefaultModule espeak-ng\n')
        modules = "/etc/speech-dispatcher/modules"
        if os.path.isdir(modules):
            shutil.copytree(modules, os.path.join(config, "modules"))
        with open(os.path.join(self.home, ".asoundrc"), "w", encoding="utf-8") as alsa:
            alsa.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")

    def start(self):
        self._start_x_server()
        self._spawn(["openbox", "--sm-disable"])
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        time.sleep(1)
        # Debian's python, which has the accessibility bindings Orca imports.
        self._spawn(["/usr/bin/python3", "-c", ORCA_LAUNCHER, self.log])
        self._wait_for_orca()

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display:
            number = display.readline().strip()
        if not number:
            raise OrcaDidNotStart("the virtual X server did not start")
        self.env["DISPLAY"] = ":" + number

    def _spawn(self, command, **options):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **options)
        self.processes.append(process)
        return process

    def _wait_for_orca(self, seconds=60):
        # Orca greets the desktop once its speech is up ("Screen reader on.").
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.spoken():
                return
            time.sleep(0.5)
        tail = ""
        if os.path.exists(self.log):
            with open(self.log, encoding="utf-8", errors="replace") as log:
                tail = "".join(log.readlines()[-20:])
        raise OrcaDidNotStart("Orca said nothing within %d s; the end of its log:\n%s"
                              % (seconds, tail))

    def launch(self, program):
        return self._spawn([program])

    def key(self, *keys):
        """Presses keys as a player would: through the X server, to the focused window."""
        subprocess.run(["xdotool", "key", "--delay", "120", *keys], env=self.env, check=True)

    def spoken(self):
        """Every utterance so far, in order, Orca's key echo included."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as log:
            lines = log.read().split("\n")
        records, current = [], None
        for line in lines:
            if line.startswith(CONTINUATION) and current is not None:
                current += "\n" + line[len(CONTINUATION):]
                continue
            if current is not None:
                records.append(current)
            current = line
        if current is not None:
            records.append(current)
        return [m[1] for m in map(RECORD.match, records) if m]

    def stop(self):
        speechd_pid = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                   "speech-dispatcher.pid")
        if os.path.exists(speechd_pid):
            with open(speechd_pid, encoding="utf-8") as pid:
                try:
                    os.kill(int(pid.read().strip()), 15)
                except (ValueError, ProcessLookupError):
                    pass
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

    def remove(self):
        """Removes the desktop's home, Orca's log with it: for a run nobody needs to read."""
        shutil.rmtree(self.home, ignore_errors=True)
