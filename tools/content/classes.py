"""What the C++ sources say about the classes that templates use: where they are, their bases and their fields."""

import functools
import re
from collections import defaultdict
from dataclasses import dataclass

_COMMENT = re.compile(r"^\s*//.*|\s// .*", re.MULTILINE)
_DECLARATION = re.compile(r"^(class|struct) (\w+)(?: final)?\s*(?::([^;{]*))?\{", re.MULTILINE)
_REGISTRATION = re.compile(r"^VANTOR_CLASS(?:_AS)?\(\s*(\w+)", re.MULTILINE)
_MEMBER = re.compile(r"^    ([\w:<>]+) (\w+)[;{ ]", re.MULTILINE)
_ENUM = re.compile(r"VANTOR_ENUM\(\s*(\w+),([^;]*)\);")
_READER = re.compile(r"(?:(\w+)::)?(\w+)\([^(){};]*\bconst Fields&[^(){};]*\)[\w\s]*\{")


@dataclass
class Declaration:
    keyword: str
    header: str  # as an include names it
    bases: list


def _block(text, start):
    """The text from an opening brace to its partner."""
    depth = 0
    for brace in re.compile(r"[{}]").finditer(text, start):
        depth += 1 if brace[0] == "{" else -1
        if depth == 0:
            return text[start:brace.end()]
    return text[start:]


class Classes:
    def __init__(self, source_folder):
        self.declarations = {}
        self.registered = {}
        self._loads = defaultdict(str)  # class -> the body of its Load
        self._helpers = defaultdict(str)  # any other function that takes Fields -> its body
        self._member_types = defaultdict(set)
        self._enums = {}
        for path in sorted(source_folder.rglob("*.[hc]*")):
            if path.suffix in (".h", ".cpp"):
                self._scan(_COMMENT.sub("", path.read_text(errors="replace")), path.relative_to(source_folder).as_posix())

    def _scan(self, text, name):
        declarations = list(_DECLARATION.finditer(text))
        for match in declarations:
            if name.endswith(".h") or match[2] not in self.declarations:
                self.declarations[match[2]] = Declaration(match[1], name, re.findall(r"\b[A-Z]\w*", match[3] or ""))
        for member_type, member in _MEMBER.findall(text) if name.endswith(".h") else ():
            self._member_types[member].add(member_type)
        self._enums.update({enum: re.findall(r"[A-Za-z]\w*", members) for enum, members in _ENUM.findall(text)})
        self.registered.update(dict.fromkeys(_REGISTRATION.findall(text), name))
        for match in _READER.finditer(text) if "Fields&" in text else ():
            body = _block(text, match.end() - 1)
            enclosing = [declaration[2] for declaration in declarations if declaration.start() < match.start()]
            if match[2] != "Load":
                self._helpers[match[2]] += body
            elif owner := match[1] or (enclosing and enclosing[-1]):
                self._loads[owner] += body

    @functools.cache
    def lineage(self, name):
        """The class and all that it derives from."""
        found = [name]
        for known in found:
            declaration = self.declarations.get(known)
            found += [base for base in declaration.bases if base not in found] if declaration else []
        return found

    @functools.cache
    def _reading_code(self, name):
        """The Load functions of the class and its bases, and the readers that they call."""
        bodies = [self._loads[ancestor] for ancestor in self.lineage(name)]
        for body in bodies:
            called = [self._helpers.get(function) for function in re.findall(r"(\w+)\(", body)]
            for member in re.findall(r"(\w+)\.Load\(", body):
                called += [self._loads[member_type] for member_type in self._member_types[member]]
            bodies += [helper for helper in dict.fromkeys(called) if helper and helper not in bodies]
        return "".join(bodies)

    @functools.cache
    def fields(self, name):
        return set(re.findall(r'"(\w+)"', self._reading_code(name)))

    @functools.cache
    def choices(self, name, field):
        """The names that a field takes if it is surely read into an enumeration; else none."""
        members = re.findall(rf'Read\("{field}", (\w+)\)', self._reading_code(name))
        declared = {member_type for member in members for member_type in self._member_types[member]}
        is_enum = declared <= self._enums.keys()
        return [choice for enum in sorted(declared) for choice in self._enums[enum]] if is_enum else []
