// The 27 simple settings: how each value coding reads into a control state,
// how the states are written back, and that each key keeps to its own line.

#include "document/configlines.h"
#include "document/settingsmap.h"
#include "support/core/corehelpers.h"

#include <QtTest>

#include <algorithm>

namespace {

// Linear search of kSettingMappings by key; returns -1 for an unknown key. Only codings checks the
// result, the other tests index with it directly, so they rely on the keys existing.
int rowOf(const char* key) {
    for (int row = 0; row < kSettingCount; ++row) {
        if (qstrcmp(kSettingMappings[row].key, key) == 0)
            return row;
    }
    return -1;
}

// Sets only the text field; the others keep SettingState's defaults, so == matches a loaded state
// that also set only its text.
SettingState textState(const QString& text) {
    SettingState s;
    s.text = text;
    return s;
}
SettingState indexState(int index) {
    SettingState s;
    s.index = index;
    return s;
}
SettingState checkState(bool checked) {
    SettingState s;
    s.checked = checked;
    return s;
}

// A document in the bot's usual order: every key's own line stands before
// the lines of the longer keys that begin with it.
QStringList usualDocument() {
    // Holds all 27 keys once each, plus a commented-out follow line and an empty line, which no
    // setting must read or change.
    return {
        "master Chaos",
        "server 1",
        "username bob",
        "password p w ",
        "char 0",
        "serverType 11",
        "attackAuto 1",
        "attackAuto_onlyWhenSafe 1",
        "attackDistanceAuto 0",
        "runFromTarget 1",
        "attackCanSnipe 0",
        "lockMap prontera",
        "itemsTakeAuto 2",
        "partyAuto 2",
        "itemsTakeAuto_party 1",
        "attackAuto_party 0",
        "# follow 0",
        "follow 1",
        QString::fromUtf8("followTarget Дракон 龍"),
        "followEmotion 0",
        "followFaceDirection 1",
        "followSitAuto 0",
        "adminPassword secret",
        "",
        "sellAuto 1",
        "sellAuto_npc prontera 10 20",
        "storageAuto 0",
        "storageAuto_npc geffen 30 40",
        "storageAuto_npc_type 2",
    };
}

// The states usualDocument() reads into, in reading order.
std::vector<SettingState> usualStates() {
    // In kSettingMappings row order, since readWholeDocument compares them index by index. For
    // example, partyAuto 2 gives a checked state, server 1 gives index 1 and password p w keeps
    // its trailing blank.
    return {
        textState("Chaos"), indexState(1),
        textState("bob"),   textState("p w "),
        indexState(0),      indexState(11),
        indexState(1),      checkState(true),
        checkState(false),  checkState(true),
        checkState(false),  textState("prontera"),
        indexState(2),      checkState(true),
        checkState(true),   indexState(0),
        checkState(true),   textState(QString::fromUtf8("Дракон 龍")),
        checkState(false),  checkState(true),
        checkState(false),  textState("secret"),
        checkState(true),   textState("prontera 10 20"),
        checkState(false),  textState("geffen 30 40"),
        checkState(true),
    };
}

// The values the states write, as the window hands them to a save.
std::vector<std::optional<QString>> valuesOf(const std::vector<SettingState>& states) {
    // Encodes each row with that row's coding; states must hold at least kSettingCount entries, in
    // mapping order.
    std::vector<std::optional<QString>> values;
    for (int row = 0; row < kSettingCount; ++row)
        values.push_back(encodeSetting(kSettingMappings[row].coding, states[size_t(row)]));
    return values;
}

// Takes its list by value and returns the reversed copy, which puts each longer key's line before
// the line of the key it begins with.
QStringList reversed(QStringList lines) {
    std::reverse(lines.begin(), lines.end());
    return lines;
}

} // namespace

class TestSettingsMap : public QObject {
    Q_OBJECT

private slots:
    void codings_data();
    void codings();
    void readWholeDocument_data();
    void readWholeDocument();
    void writeWholeDocument_data();
    void writeWholeDocument();
    void writeLeavesUnsetAndMissingKeys();
    void unchangedRoundTrip();
    void loadKeepsWhatNoStateWrites_data();
    void loadKeepsWhatNoStateWrites();
    void loadedValuesComeBackUnchanged();
};

void TestSettingsMap::codings_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("leaveUnchanged");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("checked");

    const QString none;
    // Choice by text and text: the value as it stands.
    QTest::newRow("master") << QStringList{"master Chaos"} << "master" << false << "Chaos" << -1
                            << false;
    // Only the first blank separates key and value: a second blank becomes part of the text.
    QTest::newRow("master with blank in front")
        << QStringList{"master  Chaos"} << "master" << false << " Chaos" << -1 << false;
    QTest::newRow("master not a number")
        << QStringList{"master 1.5"} << "master" << false << "1.5" << -1 << false;
    // A missing text key gives no state, while a line holding only the key gives an empty text.
    QTest::newRow("text missing") << QStringList() << "lockMap" << true << "" << -1 << false;
    QTest::newRow("text key only")
        << QStringList{"lockMap"} << "lockMap" << false << "" << -1 << false;

    // Index: empty is no selection; the window bounds the top; any other
    // form than plain digits is kept as it stands.
    QTest::newRow("server 1") << QStringList{"server 1"} << "server" << false << none << 1 << false;
    QTest::newRow("server 3") << QStringList{"server 3"} << "server" << false << none << 3 << false;
    // Only plain digits become an index: a sign, a leading zero, letters or a decimal point leave
    // the value to be kept as it stands.
    QTest::newRow("server -1") << QStringList{"server -1"} << "server" << true << none << -1
                               << false;
    QTest::newRow("server 01") << QStringList{"server 01"} << "server" << true << none << -1
                               << false;
    QTest::newRow("index letters")
        << QStringList{"server abc"} << "server" << true << none << -1 << false;
    QTest::newRow("index decimal point")
        << QStringList{"char 1.5"} << "char" << true << none << -1 << false;
    // 2147483648 is one past the largest 32-bit int, so it cannot become an index.
    QTest::newRow("index overflow")
        << QStringList{"serverType 2147483648"} << "serverType" << true << none << -1 << false;
    // An empty value after the blank reads as no selection, index -1.
    QTest::newRow("server empty") << QStringList{"server "} << "server" << false << none << -1
                                  << false;
    QTest::newRow("server missing") << QStringList() << "server" << true << none << -1 << false;
    // The serverType line must not be read as the server key even though it begins with it.
    QTest::newRow("serverType, not server")
        << QStringList{"serverType 4", "server 2"} << "server" << false << none << 2 << false;
    QTest::newRow("char 0") << QStringList{"char 0"} << "char" << false << none << 0 << false;

    // Number by name: 0..2 only.
    for (int n : {0, 1, 2})
        QTest::addRow("attackAuto %d", n) << QStringList{QStringLiteral("attackAuto %1").arg(n)}
                                          << "attackAuto" << false << none << n << false;
    QTest::newRow("attackAuto 3") << QStringList{"attackAuto 3"} << "attackAuto" << true << none
                                  << -1 << false;
    QTest::newRow("attackAuto -1")
        << QStringList{"attackAuto -1"} << "attackAuto" << true << none << -1 << false;
    QTest::newRow("attackAuto blank")
        << QStringList{"attackAuto  "} << "attackAuto" << true << none << -1 << false;
    // The party line standing first must not be taken for itemsTakeAuto's own line.
    QTest::newRow("itemsTakeAuto 2, party line first")
        << QStringList{"itemsTakeAuto_party 1", "itemsTakeAuto 2"} << "itemsTakeAuto" << false
        << none << 2 << false;

    // Switch: 0 / 1.
    QTest::newRow("switch 0") << QStringList{"follow 0"} << "follow" << false << none << -1
                              << false;
    QTest::newRow("switch 1") << QStringList{"follow 1"} << "follow" << false << none << -1 << true;
    QTest::newRow("switch 5") << QStringList{"follow 5"} << "follow" << true << none << -1 << false;
    QTest::newRow("switch hex 1") << QStringList{"follow $1"} << "follow" << true << none << -1
                                  << false;
    // Two blanks make the value " 1", which is no switch value.
    QTest::newRow("switch blank before 1")
        << QStringList{"follow  1"} << "follow" << true << none << -1 << false;
    QTest::newRow("switch trailing blank")
        << QStringList{"attackAuto_onlyWhenSafe 1 "} << "attackAuto_onlyWhenSafe" << true << none
        << -1 << false;
    QTest::newRow("switch Unicode value")
        << QStringList{QString::fromUtf8("follow да")} << "follow" << true << none << -1 << false;
    // A tab also separates key and value.
    QTest::newRow("switch after a tab")
        << QStringList{"follow\t1"} << "follow" << false << none << -1 << true;
    QTest::newRow("switch missing")
        << QStringList{"followTarget 1"} << "follow" << true << none << -1 << false;
    // Unlike a text key, a switch whose line holds only its key gets no state.
    QTest::newRow("switch key only")
        << QStringList{"follow"} << "follow" << true << none << -1 << false;

    // Party switch: 0 and 1 unchecked, 2 checked.
    QTest::newRow("party 0") << QStringList{"partyAuto 0"} << "partyAuto" << true << none << -1
                             << false;
    QTest::newRow("party word") << QStringList{"partyAuto two"} << "partyAuto" << true << none << -1
                                << false;
    // partyAuto 1 reads as unchecked and 2 as checked; 0 reads as neither, so it keeps its value.
    QTest::newRow("party 1") << QStringList{"partyAuto 1"} << "partyAuto" << false << none << -1
                             << false;
    QTest::newRow("party 2") << QStringList{"partyAuto 2"} << "partyAuto" << false << none << -1
                             << true;
    QTest::newRow("party 3") << QStringList{"partyAuto 3"} << "partyAuto" << true << none << -1
                             << false;
    QTest::newRow("party -1") << QStringList{"partyAuto -1"} << "partyAuto" << true << none << -1
                              << false;

    // Fixed buttons: 0..2 only.
    QTest::newRow("party attack 2")
        << QStringList{"attackAuto_party 2"} << "attackAuto_party" << false << none << 2 << false;
    // Outside 0..2 the fixed buttons get no state.
    QTest::newRow("party attack 3")
        << QStringList{"attackAuto_party 3"} << "attackAuto_party" << true << none << -1 << false;

    // Storage NPC type: 1 unchecked, 2 checked, anything else untouched.
    QTest::newRow("npc type 1") << QStringList{"storageAuto_npc_type 1"} << "storageAuto_npc_type"
                                << false << none << -1 << false;
    QTest::newRow("npc type 2") << QStringList{"storageAuto_npc_type 2"} << "storageAuto_npc_type"
                                << false << none << -1 << true;
    QTest::newRow("npc type 0") << QStringList{"storageAuto_npc_type 0"} << "storageAuto_npc_type"
                                << true << none << -1 << false;
    QTest::newRow("npc type 3") << QStringList{"storageAuto_npc_type 3"} << "storageAuto_npc_type"
                                << true << none << -1 << false;
    QTest::newRow("npc type trailing blank")
        << QStringList{"storageAuto_npc_type 2 "} << "storageAuto_npc_type" << true << none << -1
        << false;
    // The type line is not the storage switch's line.
    QTest::newRow("storageAuto from type line")
        << QStringList{"storageAuto_npc_type 1"} << "storageAuto" << true << none << -1 << false;
}

void TestSettingsMap::codings() {
    QFETCH(QStringList, lines);
    QFETCH(QString, key);
    QFETCH(bool, leaveUnchanged); // no state: the key is missing or its value kept
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(bool, checked);

    // Every key in the data rows has to exist in the mapping, or the row fails here.
    const int row = rowOf(qPrintable(key));
    QVERIFY(row >= 0);
    const ConfigLines doc(lines);
    const std::vector<LoadedSetting> loaded = loadSettings(doc);
    // One entry per setting, in mapping order, whatever the document holds.
    QCOMPARE(int(loaded.size()), kSettingCount);
    const std::optional<SettingState>& state = loaded[size_t(row)].state;
    // When no state is expected the other columns are ignored.
    if (leaveUnchanged) {
        QVERIFY(!state.has_value());
        return;
    }
    QVERIFY(state.has_value());
    QCOMPARE(state->text, text);
    QCOMPARE(state->index, index);
    QCOMPARE(state->checked, checked);
}

void TestSettingsMap::readWholeDocument_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("usual order") << usualDocument();
    QTest::newRow("longer keys first") << reversed(usualDocument());
}

// Both line orders must give the same 27 states, and reading must leave the document's lines
// untouched.
void TestSettingsMap::readWholeDocument() {
    QFETCH(QStringList, lines);

    const ConfigLines doc(lines);
    const std::vector<LoadedSetting> loaded = loadSettings(doc);
    const std::vector<SettingState> expected = usualStates();
    QCOMPARE(int(loaded.size()), kSettingCount);
    for (int row = 0; row < kSettingCount; ++row) {
        QVERIFY2(loaded[row].state.has_value(), kSettingMappings[row].key);
        QVERIFY2(*loaded[row].state == expected[row], kSettingMappings[row].key);
    }
    QCOMPARE(doc.lines(), lines);
}

void TestSettingsMap::writeWholeDocument_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");

    // What the states below write: an index of -1 or an empty text leaves the key and a blank, an
    // unchecked party switch writes 1 and an unchecked NPC type writes 1. The commented line and
    // the empty line stay as they are.
    const QStringList written{
        "master Loki",
        "server 2",
        "username ",
        "password  x ",
        "char ",
        "serverType 0",
        "attackAuto 2",
        "attackAuto_onlyWhenSafe 0",
        "attackDistanceAuto 1",
        "runFromTarget 0",
        "attackCanSnipe 1",
        "lockMap ",
        "itemsTakeAuto 0",
        "partyAuto 1",
        "itemsTakeAuto_party 0",
        "attackAuto_party 1",
        "# follow 0",
        "follow 0",
        "followTarget x y",
        "followEmotion 1",
        "followFaceDirection 0",
        "followSitAuto 1",
        "adminPassword pw",
        "",
        "sellAuto 0",
        "sellAuto_npc izlude 1 2",
        "storageAuto 1",
        "storageAuto_npc ",
        "storageAuto_npc_type 1",
    };
    QTest::newRow("usual order") << usualDocument() << written;
    // Reversing both lists checks that each key finds its own line even when longer keys come
    // first.
    QTest::newRow("longer keys first") << reversed(usualDocument()) << reversed(written);
}

void TestSettingsMap::writeWholeDocument() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);

    const std::vector<SettingState> states{
        textState("Loki"), indexState(2),     textState(""),     textState(" x "),
        indexState(-1),    indexState(0),     indexState(2),     checkState(false),
        checkState(true),  checkState(false), checkState(true),  textState(""),
        indexState(0),     checkState(false), checkState(false), indexState(1),
        checkState(false), textState("x y"),  checkState(true),  checkState(false),
        checkState(true),  textState("pw"),   checkState(false), textState("izlude 1 2"),
        checkState(true),  textState(""),     checkState(false),
    };
    ConfigLines doc(lines);
    writeSettingValues(doc, valuesOf(states));
    QCOMPARE(doc.lines(), expected);
}

void TestSettingsMap::writeLeavesUnsetAndMissingKeys() {
    // Radio groups without a checked button keep their lines; keys the
    // document lacks gain no line; key-only lines gain a blank and the value.
    ConfigLines doc(QStringList{"attackAuto 7", "itemsTakeAuto", "attackAuto_party -1", "server",
                                "partyAuto 0", "# lockMap x"});
    // Default states: a radio group without a selection writes nothing, so attackAuto 7,
    // itemsTakeAuto and attackAuto_party -1 keep their lines.
    std::vector<SettingState> states(kSettingCount);
    // The key-only server line gains a blank and 1; partyAuto 0 becomes 2 since a checked party
    // switch writes 2.
    states[rowOf("server")] = indexState(1);
    states[rowOf("partyAuto")] = checkState(true);
    // lockMap only appears commented out, so the document gets no new lockMap line and the comment
    // stays.
    states[rowOf("lockMap")] = textState("prontera");
    writeSettingValues(doc, valuesOf(states));
    QCOMPARE(doc.lines(), (QStringList{"attackAuto 7", "itemsTakeAuto", "attackAuto_party -1",
                                       "server 1", "partyAuto 2", "# lockMap x"}));
}

// Every key is present in usualDocument, so each gets a state and the SettingState() fallback is
// never written.
void TestSettingsMap::unchangedRoundTrip() {
    // The states a load gives write every value back as it stands.
    ConfigLines doc(usualDocument());
    std::vector<SettingState> states;
    for (const LoadedSetting& loaded : loadSettings(doc))
        states.push_back(loaded.state.value_or(SettingState()));
    writeSettingValues(doc, valuesOf(states));
    QCOMPARE(doc.lines(), usualDocument());
}

// A load gives each control the state that writes its value back exactly, or
// none when no state does: then the window keeps the value as it stands.
void TestSettingsMap::loadKeepsWhatNoStateWrites_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");
    QTest::addColumn<std::optional<SettingState>>("state");

    // An empty optional: no state, so the window keeps the value as it stands.
    const std::optional<SettingState> kept;
    // A master value with blanks and a hyphen is still a text state, since any text writes itself
    // back.
    QTest::newRow("master not in any list")
        << QStringList{"master Russia - rRO"} << "master" << true << "Russia - rRO"
        << std::optional(textState("Russia - rRO"));
    QTest::newRow("serverType name")
        << QStringList{"serverType cRO"} << "serverType" << true << "cRO" << kept;
    QTest::newRow("index with zero in front")
        << QStringList{"server 01"} << "server" << true << "01" << kept;
    QTest::newRow("index with sign") << QStringList{"char +1"} << "char" << true << "+1" << kept;
    QTest::newRow("index negative") << QStringList{"char -1"} << "char" << true << "-1" << kept;
    // The map gives index 12 even past the control's items; bounding it is left to the window.
    QTest::newRow("index beyond the items, checked by the window")
        << QStringList{"serverType 12"} << "serverType" << true << "12"
        << std::optional(indexState(12));
    // An empty index value gives index -1, which encodes back to the empty value.
    QTest::newRow("index empty") << QStringList{"server"} << "server" << true << ""
                                 << std::optional(indexState(-1));
    QTest::newRow("radio 7") << QStringList{"attackAuto 7"} << "attackAuto" << true << "7" << kept;
    QTest::newRow("radio 1") << QStringList{"attackAuto 1"} << "attackAuto" << true << "1"
                             << std::optional(indexState(1));
    QTest::newRow("radio empty") << QStringList{"attackAuto "} << "attackAuto" << true << ""
                                 << kept;
    QTest::newRow("party 0") << QStringList{"partyAuto 0"} << "partyAuto" << true << "0" << kept;
    // partyAuto 1 gives an unchecked state because an unchecked party switch writes 1; 0 has no
    // state that writes it.
    QTest::newRow("party 1") << QStringList{"partyAuto 1"} << "partyAuto" << true << "1"
                             << std::optional(checkState(false));
    QTest::newRow("npc type 3") << QStringList{"storageAuto_npc_type 3"} << "storageAuto_npc_type"
                                << true << "3" << kept;
    // The trailing blank is part of the value, and no switch state writes "1 ", so it is kept.
    QTest::newRow("switch with trailing blank")
        << QStringList{"follow 1 "} << "follow" << true << "1 " << kept;
    QTest::newRow("switch in hex") << QStringList{"follow $1"} << "follow" << true << "$1" << kept;
    QTest::newRow("switch after a tab")
        << QStringList{"follow\t1"} << "follow" << true << "1" << std::optional(checkState(true));
    // Two blanks after the key leave " two " as the value, kept whole as text.
    QTest::newRow("text with blanks") << QStringList{"lockMap  two "} << "lockMap" << true
                                      << " two " << std::optional(textState(" two "));
    // lockMapX is not lockMap: the key counts as absent and its value is empty.
    QTest::newRow("missing key") << QStringList{"lockMapX 1"} << "lockMap" << false << "" << kept;
}

void TestSettingsMap::loadKeepsWhatNoStateWrites() {
    QFETCH(QStringList, lines);
    QFETCH(QString, key);
    QFETCH(bool, present);
    QFETCH(QString, value);
    QFETCH(std::optional<SettingState>, state);

    const ConfigLines doc(lines);
    // The row is looked up by key; loading must leave the lines as they were.
    const LoadedSetting loaded = loadSettings(doc)[size_t(rowOf(qPrintable(key)))];
    QCOMPARE(doc.lines(), lines);
    QCOMPARE(loaded.present, present);
    QCOMPARE(loaded.value, value);
    QCOMPARE(loaded.state.has_value(), state.has_value());
    if (state)
        QVERIFY(*loaded.state == *state);
    // Whenever a state is given, encoding it must reproduce the loaded value exactly, so writing
    // an untouched control never changes its line.
    if (loaded.state) {
        QCOMPARE(
            encodeSetting(kSettingMappings[size_t(rowOf(qPrintable(key)))].coding, *loaded.state),
            std::optional(value));
    }
}

// Written back as loaded, every line stays exactly as it stands: a line that
// holds only its key gains no blank, a tab stays the separator.
void TestSettingsMap::loadedValuesComeBackUnchanged() {
    const QStringList lines{"master Russia - rRO", "serverType cRO", "lockMap",       "follow\t1",
                            "attackAuto 7",        "partyAuto 0",    "username  a b "};
    ConfigLines doc(lines);
    // Absent keys get no value, so writing adds no line for them.
    std::vector<std::optional<QString>> values;
    for (const LoadedSetting& loaded : loadSettings(doc))
        values.push_back(loaded.present ? std::optional(loaded.value) : std::nullopt);
    writeSettingValues(doc, values);
    QCOMPARE(doc.lines(), lines);

    // A new value replaces the old one after the tab.
    values[size_t(rowOf("follow"))] = QStringLiteral("0");
    // The key-only lockMap line gains a blank before the new value, while follow keeps its tab and
    // only the value after it changes.
    values[size_t(rowOf("lockMap"))] = QStringLiteral("geffen");
    writeSettingValues(doc, values);
    QCOMPARE(doc.lines().at(2), QStringLiteral("lockMap geffen"));
    QCOMPARE(doc.lines().at(3), QStringLiteral("follow\t0"));
}

QTEST_GUILESS_MAIN(TestSettingsMap)
#include "test_settingsmap.moc"
