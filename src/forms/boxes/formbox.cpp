#include "forms/boxes/formbox.h"

#include "forms/boxes/boxdocument.h"
#include "forms/boxes/boxgeometry.h"
#include "forms/boxes/fontspec.h"
#include "forms/boxes/form.h"
#include "forms/boxes/items.h"
#include "foundation/html/html.h"

#include <QCursor>

#include <algorithm>
#include <cmath>

namespace {

// Stacking of a box's items above its own z. The items of its children start at 1.
constexpr double kContentZ = 0.1;
constexpr double kTextZ = 0.2;
constexpr double kBorderZ = 0.3;
constexpr double kHitZ = 0.4;

constexpr char kHoverColour[] = "#A7A9FF";
constexpr double kHoverOutlineInches = 0.05;
constexpr Qt::GlobalColor kPromptColour = Qt::blue;

constexpr double kPointsPerInch = 72;
constexpr double kLargestFontPixels = 16000;
/// The resolution for which Qt's hatch patterns are drawn.
constexpr double kPatternDpi = 96;

/// How much of the spare height lies above the text.
double ShareAbove(ECmnBoxVAlign alignment)
{
    switch (alignment) {
    case ECmnBoxVAlign::Middle: return 0.5;
    case ECmnBoxVAlign::Bottom: return 1;
    default: return 0;
    }
}

} // namespace

CCmnFormBox::CCmnFormBox(const CCmnForm& form, int id, QGraphicsItem* parentItem, double z)
    : m_form(form), m_id(id), m_parentItem(parentItem), m_z(z), m_fillItem(new CCmnGraphicsRectItemEx(parentItem)),
      m_clipItem(new CCmnGraphicsRectItemEx(parentItem)), m_pictureFrameItem(new CCmnGraphicsRectItemEx(m_clipItem)),
      m_pictureItem(new CCmnGraphicsSizedPixmapItem(m_pictureFrameItem)),
      m_textItem(new CCmnGraphicsTextItem(m_clipItem)), m_borderItem(new CCmnGraphicsRectItemEx(parentItem)),
      m_hitItem(new CCmnGraphicsRectItemEx(parentItem))
{
    m_fillItem->setZValue(z);
    for (CCmnGraphicsRectItemEx* item : {m_clipItem, m_pictureFrameItem}) {
        item->setZValue(z + kContentZ);
        item->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    }
    m_textItem->setZValue(z + kTextZ);
    m_borderItem->setZValue(z + kBorderZ);
    m_hitItem->setZValue(z + kHitZ);
    m_hitItem->SetHoverPen(QPen(QColor(kHoverColour), form.Resolution().width() * kHoverOutlineInches));
}

void CCmnFormBox::AddChild(CCmnFormBox& child, int orderKey)
{
    child.m_orderKey = orderKey;
    m_children.insert(std::ranges::upper_bound(m_children, orderKey, {}, &CCmnFormBox::m_orderKey), &child);
    m_changed = true;
}

const QPixmap& CCmnFormBox::Pixmap() const
{
    m_pic.Load();
    return m_pic.Pixmap();
}

bool CCmnFormBox::HasContent() const
{
    return !m_html.isEmpty() || !Pixmap().isNull();
}

bool CCmnFormBox::ShowsPrompt() const
{
    return m_form.PromptsVisible() && m_promptEnabled && !m_promptText.isEmpty() && !HasContent();
}

void CCmnFormBox::SetInteraction(const SCmnBoxInteraction& interaction)
{
    m_interaction = interaction;
    m_changed = true;
}

void CCmnFormBox::UpdateInteraction()
{
    const bool takesPresses = m_interaction.clickable && !m_form.PanMode();
    const bool filled = HasContent() || (m_promptEnabled && !m_promptText.isEmpty());
    m_hitItem->SetHoverHighlight(m_interaction.hoverMode == ECmnBoxHover::Always ||
                                 (m_interaction.hoverMode == ECmnBoxHover::WhenFilled && filled));
    m_hitItem->SetForwarding(takesPresses, m_interaction.contextMenuEnabled);
    if (takesPresses || m_interaction.contextMenuEnabled)
        m_hitItem->setCursor(Qt::ArrowCursor);
    else
        m_hitItem->unsetCursor();
}

QFont CCmnFormBox::Font() const
{
    QFont font = CmnFontFromSpec(CmnCompleteFontSpec(Textface().value, Textsize().value));
    const double scale = Property<CCmnFormBoxPropTextscale>().value;
    const double inches = font.pointSizeF() / kPointsPerInch * (1 + (std::isfinite(scale) ? scale : 0));
    font.setPixelSize(int(std::clamp(m_form.Resolution().height() * inches, 1.0, kLargestFontPixels)));
    return font;
}

int CCmnFormBox::FontPixelSize() const
{
    return Font().pixelSize();
}

double CCmnFormBox::NonClientExtent(CCmnMetric CCmnFormBoxPropRectmetrics::*side, double dpi) const
{
    return CmnSafeDots(Property<CCmnFormBoxPropMargins>().*side, dpi) +
           CmnBorderWidth(Property<CCmnFormBoxPropBorderstyle>(), dpi) +
           CmnSafeDots(Property<CCmnFormBoxPropPadding>().*side, dpi);
}

QMarginsF CCmnFormBox::NonClientExtents() const
{
    const double dpiX = m_form.Resolution().width();
    const double dpiY = m_form.Resolution().height();
    return {NonClientLeftExtent(dpiX), NonClientTopExtent(dpiY), NonClientRightExtent(dpiX),
            NonClientBottomExtent(dpiY)};
}

void CCmnFormBox::Render()
{
    const QSizeF resolution = m_form.Resolution();
    const double borderWidth = CmnBorderWidth(Property<CCmnFormBoxPropBorderstyle>(), resolution.width());
    SCmnBoxGeometry geometry(m_rect, CmnSidesToDots(Property<CCmnFormBoxPropMargins>(), resolution), borderWidth,
                             CmnSidesToDots(Property<CCmnFormBoxPropPadding>(), resolution));
    if (const auto& position = Property<CCmnFormBoxPropPicpos>(); position.mode != ECmnBoxPicMode::None)
        geometry.PlacePicture(Pixmap().size(), position, resolution);

    RenderFrame(geometry.frame, borderWidth);
    RenderFill();
    RenderPicture(geometry);
    RenderText(geometry);
}

void CCmnFormBox::RenderFrame(const QRectF& frame, double borderWidth)
{
    const auto& style = Property<CCmnFormBoxPropBorderstyle>();
    const int radius = int(style.CornerRadius(frame.size(), m_form.Resolution().width()));
    for (CCmnGraphicsRectItemEx* item : {m_fillItem, m_clipItem, m_borderItem, m_hitItem}) {
        item->setVisible(!frame.isEmpty());
        item->SetCornerRadius(radius);
        item->setRect({QPointF(), frame.size()});
        item->setPos(frame.topLeft());
    }
    m_borderItem->setPen(QPen(Property<CCmnFormBoxPropBordercolor>().value, borderWidth, style.PenStyle(),
                              Qt::SquareCap, Qt::MiterJoin));
}

void CCmnFormBox::RenderFill()
{
    const auto& style = Property<CCmnFormBoxPropFillstyle>();
    const SCmnBoxFill fill = m_fillOverride.value_or(
        SCmnBoxFill{style.BrushStyle(), Property<CCmnFormBoxPropFillcolor>().value, style.opacity / 100.0});
    QBrush brush(fill.colour, fill.brushStyle);
    const QSizeF patternScale = m_form.Resolution() / kPatternDpi;
    brush.setTransform(QTransform::fromScale(patternScale.width(), patternScale.height()));
    m_fillItem->setBrush(brush);
    m_fillItem->setOpacity(std::clamp(fill.opacity, 0.0, 1.0));
}

void CCmnFormBox::RenderPicture(const SCmnBoxGeometry& geometry)
{
    m_pictureFrameItem->setVisible(!geometry.picture.isEmpty());
    if (geometry.picture.isEmpty())
        return;
    m_pictureFrameItem->setRect(geometry.pictureArea);
    m_pictureItem->setPixmap(Pixmap());
    m_pictureItem->setPos(geometry.picture.topLeft());
    m_pictureItem->SetSize(geometry.picture.size());
}

void CCmnFormBox::RenderText(const SCmnBoxGeometry& geometry)
{
    const bool prompt = ShowsPrompt();
    const QString html = CCmnBoxDocument::Bounded(prompt ? m_promptText : m_html);
    const QRectF& room = geometry.textOverflow;
    m_textItem->setVisible(!html.isEmpty() && !room.isEmpty());
    if (html.isEmpty() || room.isEmpty())
        return;

    const auto& alignment = Property<CCmnFormBoxPropTextalign>();
    const bool centered = alignment.horizontal == ECmnBoxHAlign::Centered;
    m_textItem->setFont(Font());
    m_textItem->setDefaultTextColor(prompt ? QColor(kPromptColour) : Property<CCmnFormBoxPropTextcolor>().value);
    m_textItem->setHtml(centered ? CCmnHtml::Center(CCmnHtml::FromHtml(html)).ToString() : html);

    const double height = m_textItem->FitInto(room.size());
    const double spare = geometry.text.height() - height;
    const double aligned = geometry.text.top() + spare * (spare < 0 ? 0.5 : ShareAbove(alignment.vertical));
    // If anything has to be cut off, it is the end of the text and not the name at its start.
    m_textItem->setPos(room.left(), std::max(room.top(), std::min(aligned, room.bottom() - height)));
}
