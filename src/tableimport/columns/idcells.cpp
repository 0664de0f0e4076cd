#include "tableimport/columns/idcells.h"

namespace {

using enum EBioImportColKind;

/// More words than this that are no number make the IDs text, whatever the words for unknown.
constexpr qsizetype kMaxNonIntegerWords = 64;

/// The text under which the key was first met, which is this one when it was not.
template<class Key>
QString FirstWritten(QHash<Key, QString>& written, const Key& key, const QString& text)
{
    auto found = written.constFind(key);
    if (found == written.cend())
        found = written.insert(key, text);
    return *found;
}

} // namespace

CBioImportIdCells::CBioImportIdCells(const CBioImportCols& deduced)
    : m_idPosition(deduced.Position(AnimalId)), m_sirePosition(deduced.Position(SireId)),
      m_damPosition(deduced.Position(DamId))
{}

void CBioImportIdCells::Add(const QStringList& row)
{
    const auto cell = [&row](qsizetype position) { return position < 0 ? QString() : row.value(position).trimmed(); };
    const QString id = cell(m_idPosition);
    const QString sire = cell(m_sirePosition);
    const QString dam = cell(m_damPosition);
    for (const QString& text : {id, sire, dam}) {
        if (!text.isEmpty() && !m_manyNonIntegers && !BioImportWholeNumber(text)) {
            m_nonIntegers.insert(text.toUpper());
            m_manyNonIntegers = m_nonIntegers.size() > kMaxNonIntegerWords;
        }
    }
    if (!id.isEmpty())
        AddRowId(id);
    AddParent(sire, true);
    AddParent(dam, false);
}

void CBioImportIdCells::AddRowId(const QString& id)
{
    const auto remember = [&id](QStringList& twins, const QString& first) {
        if (twins.isEmpty() && first != id)
            twins = {first, id};
    };
    // A number has no case, and is not a parent cell that is no number.
    if (const std::optional<qint64> number = BioImportWholeNumber(id))
        remember(m_numberTwins, FirstWritten(m_rowNumbers, *number, id));
    else
        remember(m_caseTwins, FirstWritten(m_rowIds, id.toUpper(), id));
}

void CBioImportIdCells::AddParent(const QString& cell, bool isSire)
{
    if (cell.isEmpty())
        return;
    const std::optional<qint64> number = BioImportWholeNumber(cell);
    SParent& parent = number ? m_numberParents[*number] : m_parents[cell.toUpper()];
    if (parent.written.isEmpty())
        parent.written = cell;
    (isSire ? parent.sire : parent.dam) = true;
}

SBioImportStrangers CBioImportIdCells::Strangers() const
{
    SBioImportStrangers strangers;
    const auto add = [&strangers](const SParent& parent, const QString& key) {
        if (parent.sire)
            strangers.sires.insert(key, parent.written);
        if (parent.dam)
            strangers.dams.insert(key, parent.written);
    };
    for (auto parent = m_parents.cbegin(); parent != m_parents.cend(); ++parent) {
        if (!m_rowIds.contains(parent.key()))
            add(*parent, parent.key());
    }
    for (auto parent = m_numberParents.cbegin(); parent != m_numberParents.cend(); ++parent) {
        if (!m_rowNumbers.contains(parent.key()))
            add(*parent, QString::number(parent.key()));
    }
    return strangers;
}

bool CBioImportIdCells::NamesRow(const QString& cell) const
{
    const std::optional<qint64> number = BioImportWholeNumber(cell);
    return number ? m_rowNumbers.contains(*number) : m_rowIds.contains(cell.toUpper());
}

bool CBioImportIdCells::AreIntegersBesides(const QStringList& words) const
{
    if (m_manyNonIntegers)
        return false;
    return std::ranges::all_of(m_nonIntegers,
                               [&words](const QString& cell) { return words.contains(cell, Qt::CaseInsensitive); });
}

QSet<QString> BioImportTextsOfTwoColumns(const QList<QSet<QString>>& columns)
{
    QHash<QString, int> columnsOfText;
    for (const QSet<QString>& texts : columns) {
        for (const QString& text : texts)
            ++columnsOfText[text];
    }
    QSet<QString> inTwo;
    for (auto text = columnsOfText.cbegin(); text != columnsOfText.cend(); ++text) {
        if (*text > 1)
            inTwo.insert(text.key());
    }
    return inTwo;
}

std::optional<qint64> BioImportWholeNumber(const QString& cell)
{
    bool isNumber = false;
    const qint64 number = BioImportWithoutZeroFraction(cell).toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

QString BioImportWithoutZeroFraction(const QString& cell)
{
    const qsizetype point = cell.lastIndexOf(u'.');
    if (point <= 0 || point == cell.size() - 1 || !cell[point - 1].isDigit())
        return cell;
    const bool zeros = std::all_of(cell.cbegin() + point + 1, cell.cend(), [](QChar c) { return c == u'0'; });
    return zeros ? cell.left(point) : cell;
}
