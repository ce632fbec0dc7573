/*
 * Runs the radio simulator from the command line: options are parsed and checked into a
 * SimulatorOptions, SIGINT and SIGTERM are routed into the Qt event loop through a socket pair,
 * and the RadioSimulator is started on its pseudo-terminal. The device path goes to standard
 * output once the simulator is running, then the event loop runs until a signal or, with
 * --exit-on-stdin-eof, the end of standard input. Only after the loop returns is the memory
 * written back, so every way of ending goes through persist().
 */
#include "RadioSimulator.h"

#include "files/FileAccess.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Index 0 is written by the signal handler and index 1 is watched by a notifier, so the handler
// never has to touch Qt.
int g_signalPipe[2] = {-1, -1};

// Only writes one byte, because write() is safe inside a signal handler while quitting the
// application is not; the quit happens later in the event loop when the byte arrives.
void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(g_signalPipe[0], &byte, 1);
}

// Returns true and leaves the default untouched when the option is absent. Base 0 lets addresses
// be given in hex, for example "0x3F00" gives 16128. Text that is not a number, or a negative
// value, makes the result false.
bool ParseCount(const QCommandLineParser& parser, const QString& name, int& value)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    value = parser.value(name).toInt(&ok, 0);
    return ok && value >= 0;
}

} // namespace

int main(int argc, char** argv)
{
    LetOversizedWritesFail();
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Acts as an MH5120 radio on a new pseudo-terminal, whose path it prints on standard output,\n"
                       "so trk5120 and trk5120-cli can read and write it without a radio. It runs until it is\n"
                       "ended (SIGINT, SIGTERM) and then saves the memory image given with --image."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("image"),
         QStringLiteral("Memory image file (16384 bytes): used as it is; when missing, the radio starts like "
                        "without one and a write stores what it received."),
         QStringLiteral("FILE")},
        {QStringLiteral("erased"),
         QStringLiteral("Start from erased memory (0xFF) instead of the factory configuration.")},
        {QStringLiteral("demo"),
         QStringLiteral("Start as a radio set up with a few groups of realistic channels of its band, so a first "
                        "read shows them.")},
        {QStringLiteral("band"), QStringLiteral("Band of the factory configuration: HF (default) or CB."),
         QStringLiteral("BAND"), QStringLiteral("HF")},
        {QStringLiteral("link"), QStringLiteral("Also make PATH a symbolic link to the device."),
         QStringLiteral("PATH")},
        {QStringLiteral("model"), QStringLiteral("Model text of the identification."), QStringLiteral("TEXT"),
         QStringLiteral("MH5120")},
        {QStringLiteral("firmware"), QStringLiteral("Firmware version of the identification."), QStringLiteral("TEXT"),
         QStringLiteral("V200")},
        {QStringLiteral("ignore-program"), QStringLiteral("Leave the first N program-mode requests unanswered."),
         QStringLiteral("N")},
        {QStringLiteral("ignore-ident"), QStringLiteral("Leave the first N identification requests unanswered."),
         QStringLiteral("N")},
        {QStringLiteral("bad-checksum"), QStringLiteral("Wrong checksum on the first data block for ADDR."),
         QStringLiteral("ADDR")},
        {QStringLiteral("corrupt-block"),
         QStringLiteral("Store the written block that holds ADDR with the byte at ADDR inverted "
                        "(the write is still acknowledged)."),
         QStringLiteral("ADDR")},
        {QStringLiteral("no-end-ack"), QStringLiteral("Do not acknowledge the end request.")},
        {QStringLiteral("silent"), QStringLiteral("Answer nothing.")},
        {QStringLiteral("noise"), QStringLiteral("Send N garbage bytes before every reply."), QStringLiteral("N")},
        {QStringLiteral("paced"), QStringLiteral("Move bytes at 9600 baud 8N1 in both directions.")},
        {QStringLiteral("exit-on-stdin-eof"), QStringLiteral("Exit when standard input closes.")},
    });
    QTextStream err(stderr);
    if (!parser.parse(QCoreApplication::arguments())) {
        err << "trk5120-radio-sim: " << parser.errorText() << "\n'trk5120-radio-sim --help' lists the options.\n";
        return 2;
    }
    if (parser.isSet(helpOption)) {
        // Named as on the PATH rather than by the path it was started from, so the manual
        // page made from this text reads the same wherever it was built.
        QString text = parser.helpText();
        text.replace(QCoreApplication::arguments().constFirst(), QStringLiteral("trk5120-radio-sim"));
        QTextStream(stdout) << text << "\nExit status:\n"
                            << "  0  ended by a signal, or standard input closed with --exit-on-stdin-eof\n"
                            << "  1  the pseudo-terminal or the memory image failed\n"
                            << "  2  wrong options\n";
        return 0;
    }
    if (parser.isSet(versionOption)) {
        QTextStream(stdout) << "trk5120-radio-sim " << TRK_VERSION << '\n';
        return 0;
    }

    SimulatorOptions options;
    options.imageFile = parser.value(QStringLiteral("image"));
    options.erased = parser.isSet(QStringLiteral("erased"));
    options.demo = parser.isSet(QStringLiteral("demo"));
    options.linkPath = parser.value(QStringLiteral("link"));
    options.model = parser.value(QStringLiteral("model"));
    options.firmware = parser.value(QStringLiteral("firmware"));
    options.noEndAck = parser.isSet(QStringLiteral("no-end-ack"));
    options.silent = parser.isSet(QStringLiteral("silent"));
    options.paced = parser.isSet(QStringLiteral("paced"));
    // Upper-casing lets "hf" and "cb" be accepted as well.
    const QString band = parser.value(QStringLiteral("band")).toUpper();
    if (band != QLatin1String("HF") && band != QLatin1String("CB")) {
        err << "trk5120-radio-sim: --band takes HF or CB\n";
        return 2;
    }
    options.workMode = band == QLatin1String("CB") ? kModeCB : kModeHF;
    // Each range check comes after the parse of its own option in the short-circuit chain. The
    // address defaults of -1 pass the "< kImageSize" checks when the options are not given. A
    // --noise above 4096 is refused here.
    if (!ParseCount(parser, QStringLiteral("ignore-program"), options.ignoreProgram) ||
        !ParseCount(parser, QStringLiteral("ignore-ident"), options.ignoreIdent) ||
        !ParseCount(parser, QStringLiteral("bad-checksum"), options.badChecksumAddress) ||
        !ParseCount(parser, QStringLiteral("corrupt-block"), options.corruptAddress) ||
        options.corruptAddress >= kImageSize || !ParseCount(parser, QStringLiteral("noise"), options.noise) ||
        options.noise > 4096 || options.badChecksumAddress >= kImageSize) {
        err << "trk5120-radio-sim: a numeric option is out of range\n";
        return 2;
    }

    // Set up before the simulator starts, so a signal that arrives during start() is not lost. Its
    // byte waits in the pair and quits the loop as soon as exec() begins.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        err << "trk5120-radio-sim: cannot set up signal handling\n";
        return 1;
    }
    // Lives on the stack of main, so it keeps watching until main returns.
    QSocketNotifier signalNotifier(g_signalPipe[1], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);

    RadioSimulator simulator(options);
    QString error;
    if (!simulator.start(error)) {
        err << "trk5120-radio-sim: " << error << '\n';
        return 1;
    }

    // Always created but enabled only with --exit-on-stdin-eof. Any input that does arrive is read
    // and thrown away.
    QSocketNotifier stdinNotifier(STDIN_FILENO, QSocketNotifier::Read);
    stdinNotifier.setEnabled(parser.isSet(QStringLiteral("exit-on-stdin-eof")));
    QObject::connect(&stdinNotifier, &QSocketNotifier::activated, &application, [&] {
        char buffer[256];
        // A result of zero (end of file) or below (a failed read) ends the loop. Data only empties
        // the buffer.
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });

    QTextStream out(stdout);
    // Qt::endl flushes, so a parent process reading the pipe gets the device path at once rather
    // than when the buffer fills.
    out << simulator.devicePath() << Qt::endl;

    // The code from exec() is kept for a normal end, but a failed save still turns the exit status
    // into 1.
    const int code = application.exec();
    if (!simulator.persist()) {
        err << "trk5120-radio-sim: cannot save the memory image\n";
        return 1;
    }
    return code;
}
