-- Which skills each profession has: its own, and those of the
-- professions it grew from.
BEGIN TRANSACTION;
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (1, 1); -- Новичок: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (1, 2); -- Новичок: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (2, 1); -- Мечник: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (2, 2); -- Мечник: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (2, 3); -- Мечник: Bash
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (2, 4); -- Мечник: Provoke
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (2, 5); -- Мечник: Magnum Break
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (2, 6); -- Мечник: Endure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (2, 7); -- Мечник: Auto Berserk
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 1); -- Маг: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 2); -- Маг: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 8); -- Маг: Napalm Beat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 9); -- Маг: Soul Strike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 10); -- Маг: Cold Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 11); -- Маг: Frost Diver
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 12); -- Маг: Stone Curse
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 13); -- Маг: Fire Ball
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 14); -- Маг: Fire Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 15); -- Маг: Fire Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 16); -- Маг: Lightening Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 17); -- Маг: Thunderstorm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 18); -- Маг: Sight
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 19); -- Маг: Safety Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (3, 20); -- Маг: Energy Coat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (4, 1); -- Лучник: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (4, 2); -- Лучник: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (4, 21); -- Лучник: Double Strafe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (4, 22); -- Лучник: Arrow Shower
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (4, 23); -- Лучник: Improve Concentration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (4, 24); -- Лучник: Arrow Repel
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 1); -- Послушник: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 2); -- Послушник: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 25); -- Послушник: Heal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 26); -- Послушник: Increase AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 27); -- Послушник: Decrease AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 28); -- Послушник: Blessing
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 29); -- Послушник: Angelus
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 30); -- Послушник: Cure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 31); -- Послушник: Pneuma
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 32); -- Послушник: Teleport
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 33); -- Послушник: Ruwach
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 34); -- Послушник: Signum Crusis
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (5, 35); -- Послушник: Holy Light
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (6, 1); -- Торговец: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (6, 2); -- Торговец: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (6, 36); -- Торговец: Mammonite
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (6, 37); -- Торговец: Cart Revolution
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (6, 38); -- Торговец: Crazy Uproar
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (7, 1); -- Вор: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (7, 2); -- Вор: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (7, 39); -- Вор: Steal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (7, 40); -- Вор: Hiding
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (7, 41); -- Вор: Envenom
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (7, 42); -- Вор: Detoxify
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (7, 43); -- Вор: Sand Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (7, 44); -- Вор: Back Slide
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (7, 45); -- Вор: Stone Fling
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 1); -- Рыцарь: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 2); -- Рыцарь: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 3); -- Рыцарь: Bash
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 4); -- Рыцарь: Provoke
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 5); -- Рыцарь: Magnum Break
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 6); -- Рыцарь: Endure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 7); -- Рыцарь: Auto Berserk
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 46); -- Рыцарь: Pierce
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 47); -- Рыцарь: Spear Stab
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 48); -- Рыцарь: Spear Boomerang
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 49); -- Рыцарь: Brandish Spear
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 50); -- Рыцарь: Twohand Quicken
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 51); -- Рыцарь: Counter Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 52); -- Рыцарь: Bowling Bash
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (8, 53); -- Рыцарь: Charge Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 1); -- Крестоносец: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 2); -- Крестоносец: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 3); -- Крестоносец: Bash
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 4); -- Крестоносец: Provoke
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 5); -- Крестоносец: Magnum Break
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 6); -- Крестоносец: Endure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 7); -- Крестоносец: Auto Berserk
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 25); -- Крестоносец: Heal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 30); -- Крестоносец: Cure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 54); -- Крестоносец: Auto Guard
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 55); -- Крестоносец: Shield Charge
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 56); -- Крестоносец: Shield Boomerang
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 57); -- Крестоносец: Reflect Shield
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 58); -- Крестоносец: Holy Cross
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 59); -- Крестоносец: Grand Cross
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 60); -- Крестоносец: Devotion
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 61); -- Крестоносец: Divine Providence
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 62); -- Крестоносец: Defender
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 63); -- Крестоносец: Spear Quicken
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (9, 64); -- Крестоносец: Shrink
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 1); -- Волшебник: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 2); -- Волшебник: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 8); -- Волшебник: Napalm Beat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 9); -- Волшебник: Soul Strike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 10); -- Волшебник: Cold Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 11); -- Волшебник: Frost Diver
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 12); -- Волшебник: Stone Curse
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 13); -- Волшебник: Fire Ball
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 14); -- Волшебник: Fire Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 15); -- Волшебник: Fire Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 16); -- Волшебник: Lightening Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 17); -- Волшебник: Thunderstorm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 18); -- Волшебник: Sight
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 19); -- Волшебник: Safety Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 20); -- Волшебник: Energy Coat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 65); -- Волшебник: Jupitel Thunder
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 66); -- Волшебник: Lord of Vermilion
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 67); -- Волшебник: Water Ball
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 68); -- Волшебник: Ice Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 69); -- Волшебник: Frost Nova
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 70); -- Волшебник: Storm Gust
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 71); -- Волшебник: Earth Spike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 72); -- Волшебник: Heaven's Drive
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 73); -- Волшебник: Quagmire
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 74); -- Волшебник: Meteor Storm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 75); -- Волшебник: Fire Pillar
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 76); -- Волшебник: Sightrasher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 77); -- Волшебник: Sense
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (10, 78); -- Волшебник: Sight Blaster
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 1); -- Мудрец: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 2); -- Мудрец: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 8); -- Мудрец: Napalm Beat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 9); -- Мудрец: Soul Strike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 10); -- Мудрец: Cold Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 11); -- Мудрец: Frost Diver
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 12); -- Мудрец: Stone Curse
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 13); -- Мудрец: Fire Ball
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 14); -- Мудрец: Fire Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 15); -- Мудрец: Fire Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 16); -- Мудрец: Lightening Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 17); -- Мудрец: Thunderstorm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 18); -- Мудрец: Sight
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 19); -- Мудрец: Safety Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 20); -- Мудрец: Energy Coat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 71); -- Мудрец: Earth Spike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 72); -- Мудрец: Heaven's Drive
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 79); -- Мудрец: Magic Rod
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 80); -- Мудрец: Spell Breaker
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 81); -- Мудрец: Auto Spell
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 82); -- Мудрец: Flame Launcher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 83); -- Мудрец: Frost Weapon
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 84); -- Мудрец: Lightning Loader
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 85); -- Мудрец: Seismic Weapon
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 86); -- Мудрец: Volcano
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 87); -- Мудрец: Deluge
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 88); -- Мудрец: Violent Gale
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 89); -- Мудрец: Land Protector
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 90); -- Мудрец: Dispell
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (11, 91); -- Мудрец: Abracadabra
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 1); -- Охотник: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 2); -- Охотник: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 21); -- Охотник: Double Strafe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 22); -- Охотник: Arrow Shower
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 23); -- Охотник: Improve Concentration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 24); -- Охотник: Arrow Repel
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 92); -- Охотник: Skid Trap
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 93); -- Охотник: Land Mine
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 94); -- Охотник: Ankle Snare
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 95); -- Охотник: Shockwave Trap
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 96); -- Охотник: Sandman
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 97); -- Охотник: Flasher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 98); -- Охотник: Freezing Trap
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 99); -- Охотник: Blast Mine
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 100); -- Охотник: Claymore Trap
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 101); -- Охотник: Detect
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 102); -- Охотник: Blitz Beat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 103); -- Охотник: Spring Trap
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (12, 104); -- Охотник: Phantasmic Arrow
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 1); -- Бард: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 2); -- Бард: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 21); -- Бард: Double Strafe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 22); -- Бард: Arrow Shower
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 23); -- Бард: Improve Concentration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 24); -- Бард: Arrow Repel
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 105); -- Бард: Musical Strike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 106); -- Бард: Frost Joke
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 107); -- Бард: Whistle
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 108); -- Бард: Assassin Cross at Sunset
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 109); -- Бард: Bragi's Poem
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 110); -- Бард: Idun's Apple
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 111); -- Бард: Dissonance
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 112); -- Бард: Lullaby
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 113); -- Бард: Rich Man Mr.Kim
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 114); -- Бард: Eternal Chaos
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 115); -- Бард: Drum Sound on Battlefield
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 116); -- Бард: Ring of Nibelungen
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 117); -- Бард: Roki's Weil
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 118); -- Бард: Into Abyss
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (13, 119); -- Бард: Invulnerable Siegfried
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 1); -- Танцовщица: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 2); -- Танцовщица: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 21); -- Танцовщица: Double Strafe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 22); -- Танцовщица: Arrow Shower
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 23); -- Танцовщица: Improve Concentration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 24); -- Танцовщица: Arrow Repel
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 112); -- Танцовщица: Lullaby
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 113); -- Танцовщица: Rich Man Mr.Kim
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 114); -- Танцовщица: Eternal Chaos
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 115); -- Танцовщица: Drum Sound on Battlefield
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 116); -- Танцовщица: Ring of Nibelungen
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 117); -- Танцовщица: Roki's Weil
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 118); -- Танцовщица: Into Abyss
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 119); -- Танцовщица: Invulnerable Siegfried
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 120); -- Танцовщица: Throw Arrow
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 121); -- Танцовщица: Scream
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 122); -- Танцовщица: Humming
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 123); -- Танцовщица: Forget Me Not
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 124); -- Танцовщица: Fortune's Kiss
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 125); -- Танцовщица: At Your Service
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 126); -- Танцовщица: Ugly Dance
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (14, 127); -- Танцовщица: Wink of Charm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 1); -- Священник: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 2); -- Священник: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 19); -- Священник: Safety Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 25); -- Священник: Heal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 26); -- Священник: Increase AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 27); -- Священник: Decrease AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 28); -- Священник: Blessing
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 29); -- Священник: Angelus
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 30); -- Священник: Cure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 31); -- Священник: Pneuma
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 32); -- Священник: Teleport
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 33); -- Священник: Ruwach
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 34); -- Священник: Signum Crusis
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 35); -- Священник: Holy Light
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 128); -- Священник: Kyrie Eleison
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 129); -- Священник: Magnificat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 130); -- Священник: Gloria
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 131); -- Священник: Lex Divina
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 132); -- Священник: Turn Undead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 133); -- Священник: Lex Aeterna
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 134); -- Священник: Magnus Exorcismus
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 135); -- Священник: Impositio Manus
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 136); -- Священник: Suffragium
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 137); -- Священник: Aspersio
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 138); -- Священник: B.S Sacramenti
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 139); -- Священник: Santuary
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 140); -- Священник: Slow Poison
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 141); -- Священник: Status Recovery
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (15, 142); -- Священник: Resurrection
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 1); -- Монах: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 2); -- Монах: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 25); -- Монах: Heal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 26); -- Монах: Increase AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 27); -- Монах: Decrease AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 28); -- Монах: Blessing
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 29); -- Монах: Angelus
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 30); -- Монах: Cure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 31); -- Монах: Pneuma
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 32); -- Монах: Teleport
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 33); -- Монах: Ruwach
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 34); -- Монах: Signum Crusis
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 35); -- Монах: Holy Light
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 143); -- Монах: Vigor Condensation
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 144); -- Монах: Vigor Absorption
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 145); -- Монах: Chain Combo
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 146); -- Монах: Combo Finish
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 147); -- Монах: Extremity Fist
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 148); -- Монах: Infiltration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 149); -- Монах: Finger Offensive
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 150); -- Монах: Body Relocation
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 151); -- Монах: Steel Body
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 152); -- Монах: Stop Blade
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 153); -- Монах: Vigor Explosion
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 154); -- Монах: Ki Translation
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (16, 155); -- Монах: Ki Explosion
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 1); -- Кузнец: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 2); -- Кузнец: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 36); -- Кузнец: Mammonite
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 37); -- Кузнец: Cart Revolution
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 38); -- Кузнец: Crazy Uproar
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 156); -- Кузнец: Adrenaline Rush
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 157); -- Кузнец: Weapon Perfection
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 158); -- Кузнец: Power-Thrust
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 159); -- Кузнец: Power Maximize
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 160); -- Кузнец: Hammer Fall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (17, 161); -- Кузнец: Greed
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 1); -- Алхимик: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 2); -- Алхимик: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 36); -- Алхимик: Mammonite
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 37); -- Алхимик: Cart Revolution
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 38); -- Алхимик: Crazy Uproar
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 162); -- Алхимик: Acid Terror
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 163); -- Алхимик: Demonstration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 164); -- Алхимик: Bio Cannibalize
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 165); -- Алхимик: Sphere Mine
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 166); -- Алхимик: Potion Pitcher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 167); -- Алхимик: Chemical Protection (Weapon)
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 168); -- Алхимик: Chemical Protection (Shield)
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 169); -- Алхимик: Chemical Protection (Armor)
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (18, 170); -- Алхимик: Chemical Protection (Helm)
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 1); -- Убийца: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 2); -- Убийца: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 39); -- Убийца: Steal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 40); -- Убийца: Hiding
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 41); -- Убийца: Envenom
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 42); -- Убийца: Detoxify
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 43); -- Убийца: Sand Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 44); -- Убийца: Back Slide
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 45); -- Убийца: Stone Fling
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 171); -- Убийца: Sonic Blow
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 172); -- Убийца: Grimtooth
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 173); -- Убийца: Cloaking
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 174); -- Убийца: Enchant Poison
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 175); -- Убийца: Poison React
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 176); -- Убийца: Venom Dust
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 177); -- Убийца: Venom Splasher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (19, 178); -- Убийца: Throw Venom Knive
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 1); -- Разбойник: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 2); -- Разбойник: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 21); -- Разбойник: Double Strafe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 39); -- Разбойник: Steal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 40); -- Разбойник: Hiding
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 41); -- Разбойник: Envenom
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 42); -- Разбойник: Detoxify
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 43); -- Разбойник: Sand Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 44); -- Разбойник: Back Slide
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 45); -- Разбойник: Stone Fling
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 179); -- Разбойник: Steal Coin
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 180); -- Разбойник: Back Step
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 181); -- Разбойник: Raid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 182); -- Разбойник: Strip Weapon
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 183); -- Разбойник: Strip Shield
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 184); -- Разбойник: Strip Armor
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 185); -- Разбойник: Strip Helm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 186); -- Разбойник: Intimidation
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (20, 187); -- Разбойник: Close Confine
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 1); -- Супер-новичок: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 2); -- Супер-новичок: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 3); -- Супер-новичок: Bash
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 4); -- Супер-новичок: Provoke
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 5); -- Супер-новичок: Magnum Break
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 6); -- Супер-новичок: Endure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 7); -- Супер-новичок: Auto Berserk
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 8); -- Супер-новичок: Napalm Beat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 9); -- Супер-новичок: Soul Strike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 10); -- Супер-новичок: Cold Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 11); -- Супер-новичок: Frost Diver
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 12); -- Супер-новичок: Stone Curse
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 13); -- Супер-новичок: Fire Ball
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 14); -- Супер-новичок: Fire Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 15); -- Супер-новичок: Fire Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 16); -- Супер-новичок: Lightening Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 17); -- Супер-новичок: Thunderstorm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 18); -- Супер-новичок: Sight
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 19); -- Супер-новичок: Safety Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 20); -- Супер-новичок: Energy Coat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 21); -- Супер-новичок: Double Strafe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 22); -- Супер-новичок: Arrow Shower
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 23); -- Супер-новичок: Improve Concentration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 24); -- Супер-новичок: Arrow Repel
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 25); -- Супер-новичок: Heal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 26); -- Супер-новичок: Increase AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 27); -- Супер-новичок: Decrease AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 28); -- Супер-новичок: Blessing
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 29); -- Супер-новичок: Angelus
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 30); -- Супер-новичок: Cure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 31); -- Супер-новичок: Pneuma
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 32); -- Супер-новичок: Teleport
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 33); -- Супер-новичок: Ruwach
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 34); -- Супер-новичок: Signum Crusis
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 35); -- Супер-новичок: Holy Light
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 36); -- Супер-новичок: Mammonite
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 37); -- Супер-новичок: Cart Revolution
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 38); -- Супер-новичок: Crazy Uproar
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 39); -- Супер-новичок: Steal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 40); -- Супер-новичок: Hiding
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 41); -- Супер-новичок: Envenom
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 42); -- Супер-новичок: Detoxify
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 43); -- Супер-новичок: Sand Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 44); -- Супер-новичок: Back Slide
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (21, 45); -- Супер-новичок: Stone Fling
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 1); -- Лорд-рыцарь: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 2); -- Лорд-рыцарь: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 3); -- Лорд-рыцарь: Bash
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 4); -- Лорд-рыцарь: Provoke
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 5); -- Лорд-рыцарь: Magnum Break
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 6); -- Лорд-рыцарь: Endure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 7); -- Лорд-рыцарь: Auto Berserk
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 46); -- Лорд-рыцарь: Pierce
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 47); -- Лорд-рыцарь: Spear Stab
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 48); -- Лорд-рыцарь: Spear Boomerang
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 49); -- Лорд-рыцарь: Brandish Spear
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 50); -- Лорд-рыцарь: Twohand Quicken
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 51); -- Лорд-рыцарь: Counter Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 52); -- Лорд-рыцарь: Bowling Bash
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 53); -- Лорд-рыцарь: Charge Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 188); -- Лорд-рыцарь: Aura Blade
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 189); -- Лорд-рыцарь: Parrying
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 190); -- Лорд-рыцарь: Concentration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 191); -- Лорд-рыцарь: Berserk
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 192); -- Лорд-рыцарь: Spiral Pierce
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 193); -- Лорд-рыцарь: Head Crush
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (22, 194); -- Лорд-рыцарь: Joint Beat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 1); -- Паладин: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 2); -- Паладин: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 3); -- Паладин: Bash
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 4); -- Паладин: Provoke
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 5); -- Паладин: Magnum Break
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 6); -- Паладин: Endure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 7); -- Паладин: Auto Berserk
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 25); -- Паладин: Heal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 30); -- Паладин: Cure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 54); -- Паладин: Auto Guard
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 55); -- Паладин: Shield Charge
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 56); -- Паладин: Shield Boomerang
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 57); -- Паладин: Reflect Shield
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 58); -- Паладин: Holy Cross
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 59); -- Паладин: Grand Cross
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 60); -- Паладин: Devotion
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 61); -- Паладин: Divine Providence
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 62); -- Паладин: Defender
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 63); -- Паладин: Spear Quicken
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 64); -- Паладин: Shrink
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 195); -- Паладин: Pressure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 196); -- Паладин: Sacrifice
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 197); -- Паладин: Gospel
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (23, 198); -- Паладин: Shield Chain
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 1); -- Верховный волшебник: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 2); -- Верховный волшебник: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 8); -- Верховный волшебник: Napalm Beat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 9); -- Верховный волшебник: Soul Strike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 10); -- Верховный волшебник: Cold Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 11); -- Верховный волшебник: Frost Diver
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 12); -- Верховный волшебник: Stone Curse
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 13); -- Верховный волшебник: Fire Ball
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 14); -- Верховный волшебник: Fire Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 15); -- Верховный волшебник: Fire Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 16); -- Верховный волшебник: Lightening Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 17); -- Верховный волшебник: Thunderstorm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 18); -- Верховный волшебник: Sight
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 19); -- Верховный волшебник: Safety Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 20); -- Верховный волшебник: Energy Coat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 65); -- Верховный волшебник: Jupitel Thunder
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 66); -- Верховный волшебник: Lord of Vermilion
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 67); -- Верховный волшебник: Water Ball
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 68); -- Верховный волшебник: Ice Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 69); -- Верховный волшебник: Frost Nova
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 70); -- Верховный волшебник: Storm Gust
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 71); -- Верховный волшебник: Earth Spike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 72); -- Верховный волшебник: Heaven's Drive
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 73); -- Верховный волшебник: Quagmire
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 74); -- Верховный волшебник: Meteor Storm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 75); -- Верховный волшебник: Fire Pillar
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 76); -- Верховный волшебник: Sightrasher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 77); -- Верховный волшебник: Sense
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 78); -- Верховный волшебник: Sight Blaster
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 199); -- Верховный волшебник: Magic Power
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 200); -- Верховный волшебник: Napalm Vulcan
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 201); -- Верховный волшебник: Gravity Field
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (24, 202); -- Верховный волшебник: Ganbantein
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 1); -- Профессор: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 2); -- Профессор: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 8); -- Профессор: Napalm Beat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 9); -- Профессор: Soul Strike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 10); -- Профессор: Cold Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 11); -- Профессор: Frost Diver
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 12); -- Профессор: Stone Curse
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 13); -- Профессор: Fire Ball
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 14); -- Профессор: Fire Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 15); -- Профессор: Fire Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 16); -- Профессор: Lightening Bolt
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 17); -- Профессор: Thunderstorm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 18); -- Профессор: Sight
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 19); -- Профессор: Safety Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 20); -- Профессор: Energy Coat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 71); -- Профессор: Earth Spike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 72); -- Профессор: Heaven's Drive
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 79); -- Профессор: Magic Rod
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 80); -- Профессор: Spell Breaker
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 81); -- Профессор: Auto Spell
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 82); -- Профессор: Flame Launcher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 83); -- Профессор: Frost Weapon
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 84); -- Профессор: Lightning Loader
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 85); -- Профессор: Seismic Weapon
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 86); -- Профессор: Volcano
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 87); -- Профессор: Deluge
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 88); -- Профессор: Violent Gale
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 89); -- Профессор: Land Protector
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 90); -- Профессор: Dispell
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 91); -- Профессор: Abracadabra
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 203); -- Профессор: Health Conversion
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 204); -- Профессор: Soul Change
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 205); -- Профессор: Soul Burn
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 206); -- Профессор: Mind Breaker
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 207); -- Профессор: Memorize
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 208); -- Профессор: Wall of Fog
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 209); -- Профессор: Spider Web
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (25, 210); -- Профессор: Double Casting
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 1); -- Снайпер: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 2); -- Снайпер: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 21); -- Снайпер: Double Strafe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 22); -- Снайпер: Arrow Shower
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 23); -- Снайпер: Improve Concentration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 24); -- Снайпер: Arrow Repel
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 92); -- Снайпер: Skid Trap
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 93); -- Снайпер: Land Mine
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 94); -- Снайпер: Ankle Snare
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 95); -- Снайпер: Shockwave Trap
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 96); -- Снайпер: Sandman
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 97); -- Снайпер: Flasher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 98); -- Снайпер: Freezing Trap
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 99); -- Снайпер: Blast Mine
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 100); -- Снайпер: Claymore Trap
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 101); -- Снайпер: Detect
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 102); -- Снайпер: Blitz Beat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 103); -- Снайпер: Spring Trap
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 104); -- Снайпер: Phantasmic Arrow
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 211); -- Снайпер: True Sight
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 212); -- Снайпер: Falcon Assault
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 213); -- Снайпер: Sharpshooting
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (26, 214); -- Снайпер: Wind Walk
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 1); -- Менестрель: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 2); -- Менестрель: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 21); -- Менестрель: Double Strafe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 22); -- Менестрель: Arrow Shower
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 23); -- Менестрель: Improve Concentration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 24); -- Менестрель: Arrow Repel
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 105); -- Менестрель: Musical Strike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 106); -- Менестрель: Frost Joke
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 107); -- Менестрель: Whistle
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 108); -- Менестрель: Assassin Cross at Sunset
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 109); -- Менестрель: Bragi's Poem
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 110); -- Менестрель: Idun's Apple
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 111); -- Менестрель: Dissonance
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 112); -- Менестрель: Lullaby
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 113); -- Менестрель: Rich Man Mr.Kim
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 114); -- Менестрель: Eternal Chaos
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 115); -- Менестрель: Drum Sound on Battlefield
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 116); -- Менестрель: Ring of Nibelungen
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 117); -- Менестрель: Roki's Weil
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 118); -- Менестрель: Into Abyss
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 119); -- Менестрель: Invulnerable Siegfried
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 215); -- Менестрель: Arrow Vulcan
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 216); -- Менестрель: Marionette Control
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 217); -- Менестрель: Longing for Freedom
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 218); -- Менестрель: Wand of Hermod
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (27, 219); -- Менестрель: Tarot Card of Fate
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 1); -- Цыганка: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 2); -- Цыганка: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 21); -- Цыганка: Double Strafe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 22); -- Цыганка: Arrow Shower
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 23); -- Цыганка: Improve Concentration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 24); -- Цыганка: Arrow Repel
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 112); -- Цыганка: Lullaby
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 113); -- Цыганка: Rich Man Mr.Kim
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 114); -- Цыганка: Eternal Chaos
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 115); -- Цыганка: Drum Sound on Battlefield
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 116); -- Цыганка: Ring of Nibelungen
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 117); -- Цыганка: Roki's Weil
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 118); -- Цыганка: Into Abyss
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 119); -- Цыганка: Invulnerable Siegfried
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 120); -- Цыганка: Throw Arrow
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 121); -- Цыганка: Scream
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 122); -- Цыганка: Humming
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 123); -- Цыганка: Forget Me Not
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 124); -- Цыганка: Fortune's Kiss
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 125); -- Цыганка: At Your Service
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 126); -- Цыганка: Ugly Dance
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 127); -- Цыганка: Wink of Charm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 215); -- Цыганка: Arrow Vulcan
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 216); -- Цыганка: Marionette Control
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 217); -- Цыганка: Longing for Freedom
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 218); -- Цыганка: Wand of Hermod
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (28, 219); -- Цыганка: Tarot Card of Fate
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 1); -- Верховный священник: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 2); -- Верховный священник: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 19); -- Верховный священник: Safety Wall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 25); -- Верховный священник: Heal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 26); -- Верховный священник: Increase AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 27); -- Верховный священник: Decrease AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 28); -- Верховный священник: Blessing
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 29); -- Верховный священник: Angelus
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 30); -- Верховный священник: Cure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 31); -- Верховный священник: Pneuma
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 32); -- Верховный священник: Teleport
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 33); -- Верховный священник: Ruwach
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 34); -- Верховный священник: Signum Crusis
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 35); -- Верховный священник: Holy Light
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 128); -- Верховный священник: Kyrie Eleison
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 129); -- Верховный священник: Magnificat
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 130); -- Верховный священник: Gloria
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 131); -- Верховный священник: Lex Divina
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 132); -- Верховный священник: Turn Undead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 133); -- Верховный священник: Lex Aeterna
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 134); -- Верховный священник: Magnus Exorcismus
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 135); -- Верховный священник: Impositio Manus
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 136); -- Верховный священник: Suffragium
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 137); -- Верховный священник: Aspersio
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 138); -- Верховный священник: B.S Sacramenti
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 139); -- Верховный священник: Santuary
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 140); -- Верховный священник: Slow Poison
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 141); -- Верховный священник: Status Recovery
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 142); -- Верховный священник: Resurrection
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 220); -- Верховный священник: Assumptio
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (29, 221); -- Верховный священник: Basilica
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 1); -- Чемпион: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 2); -- Чемпион: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 25); -- Чемпион: Heal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 26); -- Чемпион: Increase AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 27); -- Чемпион: Decrease AGI
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 28); -- Чемпион: Blessing
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 29); -- Чемпион: Angelus
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 30); -- Чемпион: Cure
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 31); -- Чемпион: Pneuma
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 32); -- Чемпион: Teleport
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 33); -- Чемпион: Ruwach
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 34); -- Чемпион: Signum Crusis
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 35); -- Чемпион: Holy Light
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 143); -- Чемпион: Vigor Condensation
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 144); -- Чемпион: Vigor Absorption
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 145); -- Чемпион: Chain Combo
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 146); -- Чемпион: Combo Finish
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 147); -- Чемпион: Extremity Fist
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 148); -- Чемпион: Infiltration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 149); -- Чемпион: Finger Offensive
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 150); -- Чемпион: Body Relocation
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 151); -- Чемпион: Steel Body
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 152); -- Чемпион: Stop Blade
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 153); -- Чемпион: Vigor Explosion
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 154); -- Чемпион: Ki Translation
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 155); -- Чемпион: Ki Explosion
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 222); -- Чемпион: Dangerous Soul Collect
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 223); -- Чемпион: Tiger Knuckle Fist
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 224); -- Чемпион: Chain Crush Combo
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (30, 225); -- Чемпион: Palm Push Strike
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 1); -- Мастер-кузнец: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 2); -- Мастер-кузнец: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 36); -- Мастер-кузнец: Mammonite
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 37); -- Мастер-кузнец: Cart Revolution
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 38); -- Мастер-кузнец: Crazy Uproar
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 156); -- Мастер-кузнец: Adrenaline Rush
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 157); -- Мастер-кузнец: Weapon Perfection
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 158); -- Мастер-кузнец: Power-Thrust
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 159); -- Мастер-кузнец: Power Maximize
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 160); -- Мастер-кузнец: Hammer Fall
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 161); -- Мастер-кузнец: Greed
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 226); -- Мастер-кузнец: Cart Termination
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 227); -- Мастер-кузнец: Maximum Power Thrust
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 228); -- Мастер-кузнец: Adrenaline2
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 229); -- Мастер-кузнец: Cart Boost
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (31, 230); -- Мастер-кузнец: Meltdown
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 1); -- Создатель: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 2); -- Создатель: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 36); -- Создатель: Mammonite
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 37); -- Создатель: Cart Revolution
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 38); -- Создатель: Crazy Uproar
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 162); -- Создатель: Acid Terror
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 163); -- Создатель: Demonstration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 164); -- Создатель: Bio Cannibalize
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 165); -- Создатель: Sphere Mine
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 166); -- Создатель: Potion Pitcher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 167); -- Создатель: Chemical Protection (Weapon)
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 168); -- Создатель: Chemical Protection (Shield)
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 169); -- Создатель: Chemical Protection (Armor)
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 170); -- Создатель: Chemical Protection (Helm)
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 231); -- Создатель: Acid Demonstration
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 232); -- Создатель: Full Chemical Protection
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (32, 233); -- Создатель: Slim Pitcher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 1); -- Ассасин-крестоносец: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 2); -- Ассасин-крестоносец: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 39); -- Ассасин-крестоносец: Steal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 40); -- Ассасин-крестоносец: Hiding
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 41); -- Ассасин-крестоносец: Envenom
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 42); -- Ассасин-крестоносец: Detoxify
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 43); -- Ассасин-крестоносец: Sand Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 44); -- Ассасин-крестоносец: Back Slide
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 45); -- Ассасин-крестоносец: Stone Fling
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 171); -- Ассасин-крестоносец: Sonic Blow
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 172); -- Ассасин-крестоносец: Grimtooth
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 173); -- Ассасин-крестоносец: Cloaking
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 174); -- Ассасин-крестоносец: Enchant Poison
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 175); -- Ассасин-крестоносец: Poison React
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 176); -- Ассасин-крестоносец: Venom Dust
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 177); -- Ассасин-крестоносец: Venom Splasher
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 178); -- Ассасин-крестоносец: Throw Venom Knive
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 234); -- Ассасин-крестоносец: Enchant Deadly Poison
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 235); -- Ассасин-крестоносец: Soul Breaker
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (33, 236); -- Ассасин-крестоносец: Meteor Assault
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 1); -- Сталкер: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 2); -- Сталкер: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 21); -- Сталкер: Double Strafe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 39); -- Сталкер: Steal
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 40); -- Сталкер: Hiding
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 41); -- Сталкер: Envenom
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 42); -- Сталкер: Detoxify
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 43); -- Сталкер: Sand Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 44); -- Сталкер: Back Slide
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 45); -- Сталкер: Stone Fling
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 179); -- Сталкер: Steal Coin
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 180); -- Сталкер: Back Step
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 181); -- Сталкер: Raid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 182); -- Сталкер: Strip Weapon
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 183); -- Сталкер: Strip Shield
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 184); -- Сталкер: Strip Armor
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 185); -- Сталкер: Strip Helm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 186); -- Сталкер: Intimidation
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 187); -- Сталкер: Close Confine
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 237); -- Сталкер: Preserve
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 238); -- Сталкер: Full Strip
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 239); -- Сталкер: Reject Sword
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (34, 240); -- Сталкер: Chase Walk
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 1); -- Тхэквондист: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 2); -- Тхэквондист: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 241); -- Тхэквондист: Ready Storm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 242); -- Тхэквондист: Ready Down
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 243); -- Тхэквондист: Ready Turn
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 244); -- Тхэквондист: Ready Counter
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 245); -- Тхэквондист: Storm Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 246); -- Тхэквондист: Down Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 247); -- Тхэквондист: Turn Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 248); -- Тхэквондист: Counter
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 249); -- Тхэквондист: Jump Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 250); -- Тхэквондист: Run
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 251); -- Тхэквондист: HP Time
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 252); -- Тхэквондист: SP Time
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (35, 253); -- Тхэквондист: Seven Wind
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 1); -- Звёздный гладиатор: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 2); -- Звёздный гладиатор: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 241); -- Звёздный гладиатор: Ready Storm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 242); -- Звёздный гладиатор: Ready Down
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 243); -- Звёздный гладиатор: Ready Turn
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 244); -- Звёздный гладиатор: Ready Counter
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 245); -- Звёздный гладиатор: Storm Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 246); -- Звёздный гладиатор: Down Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 247); -- Звёздный гладиатор: Turn Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 248); -- Звёздный гладиатор: Counter
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 249); -- Звёздный гладиатор: Jump Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 250); -- Звёздный гладиатор: Run
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 251); -- Звёздный гладиатор: HP Time
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 252); -- Звёздный гладиатор: SP Time
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 253); -- Звёздный гладиатор: Seven Wind
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 254); -- Звёздный гладиатор: Sun Warm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 255); -- Звёздный гладиатор: Moon Warm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 256); -- Звёздный гладиатор: Star Warm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 257); -- Звёздный гладиатор: Sun Comfort
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 258); -- Звёздный гладиатор: Moon Comfort
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 259); -- Звёздный гладиатор: Star Comfort
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (36, 260); -- Звёздный гладиатор: Fusion
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 1); -- Связующий душ: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 2); -- Связующий душ: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 241); -- Связующий душ: Ready Storm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 242); -- Связующий душ: Ready Down
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 243); -- Связующий душ: Ready Turn
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 244); -- Связующий душ: Ready Counter
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 245); -- Связующий душ: Storm Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 246); -- Связующий душ: Down Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 247); -- Связующий душ: Turn Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 248); -- Связующий душ: Counter
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 249); -- Связующий душ: Jump Kick
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 250); -- Связующий душ: Run
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 251); -- Связующий душ: HP Time
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 252); -- Связующий душ: SP Time
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 253); -- Связующий душ: Seven Wind
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 261); -- Связующий душ: Kaizel
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 262); -- Связующий душ: Kaahi
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 263); -- Связующий душ: Kaupe
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 264); -- Связующий душ: Kaite
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 265); -- Связующий душ: Stin
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 266); -- Связующий душ: Stun
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 267); -- Связующий душ: Sma
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 268); -- Связующий душ: Swoo
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 269); -- Связующий душ: Ske
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 270); -- Связующий душ: Ska
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 271); -- Связующий душ: Alchemist
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 272); -- Связующий душ: Monk
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 273); -- Связующий душ: Star
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 274); -- Связующий душ: Sage
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 275); -- Связующий душ: Crusader
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 276); -- Связующий душ: Super Novice
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 277); -- Связующий душ: Knight
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 278); -- Связующий душ: Wizard
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 279); -- Связующий душ: Priest
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 280); -- Связующий душ: Bard Dancer
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 281); -- Связующий душ: Rogue
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 282); -- Связующий душ: Assassin
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 283); -- Связующий душ: Blacksmith
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 284); -- Связующий душ: Hunter
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (37, 285); -- Связующий душ: Soul Linker
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 1); -- Ниндзя: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 2); -- Ниндзя: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 286); -- Ниндзя: Throw Shuriken
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 287); -- Ниндзя: Kunai
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 288); -- Ниндзя: Huuma
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 289); -- Ниндзя: Zeny Nage
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 290); -- Ниндзя: Shadow Jump
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 291); -- Ниндзя: Kasumikiri
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 292); -- Ниндзя: Kirikage
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 293); -- Ниндзя: Utsusemi
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 294); -- Ниндзя: Bunshin No Jutsu
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 295); -- Ниндзя: Kouenka
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 296); -- Ниндзя: Kaensin
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 297); -- Ниндзя: Bakuenryu
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 298); -- Ниндзя: Raigekisai
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 299); -- Ниндзя: Kamaitachi
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 300); -- Ниндзя: Hyousyouraku
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 301); -- Ниндзя: Hyousensou
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 302); -- Ниндзя: Suiton
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 303); -- Ниндзя: Huujin
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 304); -- Ниндзя: Tatamigaeshi
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 305); -- Ниндзя: Issen
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (38, 306); -- Ниндзя: Nen
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 1); -- Стрелок: First Aid
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 2); -- Стрелок: Play Dead
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 307); -- Стрелок: Flip Coin
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 308); -- Стрелок: Fling Coin
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 309); -- Стрелок: Triple Action
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 310); -- Стрелок: Bull's Eye
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 311); -- Стрелок: Madness Canceller
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 312); -- Стрелок: Adjustment
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 313); -- Стрелок: Increase Accuracy
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 314); -- Стрелок: Magic Bullet
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 315); -- Стрелок: Cracker
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 316); -- Стрелок: Bullet Shower
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 317); -- Стрелок: Desperado
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 318); -- Стрелок: Gatling Fever
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 319); -- Стрелок: Aiming
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 320); -- Стрелок: Disarm
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 321); -- Стрелок: Piercing Shot
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 322); -- Стрелок: Shotgun Frenzy
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 323); -- Стрелок: Spread Attack
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 324); -- Стрелок: Scatter Mines
INSERT INTO "skilprof" ("prof_kod", "skills_kod") VALUES (39, 325); -- Стрелок: Choke
COMMIT;
