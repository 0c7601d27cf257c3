"""The world's NPC traders: who stands where and which stock groups they sell.

Each trader: (kind, town, map, x, y, stock groups). The trader's display name
is the kind followed by the town map in brackets, so traders of the same kind
in different towns stay apart in the trade search. The map is the town's own
map, one of its interiors, or a field map of the world map; x and y are the
trader's cell on that map. Every town with a storage NPC on the world map has
a tool dealer.
"""

TOOL = "Торговец инструментами"
WEAPON = "Торговец оружием"
ARMOR = "Торговец бронёй"
FOOD = "Торговец продуктами"
MAGIC = "Торговец магическими товарами"
ARROWS = "Торговец стрелами"
PETS = "Торговец товарами для питомцев"
SMITH = "Торговец кузнечными товарами"
ALCHEMY = "Торговец алхимическими товарами"
CHURCH = "Торговец церковными товарами"
HATS = "Торговец головными уборами"
DYES = "Торговец красителями"
MUSIC = "Торговец инструментами для выступлений"
GUNS = "Торговец огнестрельным оружием"
NINJA = "Торговец снаряжением ниндзя"
BOOKS = "Торговец книгами"

TRADERS = [
    # prontera and its surroundings
    (TOOL, "prontera", "prt_in", 126, 76, ["tools", "potions", "traps"]),
    (WEAPON, "prontera", "prt_in", 172, 130, ["daggers", "swords", "two_hand_swords", "spears"]),
    (ARMOR, "prontera", "prt_in", 172, 132, ["armors", "shoes", "garments", "shields"]),
    (FOOD, "prontera", "prontera", 116, 77, ["food"]),
    (PETS, "prontera", "prontera", 218, 211, ["traps"]),
    (CHURCH, "prontera", "prontera", 236, 318, ["gems", "accessories", "robes"]),
    (HATS, "prontera", "prontera", 151, 186, ["headgear"]),
    (TOOL, "prt_fild05", "prt_fild05", 290, 221, ["tools"]),
    # izlude
    (TOOL, "izlude", "izlude", 105, 100, ["tools"]),
    (WEAPON, "izlude", "izlude", 110, 75, ["swords", "two_hand_swords"]),
    (ARMOR, "izlude", "izlude", 125, 75, ["armors", "shields"]),
    # geffen
    (TOOL, "geffen", "geffen_in", 77, 167, ["tools", "potions"]),
    (MAGIC, "geffen", "geffen_in", 171, 123, ["gems", "staves", "books"]),
    (WEAPON, "geffen", "geffen_in", 28, 134, ["daggers", "staves", "maces"]),
    (ARMOR, "geffen", "geffen_in", 30, 177, ["robes", "garments", "shoes"]),
    (SMITH, "geffen", "geffen_in", 110, 170, ["smith"]),
    # payon
    (TOOL, "payon", "payon_in01", 5, 49, ["tools", "traps"]),
    (WEAPON, "payon", "payon_in01", 7, 119, ["bows", "daggers", "axes"]),
    (ARMOR, "payon", "payon_in01", 11, 124, ["armors", "shoes", "garments"]),
    (ARROWS, "payon", "payon", 142, 219, ["arrows"]),
    (FOOD, "payon", "payon", 159, 96, ["food"]),
    (HATS, "payon", "payon", 133, 211, ["headgear"]),
    # morocc and the ruins beside it
    (TOOL, "morocc", "morocc_in", 141, 67, ["tools", "potions"]),
    (WEAPON, "morocc", "morocc_in", 140, 58, ["daggers", "katars", "knuckles"]),
    (ARMOR, "morocc", "morocc_in", 140, 48, ["light_armors", "shoes", "garments"]),
    (FOOD, "morocc", "morocc", 180, 99, ["food"]),
    (DYES, "morocc", "morocc", 160, 205, ["dyes"]),
    (TOOL, "moc_ruins", "moc_ruins", 90, 149, ["tools"]),
    # alberta
    (TOOL, "alberta", "alberta_in", 182, 97, ["tools", "potions", "arrows"]),
    (WEAPON, "alberta", "alberta_in", 180, 15, ["swords", "axes", "spears"]),
    (ARMOR, "alberta", "alberta_in", 165, 14, ["armors", "shields"]),
    (FOOD, "alberta", "alberta", 98, 154, ["food"]),
    (GUNS, "alberta", "alberta", 117, 41, ["guns"]),
    # aldebaran
    (TOOL, "aldebaran", "aldeba_in", 94, 56, ["tools", "potions"]),
    (WEAPON, "aldebaran", "aldeba_in", 94, 42, ["two_hand_swords", "maces", "axes"]),
    (ARMOR, "aldebaran", "aldeba_in", 96, 46, ["armors", "headgear"]),
    (ALCHEMY, "aldebaran", "aldeba_in", 58, 52, ["alchemy"]),
    (SMITH, "aldebaran", "aldebaran", 124, 61, ["smith"]),
    # yuno
    (TOOL, "yuno", "yuno_in01", 25, 34, ["tools", "potions", "gems"]),
    (WEAPON, "yuno", "yuno_in01", 41, 34, ["staves", "swords", "spears"]),
    (ARMOR, "yuno", "yuno_in01", 41, 26, ["robes", "light_armors", "accessories"]),
    (BOOKS, "yuno", "yuno", 196, 214, ["books", "alchemy"]),
    # comodo
    (TOOL, "comodo", "comodo", 118, 182, ["tools", "arrows"]),
    (WEAPON, "comodo", "comodo", 200, 170, ["bows", "whips", "instruments"]),
    (ARMOR, "comodo", "comodo", 182, 156, ["light_armors", "shoes"]),
    (MUSIC, "comodo", "comodo", 210, 142, ["instruments", "whips"]),
    (FOOD, "comodo", "comodo", 155, 98, ["food", "east_food"]),
    # umbala
    (TOOL, "umbala", "umbala", 114, 146, ["tools"]),
    (WEAPON, "umbala", "umbala", 124, 162, ["axes", "maces"]),
    (FOOD, "umbala", "umbala", 97, 152, ["east_food"]),
    # niflheim
    (TOOL, "niflheim", "niflheim", 195, 186, ["tools", "potions"]),
    (WEAPON, "niflheim", "niflheim", 204, 179, ["maces", "two_hand_swords"]),
    (ARMOR, "niflheim", "niflheim", 191, 176, ["armors", "garments"]),
    # louyang
    (TOOL, "louyang", "louyang", 220, 114, ["tools"]),
    (WEAPON, "louyang", "louyang", 133, 117, ["spears", "knuckles"]),
    (FOOD, "louyang", "louyang", 140, 106, ["east_food"]),
    # gonryun
    (TOOL, "gonryun", "gonryun", 147, 84, ["tools"]),
    (WEAPON, "gonryun", "gonryun", 174, 101, ["swords", "spears"]),
    (FOOD, "gonryun", "gonryun", 165, 134, ["east_food"]),
    # amatsu
    (TOOL, "amatsu", "amatsu", 135, 102, ["tools"]),
    (WEAPON, "amatsu", "amatsu", 102, 138, ["two_hand_swords", "daggers"]),
    (NINJA, "amatsu", "amatsu", 215, 183, ["ninja"]),
    (FOOD, "amatsu", "amatsu", 122, 92, ["east_food"]),
    # ayothaya
    (TOOL, "ayothaya", "ayothaya", 208, 180, ["tools"]),
    (WEAPON, "ayothaya", "ayothaya", 195, 151, ["knuckles", "katars"]),
    (FOOD, "ayothaya", "ayothaya", 200, 225, ["east_food"]),
    # xmas
    (TOOL, "xmas", "xmas", 150, 136, ["tools"]),
    (HATS, "xmas", "xmas", 134, 204, ["headgear"]),
    (FOOD, "xmas", "xmas", 160, 198, ["food", "east_food"]),
]
