<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Abbreviation</name>
    <message>
        <source>Freq_CH: the display shows the channel number or the frequency</source>
        <translation>Freq_CH: Das Display zeigt die Kanalnummer oder die Frequenz</translation>
    </message>
    <message>
        <source>+10KHz: the channel is used 10 kHz above its frequency</source>
        <translation>+10KHz: Der Kanal wird 10 kHz über seiner Frequenz genutzt</translation>
    </message>
    <message>
        <source>NB/ANL: noise blanker and automatic noise limiter</source>
        <translation>NB/ANL: Störaustaster und automatischer Störbegrenzer</translation>
    </message>
    <message>
        <source>HI-CUT: cuts the high audio frequencies of the receiver</source>
        <translation>HI-CUT: Schneidet die hohen Audiofrequenzen des Empfängers ab</translation>
    </message>
    <message>
        <source>RSSI: received signal strength; the fields are the meter readings (S1, S3, S5, S7, S9, S9+30 dB)</source>
        <translation>RSSI: Empfangssignalstärke; die Felder sind die S-Meter-Werte (S1, S3, S5, S7, S9, S9+30 dB)</translation>
    </message>
    <message>
        <source>TOT: time-out timer, the longest one transmission may last</source>
        <translation>TOT: Sendezeitbegrenzung, die längste Dauer einer Aussendung</translation>
    </message>
    <message>
        <source>INDIC: what the display indicates while transmitting</source>
        <translation>INDIC: Was das Display beim Senden anzeigt</translation>
    </message>
    <message>
        <source>MIC: microphone gain</source>
        <translation>MIC: Mikrofonverstärkung</translation>
    </message>
    <message>
        <source>ASQ: automatic squelch</source>
        <translation>ASQ: Automatische Rauschsperre</translation>
    </message>
    <message>
        <source>NOG: noise gate, silences weak background noise</source>
        <translation>NOG: Noise Gate, unterdrückt schwaches Hintergrundrauschen</translation>
    </message>
    <message>
        <source>SCM: scan mode, how a scan stops and resumes</source>
        <translation>SCM: Suchlaufmodus, wie ein Suchlauf stoppt und fortfährt</translation>
    </message>
    <message>
        <source>Fin: fine tuning (clarifier) on receive (R), transmit (T) or both (RT)</source>
        <translation>Fin: Feinabstimmung (Clarifier) bei Empfang (R), Senden (T) oder beidem (RT)</translation>
    </message>
    <message>
        <source>EMG: emergency channel</source>
        <translation>EMG: Notrufkanal</translation>
    </message>
    <message>
        <source>DW: dual watch, the radio listens on two channels</source>
        <translation>DW: Dual Watch, das Funkgerät überwacht zwei Kanäle</translation>
    </message>
    <message>
        <source>CHX: channel number X</source>
        <translation>CHX: Kanalnummer X</translation>
    </message>
    <message>
        <source>REP: repeater shift of the transmit frequency (+ or -)</source>
        <translation>REP: Relaisablage der Sendefrequenz (+ oder -)</translation>
    </message>
    <message>
        <source>BOT: DTMF code sent at the beginning of a transmission</source>
        <translation>BOT: DTMF-Code, der zu Beginn einer Aussendung gesendet wird</translation>
    </message>
    <message>
        <source>EOT: DTMF code sent at the end of a transmission</source>
        <translation>EOT: DTMF-Code, der am Ende einer Aussendung gesendet wird</translation>
    </message>
    <message>
        <source>CALL: DTMF code sent as a call</source>
        <translation>CALL: DTMF-Code, der als Ruf gesendet wird</translation>
    </message>
    <message>
        <source>Call: DTMF code sent as a call</source>
        <translation>Call: DTMF-Code, der als Ruf gesendet wird</translation>
    </message>
    <message>
        <source>TSQ: tone squelch, the QT tone or DQT code of the channel</source>
        <translation>TSQ: Tonsquelch, der QT-Ton oder DQT-Code des Kanals</translation>
    </message>
    <message>
        <source>ECHO: echo effect on the transmitted voice</source>
        <translation>ECHO: Echoeffekt auf der gesendeten Sprache</translation>
    </message>
    <message>
        <source>BUSY: busy channel lockout, no transmission while the channel is in use</source>
        <translation>BUSY: Sendesperre bei belegtem Kanal, kein Senden, solange der Kanal belegt ist</translation>
    </message>
    <message>
        <source>SWR: standing wave ratio of the antenna</source>
        <translation>SWR: Stehwellenverhältnis der Antenne</translation>
    </message>
    <message>
        <source>DTMF: dual-tone multi-frequency signalling</source>
        <translation>DTMF: Mehrfrequenzwahlverfahren (Dual-Tone Multi-Frequency)</translation>
    </message>
    <message>
        <source>DISP: display</source>
        <translation>DISP: Anzeige</translation>
    </message>
    <message>
        <source>LCD: the radio&apos;s display</source>
        <translation>LCD: Das Display des Funkgeräts</translation>
    </message>
    <message>
        <source>RB: roger beep, the tones sent at the end of a transmission</source>
        <translation>RB: Roger-Beep, die Töne am Ende einer Aussendung</translation>
    </message>
    <message>
        <source>Roger: roger beep sequence sent at the end of a transmission</source>
        <translation>Roger: Roger-Beep-Folge am Ende einer Aussendung</translation>
    </message>
    <message>
        <source>Tx: transmit</source>
        <translation>Tx: Senden</translation>
    </message>
    <message>
        <source>CH: channel</source>
        <translation>CH: Kanal</translation>
    </message>
    <message>
        <source>CB: citizens band work mode</source>
        <translation>CB: Betriebsart CB-Funk (Jedermannfunk)</translation>
    </message>
    <message>
        <source>HF: high-frequency (10 m amateur) work mode</source>
        <translation>HF: Betriebsart Kurzwelle (10-m-Amateurfunk)</translation>
    </message>
    <message>
        <source>MEM: the memory channels M1 to M6</source>
        <translation>MEM: Die Speicherkanäle M1 bis M6</translation>
    </message>
    <message>
        <source>FM: frequency modulation</source>
        <translation>FM: Frequenzmodulation</translation>
    </message>
    <message>
        <source>AM: amplitude modulation</source>
        <translation>AM: Amplitudenmodulation</translation>
    </message>
    <message>
        <source>USB: upper sideband</source>
        <translation>USB: Oberes Seitenband</translation>
    </message>
    <message>
        <source>LSB: lower sideband</source>
        <translation>LSB: Unteres Seitenband</translation>
    </message>
    <message>
        <source>PA: public address, the radio drives an external loudspeaker</source>
        <translation>PA: Durchsage, das Funkgerät speist einen externen Lautsprecher</translation>
    </message>
</context>
<context>
    <name>BackupText</name>
    <message>
        <source>new document</source>
        <translation>Neues Dokument</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>Initial Setting</source>
        <translation>Grundeinstellung</translation>
    </message>
    <message>
        <source>read from radio</source>
        <translation>Vom Funkgerät gelesen</translation>
    </message>
    <message>
        <source>opening backup %1</source>
        <translation>Sicherung %1 wird geöffnet</translation>
    </message>
    <message>
        <source>No port is chosen, so what the write changes on the radio cannot be shown.</source>
        <translation>Kein Port gewählt, daher lässt sich nicht anzeigen, was das Schreiben am Funkgerät ändert.</translation>
    </message>
    <message>
        <source>No read through %1 is known, so what the write changes on the radio cannot be shown.</source>
        <translation>Kein Lesen über %1 bekannt, daher lässt sich nicht anzeigen, was das Schreiben am Funkgerät ändert.</translation>
    </message>
    <message>
        <source>%1 older backup(s) do not record the port they were read through and are not compared with.</source>
        <translation>%1 ältere Sicherung(en) enthalten nicht den Port, über den gelesen wurde, und werden nicht verglichen.</translation>
    </message>
    <message>
        <source>The last read through %1, at %2, was of a %3 radio, not of a %4, so what the write changes cannot be shown.</source>
        <translation>Das letzte Lesen über %1 am %2 betraf ein Funkgerät %3, kein %4, daher lässt sich nicht anzeigen, was das Schreiben ändert.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read, so what the write changes cannot be shown.</source>
        <translation>Die Sicherung %1 kann nicht gelesen werden, daher lässt sich nicht anzeigen, was das Schreiben ändert.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes nothing on the radio.</source>
        <translation>Verglichen mit dem Lesen von %1 (Sicherung %2) ändert das Schreiben nichts am Funkgerät.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes on the radio:</source>
        <translation>Verglichen mit dem Lesen von %1 (Sicherung %2) ändert das Schreiben am Funkgerät:</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes nothing on the radio.</source>
        <translation>Verglichen mit dem Lesen von %1 am %2 (Sicherung %3) ändert das Schreiben nichts am Funkgerät.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes on the radio:</source>
        <translation>Verglichen mit dem Lesen von %1 am %2 (Sicherung %3) ändert das Schreiben am Funkgerät:</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>Sic&amp;herungen...</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>What differs from the open document:</source>
        <translation>Unterschiede zum geöffneten Dokument:</translation>
    </message>
    <message>
        <source>The backup holds what the open document holds.</source>
        <translation>Die Sicherung enthält dasselbe wie das geöffnete Dokument.</translation>
    </message>
    <message>
        <source>No backups yet: every read from a radio is kept here.</source>
        <translation>Noch keine Sicherungen: Jedes Lesen von einem Funkgerät wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>%1 is not a radio image: it holds %2 bytes, an image holds 16384.</source>
        <translation>%1 ist kein Speicherabbild eines Funkgeräts: Die Datei hat %2 Bytes, ein Abbild hat 16384.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a radio image.</source>
        <translation>%1 ist ein Ordner, kein Speicherabbild eines Funkgeräts.</translation>
    </message>
    <message>
        <source>%1 is not a file, so it cannot be a radio image.</source>
        <translation>%1 ist keine Datei und kann daher kein Speicherabbild eines Funkgeräts sein.</translation>
    </message>
    <message>
        <source>Delete %1 backup(s)? They cannot be brought back.</source>
        <translation>%1 Sicherung(en) löschen? Sie können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>These backups could not be deleted:</source>
        <translation>Diese Sicherungen konnten nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>Radio image</source>
        <translation>Speicherabbild</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Details einblenden...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details ausblenden...</translation>
    </message>
</context>
<context>
    <name>Cap</name>
    <message>
        <source>Data File</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Language Setup</source>
        <translation>Sprache einstellen</translation>
    </message>
    <message>
        <source>Language Mode</source>
        <translation>Sprachmodus</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>ChannelText</name>
    <message>
        <source>Channel Information</source>
        <translation>Kanalinformation</translation>
    </message>
    <message>
        <source>Select CB/HF</source>
        <translation>CB/HF wählen</translation>
    </message>
    <message>
        <source>CB -- 25.6150 - 30.1050 MHz</source>
        <translation>CB -- 25.6150 - 30.1050 MHz</translation>
    </message>
    <message>
        <source>HF -- 28.0000 - 29.6990 MHz</source>
        <translation>HF -- 28.0000 - 29.6990 MHz</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Work Group</source>
        <translation>Arbeitsgruppe</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>Kanal-Nr.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>heading of the channel grid&apos;s frequency column</comment>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>More Information -- CH </source>
        <translation>More Information -- CH </translation>
    </message>
    <message>
        <source>TSQ</source>
        <translation>TSQ</translation>
    </message>
    <message>
        <source>HI-CUT</source>
        <translation>HI-CUT</translation>
    </message>
    <message>
        <source>NB/ANL</source>
        <translation>NB/ANL</translation>
    </message>
    <message>
        <source>ECHO</source>
        <translation>ECHO</translation>
    </message>
    <message>
        <source>+10KHz</source>
        <translation>+10KHz</translation>
    </message>
    <message>
        <source>BUSY</source>
        <translation>BUSY</translation>
    </message>
    <message>
        <source>REP</source>
        <translation>REP</translation>
    </message>
    <message>
        <source>Public</source>
        <comment>a channel&apos;s switch, as the radio names it</comment>
        <translation>Public</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchlauf</translation>
    </message>
    <message>
        <source>Roger</source>
        <translation>Roger</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>BOT</source>
        <translation>BOT</translation>
    </message>
    <message>
        <source>EOT</source>
        <translation>EOT</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzu</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>EMG CHX</source>
        <translation>EMG-Kanal</translation>
    </message>
    <message>
        <source>DW CHX</source>
        <translation>DW-Kanal</translation>
    </message>
    <message>
        <source>Group Valid</source>
        <translation>Gruppe gültig</translation>
    </message>
    <message>
        <source>Not IsNumeric</source>
        <translation>Not IsNumeric</translation>
    </message>
</context>
<context>
    <name>DesktopText</name>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Design</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>Roger beep chart</source>
        <translation>Roger-Beep-Diagramm</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Step %1: %2 Hz for %3 ms</source>
        <translation>Schritt %1: %2 Hz für %3 ms</translation>
    </message>
    <message>
        <source>Step %1: pause of %3 ms</source>
        <translation>Schritt %1: Pause von %3 ms</translation>
    </message>
    <message>
        <source>No tone in this sequence</source>
        <translation>Kein Ton in dieser Folge</translation>
    </message>
    <message>
        <source>Channel %1, %2 MHz, %3, %4</source>
        <translation>Kanal %1, %2 MHz, %3, %4</translation>
    </message>
    <message>
        <source>Channel %1, free</source>
        <translation>Kanal %1, frei</translation>
    </message>
    <message>
        <source>tone %1 Hz</source>
        <translation>Ton %1 Hz</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>no tone</source>
        <translation>kein Ton</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Stored values without an item in the lists (shown, drawn and played as the lists show them): %1</source>
        <translation>Gespeicherte Werte ohne Eintrag in den Listen (angezeigt, gezeichnet und abgespielt wie in den Listen): %1</translation>
    </message>
    <message>
        <source>Recycle %1</source>
        <translation>Wiederholung %1</translation>
    </message>
    <message>
        <source>Inter Time %1 ms</source>
        <translation>Pausenzeit %1 ms</translation>
    </message>
    <message>
        <source>step %1 length %2 ms</source>
        <translation>Schritt %1 Länge %2 ms</translation>
    </message>
    <message>
        <source>step %1 frequency %2 Hz</source>
        <translation>Schritt %1 Frequenz %2 Hz</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Zuletzt geöffnete &amp;Dateien</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has been taken off the recent files.</source>
        <translation>%1 existiert nicht mehr; die Datei wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>DiffText</name>
    <message>
        <source>CB</source>
        <translation>CB</translation>
    </message>
    <message>
        <source>HF</source>
        <translation>HF</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>a channel one of the two documents does not have</comment>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>belegt</translation>
    </message>
    <message>
        <source>encode tone</source>
        <translation>Kodierton</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Work CHX</source>
        <translation>Arbeitskanal</translation>
    </message>
    <message>
        <source>MEM CHX</source>
        <translation>MEM-Kanal</translation>
    </message>
    <message>
        <source>%1 Enable</source>
        <translation>%1 Enable</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
    <message>
        <source>Work mode valid</source>
        <translation>Gültige Betriebsart</translation>
    </message>
    <message>
        <source>Option work mode</source>
        <translation>Optionale Betriebsart</translation>
    </message>
    <message>
        <source>VOX</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>Channel mode</source>
        <translation>Kanalmodus</translation>
    </message>
    <message>
        <source>MEM menu</source>
        <translation>MEM-Menü</translation>
    </message>
    <message>
        <source>Menu page</source>
        <translation>Menüseite</translation>
    </message>
    <message>
        <source>Rtix</source>
        <translation>Rtix</translation>
    </message>
    <message>
        <source>Ttix</source>
        <translation>Ttix</translation>
    </message>
    <message>
        <source>DTMF %1</source>
        <translation>DTMF %1</translation>
    </message>
    <message>
        <source>Roger beep %1</source>
        <translation>Roger-Beep %1</translation>
    </message>
    <message>
        <source>Roger beep %1 step %2</source>
        <translation>Roger-Beep %1 Schritt %2</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Modellname</translation>
    </message>
    <message>
        <source>Model short name</source>
        <translation>Modell-Kurzname</translation>
    </message>
    <message>
        <source>Model code</source>
        <translation>Modellcode</translation>
    </message>
    <message>
        <source>Model kind</source>
        <translation>Modellart</translation>
    </message>
    <message>
        <source>Model band</source>
        <translation>Modellband</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Erstelldatum</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
</context>
<context>
    <name>EditText</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>frequency of %1</source>
        <translation>Frequenz von %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>work mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Work Group of %1</source>
        <translation>Arbeitsgruppe von %1</translation>
    </message>
    <message>
        <source>DTMF %1</source>
        <translation>DTMF %1</translation>
    </message>
    <message>
        <source>roger beep %1 step %2</source>
        <translation>Roger-Beep %1 Schritt %2</translation>
    </message>
    <message>
        <source>%1 of roger beep %2</source>
        <translation>%1 von Roger-Beep %2</translation>
    </message>
    <message>
        <source>roger beep %1 as its lists show it</source>
        <translation>Roger-Beep %1 wie in den Listen</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>Kanäle &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>Kanäle &amp;importieren...</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Kanalliste</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of a channel list import, %1 the file</comment>
        <translation>Import von %1</translation>
    </message>
    <message>
        <source>The channels were not imported:</source>
        <translation>Die Kanäle wurden nicht importiert:</translation>
    </message>
    <message>
        <source>line %1, column %2 (%3): %4</source>
        <translation>Zeile %1, Spalte %2 (%3): %4</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the file has no header line</source>
        <translation>die Datei hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>the file names no channels</source>
        <translation>die Datei nennt keine Kanäle</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>die Spalte &quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>unknown column</source>
        <translation>unbekannte Spalte</translation>
    </message>
    <message>
        <source>the column appears twice</source>
        <translation>die Spalte kommt zweimal vor</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>eine Zelle in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>more cells than the header names</source>
        <translation>mehr Zellen als in der Kopfzeile</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; ist keine Betriebsart (CB oder HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a group of %2</source>
        <translation>&quot;%1&quot; ist keine Gruppe von %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel name (1..40, M1..M6)</source>
        <translation>&quot;%1&quot; ist kein Kanalname (1..40, M1..M6)</translation>
    </message>
    <message>
        <source>the memory view holds only M1..M6</source>
        <translation>die Speicheransicht enthält nur M1..M6</translation>
    </message>
    <message>
        <source>channel %1 is given twice in this group (first in line %2)</source>
        <translation>Kanal %1 kommt in dieser Gruppe zweimal vor (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; ist keine Frequenz</translation>
    </message>
    <message>
        <source>%1 is outside the band %2</source>
        <translation>%1 liegt außerhalb des Bands %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot; ist keiner von: %2</translation>
    </message>
    <message>
        <source>group %1 of %2 would hold no numbered channel</source>
        <translation>Gruppe %1 von %2 hätte keinen nummerierten Kanal</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, more than any channel list: it was not read.</source>
        <translation>Die Datei ist größer als %1 MiB, größer als jede Kanalliste: Sie wurde nicht gelesen.</translation>
    </message>
</context>
<context>
    <name>FeatureText</name>
    <message>
        <source>Optional Features</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>TOT</translation>
    </message>
    <message>
        <source>INDIC</source>
        <translation>TX-Anzeige</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>ASQ Level</source>
        <translation>ASQ-Stufe</translation>
    </message>
    <message>
        <source>NOG</source>
        <translation>NOG</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>SCM</source>
        <translation>SCM</translation>
    </message>
    <message>
        <source>Fin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Freq_CH</source>
        <translation>Freq_CH</translation>
    </message>
    <message>
        <source>Tx Offset</source>
        <translation>Tx Offset</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>FM/AM RSSI</source>
        <translation>FM/AM RSSI</translation>
    </message>
    <message>
        <source>USB/LSB RSSI</source>
        <translation>USB/LSB RSSI</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Signalton</translation>
    </message>
    <message>
        <source>SWR Protect</source>
        <translation>SWR-Schutz</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Battery Voltage Protect</source>
        <translation>Batteriespannungsschutz</translation>
    </message>
    <message>
        <source>Min[V]</source>
        <translation>Min[V]</translation>
    </message>
    <message>
        <source>Max[V]</source>
        <translation>Max[V]</translation>
    </message>
    <message>
        <source>Public</source>
        <comment>caption of the public channel&apos;s settings</comment>
        <translation>Public-Kanal</translation>
    </message>
    <message>
        <source>BOT</source>
        <translation>BOT</translation>
    </message>
    <message>
        <source>EOT</source>
        <translation>EOT</translation>
    </message>
    <message>
        <source>CALL</source>
        <translation>CALL</translation>
    </message>
    <message>
        <source>HI-CUT</source>
        <translation>HI-CUT</translation>
    </message>
    <message>
        <source>NB/ANL</source>
        <translation>NB/ANL</translation>
    </message>
    <message>
        <source>ECHO</source>
        <translation>ECHO</translation>
    </message>
    <message>
        <source>+10KHz</source>
        <translation>+10KHz</translation>
    </message>
    <message>
        <source>Roger</source>
        <translation>Roger</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Mode Enable</source>
        <translation>Mode Enable</translation>
    </message>
    <message>
        <source>FM Enable</source>
        <translation>FM Enable</translation>
    </message>
    <message>
        <source>AM Enable</source>
        <translation>AM Enable</translation>
    </message>
    <message>
        <source>USB Enable</source>
        <translation>USB Enable</translation>
    </message>
    <message>
        <source>LSB Enable</source>
        <translation>LSB Enable</translation>
    </message>
    <message>
        <source>PA Enable</source>
        <translation>PA Enable</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Tx Frequency Display</source>
        <translation>Sendefrequenz anzeigen</translation>
    </message>
    <message>
        <source>SWR LCD Display</source>
        <translation>SWR auf LCD anzeigen</translation>
    </message>
    <message>
        <source>TOT Remain Time Display</source>
        <translation>TOT-Restzeit anzeigen</translation>
    </message>
    <message>
        <source>Battery Voltage Display</source>
        <translation>Batteriespannung anzeigen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Squelch Scan</source>
        <translation>Squelch-Suchlauf</translation>
    </message>
    <message>
        <source>Time Scan</source>
        <translation>Zeit-Suchlauf</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>entry of the Freq_CH list, as the radio&apos;s menu names it</comment>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>Kodieren</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Dekodieren</translation>
    </message>
    <message>
        <source>Autodial Memory</source>
        <translation>Wahlspeicher</translation>
    </message>
    <message>
        <source>DTMF Send Time[ms]</source>
        <translation>DTMF-Sendezeit[ms]</translation>
    </message>
    <message>
        <source>First Digit Time[ms]</source>
        <translation>Erste Ziffer Zeit[ms]</translation>
    </message>
    <message>
        <source>First Digit Delay[ms]</source>
        <translation>Erste Ziffer Verzög.[ms]</translation>
    </message>
    <message>
        <source>* and # Tone[ms]</source>
        <translation>Ton * und #[ms]</translation>
    </message>
    <message>
        <source>D Code Assignment</source>
        <translation>D-Code-Belegung</translation>
    </message>
    <message>
        <source>DTMF DISP</source>
        <translation>DTMF DISP</translation>
    </message>
    <message>
        <source>D Code</source>
        <translation>D-Code</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>No sound device was found: the tones are played silently.</source>
        <translation>Kein Audiogerät gefunden: Die Töne werden stumm abgespielt.</translation>
    </message>
    <message>
        <source>The MH5120 sends DTMF codes but does not decode them: there is nothing to set here.</source>
        <translation>Das MH5120 sendet DTMF-Codes, dekodiert sie aber nicht: Hier gibt es nichts einzustellen.</translation>
    </message>
</context>
<context>
    <name>FleetMsg</name>
    <message>
        <source>Written.</source>
        <translation>Geschrieben.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Gelesen.</translation>
    </message>
    <message>
        <source>The radio does not answer.</source>
        <translation>Das Funkgerät antwortet nicht.</translation>
    </message>
    <message>
        <source>Firmware %1 is not compatible with this program.</source>
        <translation>Firmware %1 ist nicht mit diesem Programm kompatibel.</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios...</source>
        <translation>In &amp;mehrere Funkgeräte schreiben...</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>In mehrere Funkgeräte schreiben</translation>
    </message>
    <message>
        <source>&amp;Ports to write (the same configuration goes to every ticked port):</source>
        <translation>&amp;Ports zum Schreiben (jeder markierte Port erhält dieselbe Konfiguration):</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Keine serielle Schnittstelle gefunden.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Record:</source>
        <translation>Pro&amp;tokoll:</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Wählen...</translation>
    </message>
    <message>
        <source>Record (*.csv)</source>
        <translation>Protokoll (*.csv)</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no record file chosen</comment>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Schreibt</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Prüft</translation>
    </message>
    <message>
        <source>%1 of %2 radio(s) written.</source>
        <translation>%1 von %2 Funkgerät(en) geschrieben.</translation>
    </message>
    <message>
        <source>The record %1 could not be written.</source>
        <translation>Das Protokoll %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Tick at least one port.</source>
        <translation>Markieren Sie mindestens einen Port.</translation>
    </message>
    <message>
        <source>The data file pair could not be saved.</source>
        <translation>Das Datendateipaar konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ForeignText</name>
    <message>
        <source>CHIRP channel list</source>
        <translation>CHIRP-Kanalliste</translation>
    </message>
    <message>
        <source>RT Systems channel list</source>
        <translation>RT Systems-Kanalliste</translation>
    </message>
    <message>
        <source>spreadsheet</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>The file holds no header line.</source>
        <translation>Die Datei hat keine Kopfzeile.</translation>
    </message>
    <message>
        <source>The file holds no channel.</source>
        <translation>Die Datei enthält keinen Kanal.</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed</source>
        <translation>Zeile %1: Ein Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>The columns (%1) are of no format this program knows: say which column gives what.</source>
        <translation>Die Spalten (%1) haben kein Format, das dieses Programm kennt: Geben Sie an, welche Spalte was enthält.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIELD=COLUMN</source>
        <translation>&quot;%1&quot; ist nicht FELD=SPALTE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no field (fields: %2)</source>
        <translation>&quot;%1&quot; ist kein Feld (Felder: %2)</translation>
    </message>
    <message>
        <source>the file has no column &quot;%1&quot; (columns: %2)</source>
        <translation>die Datei hat keine Spalte &quot;%1&quot; (Spalten: %2)</translation>
    </message>
    <message>
        <source>no column gives the frequency</source>
        <translation>keine Spalte enthält die Frequenz</translation>
    </message>
    <message>
        <source>%1 into %2 group %3:</source>
        <translation>%1 in %2 Gruppe %3:</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, taken as it stood</source>
        <translation>Zeile %1 (%2): Kanal %3, %4 MHz, unverändert übernommen</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, changed to fit: %5</source>
        <translation>Zeile %1 (%2): Kanal %3, %4 MHz, angepasst: %5</translation>
    </message>
    <message>
        <source>line %1 (%2): left out: %3</source>
        <translation>Zeile %1 (%2): ausgelassen: %3</translation>
    </message>
    <message>
        <source>location %1</source>
        <translation>Speicherplatz %1</translation>
    </message>
    <message>
        <source>%1 taken as FM</source>
        <translation>%1 als FM übernommen</translation>
    </message>
    <message>
        <source>%1 taken as AM</source>
        <translation>%1 als AM übernommen</translation>
    </message>
    <message>
        <source>%1 is not enabled in the radio, %2 taken</source>
        <translation>%1 ist im Funkgerät nicht freigegeben, %2 übernommen</translation>
    </message>
    <message>
        <source>tone %1 Hz rounded to the radio&apos;s %2</source>
        <translation>Ton %1 Hz auf %2 des Funkgeräts gerundet</translation>
    </message>
    <message>
        <source>tone %1 sent on transmit only taken as TSQ %1 (the radio keeps one tone per channel): the channel also stays silent until a signal carries %1</source>
        <translation>Ton %1 nur beim Senden als TSQ %1 übernommen (das Funkgerät speichert einen Ton je Kanal): Der Kanal bleibt auch stumm, bis ein Signal %1 trägt</translation>
    </message>
    <message>
        <source>frequency %1 MHz put on the radio&apos;s 100 Hz raster: %2 MHz</source>
        <translation>Frequenz %1 MHz auf das 100-Hz-Raster des Funkgeräts gesetzt: %2 MHz</translation>
    </message>
    <message>
        <source>repeater shift %1 MHz taken as the radio&apos;s Tx Offset %2 MHz</source>
        <translation>Relaisablage %1 MHz als Tx Offset %2 MHz des Funkgeräts übernommen</translation>
    </message>
    <message>
        <source>split transmit frequency taken as the repeater shift</source>
        <translation>Getrennte Sendefrequenz als Relaisablage übernommen</translation>
    </message>
    <message>
        <source>priority scan taken as scan</source>
        <translation>Prioritätssuchlauf als Suchlauf übernommen</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; not stored (the radio keeps no channel names)</source>
        <translation>Name &quot;%1&quot; nicht gespeichert (das Funkgerät speichert keine Kanalnamen)</translation>
    </message>
    <message>
        <source>power %1 not stored (the radio keeps no power per channel)</source>
        <translation>Leistung %1 nicht gespeichert (das Funkgerät speichert keine Leistung je Kanal)</translation>
    </message>
    <message>
        <source>location %1 does not fit, the next free channel taken</source>
        <translation>Speicherplatz %1 passt nicht, nächster freier Kanal genommen</translation>
    </message>
    <message>
        <source>location %1 is held by an earlier row, the next free channel taken</source>
        <translation>Speicherplatz %1 ist durch eine frühere Zeile belegt, nächster freier Kanal genommen</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2</source>
        <translation>%1 MHz liegt außerhalb des Bands %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; ist keine Frequenz</translation>
    </message>
    <message>
        <source>the radio has no %1</source>
        <translation>das Funkgerät hat kein %1</translation>
    </message>
    <message>
        <source>none of FM, AM, USB and LSB is enabled in the radio</source>
        <translation>keine der Modulationen FM, AM, USB und LSB ist im Funkgerät freigegeben</translation>
    </message>
    <message>
        <source>split transmit frequency %1 MHz the radio cannot hold</source>
        <translation>getrennte Sendefrequenz %1 MHz, die das Funkgerät nicht speichern kann</translation>
    </message>
    <message>
        <source>a channel without transmit the radio cannot hold</source>
        <translation>ein Kanal ohne Senden, den das Funkgerät nicht speichern kann</translation>
    </message>
    <message>
        <source>cross tone %1 the radio cannot hold</source>
        <translation>Kreuzton %1, den das Funkgerät nicht speichern kann</translation>
    </message>
    <message>
        <source>tone mode %1 the radio cannot hold</source>
        <translation>Tonmodus %1, den das Funkgerät nicht speichern kann</translation>
    </message>
    <message>
        <source>DCS polarity %1 the radio lacks (normal only)</source>
        <translation>DCS-Polarität %1, die das Funkgerät nicht hat (nur normal)</translation>
    </message>
    <message>
        <source>DCS code %1 the radio lacks</source>
        <translation>DCS-Code %1, den das Funkgerät nicht hat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone</source>
        <translation>&quot;%1&quot; ist kein Ton</translation>
    </message>
    <message>
        <source>group %1 has no free channel left</source>
        <translation>Gruppe %1 hat keinen freien Kanal mehr</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not understood</source>
        <translation>%1 &quot;%2&quot; wird nicht verstanden</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns (a decimal comma in a comma-separated file needs quotes)</source>
        <translation>%1 Zellen, wo die Kopfzeile %2 Spalten hat (ein Dezimalkomma in einer kommagetrennten Datei braucht Anführungszeichen)</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns: values past the last column</source>
        <translation>%1 Zellen, wo die Kopfzeile %2 Spalten hat: Werte nach der letzten Spalte</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>repeater shift %1 is larger than the radio&apos;s largest Tx Offset, %2 MHz</source>
        <translation>Relaisablage %1 ist größer als der größte Tx Offset des Funkgeräts, %2 MHz</translation>
    </message>
    <message>
        <source>%1 taken as they stood, %2 changed to fit, %3 left out</source>
        <translation>%1 unverändert übernommen, %2 angepasst, %3 ausgelassen</translation>
    </message>
    <message>
        <source>The file&apos;s channels replace the group&apos;s numbered channels (it holds %1 now); its memory channels stay unless the file names them.</source>
        <translation>Die Kanäle der Datei ersetzen die nummerierten Kanäle der Gruppe (derzeit %1); ihre Speicherkanäle bleiben, sofern die Datei sie nicht nennt.</translation>
    </message>
    <message>
        <source>No channel of the file can be taken.</source>
        <translation>Kein Kanal der Datei kann übernommen werden.</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of an import from another program, %1 the file</comment>
        <translation>Import von %1</translation>
    </message>
    <message>
        <source>The report holds changes or omissions; --accept-changes imports all the same.</source>
        <translation>Der Bericht enthält Änderungen oder Auslassungen; --accept-changes importiert trotzdem.</translation>
    </message>
    <message>
        <source>%1 group %2 as a CHIRP channel list, location = channel number (M1..M6 at 41..46):</source>
        <translation>%1 Gruppe %2 als CHIRP-Kanalliste, Speicherplatz = Kanalnummer (M1..M6 auf 41..46):</translation>
    </message>
    <message>
        <source>%1, every group as a CHIRP channel list, numbered on: group A at locations 1..46, B at 47..92, and so on (channel number + 46 per group before it):</source>
        <translation>%1, jede Gruppe als CHIRP-Kanalliste, fortlaufend nummeriert: Gruppe A auf Speicherplätzen 1..46, B auf 47..92 usw. (Kanalnummer + 46 je vorangehende Gruppe):</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4, %5 MHz</source>
        <translation>Speicherplatz %1: %2 %3, Kanal %4, %5 MHz</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4: %5 not written (CHIRP has no field for it)</source>
        <translation>Speicherplatz %1: %2 %3, Kanal %4: %5 nicht geschrieben (CHIRP hat kein Feld dafür)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: left out: %4</source>
        <translation>%1 %2, Kanal %3: ausgelassen: %4</translation>
    </message>
    <message>
        <source>PA is no radio channel</source>
        <translation>PA ist kein Funkkanal</translation>
    </message>
    <message>
        <source>no readable frequency</source>
        <translation>keine lesbare Frequenz</translation>
    </message>
    <message>
        <source>roger beep %1</source>
        <translation>Roger-Beep %1</translation>
    </message>
    <message>
        <source>DTMF codes</source>
        <translation>DTMF-Codes</translation>
    </message>
    <message>
        <source>public channel</source>
        <translation>Public-Kanal</translation>
    </message>
    <message>
        <source>switches %1</source>
        <translation>Schalter %1</translation>
    </message>
    <message>
        <source>%1 written, %2 left out</source>
        <translation>%1 geschrieben, %2 ausgelassen</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Kanäle importieren</translation>
    </message>
    <message>
        <source>Column Mapping</source>
        <translation>Spaltenzuordnung</translation>
    </message>
    <message>
        <source>Which column of %1 gives what:</source>
        <translation>Welche Spalte von %1 was enthält:</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(nicht verwendet)</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Speicherplatz</translation>
    </message>
    <message>
        <source>&amp;Frequency (MHz)</source>
        <translation>&amp;Frequenz (MHz)</translation>
    </message>
    <message>
        <source>&amp;Duplex (+, -, split)</source>
        <translation>&amp;Duplex (+, -, split)</translation>
    </message>
    <message>
        <source>&amp;Offset (MHz)</source>
        <translation>&amp;Ablage (MHz)</translation>
    </message>
    <message>
        <source>&amp;Transmit frequency (MHz)</source>
        <translation>&amp;TX-Frequenz (MHz)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modulation</translation>
    </message>
    <message>
        <source>Tone (&amp;Hz)</source>
        <translation>Ton (&amp;Hz)</translation>
    </message>
    <message>
        <source>D&amp;CS code</source>
        <translation>D&amp;CS-Code</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Überspr&amp;ingen</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>&amp;Leistung</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>&amp;Betriebsart:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppe:</translation>
    </message>
    <message>
        <source>&amp;Report (nothing changes before OK):</source>
        <translation>Be&amp;richt (vor OK ändert sich nichts):</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Kanäle exportieren</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>This program&apos;s channel list (every group)</source>
        <translation>Kanalliste dieses Programms (alle Gruppen)</translation>
    </message>
    <message>
        <source>All groups, numbered in turn</source>
        <translation>Alle Gruppen, fortlaufend nummeriert</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <source>Allowed: %1</source>
        <translation>Zulässig: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Insert Channel</source>
        <translation>Kanal e&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>Nach Frequenz &amp;sortieren</translation>
    </message>
    <message>
        <source>delete channels of %1</source>
        <translation>Kanäle von %1 löschen</translation>
    </message>
    <message>
        <source>cut channels of %1</source>
        <translation>Kanäle von %1 ausschneiden</translation>
    </message>
    <message>
        <source>paste into %1</source>
        <translation>In %1 einfügen</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>insert at %1</source>
        <translation>Bei %1 einfügen</translation>
    </message>
    <message>
        <source>sort %1 by frequency</source>
        <translation>%1 nach Frequenz sortieren</translation>
    </message>
    <message>
        <source>%1 of %2 channels of %3</source>
        <translation>%1 von %2 Kanälen von %3</translation>
    </message>
    <message>
        <source>The paste replaces %1 existing channels. Continue?</source>
        <translation>Das Einfügen ersetzt %1 vorhandene Kanäle. Fortfahren?</translation>
    </message>
    <message>
        <source>The clipboard holds no channel rows.</source>
        <translation>Die Zwischenablage enthält keine Kanalzeilen.</translation>
    </message>
    <message>
        <source>The rows do not fit: the last channel is %1.</source>
        <translation>Die Zeilen passen nicht: Der letzte Kanal ist %1.</translation>
    </message>
    <message>
        <source>The last channel of the group is in use: no channel can move down.</source>
        <translation>Der letzte Kanal der Gruppe ist belegt: Kein Kanal kann nach unten rücken.</translation>
    </message>
    <message>
        <source>Roger &amp;Beep</source>
        <translation>Roger-&amp;Beep</translation>
    </message>
    <message>
        <source>Cl&amp;ose Window</source>
        <translation>Fenster schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Print Channel List...</source>
        <translation>Kanalliste &amp;drucken...</translation>
    </message>
    <message>
        <source>Export Channel List as P&amp;DF...</source>
        <translation>Kanalliste als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>No group is valid: there are no channels to list.</source>
        <translation>Keine Gruppe ist gültig: Es gibt keine Kanäle aufzulisten.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Groups to list:</source>
        <translation>Aufzulistende Gruppen:</translation>
    </message>
    <message>
        <source>Groups &amp;changed from a new document (%1)</source>
        <translation>Gegenüber neuem Dokument &amp;geänderte Gruppen (%1)</translation>
    </message>
    <message>
        <source>The c&amp;urrent group: %1</source>
        <translation>Die a&amp;ktuelle Gruppe: %1</translation>
    </message>
    <message>
        <source>&amp;All valid groups (%1)</source>
        <translation>&amp;Alle gültigen Gruppen (%1)</translation>
    </message>
    <message>
        <source>No group has a channel other than a new document&apos;s: there are no channels to list.</source>
        <translation>Keine Gruppe hat andere Kanäle als ein neues Dokument: Es gibt keine Kanäle aufzulisten.</translation>
    </message>
    <message>
        <source>Channel list saved as %1</source>
        <translation>Kanalliste gespeichert als %1</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; sent to the printer %2</source>
        <translation>Kanalliste &quot;%1&quot; an den Drucker %2 gesendet</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; printed to the file %2</source>
        <translation>Kanalliste &quot;%1&quot; in die Datei %2 gedruckt</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels</source>
        <translation>Kanäle k&amp;opieren</translation>
    </message>
    <message>
        <source>Cu&amp;t Channels</source>
        <translation>Kanäle a&amp;usschneiden</translation>
    </message>
    <message>
        <source>P&amp;aste Channels</source>
        <translation>Kanäle ei&amp;nfügen</translation>
    </message>
    <message>
        <source>De&amp;lete Channels</source>
        <translation>Kanäle &amp;löschen</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
</context>
<context>
    <name>LinkMsg</name>
    <message>
        <source>The communication port was lost. The operation was not completed.</source>
        <translation>Die Verbindung zur Schnittstelle ging verloren. Der Vorgang wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>The corresponding software version could not be started.</source>
        <translation>Die passende Softwareversion konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Add your user to the group &apos;%1&apos; (sudo usermod -aG %1 $USER) and log in again.</source>
        <translation>Fügen Sie Ihren Benutzer zur Gruppe &apos;%1&apos; hinzu (sudo usermod -aG %1 $USER) und melden Sie sich neu an.</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again, or write back the backup of its last read through %2 at %3:
%1</source>
        <translation>Das Funkgerät ist nur halb beschrieben: Es enthält jetzt teils diese Konfiguration, teils den vorherigen Inhalt und funktioniert womöglich nicht richtig. Schreiben Sie die Konfiguration erneut, oder schreiben Sie die Sicherung des letzten Lesens über %2 am %3 zurück:
%1</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again. No backup of a read through %1 is known to bring back what it held.</source>
        <translation>Das Funkgerät ist nur halb beschrieben: Es enthält jetzt teils diese Konfiguration, teils den vorherigen Inhalt und funktioniert womöglich nicht richtig. Schreiben Sie die Konfiguration erneut. Es ist keine Sicherung eines Lesens über %1 bekannt, mit der sich der vorherige Inhalt wiederherstellen ließe.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Channel Information</source>
        <translation>&amp;Kanalinformation</translation>
    </message>
    <message>
        <source>&amp;Option Features</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Roger Beep</source>
        <translation>&amp;Roger-Beep</translation>
    </message>
    <message>
        <source>&amp;DTMF</source>
        <translation>&amp;DTMF</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmieren</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>Vom Funkgerät &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>In Funkgerät &amp;schreiben</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Communication Port</source>
        <translation>&amp;Schnittstelle</translation>
    </message>
    <message>
        <source>&amp;Language Setup</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Tree &amp;View</source>
        <translation>&amp;Baumansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>Close All &amp;Windows</source>
        <translation>Alle Fenster schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About TRK5120</source>
        <translation>Ü&amp;ber TRK5120</translation>
    </message>
    <message>
        <source>&amp;Initial Setting</source>
        <translation>&amp;Grundeinstellung</translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>&amp;Merge Channels From...</source>
        <translation>Kanäle &amp;zusammenführen aus...</translation>
    </message>
    <message>
        <source>Merge Channels</source>
        <translation>Kanäle zusammenführen</translation>
    </message>
    <message>
        <source>merge of channels from %1</source>
        <translation>Zusammenführen von Kanälen aus %1</translation>
    </message>
    <message>
        <source>data file %1</source>
        <translation>Datendatei %1</translation>
    </message>
    <message>
        <source>backup of %1 (%2 %3)</source>
        <translation>Sicherung von %1 (%2 %3)</translation>
    </message>
    <message>
        <source>memory image %1</source>
        <translation>Speicherabbild %1</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Quelle:</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Datei...</translation>
    </message>
    <message>
        <source>Data File or Memory Image (*.dat *.img)</source>
        <translation>Datendatei oder Speicherabbild (*.dat *.img)</translation>
    </message>
    <message>
        <source>Source &amp;work mode:</source>
        <translation>&amp;Betriebsart der Quelle:</translation>
    </message>
    <message>
        <source>Source grou&amp;p:</source>
        <translation>&amp;Gruppe der Quelle:</translation>
    </message>
    <message>
        <source>Into &amp;group:</source>
        <translation>In G&amp;ruppe:</translation>
    </message>
    <message>
        <source>Where a channel number is taken:</source>
        <translation>Wenn eine Kanalnummer belegt ist:</translation>
    </message>
    <message>
        <source>S&amp;kip the channel</source>
        <translation>Kanal übers&amp;pringen</translation>
    </message>
    <message>
        <source>&amp;Replace the channel there</source>
        <translation>Dortigen Kanal &amp;ersetzen</translation>
    </message>
    <message>
        <source>Use the &amp;next free number</source>
        <translation>&amp;Nächste freie Nummer verwenden</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>Choose a data file, a backup or a memory image to merge from.</source>
        <translation>Wählen Sie eine Datendatei, eine Sicherung oder ein Speicherabbild zum Zusammenführen.</translation>
    </message>
    <message>
        <source>From %1, %2 %3 into %2 %4:</source>
        <translation>Aus %1, %2 %3 in %2 %4:</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: taken</source>
        <translation>Kanal %1, %2 MHz: übernommen</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: replaced the channel there</source>
        <translation>Kanal %1, %2 MHz: dortigen Kanal ersetzt</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: renumbered to %3</source>
        <translation>Kanal %1, %2 MHz: umnummeriert zu %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, the number is taken</source>
        <translation>Kanal %1, %2 MHz: übersprungen, die Nummer ist belegt</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, no free number is left</source>
        <translation>Kanal %1, %2 MHz: übersprungen, keine freie Nummer mehr</translation>
    </message>
    <message>
        <source>channel %1: skipped, it holds no frequency</source>
        <translation>Kanal %1: übersprungen, er enthält keine Frequenz</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, outside the band %3</source>
        <translation>Kanal %1, %2 MHz: übersprungen, außerhalb des Bands %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, none of FM, AM, USB and LSB is enabled</source>
        <translation>Kanal %1, %2 MHz: übersprungen, keine der Modulationen FM, AM, USB und LSB ist freigegeben</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): carried over as code %3</source>
        <translation>DTMF-Code %1 (%2): als Code %3 übernommen</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): the same code is already code %3</source>
        <translation>DTMF-Code %1 (%2): derselbe Code ist bereits Code %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): no free code memory, the references are cleared</source>
        <translation>DTMF-Code %1 (%2): kein freier Codespeicher, die Verweise werden gelöscht</translation>
    </message>
    <message>
        <source>DTMF code %1: empty in the source, the references are cleared</source>
        <translation>DTMF-Code %1: in der Quelle leer, die Verweise werden gelöscht</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: carried over as sequence %2</source>
        <translation>Roger-Beep-Folge %1: als Folge %2 übernommen</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: the same sequence is already sequence %2</source>
        <translation>Roger-Beep-Folge %1: dieselbe Folge ist bereits Folge %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: no free sequence, the references are cleared</source>
        <translation>Roger-Beep-Folge %1: keine freie Folge, die Verweise werden gelöscht</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: not defined in the source, the references are cleared</source>
        <translation>Roger-Beep-Folge %1: in der Quelle nicht definiert, die Verweise werden gelöscht</translation>
    </message>
    <message>
        <source>%1 taken, %2 replaced, %3 renumbered, %4 skipped</source>
        <translation>%1 übernommen, %2 ersetzt, %3 umnummeriert, %4 übersprungen</translation>
    </message>
    <message>
        <source>No channel was merged.</source>
        <translation>Es wurde kein Kanal zusammengeführt.</translation>
    </message>
    <message>
        <source>%1 is a data file of version %2, which this program does not merge.</source>
        <translation>%1 ist eine Datendatei der Version %2, die dieses Programm nicht zusammenführt.</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>All data will be cleared.</source>
        <translation>Alle Daten werden gelöscht.</translation>
    </message>
    <message>
        <source>file error.</source>
        <translation>Dateifehler.</translation>
    </message>
    <message>
        <source>Cannot Open Communication Port.</source>
        <translation>Schnittstelle kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Daten vom Funkgerät lesen.<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Daten in Funkgerät schreiben.<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>File has been modify,save it now?</source>
        <translation>Die Datei wurde geändert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>file will be Overwrite,Continue?</source>
        <translation>Die Datei wird überschrieben. Fortfahren?</translation>
    </message>
    <message>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Verbindung prüfen. Wiederholen oder abbrechen?</translation>
    </message>
    <message>
        <source>Read Data Completed.</source>
        <translation>Daten vollständig gelesen.</translation>
    </message>
    <message>
        <source>Write Data Completed.</source>
        <translation>Daten vollständig geschrieben.</translation>
    </message>
    <message>
        <source>Model type is wrong.</source>
        <translation>Falscher Gerätetyp.</translation>
    </message>
    <message>
        <source>Frequency is out of range.</source>
        <translation>Frequenz außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>Firmware version is</source>
        <translation>Firmwareversion ist</translation>
    </message>
    <message>
        <source>programming software is</source>
        <translation>Programmiersoftware ist</translation>
    </message>
    <message>
        <source>DataFile version is</source>
        <translation>Datendateiversion ist</translation>
    </message>
    <message>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>Inkompatible Version. Dies kann unbekannte Fehler verursachen. Die passende Softwareversion starten?</translation>
    </message>
    <message>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>Die Software konnte nicht gestartet werden. Diese Version existiert nicht.</translation>
    </message>
    <message>
        <source>Unknown version Of DataFile!</source>
        <translation>Unbekannte Version der Datendatei!</translation>
    </message>
</context>
<context>
    <name>OnAirText</name>
    <message>
        <source>%1, transmits %2</source>
        <translation>%1, sendet %2</translation>
    </message>
    <message>
        <source>transmits %1 MHz</source>
        <translation>sendet %1 MHz</translation>
    </message>
    <message>
        <source>the radio keeps its DTMF codes there, not channels</source>
        <translation>das Funkgerät speichert dort seine DTMF-Codes, keine Kanäle</translation>
    </message>
    <message>
        <source>a memory channel of group %1: the radio holds it, the MEM view shows only group A&apos;s</source>
        <translation>ein Speicherkanal der Gruppe %1: Das Funkgerät speichert ihn, die MEM-Ansicht zeigt nur die von Gruppe A</translation>
    </message>
    <message>
        <source>Tx Offset %1 -&gt; %2 MHz</source>
        <translation>Tx Offset %1 -&gt; %2 MHz</translation>
    </message>
    <message>
        <source>it also moves the transmit frequency of %1 REP channel(s) elsewhere</source>
        <translation>dies verschiebt auch die Sendefrequenz von %1 REP-Kanal/Kanälen anderswo</translation>
    </message>
    <message>
        <source>needs Tx Offset %1 MHz, the radio keeps %2 MHz</source>
        <translation>benötigt Tx Offset %1 MHz, das Funkgerät hat %2 MHz</translation>
    </message>
    <message>
        <source>Set the radio&apos;s T&amp;x Offset to %1 MHz</source>
        <translation>T&amp;x Offset des Funkgeräts auf %1 MHz setzen</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>%1 %2, channel %3 left out: %4</source>
        <translation>%1 %2, Kanal %3 ausgelassen: %4</translation>
    </message>
</context>
<context>
    <name>PairText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>this is not a regular file.</source>
        <translation>dies ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>no version code (V and three digits) in its first four bytes.</source>
        <translation>kein Versionscode (V und drei Ziffern) in den ersten vier Bytes.</translation>
    </message>
    <message>
        <source>an image must be 16,384 bytes and this file has %1.</source>
        <translation>ein Abbild muss 16384 Bytes haben, diese Datei hat %1.</translation>
    </message>
    <message>
        <source>a data file must be 1,344 bytes and this file has %1.</source>
        <translation>eine Datendatei muss 1344 Bytes haben, diese Datei hat %1.</translation>
    </message>
    <message>
        <source>a channel count in it lies outside 0 to 46.</source>
        <translation>eine Kanalanzahl darin liegt außerhalb von 0 bis 46.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>%1 holds %2 records where the data file counts %3.</source>
        <translation>%1 enthält %2 Datensätze, die Datendatei zählt %3.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 holds a channel number outside 1 to 46, or one twice in a group.</source>
        <translation>%1 enthält eine Kanalnummer außerhalb von 1 bis 46 oder eine doppelte in einer Gruppe.</translation>
    </message>
    <message>
        <source>The channel file %1 is a link to %2: the channels shown are that file&apos;s.</source>
        <translation>Die Kanaldatei %1 ist ein Link auf %2: Angezeigt werden die Kanäle jener Datei.</translation>
    </message>
    <message>
        <source>The channel file %1 has other names elsewhere (a hard link): its channels may belong to another data file.</source>
        <translation>Die Kanaldatei %1 hat anderswo weitere Namen (ein Hardlink): Ihre Kanäle gehören womöglich zu einer anderen Datendatei.</translation>
    </message>
    <message>
        <source>%1 (process %2) is saving this file pair; try again when it has finished.</source>
        <translation>%1 (Prozess %2) speichert dieses Dateipaar; versuchen Sie es erneut, wenn dies abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Waiting for %2 (process %3), which is saving %1 ...</source>
        <translation>Warten auf %2 (Prozess %3), der %1 speichert ...</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; choose another name for the output.</source>
        <translation>%1 ist auch eine Eingabe dieses Befehls; wählen Sie einen anderen Namen für die Ausgabe.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair (.dat or .fre); choose another name for the output.</source>
        <translation>%1 gehört zu einem Datendateipaar (.dat oder .fre); wählen Sie einen anderen Namen für die Ausgabe.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair or the open document&apos;s own file. Replace it with this output?</source>
        <translation>%1 gehört zu einem Datendateipaar oder ist die Datei des geöffneten Dokuments. Durch diese Ausgabe ersetzen?</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>channel plan %1, line %2: %3 (the plan is left out)</source>
        <translation>Kanalplan %1, Zeile %2: %3 (der Plan wird ausgelassen)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB, more than any channel plan</source>
        <translation>die Datei ist größer als %1 KiB, größer als jeder Kanalplan</translation>
    </message>
    <message>
        <source>the line is neither &quot;key = value&quot; nor a channel</source>
        <translation>die Zeile ist weder &quot;Schlüssel = Wert&quot; noch ein Kanal</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>unbekannter Schlüssel &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice</source>
        <translation>der Schlüssel &quot;%1&quot; kommt zweimal vor</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>der Schlüssel &quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; ist keine Betriebsart (CB oder HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1..200)</source>
        <translation>&quot;%1&quot; ist keine Kanalnummer (1..200)</translation>
    </message>
    <message>
        <source>channel %1 is given twice or out of order</source>
        <translation>Kanal %1 kommt doppelt oder außer der Reihe vor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency in Hz (1000000..100000000)</source>
        <translation>&quot;%1&quot; ist keine Frequenz in Hz (1000000..100000000)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of modulations (FM, AM, USB, LSB)</source>
        <translation>&quot;%1&quot; ist keine Liste von Modulationen (FM, AM, USB, LSB)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a role (calling, emergency, repeater-out, repeater-in)</source>
        <translation>&quot;%1&quot; ist keine Rolle (calling, emergency, repeater-out, repeater-in)</translation>
    </message>
    <message>
        <source>more cells than a channel has</source>
        <translation>mehr Zellen, als ein Kanal hat</translation>
    </message>
    <message>
        <source>the plan names no channel</source>
        <translation>der Plan nennt keinen Kanal</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>Notruf</translation>
    </message>
    <message>
        <source>repeater output</source>
        <translation>Relaisausgang</translation>
    </message>
    <message>
        <source>repeater input</source>
        <translation>Relaiseingang</translation>
    </message>
    <message>
        <source>load of channel plan %1</source>
        <translation>Laden des Kanalplans %1</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, created</source>
        <translation>%1 %2, Kanal %3: %4 MHz, angelegt</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, replaced</source>
        <translation>%1 %2, Kanal %3: %4 MHz, ersetzt</translation>
    </message>
    <message>
        <source>channel %1 of the plan, %2 MHz, refused: %3</source>
        <translation>Kanal %1 des Plans, %2 MHz, abgelehnt: %3</translation>
    </message>
    <message>
        <source>outside the band %1</source>
        <translation>außerhalb des Bands %1</translation>
    </message>
    <message>
        <source>no group left in this work mode</source>
        <translation>keine Gruppe mehr in dieser Betriebsart</translation>
    </message>
    <message>
        <source>%1: the radio keeps 100 Hz steps, so its frequencies are stored to the nearest 100 Hz</source>
        <translation>%1: Das Funkgerät arbeitet in 100-Hz-Schritten, daher werden seine Frequenzen auf die nächsten 100 Hz gerundet gespeichert</translation>
    </message>
    <message>
        <source>%1 created, %2 replaced, %3 refused</source>
        <translation>%1 angelegt, %2 ersetzt, %3 abgelehnt</translation>
    </message>
    <message>
        <source>No channel was loaded.</source>
        <translation>Es wurde kein Kanal geladen.</translation>
    </message>
    <message>
        <source>There is no channel plan &quot;%1&quot;.</source>
        <translation>Es gibt keinen Kanalplan &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>outside the plan %1</source>
        <translation>außerhalb des Plans %1</translation>
    </message>
    <message>
        <source>%1 is not allowed on channel %2 of the plan (allowed: %3)</source>
        <translation>%1 ist auf Kanal %2 des Plans nicht zulässig (zulässig: %3)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3, %4 MHz: %5</source>
        <translation>%1 %2, Kanal %3, %4 MHz: %5</translation>
    </message>
    <message>
        <source>Every channel keeps to the plan %1.</source>
        <translation>Jeder Kanal entspricht dem Plan %1.</translation>
    </message>
    <message>
        <source>Load Channel &amp;Plan...</source>
        <translation>Kanal&amp;plan laden...</translation>
    </message>
    <message>
        <source>Load Channel Plan</source>
        <translation>Kanalplan laden</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Land:</translation>
    </message>
    <message>
        <source>All countries</source>
        <translation>Alle Länder</translation>
    </message>
    <message>
        <source>P&amp;lan:</source>
        <translation>P&amp;lan:</translation>
    </message>
    <message>
        <source>C&amp;hannels from:</source>
        <translation>&amp;Kanäle von:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>bi&amp;s:</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>&amp;Betriebsart:</translation>
    </message>
    <message>
        <source>First &amp;group:</source>
        <translation>Erste &amp;Gruppe:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>No channel plan is installed (folder %1).</source>
        <translation>Es ist kein Kanalplan installiert (Ordner %1).</translation>
    </message>
    <message>
        <source>%1, %2 channels, %3. Source: %4</source>
        <translation>%1, %2 Kanäle, %3. Quelle: %4</translation>
    </message>
    <message>
        <source>Licence &amp;Plan</source>
        <translation>Lizenz&amp;plan</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>Outside the licence plan (%1 for CB, %2 for HF):</source>
        <translation>Außerhalb des Lizenzplans (%1 für CB, %2 für HF):</translation>
    </message>
</context>
<context>
    <name>PortMsg</name>
    <message>
        <source>No device belongs to the chosen port: choose one under Setup &gt; Communication Port.</source>
        <translation>Zum gewählten Port gehört kein Gerät: Wählen Sie eines unter Einstellungen &gt; Schnittstelle.</translation>
    </message>
    <message>
        <source>%1 is not there: check that the cable is plugged in.</source>
        <translation>%1 ist nicht vorhanden: Prüfen Sie, ob das Kabel eingesteckt ist.</translation>
    </message>
    <message>
        <source>Permission to use %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>The device belongs to the group &apos;root&apos;, which no user should join. Grant access to the device instead, for example with this udev rule in /etc/udev/rules.d/99-trk5120.rules:</source>
        <translation>Das Gerät gehört zur Gruppe &apos;root&apos;, der kein Benutzer beitreten sollte. Gewähren Sie stattdessen Zugriff auf das Gerät, zum Beispiel mit dieser udev-Regel in /etc/udev/rules.d/99-trk5120.rules:</translation>
    </message>
    <message>
        <source>Then plug the cable in again.</source>
        <translation>Stecken Sie dann das Kabel erneut ein.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation>%1 ist belegt: Ein anderes Programm verwendet es.</translation>
    </message>
    <message>
        <source>%1 is busy: the program &apos;%2&apos; (process %3) holds it. Close that program and try again.</source>
        <translation>%1 ist belegt: Das Programm &apos;%2&apos; (Prozess %3) verwendet es. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The system refused to open %1.</source>
        <translation>Das System hat das Öffnen von %1 verweigert.</translation>
    </message>
    <message>
        <source>The device path of %1 is not valid: a device path starts with &quot;/&quot;, holds at most 255 bytes and no control characters. Correct it under Setup &gt; Communication Port or in section [ports] of mysetup.ini.</source>
        <translation>Der Gerätepfad von %1 ist ungültig: Ein Gerätepfad beginnt mit &quot;/&quot;, hat höchstens 255 Bytes und keine Steuerzeichen. Korrigieren Sie ihn unter Einstellungen &gt; Schnittstelle oder im Abschnitt [ports] von mysetup.ini.</translation>
    </message>
    <message>
        <source>%1 is the same device as a port named before it: each radio is used once.</source>
        <translation>%1 ist dasselbe Gerät wie ein zuvor genannter Port: Jedes Funkgerät wird nur einmal verwendet.</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>Seriennummer %1</translation>
    </message>
    <message>
        <source>&amp;Device path:</source>
        <translation>&amp;Gerätepfad:</translation>
    </message>
    <message>
        <source>&amp;Add device</source>
        <translation>Gerät &amp;hinzufügen</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 ist jetzt %2.</translation>
    </message>
    <message>
        <source>%1 is already %2.</source>
        <translation>%1 ist bereits %2.</translation>
    </message>
    <message>
        <source>Type the path of a device, for example /dev/pts/3.</source>
        <translation>Geben Sie den Pfad eines Geräts ein, zum Beispiel /dev/pts/3.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a device.</source>
        <translation>%1 ist kein Gerät.</translation>
    </message>
    <message>
        <source>%1 is not a valid device path: at most 255 bytes and no control characters.</source>
        <translation>%1 ist kein gültiger Gerätepfad: höchstens 255 Bytes und keine Steuerzeichen.</translation>
    </message>
    <message>
        <source>Every port number is taken.</source>
        <translation>Alle Portnummern sind vergeben.</translation>
    </message>
    <message>
        <source>The settings file cannot be written: %1 was not added.</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden: %1 wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>A write cannot be cancelled once the first block is sent: the radio would be left half written.</source>
        <translation>Ein Schreibvorgang kann nach dem ersten gesendeten Block nicht abgebrochen werden: Das Funkgerät wäre sonst nur halb beschrieben.</translation>
    </message>
</context>
<context>
    <name>RogerBeepCaption</name>
    <message>
        <source>&amp;Roger Beep</source>
        <translation>&amp;Roger-Beep</translation>
    </message>
    <message>
        <source>Roger Beep</source>
        <translation>Roger-Beep</translation>
    </message>
    <message>
        <source>RB Tone</source>
        <translation>RB-Ton</translation>
    </message>
    <message>
        <source>Recycle Times</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Inter Time[ms]</source>
        <translation>Pausenzeit[ms]</translation>
    </message>
    <message>
        <source>Frequency[Hz]</source>
        <translation>Frequenz[Hz]</translation>
    </message>
    <message>
        <source>Tone Long[ms]</source>
        <translation>Tondauer[ms]</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>First Tone</source>
        <translation>Erster Ton</translation>
    </message>
    <message>
        <source>Second Tone</source>
        <translation>Zweiter Ton</translation>
    </message>
    <message>
        <source>Third Tone</source>
        <translation>Dritter Ton</translation>
    </message>
    <message>
        <source>Fourth Tone</source>
        <translation>Vierter Ton</translation>
    </message>
    <message>
        <source>Fifth Tone</source>
        <translation>Fünfter Ton</translation>
    </message>
    <message>
        <source>Sixth Tone</source>
        <translation>Sechster Ton</translation>
    </message>
    <message>
        <source>Seventh Tone</source>
        <translation>Siebter Ton</translation>
    </message>
    <message>
        <source>Eighth Tone</source>
        <translation>Achter Ton</translation>
    </message>
    <message>
        <source>Ninth Tone</source>
        <translation>Neunter Ton</translation>
    </message>
    <message>
        <source>Tenth Tone</source>
        <translation>Zehnter Ton</translation>
    </message>
    <message>
        <source>Eleventh Tone</source>
        <translation>Elfter Ton</translation>
    </message>
    <message>
        <source>Twelfth Tone</source>
        <translation>Zwölfter Ton</translation>
    </message>
    <message>
        <source>Thirteenth Tone</source>
        <translation>Dreizehnter Ton</translation>
    </message>
    <message>
        <source>Fourteenth Tone</source>
        <translation>Vierzehnter Ton</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
</context>
<context>
    <name>SafeguardMsg</name>
    <message>
        <source>The data was read from the radio, but its backup could not be written to %1.</source>
        <translation>Die Daten wurden vom Funkgerät gelesen, aber die Sicherung konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Backup of the radio&apos;s data: %1</source>
        <translation>Sicherung der Funkgerätedaten: %1</translation>
    </message>
    <message>
        <source>Verified: the radio holds exactly what was written.</source>
        <translation>Geprüft: Das Funkgerät enthält genau das Geschriebene.</translation>
    </message>
    <message>
        <source>Verify failed: %1 byte(s) in the radio differ from what was written, first at %2.</source>
        <translation>Prüfung fehlgeschlagen: %1 Byte(s) im Funkgerät weichen vom Geschriebenen ab, zuerst bei %2.</translation>
    </message>
    <message>
        <source>Verify failed: the written data could not be read back from the radio.</source>
        <translation>Prüfung fehlgeschlagen: Die geschriebenen Daten konnten nicht vom Funkgerät zurückgelesen werden.</translation>
    </message>
    <message>
        <source>Verify after &amp;Write</source>
        <translation>Nach dem &amp;Schreiben prüfen</translation>
    </message>
    <message>
        <source>Saving replaces the channel file %1, which also belongs to %2. That file would then open with these channels instead of its own.<byte value="xd"/>
Save anyway?</source>
        <translation>Das Speichern ersetzt die Kanaldatei %1, die auch zu %2 gehört. Jene Datei würde dann mit diesen Kanälen statt ihrer eigenen geöffnet.<byte value="xd"/>
Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Version.ini (%1) is missing, so no version is known to be compatible: reinstall the program.</source>
        <translation>Version.ini (%1) fehlt, daher ist keine kompatible Version bekannt: Installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Version.ini (%1) cannot be read or holds no versions, so no version is known to be compatible: reinstall the program.</source>
        <translation>Version.ini (%1) kann nicht gelesen werden oder enthält keine Versionen, daher ist keine kompatible Version bekannt: Installieren Sie das Programm neu.</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>TRK5120</source>
        <translation>TRK5120</translation>
    </message>
    <message>
        <source>MH5120</source>
        <translation>MH5120</translation>
    </message>
    <message>
        <source>CB/HF transceiver programming</source>
        <translation>CB/HF-Funkgeräteprogrammierung</translation>
    </message>
    <message>
        <source>About TRK5120</source>
        <translation>Über TRK5120</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Programming software for the MH5120</source>
        <translation>Programmiersoftware für das MH5120</translation>
    </message>
    <message>
        <source>Read data from radio</source>
        <translation>Daten vom Funkgerät lesen</translation>
    </message>
    <message>
        <source>Write data to radio</source>
        <translation>Daten in Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Completion percentage:</source>
        <translation>Fortschritt in Prozent:</translation>
    </message>
</context>
<context>
    <name>WriteReason</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>no permission to write there.</source>
        <translation>keine Schreibberechtigung dort.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>the name is too long.</source>
        <translation>der Name ist zu lang.</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>die Datei konnte nicht geschrieben werden.</translation>
    </message>
</context>
</TS>
