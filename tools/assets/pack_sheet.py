#!/usr/bin/env python3
"""Turns one SVG sheet into atlas pages and an index that the engine reads.

Every top-level <symbol id viewBox> of the sheet is one picture; its viewBox is its size in design pixels.
The symbols are laid out on pages, and rsvg-convert draws each page in one call. See docs/content.md.
"""

import argparse
import json
import math
import subprocess
import sys
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path

SVG = "{http://www.w3.org/2000/svg}"
SHARED = Path(__file__).resolve().parents[2] / "art" / "shared"
PAGE_SIDE = 1024  # Small pages keep what is loaded close to what is on screen.
GUTTER = 2
PICTURE_PREFIX = "picture-"

ET.register_namespace("", SVG.strip("{}"))


@dataclass
class Picture:
    name: str
    size: tuple[float, float]
    pixels: tuple[int, int]
    border: list[float] | None
    page: int = 0
    at: tuple[int, int] = (0, 0)


def read_pictures(sheet, scale):
    pictures = []
    for symbol in sheet.findall(SVG + "symbol"):
        name = symbol.get("id")
        if not name or not symbol.get("viewBox"):
            raise ValueError(f"symbol {name!r} needs an id and a viewBox")
        width, height = map(float, symbol.get("viewBox").split()[2:])
        border = symbol.get("data-slice")
        symbol.set("preserveAspectRatio", "none")
        pixels = (math.ceil(width * scale), math.ceil(height * scale))
        pictures.append(Picture(name, (width, height), pixels, border and list(map(float, border.split()))))
    return pictures


def lay_out(pictures):
    """Shelf packing, tallest first. A picture too large to share a page gets its own. Returns the page sizes."""
    pages, shelves = [], []  # A shelf is [page, next x, y, height].
    for picture in sorted(pictures, key=lambda p: (-p.pixels[1], -p.pixels[0], p.name)):
        width, height = (side + GUTTER for side in picture.pixels)
        if max(width, height) > PAGE_SIDE:
            picture.page = len(pages)
            pages.append(picture.pixels)
            continue
        shelf = next((s for s in shelves if s[1] + width <= PAGE_SIDE and height <= s[3]), None)
        if shelf is None:
            page = next((s[0] for s in shelves if pages[s[0]][1] + height <= PAGE_SIDE), len(pages))
            if page == len(pages):
                pages.append((0, 0))
            shelf = [page, 0, pages[page][1], height]
            shelves.append(shelf)
        picture.page, picture.at = shelf[0], (shelf[1], shelf[2])
        shelf[1] += width
        used = pages[picture.page]
        pages[picture.page] = (max(used[0], shelf[1]), max(used[1], shelf[2] + shelf[3]))
    return pages


def definitions(sheet):
    """The shared definitions followed by the sheet's own. An id may be defined only once.

    Pictures have names of their own, so that the picture "star" can draw the definition "star".
    """
    parts = [child for path in sorted(SHARED.glob("*.svg")) for child in ET.parse(path).getroot()] + list(sheet)
    symbols = sheet.findall(SVG + "symbol")
    defined = {element.get("id") for part in parts for element in part.iter() if element not in symbols}
    picture_links = {"#" + symbol.get("id") for symbol in symbols if symbol.get("id") not in defined}
    for use in sheet.iter(SVG + "use"):
        if use.get("href") in picture_links:
            use.set("href", "#" + PICTURE_PREFIX + use.get("href")[1:])
    for symbol in symbols:
        symbol.set("id", PICTURE_PREFIX + symbol.get("id"))
    seen = set()
    for name in (element.get("id") for part in parts for element in part.iter() if element.get("id")):
        if name in seen:
            raise ValueError(f"id {name!r} is defined twice")
        seen.add(name)
    return "<defs>" + "".join(ET.tostring(part, encoding="unicode") for part in parts) + "</defs>"


def draw_page(defs, size, pictures, path):
    # Each picture is drawn in a viewport of its own, so that a shape reaching past its viewBox is cut at the
    # picture's edge instead of spilling into the neighbour's place on the page.
    uses = "".join(
        f'<svg x="{p.at[0]}" y="{p.at[1]}" width="{p.pixels[0]}" height="{p.pixels[1]}" overflow="hidden">'
        f'<use href="#{PICTURE_PREFIX}{p.name}" width="{p.pixels[0]}" height="{p.pixels[1]}"/></svg>'
        for p in pictures
    )
    page = f'<svg xmlns="{SVG.strip("{}")}" width="{size[0]}" height="{size[1]}">{defs}{uses}</svg>'
    subprocess.run(["rsvg-convert", "--output", path], input=page.encode(), check=True)


def pack(source, index_path):
    sheet = ET.parse(source).getroot()
    pictures = read_pictures(sheet, float(sheet.get("data-scale", 2)))
    defs = definitions(sheet)
    index = {"pages": [], "pictures": {}}
    index_path.parent.mkdir(parents=True, exist_ok=True)
    for number, size in enumerate(lay_out(pictures)):
        path = index_path.with_suffix(f".{number}.png")
        draw_page(defs, size, [p for p in pictures if p.page == number], path)
        index["pages"].append({"file": path.name, "size": size})
    for p in pictures:
        entry = {"page": p.page, "rect": [*p.at, *p.pixels], "size": p.size}
        index["pictures"][p.name] = entry | ({"slice": p.border} if p.border else {})
    index_path.write_text(json.dumps(index))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("index", type=Path, help="the .json index to write; the pages land beside it")
    arguments = parser.parse_args()
    try:
        pack(arguments.sheet, arguments.index)
    except (ValueError, ET.ParseError, subprocess.CalledProcessError) as error:
        sys.exit(f"{arguments.sheet}: {error}")


if __name__ == "__main__":
    main()
