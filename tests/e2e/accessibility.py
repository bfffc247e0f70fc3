"""What a screen reader gets from the main window, read through the accessibility tree (AT-SPI).

Run by accessibility.sh inside a private X server and D-Bus session:
    accessibility.py <path to quarvel>
For one page of each kind: only the page in front is there to be read, its description and its
picture's name can be read, and Tab from the drop-down list reaches nothing on a covered page.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = os.environ["QUARVEL_TITLE"]
PAGES = ["How to Use Crystal Healing", "Select A Crystal", "Select A Disease",
         "Select A Mental Illness", "Select An Organ / Body Part"]


PROCESSES = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    while node is not None and node.getRoleName() != "application":
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            return False
        node = node.parent
    return True


def wait_for(what, poll, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            found = poll()
        except GLib.Error:
            # A node went away while the tree was walked (the page in front changing): not yet.
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail(what)


class Program:
    def __init__(self, exe):
        self.process = subprocess.Popen([exe], stdout=subprocess.DEVNULL)
        PROCESSES.append(self.process)
        self.app = wait_for("the program never appeared to the accessibility tree", self._app)
        self.frame = wait_for("no main window in the tree", lambda: self.find("frame", TITLE))

    def _app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Quarvel" and app.childCount:
                return app
        return None

    def find(self, role, name, within=None):
        for node in walk(within or self.app):
            if node.getRoleName() == role and node.name == name:
                return node
        return None

    def need(self, role, name, within=None):
        return wait_for(f"no {role} named {name!r}", lambda: self.find(role, name, within))

    def act(self, role, name, action):
        node = self.need(role, name)
        actions = node.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if action not in names:
            fail(f"{role} {name!r} offers {names}, not {action}")
        actions.doAction(names.index(action))

    def pages_in_front(self):
        return [n.name for n in walk(self.frame) if n.getRoleName() == "filler" and n.name in PAGES]

    def expect_page(self, name):
        wait_for(f"the page {name!r} is not the only one in the tree: {self.pages_in_front()}",
                 lambda: self.pages_in_front() == [name])
        page = self.find("filler", name)
        if not showing(page):
            fail(f"the page {name!r} is not showing")
        return page

    def focused(self):
        # The innermost control: a page or a text box's inner pane says it has the focus too when
        # the control that stands for it has it.
        found = None
        for node in walk(self.frame):
            if not node.getState().contains(pyatspi.STATE_FOCUSED):
                continue
            if node.getRoleName() == "list item" or (node.getRoleName() == "filler" and not node.name):
                continue
            found = node
        return found


def press_keys(*keys):
    window = subprocess.check_output(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"], text=True).split()[0]
    subprocess.check_call(["xdotool", "windowfocus", "--sync", window])
    for key in keys:
        subprocess.check_call(["xdotool", "key", key])
        time.sleep(0.15)


def tab_round(program, page, start):
    """Tab from the drop-down list: every control it reaches is there to be read, is showing, and
    lies on the page in front or around the pages (the forum link, the promotion in front)."""
    seen = []
    for _ in range(10):
        node = wait_for("Tab went to a control that is not in the tree", program.focused, 5)
        if not showing(node):
            fail(f"Tab reached {node.getRoleName()} {node.name!r}, which is not showing")
        inside, up = False, node
        while up is not None:
            inside = inside or up == page
            up = up.parent
        if not inside and node.getRoleName() != "link":
            fail(f"Tab left the page for {node.getRoleName()} {node.name!r}")
        if not node.name:
            fail(f"Tab reached a {node.getRoleName()} without a name")
        seen.append(f"{node.getRoleName()} {node.name[:30]!r}")
        press_keys("Tab")
    if not any(start in s for s in seen):
        fail(f"Tab never came back to the drop-down list: {seen}")
    print("  Tab reaches: " + ", ".join(dict.fromkeys(seen)))


def expect_one_promotion(program):
    panes = [n for n in walk(program.frame) if n.getRoleName() == "layered pane"]
    links = [c for p in panes for c in p if c is not None and c.getRoleName() == "link"]
    if len(links) != 1 or not showing(links[0]):
        fail(f"expected the one promotion in front, got {[l.name[:20] for l in links]}")


def main():
    program = Program(sys.argv[1])

    print("-- the options page")
    program.expect_page("How to Use Crystal Healing")
    expect_one_promotion(program)
    press_keys()  # the window takes the keyboard, as when the user clicks into it
    first = wait_for("nothing has the keyboard focus", program.focused)
    if (first.getRoleName(), first.name) != ("radio button", "Search By Crystal"):
        fail(f"the first focus is on {first.getRoleName()} {first.name!r}")

    print("-- the stone page")
    program.act("radio button", "Search By Crystal", "Toggle")
    program.act("push button", "Next", "Press")
    page = program.expect_page("Select A Crystal")
    box = program.need("text", "More About Crystal", page)
    text = box.queryText().getText(0, -1)
    if not text.startswith("Amethyst") or len(text) < 289:
        fail(f"the description reads {text[:60]!r}")
    if not showing(program.need("image", "Picture of Amethyst", page)):
        fail("the picture of Amethyst is not showing")
    diseases = program.need("list", "Remedy for Physical Disease(s)", page)
    if [item.name for item in diseases][:2] != ["Addictions", "Tumors"]:
        fail("the stone's diseases cannot be read")
    pick = program.need("combo box", "Amethyst", page)
    labelled = [t.name for r in pick.getRelationSet()
                if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                for t in (r.getTarget(i) for i in range(r.getNTargets()))]
    if labelled != ["Select A Crystal"]:
        fail(f"the drop-down list is labelled by {labelled}")
    pick.queryComponent().grabFocus()
    tab_round(program, page, "Amethyst")

    print("-- an ailment page")
    program.act("push button", "Back", "Press")
    program.expect_page("How to Use Crystal Healing")
    program.act("radio button", "Search By Organ / Body Part", "Toggle")
    program.act("push button", "Next", "Press")
    page = program.expect_page("Select An Organ / Body Part")
    if not showing(program.need("image", "Picture of Carnelian", page)):
        fail("the picture of Carnelian is not showing")
    labels = [n.name for n in walk(page) if n.getRoleName() == "label"]
    if not any(name.startswith("Carnelian") and len(name) >= 289 for name in labels):
        fail(f"Carnelian's description cannot be read among {[l[:20] for l in labels]}")
    expect_one_promotion(program)
    program.need("combo box", "Adrenal Glands", page).queryComponent().grabFocus()
    tab_round(program, page, "Adrenal Glands")

    program.process.terminate()
    program.process.wait(10)
    print("PASS")


try:
    main()
finally:
    for process in PROCESSES:
        if process.poll() is None:
            process.kill()
