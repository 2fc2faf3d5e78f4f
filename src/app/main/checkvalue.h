#pragma once

#include <QCheckBox>

namespace vantrel::app {

// The runtime's check-box values: 0 cleared, 1 ticked, 2 greyed.
inline int vbValue(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

inline void setVbValue(QCheckBox* box, int value)
{
    if (value == 2) {
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        // A click moves a greyed box on to ticked, never back to greyed.
        box->setTristate(false);
    } else {
        box->setCheckState(value == 1 ? Qt::Checked : Qt::Unchecked);
    }
}

} // namespace vantrel::app
