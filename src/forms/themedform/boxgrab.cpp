#include "forms/themedform/boxgrab.h"

#include "forms/boxes/form.h"
#include "foundation/html/markup.h"
#include "foundation/text/fill.h"

void CCmnThemedFormBoxGrab::GrabFromTheme(const SCmnThemeSource& source, const QString& dataKey)
{
    SetData(source.Find<CCmnThemedFormBoxGenericData>(dataKey));
}

void CCmnThemedFormBoxGrab::SetData(const CCmnThemedFormBoxGenericData& data)
{
    m_data = data;
    m_templateChanged = true;
    m_pending = true;
}

void CCmnThemedFormBoxGrab::ApplyTheme(const SCmnThemeSource& source, const QString& layoutKey, CCmnFormBox& box,
                                       const CCmnThemedFormConfig& config)
{
    Readers(source, layoutKey, config).ApplyTo(box);
    m_fontPixelSize = box.FontPixelSize();
    m_pending = true;
}

void CCmnThemedFormBoxGrab::SetFillOverride(const std::optional<SCmnBoxFill>& fill)
{
    m_fillOverride = fill;
    m_pending = true;
}

bool CCmnThemedFormBoxGrab::ApplyToForm(CCmnForm& form, int boxId)
{
    CCmnFormBox* box = form.Box(boxId);
    if (!box || !std::exchange(m_pending, false))
        return false;
    box->SetPic(m_data.picture.pic);
    box->SetHtml(ContentHtml());
    box->SetFillOverride(m_fillOverride);
    return true;
}

QString CCmnThemedFormBoxGrab::ContentHtml() const
{
    if (!m_showContent)
        return {};
    const CCmnHtmlTagAttrs style("style", CmnFill("font-size:%1px;", m_fontPixelSize));
    const QStringList lines = m_data.text.ToHtml().ToString().split('\n', Qt::SkipEmptyParts);
    CCmnHtml html;
    for (const QString& line : lines) {
        const CCmnHtml filled =
            CmnMarkupToHtml(CCmnHtml::FromHtml(line), m_fontPixelSize, m_fieldValues, m_allFieldLabels);
        if (!filled.IsEmpty())
            html += CCmnHtml::ParagraphWithAttrs(style, filled);
        if (html.ToString().size() > kCmnLongestMarkupHtml)
            break;
    }
    return html.ToString();
}
