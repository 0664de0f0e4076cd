#pragma once

#include "forms/boxes/split.h"
#include "forms/componentstate.h"
#include "forms/themedform/config.h"

#include <QMap>
#include <QPageLayout>

/// What the document stores about every themed form: its orientation, which ornaments it shows, and where the user
/// has dragged its dividers. A "layout" is the names of the boxes that a split divides, joined by ";"; proportions are
/// kept for each layout and orientation.
class CCmnThemedFormSettings : public CCmnComponentSettings
{
public:
    /// The splits of one region.
    class CSplitData : public TCmnStreamed<CSplitData>
    {
    public:
        explicit CSplitData(bool horizontalForNew) : m_horizontalForNew(horizontalForNew) {}

        static QString MakeKey(const QString& layout, QPageLayout::Orientation orientation);

        /// A new split is resizable and has equal proportions. A layout of fewer than two boxes has the default
        /// split, and nothing is stored for it, here or by Set().
        CCmnFormBoxPropSplit FindOrCreate(const QString& layout, QPageLayout::Orientation orientation);
        void Set(const QString& layout, QPageLayout::Orientation orientation, const CCmnFormBoxPropSplit& split);

        void Write(QDataStream& stream) const;
        [[nodiscard]] bool Read(QDataStream& stream);
        bool operator==(const CSplitData&) const = default;

    private:
        bool m_horizontalForNew;
        QMap<QString, CCmnFormBoxPropSplit> m_splits;
    };

    /// The proportions are the shares of the page that the header and the footer start with.
    CCmnThemedFormSettings(bool ornamentsSideBySide, double headerProportion, double footerProportion);

    static void InitializeResizableSplit(CCmnFormBoxPropSplit& split, bool horizontal);
    /// A resizable split with these proportions.
    static CCmnFormBoxPropSplit ResizableSplit(bool horizontal, const QList<double>& proportions);

    /// Whether the form has the ornament and it is switched on.
    bool ShowsOrnament(const CCmnThemedFormConfig& config, ECmnOrnament ornament) const;

    /// Empty when the page has no such region.
    virtual QString HeaderLayout(const CCmnThemedFormConfig& config) const;
    virtual QString FooterLayout(const CCmnThemedFormConfig& config) const;
    virtual QString PageLayout(const CCmnThemedFormConfig& config) const;

    // The splits of the current layouts and orientation.
    CCmnFormBoxPropSplit PageSplit(const CCmnThemedFormConfig& config);
    CCmnFormBoxPropSplit HeaderSplit(const CCmnThemedFormConfig& config);
    CCmnFormBoxPropSplit FooterSplit(const CCmnThemedFormConfig& config);
    void SetPageSplit(const CCmnThemedFormConfig& config, const CCmnFormBoxPropSplit& split);
    void SetHeaderSplit(const CCmnThemedFormConfig& config, const CCmnFormBoxPropSplit& split);
    void SetFooterSplit(const CCmnThemedFormConfig& config, const CCmnFormBoxPropSplit& split);

    /// A derived class writes its own part after that of its base.
    virtual void WriteToStream(QDataStream& stream) const;
    /// A failure leaves the stream failed and the settings partly read.
    [[nodiscard]] virtual bool ReadFromStream(QDataStream& stream);
    QByteArray ToByteArray() const;
    /// A failure leaves the settings as they were.
    [[nodiscard]] bool FromByteArray(const QByteArray& bytes);

    // These cover the values of derived classes too; `other` is of the same class.
    bool IsEqualTo(const CCmnThemedFormSettings& other) const;
    void CopyFrom(const CCmnThemedFormSettings& other);

    /// To be set before the form for a new orientation is built.
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    TCmnPerOrnament<bool> HasOrnament;

protected:
    /// The names whose switch is on, as a layout. Empty names are left out.
    static QString JoinLayout(std::initializer_list<std::pair<bool, QString>> boxes);

private:
    CSplitData m_pageSplits;
    CSplitData m_headerSplits;
    CSplitData m_footerSplits;
};

QDataStream& operator<<(QDataStream& stream, const CCmnThemedFormSettings& settings);
QDataStream& operator>>(QDataStream& stream, CCmnThemedFormSettings& settings);

/// The settings of a form that shows the records of a register.
class CCmnRegThemedFormSettings : public CCmnThemedFormSettings
{
public:
    using CCmnThemedFormSettings::CCmnThemedFormSettings;
};

class CCmnThemedFormStickyState : public CCmnComponentStickyState
{};

class CCmnRegThemedFormStickyState : public CCmnThemedFormStickyState
{};
