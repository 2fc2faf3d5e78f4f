#!/usr/bin/env python3
"""Check the shipped about:config rules against the default branch of a running Firefox.

Reads the rules templates (data/$VTL-user/<language>/VTL-user-{D1,D2,C1,C2}.txt), starts
the installed Firefox headless on a scratch profile and asks it over Marionette for its
whole default branch: the preferences compiled into the program as well as those of its
default preference files, the distribution's own included. Every rule must name a
preference that has a default value there, its default column must equal that value,
its state must have the preference's type, and the four languages must carry the same
rules.

Exit 0 when everything matches, 1 with a list of the problems otherwise, 2 when the
check could not be made. When no Firefox is installed the check is skipped: it prints
SKIPPED and exits 0.
"""

import argparse
import os
import re
import signal
import sys

from firefoxsession import PROGRAM_NAMES, FirefoxError, FirefoxSession, program_in

LANGUAGES = ("english", "italiano", "espanol", "french")
VIEW_FILES = ("VTL-user-D1.txt", "VTL-user-C1.txt")
EDITOR_FILES = ("VTL-user-D2.txt", "VTL-user-C2.txt")
DEFAULT_FIREFOX_DIRS = ("/usr/lib/firefox-esr", "/usr/lib/firefox")
POLICIES_ACTIVE = 1  # nsIEnterprisePolicies.ACTIVE

# Every preference that has a default value, with that value. A name that holds only a
# user value (prefs.js, user.js) has none: reading it from the default branch throws.
DEFAULT_BRANCH_SCRIPT = """
const branch = Services.prefs.getDefaultBranch("");
const prefs = {};
for (const name of branch.getChildList("")) {
  try {
    switch (branch.getPrefType(name)) {
      case branch.PREF_BOOL: prefs[name] = branch.getBoolPref(name); break;
      case branch.PREF_INT: prefs[name] = branch.getIntPref(name); break;
      case branch.PREF_STRING: prefs[name] = branch.getStringPref(name); break;
    }
  } catch (e) {}
}
return {prefs, policies: Services.policies.status, version: Services.appinfo.version};
"""

# Firefox keeps whole numbers in 32 bits.
INT_RANGE = range(-2 ** 31, 2 ** 31)


def find_firefox():
    for candidate in DEFAULT_FIREFOX_DIRS:
        if program_in(candidate):
            return candidate
    return None


def firefox_default_branch(firefox_dir):
    """The default branch of the Firefox of a program folder: (prefs, version).
    Raises FirefoxError when it cannot be read, or is not Firefox's own."""
    with FirefoxSession(program_in(firefox_dir)) as firefox:
        answer = firefox.script(DEFAULT_BRANCH_SCRIPT)
    if answer["policies"] == POLICIES_ACTIVE:
        raise FirefoxError("enterprise policies are active in this Firefox (policies.json); they change "
                           "its default branch, so its own defaults cannot be read")
    return answer["prefs"], answer["version"]


def read_rules(path, view):
    """Rows of one rules file as lists of fields; problems go to the returned list."""
    problems, rows = [], []
    with open(path, "rb") as handle:
        data = handle.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        return rows, ["%s: not valid UTF-8 (%s)" % (path, error)]
    if text.startswith("\ufeff"):
        problems.append("%s: starts with a byte-order mark" % path)
    if text and view and not text.endswith("\r\n"):
        problems.append("%s: the last line must end with CR LF" % path)
    if text and not view and text.endswith(("\r\n", "\n")):
        problems.append("%s: the last line must not end with a line break" % path)
    lines = text.split("\r\n")
    if view and lines and lines[-1] == "":
        lines.pop()
    expected = 5 if view else 4
    for number, line in enumerate(lines, 1):
        where = "%s:%d" % (path, number)
        if "\n" in line or "\r" in line:
            problems.append("%s: line break other than CR LF" % where)
        fields = line.split("|")
        if len(fields) != expected:
            problems.append("%s: %d fields, expected %d" % (where, len(fields), expected))
            continue
        if any(field != field.strip() for field in fields):
            problems.append("%s: blanks around a field" % where)
        if view and fields[1] != "":
            problems.append("%s: the second field must be empty" % where)
        if not fields[-1].strip():
            problems.append("%s: no description" % where)
        rows.append(fields)
    return rows, problems


def parse_value(text):
    """A rules-file value as SALVA writes it into user.js and Firefox reads it, or None when
    SALVA leaves it out: true or false in any case, a whole number of 32 bits with an
    optional sign, or a text in double or single quotes, taken as it stands (SALVA escapes
    its quotes and backslashes for Firefox). Nothing with a control character."""
    if any(ord(c) < 32 or ord(c) == 127 for c in text):
        return None
    value = text.strip()
    if value[:1] not in ('"', "'"):
        value = value.lower()
    if value in ("true", "false"):
        return value == "true"
    if re.fullmatch(r"[+-]?[0-9]+", value) and int(value) in INT_RANGE:
        return int(value)
    if len(value) >= 2 and value[0] in ('"', "'") and value[-1] == value[0]:
        return value[1:-1]
    return None


def type_name(value):
    """The preference type with its article, for the messages."""
    return {bool: "a boolean", int: "an integer", str: "a string"}[type(value)]


def check_rule(where, name, state, default, prefs, view):
    """Problems of one rule: unknown name, wrong kind of file, wrong default, wrong state type."""
    problems = []
    if name not in prefs:
        return ["%s: %s is not a default preference of this Firefox" % (where, name)]
    actual = prefs[name]
    if view and not isinstance(actual, bool):
        problems.append("%s: %s is %s preference, not a boolean one" % (where, name, type_name(actual)))
    if not view and isinstance(actual, bool):
        problems.append("%s: %s is a boolean preference; it belongs in the view file" % (where, name))
    parsed_default = parse_value(default)
    if parsed_default is None or type(parsed_default) is not type(actual) or parsed_default != actual:
        problems.append("%s: %s default is %s, Firefox has %s" % (where, name, default, format_value(actual)))
    parsed_state = parse_value(state)
    if parsed_state is None or type(parsed_state) is not type(actual):
        problems.append("%s: %s state %s is not %s value" % (where, name, state, type_name(actual)))
    return problems


def format_value(value):
    """A preference value written the way the rules files write it."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    return '"%s"' % value


def check(data_dir, prefs):
    """Problems of the whole rules database against the default preferences prefs."""
    problems = []
    reference = {}
    for language in LANGUAGES:
        sets = {}
        for file_name in VIEW_FILES + EDITOR_FILES:
            view = file_name in VIEW_FILES
            path = os.path.join(data_dir, language, file_name)
            if not os.path.isfile(path):
                problems.append("%s: missing" % path)
                continue
            rows, file_problems = read_rules(path, view)
            problems += file_problems
            names = [row[0] for row in rows]
            for duplicate in sorted({n for n in names if names.count(n) > 1}):
                problems.append("%s: %s appears more than once" % (path, duplicate))
            for number, row in enumerate(rows, 1):
                state, default = (row[2], row[3]) if view else (row[1], row[2])
                problems += check_rule("%s:%d" % (path, number), row[0], state, default, prefs, view)
            sets[file_name] = [(row[0], row[2], row[3]) if view else (row[0], row[1], row[2])
                               for row in rows]
        for file_name in VIEW_FILES + EDITOR_FILES:
            if file_name not in sets:
                continue
            if file_name not in reference:
                reference[file_name] = (language, sets[file_name])
            elif sets[file_name] != reference[file_name][1]:
                problems.append("%s/%s: names, states or defaults differ from %s/%s" % (
                    language, file_name, reference[file_name][0], file_name))
        for custom, full in (("VTL-user-C1.txt", "VTL-user-D1.txt"), ("VTL-user-C2.txt", "VTL-user-D2.txt")):
            if custom in sets and full in sets:
                known = {name: default for name, _, default in sets[full]}
                for name, _, default in sets[custom]:
                    if known.get(name) != default:
                        problems.append("%s/%s: %s is not a rule of %s with the same default" % (
                            language, custom, name, full))
    return problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--firefox", help="Firefox program folder (default: %s)" % " or ".join(DEFAULT_FIREFOX_DIRS))
    parser.add_argument("--data", default=os.path.join(here, "..", "data", "$VTL-user"),
                        help="folder of the rules templates (default: data/$VTL-user)")
    args = parser.parse_args()

    if args.firefox:
        firefox_dir = args.firefox
        if not program_in(firefox_dir):
            print("FAILED: %s holds no Firefox program (%s)" % (firefox_dir, ", ".join(PROGRAM_NAMES)))
            return 2
    else:
        firefox_dir = find_firefox()
        if firefox_dir is None:
            print("SKIPPED: no Firefox found in %s (install Debian's firefox-esr package to run "
                  "this check)" % " or ".join(DEFAULT_FIREFOX_DIRS))
            return 0
    # A termination request ends the Firefox session on the way out.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    try:
        prefs, version = firefox_default_branch(firefox_dir)
    except FirefoxError as error:
        print("FAILED: the default branch of the Firefox in %s could not be read: %s" % (firefox_dir, error))
        return 2
    problems = check(os.path.normpath(args.data), prefs)
    print("Firefox %s in %s: %d preferences on the default branch" % (version, firefox_dir, len(prefs)))
    if problems:
        print("FAILED: %d problem(s):" % len(problems))
        for problem in problems:
            print("  " + problem)
        return 1
    print("OK: every rule names an existing preference with the right default")
    return 0


if __name__ == "__main__":
    sys.exit(main())
