#include "registerui/fields/fieldconfdialog.h"

#include "foundation/text/fill.h"
#include "register/reg.h"
#include "registerui/fields/contextsctrl.h"
#include "registerui/fields/optionspages.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/label.h"
#include "widgets/controls/lineedit.h"
#include "widgets/exchange/exchange.h"
#include "widgets/layouts/boxlayout.h"

namespace {

using EFlag = ECmnRegFieldConfDialogFlag;

constexpr std::pair<ECmnRegFieldType, const char*> kTypes[] = {
    {ECmnRegFieldType::Text, "Text"},     {ECmnRegFieldType::MultilineText, "Multiline Text"},
    {ECmnRegFieldType::Choice, "Choice"}, {ECmnRegFieldType::Boolean, "Boolean"},
    {ECmnRegFieldType::Date, "Date"},     {ECmnRegFieldType::Integer, "Integer"},
    {ECmnRegFieldType::Number, "Number"}, {ECmnRegFieldType::Percentage, "Percentage"},
};

} // namespace

CCmnRegFieldConfDialog::CCmnRegFieldConfDialog(ECmnRegFieldConfDialogFlags flags, CCmnRegField* field,
                                               const SCmnRegRegisterData& data, const QStringList& sharedLists,
                                               QWidget* parent)
    : CCmnGetStringDialog(parent), m_flags(flags), m_field(field), m_data(data), m_sharedLists(sharedLists)
{
    SetHelpPage("CCmnRegFieldConfDialog.html");
    SetReadOnly(flags.testFlag(EFlag::ReadOnlyName));
}

int CCmnRegFieldConfDialog::DoModal()
{
    DialogLayout()->addLayout(CreateNameAndType());
    if (!m_flags.testFlag(EFlag::InbuiltType))
        DialogLayout()->addWidget(CreateOptions(), 1);
    m_keyField = new CCmnCheckBox(
        CmnFill("Show as a 'Key Field' in the 'Select %1' window", CmnLiteralCaption(m_data.recordWord)));
    ApplyWhatsThis(m_keyField, "KeyField");
    DialogLayout()->addWidget(m_keyField);
    // A name that cannot be changed is no place for the cursor.
    if (m_flags.testFlag(EFlag::ReadOnlyName))
        SetInitialFocus(m_keyField);
    if (const CCmnRegFieldContextDefs* defs = m_data.reg->FieldContextDefs())
        DialogLayout()->addWidget(CreateUsage(*defs));
    return CCmnGetStringDialog::DoModal();
}

bool CCmnRegFieldConfDialog::DoDataExchange(CCmnDataExchange* dx)
{
    CCmnRegField edited = *m_field;
    if (!CCmnGetStringDialog::DoDataExchange(dx) || (m_options && !ExchangeOptions(dx, edited.conf)))
        return false;
    CmnExchangeCheckBoxFlag(dx, edited.conf.flags, m_keyField, ECmnRegFieldConfFlag::KeyField);
    if (m_contexts)
        m_contexts->DoDataExchange(dx, edited.usage);
    *m_field = edited;
    return true;
}

QLayout* CCmnRegFieldConfDialog::CreateNameAndType()
{
    CreateControls();
    DialogLayout()->removeWidget(Label());
    DialogLayout()->removeWidget(LineEdit());
    Label()->setWordWrap(false);
    ApplyWhatsThis(LineEdit(), "Name");

    m_type = new CCmnComboBox;
    for (const auto& [type, name] : kTypes) {
        if (!m_flags.testAnyFlags(EFlag::InbuiltType | EFlag::FixedType) ||
            (m_flags & EFlag::FixedType && type == m_field->conf.type))
            m_type->addItem(name, int(type));
    }
    if (m_flags & EFlag::InbuiltType)
        m_type->addItem("Inbuilt");
    m_type->setEnabled(m_type->count() > 1);
    ApplyWhatsThis(m_type, "Type");
    return CmnBoxLayout(ECmnLayoutFlag::Horizontal, Label(), SCmnLayoutHint{1}, LineEdit(),
                        CmnNewBuddyLabel("Type:", m_type), m_type);
}

QWidget* CCmnRegFieldConfDialog::CreateOptions()
{
    m_options = new CCmnStackedWidget;
    for (int item = 0; item < m_type->count(); ++item)
        m_options->addWidget(
            CCmnRegFieldOptionsPage::Create(ECmnRegFieldType(m_type->itemData(item).toInt()), m_sharedLists, this));
    connect(m_type, &QComboBox::currentIndexChanged, m_options, &QStackedWidget::setCurrentIndex);
    return CmnGroupBox(m_options, "Options");
}

QWidget* CCmnRegFieldConfDialog::CreateUsage(const CCmnRegFieldContextDefs& defs)
{
    m_contexts = new CCmnRegFieldContextsCtrl(defs, this);
    m_contexts->SetWhatsThisCtrl(this, "Contexts");
    auto* explanation =
        new CCmnLabel(CmnFill("Tick where the %1 are to show this field:", m_data.contextsWord.toLower()));
    return CmnGroupBox(CmnBoxLayout(ECmnLayoutFlag::Vertical, explanation, m_contexts->Layout()),
                       "Default Field Usage");
}

/// Every page is loaded, and only that of the chosen type saved.
bool CCmnRegFieldConfDialog::ExchangeOptions(CCmnDataExchange* dx, CCmnRegFieldConf& conf)
{
    CmnExchangeEnumComboBox(dx, conf.type, m_type);
    for (int index = 0; index < m_options->count(); ++index) {
        auto* page = static_cast<CCmnRegFieldOptionsPage*>(m_options->widget(index));
        if ((dx->IsLoading() || page == m_options->currentWidget()) && !page->DoDataExchange(dx, conf))
            return false;
    }
    return !dx->IsValidating() || ConfirmType(dx, conf);
}

bool CCmnRegFieldConfDialog::ConfirmType(const CCmnDataExchange* dx, const CCmnRegFieldConf& conf) const
{
    if (conf.ValueKind() == m_field->conf.ValueKind() || !m_data.reg->HasFieldValues(m_field->id))
        return true;
    const QString records = CCmnHtml::FromText(m_data.recordsWord.toLower()).ToString();
    return dx->Warn(CmnFill("Some %1 have a value in this field, which the new type cannot show. Those values stay in "
                            "the file, unless you enter new ones, and show again if you change the type back.",
                            records),
                    {}, {}, {}, m_type);
}
