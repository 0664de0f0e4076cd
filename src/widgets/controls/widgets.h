#pragma once

#include "widgets/controls/slotblocking.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

/// A Qt widget class, with all its constructors, joined with the slot-blocking counter.
/// The classes with behaviour of their own are in label.h, lineedit.h, buttons.h, menu.h and itemviews.h.
template<class QtWidget>
class TCmnWidget : public QtWidget, public CCmnSlotBlockingMixin
{
public:
    using QtWidget::QtWidget;
};

using CCmnCheckBox = TCmnWidget<QCheckBox>;
using CCmnComboBox = TCmnWidget<QComboBox>;
using CCmnDialogButtonBox = TCmnWidget<QDialogButtonBox>;
using CCmnDoubleSpinBox = TCmnWidget<QDoubleSpinBox>;
using CCmnFrame = TCmnWidget<QFrame>;
using CCmnGroupBox = TCmnWidget<QGroupBox>;
using CCmnListWidget = TCmnWidget<QListWidget>;
using CCmnSlider = TCmnWidget<QSlider>;
using CCmnSpinBox = TCmnWidget<QSpinBox>;
using CCmnSplitter = TCmnWidget<QSplitter>;
using CCmnStackedWidget = TCmnWidget<QStackedWidget>;
using CCmnTabWidget = TCmnWidget<QTabWidget>;
using CCmnTextEdit = TCmnWidget<QTextEdit>;
using CCmnToolButton = TCmnWidget<QToolButton>;
using CCmnWidget = TCmnWidget<QWidget>;

// For the rarer ones, include the Qt header as well.
using CCmnDateEdit = TCmnWidget<class QDateEdit>;
using CCmnDial = TCmnWidget<class QDial>;
using CCmnDockWidget = TCmnWidget<class QDockWidget>;
using CCmnFontComboBox = TCmnWidget<class QFontComboBox>;
using CCmnGraphicsScene = class QGraphicsScene;
using CCmnGraphicsView = TCmnWidget<class QGraphicsView>;
using CCmnPlainTextEdit = TCmnWidget<class QPlainTextEdit>;
using CCmnProgressBar = TCmnWidget<class QProgressBar>;
using CCmnScrollBar = TCmnWidget<class QScrollBar>;
using CCmnStatusBar = TCmnWidget<class QStatusBar>;
using CCmnTabBar = TCmnWidget<class QTabBar>;
using CCmnTableWidget = TCmnWidget<class QTableWidget>;
using CCmnToolBar = TCmnWidget<class QToolBar>;

/// The spin box for a length with its unit; see CmnExchangeMetricSpinBox.
class CCmnMetricWidget : public CCmnDoubleSpinBox
{
public:
    using CCmnDoubleSpinBox::CCmnDoubleSpinBox;
};
