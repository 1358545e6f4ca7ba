// HighContrastSetting: the settings portal's Read/ReadOne replies and its SettingChanged signal.
#include "qt/high_contrast_setting.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace qt {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kContrast = QStringLiteral("contrast");
const QString kGnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kGnomeHighContrast = QStringLiteral("high-contrast");

// ReadOne answers the value in one variant, the older Read in two.
QVariant unwrapped(QVariant value) {
    while (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

}  // namespace

HighContrastSetting::HighContrastSetting(std::function<void(bool)> onChange, QObject* parent)
    : QObject(parent), onChange_(std::move(onChange)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QDBusMessage)));
    read(kAppearance, kContrast, QStringLiteral("ReadOne"));
    read(kGnomeA11y, kGnomeHighContrast, QStringLiteral("ReadOne"));
}

void HighContrastSetting::read(const QString& group, const QString& key, const QString& method) {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << group << key;
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, group, key, method](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *finished;
                if (!reply.isError()) {
                    take(group, key, reply.argumentAt(0));
                } else if (method == QStringLiteral("ReadOne") &&
                           reply.error().type() == QDBusError::UnknownMethod) {
                    read(group, key, QStringLiteral("Read"));  // a portal before version 2
                }
                // Any other error: no portal, or it does not know the key.
            });
}

// The whole message rather than three typed arguments: a slot naming
// QDBusVariant only connects once something has registered that type by name.
void HighContrastSetting::settingChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 3) return;
    take(arguments[0].toString(), arguments[1].toString(), arguments[2]);
}

void HighContrastSetting::take(const QString& group, const QString& key, const QVariant& value) {
    const bool wasOn = isOn();
    const QVariant plain = unwrapped(value);
    if (group == kAppearance && key == kContrast) {
        appearanceContrast_ = plain.toUInt() == 1;
    } else if (group == kGnomeA11y && key == kGnomeHighContrast) {
        gnomeHighContrast_ = plain.toBool();
    } else {
        return;
    }
    if (isOn() != wasOn) onChange_(isOn());
}

}  // namespace qt
