#include "registerui/fields/optionspages.h"

#include "nameditems/typedlistctrl.h"
#include "registerui/fieldeditor.h"
#include "widgets/choosers/enumcombos.h"
#include "widgets/controls/factories.h"
#include "widgets/controls/label.h"
#include "widgets/exchange/exchange.h"
#include "widgets/layouts/geometry.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace {

using CDialog = CCmnTabOrDialogOrPanelOrPageMixin;
using EFlag = ECmnRegFieldConfFlag;

QSpinBox* NewWidthBox()
{
    QSpinBox* box = CmnNewSpinBox(1, CCmnRegFieldConf::kMaxWidth);
    box->setSuffix(" characters");
    return box;
}

class CTextPage : public CCmnRegFieldOptionsPage
{
public:
    CTextPage(const QStringList& sharedLists, CDialog* dialog) : CCmnRegFieldOptionsPage(dialog)
    {
        m_listName->setEditable(true);
        m_listName->setInsertPolicy(QComboBox::NoInsert);
        m_listName->addItems(sharedLists);
        m_listName->setEnabled(false);
        CmnSetMinimumWidthInChars(m_listName, 24);
        Form()->addRow(m_shared, m_listName);
        dialog->ApplyWhatsThis(m_shared, "SharedList");
        dialog->ApplyWhatsThis(m_listName, "SharedList");

        // A field has one list or the other.
        connect(m_private, &QCheckBox::toggled, this,
                [this](bool on) { m_shared->setChecked(m_shared->isChecked() && !on); });
        connect(m_shared, &QCheckBox::toggled, this, [this](bool on) {
            m_private->setChecked(m_private->isChecked() && !on);
            m_listName->setEnabled(on);
        });
    }

    bool DoDataExchange(CCmnDataExchange* dx, CCmnRegFieldConf& conf) override
    {
        CmnExchangeSpinBoxInt(dx, conf.width, m_width);
        CmnExchangeTextCaseComboBox(dx, conf.textCase, m_case);
        CmnExchangeCheckBoxFlag(dx, conf.flags, m_wrap, EFlag::WordWrap);
        CmnExchangeCheckBoxFlag(dx, conf.flags, m_private, EFlag::PrivateDropdownList);
        CmnExchangeCheckBoxFlag(dx, conf.flags, m_shared, EFlag::SharedDropdownList);
        ECmnExchangeFlags flags = ECmnExchangeFlag::Trim;
        flags.setFlag(ECmnExchangeFlag::Required, m_shared->isChecked());
        return CmnExchangeLineEdit(dx, conf.sharedListName, m_listName->lineEdit(), flags, "Shared dropdown list");
    }

private:
    QSpinBox* m_width = Add("Width:", NewWidthBox(), "Width");
    QComboBox* m_case = Add("Text case:", CmnNewTextCaseComboBox(), "TextCase");
    QCheckBox* m_wrap = Add({}, new CCmnCheckBox("Word wrap"), "WordWrap");
    QCheckBox* m_private = Add({}, new CCmnCheckBox("Private dropdown list"), "PrivateList");
    QCheckBox* m_shared = new CCmnCheckBox("Shared dropdown list:");
    QComboBox* m_listName = new CCmnComboBox;
};

class CMultilinePage : public CCmnRegFieldOptionsPage
{
public:
    explicit CMultilinePage(CDialog* dialog) : CCmnRegFieldOptionsPage(dialog) {}

    bool DoDataExchange(CCmnDataExchange* dx, CCmnRegFieldConf& conf) override
    {
        return CmnExchangeSpinBoxInt(dx, conf.width, m_width) && CmnExchangeSpinBoxInt(dx, conf.lines, m_lines) &&
               CmnExchangeCheckBoxFlag(dx, conf.flags, m_labelAbove, EFlag::LabelAbove) &&
               CmnExchangeCheckBoxFlag(dx, conf.flags, m_paragraphs, EFlag::FormatParagraphs);
    }

private:
    QSpinBox* m_width = Add("Width:", NewWidthBox(), "Width");
    QSpinBox* m_lines = Add("Lines:", CmnNewSpinBox(1, CCmnRegFieldConf::kMaxLines), "Lines");
    QCheckBox* m_labelAbove = Add({}, new CCmnCheckBox("Label above"), "LabelAbove");
    QCheckBox* m_paragraphs = Add({}, new CCmnCheckBox("Format paragraphs"), "FormatParagraphs");
};

/// For the types whose only option is a default value, and the base for those that have more.
class CDefaultValuePage : public CCmnRegFieldOptionsPage
{
public:
    CDefaultValuePage(ECmnRegFieldType type, CDialog* dialog) : CCmnRegFieldOptionsPage(dialog), m_type(type) {}

    bool DoDataExchange(CCmnDataExchange* dx, CCmnRegFieldConf& conf) override
    {
        const ECmnDataType kind = CmnRegValueKind(m_type);
        if (dx->IsLoading()) {
            m_default->Load(conf.defaultValue.kind == kind ? conf.defaultValue.value : QVariant());
            return true;
        }
        QVariant value;
        const bool ok = m_default->Save(dx, value);
        conf.defaultValue = value.isValid() ? CCmnValue(kind, value) : CCmnValue();
        return ok;
    }

protected:
    std::unique_ptr<CCmnRegFieldEditor> AddEditor(const QString& name)
    {
        auto editor = CCmnRegFieldEditor::Create(CCmnRegFieldConf(m_type), name);
        Add(name + ':', editor->Widget(), name);
        return editor;
    }

    const ECmnRegFieldType m_type;
    const std::unique_ptr<CCmnRegFieldEditor> m_default = AddEditor("Default");
};

class CNumberPage : public CDefaultValuePage
{
public:
    CNumberPage(ECmnRegFieldType type, CDialog* dialog) : CDefaultValuePage(type, dialog)
    {
        if (type == ECmnRegFieldType::Integer)
            return;
        m_precision = Add(
            "Decimal places:", CmnNewSpinBox(CCmnRegFieldConf::kAutomaticPrecision, CCmnRegFieldConf::kMaxPrecision),
            "Precision");
        m_precision->setSpecialValueText("As needed");
    }

    bool DoDataExchange(CCmnDataExchange* dx, CCmnRegFieldConf& conf) override
    {
        if (m_precision)
            CmnExchangeSpinBoxInt(dx, conf.precision, m_precision);
        // The limits of another type mean nothing here.
        const bool ownLimits = conf.type == m_type;
        return CDefaultValuePage::DoDataExchange(dx, conf) && ExchangeLimit(dx, conf.minimum, *m_minimum, ownLimits) &&
               ExchangeLimit(dx, conf.maximum, *m_maximum, ownLimits) && (!dx->IsValidating() || Validate(dx, conf));
    }

private:
    bool ExchangeLimit(CCmnDataExchange* dx, std::optional<double>& limit, CCmnRegFieldEditor& editor, bool shown) const
    {
        QVariant value;
        if (dx->IsLoading()) {
            if (limit && shown)
                value =
                    m_type == ECmnRegFieldType::Integer ? QVariant(QString::number(*limit, 'f', 0)) : QVariant(*limit);
            editor.Load(value);
            return true;
        }
        const bool ok = editor.Save(dx, value);
        limit = value.isValid() ? std::optional(value.toDouble()) : std::nullopt;
        return ok;
    }

    bool Validate(const CCmnDataExchange* dx, const CCmnRegFieldConf& conf) const
    {
        if (conf.minimum && conf.maximum && *conf.minimum > *conf.maximum)
            return dx->FailNoSelect("The maximum must not be less than the minimum.", {}, {}, {}, m_maximum->Widget());
        const double initial = conf.defaultValue.value.toDouble();
        if (conf.defaultValue.value.isValid() &&
            (initial < conf.minimum.value_or(initial) || initial > conf.maximum.value_or(initial)))
            return dx->FailNoSelect("The default must lie between the minimum and the maximum.", {}, {}, {},
                                    m_default->Widget());
        return true;
    }

    const std::unique_ptr<CCmnRegFieldEditor> m_minimum = AddEditor("Minimum");
    const std::unique_ptr<CCmnRegFieldEditor> m_maximum = AddEditor("Maximum");
    QSpinBox* m_precision = nullptr;
};

class CChoicePage : public CCmnRegFieldOptionsPage
{
public:
    explicit CChoicePage(CDialog* dialog) : CCmnRegFieldOptionsPage(dialog)
    {
        using enum ECmnNamedItemsFlag;
        m_choices = new CChoicesCtrl(this, {}, {}, "Choice", Add | Delete | Rename | UpDown | Tag | TwoColumns,
                                     CChoicesCtrl::kNoLimit, {.tag = "Set Default", .untag = "Clear Default"},
                                     CreateSelectViaRow(dialog));
        m_choices->SetWhatsThisCtrl(dialog, "EnumCtrl");
        m_choices->ListWidget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        Form()->addRow(new CCmnLabel("Choices (a star marks the default):"));
        Form()->addRow(m_choices->Layout());
    }

    bool DoDataExchange(CCmnDataExchange* dx, CCmnRegFieldConf& conf) override
    {
        if (dx->IsLoading()) {
            m_selectVia->setCurrentIndex(m_selectVia->findData(conf.Has(EFlag::ChoiceRadioButtons)));
            CChoicesCtrl::TList list;
            for (const QString& choice : std::as_const(conf.choices))
                list.Add(choice, 0);
            list.SetTaggedIndex(conf.defaultChoice);
            m_choices->Load(list);
            return true;
        }
        conf.choices = m_choices->List().Names();
        conf.defaultChoice = m_choices->List().TaggedIndex();
        conf.flags.setFlag(EFlag::ChoiceRadioButtons, m_selectVia->currentData().toBool());
        return !dx->IsValidating() || !conf.choices.isEmpty() ||
               dx->FailNoSelect("Please add at least one choice.", {}, {}, {}, m_choices->ListWidget());
    }

private:
    using CChoicesCtrl = TCmnNamedItemsUnsortedListCtrl<int>;

    /// Below the buttons: how the details window offers the choices.
    QLayout* CreateSelectViaRow(CDialog* dialog)
    {
        m_selectVia->addItem("Dropdown list", false);
        m_selectVia->addItem("Radio buttons", true);
        dialog->ApplyWhatsThis(m_selectVia, "SelectVia");
        auto* row = new QHBoxLayout;
        row->addWidget(CmnNewBuddyLabel("Select via:", m_selectVia));
        row->addWidget(m_selectVia, 1);
        return row;
    }

    QComboBox* m_selectVia = new CCmnComboBox;
    CChoicesCtrl* m_choices;
};

} // namespace

CCmnRegFieldOptionsPage* CCmnRegFieldOptionsPage::Create(ECmnRegFieldType type, const QStringList& sharedLists,
                                                         CDialog* dialog)
{
    switch (type) {
    case ECmnRegFieldType::Text: return new CTextPage(sharedLists, dialog);
    case ECmnRegFieldType::MultilineText: return new CMultilinePage(dialog);
    case ECmnRegFieldType::Choice: return new CChoicePage(dialog);
    case ECmnRegFieldType::Boolean:
    case ECmnRegFieldType::Date: return new CDefaultValuePage(type, dialog);
    default: return new CNumberPage(type, dialog);
    }
}

CCmnRegFieldOptionsPage::CCmnRegFieldOptionsPage(CDialog* dialog) : m_dialog(dialog), m_form(new QFormLayout(this))
{
    m_form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
}

void CCmnRegFieldOptionsPage::AddRow(const QString& caption, QWidget* widget, const QString& whatsThisId)
{
    if (caption.isEmpty())
        m_form->addRow(widget);
    else
        m_form->addRow(CmnNewBuddyLabel(caption, widget), widget);
    m_dialog->ApplyWhatsThis(widget, whatsThisId);
}
