#include "registerui/fieldeditor.h"

#include "foundation/containers/stringindex.h"
#include "foundation/dates/date.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/streams/datastream.h"
#include "register/rendition.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/factories.h"
#include "widgets/controls/lineedit.h"
#include "widgets/exchange/exchange.h"
#include "widgets/layouts/geometry.h"

#include <QButtonGroup>
#include <QCompleter>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>

#include <cmath>

namespace {

constexpr int kNumberWidth = 10;

class CTextEditor : public CCmnRegFieldEditor
{
public:
    CTextEditor(const CCmnRegFieldConf& conf, const CCmnStringIndex* lookupList)
    {
        if (lookupList)
            CreateDropdown(lookupList->Texts());
        else
            m_edit = new CCmnLineEdit;
        CmnSetMinimumWidthInChars(Widget(), conf.width);
    }
    QWidget* Widget() const override { return m_dropdown ? static_cast<QWidget*>(m_dropdown) : m_edit; }

protected:
    void Show(const QVariant& value) override
    {
        if (m_dropdown)
            m_dropdown->setCurrentIndex(m_dropdown->findText(value.toString()));
        m_edit->setText(value.toString());
        m_edit->setCursorPosition(0);
    }
    QString ShownText() const override { return m_edit->text(); }
    bool Read(CCmnDataExchange*, QVariant& value) override
    {
        value = ShownText().trimmed();
        return true;
    }

private:
    /// Nothing here may measure every text: an imported field can hold as many as there are records.
    void CreateDropdown(const QStringList& texts)
    {
        m_dropdown = new CCmnComboBox;
        m_dropdown->setEditable(true);
        m_dropdown->setInsertPolicy(QComboBox::NoInsert);
        m_dropdown->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        m_dropdown->setMinimumContentsLength(1);
        static_cast<QListView*>(m_dropdown->view())->setUniformItemSizes(true);
        m_dropdown->setModel(new QStringListModel(texts, m_dropdown));
        // Completing in line would turn a typed "Black" into "Black and Tan".
        m_dropdown->completer()->setCompletionMode(QCompleter::PopupCompletion);
        m_edit = m_dropdown->lineEdit();
        m_edit->setMaxLength(int(kCmnMostTextCharacters));
    }

    QComboBox* m_dropdown = nullptr;
    QLineEdit* m_edit = nullptr;
};

class CMultilineEditor : public CCmnRegFieldEditor
{
public:
    CMultilineEditor(const CCmnRegFieldConf& conf, const QString& caption) : m_caption(caption)
    {
        m_edit->setAcceptRichText(false);
        m_edit->setTabChangesFocus(true);
        if (!conf.Has(ECmnRegFieldConfFlag::FormatParagraphs))
            m_edit->setLineWrapMode(QTextEdit::NoWrap);
        CmnSetMinimumWidthInChars(m_edit, conf.width);
        CmnSetFixedHeightInLines(m_edit, conf.lines);
    }
    QWidget* Widget() const override { return m_edit; }

protected:
    void Show(const QVariant& value) override { m_edit->setPlainText(value.toString()); }
    QString ShownText() const override { return m_edit->toPlainText(); }
    bool Read(CCmnDataExchange* dx, QVariant& value) override
    {
        QString text;
        const bool ok = CmnExchangeTextEdit(dx, text, m_edit, {}, m_caption);
        value = text;
        return ok;
    }

private:
    QTextEdit* m_edit = new CCmnTextEdit;
    QString m_caption;
};

/// For Choice and Boolean fields.
class CChoiceEditor : public CCmnRegFieldEditor
{
public:
    explicit CChoiceEditor(const CCmnRegFieldConf& conf)
    {
        m_box->addItem({});
        if (conf.type == ECmnRegFieldType::Boolean) {
            m_box->addItem(conf.trueLabel, true);
            m_box->addItem(conf.falseLabel, false);
            return;
        }
        for (const QString& choice : conf.choices)
            m_box->addItem(choice, choice);
    }
    QWidget* Widget() const override { return m_box; }

protected:
    /// A value that is no longer among the choices stays on offer.
    void Show(const QVariant& value) override
    {
        if (value.isValid() && m_box->findData(value) < 0)
            m_box->addItem(value.toString(), value);
        m_box->setCurrentIndex(value.isValid() ? m_box->findData(value) : 0);
    }
    QString ShownText() const override { return m_box->currentText(); }
    bool Read(CCmnDataExchange*, QVariant& value) override
    {
        value = m_box->currentData();
        return true;
    }

private:
    QComboBox* m_box = new CCmnComboBox;
};

/// For Choice fields that are filled in by radio buttons: one for no value, then one for each choice.
class CChoiceRadioEditor : public CCmnRegFieldEditor
{
public:
    explicit CChoiceRadioEditor(const CCmnRegFieldConf& conf)
    {
        m_grid->setContentsMargins({});
        AddButton("Not set", {});
        for (const QString& choice : conf.choices)
            AddButton(CmnLiteralCaption(choice), choice);
        m_widget->setFocusProxy(m_group->buttons().constFirst());
    }
    QWidget* Widget() const override { return m_widget; }

protected:
    /// A value that is no longer among the choices stays on offer.
    void Show(const QVariant& value) override
    {
        const qsizetype index = m_values.indexOf(value.isValid() ? value : QVariant());
        (index < 0 ? AddButton(CmnLiteralCaption(value.toString()), value) : m_group->button(int(index)))
            ->setChecked(true);
    }
    /// Empty for no value.
    QString ShownText() const override { return m_values.value(m_group->checkedId()).toString(); }
    bool Read(CCmnDataExchange*, QVariant& value) override
    {
        value = m_values.value(m_group->checkedId());
        return true;
    }

private:
    static constexpr int kColumns = 3;

    QAbstractButton* AddButton(const QString& caption, const QVariant& value)
    {
        const int id = int(m_values.size());
        auto* button = new CCmnRadioButton(caption);
        m_group->addButton(button, id);
        m_grid->addWidget(button, id / kColumns, id % kColumns);
        m_values.append(value);
        return button;
    }

    QWidget* m_widget = new CCmnWidget;
    QGridLayout* m_grid = new QGridLayout(m_widget);
    QButtonGroup* m_group = new QButtonGroup(m_widget);
    QVariantList m_values; ///< By the id of the button.
};

/// For Integer, Number and Date fields, which are typed in as they are shown.
class CParsingEditor : public CCmnRegFieldEditor
{
public:
    CParsingEditor(const CCmnRegFieldConf& conf, const QString& caption) : m_conf(conf), m_caption(caption)
    {
        CmnSetMinimumWidthInChars(m_edit, kNumberWidth);
        if (conf.type == ECmnRegFieldType::Date)
            m_edit->setPlaceholderText(QString(CmnSystemSettingsConst()->inputDateFormat).remove('[').remove(']'));
    }
    QWidget* Widget() const override { return m_edit; }

protected:
    void Show(const QVariant& value) override { m_edit->setText(CmnRegRenderValue(value, m_conf).plainText); }
    QString ShownText() const override { return m_edit->text(); }
    bool Read(CCmnDataExchange* dx, QVariant& value) override
    {
        switch (m_conf.type) {
        case ECmnRegFieldType::Integer: return ReadInteger(dx, value);
        case ECmnRegFieldType::Number: return ReadNumber(dx, value);
        default: return ReadDate(dx, value);
        }
    }

private:
    bool ReadInteger(CCmnDataExchange* dx, QVariant& value) const
    {
        constexpr double kLargest = std::numeric_limits<int>::max();
        const auto limit = [&](double wanted) { return qint64(std::clamp(wanted, -kLargest, kLargest)); };
        qint64 number = 0;
        const bool ok =
            CmnExchangeLineEditInt(dx, number, m_edit, ECmnExchangeFlag::CheckMinimum | ECmnExchangeFlag::CheckMaximum,
                                   0, limit(std::ceil(m_conf.minimum.value_or(-kLargest))),
                                   limit(std::floor(m_conf.maximum.value_or(kLargest))), m_caption);
        value = int(number);
        return ok;
    }

    bool ReadNumber(CCmnDataExchange* dx, QVariant& value) const
    {
        ECmnExchangeFlags flags;
        flags.setFlag(ECmnExchangeFlag::CheckMinimum, m_conf.minimum.has_value());
        flags.setFlag(ECmnExchangeFlag::CheckMaximum, m_conf.maximum.has_value());
        constexpr double kLargest = std::numeric_limits<double>::max();
        double number = 0;
        const bool ok =
            CmnExchangeLineEditDouble(dx, number, m_edit, flags, m_caption, m_conf.precision, 0,
                                      m_conf.minimum.value_or(-kLargest), m_conf.maximum.value_or(kLargest));
        value = number;
        return ok;
    }

    bool ReadDate(CCmnDataExchange* dx, QVariant& value) const
    {
        CCmnDate date;
        const bool ok = CmnExchangeDate(dx, date, m_edit, {}, {}, m_caption);
        value = QVariant::fromValue(date);
        return ok;
    }

    CCmnRegFieldConf m_conf;
    QString m_caption;
    QLineEdit* m_edit = new CCmnLineEdit;
};

/// Keeps a spin box empty once the user has emptied it, where it would bring its last number back.
class CStayEmptyFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
        auto* box = static_cast<QDoubleSpinBox*>(watched);
        if ((event->type() == QEvent::FocusOut || key == Qt::Key_Return || key == Qt::Key_Enter) &&
            box->cleanText().isEmpty())
            box->clear();
        return false;
    }
};

class CPercentageEditor : public CCmnRegFieldEditor
{
public:
    explicit CPercentageEditor(const CCmnRegFieldConf& conf)
        : m_box(CmnNewPercentSpinBox(conf.precision == conf.kAutomaticPrecision ? kDecimals : conf.precision, nullptr,
                                     kStep, conf.minimum.value_or(-kLargest), conf.maximum.value_or(kLargest)))
    {
        m_box->installEventFilter(new CStayEmptyFilter(m_box));
    }
    QWidget* Widget() const override { return m_box; }

protected:
    void Show(const QVariant& value) override
    {
        m_box->setValue(value.toDouble() * 100);
        if (!value.isValid())
            m_box->clear();
    }
    QString ShownText() const override { return m_box->cleanText(); }
    bool Read(CCmnDataExchange*, QVariant& value) override
    {
        m_box->interpretText();
        value = float(m_box->value() / 100);
        return true;
    }

private:
    static constexpr int kDecimals = 2;
    static constexpr double kStep = 0.01;
    static constexpr double kLargest = 100;

    QDoubleSpinBox* m_box;
};

} // namespace

std::unique_ptr<CCmnRegFieldEditor> CCmnRegFieldEditor::Create(const CCmnRegFieldConf& conf, const QString& caption,
                                                               const CCmnStringIndex* lookupList)
{
    switch (conf.type) {
    case ECmnRegFieldType::Text: return std::make_unique<CTextEditor>(conf, lookupList);
    case ECmnRegFieldType::MultilineText: return std::make_unique<CMultilineEditor>(conf, caption);
    case ECmnRegFieldType::Boolean: return std::make_unique<CChoiceEditor>(conf);
    case ECmnRegFieldType::Choice:
        if (conf.Has(ECmnRegFieldConfFlag::ChoiceRadioButtons))
            return std::make_unique<CChoiceRadioEditor>(conf);
        return std::make_unique<CChoiceEditor>(conf);
    case ECmnRegFieldType::Percentage: return std::make_unique<CPercentageEditor>(conf);
    default: return std::make_unique<CParsingEditor>(conf, caption);
    }
}

void CCmnRegFieldEditor::Load(const QVariant& value)
{
    Show(value);
    m_loadedValue = value;
    m_loadedText = ShownText();
}

bool CCmnRegFieldEditor::Save(CCmnDataExchange* dx, QVariant& value)
{
    value = IsChanged() ? QVariant() : m_loadedValue;
    return !IsChanged() || ShownText().trimmed().isEmpty() || Read(dx, value);
}
