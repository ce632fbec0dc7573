#include "app/ChildWindows.h"

#include "editors/channels/ChannelWindow.h"
#include "editors/features/AudioTonePlayer.h"
#include "editors/features/DtmfWindow.h"
#include "editors/features/OptionFeaturesWindow.h"
#include "editors/features/RogerBeepWindow.h"
#include "session/DocumentEditor.h"

// The editor windows the main window can open, with the way each takes over a value still
// being typed before a write.
void RegisterEditorWindows(ChildWindows& windows)
{
    windows.add(ChildKind::ChannelInfo,
                {[](EditorServices& s) -> QWidget* { return new ChannelWindow(s.editor, s.plans, s.prompt); },
                 [](QWidget* window) {
                     if (auto* channels = qobject_cast<ChannelWindow*>(window))
                         channels->SaveShowGridData();
                 }});
    windows.add(ChildKind::OptFeatures,
                {[](EditorServices& s) -> QWidget* { return new OptionFeaturesWindow(s.editor); },
                 [](QWidget* window) {
                     if (auto* features = qobject_cast<OptionFeaturesWindow*>(window))
                         features->commitPendingEdits();
                 }});
    windows.add(ChildKind::DTMF, {[](EditorServices& s) -> QWidget* { return new DtmfWindow(s.editor); }, {}});
    windows.add(ChildKind::ToneTips, {[](EditorServices& s) -> QWidget* {
                                          TonePlayer* player =
                                              s.makeTonePlayer ? s.makeTonePlayer(nullptr) : new AudioTonePlayer;
                                          return new RogerBeepWindow(s.editor, player);
                                      },
                                      {}});
}
