/*
 * Builds a benchmark trade database with SQLite: it removes any old file, runs the schema script,
 * then fills items, places, traders and offers inside one transaction, each table through an
 * Inserter that reuses one prepared statement. Names come from fixed word and map tables and
 * numbers from a Mersenne Twister with a fixed seed, so the same TradeSize yields the same rows on
 * every run. A few fixed rows for the profession and skill tables follow, then COMMIT and ANALYZE,
 * so the file carries planner statistics. Any SQLite failure closes the connection and throws
 * std::runtime_error.
 */
#include "generatedtrade.h"

#include <QFile>
#include <QStringList>

#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace {

// 50 adjectives times the 40 nouns give the 2,000 distinct base names.
const char* const kAdjectives[] = {
    "Red",    "Blue",    "Green",  "Yellow", "White",   "Black",  "Orange",  "Purple",  "Silver",
    "Golden", "Old",     "New",    "Broken", "Shiny",   "Heavy",  "Light",   "Ancient", "Cursed",
    "Holy",   "Dark",    "Bright", "Small",  "Large",   "Sharp",  "Dull",    "Fine",    "Rough",
    "Iron",   "Steel",   "Wooden", "Stone",  "Crystal", "Bone",   "Leather", "Silk",    "Cotton",
    "Frozen", "Burning", "Wet",    "Dry",    "Royal",   "Common", "Rare",    "Elder",   "Young",
    "Wild",   "Tame",    "Sweet",  "Bitter", "Salty"};
const char* const kNouns[] = {
    "Potion",  "Herb",   "Gemstone", "Wing",   "Sword",  "Knife",    "Bow",    "Arrow",
    "Shield",  "Helm",   "Boots",    "Gloves", "Ring",   "Necklace", "Scroll", "Book",
    "Apple",   "Carrot", "Meat",     "Fish",   "Bread",  "Cheese",   "Milk",   "Honey",
    "Feather", "Claw",   "Fang",     "Shell",  "Horn",   "Bottle",   "Stone",  "Ore",
    "Cloth",   "Rope",   "Key",      "Box",    "Flower", "Leaf",     "Root",   "Seed"};
// Indexed by the same position as kAdjectives, so both tables must keep the same length and order.
const char* const kRussianAdjectives[] = {
    "Красный",    "Синий",      "Зелёный",  "Жёлтый",      "Белый",    "Чёрный",      "Оранжевый",
    "Фиолетовый", "Серебряный", "Золотой",  "Старый",      "Новый",    "Сломанный",   "Блестящий",
    "Тяжёлый",    "Лёгкий",     "Древний",  "Проклятый",   "Святой",   "Тёмный",      "Яркий",
    "Малый",      "Большой",    "Острый",   "Тупой",       "Тонкий",   "Грубый",      "Железный",
    "Стальной",   "Деревянный", "Каменный", "Хрустальный", "Костяной", "Кожаный",     "Шёлковый",
    "Хлопковый",  "Ледяной",    "Горящий",  "Мокрый",      "Сухой",    "Королевский", "Обычный",
    "Редкий",     "Старший",    "Юный",     "Дикий",       "Ручной",   "Сладкий",     "Горький",
    "Солёный"};
// Indexed by the same position as kNouns; it must stay as long as that table.
const char* const kRussianNouns[] = {
    "эликсир", "корень",  "камень", "коготь",   "меч",      "нож",    "лук",      "наконечник",
    "щит",     "шлем",    "сапог",  "перчаток", "перстень", "амулет", "свиток",   "том",
    "плод",    "клубень", "окорок", "улов",     "хлеб",     "сыр",    "кувшин",   "сот",
    "пух",     "зуб",     "клык",   "панцирь",  "рог",      "сосуд",  "булыжник", "слиток",
    "отрез",   "канат",   "ключ",   "ящик",     "цветок",   "лист",   "побег",    "орех"};
// Places take these 20 names in turn, so with 300 places each name is used 15 times.
const char* const kMaps[] = {"prontera",   "prt_in",    "geffen",    "geffen_in", "payon",
                             "payon_in01", "morocc",    "morocc_in", "alberta",   "alberta_in",
                             "aldebaran",  "aldeba_in", "izlude",    "yuno",      "yuno_in01",
                             "comodo",     "umbala",    "niflheim",  "louyang",   "amatsu"};

// SQLITE_DONE and SQLITE_ROW count as success, so step results can be checked as well as prepare
// and exec results.
void check(int rc, sqlite3* db, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// Runs a statement once per row, its values bound as text.
class Inserter {
public:
    // The statement is prepared once and run once per row. A failed prepare throws with the SQL
    // text as its label.
    Inserter(sqlite3* db, const char* sql) : m_db(db) {
        check(sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr), db, sql);
    }
    ~Inserter() { sqlite3_finalize(m_stmt); }
    void row(const QStringList& values) {
        // The reset lets the same statement run again. It keeps the old bindings, so every call
        // binds all of its values again.
        sqlite3_reset(m_stmt);
        for (int i = 0; i < int(values.size()); ++i) {
            const QByteArray utf8 = values.at(i).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed at the end
            // of each loop pass.
            sqlite3_bind_text(m_stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        // For an INSERT a successful step returns SQLITE_DONE.
        check(sqlite3_step(m_stmt), m_db, "insert");
    }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

QString number(int n) {
    return QString::number(n);
}

} // namespace

void writeTradeDatabase(const QString& path, const QString& schemaFile, const TradeSize& size) {
    // The schema then runs against a new, empty file.
    QFile::remove(path);
    QFile schema(schemaFile);
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + schemaFile.toStdString());
    sqlite3* db = nullptr;
    // sqlite3_open can return a handle even when it fails, so the handle is closed before
    // throwing.
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + path.toStdString());
    }
    try {
        check(sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr), db,
              "schema");
        // A single transaction holds every insert until the COMMIT below, so rows are not
        // committed one at a time.
        check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
        // A fixed seed makes prices, coordinates and offer assignments repeat from run to run.
        std::mt19937 random(20261213);
        {
            Inserter items(db, "INSERT INTO tabl2 VALUES (?1, ?2, ?3, ?4)");
            const int nouns = int(std::size(kNouns));
            for (int i = 0; i < size.items; ++i) {
                // Adjective and noun make 2,000 distinct names; a number
                // keeps larger sets distinct.
                const int a = (i / nouns) % int(std::size(kAdjectives));
                const int n = i % nouns;
                // Adds a number once the 2,000 base names are used up. For example, i = 2005 gives
                // a = (2005/40) % 50 = 0, n = 5 and round = 1, which makes "Red Knife 1" and
                // "Красный нож 1".
                const int round = i / (nouns * int(std::size(kAdjectives)));
                QString item = QString::fromLatin1(kAdjectives[a]) + QLatin1Char(' ') +
                               QString::fromLatin1(kNouns[n]);
                QString russian = QString::fromUtf8(kRussianAdjectives[a]) + QLatin1Char(' ') +
                                  QString::fromUtf8(kRussianNouns[n]);
                if (round > 0) {
                    item += QLatin1Char(' ') + number(round);
                    russian += QLatin1Char(' ') + number(round);
                }
                // Price ranges from 10 to 5009; the fourth column holds the price and its half,
                // e.g. 1234 becomes "1234/617".
                const int price = 10 + int(random() % 5000);
                items.row({number(i + 1), item, russian,
                           number(price) + QLatin1Char('/') + number(price / 2)});
            }
        }
        {
            Inserter places(db, "INSERT INTO tabl3 VALUES (?1, ?2, ?3)");
            for (int i = 0; i < size.places; ++i)
                places.row(
                    {number(i + 1), QString::fromLatin1(kMaps[i % int(std::size(kMaps))]),
                     number(int(random() % 400)) + QLatin1Char(' ') + number(int(random() % 400))});
        }
        {
            Inserter traders(db, "INSERT INTO tabl4 VALUES (?1, ?2)");
            for (int i = 0; i < size.traders; ++i)
                traders.row({number(i + 1), QStringLiteral("Торговец %1").arg(i + 1)});
        }
        {
            Inserter offers(db, "INSERT INTO Full VALUES (?1, ?2, ?3)");
            for (int i = 0; i < size.offers; ++i) {
                // Each trader keeps one place.
                const int trader = 1 + int(random() % unsigned(size.traders));
                // The item is drawn from 1 to items. The place is derived from the trader, so
                // trader 301 with 300 places always sells at place 1.
                offers.row({number(1 + int(random() % unsigned(size.items))),
                            number(1 + (trader - 1) % size.places), number(trader)});
            }
        }
        // Enough rows for the data module's profession chain to return results. ANALYZE after the
        // commit fills sqlite_stat1, which the planner uses.
        check(sqlite3_exec(
                  db,
                  "INSERT INTO Prof VALUES (1, 'Мечник');"
                  "INSERT INTO skills VALUES (1, 'Bash', 'Удар');"
                  "INSERT INTO skilprof VALUES (1, 1);"
                  "INSERT INTO skillFormat VALUES (1, 'Атака');"
                  "INSERT INTO skilltype VALUES (1, 1, 'attackSkillSlot Bash {\n\tlvl 10\n}');"
                  "INSERT INTO ClearSkill VALUES (1, 'attackSkillSlot {\n\tlvl 1\n}');"
                  "COMMIT; ANALYZE;",
                  nullptr, nullptr, nullptr),
              db, "commit");
    } catch (...) {
        // The handle is closed before the exception is passed on, so a failure does not leave the
        // file open.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}
