"""What Orca speaks while a blind user works through the program with the keyboard alone.

Run by orca.sh inside a private X server, window manager and D-Bus session:
    orca.py <path to quarvel>
Orca runs with its debug log on and no audio device; each step presses keys with xdotool and
waits (bounded) until the log shows what Orca said. Every row is checked and reported, then the
test fails if any row did.
"""
import os
import pty
import re
import subprocess
import sys
import threading
import time
import tty

TITLE = os.environ["QUARVEL_TITLE"]
LOG = os.path.join(os.environ["E2E_TMP"], "orca-debug.log")
WAIT = 10  # seconds for Orca to say what a key should make it say

PROCESSES = []
FAILED = []
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'( ?)\[?\{.*\}\]?$")


def tail(path, lines=40):
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            return "\n".join(log.read().splitlines()[-lines:])
    except FileNotFoundError:
        return ""


def fatal(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Orca:
    def __init__(self):
        subprocess.check_call(["gsettings", "set", "org.gnome.desktop.interface",
                               "toolkit-accessibility", "true"])
        # Orca writes its debug log through a buffer that it never flushes, unless the file is a
        # terminal: it gets one, and what arrives there is copied to the log line by line.
        self.spoken, self.lock = [], threading.Lock()
        self.terminal, self.writer = pty.openpty()
        tty.setraw(self.writer)
        threading.Thread(target=self._copy_log, daemon=True).start()
        self.output = open(LOG + ".out", "w")
        self.process = subprocess.Popen(["orca", "--debug-file=" + os.ttyname(self.writer)],
                                        stdout=self.output, stderr=subprocess.STDOUT)
        PROCESSES.append(self.process)
        self.mark = 0
        if not self.wait_for(["Screen reader on"], 30):
            with open(LOG + ".out", encoding="utf-8", errors="replace") as output:
                fatal("Orca did not start: " + output.read()[-2000:] + "\n" + tail(LOG))

    def _copy_log(self):
        pending = b""
        with open(LOG, "wb") as log:
            while True:
                try:
                    chunk = os.read(self.terminal, 65536)
                except OSError:
                    return
                log.write(chunk)
                log.flush()
                *lines, pending = (pending + chunk).split(b"\n")
                for line in lines:
                    found = SPOKEN.search(line.decode("utf-8", "replace"))
                    if found and not found.group(2):  # a key's echo ends in a blank
                        with self.lock:
                            self.spoken.append(found.group(1))

    def utterances(self):
        """Everything Orca has spoken so far, without the echo of the keys pressed."""
        with self.lock:
            return list(self.spoken)

    def said(self):
        return self.utterances()[self.mark:]

    def wait_for(self, patterns, seconds=WAIT):
        """Waits until the utterances since the mark match the patterns, in order."""
        deadline = time.time() + seconds
        while True:
            said = self.said()
            if matches_in_order(said, patterns):
                return said
            if time.time() > deadline or self.process.poll() is not None:
                return None
            time.sleep(0.1)


def matches_in_order(said, patterns):
    at = 0
    for pattern in patterns:
        while at < len(said) and not re.search(pattern, said[at]):
            at += 1
        if at == len(said):
            return False
        at += 1
    return True


def window(name):
    deadline = time.time() + 20
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    fatal(f"no window named {name!r}")


def keys(*names):
    for name in names:
        *held, key = name.split("+")
        if not held:
            subprocess.check_call(["xdotool", "key", "--clearmodifiers", key])
            continue
        # A chord one step at a time, with room between: with Orca listening, each key goes to it
        # and back before the program takes it, and a busy machine once let the modifier's release
        # overtake the key, so that Alt alone opened the menu bar.
        subprocess.check_call(["xdotool", "keydown", "--clearmodifiers", *held])
        time.sleep(0.3)
        subprocess.check_call(["xdotool", "key", key])
        time.sleep(0.3)
        subprocess.check_call(["xdotool", "keyup", *held])


def typed(text):
    subprocess.check_call(["xdotool", "type", "--delay", "50", text])


def step(orca, row, action, expected, forbidden=(), where_am_i=None, once=()):
    """Does the action and checks what Orca said after it: each expected pattern, in order, and
    none of the forbidden ones; the patterns of once in exactly one utterance each. where_am_i:
    patterns that Orca's Where Am I (keypad Enter) must say afterwards, which tells where Orca's
    focus is."""
    orca.mark = len(orca.utterances())
    action()
    said = orca.wait_for(expected)
    problems = []
    if said is None:
        said = orca.said()
        problems.append(f"expected {expected}")
    bad = [u for u in said if any(re.search(p, u) for p in forbidden)]
    if bad:
        problems.append(f"must not say {bad}")
    repeated = [p for p in once if len([u for u in said if re.search(p, u)]) != 1]
    if repeated:
        problems.append(f"must say once {repeated}")
    heard = " | ".join(said)
    if where_am_i:
        orca.mark = len(orca.utterances())
        keys("KP_Enter")
        where = orca.wait_for(where_am_i)
        if where is None:
            problems.append(f"Where Am I should say {where_am_i}")
        heard += "   [Where Am I: " + " | ".join(where or orca.said()) + "]"
    print(f"{'ok  ' if not problems else 'FAIL'} {row}\n       Orca said: {heard}")
    if problems:
        print("       " + "; ".join(problems))
        FAILED.append(row)


def main():
    orca = Orca()
    program = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL)
    PROCESSES.append(program)
    main_window = window(TITLE)
    subprocess.check_call(["xdotool", "windowactivate", "--sync", main_window])
    orca.mark = 0
    if not orca.wait_for(["Search By Crystal"]):
        fatal("Orca never read the first option: " + repr(orca.said()))

    # The mental illness page, by the keyboard: two options down, select, Next.
    step(orca, "option", lambda: keys("Down", "Down"), [r"Search By Mental Illness"])
    step(orca, "Space selects it", lambda: keys("space"), [r"^selected"])
    step(orca, "Alt+N to the mental illness page: the drop-down and its value",
         lambda: keys("alt+n"), [r"Select A Mental Illness combo box", r"^Anger\.?$"])
    step(orca, "Down in the ailment drop-down: its new entry, focus stays",
         lambda: keys("Down"), [r"^Anxiety\.?$"], forbidden=[r"Tiger Eye", r"List with"],
         where_am_i=[r"combo box", r"Anxiety"])
    step(orca, "Tab into the stones list: its current row",
         lambda: keys("Tab"), [r"Crystal\(s\) that can be used as Remedy", r"^Tiger Eye\.?$"])
    step(orca, "Down in the stones list: the next row", lambda: keys("Down"), [r"^Pearl\.?$"])
    step(orca, "Tab to the stone's description on the ailment page",
         lambda: keys("Tab"), [r"Pearl is .{100,}"])

    # The crystal page.
    # Plain keys where they serve as well: an Alt chord whose keys Qt hands on late, as it does
    # when Orca answers slowly, is taken for Alt alone, which opens the menu bar.
    step(orca, "Tab to Back", lambda: keys("Tab"), [r"Back push button"])
    step(orca, "Back to the options", lambda: keys("space"), [r"Search By Mental Illness"])
    step(orca, "up to the crystal search", lambda: keys("Up", "Up"), [r"Search By Crystal"])
    step(orca, "Alt+N to the crystal page: the drop-down and its value",
         lambda: keys("alt+n"), [r"Select A Crystal combo box", r"^Amethyst\.?$"])
    step(orca, "Down in the crystal drop-down: its new entry, focus stays",
         lambda: keys("Down"), [r"^Aquamarine\.?$"], where_am_i=[r"combo box", r"Aquamarine"])
    step(orca, "Up in the crystal drop-down", lambda: keys("Up"), [r"^Amethyst\.?$"])
    step(orca, "Tab to the crystal's description", lambda: keys("Tab"), [r"More About Crystal"])
    first_line = orca.said()[-1]
    step(orca, "Down in the crystal's description: the next line",
         lambda: keys("Down"), [r"\w"], forbidden=[re.escape(first_line)])
    step(orca, "Tab into the stone's diseases: the current row",
         lambda: keys("Tab"), [r"Remedy for Physical Disease", r"^Addictions\.?$"])
    step(orca, "Down in the diseases: the next row", lambda: keys("Down"), [r"^Tumors\.?$"])
    for key, disease in [("Up", "Addictions"), ("Down", "Tumors")]:
        step(orca, f"{key} in the diseases: the row says once where it leads", lambda: keys(key),
             [rf"^{disease}\.?$", rf"^Double-click or press Enter to see the stones for {disease}"],
             once=[rf"stones for {disease}"])
    step(orca, "Enter on the disease: its page, the drop-down and its value",
         lambda: keys("Return"), [r"Select A Disease combo box", r"^Tumors\.?$"],
         where_am_i=[r"combo box", r"Tumors"])

    # The Find window.
    step(orca, "Ctrl+F opens the Find window", lambda: keys("ctrl+f"), [r"Find"])
    step(orca, "typing in the Find window: what was found",
         lambda: typed("anger"), [r"4 entries and 4 stones found"])
    step(orca, "Tab into Entries: its current row",
         lambda: keys("Tab"), [r"^Entries", r"anger"])
    step(orca, "Down to a leaf row of Entries: not spoken as expanded",
         lambda: keys("Down"), [r"^Anger"], forbidden=[r"expanded"])
    step(orca, "Tab into Stones: its current row, with what its number is",
         lambda: keys("Tab"), [r"^Stones", r"\b1 term\b|\b\d+ terms\b"])
    keys("Escape")
    window(TITLE)

    # Leaving: the exit window and its form.
    subprocess.check_call(["xdotool", "windowactivate", "--sync", window(TITLE)])
    step(orca, "closing the main window: a new window and its message",
         lambda: keys("alt+F4"), [r"dialog.*forum at"])
    step(orca, "Tab to the link of the other programs' box",
         lambda: keys("Tab"), [r"Click Here To Visit Orvanta Softwares"])
    for field in ["Your Name", "Your Email Address", "Friend's Name", "Friend's Email Address"]:
        step(orca, f"Tab to the form's field {field}", lambda: keys("Tab"),
             [re.escape(field)])

    if FAILED:
        fatal(f"{len(FAILED)} row(s) not spoken as a blind user needs them: see above "
              f"(Orca's whole log is kept as /tmp/quarvel-orca-debug.log)")
    print("PASS")


try:
    main()
finally:
    for process in reversed(PROCESSES):
        if process.poll() is None:
            process.kill()
        # Reaped here: left to whoever adopts it, Orca could still count as running for the next.
        process.wait()
