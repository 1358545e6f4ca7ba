// Installing the front end's accessibility factories.
#pragma once

#include <QAccessible>
#include <algorithm>
#include <vector>

namespace qt {

// Installs an interface factory once per program, however many widgets of
// its kind are made; the widget that needs it installs it as it is built.
inline void installAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end()) return;
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}

}  // namespace qt
