#pragma once

#include <QSet>
#include <QStringList>

class QAction;
class QWidget;

// Captions are written without "&" markers and receive them here, unique within one menu or one container.
// A caption that has a marker keeps it; one for which no character is left stays without.

/// The characters that can become accelerators.
QString CmnAcceleratorCharacters();

/// The captions with markers added. Those in `neighbours` are not handed out.
QStringList CmnAssignAccelerators(const QStringList& captions, const QStringList& neighbours = {});
/// Marks captions that have no marker, at the least total cost: first characters, then word initials, then the rest.
QStringList CmnAssignNewAccelerators(const QStringList& captions, const QSet<QChar>& available);
bool CmnHasUniqueAccelerators(const QStringList& captions);
/// The caption that shows the text as it is: with every "&" doubled.
QString CmnLiteralCaption(QString text);
/// The caption without its marker; "&&" stays.
QString CmnRemoveAccelerator(QString caption);

/// For a menu bar or a menu, and every menu below it.
void CmnAssignMenuAccelerators(QWidget* menu);
void CmnAssignActionAccelerators(const QList<QAction*>& actions);

/// Keeps a widget whose text changes, such as a button that shows a value, from receiving an accelerator.
void CmnExemptFromAccelerators(QWidget* widget);

/// For the labels with a buddy, the checkable group boxes and the buttons (not tool buttons) inside the container.
/// `neighbours` are the captions shown along with them.
void CmnAssignDialogAccelerators(QWidget* container, const QStringList& neighbours = {});
void CmnAssignWidgetListAccelerators(const QList<QWidget*>& widgets, const QStringList& neighbours = {});
