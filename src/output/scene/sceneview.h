#pragma once

#include "output/preview/graphicsview.h"

#include <memory>

/// The view of a scene whose items may open dialogs, and have the scene replaced, while they handle an event.
class CCmnSceneView : public CCmnPrintPreviewGraphicsView
{
public:
    explicit CCmnSceneView(QWidget* parent = nullptr);
    ~CCmnSceneView() override;

    /// Null empties the view.
    void ShowScene(std::shared_ptr<CCmnGraphicsScene> scene);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool HandlePress(QMouseEvent* press);
    void EndPress(const QMouseEvent& press);

    std::shared_ptr<CCmnGraphicsScene> m_scene;
};
