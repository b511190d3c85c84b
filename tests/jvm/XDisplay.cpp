/*
 * Starts an Xvfb server and acts on it, through xdotool for input and window queries and through
 * short Xlib connections for the rest.
 */
#include "jvm/XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace {

Display* connectTo(const std::string& name) {
    Display* display = XOpenDisplay(name.c_str());
    if (!display) throw std::runtime_error("Cannot open the display " + name);
    return display;
}

}  // namespace

// With -displayfd 1 the server picks a free number and prints it once it is ready. The line break
// shows that the number is complete: "3" and a break become ":3".
XDisplay::XDisplay(int width, int height)
    : server_("Xvfb -displayfd 1 -screen 0 " + std::to_string(width) + "x" + std::to_string(height) +
              "x24 -nolisten tcp -noreset") {
    if (!server_.prints("\n")) throw std::runtime_error("Xvfb did not start: " + server_.errors());
    name_ = ":" + std::to_string(std::stoi(server_.output()));
}

std::string XDisplay::xdotool(const std::string& arguments) const {
    Program tool("DISPLAY=" + name_ + " xdotool " + arguments);
    if (tool.exitCode() != 0) throw std::runtime_error("xdotool " + arguments + " failed: " + tool.errors());
    return tool.output();
}

void XDisplay::askToClose(const std::string& windowId) const {
    Display* display = connectTo(name_);
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = std::stoul(windowId),
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    // Sending only queues the event; closing the connection also flushes it to the server.
    XCloseDisplay(display);
}

bool XDisplay::isBlackInMiddle() const {
    // Masks out the bits of a pixel above its 24 colour bits, which say nothing about its colour.
    constexpr unsigned long kColourBits = 0xffffff;
    Display* display = connectTo(name_);
    XImage* middle = XGetImage(display, DefaultRootWindow(display), DisplayWidth(display, 0) / 2,
                               DisplayHeight(display, 0) / 2, 1, 1, AllPlanes, ZPixmap);
    const bool black = (XGetPixel(middle, 0, 0) & kColourBits) == 0;
    XDestroyImage(middle);
    XCloseDisplay(display);
    return black;
}
