#pragma once

#include <QStyledItemDelegate>

enum class ECmnDisplayFlag {
    /// The text is right-aligned in a box at least as wide as the width template.
    ReserveWidth = 1,
    Percent = 2,
    Thousands = 4,
    Fraction = 8,
};
using ECmnDisplayFlags = QFlags<ECmnDisplayFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnDisplayFlags)

/// Formats numbers and paints a cell as one line of text, with the colour, hatch and trailing picture that the model
/// gives under kCmnHighlightRole. The view's own icon and check state are not drawn.
class CCmnStyledItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void SetDisplayFlags(ECmnDisplayFlags flags) { m_flags = flags; }
    void SetWidthTemplate(const QString& text) { m_widthTemplate = text; }
    void SetPercentDecimals(int decimals) { m_percentDecimals = decimals; }
    void SetNumberDecimals(int decimals) { m_numberDecimals = decimals; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
    virtual QString DisplayedText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    /// Returns whether the text fitted without being elided.
    bool DrawItemText(QPainter* painter, const QStyleOptionViewItem& option, const QRect& textRect,
                      const QPixmap& pixmap) const;

private:
    ECmnDisplayFlags m_flags;
    QString m_widthTemplate;
    int m_percentDecimals = 2;
    int m_numberDecimals = 3;
};
