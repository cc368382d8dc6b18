#!/usr/bin/env python3
"""Checks that every icon named in content/pictures.json exists in the noto icon set.

  python3 tools/content/check_pictures.py path/to/@iconify-json/noto/icons.json
"""
import json
import sys


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as icon_file:
        icons = set(json.load(icon_file)["icons"])
    with open("content/pictures.json", encoding="utf-8") as picture_file:
        pictures = json.load(picture_file)["pictures"]
    missing = {name: icon for name, icon in pictures.items() if icon not in icons}
    for name, icon in sorted(missing.items()):
        print(f"{name}: no icon {icon}")
    print(f"{len(pictures) - len(missing)} of {len(pictures)} pictures found")
    sys.exit(1 if missing else 0)


if __name__ == "__main__":
    main()
