-- Block formats of skills, and the clear-skill templates with the
-- formats they are listed under.
-- Each block text stands on one line, its line breaks written \n and its
-- tabs \t; the UPDATE at the end turns them into CR LF and tabs, so new rows
-- go above it.
BEGIN TRANSACTION;
INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES (1, 'Атака (attackSkillSlot)');
INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES (2, 'Комбо (attackComboSlot)');
INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES (3, 'На себя (useSelf_skill)');
INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES (4, 'На члена группы (partySkill)');
INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES (5, 'Атака, когда окружили (attackSkillSlot)');
INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES (11, 'Пустой шаблон: атака');
INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES (12, 'Пустой шаблон: комбо');
INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES (13, 'Пустой шаблон: на себя');
INSERT INTO "skillFormat" ("kod", "ФорматСкилла") VALUES (14, 'Пустой шаблон: на члена группы');
INSERT INTO "ClearSkill" ("skill_slot", "clear_skill_slot") VALUES (11, 'attackSkillSlot {\n\tlvl 1\n\tdist 1.5\n\tsp > 10\n\tmaxUses 0\n\tmonsters \n\tnotMonsters \n\ttimeout 0\n}');
INSERT INTO "ClearSkill" ("skill_slot", "clear_skill_slot") VALUES (12, 'attackComboSlot {\n\tafterSkill \n\twaitBefore 0.2\n\tlvl 1\n\tdist 1.5\n\tsp > 10\n\tisSelfSkill 0\n}');
INSERT INTO "ClearSkill" ("skill_slot", "clear_skill_slot") VALUES (13, 'useSelf_skill {\n\tlvl 1\n\tsp > 10\n\twhenStatusInactive \n\tnotWhileSitting 1\n\tnotInTown 1\n\ttimeout 0\n}');
INSERT INTO "ClearSkill" ("skill_slot", "clear_skill_slot") VALUES (14, 'partySkill {\n\tlvl 1\n\tsp > 10\n\ttarget_hp < 60%\n\ttarget_whenStatusInactive \n\tnotWhileSitting 1\n\ttimeout 0\n}');
UPDATE ClearSkill SET "clear_skill_slot" = replace(replace("clear_skill_slot", '\n', char(13, 10)), '\t', char(9));
COMMIT;
