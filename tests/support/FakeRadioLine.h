#pragma once

#include "FakeLink.h"
#include "FakeLinkTimer.h"
#include "FakeRadio.h"

#include <QMetaObject>

// A FakeRadio on a fake serial line, for a whole program: each frame sent is answered on the
// next turn of the event loop, as a port delivers bytes, so windows and progress update as
// they do against a radio. The reply wait never runs out by itself: with a radio that always
// answers, no test waits for time; one that needs a silence fires `timer` itself.
class FakeRadioLine {
public:
    FakeRadioLine()
    {
        link.onWrite = [this](const QByteArray& frame) {
            const QByteArray reply = radio.answer(frame);
            if (!reply.isEmpty())
                QMetaObject::invokeMethod(&link, [this, reply] { link.feed(reply); }, Qt::QueuedConnection);
        };
    }
    FakeRadioLine(const FakeRadioLine&) = delete;
    FakeRadioLine& operator=(const FakeRadioLine&) = delete;

    FakeLink link;
    FakeLinkTimer timer;
    FakeRadio radio;
};
