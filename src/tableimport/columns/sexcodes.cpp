#include "tableimport/columns/sexcodes.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"

namespace {

/// More codes than this are no sexes, but some other matter written into the column.
constexpr qsizetype kMostCodes = 4;

QString Key(const QString& cell)
{
    return cell.trimmed().toUpper();
}

QString CodesText(const QStringList& codes)
{
    QStringList texts = codes;
    const QString last = texts.takeLast();
    return texts.isEmpty() ? last : texts.join(", ") + " and " + last;
}

} // namespace

CBioImportSexCodes::CBioImportSexCodes(const CBioImportCols& deduced)
    : m_idPosition(deduced.Position(EBioImportColKind::AnimalId)),
      m_sirePosition(deduced.Position(EBioImportColKind::SireId)),
      m_damPosition(deduced.Position(EBioImportColKind::DamId)), m_sexPosition(deduced.Position(EBioImportColKind::Sex))
{
    if (m_sexPosition >= 0)
        m_sexLabel = deduced.columns[m_sexPosition].label;
    for (const QStringList& words : {deduced.MaleWords(), deduced.FemaleWords()})
        m_knownWords.unite(QSet<QString>(words.begin(), words.end()));
    m_knownWords.insert(BioSexTerm(EBioSex::Unknown, EBioTermFlag::UpperCase).toUpper());
}

void CBioImportSexCodes::Add(const QStringList& row)
{
    if (m_idPosition < 0 || m_sexPosition < 0 || m_sirePosition < 0 || m_damPosition < 0 || m_codes.size() > kMostCodes)
        return;
    if (const QString sire = Key(row.value(m_sirePosition)); !sire.isEmpty())
        m_sires.insert(sire);
    if (const QString dam = Key(row.value(m_damPosition)); !dam.isEmpty())
        m_dams.insert(dam);
    const QString code = Key(row.value(m_sexPosition));
    const QString id = Key(row.value(m_idPosition));
    if (code.isEmpty() || id.isEmpty() || m_knownWords.contains(code))
        return;
    m_codes.insert(code);
    if (m_codes.size() > kMostCodes) {
        m_codeOfId.clear();
        m_sires.clear();
        m_dams.clear();
        return;
    }
    m_codeOfId.insert(id, code);
}

QSet<QString> CBioImportSexCodes::CodesOf(const QSet<QString>& parents) const
{
    QSet<QString> codes;
    for (const QString& parent : parents) {
        if (const auto found = m_codeOfId.constFind(parent); found != m_codeOfId.cend())
            codes.insert(*found);
    }
    return codes;
}

CBioImportSexCodes::SCodes CBioImportSexCodes::Proven() const
{
    const QSet<QString> ofSires = CodesOf(m_sires);
    const QSet<QString> ofDams = CodesOf(m_dams);
    SCodes codes{QSet<QString>(ofSires).subtract(ofDams).values(), QSet<QString>(ofDams).subtract(ofSires).values()};
    codes.male.sort();
    codes.female.sort();
    return codes;
}

QString CBioImportSexCodes::Note() const
{
    const SCodes codes = Proven();
    const EBioTermFlags plural = EBioTermFlag::Plural | EBioTermFlag::LowerCase;
    QStringList writes;
    QStringList parents;
    if (!codes.male.isEmpty()) {
        writes << CmnFill("%1 for %2", CodesText(codes.male), BioSexTerm(EBioSex::Male, plural));
        parents << BioTerm(EBioTerm::Sire, plural);
    }
    if (!codes.female.isEmpty()) {
        writes << CmnFill("%1 for %2", CodesText(codes.female), BioSexTerm(EBioSex::Female, plural));
        parents << BioTerm(EBioTerm::Dam, plural);
    }
    if (writes.isEmpty())
        return {};
    return CmnFill("The column '%1' writes %2, as the %3 of the file show.", m_sexLabel, writes.join(" and "),
                   parents.join(" and "));
}
