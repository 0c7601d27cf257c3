"""Skill block texts: the formats a skill can be written in, the block of one
skill in one format, and the clear-skill templates.

A block is the bot's block syntax: a first line made of the format's keyword,
the skill's name and " {", tab-indented attribute lines, and a last line "}".
"""

# (code, label listed in the skill picker, keyword of the first line)
FORMATS = [
    (1, "Атака (attackSkillSlot)", "attackSkillSlot"),
    (2, "Комбо (attackComboSlot)", "attackComboSlot"),
    (3, "На себя (useSelf_skill)", "useSelf_skill"),
    (4, "На члена группы (partySkill)", "partySkill"),
    (5, "Атака, когда окружили (attackSkillSlot)", "attackSkillSlot"),
]

# Format code of each format letter of ref_skills.
FORMAT_OF_LETTER = {"A": 1, "C": 2, "S": 3, "P": 4, "G": 5}

# Clear-skill templates: they have formats of their own, so their labels in
# the picker's grid differ from the skill's formats listed above them. The
# name goes in front of the first blank, which is the one after the keyword.
TEMPLATES = [
    (11, "Пустой шаблон: атака", [
        "attackSkillSlot {", "\tlvl 1", "\tdist 1.5", "\tsp > 10", "\tmaxUses 0",
        "\tmonsters ", "\tnotMonsters ", "\ttimeout 0", "}"]),
    (12, "Пустой шаблон: комбо", [
        "attackComboSlot {", "\tafterSkill ", "\twaitBefore 0.2", "\tlvl 1", "\tdist 1.5",
        "\tsp > 10", "\tisSelfSkill 0", "}"]),
    (13, "Пустой шаблон: на себя", [
        "useSelf_skill {", "\tlvl 1", "\tsp > 10", "\twhenStatusInactive ",
        "\tnotWhileSitting 1", "\tnotInTown 1", "\ttimeout 0", "}"]),
    (14, "Пустой шаблон: на члена группы", [
        "partySkill {", "\tlvl 1", "\tsp > 10", "\ttarget_hp < 60%",
        "\ttarget_whenStatusInactive ", "\tnotWhileSitting 1", "\ttimeout 0", "}"]),
]

# Combos a character casts around itself rather than at the target.
SELF_COMBOS = {
    "Raging Quadruple Blow", "Raging Thrust", "Guillotine Fist", "Glacier Fist",
    "Chain Crush Combo", "Sight Rasher", "Raid",
}


def attack_dist(dist):
    # A skill that hits around the character reaches the cells next to it.
    return "2" if dist == "-" else dist


def block(name, lvl, sp, dist, fmt):
    """Lines of the block of skill `name` in format token `fmt` (see
    ref_skills: A, G, C:<skill>, Sb, Sh, Se, Sg, So, Sc:<status>, Pb, Ph, Pr,
    Pc:<status>)."""
    letter, _, arg = fmt.partition(":")
    kind = letter[0]
    mode = letter[1:]
    lv = f"\tlvl {lvl}"
    spl = f"\tsp > {sp}"
    if kind == "A":
        body = [lv, f"\tdist {attack_dist(dist)}", spl, "\tmaxUses 0", "\tmonsters ",
                "\tnotMonsters ", "\tinLockOnly 0", "\ttimeout 0"]
    elif kind == "G":
        body = [lv, f"\tdist {attack_dist(dist)}", spl, "\taggressives > 2", "\tmaxUses 0",
                "\tmonsters ", "\ttimeout 0"]
    elif kind == "C":
        self_skill = 1 if name in SELF_COMBOS else 0
        body = [f"\tafterSkill {arg}", "\twaitBefore 0.2", lv, f"\tdist {attack_dist(dist)}",
                spl, f"\tisSelfSkill {self_skill}"]
    elif kind == "S":
        cond = {
            "b": [f"\twhenStatusInactive {name}", "\tnotWhileSitting 1", "\tnotInTown 1",
                  "\ttimeout 0"],
            "h": ["\thp < 60%", "\tnotInTown 1", "\ttimeout 1"],
            "e": ["\thp < 25%", "\taggressives > 0", "\ttimeout 3"],
            "g": ["\taggressives > 0", "\tnotWhileSitting 1", "\tnotInTown 1", "\ttimeout 10"],
            "o": ["\tspirit < 5", "\tnotWhileSitting 1", "\tnotInTown 1", "\ttimeout 0"],
            "c": [f"\twhenStatusActive {arg}", "\ttimeout 1"],
        }[mode]
        body = [lv, spl] + cond
    elif kind == "P":
        cond = {
            "b": [f"\ttarget_whenStatusInactive {name}", "\tnotWhileSitting 1", "\ttimeout 0"],
            "h": ["\ttarget_hp < 60%", "\tnotWhileSitting 1", "\ttimeout 1"],
            "r": ["\ttarget_dead 1", "\ttimeout 3"],
            "c": [f"\ttarget_whenStatusActive {arg}", "\ttimeout 1"],
        }[mode]
        body = [lv, spl] + cond
    else:
        raise ValueError(f"{name}: unknown format {fmt}")
    keyword = next(k for c, _, k in FORMATS if c == FORMAT_OF_LETTER[kind])
    return [f"{keyword} {name} {{"] + body + ["}"]
