#include "output/wizards/exportwizard.h"

namespace {

QString Intro(const QString& paragraph)
{
    return paragraph + "<p>NOTE: In most cases you need make no changes, just click <b>Next</b> to proceed.</p>";
}

} // namespace

CCmnExportTextEncodingPage::CCmnExportTextEncodingPage(CCmnImportExportTextEncodingBase* choice, QWidget* parent)
    : TCmnValuePage("Character Encoding", "CCmnExportTextEncodingPage.html", choice, parent)
{
    const QString intro =
        Intro("<p>The <b>Character Encoding</b> controls the low-level format of the output file - "
              "character set, line endings etc. If you need to alter these, click <b>Customize</b>.</p>");
    SetPanel(new CCmnImportExportTextEncodingBasePanel(intro, HelpPage(), choice, PageLayout()));
    FinalizeLayout();
}

CCmnExportCSVFormatPage::CCmnExportCSVFormatPage(ECmnCSVPanelFlags flags, CCmnImportExportCSVFormatBase* choice,
                                                 QWidget* parent)
    : TCmnValuePage("Column Formatting", "CCmnExportCSVFormatPage.html", choice, parent)
{
    const QString intro =
        Intro("<p>The <b>Column Formatting</b> controls how the columns of text in the output file are "
              "structured. To use custom settings, click <b>Customize</b> &amp; make changes.</p>");
    SetPanel(new CCmnImportExportCSVFormatBasePanel(intro, HelpPage(), flags, choice, PageLayout()));
    FinalizeLayout();
}

CCmnExportCSVWizard::CCmnExportCSVWizard(const QString& fileName, ECmnCSVPanelFlags formatPageFlags, QWidget* parent)
    : CCmnImportExportCSVWizardBase(fileName, parent)
{
    AddPageEx(new CCmnExportTextEncodingPage(&encodingChoice));
    AddPageEx(new CCmnExportCSVFormatPage(formatPageFlags, &formatChoice));
    setWindowTitle("Export CSV");
}
