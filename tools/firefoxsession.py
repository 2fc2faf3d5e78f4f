"""One headless Firefox driven over Marionette, as the acceptance tests drive it.

The browser runs from a scratch profile with a scratch home folder, so nothing of the
user's own Firefox is read or changed, listens on a free local port, and runs scripts in
the chrome context, where Services.prefs is at hand. Leaving the session always ends the
browser: Marionette:Quit first, a kill when it has not gone within a bounded wait.
"""

import json
import os
import socket
import subprocess
import tempfile
import time

PROGRAM_NAMES = ("firefox-esr", "firefox-bin", "firefox")
START_TIMEOUT = 90
COMMAND_TIMEOUT = 30
QUIT_TIMEOUT = 15
KILL_TIMEOUT = 5
# Not passed on: folders of the user's that Firefox would take instead of the scratch home,
# and a preloaded library meant for the caller (a sanitizer's runtime, say).
DROPPED_VARIABLES = ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "LD_PRELOAD")


class FirefoxError(Exception):
    """Firefox could not be started, did not answer in time, or a command failed."""


def program_in(folder):
    """The Firefox program of a program folder, or None."""
    for name in PROGRAM_NAMES:
        path = os.path.join(folder, name)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    return None


def free_local_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class MarionetteClient:
    """Marionette's messages are JSON texts, each preceded by its length in bytes and a colon.
    A command is [0, id, name, parameters]; its answer [1, id, error, result]."""

    def __init__(self, connection):
        self._connection = connection
        self._buffer = b""
        self._next_id = 1

    def read_message(self):
        while True:
            colon = self._buffer.find(b":")
            if colon > 0:
                length = int(self._buffer[:colon])
                end = colon + 1 + length
                if len(self._buffer) >= end:
                    message = json.loads(self._buffer[colon + 1:end])
                    self._buffer = self._buffer[end:]
                    return message
            data = self._connection.recv(1 << 16)
            if not data:
                raise FirefoxError("Firefox closed the Marionette connection")
            self._buffer += data

    def command(self, name, parameters):
        command_id = self._next_id
        self._next_id += 1
        body = json.dumps([0, command_id, name, parameters]).encode("utf-8")
        self._connection.sendall(str(len(body)).encode("ascii") + b":" + body)
        while True:
            answer = self.read_message()
            if isinstance(answer, list) and len(answer) == 4 and answer[0] == 1 and answer[1] == command_id:
                break
        if answer[2] is not None:
            raise FirefoxError("%s: %s: %s" % (name, answer[2].get("error"), answer[2].get("message")))
        return answer[3]


class FirefoxSession:
    """with FirefoxSession(program) as firefox: firefox.script("return ...;")"""

    def __init__(self, program):
        self._program = program
        self._scratch = None
        self._process = None
        self._output = None
        self._connection = None
        self._client = None

    def __enter__(self):
        self._scratch = tempfile.TemporaryDirectory(prefix="vantrel-firefox-", ignore_cleanup_errors=True)
        try:
            self._start()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exception):
        self._stop()

    def script(self, body):
        """Runs a chrome-context script and returns its JSON result."""
        return self._command("WebDriver:ExecuteScript", {"script": body, "args": []})["value"]

    def _command(self, name, parameters):
        try:
            return self._client.command(name, parameters)
        except OSError as error:
            raise FirefoxError("%s: no answer from Firefox in time (%s)" % (name, error)) from error

    def _start(self):
        profile = os.path.join(self._scratch.name, "profile")
        home = os.path.join(self._scratch.name, "home")
        os.makedirs(profile)
        os.makedirs(home)
        port = free_local_port()
        with open(os.path.join(profile, "prefs.js"), "w", encoding="ascii") as prefs:
            prefs.write('user_pref("marionette.port", %d);\n' % port)
        environment = {name: value for name, value in os.environ.items() if name not in DROPPED_VARIABLES}
        environment.update(HOME=home, MOZ_CRASHREPORTER_DISABLE="1", MOZ_HEADLESS="1")
        self._output = open(os.path.join(self._scratch.name, "output.txt"), "w+b")
        self._process = subprocess.Popen(
            [self._program, "-headless", "-marionette", "-remote-allow-system-access", "-no-remote",
             "-profile", profile],
            env=environment, stdin=subprocess.DEVNULL, stdout=self._output, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_TIMEOUT
        while self._connection is None:
            try:
                self._connection = socket.create_connection(("127.0.0.1", port), timeout=2)
            except OSError as error:
                if self._process.poll() is not None:
                    raise FirefoxError("Firefox ended before it answered: " + self.output())
                if time.monotonic() > deadline:
                    raise FirefoxError("Firefox did not answer on port %d in time: %s" % (port, error))
                time.sleep(0.2)
        self._connection.settimeout(COMMAND_TIMEOUT)
        self._client = MarionetteClient(self._connection)
        try:
            greeting = self._client.read_message()
        except OSError as error:
            raise FirefoxError("no greeting from Firefox in time (%s)" % error) from error
        if not isinstance(greeting, dict) or greeting.get("applicationType") != "gecko":
            raise FirefoxError("unexpected greeting: %r" % (greeting,))
        self._command("WebDriver:NewSession", {"capabilities": {}})
        self._command("Marionette:SetContext", {"value": "chrome"})

    def output(self):
        """What Firefox wrote to its standard output and error so far."""
        self._output.flush()
        self._output.seek(0)
        return self._output.read().decode("utf-8", "replace")

    def _stop(self):
        if self._client is not None:
            self._connection.settimeout(QUIT_TIMEOUT)
            try:
                self._client.command("Marionette:Quit", {"flags": ["eForceQuit"]})
            except (OSError, FirefoxError):
                pass  # Firefox may close the connection before it answers
        if self._connection is not None:
            self._connection.close()
        if self._process is not None:
            try:
                self._process.wait(QUIT_TIMEOUT)
            except subprocess.TimeoutExpired:
                self._process.kill()
                self._process.wait(KILL_TIMEOUT)
        if self._output is not None:
            self._output.close()
        self._scratch.cleanup()
