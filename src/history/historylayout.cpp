// SPDX-License-Identifier: GPL-3.0-or-later
#include "historylayout.h"

#include "core/programstate.h"
#include "historylottery.h"
#include "historyreading.h"

#include <QDate>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <map>

namespace {

// Lines looked at to detect a layout: a site's whole history is rarely needed to see it.
constexpr int SampleLines = 200;
// However many blank or overlong lines come first, no more lines than these are looked at.
constexpr qsizetype LinesLooked = 10000;
// A column counts as what it looks like when this share of the data lines agree.
constexpr double Agreement = 0.8;
// "Saturday, 14 December 2024 20:00" copied without tabs: five fields at most.
constexpr int MostDateFields = 5;
// A date column not seen in this many lines is no date column: a header is shorter.
constexpr int DateLooked = 40;
// The rhythm one order of dates must keep better than another to be taken as sure: a few
// lines more of draws days apart on the same weekdays.
constexpr int ClearRhythm = 4;
// The highest number a ball column holds; above it a column counts or measures.
constexpr int HighestBall = 99;

// Calls `look` with the index and text of the lines a sample is taken from.
template <typename Look>
void ForSampleLines(const HistoryText& text, Look look)
{
    int taken = 0;
    for (qsizetype i = 0; i < std::min(text.lineCount(), LinesLooked) && taken < SampleLines; ++i) {
        const QStringView line = text.line(i);
        if (IsOverlongLine(line) || IsBlankLine(line))
            continue;
        ++taken;
        look(int(i), line);
    }
}

// The words of a heading: lower case without accents, apart at anything but a letter or
// a digit and where letters and digits meet ("Ball1" is "ball 1"); "n°" is one word.
QStringList HeadingWords(QStringView heading)
{
    // Accents off Latin letters only: Hangul and kana decompose too, and compose again.
    const QString decomposed = heading.toString().normalized(QString::NormalizationForm_D).toLower();
    QString folded;
    bool latin = false;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing && latin)
            continue;
        latin = c.script() == QChar::Script_Latin;
        folded += c;
    }
    folded = folded.normalized(QString::NormalizationForm_C);
    QStringList words;
    QString word;
    int kind = 0;  // of the word being read: 1 letters, 2 digits
    auto flush = [&] {
        if (!word.isEmpty())
            words.append(word);
        word.clear();
        kind = 0;
    };
    for (const QChar c : folded) {
        if ((c == u'\u00B0' || c == u'\u00BA') && word == u"n") {
            word = QStringLiteral("n\u00B0");
            flush();
            continue;
        }
        const int k = c.isLetter() ? 1 : c.isDigit() ? 2 : 0;
        // "BONUS数字" is two words: where the script changes, a word ends.
        if (k != kind
            || (k == 1 && !word.isEmpty()
                && (word.back().script() == QChar::Script_Latin) != (c.script() == QChar::Script_Latin)))
            flush();
        if (k == 0) {
            if (c == u'#')
                words.append(QStringLiteral("#"));
            continue;
        }
        word += c;
        kind = k;
    }
    flush();
    return words;
}

using Phrases = QList<QStringList>;

Phrases PhrasesOf(std::initializer_list<const char16_t*> texts)
{
    Phrases phrases;
    for (const char16_t* text : texts)
        phrases.append(QString::fromUtf16(text).split(u' '));
    return phrases;
}

bool HasPhrase(const QStringList& words, const Phrases& phrases)
{
    for (const QStringList& phrase : phrases) {
        for (qsizetype i = 0; i + phrase.size() <= words.size(); ++i) {
            qsizetype k = 0;
            while (k < phrase.size() && words[i + k] == phrase[k])
                ++k;
            if (k == phrase.size())
                return true;
        }
    }
    return false;
}

// A heading as a stem and a number after it: "Ball 3" is ("ball", 3); -1 without one.
struct Series {
    QString stem;
    int number = -1;
};

Series SeriesOf(QStringView heading)
{
    // "第1数字": the number may stand inside the heading.
    QStringList words = HeadingWords(heading);
    Series series;
    for (qsizetype i = words.size() - 1; i >= 0; --i) {
        if (const auto number = PlainNumber(words[i])) {
            series.number = *number;
            words.removeAt(i);
            break;
        }
    }
    series.stem = words.join(u' ');
    return series;
}

// Whether a heading numbers on from the one before: "Ball 2" after "Ball 1".
bool Continues(const Series& before, const Series& after)
{
    return before.number >= 0 && after.number == before.number + 1 && before.stem == after.stem;
}

// The text of a date over `count` fields from `column`, joined by blanks.
QString DateText(const QStringList& fields, int column, int count)
{
    if (count == 1 || column + count > fields.size())
        return FieldAt(fields, column);
    return fields.mid(column, count).join(u' ');
}

bool MayBeDate(const QString& text)
{
    bool digit = false, other = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!c.isSpace())
            other = true;
    }
    // A date has a mark or a name beside its digits, or is eight digits in a row.
    return digit && (other || text.size() == 8);
}

// How well dates keep a lottery's rhythm: draws days apart, always later or always
// earlier, on the same few weekdays.
int Rhythm(const QList<QDate>& dates)
{
    int near = 0, later = 0, earlier = 0;
    std::array<int, 8> weekdays{};
    QDate previous;
    for (const QDate& date : dates) {
        if (!date.isValid())
            continue;
        ++weekdays[size_t(date.dayOfWeek())];
        if (previous.isValid()) {
            const qint64 days = previous.daysTo(date);
            near += std::abs(days) <= 7 ? 1 : 0;
            later += days > 0 ? 1 : 0;
            earlier += days < 0 ? 1 : 0;
        }
        previous = date;
    }
    std::sort(weekdays.begin(), weekdays.end(), std::greater<>());
    return near + std::max(later, earlier) + weekdays[0] + weekdays[1] + weekdays[2];
}

struct DateChoice {
    int column = -1;
    int fields = 1;
    HistoryDateOrder order = HistoryDateOrder::DayMonthYear;
    bool sure = true;
    int read = 0;
    int rhythm = 0;
    QList<QDate> dates;  // for each sample line, invalid where none
};

// The date column read on the most lines, then keeping the best rhythm; of two alike,
// the first, and of one start the most fields. Its order is the one reading the most
// dates, then agreeing with the most weekdays written, then keeping the best rhythm.
DateChoice FindDates(const HistorySample& sample, HistorySeparator separator)
{
    DateChoice best;
    const int lines = int(sample.lines.size());
    const int mostFields = separator == HistorySeparator::Blanks ? MostDateFields : 1;
    for (int column = 0; column < sample.columns; ++column) {
        for (int count = mostFields; count >= 1; --count) {
            std::array<QList<QDate>, 3> dates;
            std::array<int, 3> read{};
            std::array<int, 3> agreeing{};
            for (QList<QDate>& list : dates)
                list.resize(lines);
            for (int l = 0; l < lines; ++l) {
                if (l >= DateLooked && read[0] + read[1] + read[2] == 0)
                    break;
                const QStringList& fields = sample.lines[l].fields;
                if (column + count > fields.size())
                    continue;
                const QString text = DateText(fields, column, count);
                if (!MayBeDate(text))
                    continue;
                const HistoryDateReadings found = ReadHistoryDates(text);
                for (size_t o = 0; o < 3; ++o) {
                    if (const auto& date = found.dates[o]) {
                        dates[o][l] = *date;
                        ++read[o];
                        agreeing[o] += found.agrees[o] ? 1 : 0;
                    }
                }
            }
            const int most = *std::max_element(read.begin(), read.end());
            if (most == 0 || most < best.read)
                continue;
            // Of the orders reading as many dates, the one the weekdays and the rhythm
            // favour, else the first. It is sure when the weekdays written tell, or the
            // rhythm by a clear margin; else the window asks.
            std::array<std::pair<int, int>, 3> keys;
            int chosen = -1;
            for (size_t o = 0; o < 3; ++o) {
                if (read[o] != most)
                    continue;
                keys[o] = {agreeing[o], Rhythm(dates[o])};
                if (chosen < 0 || keys[o] > keys[size_t(chosen)])
                    chosen = int(o);
            }
            const std::pair<int, int> chosenKey = keys[size_t(chosen)];
            bool tied = false;
            for (size_t o = 0; o < 3; ++o) {
                // Named months read alike in every order: only other dates tie.
                if (int(o) == chosen || read[o] != most || dates[o] == dates[size_t(chosen)])
                    continue;
                tied = tied || (keys[o].first == chosenKey.first && chosenKey.second - keys[o].second < ClearRhythm);
            }
            // "2440 14 December 2024": a draw number read as a year breaks the rhythm.
            if (most == best.read && chosenKey.second <= best.rhythm)
                continue;
            best.column = column;
            best.fields = count;
            best.order = HistoryDateOrders[chosen];
            best.sure = !tied;
            best.read = most;
            best.rhythm = chosenKey.second;
            best.dates = std::move(dates[size_t(chosen)]);
        }
    }
    return best;
}

// A column of the lines after the header, as the number search sees it.
struct ColumnLook {
    QString heading;
    HistoryHeading kind = HistoryHeading::Unknown;
    Series series;
    bool inDate = false;
    int numbers = 0;  // lines holding a plain number
    int lowest = INT_MAX;
    int highest = -1;
    bool counts = false;       // steps by one from line to line: a draw counter
    QList<int> values;         // for each data line, -1 where no plain number
    QList<int> drawSizes;      // for each data line, the numbers of a whole draw held, else 0
    std::map<int, int> sizes;  // how many lines hold a whole draw of each size

    bool maySeparate() const { return !inDate && kind != HistoryHeading::Pool && kind != HistoryHeading::Other; }
};

struct Candidate {
    int first = -1;
    bool oneField = false;
    int picks = 0;
    int lines = 0;
};

// What a heading of another pool says of it: a second pool of its own drum, balls of
// the same drum, or neither (a refund number, a replay, a multiplier, a game of its own).
enum class PoolName { None, OwnDrum, SameDrum, Either };

PoolName NamedPool(const QString& heading)
{
    static const QStringList own{
        QStringLiteral("powerball"), QStringLiteral("megaball"),   QStringLiteral("thunderball"),
        QStringLiteral("cashball"),  QStringLiteral("superzahl"),  QStringLiteral("star"),
        QStringLiteral("etoile"),    QStringLiteral("stell"),      QStringLiteral("chance"),
        QStringLiteral("clave"),     QStringLiteral("gluckszahl"), QStringLiteral("eurozahl"),
        QStringLiteral("euronum"),   QStringLiteral("strong"),     QStringLiteral("החזק"),
    };
    static const QStringList same{
        QStringLiteral("bonus"),        QStringLiteral("supp"),       QStringLiteral("zusatzzahl"),
        QStringLiteral("complementar"), QStringLiteral("tillæg"),     QStringLiteral("tilleg"),
        QStringLiteral("tillagg"),      QStringLiteral("lisanumero"), QStringLiteral("additional"),
        QStringLiteral("보너스"),       QStringLiteral("ボーナス"),
    };
    static const QStringList neither{QStringLiteral("superstar"), QStringLiteral("superstella")};
    const QStringList words = HeadingWords(heading);
    const QString joined = words.join(QString());
    auto has = [&](const QStringList& stems) {
        return std::any_of(stems.begin(), stems.end(), [&](const QString& stem) { return joined.contains(stem); });
    };
    if (has(neither))
        return PoolName::None;
    // "B1", "B2": the second pool as the program's own export heads it, of either drum.
    if (words.size() == 2 && words[0] == u"b" && PlainNumber(words[1]))
        return PoolName::Either;
    if (words.contains(QStringLiteral("pb")) || words.contains(QStringLiteral("mega")))
        return PoolName::OwnDrum;
    if (has(same))
        return PoolName::SameDrum;
    if (has(own))
        return PoolName::OwnDrum;
    return PoolName::None;
}

// The game a whole-draw field of `count` numbers is of, when a heading or the title names
// it and its own drum's numbers come last ("08 18 29 43 61 07" of a Powerball file).
std::optional<LotteryShape> NamedCombinedShape(int count, const QString& names)
{
    const QString named = NameLetters(names);
    if (named.isEmpty())
        return std::nullopt;
    for (const LotteryEntry& entry : LotteryCatalogue()) {
        const LotteryShape& shape = entry.shape;
        if (!entry.free && shape.secondCount > 0 && shape.secondPool == SecondPool::OwnDrum
            && shape.mainCount + shape.secondCount == count && named.contains(NameLetters(entry.name)))
            return shape;
    }
    return std::nullopt;
}

// Whether some game of the catalogue draws `picks` numbers reaching past the classic 60 up to
// `highest` or more.
bool GameReaches(int picks, int highest)
{
    const QList<LotteryEntry> catalogue = LotteryCatalogue();
    return std::any_of(catalogue.begin(), catalogue.end(), [&](const LotteryEntry& entry) {
        return !entry.free && entry.shape.mainCount == picks && entry.shape.mainHighest >= highest;
    });
}

}  // namespace

HistoryHeading HeadingKind(QStringView heading)
{
    // Words of another pool, whole or inside a compound ("Bonusgetal", "Tillægstal").
    static const Phrases pool = PhrasesOf({
        u"supplementary", u"supp",      u"supps",      u"suppl",      u"star",
        u"stars",         u"etoile",    u"etoiles",    u"chance",     u"complementario",
        u"complementary", u"reintegro", u"jolly",      u"superstar",  u"superstella",
        u"power ball",    u"pb",        u"mega",       u"cash ball",  u"lucky",
        u"strong",        u"plus",      u"multiplier", u"power play", u"powerplay",
        u"extra",         u"xtra",      u"additional", u"special",    u"euro",
        u"zusatz",        u"stella",    u"stelle",     u"clave",
    });
    static const QStringList poolStems{
        QStringLiteral("bonus"),
        QStringLiteral("zusatzzahl"),
        QStringLiteral("superzahl"),
        QStringLiteral("tillæg"),
        QStringLiteral("tilleg"),
        QStringLiteral("tillagg"),
        QStringLiteral("lisanumero"),
        QStringLiteral("plusnumero"),
        QStringLiteral("gluckszahl"),
        QStringLiteral("replay"),
        QStringLiteral("powerball"),
        QStringLiteral("thunderball"),
        QStringLiteral("megaball"),
        QStringLiteral("cashball"),
        QStringLiteral("luckystar"),
        QStringLiteral("eurozahl"),
        QStringLiteral("euronum"),
        QStringLiteral("sonderzahl"),
        QStringLiteral("joker"),
        QStringLiteral("complementar"),
        QStringLiteral("\uBCF4\uB108\uC2A4"),
        QStringLiteral("\u05D4\u05D7\u05D6\u05E7"),
        QStringLiteral("\u05E0\u05D5\u05E1\u05E3"),
        QStringLiteral("\u30DC\u30FC\u30CA\u30B9"),
    };
    // Counters, dates, sets, machines, winners and prizes.
    static const Phrases other = PhrasesOf({
        u"draw",
        u"draws",
        u"ziehung",
        u"tirage",
        u"sorteo",
        u"concurso",
        u"estrazione",
        u"set",
        u"machine",
        u"week",
        u"wk",
        u"uge",
        u"uke",
        u"vecka",
        u"woche",
        u"kw",
        u"semaine",
        u"semana",
        u"settimana",
        u"viikko",
        u"kierros",
        u"round",
        u"year",
        u"jahr",
        u"annee",
        u"ano",
        u"anno",
        u"month",
        u"day",
        u"tag",
        u"jour",
        u"dia",
        u"giorno",
        u"dag",
        u"date",
        u"datum",
        u"fecha",
        u"data",
        u"time",
        u"jackpot",
        u"winners",
        u"winner",
        u"gagnants",
        u"gagnant",
        u"gewinner",
        u"ganadores",
        u"ganhadores",
        u"acertos",
        u"acertantes",
        u"vincitori",
        u"winnaars",
        u"prize",
        u"prizes",
        u"payout",
        u"rank",
        u"rang",
        u"sales",
        u"count",
        u"total",
        u"sum",
        u"game",
        u"premio",
        u"quote",
        u"rollover",
        u"spiel",
        u"gewinnklasse",
        u"rapport",
        u"mise",
        u"ventes",
        u"bote",
        u"rateio",
        u"division",
        u"einsatz",
        u"spieleinsatz",
        u"\u05D4\u05D2\u05E8\u05DC\u05D4",
        u"\u05D6\u05D5\u05DB\u05D9\u05DD",
        u"\uD68C\uCC28",
        u"\uB2F9\uCCA8\uC790\uC218",
        u"\uB2F9\uCCA8\uAE08\uC561",
        u"\u958B\u50AC\u56DE",
        u"\u53E3\u6570",
        u"\u8CDE\u91D1",
    });
    static const Phrases numbers = PhrasesOf({
        u"ball",    u"balls",      u"number",       u"numbers",     u"drawn",       u"winning",  u"main",
        u"boule",   u"boules",     u"numero",       u"numeros",     u"numeri",      u"n\u00B0",  u"zahl",
        u"zahlen",  u"gewinnzahl", u"gewinnzahlen", u"lottozahl",   u"lottozahlen", u"estratto", u"estratti",
        u"bola",    u"bolas",      u"getal",        u"getallen",    u"liczba",      u"liczby",   u"nummer",
        u"nummers", u"result",     u"results",      u"combinacion", u"tal",         u"numerot",  u"\u6570\u5B57",
    });
    const QStringList words = HeadingWords(heading);
    if (HasPhrase(words, pool))
        return HistoryHeading::Pool;
    // "B1": the second pool as the program's own export heads it.
    if (words.size() == 2 && words[0] == u"b" && PlainNumber(words[1]))
        return HistoryHeading::Pool;
    for (const QString& word : words) {
        for (const QString& stem : poolStems) {
            if (word.contains(stem))
                return HistoryHeading::Pool;
        }
    }
    // Winners and prizes inside a compound: "1等口数", "1등 당첨자수".
    static const QStringList otherStems{QStringLiteral("\u53E3\u6570"), QStringLiteral("\u8CDE\u91D1"),
                                        QStringLiteral("\u5F53\u9078"), QStringLiteral("\uB2F9\uCCA8"),
                                        QStringLiteral("gewinner"),     QStringLiteral("gagnant"),
                                        QStringLiteral("winners")};
    if (HasPhrase(words, other))
        return HistoryHeading::Other;
    for (const QString& word : words) {
        for (const QString& stem : otherStems) {
            if (word.contains(stem))
                return HistoryHeading::Other;
        }
    }
    if (HasPhrase(words, numbers))
        return HistoryHeading::Numbers;
    // "N1": a number column as the program's own export heads it, never a counter.
    if (words.size() == 2 && words[0] == u"n" && PlainNumber(words[1]))
        return HistoryHeading::Numbers;
    // "No.", "#" alone count draws; "No. 3" and "Ball No. 3" are balls.
    static const Phrases counters = PhrasesOf({u"no", u"nr", u"#", u"id", u"index", u"lfd"});
    const bool numbered = std::any_of(words.begin(), words.end(), [](const QString& w) { return w[0].isDigit(); });
    if (!numbered && HasPhrase(words, counters))
        return HistoryHeading::Other;
    return HistoryHeading::Unknown;
}

bool NamesBonusNumber(const QString& header)
{
    return HeadingKind(header) == HistoryHeading::Pool;
}

QString LeftOutText(const HistoryLeftOut& column)
{
    return QStringLiteral("%1, %2\u2013%3: left out").arg(column.name).arg(column.lowest).arg(column.highest);
}

QString KeptText(const HistoryLeftOut& column)
{
    return QStringLiteral("%1, %2\u2013%3: kept as the second pool")
        .arg(column.name)
        .arg(column.lowest)
        .arg(column.highest);
}

HistorySample SampleHistory(const HistoryText& text, HistorySeparator separator)
{
    HistorySample sample;
    ForSampleLines(text, [&](int index, QStringView line) {
        sample.lines.append({index, line, SplitHistoryLine(line, separator)});
        sample.columns = std::max(sample.columns, int(sample.lines.last().fields.size()));
    });
    sample.columns = std::min(sample.columns, 64);
    return sample;
}

namespace {

// The second pool of a layout just found: the last numbers of a whole-draw field when a
// name says so, else the first run of columns passed over that a heading names a second
// pool (or, unnamed, makes the shape of a catalogue's game), of one drum and one series,
// as many as the program holds. A longer run, a refund number, a replay stay left out.
void FindSecondPool(const HistorySample& sample, const QList<int>& data, const QList<ColumnLook>& looks,
                    HistoryLayout& layout)
{
    layout.second = HistorySecond{};
    if (layout.firstNumberColumn < 0 || layout.picks < 1)
        return;
    // The draw's numbers of each data line, and the highest of them.
    QList<QList<int>> mains(data.size());
    int mainTop = 0;
    for (qsizetype k = 0; k < data.size(); ++k) {
        const QStringList& fields = sample.lines[data[k]].fields;
        if (layout.numbersInOneField) {
            const QList<QStringView> tokens = HistoryDrawTokens(FieldAt(fields, layout.firstNumberColumn));
            for (qsizetype t = 0; t < tokens.size(); ++t) {
                if (const auto number = PlainNumber(tokens[t]))
                    mains[k].append(*number);
            }
        } else {
            for (int c = layout.firstNumberColumn; c < layout.firstNumberColumn + layout.picks; ++c)
                mains[k].append(c < looks.size() ? looks[c].values[k] : -1);
        }
    }
    QString names = layout.title;
    for (const ColumnLook& look : looks)
        names += u' ' + look.heading;

    if (layout.numbersInOneField) {
        if (const auto shape = NamedCombinedShape(layout.picks, names)) {
            HistorySecond second;
            second.inField = shape->secondCount;
            second.lowest = INT_MAX;
            second.highest = 0;
            for (QList<int>& numbers : mains) {
                for (qsizetype t = shape->mainCount; t < std::min<qsizetype>(numbers.size(), layout.picks); ++t) {
                    second.lowest = std::min(second.lowest, numbers[t]);
                    second.highest = std::max(second.highest, numbers[t]);
                }
                numbers = numbers.mid(0, shape->mainCount);
            }
            if (second.highest > 0 && second.highest <= shape->secondHighest) {
                second.lowest = std::min(second.lowest, 1);
                layout.picks = shape->mainCount;
                layout.second = second;
                return;
            }
            return;
        }
        for (QList<int>& numbers : mains)
            numbers = numbers.mid(0, layout.picks);
    }
    for (const QList<int>& numbers : mains) {
        for (const int number : numbers)
            mainTop = std::max(mainTop, number);
    }
    if (layout.leftOut.isEmpty())
        return;

    // Each column's drum: a 0, a number past the draw's or one of its own line is of a
    // drum of its own.
    auto drumOf = [&](const HistoryLeftOut& out) {
        const ColumnLook& look = looks[out.column];
        bool own = out.lowest == 0 || out.highest > mainTop;
        for (qsizetype k = 0; k < data.size() && !own; ++k)
            own = look.values[k] >= 1 && mains[k].contains(look.values[k]);
        const PoolName named = NamedPool(look.heading);
        if (own || named == PoolName::OwnDrum)
            return SecondPool::OwnDrum;
        if (named == PoolName::SameDrum)
            return SecondPool::SameDrum;
        return out.highest * 2 <= mainTop ? SecondPool::OwnDrum : SecondPool::SameDrum;
    };
    const HistoryLeftOut& first = layout.leftOut.first();
    const SecondPool pool = drumOf(first);
    const int most = pool == SecondPool::OwnDrum ? kMaxSecondCount : kMaxSupplementaryCount;
    QList<int> run{0};
    for (qsizetype k = 1; k < layout.leftOut.size(); ++k) {
        const HistoryLeftOut& out = layout.leftOut[k];
        const HistoryLeftOut& before = layout.leftOut[k - 1];
        if (out.column != before.column + 1 || drumOf(out) != pool
            || !Continues(looks[before.column].series, looks[out.column].series))
            break;
        run.append(int(k));
    }
    if (run.size() > most)
        return;
    HistorySecond second;
    second.pool = pool;
    second.lowest = INT_MAX;
    for (const int k : run) {
        const HistoryLeftOut& out = layout.leftOut[k];
        second.columns.append(out.column);
        second.lowest = std::min(second.lowest, out.lowest);
        second.highest = std::max(second.highest, out.highest);
    }
    // An own drum counts from 1 unless it shows a 0.
    second.lowest = std::min(second.lowest, 1);
    if (pool == SecondPool::SameDrum) {
        second.lowest = 1;
        second.highest = mainTop;
    }
    // A drum past the program's 90 is no second pool it can hold.
    if (second.highest > HistoryLimits::MaxHighest)
        return;
    const PoolName named = NamedPool(first.name);
    const HistoryHeading kind = looks[first.column].kind;
    bool keep = named != PoolName::None;
    if (!keep && kind == HistoryHeading::Unknown) {
        HistoryLayout probe = layout;
        probe.highest = mainTop;
        probe.second = second;
        keep = MatchingLottery(HistoryShape(probe), QDate(), names).has_value();
    }
    if (keep)
        layout.second = second;
}

}  // namespace

HistoryLayoutScore DetectSampleLayout(const HistorySample& sample, HistoryLayout& layout)
{
    layout.dateColumn = -1;
    layout.dateOrder = HistoryDateOrder::DayMonthYear;
    layout.dateFields = 1;
    layout.dateOrderSure = true;
    layout.firstNumberColumn = -1;
    layout.numbersInOneField = false;
    layout.picks = 0;
    layout.leftOut.clear();
    layout.second = HistorySecond{};
    layout.lottery = HistoryLotteryChoice{};
    layout.headerLines = sample.lines.isEmpty() ? 0 : sample.lines.first().index;
    if (sample.lines.isEmpty())
        return {};

    const DateChoice dates = FindDates(sample, layout.separator);
    const bool dated = dates.column >= 0;
    if (dated) {
        layout.dateColumn = dates.column;
        layout.dateFields = dates.fields;
        layout.dateOrder = dates.order;
        layout.dateOrderSure = dates.sure;
    }

    // The header: the lines before the first date; without dates, before the first line
    // with two numbers (or one with a digit).
    int firstData = -1;
    for (int l = 0; l < sample.lines.size() && firstData < 0; ++l) {
        if (dated
                ? dates.dates[l].isValid()
                : std::count_if(sample.lines[l].fields.begin(), sample.lines[l].fields.end(), [](const QString& f) {
                      return HistoryNumber(f).has_value();
                  }) >= 2)
            firstData = l;
    }
    for (int l = 0; l < sample.lines.size() && firstData < 0; ++l) {
        const QStringView text = sample.lines[l].text;
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
            firstData = l;
    }
    if (firstData < 0)
        return {dated, 0, 0};
    layout.headerLines = sample.lines[firstData].index;

    // The headings: the last header line, when its fields stand over the data's.
    QStringList headings;
    if (firstData > 0) {
        headings = sample.lines[firstData - 1].fields;
        if (layout.separator == HistorySeparator::Blanks && headings.size() != sample.lines[firstData].fields.size())
            headings.clear();
    }

    // The data lines: after the header, with a date when there is a date column.
    QList<int> data;
    for (int l = firstData; l < sample.lines.size(); ++l) {
        if (!dated || dates.dates[l].isValid())
            data.append(l);
    }
    const int needed = std::max(1, int(data.size() * Agreement));

    const int columns = sample.columns;
    QList<ColumnLook> looks(columns);
    for (int c = 0; c < columns; ++c) {
        ColumnLook& look = looks[c];
        look.heading = FieldAt(headings, c).simplified();
        look.kind = HeadingKind(look.heading);
        look.series = SeriesOf(look.heading);
        look.inDate = dated && c >= dates.column && c < dates.column + dates.fields;
        look.values.resize(data.size());
        look.drawSizes.resize(data.size());
        int steps = 0, pairs = 0, previous = -1;
        for (int k = 0; k < data.size(); ++k) {
            const QString field = FieldAt(sample.lines[data[k]].fields, c);
            const auto value = HistoryNumber(field);
            look.values[k] = value ? *value : -1;
            if (value) {
                ++look.numbers;
                look.lowest = std::min(look.lowest, *value);
                look.highest = std::max(look.highest, *value);
                if (previous >= 0) {
                    ++pairs;
                    steps += std::abs(*value - previous) == 1 ? 1 : 0;
                }
            }
            previous = value ? *value : -1;
            const QList<QStringView> tokens = HistoryDrawTokens(field);
            if (tokens.size() >= 2 && std::all_of(tokens.begin(), tokens.end(), [](QStringView t) {
                    const auto number = PlainNumber(t);
                    return number && *number <= HighestBall;
                })) {
                look.drawSizes[k] = int(tokens.size());
                ++look.sizes[int(tokens.size())];
            }
        }
        // Draw numbers count on from line to line; balls before a date seldom sit there.
        look.counts = look.kind != HistoryHeading::Numbers && look.kind != HistoryHeading::Pool && pairs >= 2
            && steps == pairs && (c < layout.dateColumn || pairs >= 4);
    }
    auto ballColumn = [&](int c) {
        const ColumnLook& look = looks[c];
        return look.maySeparate() && look.numbers >= needed && look.lowest >= 1 && look.highest <= HighestBall
            && !look.counts;
    };
    // How many data lines a number in each of `run` columns.
    auto linesRead = [&](const QList<int>& run) {
        int read = 0;
        for (int k = 0; k < data.size(); ++k) {
            read += std::all_of(run.begin(), run.end(), [&](int c) { return looks[c].values[k] >= 1; }) ? 1 : 0;
        }
        return read;
    };

    Candidate best;
    // The candidate reading the most numbers, then the most a draw; of two alike, the
    // first. A column missing from a few lines costs them, not the column.
    auto consider = [&](const Candidate& candidate) {
        const qint64 read = qint64(candidate.lines) * candidate.picks;
        const qint64 bestRead = qint64(best.lines) * best.picks;
        if (best.first < 0 || read > bestRead || (read == bestRead && candidate.picks > best.picks))
            best = candidate;
    };
    // Runs of number columns, each from where it starts to the first column that is of
    // another pool by its heading, its numbers or its range.
    for (int start = 0; start < columns; ++start) {
        if (!ballColumn(start))
            continue;
        QList<int> run{start};
        int highest = looks[start].highest;
        for (int c = start + 1; c < columns && ballColumn(c); ++c) {
            const ColumnLook& look = looks[c];
            if (!Continues(looks[c - 1].series, look.series)) {
                // Much smaller than the numbers before it: of another pool. Over a few
                // lines a ball's highest may fall short by chance.
                if (look.highest * (data.size() >= 5 ? 2 : 3) < highest)
                    break;
                // Now and then the same as a number of its line: of another pool. A
                // slip in one line of many is not.
                int repeats = 0;
                for (int k = 0; k < data.size(); ++k) {
                    const int value = look.values[k];
                    repeats += value >= 1
                            && std::any_of(run.begin(), run.end(), [&](int r) { return looks[r].values[k] == value; })
                        ? 1
                        : 0;
                }
                if (qsizetype(repeats) * 40 > data.size())
                    break;
            }
            run.append(c);
            highest = std::max(highest, look.highest);
        }
        consider({start, false, int(run.size()), linesRead(run)});
    }
    // A column holding a whole draw: the size most lines have, the smaller of two as common.
    for (int c = 0; c < columns; ++c) {
        const ColumnLook& look = looks[c];
        if (!look.maySeparate())
            continue;
        int whole = 0, picks = 0, most = 0;
        for (const auto& [size, lines] : look.sizes) {
            whole += lines;
            if (lines > most) {
                most = lines;
                picks = size;
            }
        }
        if (whole < needed)
            continue;
        const int read = int(
            std::count_if(look.drawSizes.begin(), look.drawSizes.end(), [&](int n) { return n >= picks; }));
        consider({c, true, picks, read});
    }
    if (best.first < 0)
        return {dated, 0, 0};

    layout.firstNumberColumn = best.first;
    layout.numbersInOneField = best.oneField;
    layout.picks = best.picks;
    // The columns of other pools after the numbers, named by their heading or their range.
    for (int c = best.first + (best.oneField ? 1 : best.picks); c < columns; ++c) {
        const ColumnLook& look = looks[c];
        if (look.inDate)
            continue;
        if (look.kind == HistoryHeading::Other || look.numbers < needed || look.highest > HighestBall || look.counts)
            break;
        // Numbers drawn spread over their range from near its start; counts of winners
        // do not.
        std::vector<bool> seen(size_t(HighestBall) + 1);
        int distinct = 0;
        for (const int value : look.values) {
            if (value >= 0 && !seen[size_t(value)]) {
                seen[size_t(value)] = true;
                ++distinct;
            }
        }
        // The program's own export heads its second pool "B1": taken however few its numbers.
        const bool exported = NamedPool(look.heading) == PoolName::Either;
        if (!exported
            && (distinct < std::min(3, int(data.size()) / 2)
                || (look.kind != HistoryHeading::Pool && look.lowest * 2 > look.highest)))
            break;

        QString name = look.heading;
        if (name.isEmpty() || PlainNumber(name))
            name = look.lowest == 0 ? QStringLiteral("Extra number") : QStringLiteral("Bonus number");
        layout.leftOut.append({c, name, look.lowest, look.highest});
    }
    FindSecondPool(sample, data, looks, layout);
    return {dated, best.lines, best.picks};
}

HistoryLayout DetectHistoryLayout(const HistoryText& text, const QString& fileName)
{
    HistoryLayout layout;
    layout.title = QFileInfo(fileName).completeBaseName().left(Limits::TitleLength);
    HistoryLayoutScore bestScore;
    HistorySample bestSample;
    bool first = true;
    for (const HistorySeparator separator :
         {HistorySeparator::Tab, HistorySeparator::Semicolon, HistorySeparator::Comma, HistorySeparator::Blanks}) {
        HistorySample sample = SampleHistory(text, separator);
        HistoryLayout candidate = layout;
        candidate.separator = separator;
        const HistoryLayoutScore score = DetectSampleLayout(sample, candidate);
        // Dates count only beside numbers: "0,2,3" unsplit is a date of nothing. A
        // separator reading no more lines than one before it gains nothing by more
        // numbers: blanks split a tab's field of numbers and a bonus after it alike.
        auto key = [](const HistoryLayoutScore& s) { return std::pair(s.dated && s.lines > 0, s.lines); };
        if (first || key(bestScore) < key(score)) {
            first = false;
            bestScore = score;
            layout = candidate;
            bestSample = std::move(sample);
        }
    }
    if (bestSample.lines.isEmpty())
        return layout;
    // The highest number seen proposes the lottery's.
    HistoryLayout probe = layout;
    probe.highest = 99999;
    probe.second.lowest = 0;
    probe.second.highest = 99999;
    HistoryReader reader(probe);
    for (const HistorySample::Line& line : bestSample.lines) {
        if (line.index >= layout.headerLines)
            reader.take(line.index + 1, line.text);
    }
    const int seen = reader.finish().highestSeen;
    // Above 60 only for a shape beyond the classic one: a second pool, or a game that
    // draws as many that high. Otherwise the reader says the program holds 1 to 60.
    const bool shaped = layout.second.count() > 0
        || (seen > HistoryLimits::ClassicHighest && GameReaches(layout.picks, seen));
    layout.highest = std::clamp(seen, 1, shaped ? HistoryLimits::MaxHighest : HistoryLimits::ClassicHighest);
    if (layout.second.pool == SecondPool::SameDrum && layout.second.count() > 0)
        layout.second.highest = layout.highest;
    return layout;
}
