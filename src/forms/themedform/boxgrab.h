#pragma once

#include "forms/boxes/formbox.h"
#include "forms/themedform/readers.h"
#include "forms/themes/genericdata.h"

#include <QHash>

/// Gathers the content of one box from the theme and elsewhere, step by step, and then puts it into the box.
class CCmnThemedFormBoxGrab
{
public:
    virtual ~CCmnThemedFormBoxGrab() = default;

    /// Takes the picture and the text template of the data element.
    virtual void GrabFromTheme(const SCmnThemeSource& source, const QString& dataKey);
    /// Gives the box its look at once.
    void ApplyTheme(const SCmnThemeSource& source, const QString& layoutKey, CCmnFormBox& box,
                    const CCmnThemedFormConfig& config);
    /// Gives the box what was gathered since the last call. False if there is nothing new, or no such box.
    bool ApplyToForm(CCmnForm& form, int boxId);

    /// One paragraph for each line of the template that does not come out empty.
    QString ContentHtml() const;

    void SetFillOverride(const std::optional<SCmnBoxFill>& fill);

protected:
    virtual CCmnThemeReaders Readers(const SCmnThemeSource& source, const QString& layoutKey,
                                     const CCmnThemedFormConfig& config) const = 0;
    void SetData(const CCmnThemedFormBoxGenericData& data);

    CCmnThemedFormBoxGenericData m_data;
    /// By upper-case field name.
    QHash<QString, CCmnHtmlList> m_fieldValues;
    /// What "*" in the template stands for.
    QStringList m_allFieldLabels;
    bool m_showContent = true;
    bool m_templateChanged = false;
    bool m_pending = false;

private:
    int m_fontPixelSize = 0;
    std::optional<SCmnBoxFill> m_fillOverride;
};

/// The grab of one kind of box.
template<class Base, TCmnBoxKind* kKind>
class TCmnBoxGrab : public Base
{
public:
    using Base::Base;

protected:
    CCmnThemeReaders Readers(const SCmnThemeSource& source, const QString& layoutKey,
                             const CCmnThemedFormConfig& config) const override
    {
        return kKind(source, layoutKey, config);
    }
};

using CCmnThemedFormRootBoxGrab = TCmnBoxGrab<CCmnThemedFormBoxGrab, CmnRootBoxReaders>;
using CCmnThemedFormHeaderOrnamentBoxGrab = TCmnBoxGrab<CCmnThemedFormBoxGrab, CmnHeaderOrnamentBoxReaders>;
using CCmnThemedFormFooterOrnamentBoxGrab = TCmnBoxGrab<CCmnThemedFormBoxGrab, CmnFooterOrnamentBoxReaders>;
