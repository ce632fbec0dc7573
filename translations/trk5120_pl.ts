<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Abbreviation</name>
    <message>
        <source>Freq_CH: the display shows the channel number or the frequency</source>
        <translation>Freq_CH: wyświetlacz pokazuje numer kanału lub częstotliwość</translation>
    </message>
    <message>
        <source>+10KHz: the channel is used 10 kHz above its frequency</source>
        <translation>+10KHz: kanał jest używany 10 kHz powyżej swojej częstotliwości</translation>
    </message>
    <message>
        <source>NB/ANL: noise blanker and automatic noise limiter</source>
        <translation>NB/ANL: tłumik zakłóceń impulsowych i automatyczny ogranicznik szumów</translation>
    </message>
    <message>
        <source>HI-CUT: cuts the high audio frequencies of the receiver</source>
        <translation>HI-CUT: obcina wysokie częstotliwości akustyczne odbiornika</translation>
    </message>
    <message>
        <source>RSSI: received signal strength; the fields are the meter readings (S1, S3, S5, S7, S9, S9+30 dB)</source>
        <translation>RSSI: siła odbieranego sygnału; pola to wskazania S-metra (S1, S3, S5, S7, S9, S9+30 dB)</translation>
    </message>
    <message>
        <source>TOT: time-out timer, the longest one transmission may last</source>
        <translation>TOT: ogranicznik czasu nadawania, najdłuższy czas jednej transmisji</translation>
    </message>
    <message>
        <source>INDIC: what the display indicates while transmitting</source>
        <translation>INDIC: co pokazuje wyświetlacz podczas nadawania</translation>
    </message>
    <message>
        <source>MIC: microphone gain</source>
        <translation>MIC: wzmocnienie mikrofonu</translation>
    </message>
    <message>
        <source>ASQ: automatic squelch</source>
        <translation>ASQ: automatyczna blokada szumów</translation>
    </message>
    <message>
        <source>NOG: noise gate, silences weak background noise</source>
        <translation>NOG: bramka szumów, wycisza słaby szum tła</translation>
    </message>
    <message>
        <source>SCM: scan mode, how a scan stops and resumes</source>
        <translation>SCM: tryb skanowania, jak skanowanie się zatrzymuje i wznawia</translation>
    </message>
    <message>
        <source>Fin: fine tuning (clarifier) on receive (R), transmit (T) or both (RT)</source>
        <translation>Fin: dostrojenie (klaryfikator) przy odbiorze (R), nadawaniu (T) lub obu (RT)</translation>
    </message>
    <message>
        <source>EMG: emergency channel</source>
        <translation>EMG: kanał ratunkowy</translation>
    </message>
    <message>
        <source>DW: dual watch, the radio listens on two channels</source>
        <translation>DW: podwójny nasłuch, radio słucha dwóch kanałów</translation>
    </message>
    <message>
        <source>CHX: channel number X</source>
        <translation>CHX: kanał numer X</translation>
    </message>
    <message>
        <source>REP: repeater shift of the transmit frequency (+ or -)</source>
        <translation>REP: przesunięcie przemiennikowe częstotliwości nadawania (+ lub -)</translation>
    </message>
    <message>
        <source>BOT: DTMF code sent at the beginning of a transmission</source>
        <translation>BOT: kod DTMF wysyłany na początku transmisji</translation>
    </message>
    <message>
        <source>EOT: DTMF code sent at the end of a transmission</source>
        <translation>EOT: kod DTMF wysyłany na końcu transmisji</translation>
    </message>
    <message>
        <source>CALL: DTMF code sent as a call</source>
        <translation>CALL: kod DTMF wysyłany jako wywołanie</translation>
    </message>
    <message>
        <source>Call: DTMF code sent as a call</source>
        <translation>Call: kod DTMF wysyłany jako wywołanie</translation>
    </message>
    <message>
        <source>TSQ: tone squelch, the QT tone or DQT code of the channel</source>
        <translation>TSQ: blokada tonowa, ton QT lub kod DQT kanału</translation>
    </message>
    <message>
        <source>ECHO: echo effect on the transmitted voice</source>
        <translation>ECHO: efekt echa w nadawanym głosie</translation>
    </message>
    <message>
        <source>BUSY: busy channel lockout, no transmission while the channel is in use</source>
        <translation>BUSY: blokada zajętego kanału, brak nadawania, gdy kanał jest zajęty</translation>
    </message>
    <message>
        <source>SWR: standing wave ratio of the antenna</source>
        <translation>SWR: współczynnik fali stojącej anteny</translation>
    </message>
    <message>
        <source>DTMF: dual-tone multi-frequency signalling</source>
        <translation>DTMF: dwutonowa sygnalizacja wieloczęstotliwościowa</translation>
    </message>
    <message>
        <source>DISP: display</source>
        <translation>DISP: wyświetlacz</translation>
    </message>
    <message>
        <source>LCD: the radio&apos;s display</source>
        <translation>LCD: wyświetlacz radia</translation>
    </message>
    <message>
        <source>RB: roger beep, the tones sent at the end of a transmission</source>
        <translation>RB: roger beep, tony wysyłane na końcu transmisji</translation>
    </message>
    <message>
        <source>Roger: roger beep sequence sent at the end of a transmission</source>
        <translation>Roger: sekwencja roger beep wysyłana na końcu transmisji</translation>
    </message>
    <message>
        <source>Tx: transmit</source>
        <translation>Tx: nadawanie</translation>
    </message>
    <message>
        <source>CH: channel</source>
        <translation>CH: kanał</translation>
    </message>
    <message>
        <source>CB: citizens band work mode</source>
        <translation>CB: tryb pracy CB (pasmo obywatelskie)</translation>
    </message>
    <message>
        <source>HF: high-frequency (10 m amateur) work mode</source>
        <translation>HF: tryb pracy HF (amatorskie pasmo 10 m)</translation>
    </message>
    <message>
        <source>MEM: the memory channels M1 to M6</source>
        <translation>MEM: kanały pamięci M1 do M6</translation>
    </message>
    <message>
        <source>FM: frequency modulation</source>
        <translation>FM: modulacja częstotliwości</translation>
    </message>
    <message>
        <source>AM: amplitude modulation</source>
        <translation>AM: modulacja amplitudy</translation>
    </message>
    <message>
        <source>USB: upper sideband</source>
        <translation>USB: górna wstęga boczna</translation>
    </message>
    <message>
        <source>LSB: lower sideband</source>
        <translation>LSB: dolna wstęga boczna</translation>
    </message>
    <message>
        <source>PA: public address, the radio drives an external loudspeaker</source>
        <translation>PA: nagłośnienie, radio steruje zewnętrznym głośnikiem</translation>
    </message>
</context>
<context>
    <name>BackupText</name>
    <message>
        <source>new document</source>
        <translation>nowy dokument</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>otwieranie %1</translation>
    </message>
    <message>
        <source>Initial Setting</source>
        <translation>Ustawienia początkowe</translation>
    </message>
    <message>
        <source>read from radio</source>
        <translation>odczyt z radia</translation>
    </message>
    <message>
        <source>opening backup %1</source>
        <translation>otwieranie kopii zapasowej %1</translation>
    </message>
    <message>
        <source>No port is chosen, so what the write changes on the radio cannot be shown.</source>
        <translation>Nie wybrano portu, więc nie można pokazać zmian zapisu w radiu.</translation>
    </message>
    <message>
        <source>No read through %1 is known, so what the write changes on the radio cannot be shown.</source>
        <translation>Nie jest znany żaden odczyt przez %1, więc nie można pokazać zmian zapisu w radiu.</translation>
    </message>
    <message>
        <source>%1 older backup(s) do not record the port they were read through and are not compared with.</source>
        <translation>Starsze kopie (%1) nie zapisują portu odczytu i nie są porównywane.</translation>
    </message>
    <message>
        <source>The last read through %1, at %2, was of a %3 radio, not of a %4, so what the write changes cannot be shown.</source>
        <translation>Ostatni odczyt przez %1 (%2) dotyczył radia %3, a nie %4, więc nie można pokazać zmian zapisu.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read, so what the write changes cannot be shown.</source>
        <translation>Nie można odczytać kopii %1, więc nie można pokazać zmian zapisu.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes nothing on the radio.</source>
        <translation>W porównaniu z odczytem %1 (kopia %2) zapis niczego nie zmienia w radiu.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes on the radio:</source>
        <translation>W porównaniu z odczytem %1 (kopia %2) zapis zmienia w radiu:</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes nothing on the radio.</source>
        <translation>W porównaniu z odczytem %1 z %2 (kopia %3) zapis niczego nie zmienia w radiu.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes on the radio:</source>
        <translation>W porównaniu z odczytem %1 z %2 (kopia %3) zapis zmienia w radiu:</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>&amp;Kopie zapasowe...</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Kopie zapasowe</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>What differs from the open document:</source>
        <translation>Różnice względem otwartego dokumentu:</translation>
    </message>
    <message>
        <source>The backup holds what the open document holds.</source>
        <translation>Kopia zawiera to samo co otwarty dokument.</translation>
    </message>
    <message>
        <source>No backups yet: every read from a radio is kept here.</source>
        <translation>Brak kopii: każdy odczyt z radia jest przechowywany tutaj.</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>%1 is not a radio image: it holds %2 bytes, an image holds 16384.</source>
        <translation>%1 nie jest obrazem radia: ma %2 bajtów, a obraz ma 16384.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a radio image.</source>
        <translation>%1 jest folderem, a nie obrazem radia.</translation>
    </message>
    <message>
        <source>%1 is not a file, so it cannot be a radio image.</source>
        <translation>%1 nie jest plikiem, więc nie może być obrazem radia.</translation>
    </message>
    <message>
        <source>Delete %1 backup(s)? They cannot be brought back.</source>
        <translation>Usunąć kopie (%1)? Nie będzie można ich przywrócić.</translation>
    </message>
    <message>
        <source>These backups could not be deleted:</source>
        <translation>Nie udało się usunąć tych kopii:</translation>
    </message>
    <message>
        <source>Radio image</source>
        <translation>Obraz radia</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Pokaż szczegóły...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ukryj szczegóły...</translation>
    </message>
</context>
<context>
    <name>Cap</name>
    <message>
        <source>Data File</source>
        <translation>Plik danych</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Port komunikacyjny</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Language Setup</source>
        <translation>Ustawienia języka</translation>
    </message>
    <message>
        <source>Language Mode</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Ponów</translation>
    </message>
</context>
<context>
    <name>ChannelText</name>
    <message>
        <source>Channel Information</source>
        <translation>Informacje o kanałach</translation>
    </message>
    <message>
        <source>Select CB/HF</source>
        <translation>Wybór CB/HF</translation>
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
        <translation>Pasmo</translation>
    </message>
    <message>
        <source>Work Group</source>
        <translation>Grupa robocza</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>Nr kanału</translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>heading of the channel grid&apos;s frequency column</comment>
        <translation>Częstotliwość</translation>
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
        <translation>Skan</translation>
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
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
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
        <translation>EMG CHX</translation>
    </message>
    <message>
        <source>DW CHX</source>
        <translation>DW CHX</translation>
    </message>
    <message>
        <source>Group Valid</source>
        <translation>Grupa aktywna</translation>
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
        <translation>&amp;Motyw</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systemowy</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Jasny</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Ciemny</translation>
    </message>
    <message>
        <source>Roger beep chart</source>
        <translation>Wykres roger beep</translation>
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
        <translation>Krok %1: %2 Hz przez %3 ms</translation>
    </message>
    <message>
        <source>Step %1: pause of %3 ms</source>
        <translation>Krok %1: przerwa %3 ms</translation>
    </message>
    <message>
        <source>No tone in this sequence</source>
        <translation>Brak tonów w tej sekwencji</translation>
    </message>
    <message>
        <source>Channel %1, %2 MHz, %3, %4</source>
        <translation>Kanał %1, %2 MHz, %3, %4</translation>
    </message>
    <message>
        <source>Channel %1, free</source>
        <translation>Kanał %1, wolny</translation>
    </message>
    <message>
        <source>tone %1 Hz</source>
        <translation>ton %1 Hz</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>kod %1</translation>
    </message>
    <message>
        <source>no tone</source>
        <translation>bez tonu</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Stored values without an item in the lists (shown, drawn and played as the lists show them): %1</source>
        <translation>Zapisane wartości bez pozycji na listach (pokazane, rysowane i odtwarzane tak, jak pokazują je listy): %1</translation>
    </message>
    <message>
        <source>Recycle %1</source>
        <translation>Powtórzenia %1</translation>
    </message>
    <message>
        <source>Inter Time %1 ms</source>
        <translation>Odstęp %1 ms</translation>
    </message>
    <message>
        <source>step %1 length %2 ms</source>
        <translation>krok %1 długość %2 ms</translation>
    </message>
    <message>
        <source>step %1 frequency %2 Hz</source>
        <translation>krok %1 częstotliwość %2 Hz</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Ostatnie &amp;pliki</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has been taken off the recent files.</source>
        <translation>%1 już nie istnieje; usunięto go z ostatnich plików.</translation>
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
        <translation>(brak)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(pusty)</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>częstotliwość</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>w użyciu</translation>
    </message>
    <message>
        <source>encode tone</source>
        <translation>ton kodowania</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>Work CHX</source>
        <translation>Roboczy CHX</translation>
    </message>
    <message>
        <source>MEM CHX</source>
        <translation>MEM CHX</translation>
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
        <translation>Tryb pracy aktywny</translation>
    </message>
    <message>
        <source>Option work mode</source>
        <translation>Tryb pracy opcji</translation>
    </message>
    <message>
        <source>VOX</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>Channel mode</source>
        <translation>Tryb kanałów</translation>
    </message>
    <message>
        <source>MEM menu</source>
        <translation>Menu MEM</translation>
    </message>
    <message>
        <source>Menu page</source>
        <translation>Strona menu</translation>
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
        <translation>Roger beep %1 krok %2</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nazwa modelu</translation>
    </message>
    <message>
        <source>Model short name</source>
        <translation>Krótka nazwa modelu</translation>
    </message>
    <message>
        <source>Model code</source>
        <translation>Kod modelu</translation>
    </message>
    <message>
        <source>Model kind</source>
        <translation>Rodzaj modelu</translation>
    </message>
    <message>
        <source>Model band</source>
        <translation>Pasmo modelu</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Data utworzenia</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Wersja oprogramowania</translation>
    </message>
</context>
<context>
    <name>EditText</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów %1</translation>
    </message>
    <message>
        <source>frequency of %1</source>
        <translation>częstotliwość %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 dla %2</translation>
    </message>
    <message>
        <source>work mode</source>
        <translation>tryb pracy</translation>
    </message>
    <message>
        <source>Work Group of %1</source>
        <translation>Grupa robocza %1</translation>
    </message>
    <message>
        <source>DTMF %1</source>
        <translation>DTMF %1</translation>
    </message>
    <message>
        <source>roger beep %1 step %2</source>
        <translation>roger beep %1 krok %2</translation>
    </message>
    <message>
        <source>%1 of roger beep %2</source>
        <translation>%1 roger beep %2</translation>
    </message>
    <message>
        <source>roger beep %1 as its lists show it</source>
        <translation>roger beep %1 tak, jak pokazują go listy</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>&amp;Eksportuj kanały...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importuj kanały...</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista kanałów</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Tryb pracy</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of a channel list import, %1 the file</comment>
        <translation>import %1</translation>
    </message>
    <message>
        <source>The channels were not imported:</source>
        <translation>Kanały nie zostały zaimportowane:</translation>
    </message>
    <message>
        <source>line %1, column %2 (%3): %4</source>
        <translation>wiersz %1, kolumna %2 (%3): %4</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>the file has no header line</source>
        <translation>plik nie ma wiersza nagłówka</translation>
    </message>
    <message>
        <source>the file names no channels</source>
        <translation>plik nie wskazuje żadnych kanałów</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>brak kolumny &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown column</source>
        <translation>nieznana kolumna</translation>
    </message>
    <message>
        <source>the column appears twice</source>
        <translation>kolumna występuje dwukrotnie</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>komórka w cudzysłowie nie jest zamknięta</translation>
    </message>
    <message>
        <source>more cells than the header names</source>
        <translation>więcej komórek, niż wymienia nagłówek</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; nie jest trybem pracy (CB lub HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a group of %2</source>
        <translation>&quot;%1&quot; nie jest grupą %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel name (1..40, M1..M6)</source>
        <translation>&quot;%1&quot; nie jest nazwą kanału (1..40, M1..M6)</translation>
    </message>
    <message>
        <source>the memory view holds only M1..M6</source>
        <translation>widok pamięci zawiera tylko M1..M6</translation>
    </message>
    <message>
        <source>channel %1 is given twice in this group (first in line %2)</source>
        <translation>kanał %1 podano dwukrotnie w tej grupie (najpierw w wierszu %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; nie jest częstotliwością</translation>
    </message>
    <message>
        <source>%1 is outside the band %2</source>
        <translation>%1 jest poza pasmem %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot; nie jest żadnym z: %2</translation>
    </message>
    <message>
        <source>group %1 of %2 would hold no numbered channel</source>
        <translation>grupa %1 z %2 nie zawierałaby żadnego numerowanego kanału</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i %1 więcej</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, more than any channel list: it was not read.</source>
        <translation>Plik jest większy niż %1 MiB, więcej niż jakakolwiek lista kanałów: nie został odczytany.</translation>
    </message>
</context>
<context>
    <name>FeatureText</name>
    <message>
        <source>Optional Features</source>
        <translation>Funkcje dodatkowe</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>TOT</translation>
    </message>
    <message>
        <source>INDIC</source>
        <translation>INDIC</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>ASQ Level</source>
        <translation>Poziom ASQ</translation>
    </message>
    <message>
        <source>NOG</source>
        <translation>NOG</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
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
        <translation>Sygnał dźwiękowy</translation>
    </message>
    <message>
        <source>SWR Protect</source>
        <translation>Ochrona SWR</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Battery Voltage Protect</source>
        <translation>Ochrona napięcia zasilania</translation>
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
        <translation>Publiczny</translation>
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
        <translation>Wył.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>WYŁ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ</translation>
    </message>
    <message>
        <source>Tx Frequency Display</source>
        <translation>Wyświetlanie częstotliwości Tx</translation>
    </message>
    <message>
        <source>SWR LCD Display</source>
        <translation>Wyświetlanie SWR na LCD</translation>
    </message>
    <message>
        <source>TOT Remain Time Display</source>
        <translation>Wyświetlanie pozostałego czasu TOT</translation>
    </message>
    <message>
        <source>Battery Voltage Display</source>
        <translation>Wyświetlanie napięcia zasilania</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Squelch Scan</source>
        <translation>Skanowanie z blokadą szumów</translation>
    </message>
    <message>
        <source>Time Scan</source>
        <translation>Skanowanie czasowe</translation>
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
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Dekodowanie</translation>
    </message>
    <message>
        <source>Autodial Memory</source>
        <translation>Pamięć autowybierania</translation>
    </message>
    <message>
        <source>DTMF Send Time[ms]</source>
        <translation>Czas wysyłania DTMF[ms]</translation>
    </message>
    <message>
        <source>First Digit Time[ms]</source>
        <translation>Czas pierwszej cyfry[ms]</translation>
    </message>
    <message>
        <source>First Digit Delay[ms]</source>
        <translation>Opóźnienie pierwszej cyfry[ms]</translation>
    </message>
    <message>
        <source>* and # Tone[ms]</source>
        <translation>Ton * i #[ms]</translation>
    </message>
    <message>
        <source>D Code Assignment</source>
        <translation>Przypisanie kodu D</translation>
    </message>
    <message>
        <source>DTMF DISP</source>
        <translation>Wyświetlanie DTMF</translation>
    </message>
    <message>
        <source>D Code</source>
        <translation>Kod D</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>No sound device was found: the tones are played silently.</source>
        <translation>Nie znaleziono urządzenia dźwiękowego: tony są odtwarzane bezgłośnie.</translation>
    </message>
    <message>
        <source>The MH5120 sends DTMF codes but does not decode them: there is nothing to set here.</source>
        <translation>MH5120 wysyła kody DTMF, ale ich nie dekoduje: nie ma tu nic do ustawienia.</translation>
    </message>
</context>
<context>
    <name>FleetMsg</name>
    <message>
        <source>Written.</source>
        <translation>Zapisano.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Odczytano.</translation>
    </message>
    <message>
        <source>The radio does not answer.</source>
        <translation>Radio nie odpowiada.</translation>
    </message>
    <message>
        <source>Firmware %1 is not compatible with this program.</source>
        <translation>Firmware %1 nie jest zgodny z tym programem.</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios...</source>
        <translation>Zapis do &amp;wielu radiotelefonów...</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>Zapis do wielu radiotelefonów</translation>
    </message>
    <message>
        <source>&amp;Ports to write (the same configuration goes to every ticked port):</source>
        <translation>&amp;Porty do zapisu (ta sama konfiguracja trafia do każdego zaznaczonego portu):</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Nie znaleziono portu szeregowego.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>&amp;Record:</source>
        <translation>&amp;Rejestr:</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Wybierz...</translation>
    </message>
    <message>
        <source>Record (*.csv)</source>
        <translation>Rejestr (*.csv)</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no record file chosen</comment>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekiwanie</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Weryfikacja</translation>
    </message>
    <message>
        <source>%1 of %2 radio(s) written.</source>
        <translation>Zapisano radiotelefonów: %1 z %2.</translation>
    </message>
    <message>
        <source>The record %1 could not be written.</source>
        <translation>Nie udało się zapisać rejestru %1.</translation>
    </message>
    <message>
        <source>Tick at least one port.</source>
        <translation>Zaznacz co najmniej jeden port.</translation>
    </message>
    <message>
        <source>The data file pair could not be saved.</source>
        <translation>Nie udało się zapisać pary plików danych.</translation>
    </message>
</context>
<context>
    <name>ForeignText</name>
    <message>
        <source>CHIRP channel list</source>
        <translation>Lista kanałów CHIRP</translation>
    </message>
    <message>
        <source>RT Systems channel list</source>
        <translation>Lista kanałów RT Systems</translation>
    </message>
    <message>
        <source>spreadsheet</source>
        <translation>arkusz kalkulacyjny</translation>
    </message>
    <message>
        <source>The file holds no header line.</source>
        <translation>Plik nie zawiera wiersza nagłówka.</translation>
    </message>
    <message>
        <source>The file holds no channel.</source>
        <translation>Plik nie zawiera kanałów.</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed</source>
        <translation>wiersz %1: cudzysłów nie jest zamknięty</translation>
    </message>
    <message>
        <source>The columns (%1) are of no format this program knows: say which column gives what.</source>
        <translation>Kolumny (%1) nie mają formatu znanego programowi: należy wskazać, co zawiera każda kolumna.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIELD=COLUMN</source>
        <translation>&quot;%1&quot; nie ma postaci POLE=KOLUMNA</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no field (fields: %2)</source>
        <translation>&quot;%1&quot; nie jest polem (pola: %2)</translation>
    </message>
    <message>
        <source>the file has no column &quot;%1&quot; (columns: %2)</source>
        <translation>plik nie ma kolumny &quot;%1&quot; (kolumny: %2)</translation>
    </message>
    <message>
        <source>no column gives the frequency</source>
        <translation>żadna kolumna nie podaje częstotliwości</translation>
    </message>
    <message>
        <source>%1 into %2 group %3:</source>
        <translation>%1 do %2 grupa %3:</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, taken as it stood</source>
        <translation>wiersz %1 (%2): kanał %3, %4 MHz, przyjęty bez zmian</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, changed to fit: %5</source>
        <translation>wiersz %1 (%2): kanał %3, %4 MHz, dopasowany: %5</translation>
    </message>
    <message>
        <source>line %1 (%2): left out: %3</source>
        <translation>wiersz %1 (%2): pominięto: %3</translation>
    </message>
    <message>
        <source>location %1</source>
        <translation>pozycja %1</translation>
    </message>
    <message>
        <source>%1 taken as FM</source>
        <translation>%1 przyjęto jako FM</translation>
    </message>
    <message>
        <source>%1 taken as AM</source>
        <translation>%1 przyjęto jako AM</translation>
    </message>
    <message>
        <source>%1 is not enabled in the radio, %2 taken</source>
        <translation>%1 nie jest aktywne w radiu, przyjęto %2</translation>
    </message>
    <message>
        <source>tone %1 Hz rounded to the radio&apos;s %2</source>
        <translation>ton %1 Hz zaokrąglono do %2 radia</translation>
    </message>
    <message>
        <source>tone %1 sent on transmit only taken as TSQ %1 (the radio keeps one tone per channel): the channel also stays silent until a signal carries %1</source>
        <translation>ton %1 wysyłany tylko przy nadawaniu przyjęto jako TSQ %1 (radio przechowuje jeden ton na kanał): kanał milczy też, dopóki sygnał nie niesie %1</translation>
    </message>
    <message>
        <source>frequency %1 MHz put on the radio&apos;s 100 Hz raster: %2 MHz</source>
        <translation>częstotliwość %1 MHz dopasowano do rastra 100 Hz radia: %2 MHz</translation>
    </message>
    <message>
        <source>repeater shift %1 MHz taken as the radio&apos;s Tx Offset %2 MHz</source>
        <translation>przesunięcie przemiennikowe %1 MHz przyjęto jako Tx Offset radia %2 MHz</translation>
    </message>
    <message>
        <source>split transmit frequency taken as the repeater shift</source>
        <translation>osobną częstotliwość nadawania przyjęto jako przesunięcie przemiennikowe</translation>
    </message>
    <message>
        <source>priority scan taken as scan</source>
        <translation>skanowanie priorytetowe przyjęto jako skanowanie</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; not stored (the radio keeps no channel names)</source>
        <translation>nazwa &quot;%1&quot; nie została zapisana (radio nie przechowuje nazw kanałów)</translation>
    </message>
    <message>
        <source>power %1 not stored (the radio keeps no power per channel)</source>
        <translation>moc %1 nie została zapisana (radio nie przechowuje mocy dla kanału)</translation>
    </message>
    <message>
        <source>location %1 does not fit, the next free channel taken</source>
        <translation>pozycja %1 nie pasuje, przyjęto następny wolny kanał</translation>
    </message>
    <message>
        <source>location %1 is held by an earlier row, the next free channel taken</source>
        <translation>pozycję %1 zajmuje wcześniejszy wiersz, przyjęto następny wolny kanał</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2</source>
        <translation>%1 MHz jest poza pasmem %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; nie jest częstotliwością</translation>
    </message>
    <message>
        <source>the radio has no %1</source>
        <translation>radio nie ma %1</translation>
    </message>
    <message>
        <source>none of FM, AM, USB and LSB is enabled in the radio</source>
        <translation>żadna z emisji FM, AM, USB i LSB nie jest aktywna w radiu</translation>
    </message>
    <message>
        <source>split transmit frequency %1 MHz the radio cannot hold</source>
        <translation>osobna częstotliwość nadawania %1 MHz, której radio nie obsługuje</translation>
    </message>
    <message>
        <source>a channel without transmit the radio cannot hold</source>
        <translation>kanał bez nadawania, którego radio nie obsługuje</translation>
    </message>
    <message>
        <source>cross tone %1 the radio cannot hold</source>
        <translation>ton krzyżowy %1, którego radio nie obsługuje</translation>
    </message>
    <message>
        <source>tone mode %1 the radio cannot hold</source>
        <translation>tryb tonu %1, którego radio nie obsługuje</translation>
    </message>
    <message>
        <source>DCS polarity %1 the radio lacks (normal only)</source>
        <translation>polaryzacja DCS %1, której radio nie ma (tylko normalna)</translation>
    </message>
    <message>
        <source>DCS code %1 the radio lacks</source>
        <translation>kod DCS %1, którego radio nie ma</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone</source>
        <translation>&quot;%1&quot; nie jest tonem</translation>
    </message>
    <message>
        <source>group %1 has no free channel left</source>
        <translation>w grupie %1 nie ma już wolnych kanałów</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not understood</source>
        <translation>%1 &quot;%2&quot; nie jest zrozumiałe</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns (a decimal comma in a comma-separated file needs quotes)</source>
        <translation>%1 komórek, gdy nagłówek ma %2 kolumn (przecinek dziesiętny w pliku rozdzielanym przecinkami wymaga cudzysłowów)</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns: values past the last column</source>
        <translation>%1 komórek, gdy nagłówek ma %2 kolumn: wartości za ostatnią kolumną</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>komentarz</translation>
    </message>
    <message>
        <source>repeater shift %1 is larger than the radio&apos;s largest Tx Offset, %2 MHz</source>
        <translation>przesunięcie przemiennikowe %1 przekracza największy Tx Offset radia, %2 MHz</translation>
    </message>
    <message>
        <source>%1 taken as they stood, %2 changed to fit, %3 left out</source>
        <translation>%1 przyjęto bez zmian, %2 dopasowano, %3 pominięto</translation>
    </message>
    <message>
        <source>The file&apos;s channels replace the group&apos;s numbered channels (it holds %1 now); its memory channels stay unless the file names them.</source>
        <translation>Kanały pliku zastępują numerowane kanały grupy (teraz jest ich %1); kanały pamięci pozostają, chyba że plik je wymienia.</translation>
    </message>
    <message>
        <source>No channel of the file can be taken.</source>
        <translation>Nie można przyjąć żadnego kanału z pliku.</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of an import from another program, %1 the file</comment>
        <translation>import %1</translation>
    </message>
    <message>
        <source>The report holds changes or omissions; --accept-changes imports all the same.</source>
        <translation>Raport zawiera zmiany lub pominięcia; --accept-changes i tak importuje.</translation>
    </message>
    <message>
        <source>%1 group %2 as a CHIRP channel list, location = channel number (M1..M6 at 41..46):</source>
        <translation>%1 grupa %2 jako lista kanałów CHIRP, pozycja = numer kanału (M1..M6 na 41..46):</translation>
    </message>
    <message>
        <source>%1, every group as a CHIRP channel list, numbered on: group A at locations 1..46, B at 47..92, and so on (channel number + 46 per group before it):</source>
        <translation>%1, każda grupa jako lista kanałów CHIRP, numeracja ciągła: grupa A na pozycjach 1..46, B na 47..92 itd. (numer kanału + 46 na każdą wcześniejszą grupę):</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4, %5 MHz</source>
        <translation>pozycja %1: %2 %3, kanał %4, %5 MHz</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4: %5 not written (CHIRP has no field for it)</source>
        <translation>pozycja %1: %2 %3, kanał %4: %5 nie zapisano (CHIRP nie ma na to pola)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: left out: %4</source>
        <translation>%1 %2, kanał %3: pominięto: %4</translation>
    </message>
    <message>
        <source>PA is no radio channel</source>
        <translation>PA nie jest kanałem radiowym</translation>
    </message>
    <message>
        <source>no readable frequency</source>
        <translation>brak czytelnej częstotliwości</translation>
    </message>
    <message>
        <source>roger beep %1</source>
        <translation>roger beep %1</translation>
    </message>
    <message>
        <source>DTMF codes</source>
        <translation>Kody DTMF</translation>
    </message>
    <message>
        <source>public channel</source>
        <translation>kanał publiczny</translation>
    </message>
    <message>
        <source>switches %1</source>
        <translation>przełączniki %1</translation>
    </message>
    <message>
        <source>%1 written, %2 left out</source>
        <translation>%1 zapisano, %2 pominięto</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Import kanałów</translation>
    </message>
    <message>
        <source>Column Mapping</source>
        <translation>Przypisanie kolumn</translation>
    </message>
    <message>
        <source>Which column of %1 gives what:</source>
        <translation>Co zawiera każda kolumna %1:</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(nieużywana)</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Pozycja</translation>
    </message>
    <message>
        <source>&amp;Frequency (MHz)</source>
        <translation>&amp;Częstotliwość (MHz)</translation>
    </message>
    <message>
        <source>&amp;Duplex (+, -, split)</source>
        <translation>&amp;Dupleks (+, -, split)</translation>
    </message>
    <message>
        <source>&amp;Offset (MHz)</source>
        <translation>Przes&amp;unięcie (MHz)</translation>
    </message>
    <message>
        <source>&amp;Transmit frequency (MHz)</source>
        <translation>Częstotliwość &amp;nadawania (MHz)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Emisja</translation>
    </message>
    <message>
        <source>Tone (&amp;Hz)</source>
        <translation>Ton (&amp;Hz)</translation>
    </message>
    <message>
        <source>D&amp;CS code</source>
        <translation>Kod DC&amp;S</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Pom&amp;iń</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>N&amp;azwa</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>&amp;Moc</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>&amp;Tryb pracy:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupa:</translation>
    </message>
    <message>
        <source>&amp;Report (nothing changes before OK):</source>
        <translation>&amp;Raport (nic się nie zmienia przed OK):</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Eksport kanałów</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>This program&apos;s channel list (every group)</source>
        <translation>Lista kanałów tego programu (wszystkie grupy)</translation>
    </message>
    <message>
        <source>All groups, numbered in turn</source>
        <translation>Wszystkie grupy, numerowane kolejno</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <source>Allowed: %1</source>
        <translation>Dozwolone: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Przesuń w &amp;górę</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Przesuń w dó&amp;ł</translation>
    </message>
    <message>
        <source>&amp;Insert Channel</source>
        <translation>Wstaw ka&amp;nał</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Sortuj według częstotliwości</translation>
    </message>
    <message>
        <source>delete channels of %1</source>
        <translation>usunięcie kanałów z %1</translation>
    </message>
    <message>
        <source>cut channels of %1</source>
        <translation>wycięcie kanałów z %1</translation>
    </message>
    <message>
        <source>paste into %1</source>
        <translation>wklejenie do %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>przesunięcie %1</translation>
    </message>
    <message>
        <source>insert at %1</source>
        <translation>wstawienie w %1</translation>
    </message>
    <message>
        <source>sort %1 by frequency</source>
        <translation>sortowanie %1 według częstotliwości</translation>
    </message>
    <message>
        <source>%1 of %2 channels of %3</source>
        <translation>%1 z %2 kanałów %3</translation>
    </message>
    <message>
        <source>The paste replaces %1 existing channels. Continue?</source>
        <translation>Wklejenie zastąpi istniejące kanały (%1). Kontynuować?</translation>
    </message>
    <message>
        <source>The clipboard holds no channel rows.</source>
        <translation>Schowek nie zawiera wierszy kanałów.</translation>
    </message>
    <message>
        <source>The rows do not fit: the last channel is %1.</source>
        <translation>Wiersze się nie mieszczą: ostatni kanał to %1.</translation>
    </message>
    <message>
        <source>The last channel of the group is in use: no channel can move down.</source>
        <translation>Ostatni kanał grupy jest zajęty: żaden kanał nie może przesunąć się w dół.</translation>
    </message>
    <message>
        <source>Roger &amp;Beep</source>
        <translation>Roger &amp;beep</translation>
    </message>
    <message>
        <source>Cl&amp;ose Window</source>
        <translation>Zamknij &amp;okno</translation>
    </message>
    <message>
        <source>&amp;Print Channel List...</source>
        <translation>&amp;Drukuj listę kanałów...</translation>
    </message>
    <message>
        <source>Export Channel List as P&amp;DF...</source>
        <translation>Eksportuj listę kanałów do P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No group is valid: there are no channels to list.</source>
        <translation>Żadna grupa nie jest aktywna: brak kanałów do wypisania.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Nie udało się zapisać pliku %1.</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupa %1</translation>
    </message>
    <message>
        <source>Groups to list:</source>
        <translation>Grupy do wypisania:</translation>
    </message>
    <message>
        <source>Groups &amp;changed from a new document (%1)</source>
        <translation>Grupy &amp;zmienione względem nowego dokumentu (%1)</translation>
    </message>
    <message>
        <source>The c&amp;urrent group: %1</source>
        <translation>&amp;Bieżąca grupa: %1</translation>
    </message>
    <message>
        <source>&amp;All valid groups (%1)</source>
        <translation>&amp;Wszystkie aktywne grupy (%1)</translation>
    </message>
    <message>
        <source>No group has a channel other than a new document&apos;s: there are no channels to list.</source>
        <translation>Żadna grupa nie ma kanałów innych niż nowy dokument: brak kanałów do wypisania.</translation>
    </message>
    <message>
        <source>Channel list saved as %1</source>
        <translation>Lista kanałów zapisana jako %1</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; sent to the printer %2</source>
        <translation>Lista kanałów &quot;%1&quot; wysłana do drukarki %2</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; printed to the file %2</source>
        <translation>Lista kanałów &quot;%1&quot; wydrukowana do pliku %2</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels</source>
        <translation>&amp;Kopiuj kanały</translation>
    </message>
    <message>
        <source>Cu&amp;t Channels</source>
        <translation>Wy&amp;tnij kanały</translation>
    </message>
    <message>
        <source>P&amp;aste Channels</source>
        <translation>W&amp;klej kanały</translation>
    </message>
    <message>
        <source>De&amp;lete Channels</source>
        <translation>&amp;Usuń kanały</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chiński</translation>
    </message>
</context>
<context>
    <name>LinkMsg</name>
    <message>
        <source>The communication port was lost. The operation was not completed.</source>
        <translation>Utracono port komunikacyjny. Operacja nie została ukończona.</translation>
    </message>
    <message>
        <source>The corresponding software version could not be started.</source>
        <translation>Nie udało się uruchomić odpowiedniej wersji programu.</translation>
    </message>
    <message>
        <source>Add your user to the group &apos;%1&apos; (sudo usermod -aG %1 $USER) and log in again.</source>
        <translation>Należy dodać użytkownika do grupy &apos;%1&apos; (sudo usermod -aG %1 $USER) i zalogować się ponownie.</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again, or write back the backup of its last read through %2 at %3:
%1</source>
        <translation>Radio jest zapisane częściowo: zawiera teraz część tej konfiguracji i część poprzedniej i może nie działać prawidłowo. Należy ponownie zapisać konfigurację lub zapisać z powrotem kopię jego ostatniego odczytu przez %2 z %3:
%1</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again. No backup of a read through %1 is known to bring back what it held.</source>
        <translation>Radio jest zapisane częściowo: zawiera teraz część tej konfiguracji i część poprzedniej i może nie działać prawidłowo. Należy ponownie zapisać konfigurację. Nie jest znana żadna kopia odczytu przez %1, która przywróciłaby poprzednią zawartość.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Zapisz &amp;jako</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Channel Information</source>
        <translation>&amp;Informacje o kanałach</translation>
    </message>
    <message>
        <source>&amp;Option Features</source>
        <translation>&amp;Funkcje dodatkowe</translation>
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
        <translation>P&amp;rogramowanie</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Odczyt z radia</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>&amp;Zapis do radia</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Communication Port</source>
        <translation>&amp;Port komunikacyjny</translation>
    </message>
    <message>
        <source>&amp;Language Setup</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Tree &amp;View</source>
        <translation>Widok &amp;drzewa</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Pasek &amp;narzędzi</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Okno</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Kaskadowo</translation>
    </message>
    <message>
        <source>Close All &amp;Windows</source>
        <translation>Zamknij &amp;wszystkie okna</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About TRK5120</source>
        <translation>&amp;O programie TRK5120</translation>
    </message>
    <message>
        <source>&amp;Initial Setting</source>
        <translation>Ustawienia począt&amp;kowe</translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>&amp;Merge Channels From...</source>
        <translation>&amp;Scal kanały z...</translation>
    </message>
    <message>
        <source>Merge Channels</source>
        <translation>Scalanie kanałów</translation>
    </message>
    <message>
        <source>merge of channels from %1</source>
        <translation>scalenie kanałów z %1</translation>
    </message>
    <message>
        <source>data file %1</source>
        <translation>plik danych %1</translation>
    </message>
    <message>
        <source>backup of %1 (%2 %3)</source>
        <translation>kopia zapasowa %1 (%2 %3)</translation>
    </message>
    <message>
        <source>memory image %1</source>
        <translation>obraz pamięci %1</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>Ź&amp;ródło:</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Plik...</translation>
    </message>
    <message>
        <source>Data File or Memory Image (*.dat *.img)</source>
        <translation>Plik danych lub obraz pamięci (*.dat *.img)</translation>
    </message>
    <message>
        <source>Source &amp;work mode:</source>
        <translation>&amp;Tryb pracy źródła:</translation>
    </message>
    <message>
        <source>Source grou&amp;p:</source>
        <translation>Grupa źródło&amp;wa:</translation>
    </message>
    <message>
        <source>Into &amp;group:</source>
        <translation>Do &amp;grupy:</translation>
    </message>
    <message>
        <source>Where a channel number is taken:</source>
        <translation>Gdy numer kanału jest zajęty:</translation>
    </message>
    <message>
        <source>S&amp;kip the channel</source>
        <translation>Po&amp;miń kanał</translation>
    </message>
    <message>
        <source>&amp;Replace the channel there</source>
        <translation>&amp;Zastąp istniejący kanał</translation>
    </message>
    <message>
        <source>Use the &amp;next free number</source>
        <translation>Użyj &amp;następnego wolnego numeru</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Podgląd:</translation>
    </message>
    <message>
        <source>Choose a data file, a backup or a memory image to merge from.</source>
        <translation>Należy wybrać plik danych, kopię zapasową lub obraz pamięci do scalenia.</translation>
    </message>
    <message>
        <source>From %1, %2 %3 into %2 %4:</source>
        <translation>Z %1, %2 %3 do %2 %4:</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: taken</source>
        <translation>kanał %1, %2 MHz: przyjęty</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: replaced the channel there</source>
        <translation>kanał %1, %2 MHz: zastąpił istniejący kanał</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: renumbered to %3</source>
        <translation>kanał %1, %2 MHz: przenumerowany na %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, the number is taken</source>
        <translation>kanał %1, %2 MHz: pominięty, numer zajęty</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, no free number is left</source>
        <translation>kanał %1, %2 MHz: pominięty, brak wolnych numerów</translation>
    </message>
    <message>
        <source>channel %1: skipped, it holds no frequency</source>
        <translation>kanał %1: pominięty, nie ma częstotliwości</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, outside the band %3</source>
        <translation>kanał %1, %2 MHz: pominięty, poza pasmem %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, none of FM, AM, USB and LSB is enabled</source>
        <translation>kanał %1, %2 MHz: pominięty, żadna z emisji FM, AM, USB i LSB nie jest aktywna</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): carried over as code %3</source>
        <translation>kod DTMF %1 (%2): przeniesiony jako kod %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): the same code is already code %3</source>
        <translation>kod DTMF %1 (%2): ten sam kod to już kod %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): no free code memory, the references are cleared</source>
        <translation>kod DTMF %1 (%2): brak wolnej pamięci kodów, odwołania wyczyszczone</translation>
    </message>
    <message>
        <source>DTMF code %1: empty in the source, the references are cleared</source>
        <translation>kod DTMF %1: pusty w źródle, odwołania wyczyszczone</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: carried over as sequence %2</source>
        <translation>sekwencja roger beep %1: przeniesiona jako sekwencja %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: the same sequence is already sequence %2</source>
        <translation>sekwencja roger beep %1: ta sama sekwencja to już sekwencja %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: no free sequence, the references are cleared</source>
        <translation>sekwencja roger beep %1: brak wolnej sekwencji, odwołania wyczyszczone</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: not defined in the source, the references are cleared</source>
        <translation>sekwencja roger beep %1: niezdefiniowana w źródle, odwołania wyczyszczone</translation>
    </message>
    <message>
        <source>%1 taken, %2 replaced, %3 renumbered, %4 skipped</source>
        <translation>%1 przyjęto, %2 zastąpiono, %3 przenumerowano, %4 pominięto</translation>
    </message>
    <message>
        <source>No channel was merged.</source>
        <translation>Nie scalono żadnego kanału.</translation>
    </message>
    <message>
        <source>%1 is a data file of version %2, which this program does not merge.</source>
        <translation>%1 to plik danych w wersji %2, której ten program nie scala.</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>All data will be cleared.</source>
        <translation>Wszystkie dane zostaną wyczyszczone.</translation>
    </message>
    <message>
        <source>file error.</source>
        <translation>Błąd pliku.</translation>
    </message>
    <message>
        <source>Cannot Open Communication Port.</source>
        <translation>Nie można otworzyć portu komunikacyjnego.</translation>
    </message>
    <message>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Odczyt danych z radia.<byte value="xd"/>
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Zapis danych do radia.<byte value="xd"/>
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>File has been modify,save it now?</source>
        <translation>Plik został zmieniony. Zapisać go teraz?</translation>
    </message>
    <message>
        <source>file will be Overwrite,Continue?</source>
        <translation>Plik zostanie nadpisany. Kontynuować?</translation>
    </message>
    <message>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Sprawdź połączenie. Ponowić czy anulować?</translation>
    </message>
    <message>
        <source>Read Data Completed.</source>
        <translation>Odczyt danych zakończony.</translation>
    </message>
    <message>
        <source>Write Data Completed.</source>
        <translation>Zapis danych zakończony.</translation>
    </message>
    <message>
        <source>Model type is wrong.</source>
        <translation>Nieprawidłowy typ modelu.</translation>
    </message>
    <message>
        <source>Frequency is out of range.</source>
        <translation>Częstotliwość poza zakresem.</translation>
    </message>
    <message>
        <source>Firmware version is</source>
        <translation>Wersja firmware to</translation>
    </message>
    <message>
        <source>programming software is</source>
        <translation>Program do programowania to</translation>
    </message>
    <message>
        <source>DataFile version is</source>
        <translation>Wersja pliku danych to</translation>
    </message>
    <message>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>Niezgodna wersja. Może powodować nieznane błędy. Uruchomić odpowiednią wersję programu?</translation>
    </message>
    <message>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>Nie udało się uruchomić programu. Ta wersja nie istnieje.</translation>
    </message>
    <message>
        <source>Unknown version Of DataFile!</source>
        <translation>Nieznana wersja pliku danych!</translation>
    </message>
</context>
<context>
    <name>OnAirText</name>
    <message>
        <source>%1, transmits %2</source>
        <translation>%1, nadaje %2</translation>
    </message>
    <message>
        <source>transmits %1 MHz</source>
        <translation>nadaje %1 MHz</translation>
    </message>
    <message>
        <source>the radio keeps its DTMF codes there, not channels</source>
        <translation>radio przechowuje tu swoje kody DTMF, a nie kanały</translation>
    </message>
    <message>
        <source>a memory channel of group %1: the radio holds it, the MEM view shows only group A&apos;s</source>
        <translation>kanał pamięci grupy %1: radio go przechowuje, widok MEM pokazuje tylko grupę A</translation>
    </message>
    <message>
        <source>Tx Offset %1 -&gt; %2 MHz</source>
        <translation>Tx Offset %1 -&gt; %2 MHz</translation>
    </message>
    <message>
        <source>it also moves the transmit frequency of %1 REP channel(s) elsewhere</source>
        <translation>przesuwa też częstotliwość nadawania kanałów REP w innych miejscach (%1)</translation>
    </message>
    <message>
        <source>needs Tx Offset %1 MHz, the radio keeps %2 MHz</source>
        <translation>wymaga Tx Offset %1 MHz, radio ma %2 MHz</translation>
    </message>
    <message>
        <source>Set the radio&apos;s T&amp;x Offset to %1 MHz</source>
        <translation>Ustaw T&amp;x Offset radia na %1 MHz</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>%1 %2, channel %3 left out: %4</source>
        <translation>%1 %2, kanał %3 pominięty: %4</translation>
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
        <translation>plik nie istnieje.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>to jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>this is not a regular file.</source>
        <translation>to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>no version code (V and three digits) in its first four bytes.</source>
        <translation>brak kodu wersji (V i trzy cyfry) w pierwszych czterech bajtach.</translation>
    </message>
    <message>
        <source>an image must be 16,384 bytes and this file has %1.</source>
        <translation>obraz musi mieć 16 384 bajty, a ten plik ma %1.</translation>
    </message>
    <message>
        <source>a data file must be 1,344 bytes and this file has %1.</source>
        <translation>plik danych musi mieć 1344 bajty, a ten plik ma %1.</translation>
    </message>
    <message>
        <source>a channel count in it lies outside 0 to 46.</source>
        <translation>liczba kanałów w nim leży poza zakresem 0–46.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Brak %1.</translation>
    </message>
    <message>
        <source>%1 holds %2 records where the data file counts %3.</source>
        <translation>%1 zawiera %2 rekordów, a plik danych podaje %3.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>Nie można odczytać %1.</translation>
    </message>
    <message>
        <source>%1 holds a channel number outside 1 to 46, or one twice in a group.</source>
        <translation>%1 zawiera numer kanału spoza 1–46 lub powtórzony w grupie.</translation>
    </message>
    <message>
        <source>The channel file %1 is a link to %2: the channels shown are that file&apos;s.</source>
        <translation>Plik kanałów %1 jest dowiązaniem do %2: pokazano kanały tamtego pliku.</translation>
    </message>
    <message>
        <source>The channel file %1 has other names elsewhere (a hard link): its channels may belong to another data file.</source>
        <translation>Plik kanałów %1 ma inne nazwy w innych miejscach (dowiązanie twarde): jego kanały mogą należeć do innego pliku danych.</translation>
    </message>
    <message>
        <source>%1 (process %2) is saving this file pair; try again when it has finished.</source>
        <translation>%1 (proces %2) zapisuje tę parę plików; należy spróbować ponownie po zakończeniu.</translation>
    </message>
    <message>
        <source>Waiting for %2 (process %3), which is saving %1 ...</source>
        <translation>Oczekiwanie na %2 (proces %3), który zapisuje %1 ...</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; choose another name for the output.</source>
        <translation>%1 jest też wejściem tego polecenia; należy wybrać inną nazwę wyjścia.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair (.dat or .fre); choose another name for the output.</source>
        <translation>%1 jest plikiem pary plików danych (.dat lub .fre); należy wybrać inną nazwę wyjścia.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair or the open document&apos;s own file. Replace it with this output?</source>
        <translation>%1 jest plikiem pary plików danych lub własnym plikiem otwartego dokumentu. Zastąpić go tym wyjściem?</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>channel plan %1, line %2: %3 (the plan is left out)</source>
        <translation>plan kanałów %1, wiersz %2: %3 (plan pominięto)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>nie udało się odczytać pliku</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB, more than any channel plan</source>
        <translation>plik jest większy niż %1 KiB, więcej niż jakikolwiek plan kanałów</translation>
    </message>
    <message>
        <source>the line is neither &quot;key = value&quot; nor a channel</source>
        <translation>wiersz nie jest ani &quot;key = value&quot;, ani kanałem</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>nieznany klucz &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice</source>
        <translation>klucz &quot;%1&quot; podano dwukrotnie</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>brak klucza &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; jest dłuższe niż %2 znaków</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; nie jest trybem pracy (CB lub HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1..200)</source>
        <translation>&quot;%1&quot; nie jest numerem kanału (1..200)</translation>
    </message>
    <message>
        <source>channel %1 is given twice or out of order</source>
        <translation>kanał %1 podano dwukrotnie lub nie po kolei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency in Hz (1000000..100000000)</source>
        <translation>&quot;%1&quot; nie jest częstotliwością w Hz (1000000..100000000)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of modulations (FM, AM, USB, LSB)</source>
        <translation>&quot;%1&quot; nie jest listą emisji (FM, AM, USB, LSB)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a role (calling, emergency, repeater-out, repeater-in)</source>
        <translation>&quot;%1&quot; nie jest rolą (calling, emergency, repeater-out, repeater-in)</translation>
    </message>
    <message>
        <source>more cells than a channel has</source>
        <translation>więcej komórek, niż ma kanał</translation>
    </message>
    <message>
        <source>the plan names no channel</source>
        <translation>plan nie wymienia żadnego kanału</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>wywoławczy</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>ratunkowy</translation>
    </message>
    <message>
        <source>repeater output</source>
        <translation>wyjście przemiennika</translation>
    </message>
    <message>
        <source>repeater input</source>
        <translation>wejście przemiennika</translation>
    </message>
    <message>
        <source>load of channel plan %1</source>
        <translation>wczytanie planu kanałów %1</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, created</source>
        <translation>%1 %2, kanał %3: %4 MHz, utworzony</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, replaced</source>
        <translation>%1 %2, kanał %3: %4 MHz, zastąpiony</translation>
    </message>
    <message>
        <source>channel %1 of the plan, %2 MHz, refused: %3</source>
        <translation>kanał %1 planu, %2 MHz, odrzucony: %3</translation>
    </message>
    <message>
        <source>outside the band %1</source>
        <translation>poza pasmem %1</translation>
    </message>
    <message>
        <source>no group left in this work mode</source>
        <translation>brak wolnej grupy w tym trybie pracy</translation>
    </message>
    <message>
        <source>%1: the radio keeps 100 Hz steps, so its frequencies are stored to the nearest 100 Hz</source>
        <translation>%1: radio używa kroku 100 Hz, więc częstotliwości są zapisywane z dokładnością do 100 Hz</translation>
    </message>
    <message>
        <source>%1 created, %2 replaced, %3 refused</source>
        <translation>%1 utworzono, %2 zastąpiono, %3 odrzucono</translation>
    </message>
    <message>
        <source>No channel was loaded.</source>
        <translation>Nie wczytano żadnego kanału.</translation>
    </message>
    <message>
        <source>There is no channel plan &quot;%1&quot;.</source>
        <translation>Nie ma planu kanałów &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>outside the plan %1</source>
        <translation>poza planem %1</translation>
    </message>
    <message>
        <source>%1 is not allowed on channel %2 of the plan (allowed: %3)</source>
        <translation>%1 nie jest dozwolone na kanale %2 planu (dozwolone: %3)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3, %4 MHz: %5</source>
        <translation>%1 %2, kanał %3, %4 MHz: %5</translation>
    </message>
    <message>
        <source>Every channel keeps to the plan %1.</source>
        <translation>Każdy kanał jest zgodny z planem %1.</translation>
    </message>
    <message>
        <source>Load Channel &amp;Plan...</source>
        <translation>Wczytaj &amp;plan kanałów...</translation>
    </message>
    <message>
        <source>Load Channel Plan</source>
        <translation>Wczytywanie planu kanałów</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Kraj:</translation>
    </message>
    <message>
        <source>All countries</source>
        <translation>Wszystkie kraje</translation>
    </message>
    <message>
        <source>P&amp;lan:</source>
        <translation>P&amp;lan:</translation>
    </message>
    <message>
        <source>C&amp;hannels from:</source>
        <translation>Ka&amp;nały od:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;do:</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>&amp;Tryb pracy:</translation>
    </message>
    <message>
        <source>First &amp;group:</source>
        <translation>Pierwsza &amp;grupa:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Podgląd:</translation>
    </message>
    <message>
        <source>No channel plan is installed (folder %1).</source>
        <translation>Nie zainstalowano żadnego planu kanałów (folder %1).</translation>
    </message>
    <message>
        <source>%1, %2 channels, %3. Source: %4</source>
        <translation>%1, kanałów: %2, %3. Źródło: %4</translation>
    </message>
    <message>
        <source>Licence &amp;Plan</source>
        <translation>Plan li&amp;cencyjny</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Brak</translation>
    </message>
    <message>
        <source>Outside the licence plan (%1 for CB, %2 for HF):</source>
        <translation>Poza planem licencyjnym (%1 dla CB, %2 dla HF):</translation>
    </message>
</context>
<context>
    <name>PortMsg</name>
    <message>
        <source>No device belongs to the chosen port: choose one under Setup &gt; Communication Port.</source>
        <translation>Do wybranego portu nie należy żadne urządzenie: należy je wybrać w Ustawienia &gt; Port komunikacyjny.</translation>
    </message>
    <message>
        <source>%1 is not there: check that the cable is plugged in.</source>
        <translation>Brak %1: należy sprawdzić, czy kabel jest podłączony.</translation>
    </message>
    <message>
        <source>Permission to use %1 was denied.</source>
        <translation>Odmowa dostępu do %1.</translation>
    </message>
    <message>
        <source>The device belongs to the group &apos;root&apos;, which no user should join. Grant access to the device instead, for example with this udev rule in /etc/udev/rules.d/99-trk5120.rules:</source>
        <translation>Urządzenie należy do grupy &apos;root&apos;, do której żaden użytkownik nie powinien należeć. Zamiast tego należy nadać dostęp do urządzenia, np. tą regułą udev w /etc/udev/rules.d/99-trk5120.rules:</translation>
    </message>
    <message>
        <source>Then plug the cable in again.</source>
        <translation>Następnie należy ponownie podłączyć kabel.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation>%1 jest zajęty: używa go inny program.</translation>
    </message>
    <message>
        <source>%1 is busy: the program &apos;%2&apos; (process %3) holds it. Close that program and try again.</source>
        <translation>%1 jest zajęty: używa go program &apos;%2&apos; (proces %3). Należy zamknąć ten program i spróbować ponownie.</translation>
    </message>
    <message>
        <source>The system refused to open %1.</source>
        <translation>System odmówił otwarcia %1.</translation>
    </message>
    <message>
        <source>The device path of %1 is not valid: a device path starts with &quot;/&quot;, holds at most 255 bytes and no control characters. Correct it under Setup &gt; Communication Port or in section [ports] of mysetup.ini.</source>
        <translation>Ścieżka urządzenia %1 jest nieprawidłowa: ścieżka zaczyna się od &quot;/&quot;, ma najwyżej 255 bajtów i nie zawiera znaków sterujących. Należy ją poprawić w Ustawienia &gt; Port komunikacyjny lub w sekcji [ports] pliku mysetup.ini.</translation>
    </message>
    <message>
        <source>%1 is the same device as a port named before it: each radio is used once.</source>
        <translation>%1 to to samo urządzenie co wcześniej podany port: każde radio jest używane raz.</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>numer seryjny %1</translation>
    </message>
    <message>
        <source>&amp;Device path:</source>
        <translation>Ścieżka &amp;urządzenia:</translation>
    </message>
    <message>
        <source>&amp;Add device</source>
        <translation>&amp;Dodaj urządzenie</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 to teraz %2.</translation>
    </message>
    <message>
        <source>%1 is already %2.</source>
        <translation>%1 to już %2.</translation>
    </message>
    <message>
        <source>Type the path of a device, for example /dev/pts/3.</source>
        <translation>Należy wpisać ścieżkę urządzenia, np. /dev/pts/3.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is not a device.</source>
        <translation>%1 nie jest urządzeniem.</translation>
    </message>
    <message>
        <source>%1 is not a valid device path: at most 255 bytes and no control characters.</source>
        <translation>%1 nie jest prawidłową ścieżką urządzenia: najwyżej 255 bajtów i bez znaków sterujących.</translation>
    </message>
    <message>
        <source>Every port number is taken.</source>
        <translation>Wszystkie numery portów są zajęte.</translation>
    </message>
    <message>
        <source>The settings file cannot be written: %1 was not added.</source>
        <translation>Nie można zapisać pliku ustawień: nie dodano %1.</translation>
    </message>
    <message>
        <source>A write cannot be cancelled once the first block is sent: the radio would be left half written.</source>
        <translation>Zapisu nie można anulować po wysłaniu pierwszego bloku: radio zostałoby zapisane częściowo.</translation>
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
        <translation>Ton RB</translation>
    </message>
    <message>
        <source>Recycle Times</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Inter Time[ms]</source>
        <translation>Odstęp[ms]</translation>
    </message>
    <message>
        <source>Frequency[Hz]</source>
        <translation>Częstotliwość[Hz]</translation>
    </message>
    <message>
        <source>Tone Long[ms]</source>
        <translation>Długość tonu[ms]</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Odtwórz</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Zatrzymaj</translation>
    </message>
    <message>
        <source>First Tone</source>
        <translation>Pierwszy ton</translation>
    </message>
    <message>
        <source>Second Tone</source>
        <translation>Drugi ton</translation>
    </message>
    <message>
        <source>Third Tone</source>
        <translation>Trzeci ton</translation>
    </message>
    <message>
        <source>Fourth Tone</source>
        <translation>Czwarty ton</translation>
    </message>
    <message>
        <source>Fifth Tone</source>
        <translation>Piąty ton</translation>
    </message>
    <message>
        <source>Sixth Tone</source>
        <translation>Szósty ton</translation>
    </message>
    <message>
        <source>Seventh Tone</source>
        <translation>Siódmy ton</translation>
    </message>
    <message>
        <source>Eighth Tone</source>
        <translation>Ósmy ton</translation>
    </message>
    <message>
        <source>Ninth Tone</source>
        <translation>Dziewiąty ton</translation>
    </message>
    <message>
        <source>Tenth Tone</source>
        <translation>Dziesiąty ton</translation>
    </message>
    <message>
        <source>Eleventh Tone</source>
        <translation>Jedenasty ton</translation>
    </message>
    <message>
        <source>Twelfth Tone</source>
        <translation>Dwunasty ton</translation>
    </message>
    <message>
        <source>Thirteenth Tone</source>
        <translation>Trzynasty ton</translation>
    </message>
    <message>
        <source>Fourteenth Tone</source>
        <translation>Czternasty ton</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>SafeguardMsg</name>
    <message>
        <source>The data was read from the radio, but its backup could not be written to %1.</source>
        <translation>Dane odczytano z radia, ale nie udało się zapisać ich kopii zapasowej w %1.</translation>
    </message>
    <message>
        <source>Backup of the radio&apos;s data: %1</source>
        <translation>Kopia zapasowa danych radia: %1</translation>
    </message>
    <message>
        <source>Verified: the radio holds exactly what was written.</source>
        <translation>Zweryfikowano: radio zawiera dokładnie to, co zapisano.</translation>
    </message>
    <message>
        <source>Verify failed: %1 byte(s) in the radio differ from what was written, first at %2.</source>
        <translation>Weryfikacja nieudana: %1 bajt(ów) w radiu różni się od zapisanych, pierwszy pod adresem %2.</translation>
    </message>
    <message>
        <source>Verify failed: the written data could not be read back from the radio.</source>
        <translation>Weryfikacja nieudana: nie udało się odczytać z radia zapisanych danych.</translation>
    </message>
    <message>
        <source>Verify after &amp;Write</source>
        <translation>Weryfikuj po &amp;zapisie</translation>
    </message>
    <message>
        <source>Saving replaces the channel file %1, which also belongs to %2. That file would then open with these channels instead of its own.<byte value="xd"/>
Save anyway?</source>
        <translation>Zapisanie zastąpi plik kanałów %1, który należy też do %2. Tamten plik otworzy się wtedy z tymi kanałami zamiast własnych.<byte value="xd"/>
Zapisać mimo to?</translation>
    </message>
    <message>
        <source>Version.ini (%1) is missing, so no version is known to be compatible: reinstall the program.</source>
        <translation>Brak Version.ini (%1), więc nie jest znana żadna zgodna wersja: należy ponownie zainstalować program.</translation>
    </message>
    <message>
        <source>Version.ini (%1) cannot be read or holds no versions, so no version is known to be compatible: reinstall the program.</source>
        <translation>Nie można odczytać Version.ini (%1) lub nie zawiera on wersji, więc nie jest znana żadna zgodna wersja: należy ponownie zainstalować program.</translation>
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
        <translation>Programowanie transceivera CB/HF</translation>
    </message>
    <message>
        <source>About TRK5120</source>
        <translation>O programie TRK5120</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Programming software for the MH5120</source>
        <translation>Program do programowania MH5120</translation>
    </message>
    <message>
        <source>Read data from radio</source>
        <translation>Odczyt danych z radia</translation>
    </message>
    <message>
        <source>Write data to radio</source>
        <translation>Zapis danych do radia</translation>
    </message>
    <message>
        <source>Completion percentage:</source>
        <translation>Procent ukończenia:</translation>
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
        <translation>dysk jest pełny.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>dysk jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>no permission to write there.</source>
        <translation>brak uprawnień do zapisu w tym miejscu.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>folder nie istnieje.</translation>
    </message>
    <message>
        <source>the name is too long.</source>
        <translation>nazwa jest zbyt długa.</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>nie udało się zapisać pliku.</translation>
    </message>
</context>
</TS>
