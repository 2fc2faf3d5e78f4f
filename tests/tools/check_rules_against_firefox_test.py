"""The rules checker against the installed Firefox, run as a user runs it.

The shipped rules with a few rules added in every language: those of preferences that
Firefox compiles into its program (no default preference file holds them) pass, and each
wrong one is named, with nothing else.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CHECKER = os.path.join(SOURCE, "tools", "check_rules_against_firefox.py")
sys.path.insert(0, os.path.dirname(CHECKER))
import check_rules_against_firefox  # noqa: E402
TEMPLATES = os.path.join(SOURCE, "data", "$VTL-user")
LANGUAGES = ("english", "italiano", "espanol", "french")

# File, the line added to it, and the problems that line must bring.
ADDED_RULES = (
    ("VTL-user-D1.txt", "privacy.resistFingerprinting||true|false|Compiled in.", []),
    ("VTL-user-D2.txt", "browser.sessionstore.interval|30000|15000|Compiled in.", []),
    ("VTL-user-D1.txt", "vantrel.no.such.preference||false|true|Unknown name.",
     ["vantrel.no.such.preference is not a default preference of this Firefox"]),
    ("VTL-user-D1.txt", "privacy.fingerprintingProtection||true|true|Wrong default.",
     ["privacy.fingerprintingProtection default is true, Firefox has false"]),
    ("VTL-user-D2.txt", 'network.http.referer.XOriginPolicy|"2"|"0"|A string for an integer.',
     ['network.http.referer.XOriginPolicy default is "0", Firefox has 0',
      'network.http.referer.XOriginPolicy state "2" is not an integer value']),
    ("VTL-user-D1.txt", "media.autoplay.blocking_policy||false|false|An integer among the switches.",
     ["media.autoplay.blocking_policy is an integer preference, not a boolean one",
      "media.autoplay.blocking_policy default is false, Firefox has 0",
      "media.autoplay.blocking_policy state false is not an integer value"]),
)


def line_count(path):
    with open(path, "rb") as handle:
        return handle.read().count(b"\r\n")


def add_rules(data):
    """Adds ADDED_RULES to the files of every language; the problems expected, with their places."""
    expected = []
    for language in LANGUAGES:
        for file_name, line, problems in ADDED_RULES:
            path = os.path.join(data, language, file_name)
            view = file_name.endswith("1.txt")
            # A view file ends with CR LF, an editor file does not.
            number = line_count(path) + (1 if view else 2)
            with open(path, "ab") as handle:
                handle.write((line + "\r\n" if view else "\r\n" + line).encode("utf-8"))
            expected += ["%s:%d: %s" % (path, number, problem) for problem in problems]
    return expected


class RulesChecker(unittest.TestCase):
    def test_names_each_wrong_rule_and_passes_compiled_preferences(self):
        with tempfile.TemporaryDirectory() as scratch:
            data = os.path.join(scratch, "rules")
            shutil.copytree(TEMPLATES, data)
            expected = add_rules(data)
            run = subprocess.run([sys.executable, CHECKER, "--data", data], capture_output=True, text=True,
                                 timeout=240)
        if run.stdout.startswith("SKIPPED"):
            self.skipTest(run.stdout.strip())
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        reported = [line.strip() for line in run.stdout.splitlines() if line.startswith("  ")]
        self.assertEqual(sorted(reported), sorted(expected))


class ValueReading(unittest.TestCase):
    """A state or default of a rules file is read as SALVA writes it into user.js: a quoted
    text as it stands, and nothing that SALVA would leave out."""

    CASES = (
        ("true", True), ("FALSE", False), ("0", 0), ("-7", -7), ("+5", 5), ("007", 7),
        ("2147483647", 2147483647), ("-2147483648", -2147483648),
        ("2147483648", None), ("-2147483649", None), ("\u0663", None), ("1.5", None),
        ('"about:home"', "about:home"), ('""', ""), ('"C:\\dir\\"', "C:\\dir\\"), ('"a"b"', 'a"b'),
        ('"\\u0041"', "\\u0041"), ("'it's'", "it's"), ('"Mixed"', "Mixed"),
        ("https://example.com", None), ('"open', None), ('"', None), ('"a\x01"', None), ("", None),
    )

    def test_values_as_salva_writes_them(self):
        for text, expected in self.CASES:
            with self.subTest(text=text):
                value = check_rules_against_firefox.parse_value(text)
                self.assertEqual((type(value), value), (type(expected), expected))


if __name__ == "__main__":
    unittest.main()
