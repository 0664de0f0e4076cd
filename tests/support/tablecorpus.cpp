#include "support/tablecorpus.h"

#include <QRegularExpression>
#include <QStringEncoder>
#include <QStringList>
#include <QTextCodec>

#include <array>
#include <map>
#include <optional>
#include <string>

namespace {

constexpr int kFounders = 30;
constexpr int kFirstPlainRows = 300;
constexpr int kMorePlainRows = 100;
/// Each block of hard cells: ten animals and ten of their offspring.
constexpr int kBlockRows = 20;
constexpr int kTailRows = 20;
constexpr int kEmptyRowCount = 300;
/// Just after the first screenful, well within the sample.
constexpr int kSampleBlockRow = kCorpusScreenfulLines + 5;

/// Where Windows-1252 and Mac Roman put the letters that the hard names use; 0 where a character set has none.
struct SEightBitLetter
{
    char16_t letter;
    unsigned char windows1252;
    unsigned char macRoman;
};
constexpr SEightBitLetter kEightBitLetters[] = {
    {u'ë', 0xEB, 0x91}, {u'ü', 0xFC, 0x9F}, {u'É', 0xC9, 0x83}, {u'é', 0xE9, 0x8E}, {u'ç', 0xE7, 0x8D},
    {u'ø', 0xF8, 0xBF}, {u'Š', 0x8A, 0x00}, {u'á', 0xE1, 0x87}, {u'Œ', 0x8C, 0xCE}, {u'ñ', 0xF1, 0x96},
    {u'è', 0xE8, 0x8F}, {u'Ã', 0xC3, 0xCC}, {u'ú', 0xFA, 0x9C}, {u'õ', 0xF5, 0x9B},
};

/// Where Windows-1250 puts the Czech, Polish and Hungarian letters that the names use; Windows-1251 puts А to я at C0
/// to FF.
constexpr std::pair<char16_t, unsigned char> kCentralEuropeanLetters[] = {
    {u'Č', 0xC8}, {u'č', 0xE8}, {u'Ř', 0xD8}, {u'ř', 0xF8}, {u'Š', 0x8A}, {u'š', 0x9A}, {u'Ž', 0x8E}, {u'ž', 0x9E},
    {u'ě', 0xEC}, {u'ů', 0xF9}, {u'á', 0xE1}, {u'é', 0xE9}, {u'í', 0xED}, {u'ý', 0xFD}, {u'ó', 0xF3}, {u'ň', 0xF2},
    {u'Ł', 0xA3}, {u'ł', 0xB3}, {u'ą', 0xB9}, {u'ę', 0xEA}, {u'Ś', 0x8C}, {u'ś', 0x9C}, {u'Ż', 0xAF}, {u'ż', 0xBF},
    {u'ź', 0x9F}, {u'ć', 0xE6}, {u'ń', 0xF1}, {u'Í', 0xCD}, {u'Ď', 0xCF}, {u'ť', 0x9D}, {u'ď', 0xEF}, {u'Á', 0xC1},
    {u'Ö', 0xD6}, {u'ö', 0xF6}, {u'ü', 0xFC}, {u'ú', 0xFA}, {u'ő', 0xF5}, {u'ű', 0xFB}, {u'ă', 0xE3}, {u'â', 0xE2},
    {u'î', 0xEE}, {u'ş', 0xBA}, {u'ţ', 0xFE}, {u'Ľ', 0xBC}, {u'Ť', 0x8D},
};
/// Where KOI8-R puts the small letters from C0 on, and their capitals 20 bytes higher.
constexpr char16_t kKoi8Letters[] = u"юабцдефгхийклмнопярстужвьызшэщчъ";

/// The byte of a letter in Windows-1250, Windows-1251 or KOI8-R; 0 where the set has none.
unsigned char SlavicByte(const QString& charset, QChar letter)
{
    if (charset == "KOI8-R") {
        const qsizetype small = QStringView(kKoi8Letters).indexOf(letter.toLower());
        return letter == u'ё'   ? 0xA3
               : letter == u'Ё' ? 0xB3
               : small < 0      ? 0
                                : 0xC0 + (letter.isUpper() ? 0x20 : 0) + small;
    }
    if (charset == "windows-1251") {
        const char16_t c = letter.unicode();
        return c >= u'А' && c <= u'я' ? 0xC0 + (c - u'А') : c == u'Ё' ? 0xA8 : c == u'ё' ? 0xB8 : 0;
    }
    const auto known =
        std::ranges::find(kCentralEuropeanLetters, letter.unicode(), &std::pair<char16_t, unsigned char>::first);
    return known == std::end(kCentralEuropeanLetters) ? 0 : known->second;
}

bool IsSlavic(const QString& charset)
{
    return charset == "windows-1250" || charset == "windows-1251" || charset == "KOI8-R";
}

/// The character sets whose letters decide how a file that is not UTF-8 is read, and the script of those letters.
constexpr std::pair<const char*, const char*> kScriptsOfCharsets[] = {
    {"windows-1250", "Central European"},
    {"windows-1251", "Cyrillic"},
    {"KOI8-R", "Cyrillic"},
    {"Shift_JIS", "Japanese"},
    {"GB18030", "Chinese"},
    {"windows-1253", "Greek"},
    {"windows-1254", "Turkish"},
    {"windows-1257", "Baltic"},
};

/// Empty for a Western one.
QString ScriptOf(const QString& charset)
{
    const auto found = std::ranges::find(kScriptsOfCharsets, charset, [](const auto& pair) { return pair.first; });
    return found == std::end(kScriptsOfCharsets) ? QString() : found->second;
}

/// Those of them that the corpus writes with Qt's codecs, which lists of their bytes would be too long for.
const QTextCodec* CodecOfLetters(const QString& charset)
{
    return ScriptOf(charset).isEmpty() || IsSlavic(charset) ? nullptr : QTextCodec::codecForName(charset.toLatin1());
}

// Names of the animals of Russian, Czech and Polish breeders.
const char16_t* const kRussianNames[] = {u"Зорька", u"Буран", u"Ласка",     u"Дружок",
                                         u"Белка",  u"Гром",  u"Звёздочка", u"Малыш"};
const char16_t* const kCzechNames[] = {u"Čert",    u"Řepka", u"Šárka",    u"Žofie",
                                       u"Dášeňka", u"Kuře",  u"Ještěrka", u"Bětka"};
// A Hungarian herd repeats a few names, and its ő and ű first stand among the hard cells after the sample.
const char16_t* const kHungarianNames[] = {u"Daru", u"Villám", u"Virág", u"Bodri", u"Áfonya", u"Bársony"};
const char16_t* const kHungarianHardNames[] = {u"Győző", u"Fűzfa", u"Szőke", u"Szellő", u"Hűséges", u"Kőris"};
// A Portuguese herd whose only letters beyond ASCII are õ and those of Hungarian, a Romanian one in Windows-1250,
// a Slovak one whose names begin with Ľ and Ť, and Russian names of which one begins, after a space, with a letter
// pair that KOI8-R writes as a valid UTF-8 sequence.
const char16_t* const kPortugueseNames[] = {u"Pérola", u"Dália", u"Lúcia", u"Bolota", u"Ruiva"};
const char16_t* const kPortugueseHardNames[] = {u"Camões", u"Falcões", u"Gaviões"};
const char16_t* const kRomanianNames[] = {u"Doina", u"Lupu", u"Codru", u"Mura", u"Bella", u"Mândra"};
const char16_t* const kRomanianHardNames[] = {u"Bălan", u"Puşa", u"Cătălina", u"Fănică"};
const char16_t* const kSlovakNames[] = {u"Bodka", u"Rexo", u"Blesk", u"Bella", u"Cézar"};
const char16_t* const kSlovakHardNames[] = {u"Ľubka", u"Ťapka", u"Ľuboš", u"Ťava"};
const char16_t* const kRussianHardNames[] = {u"Пчёлка мёд", u"Звёздочка", u"Буран"};
const char16_t* const kPolishNames[] = {u"Łatka",   u"Żabka",     u"Śnieżka", u"Gąska",
                                        u"Mruczek", u"Kłębuszek", u"Pączek",  u"Wiórek"};

// Names of a Japanese herd, a Chinese pig herd and Greek goats, and of Turkish sheep whose ş, ğ and ı, and of
// Lithuanian dogs whose letters, first stand among the hard cells after the sample.
const char16_t* const kJapaneseNames[] = {u"花子", u"太郎", u"さくら", u"モモ", u"ハナ", u"桜丸", u"雪姫", u"龍之介"};
// A herd of Wagyu named in kanji alone, as its herd book writes them: too few kana for the detector to name the set.
const char16_t* const kKanjiNames[] = {u"第一花子", u"福之姫", u"安福", u"北国", u"百合", u"平茂", u"勝忠", u"美津"};
const char16_t* const kChineseNames[] = {u"大白", u"长白", u"杜洛克", u"花花", u"黑妞", u"壮壮", u"旺财"};
const char16_t* const kGreekNames[] = {u"Αστέρι", u"Μαύρη", u"Λευκή", u"Ζωή", u"Ελπίδα", u"Ψυχή", u"Άσπρη"};
const char16_t* const kTurkishNames[] = {u"Pamuk", u"Boncuk", u"Gül", u"Köpük", u"Çiçek"};
const char16_t* const kTurkishHardNames[] = {u"Şimşek", u"Yıldız", u"Ağa", u"Sarıkız", u"İnci"};
const char16_t* const kPolishHardNames[] = {u"Łatka", u"Śnieżka", u"Żaba", u"Gęś", u"Ćma"};
const char16_t* const kLithuanianNames[] = {u"Rudis", u"Šarūnas", u"Margis", u"Žaibas", u"Bėris", u"Ąžuolas", u"Įžūli"};

const char16_t* const kAccentedNames[] = {u"Zoë", u"Šárka", u"Jürgen", u"Œillet", u"Françoise", u"Søren", u"Niño"};
const char* const kColours[] = {"black", "tan", "brindle", "white"};
const char* const kBreeders[] = {"Kennel Moor", "Kennel Vale", "Kennel Heath"};
const char* const kCallNames[] = {"Rex", "Bella", "Max", "Tess", "Bruno", "Asta"};

/// One row of the table, or an animal that was deleted before the table was written.
struct SRow
{
    QString id;
    QString name;
    int sire = 0; ///< A row, counted from 1.
    int dam = 0;
    char sex = '?';
    QDate born;
    QString colour;
    SCorpusValue weight;
    SCorpusValue score;
    QString breeder;
    QString notes;
    QString inbreeding;
    QString title; ///< Such as "CH", which the names of its offspring's parents carry.
    // Where a parent's cell is not written as that parent's own row writes its ID.
    QString sireCell;
    QString damCell;
    QString sexCell;  ///< Where the sex is not written as the layout writes males, females or unknown sexes.
    QString bornCell; ///< Where the date of birth cannot be read, and is not known.
    /// Where the date of birth is written otherwise than the layout writes dates: in a form of its own, or in the
    /// layout's order with other separators.
    QString bornWritten;
    bool bornInLayoutOrder = false;
    QString spaces;                ///< Written around its ID, its name and its parents' IDs.
    const char* lineEnd = nullptr; ///< Where it is not the layout's.
    const char* charset = nullptr; ///< Likewise.
    /// The breeder's cell is written in Windows-1252 within a line of UTF-8, as a stray byte stands in it.
    bool strayBreeder = false;
    bool headerBefore = false; ///< The header line again.
    int emptyLinesBefore = 0;  ///< Lines of empty cells.
    bool comment = false;
    /// Its ID begins with the comment character, and another row names it as a parent: it is an animal's row.
    bool commentNamed = false;
    int repeats = 0; ///< The earlier row whose ID it repeats, which the import keeps in its place; 0 for none.
    bool deleted = false;
    bool absent = false;    ///< Named as a parent, but without a row of the table.
    bool ownParent = false; ///< Its sire's or dam's cell holds its own ID, and is linked so.
    // The parent's ID cell is empty, and its name cell alone names it.
    bool sireByName = false;
    bool damByName = false;
    int number = 0; ///< Among the rows that the table writes.
    bool hard = false;
};

class CRows
{
public:
    SRow& operator[](int row) { return m_rows[row - 1]; }
    const SRow& operator[](int row) const { return m_rows[row - 1]; }
    int Count() const { return int(m_rows.size()); }
    void Append(const SRow& row) { m_rows.push_back(row); }

private:
    std::vector<SRow> m_rows;
};

bool HasLetter(const SCorpusLayout& layout, QChar letter)
{
    const QString charset = layout.charset;
    if (letter.unicode() < 0x80 || charset.startsWith("UTF"))
        return true;
    if (IsSlavic(charset))
        return SlavicByte(charset, letter) != 0;
    if (const QTextCodec* codec = CodecOfLetters(charset))
        return codec->canEncode(letter);
    for (const SEightBitLetter& known : kEightBitLetters) {
        if (known.letter == letter.unicode())
            return (charset == "windows-1252" ? known.windows1252 : known.macRoman) != 0;
    }
    return false;
}

QByteArray EncodeEightBit(const QString& text, bool windows1252)
{
    QByteArray bytes;
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
            continue;
        }
        const auto known = std::ranges::find(kEightBitLetters, c.unicode(), &SEightBitLetter::letter);
        const unsigned char byte = known == std::end(kEightBitLetters) ? 0
                                   : windows1252                       ? known->windows1252
                                                                       : known->macRoman;
        if (byte == 0)
            qFatal("the corpus has no byte for U+%04X", unsigned(c.unicode()));
        bytes += char(byte);
    }
    return bytes;
}

QByteArray EncodeSlavic(const QString& charset, const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const unsigned char byte = c.unicode() < 0x80 ? uchar(c.unicode()) : SlavicByte(charset, c);
        if (byte == 0)
            qFatal("the corpus has no byte for U+%04X", unsigned(c.unicode()));
        bytes += char(byte);
    }
    return bytes;
}

QByteArray EncodeIn(const QString& charset, const QString& text)
{
    if (IsSlavic(charset))
        return EncodeSlavic(charset, text);
    if (const QTextCodec* codec = CodecOfLetters(charset))
        return codec->fromUnicode(text);
    if (charset == "windows-1252" || charset == "macintosh")
        return EncodeEightBit(text, charset == "windows-1252");
    QStringEncoder encoder(charset == "UTF-16LE" ? QStringEncoder::Utf16LE : QStringEncoder::Utf8);
    return encoder(text);
}

QByteArray Encode(const SCorpusLayout& layout, const QString& text)
{
    return EncodeIn(layout.charset, text);
}

QByteArray ByteOrderMark(const SCorpusLayout& layout)
{
    if (!layout.byteOrderMark)
        return {};
    return QString(layout.charset) == "UTF-16LE" ? QByteArray("\xFF\xFE") : QByteArray("\xEF\xBB\xBF");
}

struct SColumn
{
    QString header;
    QString content;
};

QList<SColumn> Columns(const SCorpusLayout& layout)
{
    QList<SColumn> columns;
    for (const QString& part : QString(layout.columns).split('|'))
        columns.append({part.section(':', 0, 0), part.section(':', 1)});
    return columns;
}

bool IsUserField(const QString& content)
{
    return QStringList{"colour",    "weight",       "score",       "breeder", "notes",  "titledsire",
                       "titleddam", "siresire",     "siredam",     "damsire", "damdam", "eid",
                       "callname",  "keptsirename", "keptdamname", "localid", "recno",  "yield"}
        .contains(content);
}

QString CallName(const SCorpusLayout& layout, int row)
{
    if (!layout.callNames.empty())
        return QString("%1 %2").arg(QString::fromUtf16(layout.callNames[row % layout.callNames.size()])).arg(row);
    return QString("%1 %2").arg(kCallNames[row % std::size(kCallNames)]).arg(row);
}

/// The electronic tag of a farm animal, another of each row beside its visual tag.
QString ElectronicTag(int row)
{
    return QString("826 %1").arg(100000000000LL + row);
}

/// A call name of its own, as a kennel writes beside the registered name: a few for many dogs.
QString ShortCallName(int row)
{
    return kCallNames[row % std::size(kCallNames)];
}

QString RowId(const SCorpusLayout& layout, int row)
{
    switch (layout.ids) {
    case ECorpusIds::Registration: return QString("DE-%1/%2").arg(10000 + row).arg(row % 100, 2, 10, QChar('0'));
    case ECorpusIds::Names: return CallName(layout, row);
    case ECorpusIds::Serial: return QString::number(1000 + row);
    case ECorpusIds::ZeroPadded: return QString("%1").arg(row, 6, 10, QChar('0'));
    case ECorpusIds::VisualTags: return QString("%1-%2").arg(row % 20, 2, 10, QChar('0')).arg(row, 4, 10, QChar('0'));
    case ECorpusIds::EarNotches: return QString("%1-%2").arg(row / 10 + 1).arg(row % 10 + 1);
    case ECorpusIds::FlockNumbers: return QString("UK%1").arg(123000 + row, 6, 10, QChar('0'));
    case ECorpusIds::PenLetters: return QString("%1-%2").arg(QChar(u'A' + row % 26)).arg(row / 26 + 1);
    case ECorpusIds::NameCodes:
        return QString("%1%2").arg(CallName(layout, row).left(4).toUpper()).arg(row, 3, 10, QChar('0'));
    default: return QString::number(row);
    }
}

/// A pedigree without hard cells: founders, then animals by earlier ones, sires odd and dams even.
SRow PlainRow(const SCorpusLayout& layout, int row, int firstLateRow)
{
    SRow plain;
    plain.id = RowId(layout, row);
    plain.name = row % layout.namedEvery == 0 ? CallName(layout, row) : QString();
    plain.sex = row % 2 ? 'M' : 'F';
    if (row > kFounders) {
        plain.sire = 1 + 2 * ((row * 7) % ((row - 1) / 2));
        plain.dam = 2 + 2 * ((row * 11) % ((row - 2) / 2));
    }
    // Days beyond the 12th only from the late rows on, so that the first rows fit day first and month first alike.
    const int day = row < firstLateRow ? 1 + row % 12 : 13 + row % 16;
    plain.born = QDate(layout.firstYear + row % 20, 1 + (row * 5) % 12, day);
    plain.colour = kColours[row % std::size(kColours)];
    plain.weight = {QString::number(10 + row % 30), double(10 + row % 30)};
    plain.score = {QString::number(1 + row % 5), 1 + row % 5};
    plain.breeder = kBreeders[row % std::size(kBreeders)];
    // Some in quotes from the start.
    plain.notes = row % 7 == 0 ? "healthy, calm" : row % 3 ? QString() : "healthy";
    plain.inbreeding = row > kFounders && row % 4 == 0 ? "0.0625" : "0.0000";
    plain.title = row % 3 == 0 ? "CH" : row % 5 == 0 ? "GCH" : "";
    return plain;
}

// The hard cells, each written into a block of rows from `s` on.

void CommaInCell(CRows& rows, int s, const SCorpusLayout&)
{
    for (const int row : {s, s + 5}) {
        rows[row].colour = "black, white, tan";
        rows[row].hard = true;
    }
}

void DecimalComma(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s + 1].weight = {"12,5", 12.5};
    rows[s + 6].weight = {"9,75", 9.75};
    rows[s + 1].hard = rows[s + 6].hard = true;
}

void Accents(CRows& rows, int s, const SCorpusLayout& layout)
{
    QStringList names;
    const auto accented = !layout.hardNames.empty()  ? layout.hardNames
                          : layout.callNames.empty() ? std::span<const char16_t* const>(kAccentedNames)
                                                     : layout.callNames;
    for (const char16_t* name : accented) {
        const QString text = QString::fromUtf16(name);
        if (std::ranges::all_of(text, [&](QChar c) { return HasLetter(layout, c); }))
            names << text;
    }
    for (const int offset : {2, 7, 12}) {
        rows[s + offset].name = QString("%1 %2").arg(names[(s + offset) % names.size()]).arg(s + offset);
        rows[s + offset].hard = true;
    }
}

void WideCharacters(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s + 2].name = QString("%1da %2").arg(QChar(0x0100)).arg(s + 2);
    rows[s + 7].name = QString("%1%2 %3").arg(QChar(0x4E00), QChar(0x90CE)).arg(s + 7);
    rows[s + 2].hard = rows[s + 7].hard = true;
}

void InnerQuotes(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s + 3].name = QString("Say \"hi\" %1").arg(s + 3);
    rows[s + 8].name = QString("Smith, \"Ace\" %1").arg(s + 8);
    rows[s + 13].name = QString("C:\\\"x %1").arg(s + 13);
    rows[s + 3].hard = rows[s + 8].hard = rows[s + 13].hard = true;
}

void LateTextId(CRows& rows, int s, const SCorpusLayout&)
{
    SRow& late = rows[s + 4];
    late.id = QString("KC%1").arg(100 + s);
    late.name = "Late Import";
    late.sex = 'M';
    late.sire = 1;
    late.dam = 2;
    rows[s + 14].sire = s + 4;
    late.hard = rows[s + 14].hard = true;
}

void IdsDifferingInCase(CRows& rows, int s, const SCorpusLayout&)
{
    const std::pair<QString, char> lookalikes[] = {{QString("ab%1").arg(s), 'M'},
                                                   {QString("AB%1").arg(s), 'M'},
                                                   {QString("écl%1").arg(s), 'F'},
                                                   {QString("ÉCL%1").arg(s), 'F'},
                                                   // The ID of an early row with leading zeros.
                                                   {QString("00%1").arg(1 + s % kFounders * 2), 'M'}};
    for (int offset = 0; offset < int(std::size(lookalikes)); ++offset) {
        std::tie(rows[s + offset].id, rows[s + offset].sex) = lookalikes[offset];
        rows[s + offset].hard = true;
    }
    for (const auto& [child, sire, dam] : {std::tuple(10, 1, 3), {11, 0, 2}, {12, 4, 2}}) {
        rows[s + child].sire = s + sire;
        rows[s + child].dam = s + dam;
        rows[s + child].hard = true;
    }
}

void RepeatedName(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s].name = rows[s + 5].name = "Max";
    rows[s].sex = rows[s + 5].sex = 'M';
    rows[s + 8].name.clear();
    rows[s + 8].sex = 'F';
    rows[s + 10].sire = s + 5;
    rows[s + 11].sire = s;
    rows[s + 12].dam = s + 8;
    for (const int offset : {0, 5, 8, 10, 11, 12})
        rows[s + offset].hard = true;
}

/// Every name is the ID of another animal of the same sex, so that the parents' cells fit the names as well as the IDs.
void NumberNames(CRows& rows, int s, const SCorpusLayout&)
{
    const int count = rows.Count() - rows.Count() % 2;
    for (int row = 1; row <= count; ++row)
        rows[row].name = QString::number(row + 2 <= count ? row + 2 : row + 2 - count);
    for (int offset = 0; offset < kBlockRows; ++offset)
        rows[s + offset].hard = true;
}

void CommentRow(CRows& rows, int s, const SCorpusLayout&)
{
    SRow& hashy = rows[s + 6];
    hashy.id = QString("#%1").arg(s + 6);
    hashy.name = "Hashy";
    hashy.sex = 'M';
    hashy.commentNamed = true;
    rows[s + 16].sire = s + 6;
    hashy.hard = rows[s + 16].hard = true;
}

void CarriageReturnInCell(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s + 2].notes = "first line\rsecond line";
    rows[s + 9].notes = "two\r\rreturns";
    rows[s + 12].notes = "a line feed\nalone";
    rows[s + 12].hard = true;
    rows[s + 2].hard = rows[s + 9].hard = true;
}

/// The first animal's parents were entered after it, so that every cell of the first line is filled, as a header's are.
void GapInIds(CRows& rows, int s, const SCorpusLayout&)
{
    rows[1].sire = 3;
    rows[1].dam = 4;
    // Names of a single word, as a header's are.
    for (const auto& [row, name] : {std::pair(1, "Pup"), {3, "Rex"}, {4, "Bella"}})
        rows[row].name = name;
    rows[s + 9].deleted = true;
    rows[s + 10].hard = true;
}

void NamesDifferingInCase(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s].name = QString("Bella %1").arg(s);
    rows[s + 1].name = QString("BELLA %1").arg(s);
    rows[s].sex = rows[s + 1].sex = 'F';
    rows[s + 10].dam = s + 1;
    rows[s + 11].dam = s;
    for (const int offset : {0, 1, 10, 11})
        rows[s + offset].hard = true;
}

void ParentSpelledOtherwise(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s + 5].sex = 'M';
    rows[s + 6].sex = 'F';
    rows[s].sire = s + 5;
    rows[s].sireCell = rows[s + 5].id.toUpper();
    rows[s + 1].dam = s + 6;
    rows[s + 1].damCell = rows[s + 6].id.toLower();
    for (const int offset : {0, 1, 5, 6})
        rows[s + offset].hard = true;
}

void UnreadableDates(CRows& rows, int s, const SCorpusLayout&)
{
    for (const auto& [offset, cell] : {std::pair(3, "13/45/2003"), {8, "unknown"}}) {
        rows[s + offset].bornCell = cell;
        rows[s + offset].born = {};
        rows[s + offset].hard = true;
    }
}

void DatesInOtherForms(CRows& rows, int s, const SCorpusLayout& layout)
{
    const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    for (int row = s; row <= rows.Count(); ++row) {
        SRow& written = rows[row];
        const QDate born = written.born;
        const int offset = row - s;
        if (offset >= kBlockRows || offset % 5 == 0) {
            written.bornWritten = born.toString("yyyy-MM-dd");
        } else if (offset % 5 == 1) {
            written.bornWritten = QString("%1 %2 %3").arg(born.day()).arg(months[born.month() - 1]).arg(born.year());
        } else if (offset % 5 == 2) {
            written.bornWritten =
                QString::fromUtf16(u"%1年%2月%3日").arg(born.year()).arg(born.month()).arg(born.day());
        } else if (offset % 5 == 3) {
            written.bornWritten = born.toString(QString(layout.datePattern).replace(".", "-").replace("yyyy", "yy"));
            written.bornInLayoutOrder = true;
        } else {
            written.bornWritten = born.toString("yyyy/M/d");
        }
        written.hard = written.hard || offset < kBlockRows;
    }
    rows[s + 7].born = QDate(2005, 1, 6);
    rows[s + 7].bornWritten = QString::fromUtf16(u"平成17年1月6日");
    rows[s + 9].born = QDate(1897, 1, 6);
    rows[s + 9].bornWritten = QString::fromUtf16(u"明治30年1月6日");
    // A day before its era began.
    rows[s + 11].born = {};
    rows[s + 11].bornCell = QString::fromUtf16(u"令和元年4月30日");
}

void LateLineFeeds(CRows& rows, int s, const SCorpusLayout&)
{
    for (int row = s; row <= rows.Count(); ++row)
        rows[row].lineEnd = "\n";
    rows[s].hard = true;
}

void ParentsWithoutRows(CRows& rows, int s, const SCorpusLayout&)
{
    for (const int offset : {3, 4, 9}) {
        rows[s + offset].absent = true;
        rows[s + offset].sex = offset == 4 ? 'F' : 'M';
    }
    for (const auto& [child, sire, dam] : {std::tuple(10, 3, 4), {11, 9, 0}, {12, 3, 0}}) {
        rows[s + child].sire = sire ? s + sire : 0;
        rows[s + child].dam = dam ? s + dam : rows[s + child].dam;
        rows[s + child].hard = true;
    }
}

void OutsideSires(CRows& rows, int s, const SCorpusLayout&)
{
    // The first rows of odd numbers are the bulls, which the table holds no rows of; the cows are the rows of even
    // numbers, each the dam of four calves.
    constexpr int kBulls = 30;
    for (int bull = 1; bull < 2 * kBulls; bull += 2)
        rows[bull].absent = true;
    for (int row = 2 * kBulls; row <= rows.Count(); ++row) {
        rows[row].sire = 1 + 2 * (row % kBulls);
        rows[row].dam = 2 * ((row - 1) / 4);
    }
    // From the block on, three more bulls, which no earlier row names, of odd rows, which are nobody's dams. The
    // block's first row stays an animal.
    const int firstBull = s % 2 ? s + 2 : s + 1;
    for (const int bull : {firstBull, firstBull + 2, firstBull + 4})
        rows[bull].absent = true;
    for (int child = 10; child < kBlockRows; ++child) {
        rows[s + child].sire = firstBull + 2 * (child % 3);
        rows[s + child].hard = true;
    }
}

void SireByNameAmongNumbers(CRows& rows, int s, const SCorpusLayout&)
{
    const int rex = s + 1;
    rows[rex].absent = true;
    rows[rex].id = "Rex";
    rows[rex].sex = 'M';
    for (int child = rex + 1; child < s + kBlockRows + kTailRows; ++child) {
        rows[child].sire = rex;
        rows[child].hard = true;
    }
}

void UnknownParentPhrases(CRows& rows, int s, const SCorpusLayout&)
{
    for (const int founder : {s + 2, s + 5, s + 8}) {
        rows[founder].sire = rows[founder].dam = 0;
        rows[founder].sireCell = "Unknown Sire";
        rows[founder].damCell = "Unknown Dam";
        rows[founder].hard = true;
    }
    rows[s + 11].sire = 0;
    rows[s + 11].sireCell = "Sire unknown";
    rows[s + 11].hard = true;
}

void OwnParents(CRows& rows, int s, const SCorpusLayout&)
{
    for (const auto& [offset, asSire] : {std::pair(4, true), {9, false}}) {
        SRow& row = rows[s + offset];
        (asSire ? row.sire : row.dam) = s + offset;
        row.ownParent = row.hard = true;
    }
}

void ParentsByNameAlone(CRows& rows, int s, const SCorpusLayout&)
{
    const int stud = s + 1;
    rows[stud].absent = true;
    rows[stud].id.clear();
    rows[stud].name = "CH Outside Stud";
    rows[stud].sex = 'M';
    for (int pup = stud + 1; pup <= stud + 20; ++pup) {
        rows[pup].sire = stud;
        rows[pup].sireByName = rows[pup].hard = true;
    }
    // Later rows that the plain pedigree gives the stud as their sire name him so too; he is nobody's dam.
    for (int row = stud + 21; row <= rows.Count(); ++row) {
        rows[row].sireByName = rows[row].sireByName || rows[row].sire == stud;
        rows[row].dam = rows[row].dam == stud ? 0 : rows[row].dam;
    }
    rows[s + 22].sireByName = rows[s + 23].damByName = true;
    rows[s + 22].hard = rows[s + 23].hard = true;
}

void UnknownSexes(CRows& rows, int s, const SCorpusLayout&)
{
    for (const int offset : {1, 2, 13}) {
        rows[s + offset].sex = '?';
        rows[s + offset].hard = true;
    }
}

void RepeatedHeader(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s + 4].headerBefore = true;
    rows[s + 4].hard = true;
}

void EmptyRows(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s + 7].emptyLinesBefore = kEmptyRowCount;
    rows[s + 7].hard = true;
}

void BackslashesAndBreaks(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s + 1].name = QString("Back\\Slash %1").arg(s + 1);
    rows[s + 3].name = QString("Two\nLines %1").arg(s + 3);
    rows[s + 5].notes = "line one\nline two";
    rows[s + 7].notes = "tab\there";
    rows[s + 9].notes = "ends in a backslash\\";
    rows[s + 11].notes = "a carriage\rreturn";
    for (const int offset : {1, 3, 5, 7, 9, 11})
        rows[s + offset].hard = true;
}

void LateEightBitRows(CRows& rows, int s, const SCorpusLayout& layout)
{
    if (s < kFirstPlainRows) // the block within the sample stays UTF-8
        return;
    for (int row = s; row <= rows.Count(); ++row)
        rows[row].charset = layout.lateCharset;
    rows[s].hard = true;
}

void StrayEightBitBytes(CRows& rows, int s, const SCorpusLayout&)
{
    for (int row = 4; row <= rows.Count(); row += 4)
        rows[row].name =
            QString("%1 %2").arg(QString::fromUtf16(kAccentedNames[row % std::size(kAccentedNames)])).arg(row);
    // Written in Windows-1252, a letter is a byte that is no UTF-8; written so, "Ã" is the first byte of a UTF-8
    // sequence cut short.
    for (const auto& [offset, name] : {std::pair(1, "Café"), {6, "Müller"}, {9, "Señor"}, {13, "ZoÃ"}}) {
        rows[s + offset].name = QString("%1 %2").arg(name).arg(s + offset);
        rows[s + offset].charset = "windows-1252";
        rows[s + offset].hard = true;
    }
}

void OtherSexWords(CRows& rows, int s, const SCorpusLayout& layout)
{
    QSet<int> parents;
    for (int row = 1; row <= rows.Count(); ++row)
        parents << rows[row].sire << rows[row].dam;
    const QStringList words = QString(layout.otherSexWords).split('|');
    int written = 0;
    for (int row = s; row < s + kBlockRows && written < 2 * words.size(); ++row) {
        if (parents.contains(row))
            continue;
        const QString& word = words[written++ % words.size()];
        rows[row].sexCell = word.section('=', 0, 0);
        rows[row].sex = word.contains('=') ? word.section('=', 1).front().toLatin1() : '?';
        rows[row].hard = true;
    }
}

/// SIRE in Desiree, NO and DAM in Noble of Amsterdam: as the first rows' names, where a header line is looked for, and
/// in the block.
void HeaderWordsInNames(CRows& rows, int s, const SCorpusLayout&)
{
    const char* const names[] = {"Desiree Noble of Amsterdam", "Nora Damsire", "Idris Sire-Noble", "Sidney Mothersole"};
    for (int offset = 0; offset < int(std::size(names)); ++offset) {
        rows[1 + offset].name = QString("%1 %2").arg(names[offset]).arg(1 + offset);
        rows[s + offset].name = QString("%1 %2").arg(names[offset]).arg(s + offset);
        rows[s + offset].hard = true;
    }
}

void NumberWrittenTwoWays(CRows& rows, int s, const SCorpusLayout&)
{
    rows[s].id = QString("00%1").arg(rows[1 + s % kFounders * 2].id);
    rows[s].sex = 'M';
    rows[s + 10].sire = s;
    rows[s].hard = rows[s + 10].hard = true;
}

void StrayBytesInUnicodeLines(CRows& rows, int s, const SCorpusLayout&)
{
    for (const int offset : {2, 5, 8, 11}) {
        rows[s + offset].name = QString("Ñandú du Château %1").arg(s + offset);
        rows[s + offset].breeder = "Kennel Renée";
        rows[s + offset].strayBreeder = true;
        rows[s + offset].hard = true;
    }
}

void UnicodeSpaces(CRows& rows, int s, const SCorpusLayout&)
{
    // No-break, figure, narrow no-break, zero-width, ideographic and zero-width no-break spaces.
    const char16_t spaces[] = {0x00A0, 0x2007, 0x202F, 0x200B, 0x3000, 0xFEFF};
    for (int offset = 0; offset < int(std::size(spaces)); ++offset) {
        for (const int row : {s + offset, s + 10 + offset}) {
            rows[row].spaces = QString(QChar(spaces[offset]));
            rows[row].hard = true;
        }
    }
}

void RepeatedIds(CRows& rows, int s, const SCorpusLayout&)
{
    const int outside = (s + 12) % 2 ? s + 12 : s + 13;
    rows[outside].absent = true;
    rows[outside].sex = 'M';
    QMap<int, int> replaced = {{outside, 1}};
    for (const int offset : {3, 8}) {
        SRow& row = rows[s + offset];
        // A founder of the same sex, so that the rows named as its parents link to one of the right sex.
        row.repeats = 2 - (s + offset) % 2;
        row.id = rows[row.repeats].id;
        row.sire = outside;
        row.hard = true;
        replaced[s + offset] = row.repeats;
    }
    for (int row = 1; row <= rows.Count(); ++row) {
        for (int* parent : {&rows[row].sire, &rows[row].dam}) {
            if (!rows[row].repeats && replaced.contains(*parent))
                *parent = replaced[*parent];
        }
    }
}

struct STwist
{
    unsigned long long flag;
    void (*write)(CRows& rows, int s, const SCorpusLayout& layout);
};
constexpr STwist kTwists[] = {
    {kCommaInCell, CommaInCell},
    {kDecimalComma, DecimalComma},
    {kAccents, Accents},
    {kWideCharacters, WideCharacters},
    {kInnerQuotes, InnerQuotes},
    {kLateTextId, LateTextId},
    {kIdsDifferingInCase, IdsDifferingInCase},
    {kRepeatedName, RepeatedName},
    {kNumberNames, NumberNames},
    {kCommentRow, CommentRow},
    {kCarriageReturnInCell, CarriageReturnInCell},
    {kGapInIds, GapInIds},
    {kNamesDifferingInCase, NamesDifferingInCase},
    {kParentSpelledOtherwise, ParentSpelledOtherwise},
    {kUnreadableDates, UnreadableDates},
    {kLateLineFeeds, LateLineFeeds},
    {kParentsWithoutRows, ParentsWithoutRows},
    {kUnknownSexes, UnknownSexes},
    {kRepeatedHeader, RepeatedHeader},
    {kEmptyRows, EmptyRows},
    {kBackslashesAndBreaks, BackslashesAndBreaks},
    {kLateEightBitRows, LateEightBitRows},
    {kStrayEightBitBytes, StrayEightBitBytes},
    {kOtherSexWords, OtherSexWords},
    {kHeaderWordsInNames, HeaderWordsInNames},
    {kNumberWrittenTwoWays, NumberWrittenTwoWays},
    {kStrayBytesInUnicodeLines, StrayBytesInUnicodeLines},
    {kOutsideSires, OutsideSires},
    {kSireByNameAmongNumbers, SireByNameAmongNumbers},
    {kUnknownParentPhrases, UnknownParentPhrases},
    {kOwnParents, OwnParents},
    {kUnicodeSpaces, UnicodeSpaces},
    {kParentsByNameAlone, ParentsByNameAlone},
    {kRepeatedIds, RepeatedIds},
    {kDatesInOtherForms, DatesInOtherForms},
};

/// `plainRows` rows without hard cells, then a block of hard cells and a tail of plain rows; where the layout says so,
/// a block of hard cells stands also just after the first screenful.
CRows Pedigree(const SCorpusLayout& layout, int plainRows)
{
    const int lateBlock = plainRows + 1;
    CRows rows;
    for (int row = 1; row < lateBlock + kBlockRows + kTailRows; ++row)
        rows.Append(PlainRow(layout, row, lateBlock));
    for (const int block : layout.alsoInSample ? QList{kSampleBlockRow, lateBlock} : QList{lateBlock}) {
        for (const STwist& twist : kTwists) {
            if (layout.twists & twist.flag)
                twist.write(rows, block, layout);
        }
    }
    int number = 0;
    for (int row = 1; row <= rows.Count(); ++row)
        rows[row].number = rows[row].deleted || rows[row].absent ? 0 : ++number;
    // A deleted animal is nobody's parent any more.
    for (int row = 1; row <= rows.Count(); ++row) {
        for (int* parent : {&rows[row].sire, &rows[row].dam}) {
            if (*parent && rows[*parent].deleted)
                *parent = 0;
        }
    }
    return rows;
}

/// As a database dumps its tables: \N for an empty cell, and backslash escapes.
QString DumpCell(const SCorpusLayout& layout, const QString& cell)
{
    if (cell.isEmpty() || cell == layout.unknownParent)
        return "\\N";
    QString text = cell;
    text.replace("\\", "\\\\");
    if (layout.quoting == ECorpusQuoting::DumpEscapes)
        return text.replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r");
    return text.replace("\t", "\\\t").replace("\n", "\\\n");
}

/// The word for an unknown parent stands bare, as a database writes it.
QString Quoted(const SCorpusLayout& layout, const QString& cell)
{
    if (layout.quoting == ECorpusQuoting::DumpEscapes || layout.quoting == ECorpusQuoting::DumpBeforeBreaks)
        return DumpCell(layout, cell);
    if (!cell.isEmpty() && cell == layout.unknownParent)
        return cell;
    if (layout.spreadsheetTexts && cell.startsWith("=\""))
        return cell;
    const bool backslash = layout.quoting == ECorpusQuoting::Backslash || layout.quoting == ECorpusQuoting::Always;
    const bool needed = cell.contains(QChar(layout.separator)) || cell.contains('"') || cell.contains('\r') ||
                        cell.contains('\n') || (backslash && cell.contains('\\'));
    bool isNumber = false;
    cell.toDouble(&isNumber);
    const bool always =
        layout.quoting == ECorpusQuoting::Always || (layout.quoting == ECorpusQuoting::Texts && !isNumber);
    if (layout.quoting == ECorpusQuoting::None || (!needed && !always))
        return cell;
    QString text = cell;
    if (backslash)
        text.replace("\\", "\\\\").replace("\"", "\\\"");
    else
        text.replace("\"", "\"\"");
    return '"' + text + '"';
}

/// The parent's name, after its title where it has one, as a registry writes it beside the parent's ID.
QString TitledName(const CRows& rows, int parent)
{
    if (parent == 0)
        return {};
    const SRow& row = rows[parent];
    return row.title.isEmpty() ? row.name : row.title + ' ' + row.name;
}

/// The ID of a parent's parent, as "siredam" names the sire's dam; empty where it is not known.
QString GrandparentId(const CRows& rows, const SRow& row, const QString& content)
{
    const int parent = content.startsWith("sire") ? row.sire : row.dam;
    const int grandparent = parent == 0 ? 0 : content.endsWith("sire") ? rows[parent].sire : rows[parent].dam;
    return grandparent ? rows[grandparent].id : QString();
}

SCorpusValue FieldValue(const CRows& rows, const SRow& row, const QString& content);

/// A test day's milk in kilograms, with a decimal comma, as a dairy herd's program writes it.
SCorpusValue MilkYield(const SRow& row)
{
    const int tenths = 150 + row.number * 7 % 200;
    return {QString("%1,%2").arg(tenths / 10).arg(tenths % 10), tenths / 10.0};
}

QString WrittenCell(const SCorpusLayout& layout, const CRows& rows, const SRow& row, const QString& content);

/// With the row's spaces around its IDs and name, and the IDs as a spreadsheet's texts where the layout writes them so.
QString Cell(const SCorpusLayout& layout, const CRows& rows, const SRow& row, const QString& content)
{
    const QString cell = WrittenCell(layout, rows, row, content);
    const bool isId = content == "id" || content == "sire" || content == "dam";
    if (cell.isEmpty() || cell == layout.unknownParent || (!isId && content != "name"))
        return cell;
    const QString spaced = row.spaces + cell + row.spaces;
    return isId && layout.spreadsheetTexts ? QString("=\"%1\"").arg(spaced) : spaced;
}

QString WrittenCell(const SCorpusLayout& layout, const CRows& rows, const SRow& row, const QString& content)
{
    const auto parentId = [&](int parent, const QString& written, bool dam = false) {
        return !written.isEmpty()               ? written
               : parent                         ? rows[parent].id + layout.parentIdFraction
               : dam && layout.unknownSiresOnly ? QString()
                                                : QString(layout.unknownParent);
    };
    if (content == "id")
        return row.id;
    if (content == "recno")
        return QString::number(row.number);
    if (content == "index")
        return QString::number(row.number - 1);
    if (content == "name")
        return row.name;
    if (content == "sire")
        return row.sireByName ? QString() : parentId(row.sire, row.sireCell);
    if (content == "dam")
        return row.damByName ? QString() : parentId(row.dam, row.damCell, true);
    if (content == "sirename")
        return row.sire ? rows[row.sire].name : QString(layout.unknownParent);
    if (content == "damname")
        return row.dam ? rows[row.dam].name : QString(layout.unknownParent);
    if (content == "titledsire" || content == "titleddam")
        return TitledName(rows, content == "titledsire" ? row.sire : row.dam);
    if (content == "titles")
        return row.title;
    if (content == "siresire" || content == "siredam" || content == "damsire" || content == "damdam")
        return GrandparentId(rows, row, content);
    if (content == "sex" && !row.sexCell.isEmpty())
        return row.sexCell;
    if (content == "sex")
        return row.sex == 'M' ? layout.male : row.sex == 'F' ? layout.female : layout.unknownSex;
    if (content == "born")
        return !row.bornCell.isEmpty()      ? row.bornCell
               : !row.bornWritten.isEmpty() ? row.bornWritten
                                            : row.born.toString(layout.datePattern);
    if (content == "eid" || content == "callname" || content == "keptsirename" || content == "keptdamname" ||
        content == "localid" || content == "yield")
        return FieldValue(rows, row, content).written;
    const std::map<QString, QString> others = {{"colour", row.colour},       {"weight", row.weight.written},
                                               {"score", row.score.written}, {"breeder", row.breeder},
                                               {"notes", row.notes},         {"inbreeding", row.inbreeding}};
    const auto found = others.find(content);
    return found == others.end() ? QString() : found->second;
}

QString Line(const SCorpusLayout& layout, const QStringList& cells, const char* lineEnd = nullptr)
{
    QStringList quoted;
    for (const QString& cell : cells)
        quoted << Quoted(layout, cell);
    return quoted.join(QString(QChar(layout.separator)) + layout.afterSeparator) + (lineEnd ? lineEnd : layout.lineEnd);
}

SCorpusValue FieldValue(const CRows& rows, const SRow& row, const QString& content)
{
    if (content == "siresire" || content == "siredam" || content == "damsire" || content == "damdam") {
        const QString id = GrandparentId(rows, row, content);
        return {id, id};
    }
    if (content == "titledsire" || content == "titleddam") {
        const QString name = TitledName(rows, content == "titledsire" ? row.sire : row.dam);
        return {name, name};
    }
    if (content == "keptsirename" || content == "keptdamname") {
        const int parent = content == "keptsirename" ? row.sire : row.dam;
        return {parent ? rows[parent].name : QString(), parent ? rows[parent].name : QString()};
    }
    if (content == "eid")
        return {ElectronicTag(row.number), ElectronicTag(row.number)};
    if (content == "recno")
        return {QString::number(row.number), row.number};
    if (content == "localid") {
        const QString code = QString("M%1").arg(row.number, 5, 10, QChar('0'));
        return {code, code};
    }
    if (content == "callname")
        return {ShortCallName(row.number), ShortCallName(row.number)};
    if (content == "weight")
        return row.weight;
    if (content == "yield")
        return MilkYield(row);
    if (content == "score")
        return row.score;
    const QString text = content == "colour" ? row.colour : content == "breeder" ? row.breeder : row.notes;
    return {text, text};
}

/// The parents' columns write their names, and no column their IDs.
bool ParentsByNamesAlone(const SCorpusLayout& layout)
{
    const QList<SColumn> columns = Columns(layout);
    const auto holds = [&columns](const char* content) {
        return std::ranges::any_of(columns, [&](const SColumn& column) { return column.content == content; });
    };
    return holds("sirename") && !holds("sire");
}

/// The table's animals in the order of their numbers, with the parents that only their offspring name.
void DescribeAnimals(const SCorpusLayout& layout, const CRows& rows, SCorpusTable& table)
{
    const QList<SColumn> columns = Columns(layout);
    std::map<int, int> positionOfRow;
    for (int row = 1; row <= rows.Count(); ++row) {
        const SRow& source = rows[row];
        if (source.deleted || source.comment || source.absent || source.repeats)
            continue;
        SCorpusAnimal animal{.id = source.id, .name = source.name, .sex = source.sex};
        if (std::ranges::any_of(columns, [](const SColumn& c) { return c.content == "born"; }))
            animal.born = source.born;
        for (const SColumn& column : columns) {
            if (IsUserField(column.content))
                animal.fields << FieldValue(rows, source, column.content);
        }
        table.animals << animal;
        positionOfRow[row] = int(table.animals.size());
    }
    const bool linkedByNames = ParentsByNamesAlone(layout);
    for (int row = 1; row <= rows.Count(); ++row) {
        if (!positionOfRow.contains(row))
            continue;
        SCorpusAnimal& animal = table.animals[positionOfRow[row] - 1];
        for (const auto& [parent, sex, position, byName] :
             {std::tuple(rows[row].sire, 'M', &animal.sire, rows[row].sireByName),
              std::tuple(rows[row].dam, 'F', &animal.dam, rows[row].damByName)}) {
            if (parent == 0)
                continue;
            if (!positionOfRow.contains(parent)) {
                // Only a comment row holds this parent, or none: it is known by its mention alone, its ID or its name.
                // Where the parents' columns write their names alone, that name is all it has.
                const bool named = byName || linkedByNames;
                SCorpusAnimal placeholder{.id = linkedByNames ? QString() : rows[parent].id,
                                          .name = named ? rows[parent].name : QString(),
                                          .sex = sex};
                placeholder.fields.resize(animal.fields.size());
                table.animals << placeholder;
                positionOfRow[parent] = int(table.animals.size());
            }
            *position = positionOfRow[parent];
        }
    }
    for (SCorpusAnimal& animal : table.animals) {
        if (!table.hasNames)
            animal.name = animal.id;
    }
}

/// The message that counts the lines, naming the first: "Line 3 ... <words>" or "2 lines ... <words> ... line 3".
QString CountedLinesPattern(const QList<int>& lines, const QString& words)
{
    if (lines.size() == 1)
        return QString("(?i)\\bline %1\\b.*\\b%2").arg(lines.first()).arg(words);
    return QString("(?i)\\b%1 lines\\b.*\\b%2\\b.*\\bline %3\\b").arg(lines.size()).arg(words).arg(lines.first());
}

/// The parents that the row names by their IDs; 0 for one that it names otherwise, or not at all.
std::array<int, 2> IdParents(const SRow& row)
{
    return {row.sireByName ? 0 : row.sire, row.damByName ? 0 : row.dam};
}

/// The rows that name a parent by its name alone are linked by it, and the names that no row has become animals of
/// their own.
void DescribeParentsByName(const CRows& rows, const std::map<int, int>& lineOfRow, SCorpusTable& table)
{
    QList<int> lines;
    QSet<int> withoutRows;
    for (const auto& [row, line] : lineOfRow) {
        if (!rows[row].sireByName && !rows[row].damByName)
            continue;
        lines << line;
        for (const int parent : {rows[row].sireByName ? rows[row].sire : 0, rows[row].damByName ? rows[row].dam : 0}) {
            if (parent && !lineOfRow.contains(parent))
                withoutRows.insert(parent);
        }
    }
    if (lines.isEmpty())
        return;
    QString pattern =
        lines.size() == 1
            ? QString("^Line %1 names its sire or dam by name alone\\b.*\\blinked by that name\\b").arg(lines.first())
            : QString("^%1 rows name their sire or dam by name alone\\b.*\\blinked by that name "
                      "\\(first on line %2\\)")
                  .arg(lines.size())
                  .arg(lines.first());
    if (!withoutRows.isEmpty())
        pattern += QString(".* %1 of those names (is|are) in no row\\b").arg(withoutRows.size());
    table.messages << pattern;
}

/// The parents that no imported row holds, each of which becomes an animal of its own: the messages count them among
/// all the parents, naming the line of the first row that names one.
void DescribeParentsWithoutRows(const CRows& rows, const std::map<int, int>& lineOfRow, SCorpusTable& table)
{
    const auto imported = [&](int row) { return lineOfRow.contains(row) && !rows[row].comment && !rows[row].repeats; };
    QSet<int> parents;
    QSet<int> withoutRows;
    int firstLine = 0;
    for (const auto& [row, line] : lineOfRow) {
        for (const int parent : IdParents(rows[row])) {
            if (parent == 0 || !imported(row))
                continue;
            parents.insert(parent);
            if (!imported(parent)) {
                withoutRows.insert(parent);
                firstLine = firstLine ? firstLine : line;
            }
        }
    }
    // The Columns page reads no comment line, and counts a parent that only a comment line holds as in no row.
    bool namedComment = false;
    for (int row = 1; row <= rows.Count(); ++row)
        namedComment = namedComment || rows[row].commentNamed;
    if (!withoutRows.isEmpty())
        table.messages << QString("^%1 of the %2 parents\\b.*\\bin no row\\b.*\\bline %3\\)")
                              .arg(withoutRows.size())
                              .arg(parents.size())
                              .arg(firstLine);
    else if (!namedComment) // nor does the Columns page count any
        table.pageNotes << "^(?![\\s\\S]*\\bparents\\b.*\\bin no row\\b)";
}

/// Without a header line, IDs that are texts beside the names, such as a flock's tags: the notes say that the parents
/// name the IDs' column, which the animals are linked by, that the names' column names them, and that the IDs are kept
/// in a field of their own. None of them says the animals are linked by name.
void DescribeIdsBesideNames(const SCorpusLayout& layout, SCorpusTable& table)
{
    const QList<SColumn> columns = Columns(layout);
    const auto column = [&columns](const char* content) {
        const auto found = std::ranges::find(columns, QString(content), &SColumn::content);
        return found == columns.end() ? 0 : int(found - columns.begin()) + 1;
    };
    const bool textIds = std::ranges::any_of(table.animals, [](const SCorpusAnimal& animal) {
        bool number = false;
        animal.id.toLongLong(&number);
        return !number;
    });
    const int ids = column("id");
    const int sires = column("sire");
    const int dams = column("dam");
    if (layout.header || !table.hasNames || !textIds || !ids || !sires || !dams)
        return;
    table.pageNotes << QString(
                           "\\bCol %1 holds a different (ID|value) in each row\\b[^\\n]*\\bthe sires? (are )?in Col %2 "
                           "and the dams? in Col %3\\b")
                           .arg(ids)
                           .arg(sires)
                           .arg(dams)
                    << QString(
                           "\\bCol %1 holds texts that differ from row to row and that no parent's cell names, so it "
                           "gives the \\w+ their names\\.")
                           .arg(column("name"))
                    << QString("\\bThe IDs in 'Col %1' are not the numbers\\b[^\\n]*'Input ID'").arg(ids)
                    << "(?s)^(?!.*\\blinked by name\\b)";
}

/// `lineOfRow` holds the line of each row, counted from 1.
void DescribeMessages(const SCorpusLayout& layout, const CRows& rows, const std::map<int, int>& lineOfRow,
                      SCorpusTable& table)
{
    QList<int> commentLines;
    QList<int> namedCommentLines;
    QList<int> unreadableDateLines;
    QList<int> outsideTheirEraLines; ///< Of dates of Japanese eras that fall outside them.
    QList<int> otherFormLines;
    QList<int> layoutOrderLines;
    QList<int> repeatedHeaderLines;
    QList<int> ownParentLines;
    // A code for an unknown sex, such as 0, is no word that tells the import so.
    QList<int> unknownSexLines;
    for (const auto& [row, line] : lineOfRow) {
        if (rows[row].comment)
            commentLines << line;
        if (rows[row].commentNamed)
            namedCommentLines << line;
        if (!rows[row].bornCell.isEmpty())
            unreadableDateLines << line;
        if (rows[row].bornCell.contains(u'元'))
            outsideTheirEraLines << line;
        else if (!rows[row].bornWritten.isEmpty())
            (rows[row].bornInLayoutOrder ? layoutOrderLines : otherFormLines) << line;
        if (rows[row].sex == '?' && (*layout.unknownSex || !rows[row].sexCell.isEmpty()))
            unknownSexLines << line;
        if (rows[row].headerBefore)
            repeatedHeaderLines << line - 1;
        if (rows[row].ownParent)
            ownParentLines << line;
    }
    if (!ownParentLines.isEmpty())
        table.messages << QString(
                              "^%1 of the %2 rows names? (its|their) own \\w+ as its sire or dam \\((first on )?line "
                              "%3\\), and (it was|they were) linked so, as the file says\\.$")
                              .arg(ownParentLines.size())
                              .arg(lineOfRow.size())
                              .arg(ownParentLines.first());
    QSet<int> absentParents;
    for (int row = 1; row <= rows.Count(); ++row) {
        if (rows[row].repeats) {
            table.messages << QString("(?i)^Line %1, \\w+ with duplicate ID \\(%2\\), ignored$")
                                  .arg(lineOfRow.at(row))
                                  .arg(QRegularExpression::escape(rows[row].id));
            continue;
        }
        for (const int parent : IdParents(rows[row])) {
            if (parent && rows[parent].absent)
                absentParents.insert(parent);
        }
    }
    if (layout.quoting == ECorpusQuoting::DumpEscapes || layout.quoting == ECorpusQuoting::DumpBeforeBreaks)
        table.formatNotes << "\\\\N for missing values.*backslash escapes";
    if (QString(layout.columns).contains(":index"))
        table.pageNotes << "\\bno heading, numbers the rows 0, 1, 2, .*\\bnot imported\\b";
    // Where the parents are linked by their names, only the messages count them.
    if (!absentParents.isEmpty() && !ParentsByNamesAlone(layout))
        table.pageNotes << QString("\\b%1 of the \\d+ parents\\b.*\\bin no row\\b").arg(absentParents.size());
    if (!commentLines.isEmpty())
        table.messages << QString("(?i)\\bline %1\\b").arg(commentLines.first());
    if (!namedCommentLines.isEmpty())
        table.messages << QString("^Line %1 begins with \"#\", but other rows name it as a parent, so it was read as a "
                                  "row\\.$")
                              .arg(namedCommentLines.first());
    if (!repeatedHeaderLines.isEmpty())
        table.messages << QString("(?i)\\bheader\\b.*\\bline %1\\b").arg(repeatedHeaderLines.first());
    // The Columns page leaves out no date that the import keeps.
    if (unreadableDateLines.isEmpty())
        table.pageNotes << "^(?![\\s\\S]*\\bdate format reads\\b)";
    // The dates read in a form of their own, and those read in the layout's order, each counted, naming the first.
    const QString format = QRegularExpression::escape(QString(layout.datePattern).toLower());
    for (const auto& [lines, words] :
         {std::pair(&otherFormLines, QString("dates are written otherwise than %1\\b.*\\bfirst on ").arg(format)),
          {&layoutOrderLines, QString("dates? .*\\bin the order of %1\\b.*\\b").arg(format)}}) {
        if (!lines->isEmpty())
            table.messages << QString("^Column \\d+ \\(Date of Birth\\), %1 %2line %3\\b")
                                  .arg(lines->size())
                                  .arg(words)
                                  .arg(lines->first());
    }
    // Counted, naming the first.
    if (!outsideTheirEraLines.isEmpty()) {
        table.messages
            << QString("^Column \\d+ \\(Date of Birth\\), %1 dates? falls? outside the Japanese eras?\\b.*\\bline "
                       "%2\\b.*\\bbegan on ")
                   .arg(outsideTheirEraLines.size())
                   .arg(outsideTheirEraLines.first());
    }
    if (!unreadableDateLines.isEmpty()) {
        table.messages << QString("(?i)\\b%1 values?\\b.*\\bline %2\\b")
                              .arg(unreadableDateLines.size())
                              .arg(unreadableDateLines.first());
    }
    bool sexesAreNumbers = false;
    QString(layout.male).toInt(&sexesAreNumbers);
    // Sexes that the words of a dog's terminology do not tell, which the sires and dams prove, beside any others.
    const QStringList dogWords = {"M", "MALE", "DOG", "D", "F", "FEMALE", "BITCH", "B"};
    const bool provenSexes =
        !dogWords.contains(QString(layout.male).toUpper()) && !dogWords.contains(QString(layout.female).toUpper());
    if (sexesAreNumbers || provenSexes)
        table.pageNotes << QString("(?i)\\b%1 for males and %2 for females\\b.*\\bsires and dams\\b")
                               .arg(layout.male, layout.female);
    // A female written as a dog's male word, as a racing list writes M for its mares.
    if (dogWords.indexOf(QString(layout.female).toUpper()) >= 0 &&
        dogWords.indexOf(QString(layout.female).toUpper()) < 4)
        table.pageNotes << QString("(?i)\\b%1 for males and %2 for females\\b.*\\bsires and dams\\b.*\\b"
                                   "Elsewhere %2 stands for males\\b")
                               .arg(layout.male, layout.female);
    if (!unknownSexLines.isEmpty()) {
        // Naming each word that tells no sex, with the rows that write it.
        QString words;
        for (const QString& word : QString(layout.otherSexWords).split('|', Qt::SkipEmptyParts)) {
            if (!word.contains('='))
                words += QString(".*'%1' in \\d+ rows?").arg(word);
        }
        table.messages << QString("(?i)\\bsex\\b.*\\b%1 values?\\b.*\\bline %2\\b%3")
                              .arg(unknownSexLines.size())
                              .arg(unknownSexLines.first())
                              .arg(words);
    }
    const bool someUnnamed = std::ranges::any_of(table.animals, [](const auto& a) { return a.name.isEmpty(); });
    // Whether a field keeps the IDs or not.
    if (table.hasNames && someUnnamed)
        table.messages << "had no name";
    QList<int> emptyLines;
    for (const auto& [row, line] : lineOfRow) {
        for (int before = rows[row].emptyLinesBefore; before > 0; --before)
            emptyLines << line - before;
    }
    if (!emptyLines.isEmpty())
        table.messages << CountedLinesPattern(emptyLines, "empty cells");
    DescribeParentsWithoutRows(rows, lineOfRow, table);
    DescribeParentsByName(rows, lineOfRow, table);
    // A code for an unknown parent, as a studbook writes UNK, is told with its rows; a word or a database's mark is
    // not.
    if (const QString code = layout.unknownParent; code == "UNK")
        table.messages
            << QString("^\\d+ parent cells? holds? words? for unknown parents?\\b.*'%1' in \\d+ rows?").arg(code);
}

/// Lines of a title or a footer, as SCorpusLayout writes them; gives the numbers of those that are not empty.
QList<int> WriteReportLines(const SCorpusLayout& layout, const char* lines, qsizetype width, int rowCount,
                            SCorpusTable& table, int& line)
{
    QList<int> written;
    if (!*lines)
        return written;
    for (const QString& part : QString(lines).split('|')) {
        ++line;
        if (part.isEmpty()) {
            table.bytes += Encode(layout, layout.lineEnd);
            continue;
        }
        QStringList cells = QString(part).replace("%1", QString::number(rowCount)).split(',');
        while (cells.size() < width)
            cells << QString();
        table.bytes += Encode(layout, Line(layout, cells));
        written << line;
    }
    return written;
}

/// The Character Encoding page counts the lines that are UTF-8 throughout and the others, naming the first of the
/// fewer.
QString CharsetTitle(const QString& charset)
{
    if (!charset.startsWith("windows-"))
        return charset == "macintosh" ? "Mac Roman" : charset;
    return "Windows-" + charset.mid(8);
}

QString TwoCharsetsPattern(const SCorpusLayout& layout, const QList<int>& unicodeLines, const QList<int>& eightBitLines)
{
    const bool fewerUnicode = unicodeLines.size() < eightBitLines.size();
    const QString first =
        QString(", the first of these on line %1").arg((fewerUnicode ? unicodeLines : eightBitLines).first());
    return QString("\\b%1 (is|are) UTF-8 throughout%2, and in %3 the bytes that are no UTF-8 are read as "
                   "%4%5\\.")
        .arg(unicodeLines.size())
        .arg(fewerUnicode ? first : QString())
        .arg(eightBitLines.size())
        .arg(CharsetTitle(layout.lateCharset), fewerUnicode ? QString() : first);
}

/// The messages name the character set that a file not in UTF-8 is read in; the Character Encoding page names the
/// script of letters that decides it.
void DescribeCharset(const SCorpusLayout& layout, const QList<int>& eightBitLines, SCorpusTable& table)
{
    const QString charset = layout.charset;
    if (!eightBitLines.isEmpty())
        table.messages << QString("\\bmixes UTF-8\\b.*\\bread as %1\\.").arg(CharsetTitle(layout.lateCharset));
    if (charset.startsWith("UTF"))
        return;
    const QString title = CharsetTitle(charset);
    table.messages << QString("\\bnot UTF-8\\b.*\\bread as %1\\.").arg(title);
    if (!ScriptOf(charset).isEmpty())
        table.encodingNotes << QString("\\b%1\\b.*\\bread as %2\\.").arg(ScriptOf(charset), title);
}

QByteArray EncodeRow(const SCorpusLayout& layout, const SRow& row, const QString& line)
{
    if (row.charset)
        return EncodeIn(row.charset, line);
    QByteArray bytes = Encode(layout, line);
    if (row.strayBreeder)
        bytes.replace(Encode(layout, row.breeder), EncodeIn("windows-1252", row.breeder));
    return bytes;
}

/// Also gives the bytes before the first row of the late block.
SCorpusTable Write(const SCorpusLayout& layout, const CRows& rows, int lateBlock, qsizetype& lateOffset)
{
    SCorpusTable table;
    const QList<SColumn> columns = Columns(layout);
    table.hasNames = std::ranges::any_of(columns, [](const SColumn& c) { return c.content == "name"; });
    table.bytes = ByteOrderMark(layout);
    QStringList headers;
    for (const SColumn& column : columns) {
        headers << column.header;
        if (IsUserField(column.content))
            table.userFields << (!layout.header          ? QString("User%1").arg(table.userFields.size() + 1)
                                 : column.header == "ID" ? QString("ID B") // beside the register's own field ID
                                                         : column.header);
    }
    int line = 0;
    if (*layout.firstLine) {
        table.bytes += Encode(layout, QString(layout.firstLine) + layout.lineEnd);
        ++line;
    }
    const QList<int> titleLines = WriteReportLines(layout, layout.titleLines, columns.size(), 0, table, line);
    if (!titleLines.isEmpty())
        table.messages << CountedLinesPattern(titleLines, "above the header");
    QList<int> unicodeLines; // of those with characters beyond ASCII
    QList<int> eightBitLines;
    if (layout.header) {
        const QString text = Line(layout, headers);
        table.bytes += Encode(layout, text);
        if (std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x80; }))
            unicodeLines << line + 1;
        ++line;
    }
    std::map<int, int> lineOfRow;
    for (int row = 1; row <= rows.Count(); ++row) {
        if (rows[row].deleted || rows[row].absent)
            continue;
        if (rows[row].headerBefore) {
            table.bytes += Encode(layout, Line(layout, headers));
            ++line;
        }
        for (int empty = 0; empty < rows[row].emptyLinesBefore; ++empty) {
            table.bytes += Encode(layout, Line(layout, QStringList(columns.size(), QString())));
            ++line;
        }
        lineOfRow[row] = ++line;
        if (row == lateBlock)
            lateOffset = table.bytes.size();
        if (rows[row].hard) {
            table.hardLines << line;
            table.hardOffsets << table.bytes.size();
        }
        QStringList cells;
        for (const SColumn& column : columns)
            cells << Cell(layout, rows, rows[row], column.content);
        const QString text = Line(layout, cells, rows[row].lineEnd);
        table.bytes += EncodeRow(layout, rows[row], text);
        if (std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x80; }))
            (rows[row].charset || rows[row].strayBreeder ? eightBitLines : unicodeLines) << line;
    }
    const qsizetype footerOffset = table.bytes.size();
    const QList<int> footerLines =
        WriteReportLines(layout, layout.footerLines, columns.size(), int(lineOfRow.size()), table, line);
    if (!footerLines.isEmpty()) {
        table.messages << CountedLinesPattern(footerLines, "totals?");
        table.hardLines << footerLines.first();
        table.hardOffsets << footerOffset;
    }
    if (!eightBitLines.isEmpty())
        table.encodingNotes << TwoCharsetsPattern(layout, unicodeLines, eightBitLines);
    DescribeCharset(layout, eightBitLines, table);
    DescribeAnimals(layout, rows, table);
    int expectedId = 0;
    table.idsNeedAField = table.hasNames && !std::ranges::all_of(table.animals, [&](const SCorpusAnimal& animal) {
                              return animal.id == QString::number(++expectedId);
                          });
    DescribeMessages(layout, rows, lineOfRow, table);
    DescribeIdsBesideNames(layout, table);
    return table;
}

} // namespace

SCorpusTable WriteCorpusTable(const SCorpusLayout& layout)
{
    for (int plainRows = std::max(kFirstPlainRows, layout.minRows - kBlockRows - kTailRows);;
         plainRows += kMorePlainRows) {
        qsizetype lateOffset = 0;
        SCorpusTable table = Write(layout, Pedigree(layout, plainRows), plainRows + 1, lateOffset);
        if (lateOffset > kCorpusSampleBytes)
            return table;
    }
}

/// A dairy herd named by its cows' names, and sixty test days of milk after the births: its headings, and the word
/// for a test day's milk.
std::string DairyHerdColumns(const std::string& headings, const std::string& milk)
{
    std::string text = headings;
    for (int day = 1; day <= 60; ++day)
        text += "|" + milk.substr(0, 2) + std::to_string(day) + milk.substr(2) + ":yield";
    return text;
}

const char* GermanDairyHerdColumns()
{
    static const std::string columns =
        DairyHerdColumns("Name:id|Vater:sire|Mutter:dam|Geburt:born|Geschlecht:sex", "TT Milch kg");
    return columns.c_str();
}

const char* EnglishDairyHerdColumns()
{
    static const std::string columns = DairyHerdColumns("Name:id|Sire:sire|Dam:dam|Born:born|Sex:sex", "TD Milk kg");
    return columns.c_str();
}

std::span<const SCorpusLayout> CorpusLayouts()
{
    using enum ECorpusQuoting;
    static const SCorpusLayout kLayouts[] = {
        {.name = "european-spreadsheet",
         .charset = "windows-1252",
         .lineEnd = "\r\n",
         .separator = ';',
         .quoting = Needed,
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born|Coat Colour:colour|Weight Kg:weight",
         .datePattern = "dd.MM.yyyy",
         .twists = kCommaInCell | kDecimalComma | kAccents,
         .alsoInSample = true},
        {.name = "windows-1252-accents-beyond-the-sample",
         .charset = "windows-1252",
         .lineEnd = "\r\n",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .twists = kAccents},
        {.name = "spreadsheet-csv-utf8",
         .charset = "UTF-8",
         .byteOrderMark = true,
         .lineEnd = "\r\n",
         .separator = ',',
         .quoting = Needed,
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born|Coat Colour:colour",
         .datePattern = "dd/MM/yyyy",
         .twists = kInnerQuotes | kCommaInCell | kAccents},
        {.name = "database-dump",
         .separator = ',',
         .quoting = Backslash,
         .header = true,
         .columns = "id:id|name:name|sire_id:sire|dam_id:dam|sex:sex|birth_date:born|weight:weight",
         .datePattern = "yyyy-MM-dd",
         .unknownParent = "\\N",
         .twists = kInnerQuotes},
        {.name = "registry-export",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born",
         .ids = ECorpusIds::Registration,
         .twists = kAccents},
        {.name = "zero-founders-with-late-text-id",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .unknownParent = "0",
         .twists = kLateTextId},
        {.name = "ids-differing-in-case-accents-or-zeros",
         .header = true,
         .columns = "ID:id|Sire:sire|Dam:dam|Sex:sex",
         .twists = kIdsDifferingInCase},
        {.name = "repeated-and-missing-names",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .twists = kRepeatedName},
        {.name = "names-that-are-ids",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .twists = kNumberNames},
        {.name = "statistics-export-with-na",
         .quoting = Texts,
         .header = true,
         .columns = "id:id|name:name|sire:sire|dam:dam|sex:sex|weight:weight",
         .unknownParent = "NA",
         .twists = kInnerQuotes},
        {.name = "comment-row",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .twists = kCommentRow},
        {.name = "repeated-ids",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .twists = kRepeatedIds},
        {.name = "repeated-flock-tags",
         .header = true,
         .columns = "Tag:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .ids = ECorpusIds::FlockNumbers,
         .twists = kRepeatedIds},
        {.name = "carriage-return-in-cell",
         .lineEnd = "\r\n",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Notes:notes",
         .twists = kCarriageReturnInCell},
        {.name = "lines-appended-with-line-feeds",
         .lineEnd = "\r\n",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .twists = kLateLineFeeds},
        {.name = "mac-roman",
         .charset = "macintosh",
         .lineEnd = "\r",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .twists = kAccents},
        {.name = "utf16-without-mark",
         .charset = "UTF-16LE",
         .lineEnd = "\r\n",
         .separator = '\t',
         .quoting = None,
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .twists = kWideCharacters,
         .alsoInSample = true},
        {.name = "export-without-header-with-gap",
         .separator = '\t',
         .quoting = None,
         .columns = "ID:id|Name:name|Sex:sex|Date of Birth:born|Sire:sirename|Dam:damname",
         .male = "Male",
         .female = "Female",
         .twists = kGapInIds,
         .alsoInSample = true},
        {.name = "export-without-header-names-differing-in-case",
         .quoting = Always,
         .columns = "ID:id|Name:name|Sex:sex|Sire:sirename|Dam:damname",
         .male = "Male",
         .female = "Female",
         .twists = kNamesDifferingInCase,
         .alsoInSample = true},
        {.name = "own-export-with-inbreeding",
         .quoting = Always,
         .header = true,
         .columns = "ID:id|Name:name|Sex:sex|Date of Birth:born|Sire:sirename|Dam:damname|Hip Score:score|"
                    "Breeder Name:breeder|Coat Colour:colour|Coefficient of Inbreeding:inbreeding",
         .male = "Male",
         .female = "Female",
         .twists = kAccents},
        {.name = "natural-headings",
         .header = true,
         .columns = "Animal ID:id|Call Name:name|Sire ID:sire|Dam ID:dam|Sex:sex|Birth Date:born",
         .twists = kAccents},
        {.name = "trailing-separator",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|:empty",
         .twists = kAccents},
        {.name = "some-dates-unreadable",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .twists = kUnreadableDates},
        {.name = "separator-named-on-the-first-line",
         .lineEnd = "\r\n",
         .separator = ';',
         .firstLine = "sep=;",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born|Notes:notes",
         .datePattern = "dd.MM.yyyy",
         .twists = kCommaInCell | kCarriageReturnInCell},
        {.name = "trailing-empty-columns",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born|Coat Colour:colour|:|:|:",
         .datePattern = "dd.MM.yyyy",
         .twists = kAccents},
        {.name = "two-exports-pasted-together",
         .separator = ';',
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born|Coat Colour:colour",
         .datePattern = "dd.MM.yyyy",
         .twists = kRepeatedHeader,
         .alsoInSample = true},
        {.name = "byte-order-mark-with-semicolons",
         .byteOrderMark = true,
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born|Weight Kg:weight|Notes:notes",
         .datePattern = "dd.MM.yyyy",
         .twists = kAccents | kDecimalComma | kCarriageReturnInCell},
        {.name = "comma-and-space-with-quotes",
         .afterSeparator = " ",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born|Coat Colour:colour",
         .twists = kCommaInCell | kInnerQuotes},
        {.name = "parent-named-before-its-row",
         .header = true,
         .columns = "Name:id|Sire:sire|Dam:dam|Sex:sex",
         .ids = ECorpusIds::Names,
         .twists = kParentSpelledOtherwise},
        {.name = "database-dates-with-midnight",
         .header = true,
         .columns = "id:id|name:name|sire:sire|dam:dam|sex:sex|birth_date:born",
         .datePattern = "yyyy-MM-dd' 00:00:00'",
         .twists = kAccents},
        {.name = "iso-dates-with-time",
         .header = true,
         .columns = "id:id|name:name|sire:sire|dam:dam|sex:sex|birth_date:born",
         .datePattern = "yyyy-MM-dd'T00:00:00'",
         .twists = kAccents},
        {.name = "day-first-dates-with-time",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .datePattern = "dd/MM/yyyy' 14:30'",
         .twists = kAccents},
        {.name = "registry-parents-without-rows",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .ids = ECorpusIds::Registration,
         .twists = kParentsWithoutRows},
        {.name = "registration-numbers-beside-names-parents-without-rows",
         .header = true,
         .columns = "REG_NO:id|NAME:name|SIRE_REG_NO:sire|DAM_REG_NO:dam|SEX:sex",
         .ids = ECorpusIds::Registration,
         .twists = kParentsWithoutRows},
        {.name = "record-numbers-first-parents-by-registration",
         .header = true,
         .columns = "No:recno|REG_NO:id|NAME:name|SIRE_REG_NO:sire|DAM_REG_NO:dam|SEX:sex",
         .ids = ECorpusIds::Registration,
         .twists = kParentsWithoutRows},
        // A catalogue's running numbers beside the registrations that the parents name, first or second.
        {.name = "catalogue-numbers-beside-registrations",
         .header = true,
         .columns = "No:recno|Registration:id|Name:name|Sex:sex|Born:born|Sire:sire|Dam:dam",
         .datePattern = "yyyy-MM-dd",
         .ids = ECorpusIds::Registration,
         .twists = kAccents},
        {.name = "registrations-beside-running-ids",
         .header = true,
         .columns = "Reg No:id|ID:recno|Name:name|Sex:sex|Born:born|Sire:sire|Dam:dam",
         .datePattern = "yyyy-MM-dd",
         .ids = ECorpusIds::Registration,
         .twists = kAccents},
        // A show catalogue: its running numbers, the exhibits' names, which the parents' cells name, and their
        // registrations; most sires are from outside and have no row.
        {.name = "show-catalogue-with-parents-by-name",
         .header = true,
         .columns = "Cat No:recno|Class:colour|Exhibit:name|Reg No:id|Sex:sex|DOB:born|Sire:sirename|Dam:damname|"
                    "Breeder:breeder|Owner:notes",
         .datePattern = "yyyy-MM-dd",
         .ids = ECorpusIds::Registration,
         .twists = kOutsideSires},
        {.name = "show-catalogue-numbered-no-with-parents-by-name",
         .header = true,
         .columns = "No:recno|Exhibit:name|Reg No:id|Sex:sex|DOB:born|Sire:sirename|Dam:damname|Breeder:breeder",
         .datePattern = "yyyy-MM-dd",
         .ids = ECorpusIds::Registration,
         .twists = kOutsideSires},
        {.name = "sexes-as-digits",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .male = "1",
         .female = "2",
         .unknownSex = "0",
         .twists = kUnknownSexes},
        {.name = "statistics-export-with-decimal-parent-ids",
         .header = true,
         .columns = "id:id|name:name|sire:sire|dam:dam|sex:sex",
         .ids = ECorpusIds::Serial,
         .parentIdFraction = ".0",
         .minRows = 500,
         .twists = kParentsWithoutRows | kUnknownSexes},
        {.name = "decimal-parent-ids-without-header",
         .separator = '\t',
         .quoting = None,
         .columns = "id:id|name:name|sire:sire|dam:dam|sex:sex",
         .ids = ECorpusIds::Serial,
         .parentIdFraction = ".00",
         .twists = kAccents},
        {.name = "report-with-title-lines-and-a-count",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .titleLines = "Glenmoor Kennel|Printed 03/14/2024|,",
         .footerLines = "|Count:,%1",
         .twists = kAccents},
        {.name = "spreadsheet-with-a-totals-row",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born|Weight Kg:weight",
         .datePattern = "dd.MM.yyyy",
         .footerLines = "Total,,,,,,%1",
         .twists = kAccents},
        {.name = "names-for-parents-with-a-count",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sirename|Dam:damname|Sex:sex",
         .footerLines = "|Count:,%1",
         .twists = kAccents},
        {.name = "spreadsheet-with-empty-rows-among-the-animals",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born",
         .datePattern = "dd.MM.yyyy",
         .twists = kEmptyRows},
        {.name = "utf8-rows-then-windows-1252-rows",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .twists = kAccents | kLateEightBitRows,
         .alsoInSample = true},
        {.name = "utf8-with-stray-eight-bit-bytes",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born",
         .twists = kStrayEightBitBytes},
        {.name = "utf8-with-stray-bytes-beside-accented-names",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Breeder:breeder",
         .minRows = 400,
         .twists = kAccents | kStrayBytesInUnicodeLines},
        {.name = "database-copy-with-escapes",
         .separator = '\t',
         .quoting = DumpEscapes,
         .header = true,
         .columns = "id:id|name:name|sire_id:sire|dam_id:dam|sex:sex|birth_date:born|notes:notes",
         .datePattern = "yyyy-MM-dd",
         .unknownParent = "\\N",
         .twists = kBackslashesAndBreaks | kAccents,
         .alsoInSample = true},
        {.name = "database-outfile-with-escaped-breaks",
         .separator = '\t',
         .quoting = DumpBeforeBreaks,
         .columns = "id:id|name:name|sire_id:sire|dam_id:dam|sex:sex|birth_date:born|notes:notes",
         .datePattern = "yyyy-MM-dd",
         .unknownParent = "\\N",
         .twists = kBackslashesAndBreaks},
        // Headings in other languages, which the vocabulary names as it names English ones.
        {.name = "french-spreadsheet-headings",
         .charset = "windows-1252",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Identifiant:id|Nom:name|Père:sire|Mère:dam|Sexe:sex",
         .ids = ECorpusIds::Registration,
         .twists = kAccents | kParentsWithoutRows},
        {.name = "spanish-unicode-text-headings",
         .charset = "UTF-16LE",
         .byteOrderMark = true,
         .lineEnd = "\r\n",
         .separator = '\t',
         .header = true,
         .columns = "Código:id|Nombre:name|Padre:sire|Madre:dam|Sexo:sex",
         .female = "H",
         .ids = ECorpusIds::Registration,
         .twists = kAccents | kWideCharacters,
         .alsoInSample = true},
        {.name = "registry-list-with-registered-names",
         .header = true,
         .columns = "Reg No:id|Registered Name:name|Sire Reg No:sire|Dam Reg No:dam|Sex:sex|Breeder:breeder",
         .ids = ECorpusIds::Registration,
         .minRows = 600,
         .twists = kAccents | kParentsWithoutRows,
         .alsoInSample = true},
        // The word Name in the heading of a column of breeders, in a list without names of the animals.
        {.name = "registry-list-with-breeder-names-only",
         .header = true,
         .columns = "Reg No:id|Sire Reg No:sire|Dam Reg No:dam|Sex:sex|Breeder Name:breeder",
         .ids = ECorpusIds::Registration,
         .minRows = 400,
         .twists = kParentsWithoutRows},
        {.name = "registry-parents-by-registration-and-titled-name",
         .header = true,
         .columns = "Registration:id|Name:name|Titles:titles|Sire Reg:sire|Sire Name:titledsire|Dam Reg:dam|"
                    "Dam Name:titleddam|Sex:sex",
         .ids = ECorpusIds::Registration,
         .minRows = 400,
         .twists = kAccents | kParentsWithoutRows,
         .alsoInSample = true},
        {.name = "database-join-with-grandparents",
         .header = true,
         .columns = "id:id|name:name|sex:sex|birth_date:born|sire_id:sire|sire_sire_id:siresire|sire_dam_id:siredam|"
                    "dam_id:dam|dam_sire_id:damsire|dam_dam_id:damdam",
         .datePattern = "yyyy-MM-dd",
         .ids = ECorpusIds::Serial,
         .minRows = 400,
         .twists = kAccents | kParentsWithoutRows,
         .alsoInSample = true},
        {.name = "data-frame-with-its-index",
         .quoting = Needed,
         .header = true,
         .columns = ":index|id:id|name:name|sire:sire|dam:dam|sex:sex",
         .ids = ECorpusIds::Serial,
         .parentIdFraction = ".0",
         .minRows = 400,
         .twists = kAccents | kParentsWithoutRows,
         .alsoInSample = true},
        {.name = "registry-ids-beside-parents-by-registration-and-titled-name",
         .header = true,
         .columns = "ID:id|Name:name|Titles:titles|Sire Reg:sire|Sire Name:titledsire|Dam Reg:dam|Dam Name:titleddam|"
                    "Sex:sex",
         .ids = ECorpusIds::Registration,
         .minRows = 400,
         .twists = kAccents | kParentsWithoutRows},
        {.name = "italian-herd-with-whole-number-ids",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Numero:id|Nome:name|Padre:sire|Madre:dam|Sesso:sex",
         .male = "maschio",
         .female = "femmina",
         .minRows = 400,
         .twists = kAccents | kUnknownSexes,
         .alsoInSample = true},
        {.name = "german-spreadsheet-headings",
         .charset = "windows-1252",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "ZB-Nr.:id|Name:name|Geschlecht:sex|Wurfdatum:born|Vater:sire|Mutter:dam",
         .datePattern = "dd.MM.yyyy",
         .male = "m",
         .female = "w",
         .ids = ECorpusIds::Registration,
         .twists = kAccents | kParentsWithoutRows},
        // Beside registration numbers, a sire from outside written by his name alone, as are two parents with rows.
        {.name = "registry-with-parents-by-name-beside-empty-registration-cells",
         .header = true,
         .columns = "Registration:id|Name:name|Sire Reg:sire|Sire Name:keptsirename|Dam Reg:dam|Dam Name:keptdamname|"
                    "Sex:sex",
         .ids = ECorpusIds::Registration,
         .minRows = 400,
         .twists = kParentsByNameAlone},
        {.name = "parents-in-name-columns",
         .header = true,
         .columns = "ID:id|Name:name|Sire Name:sirename|Dam Name:damname|Sex:sex",
         .ids = ECorpusIds::Registration,
         .twists = kAccents},
        // Sex words beside the two that the parents prove, for animals that are nobody's parent.
        {.name = "goat-herd-with-wethers-and-kids",
         .header = true,
         .columns = "Reg Number:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .male = "Buck",
         .female = "Doe",
         .otherSexWords = "Wether=M|Buckling=M|Doeling=F",
         .ids = ECorpusIds::Registration,
         .minRows = 500,
         .twists = kOtherSexWords,
         .alsoInSample = true},
        {.name = "horse-studbook-with-geldings-and-foals",
         .header = true,
         .columns = "Registration:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .male = "Stallion",
         .female = "Mare",
         .otherSexWords = "Gelding=M|Colt=M|Filly=F|Zikiratua",
         .ids = ECorpusIds::Registration,
         .minRows = 400,
         .twists = kOtherSexWords | kAccents},
        {.name = "spreadsheet-texts-with-leading-zeros",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .ids = ECorpusIds::ZeroPadded,
         .twists = kAccents,
         .spreadsheetTexts = true},
        {.name = "no-break-spaces-around-ids-and-names",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .ids = ECorpusIds::Registration,
         .twists = kUnicodeSpaces,
         .alsoInSample = true},
        {.name = "no-break-spaces-around-whole-numbers",
         .separator = ';',
         .header = true,
         .columns = "Nr:id|Name:name|Vater:sire|Mutter:dam|Geschlecht:sex",
         .male = "m",
         .female = "w",
         .twists = kUnicodeSpaces},
        // Cells that are no dates, or dates in a form that every cell of the column writes.
        {.name = "sheep-flock-by-visual-tags-without-header",
         .columns = "ID:id|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .ids = ECorpusIds::VisualTags,
         .twists = kAccents},
        {.name = "database-dates-as-eight-digits",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .datePattern = "yyyyMMdd",
         .twists = kAccents,
         .alsoInSample = true},
        // A zoo's studbook: its numbers link the parents, a local code of each animal stands beside them, and a few
        // animals have a house name.
        {.name = "zoo-studbook-with-local-ids-and-a-few-house-names",
         .header = true,
         .columns = "Stud #:id|Local ID:localid|House Name:name|Sex:sex|Sire:sire|Dam:dam|Birth Date:born|"
                    "Location:breeder",
         .datePattern = "yyyy-MM-dd",
         .male = "1.0",
         .female = "0.1",
         .namedEvery = 9,
         .twists = kAccents},
        {.name = "zoo-studbook-with-local-ids-without-names",
         .header = true,
         .columns = "Stud #:id|Local ID:localid|Sex:sex|Sire:sire|Dam:dam|Birth Date:born",
         .datePattern = "yyyy-MM-dd",
         .male = "1.0",
         .female = "0.1",
         .twists = kUnknownSexes},
        // A goat herd whose dates switch to the year first, and a hand-typed list's dates of many forms.
        {.name = "goat-herd-with-dates-in-other-forms-from-the-late-rows-on",
         .separator = ';',
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born",
         .datePattern = "dd.MM.yyyy",
         .twists = kDatesInOtherForms},
        // Historical studbooks, whose foalings lie before 1800, or on both sides of it.
        {.name = "historical-studbook-from-1740-without-header",
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Foaled:born",
         .datePattern = "dd/MM/yyyy",
         .firstYear = 1740,
         .twists = kAccents},
        {.name = "historical-studbook-across-1800",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Foaled:born",
         .datePattern = "dd/MM/yyyy",
         .firstYear = 1790,
         .twists = kAccents},
        // Text IDs beside the names, without header: the column that the parents name holds the IDs.
        {.name = "sheep-flock-by-visual-tags-and-names-without-header",
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .datePattern = "yyyy-MM-dd",
         .ids = ECorpusIds::VisualTags,
         .twists = kAccents},
        {.name = "flock-by-official-tags-and-names-without-header",
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Colour:colour",
         .ids = ECorpusIds::FlockNumbers,
         .twists = kAccents | kRepeatedName},
        {.name = "names-before-pen-tags-without-header",
         .columns = "Name:name|ID:id|Sex:sex|Sire:sire|Dam:dam",
         .ids = ECorpusIds::PenLetters,
         .twists = kAccents},
        {.name = "name-codes-and-names-without-header",
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .ids = ECorpusIds::NameCodes,
         .twists = kRepeatedName},
        {.name = "pig-herd-by-ear-notches-without-header",
         .columns = "ID:id|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .datePattern = "yyyy-MM-dd",
         .ids = ECorpusIds::EarNotches,
         .twists = kAccents},
        // Codes that the sires and dams prove against a word that a dog's terminology takes for the other sex.
        {.name = "racing-list-with-h-for-horses-and-m-for-mares",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .male = "H",
         .female = "M",
         .twists = kAccents},
        {.name = "statistics-dummy-sex-with-zero-for-unknown-parents",
         .quoting = ECorpusQuoting::Texts,
         .header = true,
         .columns = "id:id|name:name|sire:sire|dam:dam|sex:sex",
         .unknownParent = "0",
         .male = "1",
         .female = "0",
         .twists = kAccents},
        {.name = "pig-herd-with-gilts-and-barrows",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|DOB:born",
         .male = "Boar",
         .female = "Sow",
         .otherSexWords = "Gilt=F|Barrow=M|Gilt=F|Barrow=M|Hybrid",
         .minRows = 500,
         .twists = kOtherSexWords,
         .alsoInSample = true},
        // Likewise under headings the import does not know, where the cells find the column of the sexes.
        {.name = "goat-herd-with-wethers-and-kids-under-italian-headings",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Numero:id|Nome:name|Padre:sire|Madre:dam|Sesso:sex",
         .male = "Buck",
         .female = "Doe",
         .otherSexWords = "Wether=M|Buckling=M|Doeling=F",
         .minRows = 500,
         .twists = kOtherSexWords,
         .alsoInSample = true},
        // Names of the first rows that hold the header words' letters, which a header line is not found in.
        {.name = "names-holding-header-words-under-foreign-headings",
         .header = true,
         .columns = "Nr:id|Name:name|Vater:sire|Mutter:dam|Geschlecht:sex",
         .twists = kHeaderWordsInNames},
        {.name = "names-holding-header-words-below-a-title",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .titleLines = "Moor Kennel",
         .twists = kHeaderWordsInNames},
        {.name = "names-holding-header-words-without-header",
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .twists = kHeaderWordsInNames},
        {.name = "number-written-two-ways-under-foreign-headings",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Nr:id|Name:name|Vater:sire|Mutter:dam|Geschlecht:sex",
         .twists = kNumberWrittenTwoWays},
        // Lines of totals that the columns which the import reads tell, not those deduced from the start.
        {.name = "german-headings-with-a-sum-line",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Nr:id|Name:name|Vater:sire|Mutter:dam|Geschlecht:sex",
         .footerLines = "Summe:,%1",
         .twists = kAccents},
        {.name = "report-with-a-total-among-registration-numbers",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Coat Colour:colour",
         .ids = ECorpusIds::Registration,
         .footerLines = "Total,%1 dogs",
         .twists = kAccents},
        // Words for unknown parents where they stand on one side only, or in the columns of the parents' names.
        {.name = "herd-book-with-unknown-sires",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .unknownParent = "Unknown",
         .unknownSiresOnly = true,
         .twists = kAccents},
        // Likewise where the cells find the parents' columns, which the founders of the first rows do not show.
        {.name = "herd-book-with-unknown-sires-under-italian-headings",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Numero:id|Nome:name|Padre:sire|Madre:dam|Sesso:sex",
         .unknownParent = "Unknown",
         .unknownSiresOnly = true,
         .male = "maschio",
         .female = "femmina",
         .twists = kAccents},
        {.name = "herd-book-with-unknown-sires-without-header",
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .unknownParent = "?",
         .unknownSiresOnly = true,
         .twists = kAccents},
        {.name = "parents-in-name-columns-with-unk",
         .header = true,
         .columns = "ID:id|Name:name|Sire Name:sirename|Dam Name:damname|Sex:sex",
         .unknownParent = "UNK",
         .ids = ECorpusIds::Registration,
         .twists = kAccents},
        {.name = "single-letter-headings-parents-without-rows",
         .header = true,
         .columns = "ID:id|Name:name|S:sire|D:dam|Sex:sex",
         .ids = ECorpusIds::Registration,
         .twists = kParentsWithoutRows},
        {.name = "dairy-herd-by-outside-bulls",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born",
         .ids = ECorpusIds::Serial,
         .minRows = 1000,
         .twists = kOutsideSires},
        // A parent written by name among whole-number IDs is a parent without a row, with or without the names of
        // the animals; phrases that say a parent is unknown are words for unknown on either side.
        {.name = "numbered-kennel-with-a-sire-by-name",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born",
         .twists = kSireByNameAmongNumbers},
        {.name = "numbered-kennel-without-names-with-a-sire-by-name",
         .header = true,
         .columns = "ID:id|Sire:sire|Dam:dam|Sex:sex|Born:born",
         .twists = kSireByNameAmongNumbers},
        {.name = "registry-with-unknown-sire-and-unknown-dam",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .nullId = "Sire unknown,Unknown Dam,Unknown Sire",
         .ids = ECorpusIds::Registration,
         .twists = kUnknownParentPhrases},
        {.name = "kennel-with-dogs-written-as-their-own-parents",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex|Born:born",
         .twists = kOwnParents},
        // Title lines as wide as a row, above the header line that the headings find.
        {.name = "report-with-a-title-line-of-three-cells",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .titleLines = "Moor Kennel,Printed,2024-03-01",
         .twists = kAccents},
        {.name = "report-with-a-printed-by-line",
         .header = true,
         .columns = "ID:id|Name:name|Sire:sire|Dam:dam|Sex:sex",
         .titleLines = "Printed:,2024-03-01,by,J. Smith",
         .twists = kAccents},
        // A farm program's export, headed in the words of herd programs.
        {.name = "farm-export-with-title-lines",
         .header = true,
         .columns = "Tag No:id|EID:eid|Sex:sex|DOB:born|Breed:colour|Sire Tag:sire|Dam Tag:dam",
         .male = "Ram",
         .female = "Ewe",
         .ids = ECorpusIds::Registration,
         .titleLines = "Flock Export,Hill Farm,,|Printed 03/14/2024,by,J. Smith|Ewes and rams,,,",
         .twists = kParentsWithoutRows},
        {.name = "farm-export-headed-sire-and-dam",
         .header = true,
         .columns = "Tag No:id|EID:eid|Sex:sex|DOB:born|Breed:colour|Sire:sire|Dam:dam|Status:notes",
         .ids = ECorpusIds::Registration,
         .twists = kParentsWithoutRows,
         .alsoInSample = true},
        {.name = "kennel-list-with-call-and-registered-names",
         .header = true,
         .columns = "Reg No:id|Call Name:callname|Registered Name:name|Sire Reg No:sire|Dam Reg No:dam|Sex:sex|"
                    "Whelped:born",
         .ids = ECorpusIds::Registration,
         .twists = kAccents | kParentsWithoutRows},
        // A poultry club's list, whose breeds are no names.
        {.name = "poultry-club-with-a-breed-column",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Ring:id|Rasse:colour|Geschlecht:sex|Vater:sire|Mutter:dam",
         .male = "m",
         .female = "w",
         .ids = ECorpusIds::Registration,
         .twists = kParentsWithoutRows},
        {.name = "horses-linked-by-name-with-sex-words",
         .header = true,
         .columns = "Horse:id|Sire:sire|Dam:dam|Sex:sex",
         .male = "Stallion",
         .female = "Mare",
         .ids = ECorpusIds::Names,
         .twists = kAccents},
        {.name = "russian-herd-in-windows-1251",
         .charset = "windows-1251",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Номер:id|Кличка:name|Отец:sire|Мать:dam|Пол:sex",
         .male = "бык",
         .female = "корова",
         .callNames = kRussianNames,
         .twists = kAccents,
         .alsoInSample = true},
        {.name = "russian-herd-in-utf8-then-windows-1251-rows",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Номер:id|Кличка:name|Отец:sire|Мать:dam|Пол:sex",
         .male = "бык",
         .female = "корова",
         .callNames = kRussianNames,
         .lateCharset = "windows-1251",
         .twists = kAccents | kLateEightBitRows},
        {.name = "czech-kennel-in-windows-1250",
         .charset = "windows-1250",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Číslo:id|Jméno:name|Otec:sire|Matka:dam|Pohlaví:sex",
         .male = "pes",
         .female = "fena",
         .callNames = kCzechNames,
         .twists = kAccents},
        {.name = "hungarian-herd-in-windows-1250",
         .charset = "windows-1250",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Szám:id|Név:name|Apa:sire|Anya:dam|Ivar:sex",
         .male = "kan",
         .female = "koca",
         .callNames = kHungarianNames,
         .hardNames = kHungarianHardNames,
         .twists = kAccents},
        {.name = "portuguese-herd-in-windows-1252",
         .charset = "windows-1252",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Numero:id|Nome:name|Pai:sire|Mae:dam|Sexo:sex",
         .male = "macho",
         .female = "femea",
         .callNames = kPortugueseNames,
         .hardNames = kPortugueseHardNames,
         .twists = kAccents},
        {.name = "romanian-herd-in-windows-1250",
         .charset = "windows-1250",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Numar:id|Nume:name|Tata:sire|Mama:dam|Sex:sex",
         .male = "mascul",
         .female = "femela",
         .callNames = kRomanianNames,
         .hardNames = kRomanianHardNames,
         .twists = kAccents},
        {.name = "slovak-kennel-in-windows-1250",
         .charset = "windows-1250",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Cislo:id|Meno:name|Otec:sire|Matka:dam|Pohlavie:sex",
         .male = "pes",
         .female = "suka",
         .callNames = kSlovakNames,
         .hardNames = kSlovakHardNames,
         .twists = kAccents},
        {.name = "russian-herd-in-utf8-then-koi8-r-rows",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Номер:id|Кличка:name|Отец:sire|Мать:dam|Пол:sex",
         .male = "бык",
         .female = "корова",
         .callNames = kRussianNames,
         .lateCharset = "KOI8-R",
         .hardNames = kRussianHardNames,
         .twists = kAccents | kLateEightBitRows},
        {.name = "polish-kennel-in-windows-1250",
         .charset = "windows-1250",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Numer:id|Imię:name|Ojciec:sire|Matka:dam|Płeć:sex",
         .male = "pies",
         .female = "suka",
         .callNames = kPolishNames,
         .twists = kAccents},
        {.name = "japanese-herd-in-shift-jis",
         .charset = "Shift_JIS",
         .lineEnd = "\r\n",
         .header = true,
         .columns = "番号:id|名前:name|父:sire|母:dam|性別:sex",
         .male = "雄",
         .female = "雌",
         .callNames = kJapaneseNames,
         .twists = kAccents},
        {.name = "japanese-herd-in-shift-jis-named-in-kanji",
         .charset = "Shift_JIS",
         .lineEnd = "\r\n",
         .header = true,
         .columns = "番号:id|名前:name|父:sire|母:dam|性別:sex|生年月日:born",
         .datePattern = "yyyy/MM/dd",
         .male = "雄",
         .female = "雌",
         .callNames = kKanjiNames,
         .twists = kAccents},
        {.name = "chinese-pig-herd-in-gb18030",
         .charset = "GB18030",
         .lineEnd = "\r\n",
         .header = true,
         .columns = "耳号:id|名号:name|父号:sire|母号:dam|性别:sex",
         .male = "公",
         .female = "母",
         .callNames = kChineseNames,
         .twists = kAccents},
        {.name = "greek-goats-in-windows-1253",
         .charset = "windows-1253",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Αριθμός:id|Όνομα:name|Πατέρας:sire|Μητέρα:dam|Φύλο:sex",
         .male = "αρσενικό",
         .female = "θηλυκό",
         .callNames = kGreekNames,
         .twists = kAccents},
        {.name = "turkish-sheep-in-windows-1254",
         .charset = "windows-1254",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Numara:id|Adi:name|Baba:sire|Anne:dam|Cinsiyet:sex",
         .male = "erkek",
         .female = "disi",
         .callNames = kTurkishNames,
         .hardNames = kTurkishHardNames,
         .twists = kAccents},
        {.name = "lithuanian-dogs-in-windows-1257",
         .charset = "windows-1257",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Numeris:id|Vardas:name|Tevas:sire|Motina:dam|Lytis:sex",
         .male = "suo",
         .female = "kale",
         .callNames = kLithuanianNames,
         .twists = kAccents},
        // Headings in the breeders' own languages, which the vocabulary names: each comes in whole, without a question
        // about the parents' order.
        {.name = "dutch-kennel-headings",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Nummer:id|Naam:name|Vader:sire|Moeder:dam|Geslacht:sex|Geboortedatum:born",
         .datePattern = "dd-MM-yyyy",
         .male = "Reu",
         .female = "Teef",
         .ids = ECorpusIds::Registration,
         .twists = kAccents | kParentsWithoutRows},
        {.name = "swedish-kennel-headings",
         .separator = ';',
         .header = true,
         .columns = "Nr:id|Namn:name|Färg:colour|Far:sire|Mor:dam|Kön:sex",
         .male = "Hane",
         .female = "Tik",
         .twists = kAccents},
        // Farbe holds the letters of Far, the Swedish father, and Amsterdam those of Dam: neither is a parent's word.
        {.name = "german-herd-with-a-colour-before-the-parents",
         .separator = ';',
         .header = true,
         .columns = "Nr:id|Name:name|Farbe:colour|Vater:sire|Mutter:dam|Geschlecht:sex|Zuchtstätte Amsterdam:breeder",
         .male = "Rüde",
         .female = "Hündin",
         .twists = kAccents},
        {.name = "japanese-herd-headings",
         .header = true,
         .columns = "番号:id|名前:name|父:sire|母:dam|性別:sex",
         .male = "オス",
         .female = "メス",
         .twists = kAccents | kWideCharacters},
        // The breed stands before the names, whose heading the vocabulary names.
        {.name = "chinese-pig-herd-with-a-breed-column",
         .header = true,
         .columns = "耳号:id|品种:colour|名号:name|父号:sire|母号:dam|性别:sex",
         .male = "公",
         .female = "母",
         .ids = ECorpusIds::Registration,
         .twists = kAccents},
        {.name = "finnish-kennel-headings",
         .separator = ';',
         .header = true,
         .columns = "Rekisterinumero:id|Nimi:name|Isä:sire|Emä:dam|Sukupuoli:sex",
         .male = "uros",
         .female = "narttu",
         .ids = ECorpusIds::Registration,
         .twists = kAccents},
        {.name = "ukrainian-herd-headings",
         .header = true,
         .columns = "Номер:id|Кличка:name|Батько:sire|Мати:dam|Стать:sex",
         .male = "бугай",
         .female = "корова",
         .twists = kAccents},
        {.name = "greek-goat-headings",
         .header = true,
         .columns = "Αριθμός:id|Όνομα:name|Πατέρας:sire|Μητέρα:dam|Φύλο:sex",
         .male = "Αρσενικό",
         .female = "Θηλυκό",
         .twists = kAccents},
        {.name = "turkish-flock-headings",
         .header = true,
         .columns = "Küpe No:id|Adı:name|Baba:sire|Anne:dam|Cinsiyet:sex",
         .male = "Erkek",
         .female = "Dişi",
         .ids = ECorpusIds::Registration,
         .twists = kAccents},
        // The colours stand before the names.
        {.name = "polish-horse-book-with-colours",
         .separator = ';',
         .header = true,
         .columns = "Numer:id|Maść:colour|Imię:name|Ojciec:sire|Matka:dam|Płeć:sex",
         .male = "ogier",
         .female = "klacz",
         .twists = kAccents},
        // A Polish kennel whose letters beyond ASCII are too few to tell the character set: its headings Imię and Płeć
        // are words only in Windows-1250.
        {.name = "polish-kennel-in-windows-1250-with-few-polish-letters",
         .charset = "windows-1250",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = "Nr rodowodu:id|Imię:name|Ojciec:sire|Matka:dam|Płeć:sex|Data urodzenia:born",
         .datePattern = "dd.MM.yyyy",
         .male = "pies",
         .female = "suka",
         .ids = ECorpusIds::Registration,
         .hardNames = kPolishHardNames,
         .twists = kAccents},
        // A title above headings of another language.
        {.name = "french-herd-below-a-title",
         .separator = ';',
         .header = true,
         .columns = "Numéro:id|Nom:name|Père:sire|Mère:dam|Sexe:sex",
         .male = "mâle",
         .female = "femelle",
         .titleLines = "Cheptel du Moulin",
         .twists = kAccents},
        // Many numeric headings after the first few, which pass the header tests.
        {.name = "dairy-herd-with-sixty-test-days",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = GermanDairyHerdColumns(),
         .datePattern = "dd.MM.yyyy",
         .ids = ECorpusIds::Names,
         .twists = kAccents},
        {.name = "dairy-herd-with-sixty-test-days-under-english-headings",
         .lineEnd = "\r\n",
         .separator = ';',
         .header = true,
         .columns = EnglishDairyHerdColumns(),
         .datePattern = "dd.MM.yyyy",
         .ids = ECorpusIds::Names,
         .twists = kAccents},
        // A parent's single letter: the German and the Dutch V and M of the father and the mother, the English F and M
        // of the father and the mother; and M or F heading a column of sex words, which names no parent.
        {.name = "german-kennel-headed-by-letters",
         .separator = ';',
         .header = true,
         .columns = "Nr:id|Name:name|V:sire|M:dam|G:sex",
         .male = "Rüde",
         .female = "Hündin",
         .twists = kAccents},
        {.name = "german-kennel-headed-by-letters-with-sexes-m-and-w",
         .separator = ';',
         .header = true,
         .columns = "Nr:id|Name:name|V:sire|M:dam|G:sex",
         .male = "M",
         .female = "W",
         .twists = kAccents},
        {.name = "dutch-kennel-headed-by-letters",
         .separator = ';',
         .header = true,
         .columns = "Nr:id|Naam:name|V:sire|M:dam|G:sex",
         .male = "Reu",
         .female = "Teef",
         .ids = ECorpusIds::Registration,
         .twists = kAccents},
        {.name = "kennel-headed-f-and-m-for-the-parents",
         .header = true,
         .columns = "ID:id|Name:name|F:sire|M:dam|Sex:sex",
         .twists = kAccents},
        {.name = "kennel-with-sexes-headed-m-before-the-parents",
         .header = true,
         .columns = "ID:id|Name:name|M:sex|Sire:sire|Dam:dam|DOB:born",
         .twists = kAccents},
        {.name = "kennel-with-sexes-headed-f-beside-s-and-d",
         .header = true,
         .columns = "ID:id|Name:name|F:sex|S:sire|D:dam",
         .twists = kAccents},
        {.name = "german-kennel-below-a-title",
         .separator = ';',
         .header = true,
         .columns = "Nr:id|Name:name|Vater:sire|Mutter:dam|Geschlecht:sex",
         .titleLines = "Zuchtbuch Moor",
         .twists = kAccents},
    };
    return kLayouts;
}
