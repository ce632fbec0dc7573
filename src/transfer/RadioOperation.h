#pragma once

#include "link/CloneEngine.h"
#include "session/DocumentSession.h"
#include "transfer/RadioContext.h"

#include <QString>
#include <QStringList>

struct AppState;
class ProgramLauncher;
class SerialLink;
class UserPrompt;

// The program's side of a read or write, shared by the main window and the command-line
// tool: the engine only moves the image, these word the questions and use the results.

// The views of the program's state that an operation on radios reads.
RadioContext RadioContextOf(const AppState& app);

// The device of the port chosen in the settings ("COM<n>" through mysetup.ini); empty when none.
QString RadioPortDevice(const RadioContext& radio);

// How the messages name the port: "COM3 (/dev/ttyUSB0)" when the device has a number, else its path.
QString RadioPortLabel(const RadioContext& radio, const QString& device);
// The port as a backup records it: the device and its adapter's serial number, where the system
// reports one; not known for an empty device.
ReadPort RadioPortOf(const QString& device);

// Opens the port for `operation`, asks "Read/Write data to radio." / "Do you wish continue?",
// prepares the image (and encodes the document into it for a write) and starts the link.
// True when the operation is under way (the engine's finished() follows); false after the
// port message or a declined confirmation, with the port closed.
bool BeginRadioOperation(AppState& app, CloneEngine& engine, UserPrompt& prompt, LinkOperationKind operation,
                         const QString& device);

// "Read/Write data to radio." / "Do you wish continue?", a write with what it will change on the
// radio of each device (against the newest backup of a read through it) as details: true on OK.
// Asked once however many radios the operation goes to.
bool ConfirmRadioOperation(const RadioContext& radio, UserPrompt& prompt, LinkOperationKind operation,
                           const QStringList& devices);
// What a write to the radio on `device` changes, as the confirmation's details tell it.
QString WritePreviewOfDevice(const RadioContext& radio, const QString& device);
// After a write that failed once blocks had gone out: the radio is half written, and what to do:
// write again, or write back the backup of its last read through the same port (named), which
// is the radio as it was before.
QString HalfWrittenText(const RadioContext& context, const QString& device, const RadioIdentity& radio);

// The image a transfer starts from: the InitImage pattern, with the document encoded into it for a write.
void PrepareTransferImage(const RadioDocument& doc, LinkOperationKind operation, MemoryImage& image);

// Whether a radio may be programmed: the model must be the document's, the firmware one the
// version table pairs with this program.
enum class IdentityJudgement { Passes, WrongModel, OtherFirmware };
IdentityJudgement JudgeRadioIdentity(const RadioContext& context, const RadioIdentity& radio);

// The caller's verdict on a radio's identity, with the messages to show once the port is closed.
struct IdentityVerdict {
    bool passed = false;
    QList<SessionMessage> messages;
};

// The identity check of a transfer, JudgeRadioIdentity with its messages. For another firmware the user may start the
// version that handles it; the port is closed for it first, and this program ends.
IdentityVerdict CheckRadioIdentity(AppState& app, UserPrompt& prompt, ProgramLauncher& launcher, SerialLink& link,
                                   const RadioIdentity& radio);

// Answers what `engine` reports, as the main window, the command-line tool and the tests all
// wire it: a silent radio is put to the user ("Check Connection"), every radio it meets to
// CheckRadioIdentity, and once an operation has ended the messages the check held back are
// shown, then a lost port. Wire it before anything else connects to the engine's finished(), so
// these come before the caller's own completion message. The references must outlive the engine.
void WireRadioQuestions(CloneEngine& engine, AppState& app, UserPrompt& prompt, ProgramLauncher& launcher,
                        SerialLink& link);
