#pragma once

#include <QObject>

/// Base of what a component of the document area stores in the document.
class CCmnComponentSettings : public QObject
{};

/// Base of what a component remembers about a document for this user only, outside the document.
class CCmnComponentStickyState : public QObject
{};
