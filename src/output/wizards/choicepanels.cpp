#include "output/wizards/choicepanels.h"

#include "widgets/choosers/encodingchoosers.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/label.h"
#include "widgets/controls/lineedit.h"
#include "widgets/exchange/exchange.h"
#include "widgets/layouts/boxlayout.h"

#include <QButtonGroup>

namespace {

using enum ECmnExchangeFlag;

constexpr int kCharacterEditWidth = 5;

int NextRow(const QGridLayout* grid)
{
    return grid->count() == 0 ? 0 : grid->rowCount();
}

/// The caption belongs to the first control.
void AddRow(QGridLayout* grid, const QString& caption, const QList<QWidget*>& controls)
{
    const int row = NextRow(grid);
    grid->addWidget(CmnNewBuddyLabel(caption, controls.first()), row, 0);
    grid->addLayout(CmnBoxLayoutFromWidgets(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch, controls),
                    row, 1);
}

QCheckBox* AddCheckBoxRow(CCmnPanel* panel, QGridLayout* grid, const QString& caption, const QString& helpId)
{
    auto* box = new CCmnCheckBox(caption);
    panel->ApplyWhatsThis(box, helpId);
    grid->addWidget(box, NextRow(grid), 1);
    return box;
}

QGridLayout* Stretched(QGridLayout* grid)
{
    grid->setRowStretch(NextRow(grid), 1);
    return grid;
}

} // namespace

CCmnImportExportTextEncodingBasePanel::CCmnImportExportTextEncodingBasePanel(const QString& intro,
                                                                             const QString& helpPage,
                                                                             CCmnImportExportTextEncodingBase* choice,
                                                                             QBoxLayout* hostLayout, QObject* parent)
    : TCmnChoicePanel(intro, helpPage, choice, hostLayout, parent), m_charsetBox(CmnNewCharsetComboBox()),
      m_lineEndingBox(CmnNewLineEndingComboBox())
{
    ApplyWhatsThis(m_charsetBox, "Codec");
    ApplyWhatsThis(m_lineEndingBox, "LineEnding");
    m_charsetBox->setMinimumWidth(m_lineEndingBox->sizeHint().width());
    m_lineEndingBox->setMinimumWidth(m_charsetBox->sizeHint().width());
    auto* grid = new QGridLayout;
    AddRow(grid, "Character set:", {m_charsetBox});
    AddRow(grid, "Line endings:", {m_lineEndingBox});
    m_byteOrderMarkBox = AddCheckBoxRow(this, grid, "UTF byte order marker (BOM)", "SkipBOM");
    connect(m_byteOrderMarkBox, &QCheckBox::clicked, this, [this](bool checked) { m_byteOrderMarkWanted = checked; });
    connect(m_charsetBox, &QComboBox::currentIndexChanged, this,
            &CCmnImportExportTextEncodingBasePanel::ShowByteOrderMark);
    CreateWidgets(Stretched(grid));
}

bool CCmnImportExportTextEncodingBasePanel::ExchangeValue(CCmnDataExchange* dx, CCmnTextEncoding& encoding)
{
    if (dx->IsLoading())
        m_byteOrderMarkWanted = encoding.byteOrderMark;
    // The box knows each character set by one of its names only.
    QString shownCharset = CmnCanonicalCharsetName(encoding.charset);
    const bool exchanged =
        CmnExchangeComboBoxText(dx, dx->IsLoading() ? shownCharset : encoding.charset, m_charsetBox, ByItemData) &&
        CmnExchangeComboBoxText(dx, encoding.lineEnding, m_lineEndingBox, ByItemData);
    if (!exchanged)
        return false;
    ShowByteOrderMark();
    return dx->IsLoading() || CmnExchangeCheckBox(dx, encoding.byteOrderMark, m_byteOrderMarkBox);
}

void CCmnImportExportTextEncodingBasePanel::EnableCustomCtrls(bool enable)
{
    TCmnChoicePanel::EnableCustomCtrls(enable);
    ShowByteOrderMark();
}

void CCmnImportExportTextEncodingBasePanel::ShowByteOrderMark()
{
    const bool hasMark = !CmnByteOrderMarkForCharset(m_charsetBox->currentData().toString()).isEmpty();
    m_byteOrderMarkBox->setChecked(hasMark && m_byteOrderMarkWanted);
    m_byteOrderMarkBox->setEnabled(hasMark && IsCustom());
}

CCmnImportExportCSVFormatBasePanel::CCmnImportExportCSVFormatBasePanel(const QString& intro, const QString& helpPage,
                                                                       ECmnCSVPanelFlags flags,
                                                                       CCmnImportExportCSVFormatBase* choice,
                                                                       QBoxLayout* hostLayout, QObject* parent)
    : TCmnChoicePanel(intro, helpPage, choice, hostLayout, parent)
{
    auto* grid = new QGridLayout;
    m_separatorEdit = AddCharacterRow(grid, "Separator:", "Separator", 2, "use \\t for TAB");
    m_quoteEdit = AddCharacterRow(grid, "Quote character:", "QuoteCharacter", 1, "e.g. ' or \"");
    AddEmbeddedQuotesRow(grid);
    if (flags & ECmnCSVPanelFlag::Comment)
        m_commentEdit = AddCharacterRow(grid, "Comment:", "Comment", 2, {});
    const QString header =
        flags & ECmnCSVPanelFlag::Import ? "Has header line (column labels)" : "Write header line (column labels)";
    m_headerBox = AddCheckBoxRow(this, grid, header, "HeaderLine");
    if (flags & ECmnCSVPanelFlag::StripSpaces)
        m_stripSpacesBox = AddCheckBoxRow(this, grid, "Strip spaces", "StripSpaces");
    CreateWidgets(Stretched(grid));
}

QLineEdit* CCmnImportExportCSVFormatBasePanel::AddCharacterRow(QGridLayout* grid, const QString& caption,
                                                               const QString& helpId, int maxLength,
                                                               const QString& note)
{
    auto* edit = new CCmnLineEdit;
    edit->SetMaximumChars(kCharacterEditWidth);
    edit->setMaxLength(maxLength);
    ApplyWhatsThis(edit, helpId);
    AddRow(grid, caption, {edit, new CCmnLabel(note)});
    return edit;
}

void CCmnImportExportCSVFormatBasePanel::AddEmbeddedQuotesRow(QGridLayout* grid)
{
    m_doubledButton = new CCmnRadioButton("Doubled");
    m_escapedButton = new CCmnRadioButton("Escaped with \\");
    auto* group = new QButtonGroup(this);
    for (QAbstractButton* button : {m_doubledButton, m_escapedButton}) {
        group->addButton(button);
        ApplyWhatsThis(button, "EmbeddedQuotes");
    }
    AddRow(grid, "Embedded quotes: ", {m_doubledButton, m_escapedButton});
}

bool CCmnImportExportCSVFormatBasePanel::ExchangeValue(CCmnDataExchange* dx, CCmnCSVFormat& format)
{
    return CmnExchangeLineEditChar(dx, format.separator, m_separatorEdit, Required | EscapeTab) &&
           CmnExchangeLineEditChar(dx, format.quote, m_quoteEdit, Trim) &&
           CmnExchangeRadioPair(dx, format.backslashEscapes, m_doubledButton, m_escapedButton) &&
           (!m_commentEdit || CmnExchangeLineEditChar(dx, format.comment, m_commentEdit, Trim)) &&
           CmnExchangeCheckBox(dx, format.header, m_headerBox) &&
           (!m_stripSpacesBox || CmnExchangeCheckBox(dx, format.stripSpaces, m_stripSpacesBox));
}
