-- Reference database of the editor: items, traders and their places,
-- professions, skills and the block texts a skill can be written in.
-- The program opens the built file read-only and only reads these tables.
-- Keys are integers; texts are UTF-8.

-- One row per trade offer: which item, at which place, by which trader.
CREATE TABLE "Full" (
    "tab2_kod" INTEGER NOT NULL,
    "tab3_kod" INTEGER NOT NULL,
    "tab4_kod" INTEGER NOT NULL
);

-- Items: name as the bot writes it in a buy block, Russian name, price text.
CREATE TABLE "tabl2" (
    "kod" INTEGER PRIMARY KEY,
    "item" TEXT,
    "item(Rus)" TEXT,
    "Buy_Sell" TEXT
);

-- Trader places: map name and coordinates as one text "X Y".
CREATE TABLE "tabl3" (
    "kod" INTEGER PRIMARY KEY,
    "map" TEXT,
    "koord" TEXT
);

-- Traders.
CREATE TABLE "tabl4" (
    "kod" INTEGER PRIMARY KEY,
    "trader" TEXT
);

-- Character professions, listed in the order of their rows.
CREATE TABLE "Prof" (
    "код" INTEGER UNIQUE,
    "Profession" TEXT
);

-- Which skills a profession has.
CREATE TABLE "skilprof" (
    "prof_kod" INTEGER NOT NULL,
    "skills_kod" INTEGER NOT NULL
);

-- Skills: name as the bot writes it in a skill block, Russian name.
CREATE TABLE "skills" (
    "kod" INTEGER PRIMARY KEY,
    "skills_name" TEXT,
    "skills_name(rus)" TEXT
);

-- Block formats: the label listed in the skill picker's format grid.
CREATE TABLE "skillFormat" (
    "kod" INTEGER PRIMARY KEY,
    "ФорматСкилла" TEXT
);

-- Which formats a skill has, with the complete block text of the skill in
-- that format.
CREATE TABLE "skilltype" (
    "skills1" INTEGER NOT NULL,
    "skill_type1" INTEGER NOT NULL,
    "fullskill" TEXT
);

-- Clear-skill templates: a block text without a skill name, per format.
CREATE TABLE "ClearSkill" (
    "skill_slot" INTEGER NOT NULL,
    "clear_skill_slot" TEXT
);

CREATE INDEX "Full_tab2" ON "Full" ("tab2_kod");
CREATE INDEX "Full_tab3" ON "Full" ("tab3_kod");
CREATE INDEX "Full_tab4" ON "Full" ("tab4_kod");
CREATE INDEX "skilprof_prof" ON "skilprof" ("prof_kod");
CREATE INDEX "skilltype_skill" ON "skilltype" ("skills1");
