#include "output/preview/zoombox.h"

#include "foundation/text/numbertext.h"
#include "widgets/controls/lineedit.h"

namespace {

constexpr double kPercent = 100;
constexpr double kLeastPercent = 1;
constexpr double kMostPercent = 1000;
constexpr int kMostDigits = 4;
constexpr int kBoxCharacters = 7;
constexpr double kPresets[] = {12.5, 25, 50, 100, 125, 150, 200, 400, 800};

QString ShortPercentText(double percent)
{
    return QString::number(percent) + '%';
}

} // namespace

CCmnPrintPreviewZoomFactorValidator::CCmnPrintPreviewZoomFactorValidator(QObject* parent)
    : QDoubleValidator(kLeastPercent, kMostPercent, 1, parent)
{
    // The box writes and reads a decimal point in every locale.
    setLocale(QLocale::c());
    setNotation(StandardNotation);
}

QValidator::State CCmnPrintPreviewZoomFactorValidator::validate(QString& text, int& position) const
{
    QString number = text.endsWith('%') ? text.chopped(1) : text;
    const State state = QDoubleValidator::validate(number, position);
    const qsizetype lengthBeforePoint = text.contains('.') ? text.indexOf('.') : text.size();
    return state == Intermediate && lengthBeforePoint > kMostDigits ? Invalid : state;
}

CCmnComboBox* CmnCreateZoomFactorComboBox(QObject* receiver, const std::function<void()>& slot)
{
    auto* edit = new CCmnLineEdit;
    edit->SetRestoreInvalidInput(true);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setValidator(new CCmnPrintPreviewZoomFactorValidator(edit));

    auto* box = new CCmnComboBox;
    box->setEditable(true);
    box->setMinimumContentsLength(kBoxCharacters);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setLineEdit(edit);
    box->setCompleter(nullptr);
    for (const double preset : kPresets)
        box->addItem(ShortPercentText(preset));

    QObject::connect(edit, &QLineEdit::editingFinished, receiver, slot);
    QObject::connect(box, &QComboBox::activated, receiver, slot);
    QObject::connect(box, &QComboBox::currentIndexChanged, receiver, slot);
    return box;
}

std::optional<double> CmnConfirmZoomFactor(QComboBox* box)
{
    bool isNumber = false;
    const double typed = box->currentText().remove('%').toDouble(&isNumber);
    if (!isNumber || qIsNaN(typed))
        return {};
    const double percent = std::clamp(typed, kLeastPercent, kMostPercent);
    box->setEditText(ShortPercentText(percent));
    return percent / kPercent;
}

void CmnShowZoomFactor(QComboBox* box, double factor)
{
    box->setEditText(CmnPercentText(factor, 1));
}
