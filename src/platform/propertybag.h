#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace vantrel::platform {

// The property bag in which a window keeps its controls' design-time settings:
// named values, read with a default, written only when they differ from the
// default unless the control asks to write them always.
class PropertyBag {
public:
    QVariant read(const QString& name, const QVariant& defaultValue) const;

    template <typename T>
    T read(const QString& name, const T& defaultValue) const
    {
        const auto it = m_values.constFind(name);
        if (it == m_values.constEnd() || !it->canConvert<T>())
            return defaultValue;
        return it->value<T>();
    }

    // An optional setting (a picture, a mouse icon): nothing when the bag
    // holds no value of that type under name.
    template <typename T>
    std::optional<T> readOptional(const QString& name) const
    {
        const auto it = m_values.constFind(name);
        if (it == m_values.constEnd() || !it->canConvert<T>())
            return std::nullopt;
        return it->value<T>();
    }

    // WriteProperty: a value equal to its default is not stored (and a stored
    // one is removed), so that reading it back gives the default again.
    void write(const QString& name, const QVariant& value, const QVariant& defaultValue);
    void write(const QString& name, const QVariant& value); // always stored

    bool contains(const QString& name) const { return m_values.contains(name); }
    qsizetype size() const { return m_values.size(); }
    const QVariantMap& values() const { return m_values; }
    void clear() { m_values.clear(); }

private:
    QVariantMap m_values;
};

// What an optional setting is written as: no value (an invalid QVariant) for
// none, so that it is stored only while it holds something.
template <typename T>
QVariant optionalValue(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace vantrel::platform
