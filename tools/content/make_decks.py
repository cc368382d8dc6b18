#!/usr/bin/env python3
"""Builds the card-spotting decks: content/catalogues/Cards.json, Transforms.json and Items.json.

Every two cards of a level share exactly one item because each level's cards are lines of a finite
projective plane and the items are its points: two lines of a plane meet in exactly one point.
  easy    plane of order 5: all 31 lines, 6 items a card
  medium  plane of order 7: 31 of its 57 lines, 8 items a card
  hard    plane of order 8: 31 of its 73 lines, 9 items a card
The lines kept are those that miss a few chosen points, so fewer different items are needed.

The slots of a level are circles around the card centre, one per item. A picture is ITEM_PICTURE_SIZE
pixels square at scale 1 and may be turned to any angle, so it is kept apart by the circle round its
square: slots never overlap and stay inside the round card of radius CARD_RADIUS, whatever the turn.

Run from the repository root: python3 tools/content/make_decks.py
The output is deterministic; commit it.
"""
import itertools
import json
import math
import os
import random

CARDS_PER_LEVEL = 31
CARD_RADIUS = 225.0
ITEM_PICTURE_SIZE = 128
EDGE_ROOM = 0.96   # slots keep 4 % of the radius free at the card's edge
GAP_ROOM = 1.06    # and 6 % more than touching between each other

# Item id (also its picture name) and the noto icon it shows, chosen to be told apart at a glance.
ITEMS = [
    # animals
    ("dog", "dog-face"), ("cat", "cat-face"), ("pig", "pig-face"), ("cow", "cow-face"), ("monkey", "monkey-face"),
    ("panda", "panda"), ("frog", "frog"), ("penguin", "penguin"), ("owl", "owl"), ("octopus", "octopus"),
    ("snail", "snail"), ("turtle", "turtle"), ("elephant", "elephant"), ("giraffe", "giraffe"), ("zebra", "zebra"),
    ("rabbit", "rabbit-face"), ("fox", "fox"), ("unicorn", "unicorn"), ("chicken", "chicken"), ("duck", "duck"),
    ("whale", "spouting-whale"), ("fish", "tropical-fish"), ("crab", "crab"), ("butterfly", "butterfly"),
    ("ladybug", "lady-beetle"), ("bee", "honeybee"), ("snake", "snake"),
    # fruit and food
    ("apple", "red-apple"), ("banana", "banana"), ("grapes", "grapes"), ("strawberry", "strawberry"),
    ("watermelon", "watermelon"), ("pineapple", "pineapple"), ("lemon", "lemon"), ("carrot", "carrot"),
    ("pizza", "pizza"), ("cupcake", "cupcake"), ("icecream", "soft-ice-cream"),
    # things that move
    ("car", "automobile"), ("bus", "bus"), ("train", "locomotive"), ("airplane", "airplane"), ("rocket", "rocket"),
    ("boat", "sailboat"), ("bicycle", "bicycle"), ("tractor", "tractor"),
    # sky, toys and things at home
    ("sun", "sun"), ("moon", "crescent-moon"), ("star", "star"), ("rainbow", "rainbow"), ("snowflake", "snowflake"),
    ("umbrella", "umbrella"), ("balloon", "balloon"), ("kite", "kite"), ("teddy", "teddy-bear"),
    ("ball", "soccer-ball"), ("key", "key"), ("gift", "wrapped-gift"), ("crown", "crown"), ("guitar", "guitar"),
    ("drum", "drum"), ("house", "house"), ("tulip", "tulip"), ("tree", "deciduous-tree"), ("snowman", "snowman"),
    ("heart", "red-heart"),
]


class Field:
    """Arithmetic of the field with `order` elements: a prime, or 8 built on x^3 + x + 1."""

    def __init__(self, order):
        self.order = order
        if order == 8:
            self.add = lambda a, b: a ^ b
            self.mul = self._mul8
        elif all(order % d for d in range(2, order)):
            self.add = lambda a, b: (a + b) % order
            self.mul = lambda a, b: (a * b) % order
        else:
            raise ValueError(f"no field of order {order} here")

    @staticmethod
    def _mul8(a, b):
        product = 0
        for bit in range(3):
            if b >> bit & 1:
                product ^= a << bit
        for bit in (4, 3):
            if product >> bit & 1:
                product ^= 0b1011 << (bit - 3)
        return product


def projective_plane(order):
    """Points and lines of the plane over the field, each line as the set of its point indexes."""
    field = Field(order)
    elements = range(order)
    points = [(1, a, b) for a in elements for b in elements] + [(0, 1, a) for a in elements] + [(0, 0, 1)]
    lines = []
    for line in points:  # the plane is self-dual: lines have the same coordinates as points
        on = set()
        for index, point in enumerate(points):
            dot = 0
            for u, v in zip(line, point):
                dot = field.add(dot, field.mul(u, v))
            if dot == 0:
                on.add(index)
        lines.append(on)
    return len(points), lines


def keep_lines(lines, wanted):
    """The `wanted` lines that miss as many points as possible, so the deck needs fewer items."""
    missed = set()
    remaining = list(lines)
    while True:
        best = None
        for point in sorted(set().union(*remaining) - missed):
            left = [line for line in remaining if point not in line]
            if len(left) >= wanted and (best is None or len(left) > len(best[1])):
                best = (point, left)
        if best is None:
            return remaining[:wanted]
        missed.add(best[0])
        remaining = best[1]


def deal_level(order, prefix, label, rng):
    _, lines = projective_plane(order)
    cards = keep_lines(lines, CARDS_PER_LEVEL)
    points = sorted(set().union(*cards))
    if len(points) > len(ITEMS):
        raise SystemExit(f"{label} needs {len(points)} items, only {len(ITEMS)} are listed")
    chosen = rng.sample([item_id for item_id, _ in ITEMS], len(points))
    item_of = dict(zip(points, chosen))
    rng.shuffle(cards)
    records = []
    for number, card in enumerate(cards, 1):
        ids = [item_of[p] for p in card]
        rng.shuffle(ids)
        records.append({"id": f"{prefix}{number:02d}", "nm": f"{label} {number}", "arrayObject": ",".join(ids)})
    return records, set(chosen)


def ring_layout(centre_weight, ring_weights, ring_radii, turn):
    """Slot centres and relative sizes: one slot in the middle, the others evenly round it."""
    count = len(ring_weights)
    slots = [((0.0, 0.0), centre_weight)]
    for i, (weight, radius) in enumerate(zip(ring_weights, ring_radii)):
        angle = turn + 2 * math.pi * i / count
        slots.append(((radius * math.cos(angle), radius * math.sin(angle)), weight))
    return slots


def largest_scale(slots):
    """The largest common factor on the relative sizes that keeps every slot in the card and apart."""
    reach = ITEM_PICTURE_SIZE / 2 * math.sqrt(2)  # circle round the picture at scale 1
    best = min((CARD_RADIUS * EDGE_ROOM - math.hypot(*p)) / (w * reach) for p, w in slots)
    for (p, wp), (q, wq) in itertools.combinations(slots, 2):
        best = min(best, math.dist(p, q) / ((wp + wq) * reach * GAP_ROOM))
    return best


def best_ring(count, centre_weight, ring_weights, turn, radius_pattern):
    """Searches ring radii for the biggest pictures; radius_pattern alternates offsets of the ring slots."""
    best = None
    for tenth in range(600, 2000, 5):
        radius = tenth / 10
        radii = [radius + offset for offset in itertools.islice(itertools.cycle(radius_pattern), count)]
        slots = ring_layout(centre_weight, ring_weights, radii, turn)
        slots = [((round(x), round(y)), w) for (x, y), w in slots]
        scale = largest_scale(slots)
        if best is None or scale > best[0]:
            best = (scale, slots)
    return best


def transforms(slot_count, centre_weight, ring_weights, radius_pattern, max_turn, rng):
    turn = rng.uniform(0, 2 * math.pi)
    scale, slots = best_ring(slot_count - 1, centre_weight, ring_weights, turn, radius_pattern)
    records = []
    for (x, y), weight in slots:
        size = math.floor(scale * weight * 1000) / 1000
        angle = rng.randint(-max_turn, max_turn) % 360
        records.append({"ps": f"{x},{y},0", "rt": f"0,0,{angle}", "sc": f"{size},{size},1"})
    rng.shuffle(records)
    return records


def write(path, root, records, extra=None):
    """One record a line, so that a review reads card by card."""
    lines = ",\n".join("    " + json.dumps(r, separators=(", ", ": ")) for r in records)
    head = "".join(f'  "{k}": {json.dumps(v)},\n' for k, v in (extra or {}).items())
    with open(path, "w", encoding="utf-8") as out:
        out.write("{\n" + head + f'  "{root}": [\n' + lines + "\n  ]\n}\n")


def write_levels(path, root, levels, extra=None):
    body = ",\n".join(
        f'      "{name}": [\n' + ",\n".join("        " + json.dumps(r, separators=(", ", ": ")) for r in records)
        + "\n      ]" for name, records in levels)
    head = "".join(f'  "{k}": {json.dumps(v)},\n' for k, v in (extra or {}).items())
    with open(path, "w", encoding="utf-8") as out:
        out.write("{\n" + head + f'  "{root}": [\n    {{\n' + body + "\n    }\n  ]\n}\n")


def main():
    out = os.path.join("content", "catalogues")
    if not os.path.isdir(out):
        raise SystemExit("run from the repository root")
    rng = random.Random(20240611)
    easy, used_easy = deal_level(5, "E", "Easy", rng)
    medium, used_medium = deal_level(7, "M", "Medium", rng)
    hard, used_hard = deal_level(8, "H", "Hard", rng)
    unused = {item_id for item_id, _ in ITEMS} - (used_easy | used_medium | used_hard)
    if unused:
        raise SystemExit(f"items on no card: {sorted(unused)}")
    write_levels(os.path.join(out, "Cards.json"), "Cards", [("Easy", easy), ("Medium", medium), ("Hard", hard)])
    write_levels(os.path.join(out, "Transforms.json"), "Transforms", [
        ("Easy", transforms(6, 0.8, [1.0] * 5, [0], 15, rng)),
        ("Medium", transforms(8, 1.1, [1.0, 0.8] * 3 + [0.9], [0, -8], 40, rng)),
        ("Hard", transforms(9, 1.2, [1.0, 0.65] * 4, [0, -14], 180, rng)),
    ], {"itemPictureSize": ITEM_PICTURE_SIZE, "cardRadius": CARD_RADIUS})
    write(os.path.join(out, "Items.json"), "Items",
          [{"id": item_id, "imageName": item_id, "clipName": item_id} for item_id, _ in ITEMS])
    print(f"items: easy {len(used_easy)}, medium {len(used_medium)}, hard {len(used_hard)} of {len(ITEMS)}")


if __name__ == "__main__":
    main()
