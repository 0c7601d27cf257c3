#!/usr/bin/env python3
"""Writes the reference database's SQL files in this folder from the compact
tables ref_*.py. The written .sql files are committed and are what the build
reads; run this after changing a table:

    python3 data/gen_reference_data.py

It stops, writing nothing, when the tables contradict each other (an unknown
stock group or profession, a name given twice, an item nobody sells).
"""

import os
import sys

from ref_blocks import FORMAT_OF_LETTER, FORMATS, TEMPLATES, block
from ref_items import GROUPS
from ref_professions import PROFESSIONS
from ref_skills import SKILLS
from ref_traders import TRADERS

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATED = "-- Written by gen_reference_data.py; change the tables there and run it again.\n"


def q(text):
    return "'" + text.replace("'", "''") + "'"


def multiline(lines):
    # Block texts are stored with CR LF line breaks, as the memos hold them.
    # In the file they stand on one line, the breaks written as \n and the
    # tabs as \t; an UPDATE at the end of the file turns these into the
    # real characters.
    text = "\\n".join(line.replace("\t", "\\t") for line in lines)
    if "\\" in "".join(lines):
        raise ValueError(f"backslash in a block: {lines[0]}")
    return q(text)


def unescape_update(table, column):
    return (f"UPDATE {table} SET \"{column}\" = "
            f"replace(replace(\"{column}\", '\\n', char(13, 10)), '\\t', char(9));\n")


def fail(message):
    sys.exit(f"gen_reference_data.py: {message}")


def write(name, header, rows, footer=""):
    with open(os.path.join(HERE, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(header + GENERATED + "BEGIN TRANSACTION;\n")
        f.writelines(row + "\n" for row in rows)
        f.write(footer + "COMMIT;\n")


def build_items():
    items, seen = {}, set()
    for group in GROUPS.values():
        for name, rus, price in group:
            if name in seen:
                fail(f"item {name} given twice")
            seen.add(name)
            items[name] = (len(items) + 1, rus, price)
    return items


def build_trade(items):
    places, traders, offers = {}, [], []
    for kind, town, map_name, x, y, groups in TRADERS:
        if not (0 <= x <= 400 and 0 <= y <= 400) or " " in map_name:
            fail(f"bad place {map_name} {x} {y}")
        key = (map_name, f"{x} {y}")
        if key in places:
            fail(f"two traders at {key}")
        places[key] = len(places) + 1
        traders.append(f"{kind} ({town})")
        stock = []
        for g in groups:
            if g not in GROUPS:
                fail(f"unknown stock group {g}")
            stock += [name for name, _, _ in GROUPS[g] if name not in stock]
        for name in stock:
            offers.append((items[name][0], places[key], len(traders), name))
    unsold = set(items) - {o[3] for o in offers}
    if unsold:
        fail(f"items nobody sells: {sorted(unsold)}")
    return places, traders, offers


def build_skills():
    skills = []
    for line in SKILLS.strip().splitlines():
        name, rus, lvl, sp, dist, fmts, profs = line.split("|")
        skills.append((name, rus, lvl, sp, dist, fmts.split(","), profs.split()))
    names = [s[0] for s in skills]
    if len(set(names)) != len(names):
        fail("a skill is given twice")
    return skills


def profession_skills(skills):
    keys = {key for _, key, _, _ in PROFESSIONS}
    own = {key: [] for key in keys}
    for kod, (name, _, _, _, _, _, profs) in enumerate(skills, 1):
        for p in profs:
            if p not in keys:
                fail(f"{name}: unknown profession {p}")
            own[p].append(kod)
    parents = {key: up for _, key, _, up in PROFESSIONS}

    def all_of(key):
        found = set(own[key])
        for up in parents[key]:
            found |= all_of(up)
        return found

    return {key: sorted(all_of(key)) for key in keys}


def main():
    items = build_items()
    places, traders, offers = build_trade(items)
    skills = build_skills()
    by_prof = profession_skills(skills)

    write("items.sql", "-- Items: name as the bot writes it in a buy block, Russian name,\n"
          "-- price text \"buy/sell\".\n",
          [f'INSERT INTO "tabl2" ("kod", "item", "item(Rus)", "Buy_Sell") VALUES '
           f"({kod}, {q(name)}, {q(rus)}, '{price}/{price // 2}');"
           for name, (kod, rus, price) in items.items()])
    write("places.sql", "-- Trader places: map name and the trader's cell \"X Y\" on it.\n",
          [f'INSERT INTO "tabl3" ("kod", "map", "koord") VALUES ({kod}, {q(m)}, {q(k)});'
           for (m, k), kod in places.items()])
    write("traders.sql", "-- Traders: what they sell, and the town they stand in.\n",
          [f'INSERT INTO "tabl4" ("kod", "trader") VALUES ({kod}, {q(t)});'
           for kod, t in enumerate(traders, 1)])
    write("offers.sql", "-- Offers: item (tabl2), place (tabl3), trader (tabl4).\n",
          [f'INSERT INTO "Full" ("tab2_kod", "tab3_kod", "tab4_kod") VALUES ({i}, {p}, {t});'
           f" -- {name}: {traders[t - 1]}" for i, p, t, name in offers])
    write("professions.sql", "-- Professions: the beginner, the first and second professions and\n"
          "-- their variants.\n",
          [f'INSERT INTO "Prof" ("код", "Profession") VALUES ({kod}, {q(rus)});'
           for kod, _, rus, _ in PROFESSIONS])
    write("skills.sql", "-- Skills: name as the bot writes it in a skill block, Russian name.\n",
          [f'INSERT INTO "skills" ("kod", "skills_name", "skills_name(rus)") VALUES '
           f"({kod}, {q(s[0])}, {q(s[1])});" for kod, s in enumerate(skills, 1)])
    write("skill_professions.sql", "-- Which skills each profession has: its own, and those of the\n"
          "-- professions it grew from.\n",
          [f'INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES ({pk}, {sk});'
           f" -- {rus}: {skills[sk - 1][0]}"
           for pk, key, rus, _ in PROFESSIONS for sk in by_prof[key]])
    write("formats.sql", "-- Block formats of skills, and the clear-skill templates with the\n"
          "-- formats they are listed under.\n",
          [f'INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES ({kod}, {q(label)});'
           for kod, label, _ in FORMATS]
          + [f'INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES ({kod}, {q(label)});'
             for kod, label, _ in TEMPLATES]
          + [f'INSERT INTO "ClearSkill" ("skill_slot", "clear_skill_slot") VALUES '
             f"({kod}, {multiline(lines)});" for kod, _, lines in TEMPLATES],
          unescape_update("ClearSkill", "clear_skill_slot"))
    rows = []
    for kod, (name, _, lvl, sp, dist, fmts, _) in enumerate(skills, 1):
        used = set()
        for fmt in fmts:
            code = FORMAT_OF_LETTER[fmt[0]]
            if code in used:
                fail(f"{name}: format {code} given twice")
            used.add(code)
            rows.append(f'INSERT INTO "skilltype" ("skills1", "skill_type1", "fullskill") VALUES '
                        f"({kod}, {code}, {multiline(block(name, lvl, sp, dist, fmt))});")
    write("skill_blocks.sql", "-- The block text of each skill in each of its formats.\n", rows,
          unescape_update("skilltype", "fullskill"))
    print(f"{len(items)} items, {len(places)} places, {len(traders)} traders, "
          f"{len(offers)} offers, {len(PROFESSIONS)} professions, {len(skills)} skills, "
          f"{len(rows)} skill blocks, {len(TEMPLATES)} templates")


if __name__ == "__main__":
    main()
