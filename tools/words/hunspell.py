"""Reads a Hunspell dictionary and spells out the forms of its entries."""

import re
from collections import defaultdict, namedtuple
from pathlib import Path

Entry = namedtuple("Entry", "stem flags tags")
Affix = namedtuple("Affix", "strip add flags condition")


class Dictionary:
    def __init__(self, name):
        rules, entries = (Path(f"/usr/share/hunspell/{name}.{kind}").read_text("utf-8") for kind in ("aff", "dic"))
        self.flag = re.compile(".." if "\nFLAG long" in rules else ".")
        self.prefixes = self._affixes(rules, "PFX", "^{}")
        self.suffixes = self._affixes(rules, "SFX", "{}$")
        self.entries = [Entry(*self._flagged(word), tags) for word, *tags in map(str.split, entries.splitlines()[1:])]

    def suffixed(self, stem, flags):
        """Each form that one or two suffixes make, with the flag of the first."""
        for flag in flags:
            for suffix in self.suffixes[flag]:
                if stem.endswith(suffix.strip) and suffix.condition.search(stem):
                    form = stem.removesuffix(suffix.strip) + suffix.add
                    yield form, flag
                    yield from ((longer, flag) for longer, _ in self.suffixed(form, suffix.flags))

    def prefixed(self, entry):
        """The entries that the prefixes make of this one."""
        for flag in entry.flags:
            for prefix in self.prefixes[flag]:
                if prefix.condition.search(entry.stem):
                    stem = prefix.add + entry.stem.removeprefix(prefix.strip)
                    yield Entry(stem, entry.flags + prefix.flags, entry.tags)

    def _flagged(self, text):
        word, _, flags = text.partition("/")
        return word, self.flag.findall(flags)

    def _affixes(self, rules, kind, anchored):
        affixes = defaultdict(list)
        for flag, strip, add, condition in re.findall(rf"^{kind} +(\S+) +(\S+) +(\S+) +(\S+)", rules, re.MULTILINE):
            add, flags = self._flagged(add)
            pattern = re.compile(anchored.format(condition))
            affixes[flag].append(Affix(strip.replace("0", ""), add.replace("0", ""), flags, pattern))
        return affixes
