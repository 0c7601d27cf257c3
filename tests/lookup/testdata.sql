-- A small reference database for the lookup tests: few rows, each there to
-- show one behaviour (case folding in both alphabets, wildcards, characters
-- that would break a spliced query, empty and missing links).

INSERT INTO "tabl2" ("kod", "item", "item(Rus)", "Buy_Sell") VALUES
    (1, 'Apple', 'Яблоко', '15/7'),
    (2, 'apricot', 'Абрикос', '20/10'),
    (3, 'Red_Potion', 'Красное зелье', '50/25'),
    (4, 'RedXPotion', 'Красная смесь', '60/30'),
    (5, 'Sword [old]', 'Меч "старый"', '100/50'),
    (6, 'Bad;Item --x', 'ЯБЛОЧНЫЙ пирог', '5/2'),
    (7, 'O"Brien''s Axe', 'Топор', '300/150');

INSERT INTO "tabl3" ("kod", "map", "koord") VALUES
    (1, 'mor', '100 150'),
    (2, 'prontera', '146 86'),
    (3, 'Морок', '10 20'),
    (4, 'morroc', '5 5');

INSERT INTO "tabl4" ("kod", "trader") VALUES
    (1, 'Trader Joe'),
    (2, 'Торговец');

INSERT INTO "Full" ("tab2_kod", "tab3_kod", "tab4_kod") VALUES
    (1, 1, 1),
    (1, 2, 2),
    (2, 1, 1),
    (3, 2, 2),
    (4, 4, 1),
    (5, 3, 2),
    (6, 2, 1),
    (7, 1, 2);

-- Novice has no skills; the last profession has no code.
INSERT INTO "Prof" ("код", "Profession") VALUES
    (1, 'Swordman'),
    (2, 'Acolyte'),
    (3, 'Novice'),
    (NULL, 'Unknown');

INSERT INTO "skills" ("kod", "skills_name", "skills_name(rus)") VALUES
    (1, 'Bash', 'Удар'),
    (2, 'Heal', 'Лечение'),
    (3, 'Blessing', 'Благословение'),
    (4, 'Provoke', 'Провокация');

-- Blessing has no formats.
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES
    (1, 1),
    (1, 4),
    (2, 2),
    (2, 3);

INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES
    (1, 'Атака'),
    (2, 'На себя'),
    (3, 'На пати'),
    (4, 'Пустая атака'),
    (5, 'Пустой на себя'),
    (6, 'Без пробела');

INSERT INTO "skilltype" ("skills1", "skill_type1", "fullskill") VALUES
    (1, 1, 'attackSkillSlot Bash {
	lvl 10
}'),
    (4, 1, 'attackSkillSlot Provoke {
	lvl 5
}'),
    (2, 2, 'useSelf_skill Heal {
	lvl 10
	hp < 50%
}'),
    (2, 3, 'partySkill Heal {
	lvl 10
}');

INSERT INTO "ClearSkill" ("skill_slot", "clear_skill_slot") VALUES
    (4, 'attackSkillSlot {
	lvl 1
}'),
    (5, 'useSelf_skill {
	lvl 1
}'),
    (6, 'abc');
