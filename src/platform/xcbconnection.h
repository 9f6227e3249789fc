#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>

// The connection to the X server that Qt holds, and what requests on it share.
namespace platform {

// Qt's X connection; nullptr where the program does not run on X11.
xcb_connection_t* xcbConnection();

// A reply of the X server, freed when it goes.
template <class Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;
template <class Reply>
XcbReply<Reply> xcbReply(Reply* reply) {
    return XcbReply<Reply>(reply, &std::free);
}

// The atom of the name, made when the server has none yet; XCB_ATOM_NONE on failure.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

// Sends a client message of 32-bit data about the window to the destination window, with the event mask
// the receiving protocol asks for, and waits for the server's word: false when it refused the message.
bool sendClientMessage(xcb_connection_t* connection, xcb_window_t destination, uint32_t eventMask,
                       xcb_window_t window, xcb_atom_t type, const std::array<uint32_t, 5>& data = {});

}  // namespace platform
