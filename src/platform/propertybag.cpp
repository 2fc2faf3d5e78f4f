#include "platform/propertybag.h"

namespace vantrel::platform {

QVariant PropertyBag::read(const QString& name, const QVariant& defaultValue) const
{
    return m_values.value(name, defaultValue);
}

void PropertyBag::write(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    if (value == defaultValue)
        m_values.remove(name);
    else
        m_values.insert(name, value);
}

void PropertyBag::write(const QString& name, const QVariant& value)
{
    m_values.insert(name, value);
}

} // namespace vantrel::platform
