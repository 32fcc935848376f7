// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/window_placement.h"

#include "widgets/app_profile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

using PlacementFields = std::array<std::int32_t, kWindowPlacementSize / 4>;

// The field order here is the stored order, four bytes per field; the array size comes from
// kWindowPlacementSize, so the two stay in step.
PlacementFields Fields(const WindowPlacement& p)
{
    return {p.length, p.flags,      p.showCmd,   p.minX,        p.minY,        p.maxX,
            p.maxY,   p.normalLeft, p.normalTop, p.normalRight, p.normalBottom};
}

// Stored edges and extents are held to the bound Qt keeps widget sizes within, so that no edge Qt derives
// from them (left + width - 1, for one) leaves the int range, whatever the profile holds.
int Coordinate(std::int32_t nValue)
{
    return std::clamp<std::int32_t>(nValue, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

int Extent(std::int32_t nNear, std::int32_t nFar)
{
    // The difference is taken in 64 bits so that far minus near cannot overflow; a far edge before
    // the near one gives 0, so near 100 and far 50 yield an empty extent.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{nFar} - nNear, 0, QWIDGETSIZE_MAX));
}

}  // namespace

QByteArray PackWindowPlacement(const WindowPlacement& placement)
{
    // Sized to kWindowPlacementSize; the loop fills it field by field in little-endian order.
    QByteArray bytes(kWindowPlacementSize, Qt::Uninitialized);
    const PlacementFields fields = Fields(placement);
    for (std::size_t i = 0; i < fields.size(); ++i)
        qToLittleEndian(fields[i], bytes.data() + 4 * i);
    return bytes;
}

WindowPlacement UnpackWindowPlacement(const QByteArray& bytes)
{
    // Needs at least kWindowPlacementSize bytes, since every field is read without a bound check;
    // RestorePlacement checks the size before it calls this.
    PlacementFields fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = qFromLittleEndian<std::int32_t>(bytes.constData() + 4 * i);
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5],
            fields[6], fields[7], fields[8], fields[9], fields[10]};
}

WindowPlacement ReadWindowPlacement(const QWidget& window)
{
    WindowPlacement placement;
    const Qt::WindowStates state = window.windowState();
    // A minimised window that was maximised before keeps that fact in flags, so restoring it
    // brings it back maximised.
    if (state & Qt::WindowMinimized) {
        placement.showCmd = kShowMinimized;
        if (state & Qt::WindowMaximized)
            placement.flags = kPlacementRestoreToMaximized;
    } else if (state & Qt::WindowMaximized) {
        placement.showCmd = kShowMaximized;
    }
    // normalGeometry is the restored rectangle, so a maximised or minimised window still records
    // the size it returns to.
    const QRect rcNormal = window.normalGeometry();
    placement.normalLeft = rcNormal.x();
    placement.normalTop = rcNormal.y();
    // Right and bottom are exclusive: x 10 with width 300 gives a right edge of 310.
    placement.normalRight = rcNormal.x() + rcNormal.width();
    placement.normalBottom = rcNormal.y() + rcNormal.height();
    return placement;
}

void ApplyWindowPlacement(QWidget& window, const WindowPlacement& placement)
{
    // The normal rectangle can only be set in the normal state; the show state follows it.
    Qt::WindowStates state = window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    // Only the show states are cleared; the other state bits, such as being active, are kept.
    window.setWindowState(state);
    window.setGeometry(Coordinate(placement.normalLeft), Coordinate(placement.normalTop),
                       Extent(placement.normalLeft, placement.normalRight),
                       Extent(placement.normalTop, placement.normalBottom));
    if (placement.showCmd == kShowMinimized) {
        state |= Qt::WindowMinimized;
        if (placement.flags & kPlacementRestoreToMaximized)
            state |= Qt::WindowMaximized;
    } else if (placement.showCmd == kShowMaximized) {
        state |= Qt::WindowMaximized;
    }
    // A showCmd other than minimised or maximised leaves the window in its normal state.
    window.setWindowState(state);
}

bool WindowPlacementStore::SavePlacement(const QWidget& window, const QString& entry, const QString& section)
{
    m_placement = ReadWindowPlacement(window);
    // Both writes happen before their results are combined, so a failed placement write does not
    // stop the restore mode from being written.
    const bool bPlacementWritten = WriteProfileBinary(section, entry, PackWindowPlacement(m_placement));
    // The empty key holds the section's restore mode next to its placement entries.
    const bool bModeWritten = WriteProfileInt(section, QString(), restoreMode);
    return bPlacementWritten && bModeWritten;
}

bool WindowPlacementStore::RestorePlacement(QWidget& window, const QString& entry, const QString& section)
{
    // This runs once per store: the default placement and the restore mode come from the first
    // call's window and profile.
    if (m_bFirstUse) {
        m_bFirstUse = false;
        WindowPlacement centred = ReadWindowPlacement(window);
        const QScreen* pScreen = QGuiApplication::primaryScreen();
        const QRect rcScreen = pScreen ? pScreen->geometry() : QRect();
        const std::int32_t nWidth = centred.normalRight - centred.normalLeft;
        const std::int32_t nHeight = centred.normalBottom - centred.normalTop;
        // Centres the window's current normal size on the primary screen: on a screen 1920 wide at
        // x 0, a width of 800 gives left 560 and right 1360.
        centred.normalLeft = rcScreen.x() + (rcScreen.width() - nWidth) / 2;
        centred.normalRight = rcScreen.x() + (rcScreen.width() + nWidth) / 2;
        centred.normalTop = rcScreen.y() + (rcScreen.height() - nHeight) / 2;
        centred.normalBottom = rcScreen.y() + (rcScreen.height() + nHeight) / 2;
        m_placementDefault = centred;
        restoreMode = GetProfileInt(section, QString(), 0);
    }

    const std::optional<QByteArray> stored = GetProfileBinary(section, entry);
    // A missing or short record leaves the centred default in m_placement without applying it and
    // returns false; ApplyCurrentPlacement can apply it later.
    if (!stored || stored->size() < kWindowPlacementSize) {
        m_placement = m_placementDefault;
        return false;
    }
    m_placement = UnpackWindowPlacement(*stored);
    // Modes 2, 3 and 4 replace the stored show state with normal, maximised and minimised.
    switch (restoreMode) {
    case 0:
        // A window never opens minimised: it opens as it would have been restored.
        if (m_placement.showCmd == kShowMinimized)
            m_placement.showCmd = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_placement.flags) + 1u);
        break;
    case 2: m_placement.showCmd = kShowNormal; break;
    case 3: m_placement.showCmd = kShowMaximized; break;
    case 4: m_placement.showCmd = kShowMinimized; break;
    default:  // 1 and any other value: as stored
        break;
    }
    ApplyWindowPlacement(window, m_placement);
    return true;
}

void WindowPlacementStore::ApplyCurrentPlacement(QWidget& window) const
{
    // Applies whatever the last SavePlacement or RestorePlacement left in m_placement, the centred
    // default included.
    ApplyWindowPlacement(window, m_placement);
}
