// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/desktop/launcher_progress.h"

#include "gui/app/application_id.h"
#include "gui/desktop/desktop_bus.h"

#include <QDBusMessage>
#include <QVariantMap>

#include <algorithm>

// Fetched once: without a session bus, m_bus stays unconnected for the object's whole life.
CLauncherProgress::CLauncherProgress() : m_bus(DesktopBus(QDBusConnection::SessionBus)) {}

CLauncherProgress::~CLauncherProgress()
{
    // Clearing here takes the bar off the launcher entry when the owner of the progress goes away
    // mid-batch.
    Clear();
}

void CLauncherProgress::Show(double fraction)
{
    // The first Show after a Clear always goes out; later ones are throttled. Calls at 0, 100 and
    // 300 ms send at 0 and 300 ms.
    if (m_bVisible && !m_sinceLastSent.hasExpired(kMinIntervalMs))
        return;
    Send(fraction, true);
}

void CLauncherProgress::Clear()
{
    if (m_bVisible)
        Send(0, false);
}

void CLauncherProgress::Send(double fraction, bool bVisible)
{
    m_bVisible = bVisible;
    // Restarted on every send, Clear included, so a Show right after a Clear is not throttled,
    // because m_bVisible is false.
    m_sinceLastSent.start();
    QDBusMessage update =
        QDBusMessage::createSignal(QStringLiteral("/com/brellum/Quorbel/LauncherEntry"),
                                   QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"));
    // Clamped, so 1.02 is sent as 1.0 and -0.1 as 0.0.
    const QVariantMap properties{{QStringLiteral("progress"), std::clamp(fraction, 0.0, 1.0)},
                                 {QStringLiteral("progress-visible"), bVisible}};
    update << QStringLiteral("application://%1.desktop").arg(QLatin1String(kApplicationId)) << properties;
    m_bus.send(update);
}
