#!/usr/bin/env python3
"""Reads with poppler the PDFs that the Windows build's tst_print saved and printed under Wine,
where poppler cannot run beside it: for each CHECK.pdf, one page, every font embedded, and the
texts of CHECK.texts in order; for CHECK.picture, the stone's picture where the layout put it, in
its colours, on white paper.

    print_pdfs.py FOLDER
"""
import pathlib
import re
import subprocess
import sys
import tempfile


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def problems_of_text(pdf, texts):
    pages = re.search(r"^Pages:\s+(\d+)$", run("pdfinfo", str(pdf)), re.M)
    if not pages or pages.group(1) != "1":
        yield "not one page"
    for font in run("pdffonts", str(pdf)).splitlines()[2:]:
        columns = font.split()
        if len(columns) < 8 or columns[-5] != "yes":
            yield "a font not embedded: " + font
    # Poppler joins a word broken at its hyphen at the end of a line ("honey-" "colored" reads
    # "honeycolored"), so hyphens are not compared.
    text = " ".join(run("pdftotext", str(pdf), "-").replace("-", "").split())
    at = 0
    for expected in texts:
        expected = expected.replace("-", "")
        found = text.find(expected, at)
        if found < 0:
            yield 'lacks "%s" (after what came before it)' % expected
            return
        at = found + len(expected)


def measure(png, x, y, width, height):
    """Mean red, green and blue, and the spread of the grey, of a region, 0 to 255."""
    crop = ["convert", str(png), "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage"]
    mean = run(*crop, "-format", "%[fx:255*mean.r] %[fx:255*mean.g] %[fx:255*mean.b]", "info:")
    spread = run(*crop, "-colorspace", "Gray", "-format", "%[fx:255*standard_deviation]", "info:")
    return [float(v) for v in mean.split()] + [float(spread)]


def problems_of_picture(pdf, line):
    numbers = [float(v) for v in line.split()]
    inside, margin, drawn = numbers[0:4], numbers[4:8], numbers[8:11]
    with tempfile.TemporaryDirectory() as scratch:
        png = pathlib.Path(scratch) / "page"
        run("pdftoppm", "-r", "72", "-png", "-singlefile", str(pdf), str(png))
        printed = measure(png.with_suffix(".png"), *map(int, inside))
        paper = measure(png.with_suffix(".png"), *map(int, margin))
    if printed[3] <= 10:
        yield "the picture's place is blank"
    for channel, (a, b) in zip("RGB", zip(printed, drawn)):
        if abs(a - b) >= 12:
            yield "the picture's %s is %.1f against %.1f" % (channel, a, b)
    if paper[0] <= 250 or paper[3] >= 1:
        yield "the paper beside the picture is not white: %s" % paper


def main(folder):
    checks = sorted(pathlib.Path(folder).glob("*.texts"))
    if not checks:
        print("no PDF to check in", folder)
        return 1
    failed = 0
    for texts in checks:
        pdf = texts.with_suffix(".pdf")
        found = list(problems_of_text(pdf, texts.read_text(encoding="utf-8").splitlines()))
        picture = texts.with_suffix(".picture")
        if picture.exists():
            found += list(problems_of_picture(pdf, picture.read_text()))
        print("%s %s%s" % ("FAIL" if found else "ok  ", texts.stem,
                           "".join("\n     " + p for p in found)))
        failed += bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
