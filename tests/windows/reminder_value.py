#!/usr/bin/env python3
"""The update reminder's date as Quarvel keeps it in the Windows registry, read back from outside.

Quarvel scrambles the key "Duration" and the date (every character shifted by 85 within 0..255,
the order reversed) and stores each byte of the result through the ANSI code page, as earlier
copies did; where that code page cannot hold the bytes (double-byte ones), each byte is stored as
the character of the same code. This reads a value back the way the program does.

    reminder_value.py EXPORT.reg [CODEPAGE]   prints the stored date ("reg export" writes EXPORT)
    reminder_value.py --self-test             decodes every day of a year in several code pages
"""
import datetime
import re
import sys

SHIFT = 85


def _single_byte(codepage):
    return codepage.startswith("cp12")


def _to_byte(char, codepage):
    """The byte that Windows turns into char in a single-byte code page, or None."""
    try:
        encoded = char.encode(codepage)
    except UnicodeEncodeError:
        encoded = b""
    if len(encoded) == 1:
        return encoded[0]
    # A byte the code page leaves undefined becomes the character of the same code on Windows,
    # where Python's codec knows no character for it at all.
    code = ord(char)
    if code < 0x100:
        try:
            bytes([code]).decode(codepage)
        except UnicodeDecodeError:
            return code
    return None


def _from_byte(byte, codepage):
    try:
        return bytes([byte]).decode(codepage)
    except UnicodeDecodeError:
        return chr(byte)


def ansi_encode(text, codepage):
    """text in the ANSI code page as Windows converts it, or None where it cannot."""
    if _single_byte(codepage):
        data = [_to_byte(c, codepage) for c in text]
        return None if None in data else bytes(data)
    try:
        return text.encode(codepage)
    except UnicodeEncodeError:
        return None


def ansi_decode(data, codepage):
    if _single_byte(codepage):
        return "".join(_from_byte(b, codepage) for b in data)
    try:
        return data.decode(codepage)
    except UnicodeDecodeError:
        return None


def stored_bytes(text, codepage):
    """The bytes behind a stored string: its ANSI bytes where they come back exactly, else each
    character's own code (the form any code page keeps)."""
    data = ansi_encode(text, codepage)
    if data is not None and ansi_decode(data, codepage) == text:
        return data
    return bytes(ord(c) for c in text if ord(c) < 0x100)


def unscramble(data):
    return "".join(chr(b - SHIFT) for b in reversed(data) if b >= SHIFT)


def scramble(text):
    return bytes(ord(c) + SHIFT for c in reversed(text) if ord(c) + SHIFT <= 0xFF)


def as_stored(text, codepage):
    """What Quarvel writes for text under codepage, as the registry holds it."""
    data = scramble(text)
    wide = ansi_decode(data, codepage)
    if wide is not None and ansi_encode(wide, codepage) == data:
        return wide
    return data.decode("latin-1")


def stored_date(export_text, codepage="cp1252"):
    values = dict(re.findall(r'^"(.*)"="(.*)"$', export_text, re.M))
    for name, value in values.items():
        if unscramble(stored_bytes(name, codepage)) == "Duration":
            return unscramble(stored_bytes(value, codepage))
    return None


def self_test():
    day = datetime.date(2028, 1, 1)  # a leap year
    formats = ["%m/%d/%Y", "%d.%m.%Y", "%Y/%m/%d", "%Y-%m-%d", "%d/%m/%Y"]
    failures = 0
    for codepage in ["cp1252", "cp932", "cp936", "cp949", "cp1251", "cp1253"]:
        for offset in range(366):
            date = day + datetime.timedelta(days=offset)
            for pattern in formats:
                text = date.strftime(pattern)
                export = '"%s"="%s"\n' % (as_stored("Duration", codepage), as_stored(text, codepage))
                got = stored_date(export, codepage)
                if got != text:
                    failures += 1
                    if failures <= 5:
                        print("%s %s: read %r" % (codepage, text, got))
    print("every day of 2028 in %d formats and 6 code pages: %d wrong" % (len(formats), failures))
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    text = open(sys.argv[1], encoding="utf-16").read()
    date = stored_date(text, sys.argv[2] if len(sys.argv) > 2 else "cp1252")
    if date is None:
        sys.exit("no reminder date in " + sys.argv[1])
    print(date)
