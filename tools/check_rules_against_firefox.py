#!/usr/bin/env python3
"""Check the shipped about:config rules against the default preferences of a Firefox.

Reads the rules templates (data/$VTL-user/<language>/VTL-user-{D1,D2,C1,C2}.txt) and the
default preference files of an installed Firefox: greprefs.js and the defaults/pref*/*.js
files inside its omni.ja archives, then the loose default preference folders that a
distribution package may add (for example Debian's vendor.js and /etc/firefox-esr), which
override them as Firefox itself does. Every rule must name an existing preference, its
default column must equal that preference's default value, its state must have the
preference's type, and the four languages must carry the same rules.

Exit 0 when everything matches, 1 with a list of the problems otherwise. When no Firefox
is installed the check is skipped: it prints SKIPPED and exits 0.
"""

import argparse
import os
import re
import sys
import zipfile

LANGUAGES = ("english", "italiano", "espanol", "french")
VIEW_FILES = ("VTL-user-D1.txt", "VTL-user-C1.txt")
EDITOR_FILES = ("VTL-user-D2.txt", "VTL-user-C2.txt")
DEFAULT_FIREFOX_DIRS = ("/usr/lib/firefox-esr", "/usr/lib/firefox")

# One pref call of a default preference file: pref("name", value[, locked|sticky]);
PREF_CALL = re.compile(
    r"""(?:^|[;\s])(?:pref|sticky_pref|lockPref)\s*\(\s*
        (?P<name>"(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*')\s*,\s*
        (?P<value>"(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*'|true|false|[-+]?\d+)
        \s*(?:,\s*[a-z_]+\s*)?\)""",
    re.VERBOSE | re.MULTILINE)
COMMENTS = re.compile(r"""("(?:[^"\\]|\\.)*"|'(?:[^'\\]|\\.)*')|//[^\n]*|/\*.*?\*/|^\s*#[^\n]*""",
                      re.DOTALL | re.MULTILINE)


ESCAPES = re.compile(r"\\(u[0-9a-fA-F]{4}|x[0-9a-fA-F]{2}|.)")
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "b": "\b", "f": "\f", "v": "\v", "0": "\0"}


def unquote(literal):
    """The text of a quoted JavaScript string literal, escapes resolved."""
    def resolve(match):
        escape = match.group(1)
        if len(escape) > 1:
            return chr(int(escape[1:], 16))
        return SIMPLE_ESCAPES.get(escape, escape)
    return ESCAPES.sub(resolve, literal[1:-1])


def parse_prefs(text, prefs):
    """Adds the pref() calls of one preference file to prefs: name -> Python value."""
    text = COMMENTS.sub(lambda m: m.group(1) or " ", text)
    for match in PREF_CALL.finditer(text):
        value = match.group("value")
        if value in ("true", "false"):
            parsed = value == "true"
        elif value[0] in "\"'":
            parsed = unquote(value)
        else:
            parsed = int(value)
        prefs[unquote(match.group("name"))] = parsed


def is_default_pref_file(member):
    """True for the members of omni.ja that Firefox loads into its default branch."""
    return member.endswith(".js") and (
        member == "greprefs.js"
        or re.fullmatch(r"defaults/pref(erences)?/[^/]+\.js", member) is not None)


def load_firefox_defaults(firefox_dir):
    """The default branch as the installed Firefox builds it, with the files it came from."""
    prefs, sources = {}, []
    for archive in ("omni.ja", os.path.join("browser", "omni.ja")):
        path = os.path.join(firefox_dir, archive)
        if not os.path.isfile(path):
            continue
        with zipfile.ZipFile(path) as omni:
            members = sorted(m for m in omni.namelist() if is_default_pref_file(m))
            members.sort(key=lambda m: m != "greprefs.js")
            for member in members:
                parse_prefs(omni.read(member).decode("utf-8", "replace"), prefs)
                sources.append(path + "!/" + member)
    for folder in ("defaults/pref", "browser/defaults/preferences", "browser/defaults/syspref"):
        path = os.path.join(firefox_dir, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            file_path = os.path.join(path, name)
            if name.endswith(".js") and os.path.isfile(file_path):
                with open(file_path, encoding="utf-8", errors="replace") as handle:
                    parse_prefs(handle.read(), prefs)
                sources.append(file_path)
    return prefs, sources


def find_firefox():
    for candidate in DEFAULT_FIREFOX_DIRS:
        if os.path.isfile(os.path.join(candidate, "omni.ja")):
            return candidate
    return None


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
    """A rules-file value as Firefox would read it in user.js, or None when it is not one."""
    if text in ("true", "false"):
        return text == "true"
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    if len(text) >= 2 and text[0] == text[-1] == '"':
        return unquote(text)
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
    return '"%s"' % value.replace("\\", "\\\\").replace('"', '\\"')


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
        if not os.path.isfile(os.path.join(firefox_dir, "omni.ja")):
            print("FAILED: %s holds no omni.ja; it is not a Firefox program folder" % firefox_dir)
            return 2
    else:
        firefox_dir = find_firefox()
        if firefox_dir is None:
            print("SKIPPED: no Firefox found in %s (install Debian's firefox-esr package to run "
                  "this check)" % " or ".join(DEFAULT_FIREFOX_DIRS))
            return 0
    prefs, sources = load_firefox_defaults(firefox_dir)
    if not prefs:
        print("FAILED: no default preferences found in %s" % firefox_dir)
        return 1
    problems = check(os.path.normpath(args.data), prefs)
    print("Firefox: %s (%d default preferences from %d files)" % (firefox_dir, len(prefs), len(sources)))
    if problems:
        print("FAILED: %d problem(s):" % len(problems))
        for problem in problems:
            print("  " + problem)
        return 1
    print("OK: every rule names an existing preference with the right default")
    return 0


if __name__ == "__main__":
    sys.exit(main())
