"""Skills a character uses in battle, one per line:

    name | Russian name | level | SP | distance | formats | professions

name is the skill as the bot writes it in a skill block; level the highest
level; SP what one use costs at that level; distance the reach in cells
("-" for a skill on oneself or around oneself). Passive skills and skills
that only make things (arrows, potions, weapons) are left out: they have no
block. Formats, comma separated:

    A        attack the target              (attackSkillSlot)
    G        attack when surrounded         (attackSkillSlot, aggressives)
    C:<s>    combo right after skill <s>    (attackComboSlot)
    Sb       self buff, when it is not on   (useSelf_skill)
    Sh       self heal, at low HP
    Se       escape, at very low HP
    Sg       self, on a timeout while fighting
    So       self, while spirit spheres or coins run short
    Sc:<st>  self cure, while status <st> is on
    Pb Ph Pr Pc:<st>   the same for a party member (partySkill): buff,
             heal, raise from the dead, cure
"""

SKILLS = """
First Aid|Первая помощь|1|3|-|Sh|nv
Play Dead|Притвориться мёртвым|1|5|-|Se|nv
Bash|Сильный удар|10|15|1.5|A|sw
Provoke|Провокация|10|14|9|A|sw
Magnum Break|Магнум брейк|10|30|2|A,G|sw
Endure|Стойкость|10|10|-|Sb|sw
Auto Berserk|Автоберсерк|1|1|-|Sb|sw
Napalm Beat|Напалм|10|15|9|A,G|ma
Soul Strike|Удар души|10|30|9|A|ma
Cold Bolt|Ледяные стрелы|10|30|9|A|ma
Frost Diver|Ледяной ныряльщик|10|15|9|A|ma
Stone Curse|Окаменение|10|15|2|A|ma
Fire Ball|Огненный шар|10|25|9|A,G|ma
Fire Wall|Огненная стена|10|40|9|A,Se|ma
Fire Bolt|Огненные стрелы|10|30|9|A|ma
Lightening Bolt|Молнии|10|30|9|A|ma
Thunderstorm|Гроза|10|49|9|G|ma
Sight|Обнаружение|1|10|-|Sb|ma
Safety Wall|Стена безопасности|10|40|-|Se|ma pr
Energy Coat|Энергетический покров|1|30|-|Sb|ma
Double Strafe|Двойной выстрел|10|12|9|A|ar rg
Arrow Shower|Град стрел|10|15|9|A,G|ar
Improve Concentration|Улучшенная концентрация|10|70|-|Sb|ar
Arrow Repel|Отталкивающая стрела|1|15|9|A|ar
Heal|Лечение|10|40|9|Sh,Ph|ac cr
Increase AGI|Повышение ловкости|10|45|9|Sb,Pb|ac
Decrease AGI|Понижение ловкости|10|33|9|A|ac
Blessing|Благословение|10|64|9|Sb,Pb|ac
Angelus|Ангелус|10|46|-|Sb|ac
Cure|Излечение|1|15|9|Sc:Blind,Pc:Blind|ac cr
Pneuma|Пневма|1|10|-|Sg|ac
Teleport|Телепорт|1|10|-|Se|ac
Ruwach|Рувах|1|10|-|Sg|ac
Signum Crucis|Знак креста|10|35|-|G|ac
Holy Light|Святой свет|1|15|9|A|ac
Mammonite|Маммонит|10|5|1.5|A|me
Cart Revolution|Тележный вихрь|1|12|1.5|A,G|me
Crazy Uproar|Громкий клич|1|8|-|Sb|me
Steal|Кража|10|10|1.5|A|th
Hiding|Укрытие|10|10|-|Se|th
Envenom|Отравление|10|12|1.5|A|th
Detoxify|Детоксикация|1|10|9|Sc:Poisoned,Pc:Poisoned|th
Sand Attack|Песчаная атака|1|9|1.5|A|th
Back Slide|Отскок|1|7|-|Se|th
Throw Stone|Бросок камня|1|2|7|A|th
Pierce|Пронзание|10|7|2|A|kn
Spear Stab|Удар копьём|10|9|4|A|kn
Spear Boomerang|Копьё-бумеранг|5|10|9|A|kn
Brandish Spear|Взмах копьём|10|12|2|A,G|kn
Two-Hand Quicken|Ускорение двуручным|10|30|-|Sb|kn
Counter Attack|Контратака|5|3|-|Sg|kn
Bowling Bash|Боулинг-удар|10|22|1.5|A,G|kn
Charge Attack|Стремительный натиск|1|40|9|A|kn
Auto Guard|Автозащита|10|30|-|Sb|cr
Shield Charge|Натиск щитом|5|14|1.5|A|cr
Shield Boomerang|Бумеранг щита|5|12|9|A,C:Shield Charge|cr
Reflect Shield|Отражающий щит|10|40|-|Sb|cr
Holy Cross|Святой крест|10|20|1.5|A|cr
Grand Cross|Великий крест|10|37|2|G|cr
Devotion|Самопожертвование|5|25|9|Pb|cr
Providence|Провидение|5|40|9|Pb|cr
Defender|Защитник|5|30|-|Sb|cr
Spear Quicken|Ускорение копьём|10|44|-|Sb|cr
Shrink|Отбрасывание щитом|1|15|-|Sb|cr
Jupitel Thunder|Гром Юпитера|10|38|9|A|wz
Lord of Vermilion|Владыка киновари|10|84|9|G|wz
Water Ball|Водяной шар|5|25|9|A|wz
Ice Wall|Ледяная стена|10|20|9|Se|wz
Frost Nova|Ледяная звезда|10|35|2|G|wz
Storm Gust|Снежная буря|10|78|9|A,G|wz
Earth Spike|Земляной шип|5|20|9|A|wz sa
Heaven's Drive|Небесный удар|5|44|9|A,G|wz sa
Quagmire|Трясина|5|25|9|A|wz
Meteor Storm|Метеоритный дождь|10|64|9|A,G|wz
Fire Pillar|Огненный столп|10|75|9|A|wz
Sight Rasher|Взрыв обнаружения|10|60|2|G,C:Sight|wz
Sense|Распознавание|1|10|9|A|wz
Sight Blaster|Взрывной щит обнаружения|1|40|-|Sb|wz
Magic Rod|Магический жезл|5|10|-|Sg|sa
Spell Breaker|Разрушение заклинаний|5|10|9|A|sa
Hindsight|Автозаклинание|10|35|-|Sb|sa
Endow Blaze|Наделение огнём|5|40|9|Sb,Pb|sa
Endow Tsunami|Наделение водой|5|40|9|Sb,Pb|sa
Endow Tornado|Наделение ветром|5|40|9|Sb,Pb|sa
Endow Quake|Наделение землёй|5|40|9|Sb,Pb|sa
Volcano|Вулкан|5|48|-|Sg|sa
Deluge|Потоп|5|48|-|Sg|sa
Whirlwind|Вихрь|5|48|-|Sg|sa
Magnetic Earth|Защита земли|5|66|-|Sg|sa
Dispell|Развеивание|5|1|9|A|sa
Abracadabra|Абракадабра|10|50|-|Sg|sa
Skid Trap|Скользкая ловушка|5|10|3|A|hu
Land Mine|Мина|5|10|3|A|hu
Ankle Snare|Капкан|5|12|3|A|hu
Shockwave Trap|Ударная ловушка|5|45|3|A|hu
Sandman|Песочный человек|5|12|3|A,G|hu
Flasher|Вспышка|5|12|3|A|hu
Freezing Trap|Морозная ловушка|5|10|3|A,G|hu
Blast Mine|Взрывная мина|5|10|3|A,G|hu
Claymore Trap|Ловушка клеймор|5|15|3|A,G|hu
Detect|Выслеживание|4|8|9|A|hu
Blitz Beat|Удар сокола|5|22|9|A|hu
Spring Trap|Пружинная ловушка|5|10|9|A|hu
Phantasmic Arrow|Призрачная стрела|1|10|9|A|hu
Musical Strike|Музыкальный удар|5|12|9|A|ba
Frost Joker|Ледяная шутка|5|20|-|G|ba
A Whistle|Свист|10|60|-|Sb|ba
Assassin Cross of Sunset|Закат убийцы|10|65|-|Sb|ba
A Poem of Bragi|Поэма Браги|10|70|-|Sb|ba
The Apple of Idun|Яблоко Идун|10|70|-|Sb|ba
Dissonance|Диссонанс|5|38|-|G|ba
Lullaby|Колыбельная|1|20|-|G|ba dc
Mr. Kim A Rich Man|Богач Ким|5|62|-|Sb|ba dc
Eternal Chaos|Вечный хаос|1|120|-|G|ba dc
A Drum on the Battlefield|Барабан на поле боя|5|58|-|Sb|ba dc
The Ring of Nibelungen|Кольцо Нибелунгов|5|64|-|Sb|ba dc
Loki's Veil|Завеса Локи|1|180|-|G|ba dc
Into the Abyss|В бездну|1|70|-|Sb|ba dc
Invulnerable Siegfried|Неуязвимый Зигфрид|5|60|-|Sb|ba dc
Slinging Arrow|Пращевая стрела|5|12|9|A|dc
Scream|Крик|5|20|-|G|dc
Humming|Напев|10|60|-|Sb|dc
Please don't Forget Me|Не забывай меня|10|65|-|G|dc
Fortune's Kiss|Поцелуй фортуны|10|70|-|Sb|dc
Service For You|К вашим услугам|10|70|-|Sb|dc
Ugly Dance|Уродливый танец|5|43|-|Sg|dc
Charming Wink|Очаровательное подмигивание|1|40|9|A|dc
Kyrie Eleison|Кирие элейсон|10|35|9|Sb,Pb|pr
Magnificat|Магнификат|5|40|-|Sb|pr
Gloria|Глория|5|20|-|Sb|pr
Lex Divina|Божественный закон|10|20|5|A|pr
Turn Undead|Изгнание нежити|10|20|9|A|pr
Lex Aeterna|Вечный закон|1|10|9|A|pr
Magnus Exorcismus|Великий экзорцизм|10|60|9|A,G,C:Lex Aeterna|pr
Impositio Manus|Возложение рук|5|25|9|Sb,Pb|pr
Suffragium|Суффрагиум|3|12|9|Pb|pr
Aspersio|Окропление|5|30|9|Sb,Pb|pr
B.S. Sacramenti|Благословенное таинство|5|20|-|Sb|pr
Sanctuary|Святилище|10|33|9|Sh,Ph|pr
Slow Poison|Замедление яда|4|12|9|Sc:Poisoned,Pc:Poisoned|pr
Status Recovery|Восстановление|1|5|9|Pc:Frozen|pr
Resurrection|Воскрешение|4|60|9|Pr|pr
Summon Spirit Sphere|Призыв сферы духа|5|8|-|So|mo
Absorb Spirit Sphere|Поглощение сфер духа|1|5|9|A|mo
Raging Quadruple Blow|Яростный четверной удар|5|15|1.5|C:Raging Trifecta Blow|mo
Raging Thrust|Яростный выпад|5|17|1.5|C:Raging Quadruple Blow|mo
Guillotine Fist|Кулак гильотины|5|100|1.5|A,C:Raging Thrust|mo
Occult Impaction|Оккультный удар|5|15|1.5|A|mo
Throw Spirit Sphere|Бросок сферы духа|5|10|9|A|mo
Root|Перемещение тела|1|14|-|Se|mo
Steel Body|Стальное тело|5|200|-|Sb|mo
Blade Stop|Захват клинка|5|10|-|Sg|mo
Critical Explosion|Ярость|5|15|-|Sb|mo
Ki Translation|Передача ки|1|40|9|Pb|mo
Ki Explosion|Взрыв ки|1|20|1.5|A|mo
Adrenaline Rush|Прилив адреналина|5|30|-|Sb|bs
Weapon Perfection|Совершенство оружия|5|10|-|Sb|bs
Power-Thrust|Мощный удар|5|30|-|Sb|bs
Maximize Power|Максимальная мощь|5|10|-|Sb|bs
Hammer Fall|Удар молота|5|10|2|A,G|bs
Greed|Жадность|1|10|-|Sg|bs
Acid Terror|Кислотный ужас|5|15|9|A|al
Demonstration|Демонстрация|5|10|9|A|al
Summon Flora|Призыв растения|5|20|3|Sg|al
Summon Marine Sphere|Призыв морской сферы|5|10|3|Sg|al
Potion Pitcher|Бросок зелья|5|1|9|Sh,Ph|al
Chemical Protection Weapon|Химическая защита оружия|5|30|9|Sb,Pb|al
Chemical Protection Shield|Химическая защита щита|5|30|9|Sb,Pb|al
Chemical Protection Armor|Химическая защита брони|5|30|9|Sb,Pb|al
Chemical Protection Helm|Химическая защита шлема|5|30|9|Sb,Pb|al
Sonic Blow|Звуковой удар|10|32|1.5|A|as
Grimtooth|Мрачный клык|5|3|3|A,G|as
Cloaking|Маскировка|10|15|-|Sb|as
Enchant Poison|Отравленное оружие|10|20|9|Sb,Pb|as
Poison React|Ответный яд|10|45|-|Sb|as
Venom Dust|Ядовитая пыль|10|20|2|A,G|as
Venom Splasher|Ядовитый взрыв|10|30|1.5|A|as
Throw Venom Knife|Бросок отравленного ножа|1|35|9|A|as
Mug|Кража монет|10|15|1.5|A|rg
Back Stab|Удар в спину|10|16|1.5|A,C:Hiding|rg
Raid|Налёт|5|20|1.5|G,C:Hiding|rg
Divest Weapon|Снятие оружия|5|17|1.5|A|rg
Divest Shield|Снятие щита|5|17|1.5|A|rg
Divest Armor|Снятие брони|5|17|1.5|A|rg
Divest Helm|Снятие шлема|5|17|1.5|A|rg
Intimidate|Запугивание|5|26|1.5|A|rg
Close Confine|Ближний захват|1|25|1.5|A|rg
Aura Blade|Аура клинка|5|58|-|Sb|lk
Parrying|Парирование|10|50|-|Sb|lk
Concentration|Сосредоточение|5|30|-|Sb|lk
Berserk|Берсерк|1|200|-|Sb|lk
Spiral Pierce|Спиральное пронзание|5|30|4|A|lk
Head Crush|Сокрушение головы|5|23|1.5|A|lk
Joint Beat|Удар по суставам|10|27|1.5|A|lk
Gloria Domini|Слава Господня|5|74|9|A|pa
Martyr's Reckoning|Расплата мученика|5|1|1.5|Sb|pa
Battle Chant|Боевое песнопение|10|100|-|Sb|pa
Shield Chain|Цепь щита|5|40|9|A|pa
Mystical Amplification|Мистическое усиление|10|50|-|Sb|hw
Napalm Vulcan|Напалмовый вулкан|5|50|9|A|hw
Gravitational Field|Гравитационное поле|5|100|9|G|hw
Ganbantein|Ганбантейн|1|40|9|A|hw
Health Conversion|Преобразование здоровья|5|1|-|Sg|pf
Soul Change|Обмен душ|1|5|9|A|pf
Soul Burn|Сжигание души|5|80|9|A|pf
Mind Breaker|Разрушение разума|5|32|9|A|pf
Memorize|Запоминание|1|1|-|Sb|pf
Wall of Fog|Стена тумана|1|25|9|Se|pf
Spider Web|Паутина|1|30|9|A|pf
Double Casting|Двойное заклинание|5|60|-|Sb|pf
True Sight|Истинное зрение|10|50|-|Sb|sn
Falcon Assault|Атака сокола|5|50|9|A|sn
Sharp Shooting|Меткий выстрел|5|38|9|A,G|sn
Wind Walker|Ходок ветра|10|55|9|Sb,Pb|sn
Arrow Vulcan|Вулкан стрел|10|40|9|A|cl gy
Marionette Control|Управление марионеткой|1|100|7|Pb|cl gy
Longing for Freedom|Тоска по свободе|5|15|-|Sb|cl gy
Wand of Hermode|Жезл Гермода|5|35|-|Sb|cl gy
Tarot Card of Fate|Карта Таро судьбы|5|40|9|A|cl gy
Assumptio|Ассумпцио|5|50|9|Sb,Pb|hp
Basilica|Базилика|5|80|-|Se|hp
Zen|Дзен|1|5|-|So|ch
Glacier Fist|Ледниковый кулак|5|14|1.5|C:Raging Quadruple Blow|ch
Chain Crush Combo|Цепь сокрушающих ударов|10|25|1.5|C:Glacier Fist|ch
Palm Push Strike|Толчок ладонью|5|10|1.5|A|ch
Cart Termination|Удар тележкой|10|15|1.5|A|ws
Maximum Power-Thrust|Наивысший мощный удар|5|15|-|Sb|ws
Full Adrenaline Rush|Полный прилив адреналина|5|64|-|Sb|ws
Cart Boost|Ускорение тележки|1|20|-|Sb|ws
Meltdown|Расплавление|10|70|-|Sb|ws
Acid Demonstration|Кислотная демонстрация|10|30|9|A|cre
Full Chemical Protection|Полная химическая защита|5|40|9|Sb,Pb|cre
Slim Potion Pitcher|Лёгкий бросок зелья|10|30|9|Sh,Ph|cre
Enchant Deadly Poison|Смертельный яд|5|60|-|Sb|ax
Soul Destroyer|Уничтожение души|10|50|9|A|ax
Meteor Assault|Метеоритный штурм|10|22|2|G|ax
Preserve|Сохранение|1|30|-|Sb|st
Full Divestment|Полное раздевание|5|40|1.5|A|st
Counter Instinct|Инстинкт ответа|5|30|-|Sb|st
Stealth|Скрытность|5|30|-|Se|st
Tornado Stance|Стойка вихря|1|1|-|Sb|tk
Heel Drop Stance|Стойка удара пяткой|1|1|-|Sb|tk
Roundhouse Stance|Стойка кругового удара|1|1|-|Sb|tk
Counter Kick Stance|Стойка встречного удара|1|1|-|Sb|tk
Tornado Kick|Удар ногой с разворота|7|14|1.5|C:Tornado Stance|tk
Heel Drop|Удар пяткой|7|14|1.5|C:Heel Drop Stance|tk
Roundhouse Kick|Круговой удар ногой|7|14|1.5|C:Roundhouse Stance|tk
Counter Kick|Встречный удар ногой|7|14|1.5|C:Counter Kick Stance|tk
Flying Kick|Удар ногой в прыжке|7|40|9|A|tk
Sprint|Рывок|10|100|-|Sb|tk
Peaceful Break|Мирный отдых|1|1|-|Sg|tk
Happy Break|Счастливый отдых|1|1|-|Sg|tk
Mild Wind|Лёгкий ветер|7|20|-|Sb|tk
Warmth of the Sun|Тепло солнца|3|20|-|Sb|sg
Warmth of the Moon|Тепло луны|3|20|-|Sb|sg
Warmth of the Stars|Тепло звёзд|3|20|-|Sb|sg
Comfort of the Sun|Утешение солнца|4|100|-|Sb|sg
Comfort of the Moon|Утешение луны|4|100|-|Sb|sg
Comfort of the Stars|Утешение звёзд|4|100|-|Sb|sg
Solar, Lunar and Stellar Union|Союз солнца, луны и звёзд|1|100|-|Sb|sg
Kaizel|Кайзель|7|120|9|Sb,Pb|sl
Kaahi|Каахи|7|30|9|Sb,Pb|sl
Kaupe|Каупе|3|50|9|Sb,Pb|sl
Kaite|Каите|7|70|9|Sb,Pb|sl
Estin|Эстин|7|18|9|A|sl
Estun|Эстун|7|18|9|A|sl
Esma|Эсма|10|8|9|A|sl
Eswoo|Эсву|7|75|9|A|sl
Eske|Эске|3|45|9|A|sl
Eska|Эска|3|100|9|A|sl
Alchemist Spirit|Дух алхимика|5|32|9|Pb|sl
Monk Spirit|Дух монаха|5|32|9|Pb|sl
Star Gladiator Spirit|Дух звёздного гладиатора|5|32|9|Pb|sl
Sage Spirit|Дух мудреца|5|32|9|Pb|sl
Crusader Spirit|Дух крестоносца|5|32|9|Pb|sl
Super Novice Spirit|Дух супер-новичка|5|32|9|Pb|sl
Knight Spirit|Дух рыцаря|5|32|9|Pb|sl
Wizard Spirit|Дух волшебника|5|32|9|Pb|sl
Priest Spirit|Дух священника|5|32|9|Pb|sl
Bard and Dancer Spirits|Дух барда и танцовщицы|5|32|9|Pb|sl
Rogue Spirit|Дух разбойника|5|32|9|Pb|sl
Assassin Spirit|Дух убийцы|5|32|9|Pb|sl
Blacksmith Spirit|Дух кузнеца|5|32|9|Pb|sl
Hunter Spirit|Дух охотника|5|32|9|Pb|sl
Soul Linker Spirit|Дух связующего душ|5|32|-|Sb|sl
Throw Shuriken|Бросок сюрикена|10|2|9|A|nj
Throw Kunai|Бросок кунаи|5|3|9|A|nj
Throw Huuma Shuriken|Бросок большого сюрикена|5|20|2|A,G|nj
Throw Zeny|Бросок монет|10|50|9|A|nj
Shadow Leap|Теневой прыжок|5|15|9|Se|nj
Haze Slasher|Удар из дымки|10|10|1.5|A,C:Shadow Leap|nj
Shadow Slash|Теневой разрез|5|12|1.5|A|nj
Cicada Skin Shed|Сброс кожи цикады|5|15|-|Sb|nj
Mirror Image|Зеркальные двойники|10|40|-|Sb|nj
Crimson Fire Petal|Лепесток багрового огня|10|30|9|A|nj
Crimson Fire Formation|Формация багрового огня|10|40|9|A,G|nj
Dragon Fire Formation|Формация драконьего огня|5|65|9|A,G|nj
Lightning Jolt|Удар молнии|5|50|9|A,G|nj
First Wind|Первый ветер|5|30|9|A|nj
North Wind|Северный ветер|5|35|9|A,G|nj
Spear of Ice|Ледяное копьё|10|20|9|A|nj
Hidden Water|Скрытая вода|5|45|-|Sg|nj
Wind Blade|Лезвие ветра|10|28|9|A|nj
Killing Strike|Смертельный удар|5|15|1.5|A|nj
Final Strike|Последний удар|10|100|9|A|nj
Ninja Aura|Аура ниндзя|5|80|-|Sb|nj
Flip the Coin|Подбросить монету|1|2|-|So|gs
Fling|Бросок монеты|1|10|9|A|gs
Triple Action|Тройное действие|1|20|9|A|gs
Bull's Eye|Бычий глаз|1|30|9|A|gs
Last Stand|Последний рубеж|1|45|-|Sb|gs
Gunslinger's Panic|Паника стрелка|1|30|-|Sb|gs
Increase Accuracy|Повышение меткости|1|30|-|Sb|gs
Magical Bullet|Магическая пуля|1|7|9|A|gs
Cracker|Хлопушка|1|10|9|A|gs
Rapid Shower|Быстрый ливень|10|32|9|A|gs
Desperado|Десперадо|10|32|2|G|gs
Gatling Fever|Лихорадка Гатлинга|10|60|-|Sb|gs
Tracking|Прицеливание|10|40|9|A|gs
Disarm|Разоружение|5|35|9|A|gs
Piercing Shot|Пробивающий выстрел|5|20|9|A|gs
Full Buster|Полный залп|10|45|9|A|gs
Spread Attack|Рассеянный огонь|10|30|9|A,G|gs
Ground Drift|Дрейфующая граната|10|40|9|A,G|gs
Dust|Пыль|10|20|1.5|A|gs
"""
