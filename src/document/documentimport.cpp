#include "document/document.h"

#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"
#include "document/settings/documentsettings.h"
#include "foundation/application/appinfo.h"
#include "foundation/files/filenames.h"
#include "foundation/text/fill.h"
#include "foundation/textfiles/textfile.h"
#include "legacy/filekinds.h"
#include "legacy/importfile.h"
#include "output/wizards/rememberedchoice.h"
#include "tableimport/apply/recordedrows.h"
#include "tableimport/tell/importaccount.h"
#include "tableimport/wizard/columnspage.h"
#include "tableimport/wizard/importwizard.h"

namespace {

constexpr int kMaxImportedUserFields = 200;
/// Among the remembered values and in the page-state lines.
constexpr char kColumnsKey[] = "columns";

void PresetColumns(CBioAutomaticOrCustomImportCols& choice, const QString& text)
{
    if (CBioImportCols cols; cols.FromString(text))
        choice.Preset(cols);
}

/// The Columns page made the record of the whole table's rows as they stand.
bool RecordsTheRows(const std::optional<SBioImportDecision>& record, const SBioImportTable& table)
{
    return record && record->whole && record->key == table.key();
}

/// The lines that hold no animal though they read as rows, for the columns chosen: from the record that the Columns
/// page made of the rows as they stand, or else from a reading of them.
std::optional<SBioImportSkippedLines> SkippedLines(const std::optional<SBioImportDecision>& record,
                                                   const SBioImportTable& table, const CBioImportCols& cols,
                                                   QWidget* window)
{
    if (RecordsTheRows(record, table))
        return BioImportSkippedLines(*record, table, cols, window);
    return BioImportReadSkippedLines(table, cols, window);
}

/// The record of how the rows are taken and linked, where the Columns page made it for the rows and the columns chosen.
const SBioImportRowsLinked* RowsLinked(const std::optional<SBioImportDecision>& record, const SBioImportTable& table,
                                       const CBioImportCols& cols)
{
    return RecordsTheRows(record, table) && record->cols == cols && record->rowsLinked ? &*record->rowsLinked : nullptr;
}

/// The Columns page's record of the columns chosen: that of the columns changed under Customize where it was made for
/// them, else automatic's.
const std::optional<SBioImportDecision>& RecordOfTheColumns(const std::optional<SBioImportDecision>& automatic,
                                                            const std::optional<SBioImportDecision>& edited,
                                                            const CBioImportCols& cols)
{
    return edited && edited->cols == cols ? edited : automatic;
}

QString ImportTableFile(CBioReg& reg, CCmnProgressDialog* progress, QStringList* messages, QStringList* account,
                        const QString& path, QIODevice& file, QWidget* parent)
{
    CBioAutomaticOrCustomImportCols columns;
    std::optional<SBioImportDecision> automatic;
    std::optional<SBioImportDecision> edited;
    CCmnImportCSVWizard wizard(path, ECmnCSVPanelFlag::Comment | ECmnCSVPanelFlag::StripSpaces, parent);
    const SCmnImportSample& sample = wizard.Sample();
    const SBioImportTable table = {
        [&wizard](const CBioImportRowVisitor& visit, QWidget* window) { return wizard.ForEachRow(visit, window); },
        [&wizard] { return wizard.RowsKey(); },
        [&wizard] { return wizard.formatChoice.Chosen().databaseEscapes; },
        [&wizard] { return wizard.Sample().header; },
        [&wizard] { return wizard.LabelsOfBlocks(); },
        [&wizard] { return wizard.LinesAside(); },
        [&wizard] { return wizard.RowsApart(); }};
    wizard.AddPageEx(new CBioAutomaticOrCustomImportColsPage(&columns, &sample.headerLabels, &sample.sampleRows, table,
                                                             &automatic, &edited));
    wizard.ReadSample(file);

    CmnRecallChoice(columns, path, kColumnsKey, &CBioImportCols::FromString);
    wizard.LoadPageStateLines(path);
    PresetColumns(columns, wizard.PageStateValue(kColumnsKey));
    if (!wizard.ShowWizard())
        wizard.DecideWithoutThePages();
    else if (wizard.Run() != QDialog::Accepted)
        return kCmnCancelledError;
    CmnRememberChoice(columns, path, kColumnsKey, &CBioImportCols::ToString);

    const CCmnRegUsageMask usage =
        BioRegFieldContextMask(EBioUsageGroup::Titles) | BioRegFieldContextMask(EBioUsageGroup::TrialMatingDetails);
    const QString limit =
        CmnFill("%1 has a maximum of %2 user fields.", CmnGetAppInfo().applicationTitle, kMaxImportedUserFields);
    CBioImportCols cols = columns.Chosen();
    const QString columnsAccount = BioImportColumnsAccount(cols, sample.headerLabels);
    const std::optional<SBioImportDecision>& record = RecordOfTheColumns(automatic, edited, cols);
    const std::optional<SBioImportSkippedLines> skipped = SkippedLines(record, table, cols, parent);
    if (!skipped)
        return kCmnCancelledError;
    const SBioImportRowsRecord rows = {RowsLinked(record, table, cols), sample.trailingEmptyCells};
    // The empty cells after the separators that end every line are no columns of the table.
    for (int cell = 0; cell < sample.trailingEmptyCells; ++cell)
        cols.columns.append({EBioImportColKind::Ignore, EBioImportColDataType::Text, {}});
    CCmnTextFileReader lines;
    if (const QString error = wizard.OpenLinesForTheImport(lines); !error.isEmpty())
        return error;
    const QString error =
        reg.ImportTable(progress, messages, usage, wizard.encodingChoice.Chosen(), wizard.formatChoice.Chosen(),
                        sample.header, *skipped, rows, cols, lines, kMaxImportedUserFields, limit);
    if (error.isEmpty())
        *account << columnsAccount;
    return error;
}

} // namespace

QString CDocument::ImportFile(CCmnProgressDialog* progress, QString*, QStringList* messages, QStringList* account,
                              const QString& path, QIODevice* file, CDocumentSettings* settings, QWidget* parent)
{
    const QString error = BioLegacyDataImport_IsLegacyExtension(CmnFileExtension(path))
                              ? BioLegacyDataImport_ImportFile(*m_reg, progress, messages, path, *file, parent)
                              : ImportTableFile(*m_reg, progress, messages, account, path, *file, parent);
    if (error.isEmpty())
        settings->fields = m_reg->FieldsSettings();
    return error;
}
