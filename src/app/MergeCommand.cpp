#include "app/MainWindow.h"
#include "app/MergeWindow.h"

#include "files/ImageBackup.h"

// Edit > Merge Channels From...: kept apart from the main window's other commands, it needs
// only the merge window and the document session.
void MainWindow::mergeChannels()
{
    // Whatever is still being typed belongs to the document the channels go into, and the
    // preview shows it.
    session_.commitPendingEdits(PendingEdits::All);
    MergeWindow window(app_, services_.files, BackupFolder(), this);
    if (window.exec() != QDialog::Accepted || !window.source().isRead())
        return;
    MergeReport report;
    present(session_.mergeChannels(*window.source().doc, window.source().label, window.request(), report));
}
