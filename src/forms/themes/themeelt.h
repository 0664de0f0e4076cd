#pragma once

#include "foundation/streams/datastream.h"

#include <QString>

#include <memory>

/// One entry of a theme: the look or the content of one kind of box, under a key such as "PEDIGREE-TITLE-LAYOUT".
class CCmnThemeElt
{
public:
    explicit CCmnThemeElt(QString key) : m_key(std::move(key)) {}
    virtual ~CCmnThemeElt() = default;

    const QString& Key() const { return m_key; }
    void SetKey(const QString& key) { m_key = key; }

    // Streaming and comparing concern the payload alone, never the key.
    virtual void WriteToStream(QDataStream& stream) const = 0;
    [[nodiscard]] virtual bool ReadFromStream(QDataStream& stream) = 0;
    virtual bool IsEqualTo(const CCmnThemeElt& other) const = 0;
    virtual std::unique_ptr<CCmnThemeElt> Clone() const = 0;

protected:
    CCmnThemeElt(const CCmnThemeElt&) = default;

private:
    QString m_key;
};

/// The element whose payload is one value.
template<class Value>
class TCmnThemeElt final : public CCmnThemeElt
{
public:
    explicit TCmnThemeElt(QString key, Value initial = {}) : CCmnThemeElt(std::move(key)), value(std::move(initial)) {}

    void WriteToStream(QDataStream& stream) const override { stream << value; }
    bool ReadFromStream(QDataStream& stream) override { return CmnIsOk(stream >> value); }
    std::unique_ptr<CCmnThemeElt> Clone() const override { return std::make_unique<TCmnThemeElt>(*this); }

    bool IsEqualTo(const CCmnThemeElt& other) const override
    {
        const auto* sameKind = dynamic_cast<const TCmnThemeElt*>(&other);
        return sameKind && sameKind->value == value;
    }

    Value value;
};
