#include "tableimport/columns/sexcodes.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"

namespace {

/// More codes than this that the parents prove for one sex are no sexes, but some other matter written into the
/// column, such as a different value in every row. The column may hold any number of others, such as those of young
/// or gelded animals, which no parent proves.
constexpr qsizetype kMostCodesOfASex = 4;

QString Key(const QString& cell)
{
    return CmnCSVCellText(cell).toUpper();
}

} // namespace

CBioImportSexCodes::CBioImportSexCodes(const CBioImportCols& deduced, const QStringList& headers)
    : m_idPosition(deduced.Position(EBioImportColKind::AnimalId)),
      m_namePosition(deduced.Position(EBioImportColKind::Name)),
      m_sirePosition(deduced.Position(EBioImportColKind::SireId)),
      m_damPosition(deduced.Position(EBioImportColKind::DamId)),
      m_sexPosition(deduced.Position(EBioImportColKind::Sex)),
      m_cellsOfRow(headers.isEmpty() ? deduced.columns.size() : headers.size())
{
    if (m_sexPosition >= 0)
        m_sexLabel = deduced.columns[m_sexPosition].label;
    for (const QStringList& words : {deduced.MaleWords(), deduced.FemaleWords()})
        m_knownWords.unite(QSet<QString>(words.begin(), words.end()));
    m_knownWords.insert(BioSexTerm(EBioSex::Unknown, EBioTermFlag::UpperCase).toUpper());
    m_knownWords.insert(kBioImportNullMarker.toString());
}

void CBioImportSexCodes::Add(const QStringList& row)
{
    if (m_idPosition < 0 || m_sexPosition < 0 || m_sirePosition < 0 || m_damPosition < 0 || row.size() != m_cellsOfRow)
        return;
    const QString code = Key(row.value(m_sexPosition));
    if (code.isEmpty() || m_knownWords.contains(code))
        return;
    const QString id = Key(row.value(m_idPosition));
    if (id.isEmpty())
        return;
    ++m_rowsOfCode[code];
    m_codeOfId.insert(id, code);
    if (const QString name = Key(row.value(m_namePosition)); m_namePosition >= 0 && !name.isEmpty())
        m_codeOfName.insert(name, code);
}

CBioImportSexCodes::SSides CBioImportSexCodes::Sides(bool byName, const CBioImportIdCells& ids) const
{
    const QHash<QString, QString>& codeOfKey = byName ? m_codeOfName : m_codeOfId;
    SSides sides;
    for (auto code = codeOfKey.cbegin(); code != codeOfKey.cend(); ++code) {
        const std::optional<SBioImportParent> parent = ids.ParentOf(code.key());
        if (parent && parent->sireInWholeRow)
            sides.ofSires.insert(*code);
        if (parent && parent->damInWholeRow)
            sides.ofDams.insert(*code);
    }
    return sides;
}

CBioImportSexCodes::SCodes BioImportProvenSexCodes(const CBioImportSexCodes::SSides& sides,
                                                   const std::function<bool(const QString&)>& isNoCode)
{
    const auto proven = [&isNoCode](QSet<QString> codes, const QSet<QString>& others) {
        codes.subtract(others);
        QStringList list(codes.cbegin(), codes.cend());
        list.removeIf(isNoCode);
        list.sort();
        return list;
    };
    CBioImportSexCodes::SCodes codes = {proven(sides.ofSires, sides.ofDams), proven(sides.ofDams, sides.ofSires)};
    if (codes.male.size() > kMostCodesOfASex || codes.female.size() > kMostCodesOfASex)
        return {};
    return codes;
}

QString BioImportSexCodesNote(const QString& sexLabel, const CBioImportSexCodes::SCodes& codes)
{
    const EBioTermFlags plural = EBioTermFlag::Plural | EBioTermFlag::LowerCase;
    QStringList writes;
    QStringList parents;
    if (!codes.male.isEmpty()) {
        writes << CmnFill("%1 for %2", BioImportListed(codes.male), BioSexTerm(EBioSex::Male, plural));
        parents << BioTerm(EBioTerm::Sire, plural);
    }
    if (!codes.female.isEmpty()) {
        writes << CmnFill("%1 for %2", BioImportListed(codes.female), BioSexTerm(EBioSex::Female, plural));
        parents << BioTerm(EBioTerm::Dam, plural);
    }
    if (writes.isEmpty())
        return {};
    return CmnFill("The column '%1' writes %2, as the %3 of the file show.", sexLabel, writes.join(" and "),
                   parents.join(" and "));
}
