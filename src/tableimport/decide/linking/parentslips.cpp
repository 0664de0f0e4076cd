#include "tableimport/decide/linking/parentslips.h"

#include "tableimport/words/titlewords.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

/// Characters that show no mark, or only where a line breaks.
bool IsInvisible(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x00AD || (u >= 0x200B && u <= 0x200F) || (u >= 0x202A && u <= 0x202E) || u == 0x2060 ||
           (u >= 0x2066 && u <= 0x2069) || u == 0xFEFF;
}

/// Typographic apostrophes and primes, written for the apostrophe.
bool IsApostrophe(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\'' || u == 0x2018 || u == 0x2019 || u == 0x201B || u == 0x2032 || u == 0x02BC;
}

/// The character as a text without its slips holds it: an apostrophe as the apostrophe, a letter in upper case.
char16_t WithoutSlipsChar(QChar c)
{
    // Most IDs are plain letters and digits, which need no look-up of their case.
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= u'a' && u <= u'z' ? char16_t(u - (u'a' - u'A')) : u;
    return IsApostrophe(c) ? u'\'' : c.toUpper().unicode();
}

/// The separators between an ID and the rest, with white space on both sides.
bool IsSeparator(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'-' || u == 0x2013 || u == 0x2014 || u == u':' || u == u'|' || u == u'/';
}

/// Without the notes in brackets, however many.
QString WithoutNotes(QStringView cell)
{
    QString text;
    text.reserve(cell.size());
    int depth = 0;
    for (const QChar c : cell) {
        if (c == u'(' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u']') && depth > 0)
            --depth;
        else if (depth == 0)
            text += c;
    }
    return text;
}

/// The text without its slips but for its notes.
QString WithoutSlipsOf(QString text, bool inCase)
{
    text.removeIf([](QChar c) { return c.isSpace() || IsInvisible(c); });
    while (!text.isEmpty() && (text.endsWith(u'?') || text.endsWith(u'*')))
        text.chop(1);
    if (!text.isEmpty() && IsApostrophe(text.front()))
        text.remove(0, 1);
    for (QChar& c : text) {
        if (IsApostrophe(c))
            c = u'\'';
    }
    return inCase ? text : text.toUpper();
}

bool HoldsDigit(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isDigit(); });
}

bool HoldsLetter(QStringView text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.isLetter(); });
}

/// Of "KC12345 Rex of Glenmoor": the first word, where it holds a digit and the rest, but for its notes, a letter.
QStringView FirstWordId(QStringView cell)
{
    const qsizetype space = cell.indexOf(u' ');
    if (space <= 0)
        return {};
    const QStringView id = cell.first(space);
    // "LR7 (AI)" is the ID with a note, which the slips set aside.
    return HoldsDigit(id) && HoldsLetter(WithoutNotes(cell.sliced(space))) && !BioImportHoldsNote(id) ? id
                                                                                                      : QStringView();
}

/// Of "Rex of Glenmoor (KC12345)": what the last brackets hold, where it holds a digit and a name stands before it.
QStringView BracketedId(QStringView cell)
{
    if (!cell.endsWith(u')') && !cell.endsWith(u']'))
        return {};
    const qsizetype open = cell.lastIndexOf(cell.back() == u')' ? u'(' : u'[');
    if (open <= 0)
        return {};
    const QStringView id = cell.sliced(open + 1, cell.size() - open - 2).trimmed();
    return HoldsDigit(id) && HoldsLetter(cell.first(open)) ? id : QStringView();
}

/// Of "F0052/F0059", "F0052 or F0059" and "F0052 x F0059": the two, trimmed; nothing where no such word joins two.
std::optional<std::pair<QStringView, QStringView>> TwoJoined(QStringView cell)
{
    for (const QStringView joint : {u"/", u" or ", u" x "}) {
        const qsizetype at = cell.indexOf(joint, 0, Qt::CaseInsensitive);
        if (at > 0 && at + joint.size() < cell.size())
            return std::pair(cell.first(at).trimmed(), cell.sliced(at + joint.size()).trimmed());
    }
    return std::nullopt;
}

} // namespace

QString BioImportWithoutSlips(QStringView cell, bool inCase)
{
    return WithoutSlipsOf(WithoutNotes(cell), inCase);
}

QString BioImportWithoutSlipsKeepingNotes(QStringView cell, bool inCase)
{
    return WithoutSlipsOf(cell.toString(), inCase);
}

bool BioImportHoldsNote(QStringView cell)
{
    return cell.contains(u'(') || cell.contains(u'[');
}

size_t BioImportWithoutSlipsHash(QStringView cell)
{
    // FNV-1a over the characters that BioImportWithoutSlips keeps, a ? or * held back until a character follows it.
    constexpr size_t kOffset = 14695981039346656037ULL;
    constexpr size_t kPrime = 1099511628211ULL;
    size_t hash = kOffset;
    const auto add = [&hash](char16_t c) {
        hash = (hash ^ (c & 0xFF)) * kPrime;
        hash = (hash ^ (c >> 8)) * kPrime;
    };
    int depth = 0;
    bool first = true;
    QString heldBack;
    for (const QChar c : cell) {
        if (c == u'(' || c == u'[') {
            ++depth;
            continue;
        }
        if ((c == u')' || c == u']') && depth > 0) {
            --depth;
            continue;
        }
        if (depth > 0 || c.isSpace() || IsInvisible(c))
            continue;
        if (std::exchange(first, false) && IsApostrophe(c))
            continue;
        if (c == u'?' || c == u'*') {
            heldBack += c;
            continue;
        }
        if (!heldBack.isEmpty()) {
            for (const QChar held : std::as_const(heldBack))
                add(held.unicode());
            heldBack.truncate(0);
        }
        add(WithoutSlipsChar(c));
    }
    return hash;
}

bool BioImportHoldsNoSlips(QStringView cell)
{
    return std::ranges::all_of(cell, [](QChar c) {
        const char16_t u = c.unicode();
        return u > u' ' && u < 0x7F && u != u'(' && u != u')' && u != u'[' && u != u']' && u != u'?' && u != u'*' &&
               u != u'\'';
    });
}

bool BioImportIsIdButForSlips(QStringView parent, QStringView id)
{
    if (parent.isEmpty() || (BioImportHoldsNoSlips(parent) && BioImportHoldsNoSlips(id)) ||
        parent.compare(id, Qt::CaseInsensitive) == 0 ||
        BioImportWithoutSlipsHash(parent) != BioImportWithoutSlipsHash(id))
        return false;
    const QString without = BioImportWithoutSlips(parent);
    return !without.isEmpty() && without == BioImportWithoutSlips(id);
}

void CBioImportHashSet::Insert(size_t hash)
{
    m_hashes.insert(hash);
    m_bits.clear();
}

bool CBioImportHashSet::Contains(size_t hash)
{
    if (m_bits.empty())
        MakeBits();
    const size_t bit = BitOf(hash);
    return ((m_bits[bit / 64] >> (bit % 64)) & 1) != 0 && m_hashes.contains(hash);
}

void CBioImportHashSet::MakeBits()
{
    // Sixteen bits for each hash let through about one in sixteen of the hashes outside.
    constexpr size_t kBitsPerHash = 16;
    const size_t bits = std::bit_ceil(std::max<size_t>(64, m_hashes.size() * kBitsPerHash));
    m_bits.assign(bits / 64, 0);
    m_mask = bits - 1;
    for (const size_t hash : m_hashes) {
        const size_t bit = BitOf(hash);
        m_bits[bit / 64] |= quint64(1) << (bit % 64);
    }
}

QStringView BioImportLeadingId(QStringView cell)
{
    for (qsizetype i = 1; i + 2 < cell.size(); ++i) {
        if (!IsSeparator(cell[i]) || !cell[i - 1].isSpace() || !cell[i + 1].isSpace())
            continue;
        // A registration holds digits, while a name before a dash, as "Rex - Glenmoor", seldom does.
        const QStringView id = cell.first(i).trimmed();
        const QStringView rest = cell.sliced(i + 1).trimmed();
        const bool registration = std::ranges::any_of(id, [](QChar c) { return c.isDigit(); });
        return registration && std::ranges::any_of(rest, [](QChar c) { return c.isLetter(); }) ? id : QStringView();
    }
    return {};
}

namespace {

/// A registration beside a name is mostly digits, as "KC12345", where an ordinal, as "2nd" in "2nd Rex", is not.
bool IsMostlyDigits(QStringView id)
{
    const auto digits = std::ranges::count_if(id, [](QChar c) { return c.isDigit(); });
    return 2 * digits > id.size();
}

struct SNameBesideId
{
    QStringView id;
    QStringView name;
};

SNameBesideId NameBesideId(QStringView cell)
{
    const QStringView text = cell.trimmed();
    if (const QStringView id = BracketedId(text); !id.isEmpty())
        return {id, text.first(text.lastIndexOf(text.back() == u')' ? u'(' : u'[')).trimmed()};
    for (const QStringView id : {BioImportLeadingId(text), FirstWordId(text)}) {
        if (id.isEmpty())
            continue;
        const QStringView rest = text.sliced(id.size()).trimmed();
        return {id, !rest.isEmpty() && IsSeparator(rest.front()) ? rest.sliced(1).trimmed() : rest};
    }
    return {};
}

/// The name beside a registration, which a row's name may be where the rows link by their names.
QStringView NameBesideRegistration(QStringView cell)
{
    const SNameBesideId beside = NameBesideId(cell);
    return IsMostlyDigits(beside.id) ? beside.name : QStringView();
}

} // namespace

QStringView BioImportNameBesideId(QStringView cell)
{
    return NameBesideId(cell).name;
}

std::optional<SBioImportNamedWithin> BioImportRowNamedWithin(QStringView cell, bool inCase,
                                                             const std::function<bool(const QString&)>& isRow)
{
    const auto rowOf = [&](QStringView id) -> std::optional<QString> {
        if (id.isEmpty())
            return std::nullopt;
        QString key = inCase ? id.toString() : id.toString().toUpper();
        return isRow(key) ? std::optional(std::move(key)) : std::nullopt;
    };
    using enum EBioImportNamedWithin;
    const QStringView text = cell.trimmed();
    // Two rows before the ID of one, as "F0052 / F0059" also begins with one.
    if (const auto two = TwoJoined(text); two && rowOf(two->first) && rowOf(two->second))
        return SBioImportNamedWithin{{}, TwoRows};
    for (const auto& [id, how] :
         {std::pair(BioImportLeadingId(text), LeadingId), std::pair(FirstWordId(text), LeadingId),
          std::pair(BracketedId(text), IdInBrackets), std::pair(NameBesideRegistration(text), NameBesideId),
          std::pair(BioImportWithoutLeadingTitles(text), Title)}) {
        if (std::optional<QString> row = rowOf(id))
            return SBioImportNamedWithin{std::move(*row), how};
    }
    return std::nullopt;
}

QHash<QString, QString>
BioImportRowsNamedOtherwise(const QList<std::pair<QString, QString>>& parents, bool inCase,
                            const std::function<bool(const QString&)>& isRow,
                            const std::function<void(TBioImportRowsWithoutSlips<QString>&)>& addRows,
                            const FBioImportNamesItsOwnRow& namesItsOwnRow)
{
    QHash<QString, QString> rows;
    TBioImportRowsWithoutSlips<QString> slipped(inCase);
    QStringList bySlips;
    for (const auto& [key, written] : parents) {
        if (std::optional<SBioImportNamedWithin> within = BioImportRowNamedWithin(written, inCase, isRow)) {
            rows.insert(key, within->row);
        } else {
            slipped.Want(key);
            bySlips << key;
        }
    }
    if (bySlips.isEmpty())
        return rows;
    addRows(slipped);
    for (const QString& key : std::as_const(bySlips)) {
        if (std::optional<QString> row = slipped.Find(key); row && !(namesItsOwnRow && namesItsOwnRow(key, *row)))
            rows.insert(key, *row);
    }
    return rows;
}

void BioImportNoteOwnParents(QSet<QString>& ownParents, QStringView id, QStringView sire, QStringView dam)
{
    for (const QStringView parent : {sire, dam}) {
        if (BioImportIsIdButForSlips(parent, id))
            ownParents.insert(parent.toString().toUpper());
    }
}

void CBioImportRowsWithoutSlipsByHash::Add(QStringView id, QStringView sire, QStringView dam)
{
    if (BioImportHoldsNote(id))
        m_hashesWithNotes.append(qHash(BioImportWithoutSlipsKeepingNotes(id)));
    else
        m_hashes.append(BioImportWithoutSlipsHash(id));
    BioImportNoteOwnParents(m_ownParents, id, sire, dam);
}

qsizetype CBioImportRowsWithoutSlipsByHash::Count(QList<size_t>& sorted, qsizetype& sortedSize, size_t hash)
{
    if (sortedSize != sorted.size()) {
        std::ranges::sort(sorted);
        sortedSize = sorted.size();
    }
    const auto [first, last] = std::ranges::equal_range(sorted, hash);
    return last - first;
}

bool CBioImportRowsWithoutSlipsByHash::IsOneRow(QStringView cell) const
{
    qsizetype rows = Count(m_hashes, m_sorted, BioImportWithoutSlipsHash(cell));
    if (!m_hashesWithNotes.isEmpty() && BioImportHoldsNote(cell))
        rows += Count(m_hashesWithNotes, m_sortedWithNotes, qHash(BioImportWithoutSlipsKeepingNotes(cell)));
    return rows == 1;
}
