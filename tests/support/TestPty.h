#pragma once

#include <QString>

#include <pty.h>
#include <unistd.h>

// A pseudo-terminal of the test's own, closed when it goes; tests never touch a real port of
// the machine. path stays empty when none could be made.
struct TestPty {
    TestPty()
    {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) == 0)
            path = QString::fromLocal8Bit(name);
    }
    ~TestPty()
    {
        if (master >= 0)
            ::close(master);
        if (slave >= 0)
            ::close(slave);
    }
    TestPty(const TestPty&) = delete;
    TestPty& operator=(const TestPty&) = delete;

    int master = -1;
    int slave = -1;
    QString path;
};
