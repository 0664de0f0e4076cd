#include "document/newfile/customizedialog.h"

#include "document/document.h"
#include "foundation/application/appinfo.h"
#include "foundation/text/enumtexts.h"
#include "foundation/text/fill.h"
#include "foundation/text/textutils.h"
#include "widgets/exchange/buttonexchange.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/messages/messagebox.h"

#include <QLabel>

namespace {

using CParams = CDocumentSettingsParamsForNewDocument;

constexpr int kCheckBoxSpacing = 2;

// The texts are HTML, into which the user's own words go escaped.

QString Term(EBioTerm term, EBioTermFlags flags = {})
{
    return CmnEscapeHtml(BioTerm(term, flags));
}

QString BasicFields()
{
    using enum EBioTerm;
    return CmnFill("%1, %2, %3, %4, %5 and %6", Term(Name), Term(Title), Term(Sex), Term(DateOfBirth), Term(Sire),
                   Term(Dam));
}

QString AboutDetailsWindow(const QString& text)
{
    return CmnFill(text, Term(EBioTerm::Animal), CmnWithArticle(Term(EBioTerm::Animal, EBioTermFlag::LowerCase)),
                   CmnSettingsFileName(CmnGetAppInfo(), true), "Details Window Layout");
}

QString AboutAddingFields(const QString& text)
{
    return CmnFill(text, CmnSettingsFileName(CmnGetAppInfo(), true), "User Fields");
}

QString Introduction()
{
    return "<p>Please choose the fields that you would like to include in your pedigree data file.</p>" +
           CmnFill("<p>Note that some of the most common fields are always present, such as %1.</p>", BasicFields()) +
           AboutDetailsWindow(
               "<p>All the fields you select here will be automatically included in the %1 Details window, which you "
               "will be using whenever you add or update %2. Please note that you can customize the layout of that "
               "window e.g. to control the positioning and size of fields, column breaks and multiple tabs etc. You "
               "can do this at any point once your data file has been created - just choose <b>%3</b> from the "
               "<b>File</b> menu and use the <b>%4</b> tab.</p>");
}

QString Reminder()
{
    return AboutAddingFields(
        "<p><b>Please Remember</b>: Don't worry if you forget to select a field here that you would later like to "
        "include, or you want to add a field that isn't shown. You can always adjust the fields in your data file at "
        "any time. E.g. to add a new field to an existing data file just choose <b>%1</b> from the <b>File</b> menu, "
        "switch to the <b>%2</b> tab and then click the <b>Add</b> button.</p>");
}

bool WantsFieldsAfterAll()
{
    const QString question = CmnFill(
        "<p>You have indicated that you don't want to set up the fields for your pedigree data file. If you proceed as "
        "is you will only have the basic fields available - %1.</p><p>Would you prefer to add other fields that will "
        "almost certainly be useful to you - such as %2 and many others?</p><p>Click <b>Yes</b> to add additional "
        "fields.</p><p>Click <b>No</b> to proceed without adding any further fields.</p>",
        BasicFields(), CmnColourWord() + ", Reg. No., Breeder, Owner, Notes");
    return CmnAskYesNo(QMessageBox::Question, QMessageBox::Yes, nullptr, {}, question) == QMessageBox::Yes;
}

QString FieldsAddedMessage()
{
    return AboutDetailsWindow(
        "<p>All the fields you just added have been added to the %1 Details window, which you will be using whenever "
        "you add or update %2.</p><p>Please note that you can customize the layout of that window e.g. to control the "
        "positioning and size of fields, column breaks and multiple tabs etc. Just choose <b>%3</b> from the "
        "<b>File</b> menu and use the <b>%4</b> tab.</p>");
}

QString NoFieldsAddedMessage()
{
    return AboutAddingFields("<p>If you decide to add fields later on, please choose <b>%1</b> from the <b>File</b> "
                             "menu, switch to the <b>%2</b> tab and then click the <b>Add</b> button.</p>");
}

QLabel* NewParagraphs(const QString& html)
{
    auto* label = new QLabel(html);
    label->setWordWrap(true);
    return label;
}

} // namespace

CDocumentSettingsParamsForNewDocumentDialog::CDocumentSettingsParamsForNewDocumentDialog(QWidget* parent)
    : CCmnDialogEx(parent)
{
    m_params.Exchange(false);
    setWindowTitle("Customize New Data File");
    CmnAddHintsToBoxLayout(DialogLayout(), NewParagraphs(Introduction()), new QLabel, CreateColumns(),
                           NewParagraphs(Reminder()));
    // Left to itself, the window would be squeezed into two thirds of a small screen.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QLayout* CDocumentSettingsParamsForNewDocumentDialog::CreateColumns()
{
    QBoxLayout* columns = CmnBoxLayout(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::ZeroMargins);
    QBoxLayout* column = nullptr;
    QBoxLayout* box = nullptr;
    for (const CParams::CFieldDef& field : std::as_const(m_params.fields)) {
        if (!column || field.flags.testFlag(CParams::FieldFlag_NewColumn)) {
            column = CmnBoxLayout(ECmnLayoutFlag::Vertical | ECmnLayoutFlag::TrailingStretch);
            columns->addLayout(column);
        }
        if (!box || !field.heading.isEmpty()) {
            box = new QVBoxLayout;
            box->setSpacing(kCheckBoxSpacing);
            column->insertWidget(column->count() - 1, CmnGroupBox(box, field.heading));
        }
        m_checkBoxes << new CCmnCheckBox(field.precursor.title);
        box->addWidget(m_checkBoxes.last());
    }
    return columns;
}

bool CDocumentSettingsParamsForNewDocumentDialog::DoDataExchange(CCmnDataExchange* dx)
{
    for (int row = 0; row < m_checkBoxes.size(); ++row)
        CmnExchangeCheckBoxFlag(dx, m_params.fields[row].flags, m_checkBoxes[row], CParams::FieldFlag_Selected);
    return MixinDoDataExchange(dx);
}

bool CDocumentSettingsParamsForNewDocumentDialog::OfferChoice(CDocumentSettings* settings)
{
    CDocumentSettingsParamsForNewDocumentDialog dialog;
    if (dialog.DoModal() != QDialog::Accepted)
        return false;
    dialog.m_params.Exchange(true);
    dialog.m_params.ApplyToDocumentSettings(settings);
    return true;
}

bool CDocumentSettingsParamsForNewDocumentDialog::CustomizeNewDataFile(CDocumentSettings* settings)
{
    if (OfferChoice(settings))
        return true;
    const bool chosen = WantsFieldsAfterAll() && OfferChoice(settings);
    CmnShowMessage(QMessageBox::Information, nullptr, {}, chosen ? FieldsAddedMessage() : NoFieldsAddedMessage());
    return chosen;
}
