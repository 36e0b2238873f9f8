#include "desktop_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace astrodrift {

namespace {

// WM_HINTS, as ICCCM lays it out: nine 32-bit fields, the window group last.
constexpr uint32_t WindowGroupHint = 1u << 6;
constexpr std::size_t WmHintsFields = 9;
constexpr std::size_t WindowGroupField = 8;

// The window's WM_HINTS with the window as its own group, the other fields as Qt wrote them.
void MakeOwnGroup(xcb_connection_t *connection, xcb_window_t window)
{
    std::array<uint32_t, WmHintsFields> hints {};
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, WmHintsFields);
    if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32) {
            const auto length = std::min<std::size_t>(
                WmHintsFields, static_cast<std::size_t>(xcb_get_property_value_length(reply)) / 4);
            std::memcpy(hints.data(), xcb_get_property_value(reply), length * 4);
        }
        std::free(reply);
    }
    hints[0] |= WindowGroupHint;
    hints[WindowGroupField] = window;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, WmHintsFields, hints.data());
}

} // namespace

void PresentAsGameWindow(QWidget &window)
{
    // Other platforms (the offscreen one among them) may offer the interface without a
    // connection of their own.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr
        || x11->connection() == nullptr)
        return;
    xcb_connection_t *connection = x11->connection();
    MakeOwnGroup(connection, static_cast<xcb_window_t>(window.winId()));
    xcb_flush(connection);
}

} // namespace astrodrift
