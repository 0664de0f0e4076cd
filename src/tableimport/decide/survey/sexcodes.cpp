#include "tableimport/decide/survey/sexcodes.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "tableimport/words/vocabulary.h"

namespace {

/// More codes than this that the parents prove for one sex are no sexes, but some other matter written into the
/// column, such as a different value in every row. The column may hold any number of others, such as those of young
/// or gelded animals, which no parent proves.
constexpr qsizetype kMostCodesOfASex = 4;

/// A code that all the rows of one side write but one in this many, and no more of the other side's, stands for that
/// side's sex even against the column set's words or the words for unknown parents: a mistyped row or two does not
/// hide what the file proves.
constexpr qint64 kRowsPerExceptionToAProof = 20;

bool WrittenByNearlyAll(qint64 written, qint64 rows)
{
    return written > 0 && kRowsPerExceptionToAProof * (rows - written) <= rows;
}

bool WrittenByNearlyNone(qint64 written, qint64 rows)
{
    return kRowsPerExceptionToAProof * written <= rows;
}

QString Key(const QString& cell)
{
    return CmnCSVCellText(cell).toUpper();
}

/// Of the row's cell at that position, empty where it has none.
QString Key(const QStringList& row, qsizetype position)
{
    QString cleaned;
    return CmnCSVCellText(row, position, cleaned).toUpper();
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
    for (const QStringList& words : {deduced.MaleWords(), deduced.FemaleWords()}) {
        for (const QString& word : words) {
            if (m_sexWords.contains(word))
                continue;
            // Beyond the places that a byte numbers, a word is known but not kept by place.
            const bool numbered = m_sexWordList.size() < std::numeric_limits<quint8>::max();
            if (numbered)
                m_sexWordList << word;
            m_sexWords.insert(word, numbered ? quint8(m_sexWordList.size()) : 0);
        }
    }
    m_knownWords.insert(BioSexTerm(EBioSex::Unknown, EBioTermFlag::UpperCase).toUpper());
    m_knownWords.insert(kBioImportNullMarker.toString());
}

void CBioImportSexCodes::Add(const QStringList& row)
{
    if (m_idPosition < 0 || m_sexPosition < 0 || m_sirePosition < 0 || m_damPosition < 0)
        return;
    const bool wholeRow = row.size() == m_cellsOfRow;
    const QString code = wholeRow ? Key(row, m_sexPosition) : QString();
    const auto found = m_sexWords.constFind(code);
    const bool sexWord = found != m_sexWords.cend();
    const quint8 word = sexWord ? *found : 0;
    if (m_rowsOfCode.isEmpty())
        m_wordOfRowBeforeCodes.push_back(word);
    if (code.isEmpty() || m_knownWords.contains(code) || (sexWord && m_rowsOfCode.isEmpty()))
        return;
    // A neutered animal's word tells no sex, though the animal has offspring.
    if (!sexWord && !m_rowsOfCode.contains(code) && BioImportCellIs(code, EBioImportConcept::Neutered)) {
        m_knownWords.insert(code);
        return;
    }
    const QString id = Key(row, m_idPosition);
    if (id.isEmpty())
        return;
    if (!sexWord)
        ++m_rowsOfCode[code];
    m_codeOfId.insert(id, code);
    if (const QString name = Key(row, m_namePosition); !name.isEmpty())
        m_codeOfName.insert(name, code);
}

CBioImportSexCodes::SSides CBioImportSexCodes::Sides(bool byName, const CBioImportIdCells& ids) const
{
    const QHash<QString, QString>& codeOfKey = byName ? m_codeOfName : m_codeOfId;
    SSides sides;
    struct SSide
    {
        QSet<QString>* codes;
        QStringList* byNearlyAll;
        QHash<QString, qint64> rowsOfCode;
        qint64 rows = 0;
    };
    SSide sires{&sides.ofSires, &sides.byNearlyAll.male};
    SSide dams{&sides.ofDams, &sides.byNearlyAll.female};
    const auto count = [&](const SBioImportParent& parent, const QString& code) {
        for (auto [side, isOfSide] :
             {std::pair(&sires, parent.sireInWholeRow), std::pair(&dams, parent.damInWholeRow)}) {
            if (!isOfSide)
                continue;
            if (!m_sexWords.contains(code))
                side->codes->insert(code);
            ++side->rowsOfCode[code];
            ++side->rows;
        }
    };
    for (auto code = codeOfKey.cbegin(); code != codeOfKey.cend(); ++code) {
        if (const std::optional<SBioImportParent> parent = ids.ParentOf(code.key()))
            count(*parent, *code);
    }
    if (!byName)
        ForEachParentBeforeTheCodes(ids, [&](const SBioImportParent& parent, const QString& word) {
            if (!codeOfKey.contains(Key(parent.written)))
                count(parent, word);
        });
    for (const auto& [side, other] : {std::pair(&sires, &dams), std::pair(&dams, &sires)}) {
        for (auto code = side->rowsOfCode.cbegin(); code != side->rowsOfCode.cend(); ++code) {
            if (WrittenByNearlyAll(*code, side->rows) &&
                WrittenByNearlyNone(other->rowsOfCode.value(code.key()), other->rows))
                *side->byNearlyAll << code.key();
        }
        side->byNearlyAll->sort();
    }
    for (const auto& [side, other, byMost] :
         {std::tuple(&sires, &dams, &sides.byMost.male), std::tuple(&dams, &sires, &sides.byMost.female)}) {
        for (const QString& code : *side->codes) {
            if (side->rowsOfCode.value(code) > other->rowsOfCode.value(code))
                *byMost << code;
        }
        byMost->sort();
    }
    return sides;
}

void CBioImportSexCodes::ForEachParentBeforeTheCodes(
    const CBioImportIdCells& ids, const std::function<void(const SBioImportParent&, const QString&)>& visit) const
{
    if (m_rowsOfCode.isEmpty())
        return;
    QHash<size_t, qint32> firstRowOfParent;
    ids.ForEachParentCells([&](size_t hash, SBioImportIdCellsAt, SBioImportIdCellsAt, SBioImportIdCellsAt asRow) {
        if (asRow.cells > 0 && size_t(asRow.first) < m_wordOfRowBeforeCodes.size())
            firstRowOfParent.insert(hash, asRow.first);
    });
    ids.ForEachParent([&](const SBioImportParent& parent) {
        const auto row = firstRowOfParent.constFind(parent.hash);
        if (row != firstRowOfParent.cend() && m_wordOfRowBeforeCodes[size_t(*row)] > 0)
            visit(parent, m_sexWordList[m_wordOfRowBeforeCodes[size_t(*row)] - 1]);
        return true;
    });
}

CBioImportSexCodes::SCodes BioImportProvenSexCodes(const CBioImportSexCodes::SSides& sides,
                                                   const std::function<bool(const QString&)>& isNoCode)
{
    // A code that nearly all of one side's rows write is that side's, though a slip names one of its rows as the other
    // parent: the check tells of that row.
    const auto proven = [&isNoCode](const QSet<QString>& ofSide, const QSet<QString>& others,
                                    const QStringList& byNearlyAll) {
        QSet<QString> codes = ofSide;
        codes.subtract(others);
        for (const QString& code : byNearlyAll) {
            if (ofSide.contains(code))
                codes.insert(code);
        }
        QStringList list(codes.cbegin(), codes.cend());
        list.removeIf(isNoCode);
        list.sort();
        return list;
    };
    CBioImportSexCodes::SCodes codes = {proven(sides.ofSires, sides.ofDams, sides.byNearlyAll.male),
                                        proven(sides.ofDams, sides.ofSires, sides.byNearlyAll.female)};
    if (codes.male.size() > kMostCodesOfASex || codes.female.size() > kMostCodesOfASex)
        return {};
    return codes;
}

CBioImportSexCodes::SCodes BioImportSexCodesShownByTheirWords(const CBioImportSexCodes::SSides& sides)
{
    CBioImportSexCodes::SCodes codes;
    for (const auto& [byMost, shown, sex] : {std::tuple(&sides.byMost.male, &codes.male, EBioSex::Male),
                                             std::tuple(&sides.byMost.female, &codes.female, EBioSex::Female)}) {
        for (const QString& code : *byMost) {
            if (BioImportSexOfCell(code, {}, {}) == sex)
                *shown << code;
        }
    }
    return codes;
}

CBioImportSexCodes::SCodes BioImportRacingLetters(const QStringList& codes)
{
    static const QStringList kMales = {"C", "G", "H", "R"};
    static const QStringList kFemales = {"F", "M"};
    QStringList males = codes;
    males.removeIf([](const QString& code) { return !kMales.contains(code); });
    const bool onlyLetters = std::ranges::all_of(
        codes, [](const QString& code) { return kMales.contains(code) || kFemales.contains(code); });
    if (!onlyLetters || males.size() < 2)
        return {};
    males.sort();
    return {males, kFemales};
}

CBioImportSexCodes::SCodes BioImportSexWords(const CBioImportCols& cols)
{
    return {cols.MaleWords(), cols.FemaleWords()};
}

CBioImportSexCodes::SCodes BioImportSexCodesAgainstWords(const CBioImportSexCodes::SSides& sides,
                                                         const CBioImportSexCodes::SCodes& words,
                                                         const QStringList& wordsForUnknown,
                                                         const CBioImportSexCodes::SCodes& proven)
{
    const auto against = [&](const QStringList& byNearlyAll, const QStringList& otherSexWords,
                             const QStringList& provenOfOtherSex) {
        QStringList codes;
        for (const QString& code : byNearlyAll) {
            const bool unknown = wordsForUnknown.contains(code, Qt::CaseInsensitive) && !provenOfOtherSex.isEmpty();
            if (otherSexWords.contains(code) || unknown)
                codes << code;
        }
        return codes;
    };
    return {against(sides.byNearlyAll.male, words.female, proven.female),
            against(sides.byNearlyAll.female, words.male, proven.male)};
}

QString BioImportSexCodesNote(const QString& sexLabel, const CBioImportSexCodes::SCodes& codes,
                              const CBioImportSexCodes::SCodes& words)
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
    QString note = CmnFill("The column '%1' writes %2, as the %3 of the file show.", sexLabel, writes.join(" and "),
                           parents.join(" and "));
    for (const auto& [proven, otherwise, otherSex] : {std::tuple(&codes.male, &words.female, EBioSex::Female),
                                                      std::tuple(&codes.female, &words.male, EBioSex::Male)}) {
        QStringList against = *proven;
        against.removeIf([otherwise](const QString& code) { return !otherwise->contains(code); });
        if (!against.isEmpty())
            note += CmnFill(" Elsewhere %1 stands for %2.", BioImportListed(against),
                            BioSexTerm(otherSex, EBioTermFlag::Plural | EBioTermFlag::LowerCase));
    }
    return note;
}
