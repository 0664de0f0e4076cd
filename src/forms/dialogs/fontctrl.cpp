#include "forms/dialogs/fontctrl.h"

#include "forms/boxes/fontspec.h"
#include "foundation/text/fill.h"
#include "widgets/controls/comboboxes.h"
#include "widgets/dialogs/pagemixin.h"
#include "widgets/layouts/boxlayout.h"

#include <QFontComboBox>
#include <QIntValidator>
#include <QLabel>

namespace {

constexpr int kLargestTypedSize = 999;
constexpr int kFaceBoxCharacters = 14;
constexpr int kSizeBoxCharacters = 3;
constexpr int kStyleBoxCharacters = 8;

/// The styles that the substitute of a missing family can be drawn in.
const QStringList kSubstituteStyles = {"Normal", "Bold", "Italic", "Bold Italic"};
/// What families call their ordinary style. They list their styles in no order: the first is often a bold italic.
const QStringList kPlainStyles = {"Regular", "Normal", "Book", "Roman"};

void SelectOrInsert(QComboBox* box, const QString& text, int position = 0)
{
    if (box->findText(text) < 0)
        box->insertItem(position, text);
    box->setCurrentIndex(box->findText(text));
}

/// Keeps the longest name installed from deciding the width of the window.
void SetWidthInCharacters(QComboBox* box, int characters)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(characters);
}

} // namespace

CCmnFontCtrl::CCmnFontCtrl(QWidget* owner, ECmnFontCtrlOptions options, const QString& name) : CCmnCtrl(owner)
{
    CreateBoxes(options, name);
    SetLayout(CreateLayout(options));
}

void CCmnFontCtrl::CreateBoxes(ECmnFontCtrlOptions options, const QString& name)
{
    const auto toolTip = [&](const QString& text) { return name.isEmpty() ? QString() : CmnFill(text, name); };
    if (options.testFlag(ECmnFontCtrlOption::Face)) {
        m_faceBox = new CCmnFontComboBox;
        m_faceBox->setToolTip(toolTip("The %1 face"));
        m_faceBox->setInsertPolicy(QComboBox::NoInsert);
        SetWidthInCharacters(m_faceBox, kFaceBoxCharacters);
        connect(m_faceBox, &QFontComboBox::currentFontChanged, this, &CCmnFontCtrl::Slot_currentFontChanged);
    }
    if (options.testFlag(ECmnFontCtrlOption::Size)) {
        m_sizeBox = new CCmnComboBox;
        m_sizeBox->setToolTip(toolTip("The %1 size (pts)"));
        m_sizeBox->setMinimumContentsLength(kSizeBoxCharacters);
        connect(m_sizeBox, &QComboBox::currentIndexChanged, this, &CCmnFontCtrl::Slot_currentIndexChanged);
    }
    if (options.testFlag(ECmnFontCtrlOption::Style)) {
        m_styleBox = new CCmnComboBox;
        m_styleBox->setToolTip(toolTip("The %1 style"));
        SetWidthInCharacters(m_styleBox, kStyleBoxCharacters);
        connect(m_styleBox, &QComboBox::currentIndexChanged, this, &CCmnFontCtrl::Slot_currentIndexChanged);
    }
}

QLayout* CCmnFontCtrl::CreateLayout(ECmnFontCtrlOptions options) const
{
    ECmnLayoutFlags row = ECmnLayoutFlag::Horizontal;
    row.setFlag(ECmnLayoutFlag::TrailingStretch, !options.testFlag(ECmnFontCtrlOption::NoTrailingStretch));
    row.setFlag(ECmnLayoutFlag::ZeroMargins, options.testFlag(ECmnFontCtrlOption::ZeroMargins));

    QLabel* unit = m_sizeBox ? new QLabel(" pt ") : nullptr;
    if (!options.testFlag(ECmnFontCtrlOption::TwoRows))
        return CmnBoxLayout(row, m_faceBox, m_sizeBox, unit, m_styleBox);
    return CmnBoxLayout(ECmnLayoutFlag::Vertical | ECmnLayoutFlag::ZeroMargins, CmnBoxLayout(row, m_faceBox),
                        CmnBoxLayout(row, m_sizeBox, unit, m_styleBox));
}

void CCmnFontCtrl::SetFontSpec(const QString& spec)
{
    const CCmnSlotBlocker blocker(this);
    CCmnFontSpec resolved;
    CmnFontFromSpec(spec, &resolved);
    if (m_faceBox)
        SelectOrInsert(m_faceBox, resolved.family);
    if (m_sizeBox)
        FillSizes(resolved.size);
    if (m_styleBox) {
        FillStyles();
        SelectOrInsert(m_styleBox, resolved.style);
    }
}

QString CCmnFontCtrl::FontSpec() const
{
    CCmnFontSpec spec;
    spec.family = Family();
    spec.size = m_sizeBox ? m_sizeBox->currentText().toInt() : 0;
    spec.style = m_styleBox ? m_styleBox->currentText() : QString();
    return spec.ToString();
}

bool CCmnFontCtrl::DoDataExchange(CCmnDataExchange* dx, QString& spec)
{
    if (dx->IsSaving())
        spec = FontSpec();
    else
        SetFontSpec(spec);
    return true;
}

void CCmnFontCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const
{
    for (QWidget* box : std::initializer_list<QWidget*>{m_faceBox, m_sizeBox, m_styleBox}) {
        if (box)
            page->ApplyWhatsThis(box, key);
    }
}

QString CCmnFontCtrl::Family() const
{
    return m_faceBox ? m_faceBox->itemText(m_faceBox->currentIndex()) : QString();
}

void CCmnFontCtrl::FillSizes(int size)
{
    if (m_faceBox)
        CmnFillFontSizeComboBox(m_sizeBox, QFont(Family()), size);
    else
        CmnFillComboBoxWithSizes(m_sizeBox, QFontDatabase::standardSizes(), true, size);
    if (m_sizeBox->isEditable() && !m_sizeBox->validator())
        m_sizeBox->setValidator(new QIntValidator(1, kLargestTypedSize, m_sizeBox));

    int position = 0;
    while (position < m_sizeBox->count() && m_sizeBox->itemText(position).toInt() < size)
        ++position;
    if (size > 0)
        SelectOrInsert(m_sizeBox, QString::number(size), position);
}

void CCmnFontCtrl::FillStyles()
{
    const QString previous = m_styleBox->currentText();
    CmnFillFontStyleComboBox(m_styleBox, QFont(Family()));
    if (m_styleBox->count() == 0)
        m_styleBox->addItems(kSubstituteStyles);
    for (const QString& style : QStringList{previous} + kPlainStyles) {
        if (const int index = m_styleBox->findText(style); index >= 0)
            return m_styleBox->setCurrentIndex(index);
    }
}

void CCmnFontCtrl::Slot_currentFontChanged()
{
    if (AreSlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(this);
    if (m_styleBox)
        FillStyles();
    if (m_sizeBox)
        FillSizes(m_sizeBox->currentText().toInt());
    emit SignalFontChanged();
}

void CCmnFontCtrl::Slot_currentIndexChanged()
{
    if (AreSlotsBlocked())
        return;
    const CCmnSlotBlocker blocker(this);
    emit SignalFontChanged();
}
