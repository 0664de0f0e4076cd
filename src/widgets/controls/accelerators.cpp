#include "widgets/controls/accelerators.h"

#include "foundation/text/textutils.h"
#include "widgets/controls/assignmentsolver.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTextDocument>
#include <QToolButton>

namespace {

constexpr char kExemptProperty[] = "exemptFromAccelerators";

// What each kind of place costs, against 1 for a caption's first character.
constexpr double kCapitalisedInitialWeight = 50;
constexpr double kInitialWeight = 2500;
constexpr double kInnerWeight = 125000;

/// Where the "&" of the caption's marker stands, or -1.
qsizetype MarkerPosition(const QString& caption)
{
    for (qsizetype i = caption.indexOf('&'); i >= 0 && i + 1 < caption.size(); i = caption.indexOf('&', i + 2)) {
        if (caption[i + 1] != '&')
            return i;
    }
    return -1;
}

/// In upper case; the null character when the caption has no marker.
QChar Accelerator(const QString& caption)
{
    const qsizetype marker = MarkerPosition(caption);
    return marker < 0 ? QChar() : caption[marker + 1].toUpper();
}

QSet<QChar> CharactersOf(const QString& text)
{
    return {text.begin(), text.end()};
}

/// Unlike QString::toUpper, this keeps every character at its position.
QString UpperInPlace(QString text)
{
    for (QChar& character : text)
        character = character.toUpper();
    return text;
}

double Cost(const QString& caption, QChar character, double weight)
{
    const QString upper = UpperInPlace(caption);
    if (upper.startsWith(character))
        return weight;
    if (const int blank = CmnFindCharPair(caption, ' ', character); blank >= 0)
        return blank + kCapitalisedInitialWeight * weight;
    if (const int blank = CmnFindCharPair(upper, ' ', character); blank >= 0)
        return blank + kInitialWeight * weight;
    const qsizetype position = upper.indexOf(character);
    return position < 0 ? CCmnAssignmentSolver::kForbidden : double(position) + kInnerWeight * weight;
}

std::vector<double> Costs(const QString& caption, const QList<QChar>& columns)
{
    const QString upper = UpperInPlace(caption);
    const auto candidates = std::ranges::count_if(columns, [&](QChar character) { return upper.contains(character); });
    std::vector<double> costs;
    for (const QChar character : columns)
        costs.push_back(Cost(caption, character, double(candidates) / double(columns.size())));
    return costs;
}

QString Marked(QString caption, QChar character)
{
    const QString upper = UpperInPlace(caption);
    const int blank = upper.startsWith(character) ? -1 : CmnFindCharPair(upper, ' ', character);
    return caption.insert(blank >= 0 ? blank + 1 : upper.indexOf(character), '&');
}

/// The name of the property that holds the widget's caption; null for a widget that takes no accelerator.
const char* CaptionProperty(const QWidget* widget)
{
    if (widget->property(kExemptProperty).toBool())
        return nullptr;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A marker could land inside a tag.
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        return label->buddy() && !rich ? "text" : nullptr;
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->isCheckable() ? "title" : nullptr;
    return qobject_cast<const QAbstractButton*>(widget) && !qobject_cast<const QToolButton*>(widget) ? "text" : nullptr;
}

template<class Kind>
void AppendDescendants(const QWidget* container, QList<QWidget*>& widgets)
{
    for (Kind* widget : container->findChildren<Kind*>())
        widgets << widget;
}

} // namespace

QString CmnAcceleratorCharacters()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

QStringList CmnAssignAccelerators(const QStringList& captions, const QStringList& neighbours)
{
    QSet<QChar> available = CharactersOf(CmnAcceleratorCharacters());
    for (const QString& caption : captions + neighbours)
        available.remove(Accelerator(caption));

    const auto hasMarker = [](const QString& caption) { return MarkerPosition(caption) >= 0; };
    QStringList unmarked = captions;
    unmarked.removeIf(hasMarker);
    QStringList marked = CmnAssignNewAccelerators(unmarked, available);

    QStringList result;
    for (const QString& caption : captions)
        result << (hasMarker(caption) ? caption : marked.takeFirst());
    return result;
}

QStringList CmnAssignNewAccelerators(const QStringList& captions, const QSet<QChar>& available)
{
    QList<QChar> columns = (CharactersOf(UpperInPlace(captions.join(QString()))) & available).values();
    std::sort(columns.begin(), columns.end());

    CCmnAssignmentSolver::Matrix costs;
    for (const QString& caption : captions)
        costs.push_back(Costs(caption, columns));

    QStringList result = captions;
    for (const auto& [row, column] : CCmnAssignmentSolver::Solve(costs))
        result[row] = Marked(captions[row], columns[column]);
    return result;
}

bool CmnHasUniqueAccelerators(const QStringList& captions)
{
    QSet<QChar> available = CharactersOf(CmnAcceleratorCharacters());
    return std::ranges::all_of(captions, [&](const QString& caption) {
        return MarkerPosition(caption) < 0 || available.remove(Accelerator(caption));
    });
}

QString CmnLiteralCaption(QString text)
{
    return text.replace('&', "&&");
}

QString CmnRemoveAccelerator(QString caption)
{
    const qsizetype marker = MarkerPosition(caption);
    return marker < 0 ? caption : caption.remove(marker, 1);
}

void CmnAssignMenuAccelerators(QWidget* menu)
{
    for (const QMenu* submenu : menu->findChildren<QMenu*>())
        CmnAssignActionAccelerators(submenu->actions());
    CmnAssignActionAccelerators(menu->actions());
}

void CmnAssignActionAccelerators(const QList<QAction*>& actions)
{
    QList<QAction*> captioned;
    QStringList captions;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        if (QMenu* submenu = QMenu::menuInAction(action))
            CmnAssignMenuAccelerators(submenu);
        if (!action->text().isEmpty()) {
            captioned << action;
            captions << action->text();
        }
    }
    for (const QString& caption : CmnAssignAccelerators(captions))
        captioned.takeFirst()->setText(caption);
}

void CmnExemptFromAccelerators(QWidget* widget)
{
    widget->setProperty(kExemptProperty, true);
}

void CmnAssignDialogAccelerators(QWidget* container, const QStringList& neighbours)
{
    QList<QWidget*> widgets;
    AppendDescendants<QLabel>(container, widgets);
    AppendDescendants<QGroupBox>(container, widgets);
    AppendDescendants<QAbstractButton>(container, widgets);
    CmnAssignWidgetListAccelerators(widgets, neighbours);
}

void CmnAssignWidgetListAccelerators(const QList<QWidget*>& widgets, const QStringList& neighbours)
{
    QList<QWidget*> captioned;
    QStringList captions;
    for (QWidget* widget : widgets) {
        const char* property = CaptionProperty(widget);
        if (const QString caption = property ? widget->property(property).toString() : QString(); !caption.isEmpty()) {
            captioned << widget;
            captions << caption;
        }
    }
    for (const QString& caption : CmnAssignAccelerators(captions, neighbours)) {
        QWidget* widget = captioned.takeFirst();
        widget->setProperty(CaptionProperty(widget), caption);
    }
}
