#pragma once

#include "forms/boxes/boxprops.h"
#include "forms/boxes/split.h"
#include "widgets/pictures/pic.h"

#include <QFont>
#include <QMarginsF>
#include <QRectF>

#include <optional>
#include <tuple>
#include <vector>

class CCmnForm;
class CCmnGraphicsRectItemEx;
class CCmnGraphicsSizedPixmapItem;
class CCmnGraphicsTextItem;
class QGraphicsItem;
struct SCmnBoxGeometry;

/// When a box that takes clicks or context menus is outlined under the mouse.
enum class ECmnBoxHover { Never, WhenFilled, Always };

struct SCmnBoxInteraction
{
    bool clickable = false;
    bool contextMenuEnabled = false;
    ECmnBoxHover hoverMode = ECmnBoxHover::Always;
};

/// A box that shows something to click on.
inline constexpr SCmnBoxInteraction kCmnContentBox{true, true, ECmnBoxHover::WhenFilled};
/// A box that holds others and takes the clicks that fall between them.
inline constexpr SCmnBoxInteraction kCmnContainerBox{true, true, ECmnBoxHover::Never};
/// A region of the page, which only has a context menu.
inline constexpr SCmnBoxInteraction kCmnRegionBox{false, true, ECmnBoxHover::Never};

/// A fill that replaces the one a box has from its properties.
struct SCmnBoxFill
{
    Qt::BrushStyle brushStyle = Qt::NoBrush;
    QColor colour;
    double opacity = 1;

    bool operator==(const SCmnBoxFill&) const = default;
};

/// One rectangle of a form, made by the form: its look, its content and its children. Changes show at the form's next
/// Relayout(). Its graphics items belong to the scene.
class CCmnFormBox
{
public:
    CCmnFormBox(const CCmnForm& form, int id, QGraphicsItem* parentItem, double z);
    Q_DISABLE_COPY_MOVE(CCmnFormBox)

    int Id() const { return m_id; }
    const std::vector<CCmnFormBox*>& Children() const { return m_children; }
    /// The outer rectangle on the page, in dots; invalid before the first layout.
    const QRectF& Rect() const { return m_rect; }

    /// The value in force: the one set, or the kind's default.
    template<class Prop>
    const Prop& Property() const
    {
        return std::get<Prop>(m_properties);
    }
    const CCmnFormBoxPropTextface& Textface() const { return Property<CCmnFormBoxPropTextface>(); }
    const CCmnFormBoxPropTextsize& Textsize() const { return Property<CCmnFormBoxPropTextsize>(); }
    const CCmnFormBoxPropSplit& Split() const { return Property<CCmnFormBoxPropSplit>(); }

    void SetExplicitPadding(const CCmnFormBoxPropPadding& value) { SetExplicit(value); }
    void SetExplicitBordercolor(const CCmnFormBoxPropBordercolor& value) { SetExplicit(value); }
    void SetExplicitBorderstyle(const CCmnFormBoxPropBorderstyle& value) { SetExplicit(value); }
    void SetExplicitFillcolor(const CCmnFormBoxPropFillcolor& value) { SetExplicit(value); }
    void SetExplicitFillstyle(const CCmnFormBoxPropFillstyle& value) { SetExplicit(value); }
    void SetExplicitTextface(const CCmnFormBoxPropTextface& value) { SetExplicit(value); }
    void SetExplicitTextsize(const CCmnFormBoxPropTextsize& value) { SetExplicit(value); }
    void SetExplicitTextscale(const CCmnFormBoxPropTextscale& value) { SetExplicit(value); }
    void SetExplicitTextcolor(const CCmnFormBoxPropTextcolor& value) { SetExplicit(value); }
    void SetExplicitTextalign(const CCmnFormBoxPropTextalign& value) { SetExplicit(value); }
    void SetExplicitPicpos(const CCmnFormBoxPropPicpos& value) { SetExplicit(value); }
    void SetExplicitSplit(const CCmnFormBoxPropSplit& value) { SetExplicit(value); }

    const QString& Html() const { return m_html; }
    void SetHtml(const QString& html) { Update(m_html, html); }
    const CCmnPic& Pic() const { return m_pic; }
    void SetPic(const CCmnPic& pic) { Update(m_pic, pic); }
    const std::optional<SCmnBoxFill>& FillOverride() const { return m_fillOverride; }
    void SetFillOverride(const std::optional<SCmnBoxFill>& fill) { Update(m_fillOverride, fill); }

    /// HTML shown in place of content, while the box has none and the form shows prompts.
    const QString& PromptText() const { return m_promptText; }
    void SetPromptText(const QString& html) { Update(m_promptText, html); }
    void SetPromptEnabled(bool enabled) { Update(m_promptEnabled, enabled); }
    bool ShowsPrompt() const;

    void SetInteraction(const SCmnBoxInteraction& interaction);

    /// The height of the box's text in dots, at least 1.
    int FontPixelSize() const;

    // The room between the outer edge and the content on one side: margin, border and padding, in dots.
    double NonClientLeftExtent(double dpi) const { return NonClientExtent(&CCmnFormBoxPropRectmetrics::left, dpi); }
    double NonClientTopExtent(double dpi) const { return NonClientExtent(&CCmnFormBoxPropRectmetrics::top, dpi); }
    double NonClientRightExtent(double dpi) const { return NonClientExtent(&CCmnFormBoxPropRectmetrics::right, dpi); }
    double NonClientBottomExtent(double dpi) const { return NonClientExtent(&CCmnFormBoxPropRectmetrics::bottom, dpi); }
    /// All four, at the form's resolution.
    QMarginsF NonClientExtents() const;

private:
    friend class CCmnForm;

    template<class Prop>
    void SetExplicit(const Prop& value)
    {
        std::get<Prop>(m_properties) = value;
        m_changed = true;
    }

    template<class T>
    void Update(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        m_changed = true;
    }

    void AddChild(CCmnFormBox& child, int orderKey);
    double NonClientExtent(CCmnMetric CCmnFormBoxPropRectmetrics::*side, double dpi) const;
    QFont Font() const;
    const QPixmap& Pixmap() const;
    bool HasContent() const;
    void UpdateInteraction();

    void Render();
    void RenderFrame(const QRectF& frame, double borderWidth);
    void RenderFill();
    void RenderPicture(const SCmnBoxGeometry& geometry);
    void RenderText(const SCmnBoxGeometry& geometry);

    const CCmnForm& m_form;
    int m_id;
    int m_orderKey = 0;
    std::vector<CCmnFormBox*> m_children;
    QRectF m_rect{0, 0, -1, -1};
    bool m_changed = true;

    std::tuple<CCmnFormBoxPropMargins, CCmnFormBoxPropBordercolor, CCmnFormBoxPropBorderstyle, CCmnFormBoxPropFillcolor,
               CCmnFormBoxPropFillstyle, CCmnFormBoxPropPadding, CCmnFormBoxPropTextface, CCmnFormBoxPropTextsize,
               CCmnFormBoxPropTextscale, CCmnFormBoxPropTextcolor, CCmnFormBoxPropTextalign, CCmnFormBoxPropPicpos,
               CCmnFormBoxPropSplit>
        m_properties;
    SCmnBoxInteraction m_interaction;

    QString m_html;
    CCmnPic m_pic;
    std::optional<SCmnBoxFill> m_fillOverride;
    QString m_promptText;
    bool m_promptEnabled = true;

    QGraphicsItem* m_parentItem;
    double m_z;
    CCmnGraphicsRectItemEx* m_fillItem;
    CCmnGraphicsRectItemEx* m_clipItem;
    CCmnGraphicsRectItemEx* m_pictureFrameItem;
    CCmnGraphicsSizedPixmapItem* m_pictureItem;
    CCmnGraphicsTextItem* m_textItem;
    CCmnGraphicsRectItemEx* m_borderItem;
    CCmnGraphicsRectItemEx* m_hitItem;
    /// One between each two children, once the form has dividers enabled.
    std::vector<CCmnGraphicsRectItemEx*> m_dividers;
};
