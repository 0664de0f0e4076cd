#pragma once

#include <QDataStream>
#include <QList>
#include <QString>

/// One entry of the details window's layout. Fields run down a column; a break starts the next column or tab.
struct CCmnRegDetailsItem
{
    enum class EKind : quint8 { Field = 0, ColumnBreak = 1, TabBreak = 2 };

    static CCmnRegDetailsItem Field(int id) { return {EKind::Field, id, {}}; }
    static CCmnRegDetailsItem ColumnBreak() { return {EKind::ColumnBreak, 0, {}}; }
    static CCmnRegDetailsItem TabBreak(const QString& title) { return {EKind::TabBreak, 0, title}; }
    bool operator==(const CCmnRegDetailsItem&) const = default;

    EKind kind = EKind::Field;
    int fieldId = 0;
    QString tabTitle;
};
using CCmnRegDetailsLayout = QList<CCmnRegDetailsItem>;

QDataStream& operator<<(QDataStream& stream, const CCmnRegDetailsItem& item);
QDataStream& operator>>(QDataStream& stream, CCmnRegDetailsItem& item);

class CCmnRegFieldsSettings;

/// The inbuilt fields in the first column, and the user fields in as many further columns and tabs as keep the window
/// small enough for a laptop's screen. When they need further tabs, the prominent ones come first.
CCmnRegDetailsLayout CmnRegAutomaticDetailsLayout(const CCmnRegFieldsSettings& settings);
