#include "output/preview/pagerecorder.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPrintEngine>

/// Passes questions about the device on to the real printer, and painting on to the picture of the current page.
class CCmnPageRecorder::CEngine : public QPaintEngine, public QPrintEngine
{
public:
    explicit CEngine(QPrinter* printer) : QPaintEngine(AllFeatures), m_printer(printer) {}

    const QList<QPicture>& Pages() const { return m_pages; }

    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override { Real().setProperty(key, value); }
    QVariant property(PrintEnginePropertyKey key) const override { return Real().property(key); }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override { return Real().metric(metric); }
    QPrinter::PrinterState printerState() const override { return isActive() ? QPrinter::Active : QPrinter::Idle; }
    bool abort() override { return false; }
    Type type() const override { return Picture; }

    bool begin(QPaintDevice*) override
    {
        m_pages.clear();
        return m_page.begin(&m_pages.emplace_back());
    }

    bool end() override { return m_page.end(); }

    bool newPage() override
    {
        if (!m_page.end() || !m_page.begin(&m_pages.emplace_back()))
            return false;
        CopyStyle(*painter(), painter()->combinedTransform());
        if (painter()->hasClipping())
            m_page.setClipPath(painter()->clipPath());
        return true;
    }

    void updateState(const QPaintEngineState& changed) override
    {
        CopyStyle(*changed.painter(), changed.transform());
        if (changed.state() & DirtyClipEnabled)
            m_page.setClipping(changed.isClipEnabled());
        if (changed.state() & DirtyClipRegion)
            m_page.setClipRegion(changed.clipRegion(), changed.clipOperation());
        if (changed.state() & DirtyClipPath)
            m_page.setClipPath(changed.clipPath(), changed.clipOperation());
    }

    void drawPath(const QPainterPath& path) override { m_page.drawPath(path); }
    void drawTextItem(const QPointF& point, const QTextItem& text) override { m_page.drawTextItem(point, text); }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        m_page.drawPixmap(target, pixmap, source);
    }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode)
            m_page.drawPolyline(points, count);
        else
            m_page.drawPolygon(points, count, mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
    }

private:
    QPrintEngine& Real() const { return *m_printer->printEngine(); }

    /// All but the clip. A picture records every change, so what is the same is left alone.
    void CopyStyle(const QPainter& source, const QTransform& transform)
    {
        m_page.setPen(source.pen());
        m_page.setBrush(source.brush());
        m_page.setOpacity(source.opacity());
        m_page.setBackgroundMode(source.backgroundMode());
        if (m_page.background() != source.background())
            m_page.setBackground(source.background());
        if (m_page.brushOrigin() != source.brushOrigin())
            m_page.setBrushOrigin(source.brushOrigin());
        if (m_page.transform() != transform)
            m_page.setTransform(transform);
        if (m_page.renderHints() != source.renderHints()) {
            m_page.setRenderHints(m_page.renderHints(), false);
            m_page.setRenderHints(source.renderHints());
        }
    }

    QPrinter* m_printer;
    QList<QPicture> m_pages;
    QPainter m_page;
};

CCmnPageRecorder::CCmnPageRecorder(QPrinter* printer) : m_engine(std::make_unique<CEngine>(printer))
{
    setEngines(m_engine.get(), m_engine.get());
}

CCmnPageRecorder::~CCmnPageRecorder() = default;

const QList<QPicture>& CCmnPageRecorder::Pages() const
{
    return m_engine->Pages();
}
