#pragma once
// The import wizard of delimited text: the file's encoding and format, its sample, its pages.

#include "output/wizards/choicepanels.h"
#include "output/wizards/wizardbase.h"
#include "tableimport/lines/headerline.h"
#include "tableimport/lines/tablerecords.h"

#include <functional>
#include <memory>

class CBioImportKeptFile;
class CCmnImportWholeFile;
class CCmnTextFileReader;
class QIODevice;
class QWidget;

/// The start of an input file, in the stages through which the wizard's pages take it.
struct SCmnImportSample
{
    QByteArray rawSample;
    bool fileIsLonger = false;
    /// Under the chosen encoding, without a last line that the end of the sample may have cut.
    QStringList sampleLines;
    // Under the chosen format.
    SBioImportHeaderDecision header;
    QStringList headerLabels;
    QList<QStringList> sampleRows;
    /// Every line of the file ends with this many separators, so the empty cells after them are left out.
    int trailingEmptyCells = 0;
};

/// Deduces the encoding and the format of a file of delimited text, and lets the user override them. The caller adds
/// pages of its own, then calls ReadSample, LoadPageStateLines and, if ShowWizard() is still true, Run, or else
/// DecideWithoutThePages.
///
/// The deduction begins with the sample, and then the whole file's lines are read for each encoding and format that it
/// proposes, to change what the rest of the file contradicts; a page says what the whole file changed. The file itself
/// is read once, and its lines are decoded once for each encoding: its bytes and lines are kept for the pages and the
/// import (CBioImportKeptFile).
class CCmnImportCSVWizard : public CCmnImportExportCSVWizardBase
{
public:
    CCmnImportCSVWizard(const QString& fileName, ECmnCSVPanelFlags formatPageFlags, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = CmnDefaultDialogWindowFlags());
    ~CCmnImportCSVWizard() override;

    /// Leaves the file's position where it is. The file must outlive the wizard, which reads it once and keeps its
    /// bytes for every later reading.
    void ReadSample(QIODevice& file);
    /// Reads the whole file under the chosen encoding and format, and hands over each record after the header but for
    /// blank ones and comments, with the number of its first line. Leaves the file's position where it is. With a
    /// parent for its progress window, a long reading shows its progress, and stops with false when it is cancelled.
    bool ForEachRow(const std::function<void(const QStringList&, int line)>& visit,
                    QWidget* progressParent = nullptr) const;
    /// A reading of the rows as ForEachRow reads them under the encoding and format chosen now, from the lines kept,
    /// which touches nothing of the wizard's and may run on another thread, while the import has not opened its lines
    /// (OpenLinesForTheImport); none where the lines are not kept whole.
    FBioImportReadRows RowsApart() const;
    /// The labels that blocks of the rows add to the header line's (CBioImportBlocks::AddedLabels), as the last
    /// ForEachRow found them.
    const QStringList& LabelsOfBlocks() const { return m_labelsOfBlocks; }
    /// What the last ForEachRow found beside the rows: the comments with their cells as the rows hold them.
    const SBioImportLinesAside& LinesAside() const { return m_linesAside; }
    /// Where the wizard is not shown: decides the header line, as the Column Formatting page does for the format
    /// chosen, from the whole file's first lines.
    void DecideWithoutThePages();
    /// What the rows depend on besides the file: the chosen encoding and format.
    QString RowsKey() const;
    /// Each stage is derived when the page that decides it is left forward.
    const SCmnImportSample& Sample() const { return m_sample; }
    /// Opens the reader on the file's lines as the pages read them, for the import, which reads them last: each part
    /// that it has read is let go of. Gives an error text, empty on success.
    [[nodiscard]] QString OpenLinesForTheImport(CCmnTextFileReader& reader);

protected:
    void InitializeWizard() override;

private:
    SCmnImportSample m_sample;
    std::unique_ptr<CBioImportKeptFile> m_file;
    std::unique_ptr<CCmnImportWholeFile> m_wholeFile;
    mutable QStringList m_labelsOfBlocks;
    mutable SBioImportLinesAside m_linesAside;
};
