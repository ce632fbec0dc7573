// Holds the lock a save of a data file pair takes, as another saver of the same pair would:
// `pair-lock-holder LOCKFILE` takes the lock, prints "locked PID" and keeps it until its
// standard input closes. Ended by a signal instead, it leaves the lock of a process that is gone.

#include <QCoreApplication>
#include <QLockFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    QLockFile lock(arguments[1]);
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0))
        return 1;
    QTextStream(stdout) << "locked " << QCoreApplication::applicationPid() << Qt::endl;
    // Until the test closes the pipe.
    while (std::getchar() != EOF) {
    }
    lock.unlock();
    return 0;
}
