<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Abbreviation</name>
    <message>
        <source>Freq_CH: the display shows the channel number or the frequency</source>
        <translation>Freq_CH: il display mostra il numero del canale o la frequenza</translation>
    </message>
    <message>
        <source>+10KHz: the channel is used 10 kHz above its frequency</source>
        <translation>+10KHz: il canale è usato 10 kHz sopra la sua frequenza</translation>
    </message>
    <message>
        <source>NB/ANL: noise blanker and automatic noise limiter</source>
        <translation>NB/ANL: noise blanker e limitatore automatico dei disturbi</translation>
    </message>
    <message>
        <source>HI-CUT: cuts the high audio frequencies of the receiver</source>
        <translation>HI-CUT: taglia le alte frequenze audio del ricevitore</translation>
    </message>
    <message>
        <source>RSSI: received signal strength; the fields are the meter readings (S1, S3, S5, S7, S9, S9+30 dB)</source>
        <translation>RSSI: intensità del segnale ricevuto; i campi sono le letture dello S-meter (S1, S3, S5, S7, S9, S9+30 dB)</translation>
    </message>
    <message>
        <source>TOT: time-out timer, the longest one transmission may last</source>
        <translation>TOT: timer di trasmissione, durata massima di una trasmissione</translation>
    </message>
    <message>
        <source>INDIC: what the display indicates while transmitting</source>
        <translation>INDIC: ciò che il display indica durante la trasmissione</translation>
    </message>
    <message>
        <source>MIC: microphone gain</source>
        <translation>MIC: guadagno del microfono</translation>
    </message>
    <message>
        <source>ASQ: automatic squelch</source>
        <translation>ASQ: squelch automatico</translation>
    </message>
    <message>
        <source>NOG: noise gate, silences weak background noise</source>
        <translation>NOG: noise gate, silenzia il debole rumore di fondo</translation>
    </message>
    <message>
        <source>SCM: scan mode, how a scan stops and resumes</source>
        <translation>SCM: modo di scansione, come una scansione si ferma e riprende</translation>
    </message>
    <message>
        <source>Fin: fine tuning (clarifier) on receive (R), transmit (T) or both (RT)</source>
        <translation>Fin: sintonia fine (clarifier) in ricezione (R), trasmissione (T) o entrambe (RT)</translation>
    </message>
    <message>
        <source>EMG: emergency channel</source>
        <translation>EMG: canale di emergenza</translation>
    </message>
    <message>
        <source>DW: dual watch, the radio listens on two channels</source>
        <translation>DW: doppio ascolto, la radio ascolta due canali</translation>
    </message>
    <message>
        <source>CHX: channel number X</source>
        <translation>CHX: canale numero X</translation>
    </message>
    <message>
        <source>REP: repeater shift of the transmit frequency (+ or -)</source>
        <translation>REP: shift del ripetitore sulla frequenza di trasmissione (+ o -)</translation>
    </message>
    <message>
        <source>BOT: DTMF code sent at the beginning of a transmission</source>
        <translation>BOT: codice DTMF inviato all&apos;inizio di una trasmissione</translation>
    </message>
    <message>
        <source>EOT: DTMF code sent at the end of a transmission</source>
        <translation>EOT: codice DTMF inviato alla fine di una trasmissione</translation>
    </message>
    <message>
        <source>CALL: DTMF code sent as a call</source>
        <translation>CALL: codice DTMF inviato come chiamata</translation>
    </message>
    <message>
        <source>Call: DTMF code sent as a call</source>
        <translation>Call: codice DTMF inviato come chiamata</translation>
    </message>
    <message>
        <source>TSQ: tone squelch, the QT tone or DQT code of the channel</source>
        <translation>TSQ: squelch a toni, il tono QT o il codice DQT del canale</translation>
    </message>
    <message>
        <source>ECHO: echo effect on the transmitted voice</source>
        <translation>ECHO: effetto eco sulla voce trasmessa</translation>
    </message>
    <message>
        <source>BUSY: busy channel lockout, no transmission while the channel is in use</source>
        <translation>BUSY: blocco canale occupato, nessuna trasmissione mentre il canale è in uso</translation>
    </message>
    <message>
        <source>SWR: standing wave ratio of the antenna</source>
        <translation>SWR: rapporto di onde stazionarie (ROS) dell&apos;antenna</translation>
    </message>
    <message>
        <source>DTMF: dual-tone multi-frequency signalling</source>
        <translation>DTMF: segnalazione multifrequenza a due toni</translation>
    </message>
    <message>
        <source>DISP: display</source>
        <translation>DISP: display</translation>
    </message>
    <message>
        <source>LCD: the radio&apos;s display</source>
        <translation>LCD: il display della radio</translation>
    </message>
    <message>
        <source>RB: roger beep, the tones sent at the end of a transmission</source>
        <translation>RB: roger beep, i toni inviati alla fine di una trasmissione</translation>
    </message>
    <message>
        <source>Roger: roger beep sequence sent at the end of a transmission</source>
        <translation>Roger: sequenza di roger beep inviata alla fine di una trasmissione</translation>
    </message>
    <message>
        <source>Tx: transmit</source>
        <translation>Tx: trasmissione</translation>
    </message>
    <message>
        <source>CH: channel</source>
        <translation>CH: canale</translation>
    </message>
    <message>
        <source>CB: citizens band work mode</source>
        <translation>CB: modo di lavoro banda cittadina</translation>
    </message>
    <message>
        <source>HF: high-frequency (10 m amateur) work mode</source>
        <translation>HF: modo di lavoro alta frequenza (radioamatori 10 m)</translation>
    </message>
    <message>
        <source>MEM: the memory channels M1 to M6</source>
        <translation>MEM: i canali di memoria da M1 a M6</translation>
    </message>
    <message>
        <source>FM: frequency modulation</source>
        <translation>FM: modulazione di frequenza</translation>
    </message>
    <message>
        <source>AM: amplitude modulation</source>
        <translation>AM: modulazione di ampiezza</translation>
    </message>
    <message>
        <source>USB: upper sideband</source>
        <translation>USB: banda laterale superiore</translation>
    </message>
    <message>
        <source>LSB: lower sideband</source>
        <translation>LSB: banda laterale inferiore</translation>
    </message>
    <message>
        <source>PA: public address, the radio drives an external loudspeaker</source>
        <translation>PA: diffusione sonora, la radio pilota un altoparlante esterno</translation>
    </message>
</context>
<context>
    <name>BackupText</name>
    <message>
        <source>new document</source>
        <translation>nuovo documento</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>apertura di %1</translation>
    </message>
    <message>
        <source>Initial Setting</source>
        <translation>Impostazione iniziale</translation>
    </message>
    <message>
        <source>read from radio</source>
        <translation>letto dalla radio</translation>
    </message>
    <message>
        <source>opening backup %1</source>
        <translation>apertura del backup %1</translation>
    </message>
    <message>
        <source>No port is chosen, so what the write changes on the radio cannot be shown.</source>
        <translation>Nessuna porta scelta, quindi non è possibile mostrare cosa cambia la scrittura nella radio.</translation>
    </message>
    <message>
        <source>No read through %1 is known, so what the write changes on the radio cannot be shown.</source>
        <translation>Nessuna lettura tramite %1 è nota, quindi non è possibile mostrare cosa cambia la scrittura nella radio.</translation>
    </message>
    <message>
        <source>%1 older backup(s) do not record the port they were read through and are not compared with.</source>
        <translation>%1 backup meno recenti non registrano la porta da cui sono stati letti e non vengono confrontati.</translation>
    </message>
    <message>
        <source>The last read through %1, at %2, was of a %3 radio, not of a %4, so what the write changes cannot be shown.</source>
        <translation>L&apos;ultima lettura tramite %1, il %2, riguardava una radio %3, non una %4, quindi non è possibile mostrare cosa cambia la scrittura.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read, so what the write changes cannot be shown.</source>
        <translation>Il backup %1 non può essere letto, quindi non è possibile mostrare cosa cambia la scrittura.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes nothing on the radio.</source>
        <translation>Rispetto alla lettura di %1 (backup %2), la scrittura non cambia nulla nella radio.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes on the radio:</source>
        <translation>Rispetto alla lettura di %1 (backup %2), la scrittura cambia nella radio:</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes nothing on the radio.</source>
        <translation>Rispetto alla lettura di %1 il %2 (backup %3), la scrittura non cambia nulla nella radio.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes on the radio:</source>
        <translation>Rispetto alla lettura di %1 il %2 (backup %3), la scrittura cambia nella radio:</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>&amp;Backup...</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>What differs from the open document:</source>
        <translation>Differenze rispetto al documento aperto:</translation>
    </message>
    <message>
        <source>The backup holds what the open document holds.</source>
        <translation>Il backup contiene ciò che contiene il documento aperto.</translation>
    </message>
    <message>
        <source>No backups yet: every read from a radio is kept here.</source>
        <translation>Ancora nessun backup: ogni lettura da una radio viene conservata qui.</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Cartella: %1</translation>
    </message>
    <message>
        <source>%1 is not a radio image: it holds %2 bytes, an image holds 16384.</source>
        <translation>%1 non è un&apos;immagine della radio: contiene %2 byte, un&apos;immagine ne contiene 16384.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a radio image.</source>
        <translation>%1 è una cartella, non un&apos;immagine della radio.</translation>
    </message>
    <message>
        <source>%1 is not a file, so it cannot be a radio image.</source>
        <translation>%1 non è un file, quindi non può essere un&apos;immagine della radio.</translation>
    </message>
    <message>
        <source>Delete %1 backup(s)? They cannot be brought back.</source>
        <translation>Eliminare %1 backup? Non potranno essere recuperati.</translation>
    </message>
    <message>
        <source>These backups could not be deleted:</source>
        <translation>Questi backup non hanno potuto essere eliminati:</translation>
    </message>
    <message>
        <source>Radio image</source>
        <translation>Immagine della radio</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Mostra dettagli...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Nascondi dettagli...</translation>
    </message>
</context>
<context>
    <name>Cap</name>
    <message>
        <source>Data File</source>
        <translation>File dati</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Porta di comunicazione</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Language Setup</source>
        <translation>Impostazione lingua</translation>
    </message>
    <message>
        <source>Language Mode</source>
        <translation>Modo lingua</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Riprova</translation>
    </message>
</context>
<context>
    <name>ChannelText</name>
    <message>
        <source>Channel Information</source>
        <translation>Informazioni canali</translation>
    </message>
    <message>
        <source>Select CB/HF</source>
        <translation>Scegli CB/HF</translation>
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
        <translation>Banco</translation>
    </message>
    <message>
        <source>Work Group</source>
        <translation>Gruppo di lavoro</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>N. canale</translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>heading of the channel grid&apos;s frequency column</comment>
        <translation>Frequenza</translation>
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
        <translation>Scansione</translation>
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
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Elim</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agg</translation>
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
        <translation>Canale EMG</translation>
    </message>
    <message>
        <source>DW CHX</source>
        <translation>Canale DW</translation>
    </message>
    <message>
        <source>Group Valid</source>
        <translation>Gruppo valido</translation>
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
        <translation>&amp;Tema</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Chiaro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Scuro</translation>
    </message>
    <message>
        <source>Roger beep chart</source>
        <translation>Grafico roger beep</translation>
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
        <translation>Passo %1: %2 Hz per %3 ms</translation>
    </message>
    <message>
        <source>Step %1: pause of %3 ms</source>
        <translation>Passo %1: pausa di %3 ms</translation>
    </message>
    <message>
        <source>No tone in this sequence</source>
        <translation>Nessun tono in questa sequenza</translation>
    </message>
    <message>
        <source>Channel %1, %2 MHz, %3, %4</source>
        <translation>Canale %1, %2 MHz, %3, %4</translation>
    </message>
    <message>
        <source>Channel %1, free</source>
        <translation>Canale %1, libero</translation>
    </message>
    <message>
        <source>tone %1 Hz</source>
        <translation>tono %1 Hz</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>codice %1</translation>
    </message>
    <message>
        <source>no tone</source>
        <translation>nessun tono</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Stored values without an item in the lists (shown, drawn and played as the lists show them): %1</source>
        <translation>Valori memorizzati senza voce negli elenchi (mostrati, disegnati e riprodotti come li mostrano gli elenchi): %1</translation>
    </message>
    <message>
        <source>Recycle %1</source>
        <translation>Ripetizioni %1</translation>
    </message>
    <message>
        <source>Inter Time %1 ms</source>
        <translation>Intervallo %1 ms</translation>
    </message>
    <message>
        <source>step %1 length %2 ms</source>
        <translation>passo %1 durata %2 ms</translation>
    </message>
    <message>
        <source>step %1 frequency %2 Hz</source>
        <translation>passo %1 frequenza %2 Hz</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;File recenti</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has been taken off the recent files.</source>
        <translation>%1 non esiste più; è stato tolto dai file recenti.</translation>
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
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Modo di lavoro</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequenza</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>in uso</translation>
    </message>
    <message>
        <source>encode tone</source>
        <translation>tono di codifica</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Work CHX</source>
        <translation>Canale di lavoro</translation>
    </message>
    <message>
        <source>MEM CHX</source>
        <translation>Canale MEM</translation>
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
        <translation>Modo di lavoro valido</translation>
    </message>
    <message>
        <source>Option work mode</source>
        <translation>Modo di lavoro opzionale</translation>
    </message>
    <message>
        <source>VOX</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>Channel mode</source>
        <translation>Modo canale</translation>
    </message>
    <message>
        <source>MEM menu</source>
        <translation>Menu MEM</translation>
    </message>
    <message>
        <source>Menu page</source>
        <translation>Pagina menu</translation>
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
        <translation>Roger beep %1</translation>
    </message>
    <message>
        <source>Roger beep %1 step %2</source>
        <translation>Roger beep %1 passo %2</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>Model short name</source>
        <translation>Nome breve del modello</translation>
    </message>
    <message>
        <source>Model code</source>
        <translation>Codice del modello</translation>
    </message>
    <message>
        <source>Model kind</source>
        <translation>Tipo di modello</translation>
    </message>
    <message>
        <source>Model band</source>
        <translation>Banda del modello</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versione del software</translation>
    </message>
</context>
<context>
    <name>EditText</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>frequency of %1</source>
        <translation>frequenza di %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>work mode</source>
        <translation>modo di lavoro</translation>
    </message>
    <message>
        <source>Work Group of %1</source>
        <translation>Gruppo di lavoro di %1</translation>
    </message>
    <message>
        <source>DTMF %1</source>
        <translation>DTMF %1</translation>
    </message>
    <message>
        <source>roger beep %1 step %2</source>
        <translation>roger beep %1 passo %2</translation>
    </message>
    <message>
        <source>%1 of roger beep %2</source>
        <translation>%1 del roger beep %2</translation>
    </message>
    <message>
        <source>roger beep %1 as its lists show it</source>
        <translation>roger beep %1 come lo mostrano i suoi elenchi</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>Esp&amp;orta canali...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importa canali...</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Elenco canali</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Modo di lavoro</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of a channel list import, %1 the file</comment>
        <translation>importazione di %1</translation>
    </message>
    <message>
        <source>The channels were not imported:</source>
        <translation>I canali non sono stati importati:</translation>
    </message>
    <message>
        <source>line %1, column %2 (%3): %4</source>
        <translation>riga %1, colonna %2 (%3): %4</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>the file has no header line</source>
        <translation>il file non ha una riga di intestazione</translation>
    </message>
    <message>
        <source>the file names no channels</source>
        <translation>il file non nomina alcun canale</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>manca la colonna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown column</source>
        <translation>colonna sconosciuta</translation>
    </message>
    <message>
        <source>the column appears twice</source>
        <translation>la colonna compare due volte</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>una cella tra virgolette non è chiusa</translation>
    </message>
    <message>
        <source>more cells than the header names</source>
        <translation>più celle di quante ne nomini l&apos;intestazione</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; non è un modo di lavoro (CB o HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a group of %2</source>
        <translation>&quot;%1&quot; non è un gruppo di %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel name (1..40, M1..M6)</source>
        <translation>&quot;%1&quot; non è un nome di canale (1..40, M1..M6)</translation>
    </message>
    <message>
        <source>the memory view holds only M1..M6</source>
        <translation>la vista memoria contiene solo M1..M6</translation>
    </message>
    <message>
        <source>channel %1 is given twice in this group (first in line %2)</source>
        <translation>il canale %1 compare due volte in questo gruppo (la prima alla riga %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; non è una frequenza</translation>
    </message>
    <message>
        <source>%1 is outside the band %2</source>
        <translation>%1 è fuori dalla banda %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot; non è uno tra: %2</translation>
    </message>
    <message>
        <source>group %1 of %2 would hold no numbered channel</source>
        <translation>il gruppo %1 di %2 non avrebbe alcun canale numerato</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, more than any channel list: it was not read.</source>
        <translation>Il file supera %1 MiB, più di qualsiasi elenco canali: non è stato letto.</translation>
    </message>
</context>
<context>
    <name>FeatureText</name>
    <message>
        <source>Optional Features</source>
        <translation>Funzioni opzionali</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>TOT</translation>
    </message>
    <message>
        <source>INDIC</source>
        <translation>Display in Tx</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>ASQ Level</source>
        <translation>Livello ASQ</translation>
    </message>
    <message>
        <source>NOG</source>
        <translation>NOG</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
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
        <translation>Beep</translation>
    </message>
    <message>
        <source>SWR Protect</source>
        <translation>Protezione ROS</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Battery Voltage Protect</source>
        <translation>Protezione tensione batteria</translation>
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
        <translation>Canale pubblico</translation>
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
        <translation>Off</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Tx Frequency Display</source>
        <translation>Mostra frequenza Tx</translation>
    </message>
    <message>
        <source>SWR LCD Display</source>
        <translation>Mostra ROS su LCD</translation>
    </message>
    <message>
        <source>TOT Remain Time Display</source>
        <translation>Mostra tempo TOT residuo</translation>
    </message>
    <message>
        <source>Battery Voltage Display</source>
        <translation>Mostra tensione batteria</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Squelch Scan</source>
        <translation>Scansione squelch</translation>
    </message>
    <message>
        <source>Time Scan</source>
        <translation>Scansione a tempo</translation>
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
        <translation>Codifica</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Decodifica</translation>
    </message>
    <message>
        <source>Autodial Memory</source>
        <translation>Memoria di composizione</translation>
    </message>
    <message>
        <source>DTMF Send Time[ms]</source>
        <translation>Tempo invio DTMF[ms]</translation>
    </message>
    <message>
        <source>First Digit Time[ms]</source>
        <translation>Tempo prima cifra[ms]</translation>
    </message>
    <message>
        <source>First Digit Delay[ms]</source>
        <translation>Ritardo prima cifra[ms]</translation>
    </message>
    <message>
        <source>* and # Tone[ms]</source>
        <translation>Tono * e #[ms]</translation>
    </message>
    <message>
        <source>D Code Assignment</source>
        <translation>Assegnazione codice D</translation>
    </message>
    <message>
        <source>DTMF DISP</source>
        <translation>DTMF DISP</translation>
    </message>
    <message>
        <source>D Code</source>
        <translation>Codice D</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>No sound device was found: the tones are played silently.</source>
        <translation>Nessun dispositivo audio trovato: i toni vengono riprodotti in silenzio.</translation>
    </message>
    <message>
        <source>The MH5120 sends DTMF codes but does not decode them: there is nothing to set here.</source>
        <translation>L&apos;MH5120 invia codici DTMF ma non li decodifica: qui non c&apos;è nulla da impostare.</translation>
    </message>
</context>
<context>
    <name>FleetMsg</name>
    <message>
        <source>Written.</source>
        <translation>Scritto.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Letto.</translation>
    </message>
    <message>
        <source>The radio does not answer.</source>
        <translation>La radio non risponde.</translation>
    </message>
    <message>
        <source>Firmware %1 is not compatible with this program.</source>
        <translation>Il firmware %1 non è compatibile con questo programma.</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios...</source>
        <translation>Scrivi su &amp;più radio...</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>Scrivi su più radio</translation>
    </message>
    <message>
        <source>&amp;Ports to write (the same configuration goes to every ticked port):</source>
        <translation>&amp;Porte da scrivere (la stessa configurazione va su ogni porta spuntata):</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Nessuna porta seriale trovata.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>&amp;Record:</source>
        <translation>&amp;Registro:</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>S&amp;cegli...</translation>
    </message>
    <message>
        <source>Record (*.csv)</source>
        <translation>Registro (*.csv)</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no record file chosen</comment>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;hiudi</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Scrittura</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>%1 of %2 radio(s) written.</source>
        <translation>%1 di %2 radio scritte.</translation>
    </message>
    <message>
        <source>The record %1 could not be written.</source>
        <translation>Il registro %1 non ha potuto essere scritto.</translation>
    </message>
    <message>
        <source>Tick at least one port.</source>
        <translation>Spuntare almeno una porta.</translation>
    </message>
    <message>
        <source>The data file pair could not be saved.</source>
        <translation>La coppia di file dati non ha potuto essere salvata.</translation>
    </message>
</context>
<context>
    <name>ForeignText</name>
    <message>
        <source>CHIRP channel list</source>
        <translation>Elenco canali CHIRP</translation>
    </message>
    <message>
        <source>RT Systems channel list</source>
        <translation>Elenco canali RT Systems</translation>
    </message>
    <message>
        <source>spreadsheet</source>
        <translation>foglio di calcolo</translation>
    </message>
    <message>
        <source>The file holds no header line.</source>
        <translation>Il file non ha una riga di intestazione.</translation>
    </message>
    <message>
        <source>The file holds no channel.</source>
        <translation>Il file non contiene alcun canale.</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed</source>
        <translation>riga %1: una virgoletta non è chiusa</translation>
    </message>
    <message>
        <source>The columns (%1) are of no format this program knows: say which column gives what.</source>
        <translation>Le colonne (%1) non sono di alcun formato noto a questo programma: indicare cosa contiene ciascuna colonna.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIELD=COLUMN</source>
        <translation>&quot;%1&quot; non è CAMPO=COLONNA</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no field (fields: %2)</source>
        <translation>&quot;%1&quot; non è un campo (campi: %2)</translation>
    </message>
    <message>
        <source>the file has no column &quot;%1&quot; (columns: %2)</source>
        <translation>il file non ha la colonna &quot;%1&quot; (colonne: %2)</translation>
    </message>
    <message>
        <source>no column gives the frequency</source>
        <translation>nessuna colonna indica la frequenza</translation>
    </message>
    <message>
        <source>%1 into %2 group %3:</source>
        <translation>%1 in %2 gruppo %3:</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, taken as it stood</source>
        <translation>riga %1 (%2): canale %3, %4 MHz, preso così com&apos;era</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, changed to fit: %5</source>
        <translation>riga %1 (%2): canale %3, %4 MHz, adattato: %5</translation>
    </message>
    <message>
        <source>line %1 (%2): left out: %3</source>
        <translation>riga %1 (%2): escluso: %3</translation>
    </message>
    <message>
        <source>location %1</source>
        <translation>posizione %1</translation>
    </message>
    <message>
        <source>%1 taken as FM</source>
        <translation>%1 preso come FM</translation>
    </message>
    <message>
        <source>%1 taken as AM</source>
        <translation>%1 preso come AM</translation>
    </message>
    <message>
        <source>%1 is not enabled in the radio, %2 taken</source>
        <translation>%1 non è abilitato nella radio, preso %2</translation>
    </message>
    <message>
        <source>tone %1 Hz rounded to the radio&apos;s %2</source>
        <translation>tono %1 Hz arrotondato al %2 della radio</translation>
    </message>
    <message>
        <source>tone %1 sent on transmit only taken as TSQ %1 (the radio keeps one tone per channel): the channel also stays silent until a signal carries %1</source>
        <translation>tono %1 inviato solo in trasmissione preso come TSQ %1 (la radio conserva un tono per canale): il canale resta anche muto finché un segnale non porta %1</translation>
    </message>
    <message>
        <source>frequency %1 MHz put on the radio&apos;s 100 Hz raster: %2 MHz</source>
        <translation>frequenza %1 MHz portata sul passo di 100 Hz della radio: %2 MHz</translation>
    </message>
    <message>
        <source>repeater shift %1 MHz taken as the radio&apos;s Tx Offset %2 MHz</source>
        <translation>shift del ripetitore %1 MHz preso come Tx Offset %2 MHz della radio</translation>
    </message>
    <message>
        <source>split transmit frequency taken as the repeater shift</source>
        <translation>frequenza di trasmissione separata presa come shift del ripetitore</translation>
    </message>
    <message>
        <source>priority scan taken as scan</source>
        <translation>scansione prioritaria presa come scansione</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; not stored (the radio keeps no channel names)</source>
        <translation>nome &quot;%1&quot; non memorizzato (la radio non conserva nomi di canale)</translation>
    </message>
    <message>
        <source>power %1 not stored (the radio keeps no power per channel)</source>
        <translation>potenza %1 non memorizzata (la radio non conserva la potenza per canale)</translation>
    </message>
    <message>
        <source>location %1 does not fit, the next free channel taken</source>
        <translation>la posizione %1 non va bene, preso il canale libero successivo</translation>
    </message>
    <message>
        <source>location %1 is held by an earlier row, the next free channel taken</source>
        <translation>la posizione %1 è occupata da una riga precedente, preso il canale libero successivo</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2</source>
        <translation>%1 MHz è fuori dalla banda %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; non è una frequenza</translation>
    </message>
    <message>
        <source>the radio has no %1</source>
        <translation>la radio non ha %1</translation>
    </message>
    <message>
        <source>none of FM, AM, USB and LSB is enabled in the radio</source>
        <translation>nessuna tra FM, AM, USB e LSB è abilitata nella radio</translation>
    </message>
    <message>
        <source>split transmit frequency %1 MHz the radio cannot hold</source>
        <translation>frequenza di trasmissione separata %1 MHz che la radio non può memorizzare</translation>
    </message>
    <message>
        <source>a channel without transmit the radio cannot hold</source>
        <translation>un canale senza trasmissione che la radio non può memorizzare</translation>
    </message>
    <message>
        <source>cross tone %1 the radio cannot hold</source>
        <translation>tono incrociato %1 che la radio non può memorizzare</translation>
    </message>
    <message>
        <source>tone mode %1 the radio cannot hold</source>
        <translation>modo tono %1 che la radio non può memorizzare</translation>
    </message>
    <message>
        <source>DCS polarity %1 the radio lacks (normal only)</source>
        <translation>polarità DCS %1 che la radio non ha (solo normale)</translation>
    </message>
    <message>
        <source>DCS code %1 the radio lacks</source>
        <translation>codice DCS %1 che la radio non ha</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone</source>
        <translation>&quot;%1&quot; non è un tono</translation>
    </message>
    <message>
        <source>group %1 has no free channel left</source>
        <translation>il gruppo %1 non ha più canali liberi</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not understood</source>
        <translation>%1 &quot;%2&quot; non è compreso</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns (a decimal comma in a comma-separated file needs quotes)</source>
        <translation>%1 celle dove l&apos;intestazione ha %2 colonne (una virgola decimale in un file separato da virgole richiede le virgolette)</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns: values past the last column</source>
        <translation>%1 celle dove l&apos;intestazione ha %2 colonne: valori oltre l&apos;ultima colonna</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>commento</translation>
    </message>
    <message>
        <source>repeater shift %1 is larger than the radio&apos;s largest Tx Offset, %2 MHz</source>
        <translation>lo shift del ripetitore %1 supera il massimo Tx Offset della radio, %2 MHz</translation>
    </message>
    <message>
        <source>%1 taken as they stood, %2 changed to fit, %3 left out</source>
        <translation>%1 presi così com&apos;erano, %2 adattati, %3 esclusi</translation>
    </message>
    <message>
        <source>The file&apos;s channels replace the group&apos;s numbered channels (it holds %1 now); its memory channels stay unless the file names them.</source>
        <translation>I canali del file sostituiscono i canali numerati del gruppo (ora ne contiene %1); i suoi canali di memoria restano, a meno che il file non li nomini.</translation>
    </message>
    <message>
        <source>No channel of the file can be taken.</source>
        <translation>Nessun canale del file può essere preso.</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of an import from another program, %1 the file</comment>
        <translation>importazione di %1</translation>
    </message>
    <message>
        <source>The report holds changes or omissions; --accept-changes imports all the same.</source>
        <translation>Il rapporto contiene modifiche o esclusioni; --accept-changes importa comunque.</translation>
    </message>
    <message>
        <source>%1 group %2 as a CHIRP channel list, location = channel number (M1..M6 at 41..46):</source>
        <translation>%1 gruppo %2 come elenco canali CHIRP, posizione = numero del canale (M1..M6 in 41..46):</translation>
    </message>
    <message>
        <source>%1, every group as a CHIRP channel list, numbered on: group A at locations 1..46, B at 47..92, and so on (channel number + 46 per group before it):</source>
        <translation>%1, ogni gruppo come elenco canali CHIRP, numerati di seguito: gruppo A nelle posizioni 1..46, B in 47..92 e così via (numero del canale + 46 per ogni gruppo precedente):</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4, %5 MHz</source>
        <translation>posizione %1: %2 %3, canale %4, %5 MHz</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4: %5 not written (CHIRP has no field for it)</source>
        <translation>posizione %1: %2 %3, canale %4: %5 non scritto (CHIRP non ha un campo per questo)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: left out: %4</source>
        <translation>%1 %2, canale %3: escluso: %4</translation>
    </message>
    <message>
        <source>PA is no radio channel</source>
        <translation>PA non è un canale radio</translation>
    </message>
    <message>
        <source>no readable frequency</source>
        <translation>nessuna frequenza leggibile</translation>
    </message>
    <message>
        <source>roger beep %1</source>
        <translation>roger beep %1</translation>
    </message>
    <message>
        <source>DTMF codes</source>
        <translation>codici DTMF</translation>
    </message>
    <message>
        <source>public channel</source>
        <translation>canale pubblico</translation>
    </message>
    <message>
        <source>switches %1</source>
        <translation>interruttori %1</translation>
    </message>
    <message>
        <source>%1 written, %2 left out</source>
        <translation>%1 scritti, %2 esclusi</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importa canali</translation>
    </message>
    <message>
        <source>Column Mapping</source>
        <translation>Associazione colonne</translation>
    </message>
    <message>
        <source>Which column of %1 gives what:</source>
        <translation>Quale colonna di %1 indica cosa:</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(non usata)</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Posizione</translation>
    </message>
    <message>
        <source>&amp;Frequency (MHz)</source>
        <translation>&amp;Frequenza (MHz)</translation>
    </message>
    <message>
        <source>&amp;Duplex (+, -, split)</source>
        <translation>&amp;Duplex (+, -, split)</translation>
    </message>
    <message>
        <source>&amp;Offset (MHz)</source>
        <translation>&amp;Offset (MHz)</translation>
    </message>
    <message>
        <source>&amp;Transmit frequency (MHz)</source>
        <translation>Frequenza di &amp;trasmissione (MHz)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modulazione</translation>
    </message>
    <message>
        <source>Tone (&amp;Hz)</source>
        <translation>Tono (&amp;Hz)</translation>
    </message>
    <message>
        <source>D&amp;CS code</source>
        <translation>Codice D&amp;CS</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Salta</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>Pot&amp;enza</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>Modo di &amp;lavoro:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Gruppo:</translation>
    </message>
    <message>
        <source>&amp;Report (nothing changes before OK):</source>
        <translation>&amp;Rapporto (nulla cambia prima di OK):</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Esporta canali</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>This program&apos;s channel list (every group)</source>
        <translation>Elenco canali di questo programma (tutti i gruppi)</translation>
    </message>
    <message>
        <source>All groups, numbered in turn</source>
        <translation>Tutti i gruppi, numerati di seguito</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <source>Allowed: %1</source>
        <translation>Consentito: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>&amp;Insert Channel</source>
        <translation>I&amp;nserisci canale</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Ordina per frequenza</translation>
    </message>
    <message>
        <source>delete channels of %1</source>
        <translation>elimina canali di %1</translation>
    </message>
    <message>
        <source>cut channels of %1</source>
        <translation>taglia canali di %1</translation>
    </message>
    <message>
        <source>paste into %1</source>
        <translation>incolla in %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>sposta %1</translation>
    </message>
    <message>
        <source>insert at %1</source>
        <translation>inserisci in %1</translation>
    </message>
    <message>
        <source>sort %1 by frequency</source>
        <translation>ordina %1 per frequenza</translation>
    </message>
    <message>
        <source>%1 of %2 channels of %3</source>
        <translation>%1 di %2 canali di %3</translation>
    </message>
    <message>
        <source>The paste replaces %1 existing channels. Continue?</source>
        <translation>L&apos;incolla sostituisce %1 canali esistenti. Continuare?</translation>
    </message>
    <message>
        <source>The clipboard holds no channel rows.</source>
        <translation>Gli appunti non contengono righe di canali.</translation>
    </message>
    <message>
        <source>The rows do not fit: the last channel is %1.</source>
        <translation>Le righe non ci stanno: l&apos;ultimo canale è %1.</translation>
    </message>
    <message>
        <source>The last channel of the group is in use: no channel can move down.</source>
        <translation>L&apos;ultimo canale del gruppo è in uso: nessun canale può scendere.</translation>
    </message>
    <message>
        <source>Roger &amp;Beep</source>
        <translation>Roger &amp;beep</translation>
    </message>
    <message>
        <source>Cl&amp;ose Window</source>
        <translation>Chi&amp;udi finestra</translation>
    </message>
    <message>
        <source>&amp;Print Channel List...</source>
        <translation>Stam&amp;pa elenco canali...</translation>
    </message>
    <message>
        <source>Export Channel List as P&amp;DF...</source>
        <translation>Esporta elenco canali in P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No group is valid: there are no channels to list.</source>
        <translation>Nessun gruppo è valido: non ci sono canali da elencare.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Il file %1 non ha potuto essere scritto.</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppo %1</translation>
    </message>
    <message>
        <source>Groups to list:</source>
        <translation>Gruppi da elencare:</translation>
    </message>
    <message>
        <source>Groups &amp;changed from a new document (%1)</source>
        <translation>Gruppi &amp;modificati rispetto a un nuovo documento (%1)</translation>
    </message>
    <message>
        <source>The c&amp;urrent group: %1</source>
        <translation>Il gruppo co&amp;rrente: %1</translation>
    </message>
    <message>
        <source>&amp;All valid groups (%1)</source>
        <translation>&amp;Tutti i gruppi validi (%1)</translation>
    </message>
    <message>
        <source>No group has a channel other than a new document&apos;s: there are no channels to list.</source>
        <translation>Nessun gruppo ha canali diversi da quelli di un nuovo documento: non ci sono canali da elencare.</translation>
    </message>
    <message>
        <source>Channel list saved as %1</source>
        <translation>Elenco canali salvato come %1</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; sent to the printer %2</source>
        <translation>Elenco canali &quot;%1&quot; inviato alla stampante %2</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; printed to the file %2</source>
        <translation>Elenco canali &quot;%1&quot; stampato nel file %2</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels</source>
        <translation>Cop&amp;ia canali</translation>
    </message>
    <message>
        <source>Cu&amp;t Channels</source>
        <translation>&amp;Taglia canali</translation>
    </message>
    <message>
        <source>P&amp;aste Channels</source>
        <translation>Inco&amp;lla canali</translation>
    </message>
    <message>
        <source>De&amp;lete Channels</source>
        <translation>Eli&amp;mina canali</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
</context>
<context>
    <name>LinkMsg</name>
    <message>
        <source>The communication port was lost. The operation was not completed.</source>
        <translation>La porta di comunicazione è stata persa. L&apos;operazione non è stata completata.</translation>
    </message>
    <message>
        <source>The corresponding software version could not be started.</source>
        <translation>Non è stato possibile avviare la versione corrispondente del software.</translation>
    </message>
    <message>
        <source>Add your user to the group &apos;%1&apos; (sudo usermod -aG %1 $USER) and log in again.</source>
        <translation>Aggiungere il proprio utente al gruppo &apos;%1&apos; (sudo usermod -aG %1 $USER) e accedere di nuovo.</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again, or write back the backup of its last read through %2 at %3:
%1</source>
        <translation>La radio è scritta a metà: ora contiene in parte questa configurazione e in parte ciò che conteneva prima, e potrebbe non funzionare come dovrebbe. Scrivere di nuovo la configurazione, oppure riscrivere il backup della sua ultima lettura tramite %2 il %3:
%1</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again. No backup of a read through %1 is known to bring back what it held.</source>
        <translation>La radio è scritta a metà: ora contiene in parte questa configurazione e in parte ciò che conteneva prima, e potrebbe non funzionare come dovrebbe. Scrivere di nuovo la configurazione. Non è noto alcun backup di una lettura tramite %1 per ripristinare ciò che conteneva.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Salva &amp;con nome</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Channel Information</source>
        <translation>Informazioni &amp;canali</translation>
    </message>
    <message>
        <source>&amp;Option Features</source>
        <translation>Funzioni &amp;opzionali</translation>
    </message>
    <message>
        <source>&amp;Roger Beep</source>
        <translation>&amp;Roger beep</translation>
    </message>
    <message>
        <source>&amp;DTMF</source>
        <translation>&amp;DTMF</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programmazione</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Leggi dalla radio</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>&amp;Scrivi sulla radio</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Communication Port</source>
        <translation>Porta di &amp;comunicazione</translation>
    </message>
    <message>
        <source>&amp;Language Setup</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Tree &amp;View</source>
        <translation>Vista ad &amp;albero</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra degli s&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di &amp;stato</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascata</translation>
    </message>
    <message>
        <source>Close All &amp;Windows</source>
        <translation>Chiudi tutte le &amp;finestre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About TRK5120</source>
        <translation>&amp;Informazioni su TRK5120</translation>
    </message>
    <message>
        <source>&amp;Initial Setting</source>
        <translation>Impostazione &amp;iniziale</translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>&amp;Merge Channels From...</source>
        <translation>&amp;Unisci canali da...</translation>
    </message>
    <message>
        <source>Merge Channels</source>
        <translation>Unisci canali</translation>
    </message>
    <message>
        <source>merge of channels from %1</source>
        <translation>unione di canali da %1</translation>
    </message>
    <message>
        <source>data file %1</source>
        <translation>file dati %1</translation>
    </message>
    <message>
        <source>backup of %1 (%2 %3)</source>
        <translation>backup di %1 (%2 %3)</translation>
    </message>
    <message>
        <source>memory image %1</source>
        <translation>immagine di memoria %1</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Origine:</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;File...</translation>
    </message>
    <message>
        <source>Data File or Memory Image (*.dat *.img)</source>
        <translation>File dati o immagine di memoria (*.dat *.img)</translation>
    </message>
    <message>
        <source>Source &amp;work mode:</source>
        <translation>Modo di &amp;lavoro di origine:</translation>
    </message>
    <message>
        <source>Source grou&amp;p:</source>
        <translation>Grup&amp;po di origine:</translation>
    </message>
    <message>
        <source>Into &amp;group:</source>
        <translation>Nel &amp;gruppo:</translation>
    </message>
    <message>
        <source>Where a channel number is taken:</source>
        <translation>Quando un numero di canale è occupato:</translation>
    </message>
    <message>
        <source>S&amp;kip the channel</source>
        <translation>&amp;Salta il canale</translation>
    </message>
    <message>
        <source>&amp;Replace the channel there</source>
        <translation>Sostituisci il canale &amp;esistente</translation>
    </message>
    <message>
        <source>Use the &amp;next free number</source>
        <translation>Usa il &amp;numero libero successivo</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>Choose a data file, a backup or a memory image to merge from.</source>
        <translation>Scegliere un file dati, un backup o un&apos;immagine di memoria da cui unire.</translation>
    </message>
    <message>
        <source>From %1, %2 %3 into %2 %4:</source>
        <translation>Da %1, %2 %3 in %2 %4:</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: taken</source>
        <translation>canale %1, %2 MHz: preso</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: replaced the channel there</source>
        <translation>canale %1, %2 MHz: ha sostituito il canale esistente</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: renumbered to %3</source>
        <translation>canale %1, %2 MHz: rinumerato in %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, the number is taken</source>
        <translation>canale %1, %2 MHz: saltato, il numero è occupato</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, no free number is left</source>
        <translation>canale %1, %2 MHz: saltato, non resta alcun numero libero</translation>
    </message>
    <message>
        <source>channel %1: skipped, it holds no frequency</source>
        <translation>canale %1: saltato, non contiene alcuna frequenza</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, outside the band %3</source>
        <translation>canale %1, %2 MHz: saltato, fuori dalla banda %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, none of FM, AM, USB and LSB is enabled</source>
        <translation>canale %1, %2 MHz: saltato, nessuna tra FM, AM, USB e LSB è abilitata</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): carried over as code %3</source>
        <translation>codice DTMF %1 (%2): riportato come codice %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): the same code is already code %3</source>
        <translation>codice DTMF %1 (%2): lo stesso codice è già il codice %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): no free code memory, the references are cleared</source>
        <translation>codice DTMF %1 (%2): nessuna memoria codici libera, i riferimenti vengono cancellati</translation>
    </message>
    <message>
        <source>DTMF code %1: empty in the source, the references are cleared</source>
        <translation>codice DTMF %1: vuoto nell&apos;origine, i riferimenti vengono cancellati</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: carried over as sequence %2</source>
        <translation>sequenza roger beep %1: riportata come sequenza %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: the same sequence is already sequence %2</source>
        <translation>sequenza roger beep %1: la stessa sequenza è già la sequenza %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: no free sequence, the references are cleared</source>
        <translation>sequenza roger beep %1: nessuna sequenza libera, i riferimenti vengono cancellati</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: not defined in the source, the references are cleared</source>
        <translation>sequenza roger beep %1: non definita nell&apos;origine, i riferimenti vengono cancellati</translation>
    </message>
    <message>
        <source>%1 taken, %2 replaced, %3 renumbered, %4 skipped</source>
        <translation>%1 presi, %2 sostituiti, %3 rinumerati, %4 saltati</translation>
    </message>
    <message>
        <source>No channel was merged.</source>
        <translation>Nessun canale è stato unito.</translation>
    </message>
    <message>
        <source>%1 is a data file of version %2, which this program does not merge.</source>
        <translation>%1 è un file dati della versione %2, che questo programma non unisce.</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>All data will be cleared.</source>
        <translation>Tutti i dati verranno cancellati.</translation>
    </message>
    <message>
        <source>file error.</source>
        <translation>errore di file.</translation>
    </message>
    <message>
        <source>Cannot Open Communication Port.</source>
        <translation>Impossibile aprire la porta di comunicazione.</translation>
    </message>
    <message>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Lettura dati dalla radio.<byte value="xd"/>
Continuare?</translation>
    </message>
    <message>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Scrittura dati sulla radio.<byte value="xd"/>
Continuare?</translation>
    </message>
    <message>
        <source>File has been modify,save it now?</source>
        <translation>Il file è stato modificato. Salvarlo ora?</translation>
    </message>
    <message>
        <source>file will be Overwrite,Continue?</source>
        <translation>Il file verrà sovrascritto. Continuare?</translation>
    </message>
    <message>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Controllare il collegamento. Riprovare o annullare?</translation>
    </message>
    <message>
        <source>Read Data Completed.</source>
        <translation>Lettura dati completata.</translation>
    </message>
    <message>
        <source>Write Data Completed.</source>
        <translation>Scrittura dati completata.</translation>
    </message>
    <message>
        <source>Model type is wrong.</source>
        <translation>Tipo di modello errato.</translation>
    </message>
    <message>
        <source>Frequency is out of range.</source>
        <translation>Frequenza fuori intervallo.</translation>
    </message>
    <message>
        <source>Firmware version is</source>
        <translation>La versione del firmware è</translation>
    </message>
    <message>
        <source>programming software is</source>
        <translation>Il software di programmazione è</translation>
    </message>
    <message>
        <source>DataFile version is</source>
        <translation>La versione del file dati è</translation>
    </message>
    <message>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>Versione incompatibile. Può causare errori sconosciuti. Avviare la versione corrispondente del software?</translation>
    </message>
    <message>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>Impossibile avviare il software. Questa versione non esiste.</translation>
    </message>
    <message>
        <source>Unknown version Of DataFile!</source>
        <translation>Versione del file dati sconosciuta!</translation>
    </message>
</context>
<context>
    <name>OnAirText</name>
    <message>
        <source>%1, transmits %2</source>
        <translation>%1, trasmette %2</translation>
    </message>
    <message>
        <source>transmits %1 MHz</source>
        <translation>trasmette %1 MHz</translation>
    </message>
    <message>
        <source>the radio keeps its DTMF codes there, not channels</source>
        <translation>la radio conserva lì i suoi codici DTMF, non canali</translation>
    </message>
    <message>
        <source>a memory channel of group %1: the radio holds it, the MEM view shows only group A&apos;s</source>
        <translation>un canale di memoria del gruppo %1: la radio lo conserva, la vista MEM mostra solo quelli del gruppo A</translation>
    </message>
    <message>
        <source>Tx Offset %1 -&gt; %2 MHz</source>
        <translation>Tx Offset %1 -&gt; %2 MHz</translation>
    </message>
    <message>
        <source>it also moves the transmit frequency of %1 REP channel(s) elsewhere</source>
        <translation>sposta anche la frequenza di trasmissione di %1 canali REP altrove</translation>
    </message>
    <message>
        <source>needs Tx Offset %1 MHz, the radio keeps %2 MHz</source>
        <translation>richiede Tx Offset %1 MHz, la radio ha %2 MHz</translation>
    </message>
    <message>
        <source>Set the radio&apos;s T&amp;x Offset to %1 MHz</source>
        <translation>Imposta il T&amp;x Offset della radio a %1 MHz</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>%1 %2, channel %3 left out: %4</source>
        <translation>%1 %2, canale %3 escluso: %4</translation>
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
        <translation>il file non esiste.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>questa è una cartella, non un file.</translation>
    </message>
    <message>
        <source>this is not a regular file.</source>
        <translation>questo non è un file normale.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>il file non può essere letto.</translation>
    </message>
    <message>
        <source>no version code (V and three digits) in its first four bytes.</source>
        <translation>nessun codice di versione (V e tre cifre) nei primi quattro byte.</translation>
    </message>
    <message>
        <source>an image must be 16,384 bytes and this file has %1.</source>
        <translation>un&apos;immagine deve essere di 16384 byte e questo file ne ha %1.</translation>
    </message>
    <message>
        <source>a data file must be 1,344 bytes and this file has %1.</source>
        <translation>un file dati deve essere di 1344 byte e questo file ne ha %1.</translation>
    </message>
    <message>
        <source>a channel count in it lies outside 0 to 46.</source>
        <translation>un numero di canali al suo interno è fuori da 0 a 46.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 manca.</translation>
    </message>
    <message>
        <source>%1 holds %2 records where the data file counts %3.</source>
        <translation>%1 contiene %2 record mentre il file dati ne conta %3.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 non può essere letto.</translation>
    </message>
    <message>
        <source>%1 holds a channel number outside 1 to 46, or one twice in a group.</source>
        <translation>%1 contiene un numero di canale fuori da 1 a 46, o uno ripetuto in un gruppo.</translation>
    </message>
    <message>
        <source>The channel file %1 is a link to %2: the channels shown are that file&apos;s.</source>
        <translation>Il file dei canali %1 è un collegamento a %2: i canali mostrati sono quelli di quel file.</translation>
    </message>
    <message>
        <source>The channel file %1 has other names elsewhere (a hard link): its channels may belong to another data file.</source>
        <translation>Il file dei canali %1 ha altri nomi altrove (un hard link): i suoi canali potrebbero appartenere a un altro file dati.</translation>
    </message>
    <message>
        <source>%1 (process %2) is saving this file pair; try again when it has finished.</source>
        <translation>%1 (processo %2) sta salvando questa coppia di file; riprovare quando avrà finito.</translation>
    </message>
    <message>
        <source>Waiting for %2 (process %3), which is saving %1 ...</source>
        <translation>In attesa di %2 (processo %3), che sta salvando %1 ...</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; choose another name for the output.</source>
        <translation>%1 è anche un input di questo comando; scegliere un altro nome per l&apos;output.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair (.dat or .fre); choose another name for the output.</source>
        <translation>%1 è un file di una coppia di file dati (.dat o .fre); scegliere un altro nome per l&apos;output.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair or the open document&apos;s own file. Replace it with this output?</source>
        <translation>%1 è un file di una coppia di file dati o il file stesso del documento aperto. Sostituirlo con questo output?</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>channel plan %1, line %2: %3 (the plan is left out)</source>
        <translation>piano canali %1, riga %2: %3 (il piano viene escluso)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>il file non ha potuto essere letto</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB, more than any channel plan</source>
        <translation>il file supera %1 KiB, più di qualsiasi piano canali</translation>
    </message>
    <message>
        <source>the line is neither &quot;key = value&quot; nor a channel</source>
        <translation>la riga non è né &quot;chiave = valore&quot; né un canale</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>chiave sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice</source>
        <translation>la chiave &quot;%1&quot; compare due volte</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>manca la chiave &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; supera %2 caratteri</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; non è un modo di lavoro (CB o HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1..200)</source>
        <translation>&quot;%1&quot; non è un numero di canale (1..200)</translation>
    </message>
    <message>
        <source>channel %1 is given twice or out of order</source>
        <translation>il canale %1 compare due volte o fuori ordine</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency in Hz (1000000..100000000)</source>
        <translation>&quot;%1&quot; non è una frequenza in Hz (1000000..100000000)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of modulations (FM, AM, USB, LSB)</source>
        <translation>&quot;%1&quot; non è un elenco di modulazioni (FM, AM, USB, LSB)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a role (calling, emergency, repeater-out, repeater-in)</source>
        <translation>&quot;%1&quot; non è un ruolo (calling, emergency, repeater-out, repeater-in)</translation>
    </message>
    <message>
        <source>more cells than a channel has</source>
        <translation>più celle di quante ne abbia un canale</translation>
    </message>
    <message>
        <source>the plan names no channel</source>
        <translation>il piano non nomina alcun canale</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>chiamata</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>emergenza</translation>
    </message>
    <message>
        <source>repeater output</source>
        <translation>uscita ripetitore</translation>
    </message>
    <message>
        <source>repeater input</source>
        <translation>ingresso ripetitore</translation>
    </message>
    <message>
        <source>load of channel plan %1</source>
        <translation>caricamento del piano canali %1</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, created</source>
        <translation>%1 %2, canale %3: %4 MHz, creato</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, replaced</source>
        <translation>%1 %2, canale %3: %4 MHz, sostituito</translation>
    </message>
    <message>
        <source>channel %1 of the plan, %2 MHz, refused: %3</source>
        <translation>canale %1 del piano, %2 MHz, rifiutato: %3</translation>
    </message>
    <message>
        <source>outside the band %1</source>
        <translation>fuori dalla banda %1</translation>
    </message>
    <message>
        <source>no group left in this work mode</source>
        <translation>nessun gruppo rimasto in questo modo di lavoro</translation>
    </message>
    <message>
        <source>%1: the radio keeps 100 Hz steps, so its frequencies are stored to the nearest 100 Hz</source>
        <translation>%1: la radio usa passi di 100 Hz, quindi le sue frequenze sono memorizzate ai 100 Hz più vicini</translation>
    </message>
    <message>
        <source>%1 created, %2 replaced, %3 refused</source>
        <translation>%1 creati, %2 sostituiti, %3 rifiutati</translation>
    </message>
    <message>
        <source>No channel was loaded.</source>
        <translation>Nessun canale è stato caricato.</translation>
    </message>
    <message>
        <source>There is no channel plan &quot;%1&quot;.</source>
        <translation>Non esiste alcun piano canali &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>outside the plan %1</source>
        <translation>fuori dal piano %1</translation>
    </message>
    <message>
        <source>%1 is not allowed on channel %2 of the plan (allowed: %3)</source>
        <translation>%1 non è consentito sul canale %2 del piano (consentito: %3)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3, %4 MHz: %5</source>
        <translation>%1 %2, canale %3, %4 MHz: %5</translation>
    </message>
    <message>
        <source>Every channel keeps to the plan %1.</source>
        <translation>Ogni canale rispetta il piano %1.</translation>
    </message>
    <message>
        <source>Load Channel &amp;Plan...</source>
        <translation>Carica piano cana&amp;li...</translation>
    </message>
    <message>
        <source>Load Channel Plan</source>
        <translation>Carica piano canali</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Paese:</translation>
    </message>
    <message>
        <source>All countries</source>
        <translation>Tutti i paesi</translation>
    </message>
    <message>
        <source>P&amp;lan:</source>
        <translation>P&amp;iano:</translation>
    </message>
    <message>
        <source>C&amp;hannels from:</source>
        <translation>&amp;Canali da:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;a:</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>Modo di &amp;lavoro:</translation>
    </message>
    <message>
        <source>First &amp;group:</source>
        <translation>Primo &amp;gruppo:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Anteprima:</translation>
    </message>
    <message>
        <source>No channel plan is installed (folder %1).</source>
        <translation>Nessun piano canali è installato (cartella %1).</translation>
    </message>
    <message>
        <source>%1, %2 channels, %3. Source: %4</source>
        <translation>%1, %2 canali, %3. Fonte: %4</translation>
    </message>
    <message>
        <source>Licence &amp;Plan</source>
        <translation>&amp;Piano di licenza</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <source>Outside the licence plan (%1 for CB, %2 for HF):</source>
        <translation>Fuori dal piano di licenza (%1 per CB, %2 per HF):</translation>
    </message>
</context>
<context>
    <name>PortMsg</name>
    <message>
        <source>No device belongs to the chosen port: choose one under Setup &gt; Communication Port.</source>
        <translation>Nessun dispositivo appartiene alla porta scelta: sceglierne uno in Impostazioni &gt; Porta di comunicazione.</translation>
    </message>
    <message>
        <source>%1 is not there: check that the cable is plugged in.</source>
        <translation>%1 non è presente: controllare che il cavo sia collegato.</translation>
    </message>
    <message>
        <source>Permission to use %1 was denied.</source>
        <translation>L&apos;accesso a %1 è stato negato.</translation>
    </message>
    <message>
        <source>The device belongs to the group &apos;root&apos;, which no user should join. Grant access to the device instead, for example with this udev rule in /etc/udev/rules.d/99-trk5120.rules:</source>
        <translation>Il dispositivo appartiene al gruppo &apos;root&apos;, al quale nessun utente dovrebbe aggiungersi. Concedere invece l&apos;accesso al dispositivo, per esempio con questa regola udev in /etc/udev/rules.d/99-trk5120.rules:</translation>
    </message>
    <message>
        <source>Then plug the cable in again.</source>
        <translation>Poi ricollegare il cavo.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation>%1 è occupato: un altro programma lo sta usando.</translation>
    </message>
    <message>
        <source>%1 is busy: the program &apos;%2&apos; (process %3) holds it. Close that program and try again.</source>
        <translation>%1 è occupato: il programma &apos;%2&apos; (processo %3) lo sta usando. Chiudere quel programma e riprovare.</translation>
    </message>
    <message>
        <source>The system refused to open %1.</source>
        <translation>Il sistema ha rifiutato di aprire %1.</translation>
    </message>
    <message>
        <source>The device path of %1 is not valid: a device path starts with &quot;/&quot;, holds at most 255 bytes and no control characters. Correct it under Setup &gt; Communication Port or in section [ports] of mysetup.ini.</source>
        <translation>Il percorso del dispositivo di %1 non è valido: un percorso di dispositivo inizia con &quot;/&quot;, contiene al massimo 255 byte e nessun carattere di controllo. Correggerlo in Impostazioni &gt; Porta di comunicazione o nella sezione [ports] di mysetup.ini.</translation>
    </message>
    <message>
        <source>%1 is the same device as a port named before it: each radio is used once.</source>
        <translation>%1 è lo stesso dispositivo di una porta indicata prima: ogni radio viene usata una sola volta.</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Porta: %1</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>assente</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>numero di serie %1</translation>
    </message>
    <message>
        <source>&amp;Device path:</source>
        <translation>&amp;Percorso del dispositivo:</translation>
    </message>
    <message>
        <source>&amp;Add device</source>
        <translation>&amp;Aggiungi dispositivo</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 è ora %2.</translation>
    </message>
    <message>
        <source>%1 is already %2.</source>
        <translation>%1 è già %2.</translation>
    </message>
    <message>
        <source>Type the path of a device, for example /dev/pts/3.</source>
        <translation>Digitare il percorso di un dispositivo, per esempio /dev/pts/3.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is not a device.</source>
        <translation>%1 non è un dispositivo.</translation>
    </message>
    <message>
        <source>%1 is not a valid device path: at most 255 bytes and no control characters.</source>
        <translation>%1 non è un percorso di dispositivo valido: al massimo 255 byte e nessun carattere di controllo.</translation>
    </message>
    <message>
        <source>Every port number is taken.</source>
        <translation>Tutti i numeri di porta sono occupati.</translation>
    </message>
    <message>
        <source>The settings file cannot be written: %1 was not added.</source>
        <translation>Il file delle impostazioni non può essere scritto: %1 non è stato aggiunto.</translation>
    </message>
    <message>
        <source>A write cannot be cancelled once the first block is sent: the radio would be left half written.</source>
        <translation>Una scrittura non può essere annullata dopo l&apos;invio del primo blocco: la radio resterebbe scritta a metà.</translation>
    </message>
</context>
<context>
    <name>RogerBeepCaption</name>
    <message>
        <source>&amp;Roger Beep</source>
        <translation>&amp;Roger beep</translation>
    </message>
    <message>
        <source>Roger Beep</source>
        <translation>Roger beep</translation>
    </message>
    <message>
        <source>RB Tone</source>
        <translation>Tono RB</translation>
    </message>
    <message>
        <source>Recycle Times</source>
        <translation>Ripetizioni</translation>
    </message>
    <message>
        <source>Inter Time[ms]</source>
        <translation>Intervallo[ms]</translation>
    </message>
    <message>
        <source>Frequency[Hz]</source>
        <translation>Frequenza[Hz]</translation>
    </message>
    <message>
        <source>Tone Long[ms]</source>
        <translation>Durata tono[ms]</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <source>First Tone</source>
        <translation>Primo tono</translation>
    </message>
    <message>
        <source>Second Tone</source>
        <translation>Secondo tono</translation>
    </message>
    <message>
        <source>Third Tone</source>
        <translation>Terzo tono</translation>
    </message>
    <message>
        <source>Fourth Tone</source>
        <translation>Quarto tono</translation>
    </message>
    <message>
        <source>Fifth Tone</source>
        <translation>Quinto tono</translation>
    </message>
    <message>
        <source>Sixth Tone</source>
        <translation>Sesto tono</translation>
    </message>
    <message>
        <source>Seventh Tone</source>
        <translation>Settimo tono</translation>
    </message>
    <message>
        <source>Eighth Tone</source>
        <translation>Ottavo tono</translation>
    </message>
    <message>
        <source>Ninth Tone</source>
        <translation>Nono tono</translation>
    </message>
    <message>
        <source>Tenth Tone</source>
        <translation>Decimo tono</translation>
    </message>
    <message>
        <source>Eleventh Tone</source>
        <translation>Undicesimo tono</translation>
    </message>
    <message>
        <source>Twelfth Tone</source>
        <translation>Dodicesimo tono</translation>
    </message>
    <message>
        <source>Thirteenth Tone</source>
        <translation>Tredicesimo tono</translation>
    </message>
    <message>
        <source>Fourteenth Tone</source>
        <translation>Quattordicesimo tono</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>SafeguardMsg</name>
    <message>
        <source>The data was read from the radio, but its backup could not be written to %1.</source>
        <translation>I dati sono stati letti dalla radio, ma il loro backup non ha potuto essere scritto in %1.</translation>
    </message>
    <message>
        <source>Backup of the radio&apos;s data: %1</source>
        <translation>Backup dei dati della radio: %1</translation>
    </message>
    <message>
        <source>Verified: the radio holds exactly what was written.</source>
        <translation>Verificato: la radio contiene esattamente ciò che è stato scritto.</translation>
    </message>
    <message>
        <source>Verify failed: %1 byte(s) in the radio differ from what was written, first at %2.</source>
        <translation>Verifica non riuscita: %1 byte nella radio differiscono da ciò che è stato scritto, il primo a %2.</translation>
    </message>
    <message>
        <source>Verify failed: the written data could not be read back from the radio.</source>
        <translation>Verifica non riuscita: i dati scritti non hanno potuto essere riletti dalla radio.</translation>
    </message>
    <message>
        <source>Verify after &amp;Write</source>
        <translation>Verifica dopo la &amp;scrittura</translation>
    </message>
    <message>
        <source>Saving replaces the channel file %1, which also belongs to %2. That file would then open with these channels instead of its own.<byte value="xd"/>
Save anyway?</source>
        <translation>Il salvataggio sostituisce il file dei canali %1, che appartiene anche a %2. Quel file si aprirebbe allora con questi canali invece dei propri.<byte value="xd"/>
Salvare comunque?</translation>
    </message>
    <message>
        <source>Version.ini (%1) is missing, so no version is known to be compatible: reinstall the program.</source>
        <translation>Version.ini (%1) manca, quindi nessuna versione è nota come compatibile: reinstallare il programma.</translation>
    </message>
    <message>
        <source>Version.ini (%1) cannot be read or holds no versions, so no version is known to be compatible: reinstall the program.</source>
        <translation>Version.ini (%1) non può essere letto o non contiene versioni, quindi nessuna versione è nota come compatibile: reinstallare il programma.</translation>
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
        <translation>Programmazione ricetrasmettitore CB/HF</translation>
    </message>
    <message>
        <source>About TRK5120</source>
        <translation>Informazioni su TRK5120</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Programming software for the MH5120</source>
        <translation>Software di programmazione per l&apos;MH5120</translation>
    </message>
    <message>
        <source>Read data from radio</source>
        <translation>Leggi dati dalla radio</translation>
    </message>
    <message>
        <source>Write data to radio</source>
        <translation>Scrivi dati sulla radio</translation>
    </message>
    <message>
        <source>Completion percentage:</source>
        <translation>Percentuale completata:</translation>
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
        <translation>il disco è pieno.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>no permission to write there.</source>
        <translation>nessun permesso di scrittura in quella posizione.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>la cartella non esiste.</translation>
    </message>
    <message>
        <source>the name is too long.</source>
        <translation>il nome è troppo lungo.</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>il file non ha potuto essere scritto.</translation>
    </message>
</context>
</TS>
