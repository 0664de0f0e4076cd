#include "output/scene/sceneview.h"

#include <QMouseEvent>

CCmnSceneView::CCmnSceneView(QWidget* parent) : CCmnPrintPreviewGraphicsView(parent)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::NonCosmeticBrushPatterns);
    setBackgroundBrush(Qt::lightGray);
}

CCmnSceneView::~CCmnSceneView()
{
    ShowScene(nullptr);
}

void CCmnSceneView::ShowScene(std::shared_ptr<CCmnGraphicsScene> scene)
{
    const auto previous = std::exchange(m_scene, std::move(scene));
    setScene(m_scene.get());
}

bool CCmnSceneView::event(QEvent* event)
{
    const auto keptAlive = m_scene;
    return CCmnPrintPreviewGraphicsView::event(event);
}

bool CCmnSceneView::viewportEvent(QEvent* event)
{
    const auto keptAlive = m_scene;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return HandlePress(static_cast<QMouseEvent*>(event));
    return CCmnPrintPreviewGraphicsView::viewportEvent(event);
}

/// A dialog or menu that opens during the press receives the release. Its event loop gives it away, by delivering a
/// queued call before the press has returned.
bool CCmnSceneView::HandlePress(QMouseEvent* press)
{
    bool eventLoopRan = false;
    QObject witness;
    QMetaObject::invokeMethod(
        &witness, [&] { eventLoopRan = true; }, Qt::QueuedConnection);
    const bool handled = CCmnPrintPreviewGraphicsView::viewportEvent(press);
    if (eventLoopRan)
        EndPress(*press);
    return handled;
}

void CCmnSceneView::EndPress(const QMouseEvent& press)
{
    if (QGraphicsItem* grabber = m_scene ? m_scene->mouseGrabberItem() : nullptr)
        grabber->ungrabMouse();
    QMouseEvent release(QEvent::MouseButtonRelease, press.position(), press.globalPosition(), press.button(),
                        Qt::NoButton, press.modifiers());
    mouseReleaseEvent(&release);
}
