#pragma once

#include <QStringList>

#include <random>
#include <vector>

// A large configuration in the bot's usual order (the sample configuration in
// sample/control/config.txt): sections with their headings, each key's own
// line ahead of every longer setting that begins with it, all 27 mapped keys,
// and the three block areas where the stores expect them, which together hold
// about a third of the lines. The bulk is made of settings the window does
// not show, comment lines (many of them Cyrillic) and blocks, as a
// configuration that grew over years of use looks. A fixed seed gives the same
// text on every run.

class ConfigGenerator {
public:
    ConfigGenerator(qsizetype lines, unsigned seed) : m_target(lines), m_rng(seed) {}

    // Exactly the requested number of lines, without their breaks.
    QStringList generate();

    qsizetype areaLines() const { return m_areaLines; }
    int skillBlocks() const { return m_skillBlocks; }
    int buyBlocks() const { return m_buyBlocks; }
    int getBlocks() const { return m_getBlocks; }

    struct Section;

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N> const T& pick(const T (&list)[N]) {
        return list[below(int(N))];
    }

    void add(const QString& line) { m_out.append(line); }
    void add(const char* line) { m_out.append(QString::fromUtf8(line)); }

    QString value();
    QString commentLine();
    void otherBlock(const char* head);
    void filler(qsizetype count, const Section& section);
    void section(const Section& s, qsizetype fillerLines);

    void skillArea(qsizetype budget);
    void buyArea(qsizetype budget);
    void storageArea(qsizetype budget);

    qsizetype m_target;
    std::mt19937 m_rng;
    QStringList m_out;
    qsizetype m_areaLines = 0;
    int m_skillBlocks = 0;
    int m_buyBlocks = 0;
    int m_getBlocks = 0;
    int m_serial = 0;
};
