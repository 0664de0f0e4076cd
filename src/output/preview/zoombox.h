#pragma once

#include "widgets/controls/widgets.h"

#include <QDoubleValidator>

#include <functional>
#include <optional>

/// Accepts a percentage from 1 to 1000, with or without its sign.
class CCmnPrintPreviewZoomFactorValidator : public QDoubleValidator
{
public:
    explicit CCmnPrintPreviewZoomFactorValidator(QObject* parent = nullptr);

    State validate(QString& text, int& position) const override;
};

/// The slot is called when the user has chosen or typed a percentage.
CCmnComboBox* CmnCreateZoomFactorComboBox(QObject* receiver, const std::function<void()>& slot);

/// The factor that the box's text stands for, which it then shows tidied; nothing when the text is no number.
std::optional<double> CmnConfirmZoomFactor(QComboBox* box);
void CmnShowZoomFactor(QComboBox* box, double factor);
