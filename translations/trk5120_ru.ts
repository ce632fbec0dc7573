<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Abbreviation</name>
    <message>
        <source>Freq_CH: the display shows the channel number or the frequency</source>
        <translation>Freq_CH: дисплей показывает номер канала или частоту</translation>
    </message>
    <message>
        <source>+10KHz: the channel is used 10 kHz above its frequency</source>
        <translation>+10KHz: канал используется на 10 kHz выше своей частоты</translation>
    </message>
    <message>
        <source>NB/ANL: noise blanker and automatic noise limiter</source>
        <translation>NB/ANL: подавитель импульсных помех и автоматический ограничитель шума</translation>
    </message>
    <message>
        <source>HI-CUT: cuts the high audio frequencies of the receiver</source>
        <translation>HI-CUT: срезает высокие звуковые частоты приёмника</translation>
    </message>
    <message>
        <source>RSSI: received signal strength; the fields are the meter readings (S1, S3, S5, S7, S9, S9+30 dB)</source>
        <translation>RSSI: уровень принимаемого сигнала; поля — показания S-метра (S1, S3, S5, S7, S9, S9+30 dB)</translation>
    </message>
    <message>
        <source>TOT: time-out timer, the longest one transmission may last</source>
        <translation>TOT: таймер передачи, наибольшая длительность одной передачи</translation>
    </message>
    <message>
        <source>INDIC: what the display indicates while transmitting</source>
        <translation>INDIC: что показывает дисплей во время передачи</translation>
    </message>
    <message>
        <source>MIC: microphone gain</source>
        <translation>MIC: усиление микрофона</translation>
    </message>
    <message>
        <source>ASQ: automatic squelch</source>
        <translation>ASQ: автоматический шумоподавитель</translation>
    </message>
    <message>
        <source>NOG: noise gate, silences weak background noise</source>
        <translation>NOG: шумовой порог, глушит слабый фоновый шум</translation>
    </message>
    <message>
        <source>SCM: scan mode, how a scan stops and resumes</source>
        <translation>SCM: режим сканирования, как сканирование останавливается и продолжается</translation>
    </message>
    <message>
        <source>Fin: fine tuning (clarifier) on receive (R), transmit (T) or both (RT)</source>
        <translation>Fin: точная подстройка (кларифайер) на приём (R), передачу (T) или оба (RT)</translation>
    </message>
    <message>
        <source>EMG: emergency channel</source>
        <translation>EMG: аварийный канал</translation>
    </message>
    <message>
        <source>DW: dual watch, the radio listens on two channels</source>
        <translation>DW: двойной приём, радиостанция слушает два канала</translation>
    </message>
    <message>
        <source>CHX: channel number X</source>
        <translation>CHX: канал номер X</translation>
    </message>
    <message>
        <source>REP: repeater shift of the transmit frequency (+ or -)</source>
        <translation>REP: репитерный сдвиг частоты передачи (+ или -)</translation>
    </message>
    <message>
        <source>BOT: DTMF code sent at the beginning of a transmission</source>
        <translation>BOT: DTMF-код, передаваемый в начале передачи</translation>
    </message>
    <message>
        <source>EOT: DTMF code sent at the end of a transmission</source>
        <translation>EOT: DTMF-код, передаваемый в конце передачи</translation>
    </message>
    <message>
        <source>CALL: DTMF code sent as a call</source>
        <translation>CALL: DTMF-код, передаваемый как вызов</translation>
    </message>
    <message>
        <source>Call: DTMF code sent as a call</source>
        <translation>Call: DTMF-код, передаваемый как вызов</translation>
    </message>
    <message>
        <source>TSQ: tone squelch, the QT tone or DQT code of the channel</source>
        <translation>TSQ: тоновый шумоподавитель, тон QT или код DQT канала</translation>
    </message>
    <message>
        <source>ECHO: echo effect on the transmitted voice</source>
        <translation>ECHO: эффект эха в передаваемом голосе</translation>
    </message>
    <message>
        <source>BUSY: busy channel lockout, no transmission while the channel is in use</source>
        <translation>BUSY: запрет передачи на занятом канале</translation>
    </message>
    <message>
        <source>SWR: standing wave ratio of the antenna</source>
        <translation>SWR: КСВ антенны</translation>
    </message>
    <message>
        <source>DTMF: dual-tone multi-frequency signalling</source>
        <translation>DTMF: двухтональный многочастотный набор</translation>
    </message>
    <message>
        <source>DISP: display</source>
        <translation>DISP: дисплей</translation>
    </message>
    <message>
        <source>LCD: the radio&apos;s display</source>
        <translation>LCD: дисплей радиостанции</translation>
    </message>
    <message>
        <source>RB: roger beep, the tones sent at the end of a transmission</source>
        <translation>RB: роджер-бип, тоны в конце передачи</translation>
    </message>
    <message>
        <source>Roger: roger beep sequence sent at the end of a transmission</source>
        <translation>Roger: последовательность роджер-бипа в конце передачи</translation>
    </message>
    <message>
        <source>Tx: transmit</source>
        <translation>Tx: передача</translation>
    </message>
    <message>
        <source>CH: channel</source>
        <translation>CH: канал</translation>
    </message>
    <message>
        <source>CB: citizens band work mode</source>
        <translation>CB: режим работы Си-Би</translation>
    </message>
    <message>
        <source>HF: high-frequency (10 m amateur) work mode</source>
        <translation>HF: режим работы КВ (любительский диапазон 10 м)</translation>
    </message>
    <message>
        <source>MEM: the memory channels M1 to M6</source>
        <translation>MEM: каналы памяти M1–M6</translation>
    </message>
    <message>
        <source>FM: frequency modulation</source>
        <translation>FM: частотная модуляция</translation>
    </message>
    <message>
        <source>AM: amplitude modulation</source>
        <translation>AM: амплитудная модуляция</translation>
    </message>
    <message>
        <source>USB: upper sideband</source>
        <translation>USB: верхняя боковая полоса</translation>
    </message>
    <message>
        <source>LSB: lower sideband</source>
        <translation>LSB: нижняя боковая полоса</translation>
    </message>
    <message>
        <source>PA: public address, the radio drives an external loudspeaker</source>
        <translation>PA: громкая связь, радиостанция работает на внешний громкоговоритель</translation>
    </message>
</context>
<context>
    <name>BackupText</name>
    <message>
        <source>new document</source>
        <translation>новый документ</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>открытие %1</translation>
    </message>
    <message>
        <source>Initial Setting</source>
        <translation>Начальная настройка</translation>
    </message>
    <message>
        <source>read from radio</source>
        <translation>чтение из радиостанции</translation>
    </message>
    <message>
        <source>opening backup %1</source>
        <translation>открытие резервной копии %1</translation>
    </message>
    <message>
        <source>No port is chosen, so what the write changes on the radio cannot be shown.</source>
        <translation>Порт не выбран, поэтому изменения записи в радиостанции показать нельзя.</translation>
    </message>
    <message>
        <source>No read through %1 is known, so what the write changes on the radio cannot be shown.</source>
        <translation>Чтение через %1 неизвестно, поэтому изменения записи в радиостанции показать нельзя.</translation>
    </message>
    <message>
        <source>%1 older backup(s) do not record the port they were read through and are not compared with.</source>
        <translation>Старые копии (%1) не хранят порт чтения и не сравниваются.</translation>
    </message>
    <message>
        <source>The last read through %1, at %2, was of a %3 radio, not of a %4, so what the write changes cannot be shown.</source>
        <translation>Последнее чтение через %1 (%2) было с радиостанции %3, а не %4, поэтому изменения записи показать нельзя.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read, so what the write changes cannot be shown.</source>
        <translation>Резервную копию %1 не удаётся прочитать, поэтому изменения записи показать нельзя.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes nothing on the radio.</source>
        <translation>По сравнению с чтением %1 (копия %2) запись ничего не меняет в радиостанции.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes on the radio:</source>
        <translation>По сравнению с чтением %1 (копия %2) запись меняет в радиостанции:</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes nothing on the radio.</source>
        <translation>По сравнению с чтением %1 в %2 (копия %3) запись ничего не меняет в радиостанции.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes on the radio:</source>
        <translation>По сравнению с чтением %1 в %2 (копия %3) запись меняет в радиостанции:</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>&amp;Резервные копии...</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Прошивка</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>What differs from the open document:</source>
        <translation>Отличия от открытого документа:</translation>
    </message>
    <message>
        <source>The backup holds what the open document holds.</source>
        <translation>Копия содержит то же, что и открытый документ.</translation>
    </message>
    <message>
        <source>No backups yet: every read from a radio is kept here.</source>
        <translation>Копий пока нет: здесь хранится каждое чтение из радиостанции.</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Папка: %1</translation>
    </message>
    <message>
        <source>%1 is not a radio image: it holds %2 bytes, an image holds 16384.</source>
        <translation>%1 — не образ радиостанции: в нём %2 байт, а в образе 16384.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a radio image.</source>
        <translation>%1 — папка, а не образ радиостанции.</translation>
    </message>
    <message>
        <source>%1 is not a file, so it cannot be a radio image.</source>
        <translation>%1 — не файл, поэтому не может быть образом радиостанции.</translation>
    </message>
    <message>
        <source>Delete %1 backup(s)? They cannot be brought back.</source>
        <translation>Удалить копии (%1)? Их нельзя будет восстановить.</translation>
    </message>
    <message>
        <source>These backups could not be deleted:</source>
        <translation>Эти копии удалить не удалось:</translation>
    </message>
    <message>
        <source>Radio image</source>
        <translation>Образ радиостанции</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Подробнее...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Скрыть подробности...</translation>
    </message>
</context>
<context>
    <name>Cap</name>
    <message>
        <source>Data File</source>
        <translation>Файл данных</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Порт связи</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Language Setup</source>
        <translation>Настройка языка</translation>
    </message>
    <message>
        <source>Language Mode</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Повторить</translation>
    </message>
</context>
<context>
    <name>ChannelText</name>
    <message>
        <source>Channel Information</source>
        <translation>Информация о каналах</translation>
    </message>
    <message>
        <source>Select CB/HF</source>
        <translation>Выбор CB/HF</translation>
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
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Work Group</source>
        <translation>Рабочая группа</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>№ канала</translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>heading of the channel grid&apos;s frequency column</comment>
        <translation>Частота</translation>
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
        <translation>Скан.</translation>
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
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Удал.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Доб.</translation>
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
        <translation>Группа активна</translation>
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
        <translation>&amp;Тема</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Системная</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Светлая</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Тёмная</translation>
    </message>
    <message>
        <source>Roger beep chart</source>
        <translation>Диаграмма роджер-бипа</translation>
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
        <translation>Шаг %1: %2 Hz, %3 ms</translation>
    </message>
    <message>
        <source>Step %1: pause of %3 ms</source>
        <translation>Шаг %1: пауза %3 ms</translation>
    </message>
    <message>
        <source>No tone in this sequence</source>
        <translation>В этой последовательности нет тонов</translation>
    </message>
    <message>
        <source>Channel %1, %2 MHz, %3, %4</source>
        <translation>Канал %1, %2 MHz, %3, %4</translation>
    </message>
    <message>
        <source>Channel %1, free</source>
        <translation>Канал %1, свободен</translation>
    </message>
    <message>
        <source>tone %1 Hz</source>
        <translation>тон %1 Hz</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>код %1</translation>
    </message>
    <message>
        <source>no tone</source>
        <translation>без тона</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Stored values without an item in the lists (shown, drawn and played as the lists show them): %1</source>
        <translation>Сохранённые значения, которых нет в списках (показаны, нарисованы и проиграны так, как их показывают списки): %1</translation>
    </message>
    <message>
        <source>Recycle %1</source>
        <translation>Повторов %1</translation>
    </message>
    <message>
        <source>Inter Time %1 ms</source>
        <translation>Интервал %1 ms</translation>
    </message>
    <message>
        <source>step %1 length %2 ms</source>
        <translation>шаг %1 длительность %2 ms</translation>
    </message>
    <message>
        <source>step %1 frequency %2 Hz</source>
        <translation>шаг %1 частота %2 Hz</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Последние &amp;файлы</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has been taken off the recent files.</source>
        <translation>%1 больше не существует; файл удалён из списка последних.</translation>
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
        <translation>(нет)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>частота</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>используется</translation>
    </message>
    <message>
        <source>encode tone</source>
        <translation>тон кодирования</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>Work CHX</source>
        <translation>Рабочий CHX</translation>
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
        <translation>Режим работы разрешён</translation>
    </message>
    <message>
        <source>Option work mode</source>
        <translation>Режим работы опций</translation>
    </message>
    <message>
        <source>VOX</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>Channel mode</source>
        <translation>Режим каналов</translation>
    </message>
    <message>
        <source>MEM menu</source>
        <translation>Меню MEM</translation>
    </message>
    <message>
        <source>Menu page</source>
        <translation>Страница меню</translation>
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
        <translation>Роджер-бип %1</translation>
    </message>
    <message>
        <source>Roger beep %1 step %2</source>
        <translation>Роджер-бип %1, шаг %2</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Название модели</translation>
    </message>
    <message>
        <source>Model short name</source>
        <translation>Краткое название модели</translation>
    </message>
    <message>
        <source>Model code</source>
        <translation>Код модели</translation>
    </message>
    <message>
        <source>Model kind</source>
        <translation>Тип модели</translation>
    </message>
    <message>
        <source>Model band</source>
        <translation>Диапазон модели</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия программы</translation>
    </message>
</context>
<context>
    <name>EditText</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить %1</translation>
    </message>
    <message>
        <source>frequency of %1</source>
        <translation>частота %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 для %2</translation>
    </message>
    <message>
        <source>work mode</source>
        <translation>режим работы</translation>
    </message>
    <message>
        <source>Work Group of %1</source>
        <translation>рабочая группа %1</translation>
    </message>
    <message>
        <source>DTMF %1</source>
        <translation>DTMF %1</translation>
    </message>
    <message>
        <source>roger beep %1 step %2</source>
        <translation>роджер-бип %1, шаг %2</translation>
    </message>
    <message>
        <source>%1 of roger beep %2</source>
        <translation>%1 роджер-бипа %2</translation>
    </message>
    <message>
        <source>roger beep %1 as its lists show it</source>
        <translation>роджер-бип %1 по его спискам</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>&amp;Экспорт каналов...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Импорт каналов...</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Режим работы</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of a channel list import, %1 the file</comment>
        <translation>импорт %1</translation>
    </message>
    <message>
        <source>The channels were not imported:</source>
        <translation>Каналы не импортированы:</translation>
    </message>
    <message>
        <source>line %1, column %2 (%3): %4</source>
        <translation>строка %1, столбец %2 (%3): %4</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>the file has no header line</source>
        <translation>в файле нет строки заголовка</translation>
    </message>
    <message>
        <source>the file names no channels</source>
        <translation>в файле не указаны каналы</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>нет столбца &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown column</source>
        <translation>неизвестный столбец</translation>
    </message>
    <message>
        <source>the column appears twice</source>
        <translation>столбец встречается дважды</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>ячейка в кавычках не закрыта</translation>
    </message>
    <message>
        <source>more cells than the header names</source>
        <translation>ячеек больше, чем в заголовке</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; — не режим работы (CB или HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a group of %2</source>
        <translation>&quot;%1&quot; — не группа %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel name (1..40, M1..M6)</source>
        <translation>&quot;%1&quot; — не имя канала (1..40, M1..M6)</translation>
    </message>
    <message>
        <source>the memory view holds only M1..M6</source>
        <translation>вид памяти содержит только M1..M6</translation>
    </message>
    <message>
        <source>channel %1 is given twice in this group (first in line %2)</source>
        <translation>канал %1 указан в этой группе дважды (впервые в строке %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; — не частота</translation>
    </message>
    <message>
        <source>%1 is outside the band %2</source>
        <translation>%1 вне диапазона %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot; — не одно из: %2</translation>
    </message>
    <message>
        <source>group %1 of %2 would hold no numbered channel</source>
        <translation>группа %1 из %2 не содержала бы нумерованных каналов</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, more than any channel list: it was not read.</source>
        <translation>Файл больше %1 MiB, больше любого списка каналов: он не прочитан.</translation>
    </message>
</context>
<context>
    <name>FeatureText</name>
    <message>
        <source>Optional Features</source>
        <translation>Дополнительные функции</translation>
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
        <translation>Уровень ASQ</translation>
    </message>
    <message>
        <source>NOG</source>
        <translation>NOG</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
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
        <translation>Сигнал клавиш</translation>
    </message>
    <message>
        <source>SWR Protect</source>
        <translation>Защита по КСВ</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Battery Voltage Protect</source>
        <translation>Защита по напряжению питания</translation>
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
        <translation>Общий</translation>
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
        <translation>Выкл</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>Tx Frequency Display</source>
        <translation>Показ частоты передачи</translation>
    </message>
    <message>
        <source>SWR LCD Display</source>
        <translation>Показ КСВ на дисплее</translation>
    </message>
    <message>
        <source>TOT Remain Time Display</source>
        <translation>Показ остатка TOT</translation>
    </message>
    <message>
        <source>Battery Voltage Display</source>
        <translation>Показ напряжения питания</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Squelch Scan</source>
        <translation>Скан. по шумоподавителю</translation>
    </message>
    <message>
        <source>Time Scan</source>
        <translation>Скан. по времени</translation>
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
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Декодирование</translation>
    </message>
    <message>
        <source>Autodial Memory</source>
        <translation>Память автонабора</translation>
    </message>
    <message>
        <source>DTMF Send Time[ms]</source>
        <translation>Время передачи DTMF[ms]</translation>
    </message>
    <message>
        <source>First Digit Time[ms]</source>
        <translation>Время первой цифры[ms]</translation>
    </message>
    <message>
        <source>First Digit Delay[ms]</source>
        <translation>Задержка первой цифры[ms]</translation>
    </message>
    <message>
        <source>* and # Tone[ms]</source>
        <translation>Тон * и #[ms]</translation>
    </message>
    <message>
        <source>D Code Assignment</source>
        <translation>Назначение D-кода</translation>
    </message>
    <message>
        <source>DTMF DISP</source>
        <translation>Показ DTMF</translation>
    </message>
    <message>
        <source>D Code</source>
        <translation>D-код</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>No sound device was found: the tones are played silently.</source>
        <translation>Звуковое устройство не найдено: тоны проигрываются беззвучно.</translation>
    </message>
    <message>
        <source>The MH5120 sends DTMF codes but does not decode them: there is nothing to set here.</source>
        <translation>MH5120 передаёт DTMF-коды, но не декодирует их: здесь нечего настраивать.</translation>
    </message>
</context>
<context>
    <name>FleetMsg</name>
    <message>
        <source>Written.</source>
        <translation>Записано.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Прочитано.</translation>
    </message>
    <message>
        <source>The radio does not answer.</source>
        <translation>Радиостанция не отвечает.</translation>
    </message>
    <message>
        <source>Firmware %1 is not compatible with this program.</source>
        <translation>Прошивка %1 несовместима с этой программой.</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios...</source>
        <translation>Запись в &amp;несколько радиостанций...</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>Запись в несколько радиостанций</translation>
    </message>
    <message>
        <source>&amp;Ports to write (the same configuration goes to every ticked port):</source>
        <translation>&amp;Порты для записи (одна конфигурация идёт на каждый отмеченный порт):</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Последовательный порт не найден.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>&amp;Record:</source>
        <translation>&amp;Журнал:</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Выбрать...</translation>
    </message>
    <message>
        <source>Record (*.csv)</source>
        <translation>Журнал (*.csv)</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no record file chosen</comment>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Старт</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>%1 of %2 radio(s) written.</source>
        <translation>Записано радиостанций: %1 из %2.</translation>
    </message>
    <message>
        <source>The record %1 could not be written.</source>
        <translation>Журнал %1 не удалось записать.</translation>
    </message>
    <message>
        <source>Tick at least one port.</source>
        <translation>Отметьте хотя бы один порт.</translation>
    </message>
    <message>
        <source>The data file pair could not be saved.</source>
        <translation>Пару файлов данных не удалось сохранить.</translation>
    </message>
</context>
<context>
    <name>ForeignText</name>
    <message>
        <source>CHIRP channel list</source>
        <translation>Список каналов CHIRP</translation>
    </message>
    <message>
        <source>RT Systems channel list</source>
        <translation>Список каналов RT Systems</translation>
    </message>
    <message>
        <source>spreadsheet</source>
        <translation>таблица</translation>
    </message>
    <message>
        <source>The file holds no header line.</source>
        <translation>В файле нет строки заголовка.</translation>
    </message>
    <message>
        <source>The file holds no channel.</source>
        <translation>В файле нет каналов.</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed</source>
        <translation>строка %1: кавычка не закрыта</translation>
    </message>
    <message>
        <source>The columns (%1) are of no format this program knows: say which column gives what.</source>
        <translation>Столбцы (%1) не соответствуют известному программе формату: укажите, какой столбец что содержит.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIELD=COLUMN</source>
        <translation>&quot;%1&quot; — не ПОЛЕ=СТОЛБЕЦ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no field (fields: %2)</source>
        <translation>&quot;%1&quot; — не поле (поля: %2)</translation>
    </message>
    <message>
        <source>the file has no column &quot;%1&quot; (columns: %2)</source>
        <translation>в файле нет столбца &quot;%1&quot; (столбцы: %2)</translation>
    </message>
    <message>
        <source>no column gives the frequency</source>
        <translation>ни один столбец не задаёт частоту</translation>
    </message>
    <message>
        <source>%1 into %2 group %3:</source>
        <translation>%1 в %2, группа %3:</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, taken as it stood</source>
        <translation>строка %1 (%2): канал %3, %4 MHz, принят как есть</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, changed to fit: %5</source>
        <translation>строка %1 (%2): канал %3, %4 MHz, изменён для соответствия: %5</translation>
    </message>
    <message>
        <source>line %1 (%2): left out: %3</source>
        <translation>строка %1 (%2): пропущено: %3</translation>
    </message>
    <message>
        <source>location %1</source>
        <translation>ячейка %1</translation>
    </message>
    <message>
        <source>%1 taken as FM</source>
        <translation>%1 принято как FM</translation>
    </message>
    <message>
        <source>%1 taken as AM</source>
        <translation>%1 принято как AM</translation>
    </message>
    <message>
        <source>%1 is not enabled in the radio, %2 taken</source>
        <translation>%1 не разрешена в радиостанции, принято %2</translation>
    </message>
    <message>
        <source>tone %1 Hz rounded to the radio&apos;s %2</source>
        <translation>тон %1 Hz округлён до %2 радиостанции</translation>
    </message>
    <message>
        <source>tone %1 sent on transmit only taken as TSQ %1 (the radio keeps one tone per channel): the channel also stays silent until a signal carries %1</source>
        <translation>тон %1 только на передачу принят как TSQ %1 (радиостанция хранит один тон на канал): канал также молчит, пока сигнал не несёт %1</translation>
    </message>
    <message>
        <source>frequency %1 MHz put on the radio&apos;s 100 Hz raster: %2 MHz</source>
        <translation>частота %1 MHz приведена к шагу 100 Hz радиостанции: %2 MHz</translation>
    </message>
    <message>
        <source>repeater shift %1 MHz taken as the radio&apos;s Tx Offset %2 MHz</source>
        <translation>репитерный сдвиг %1 MHz принят как Tx Offset радиостанции %2 MHz</translation>
    </message>
    <message>
        <source>split transmit frequency taken as the repeater shift</source>
        <translation>раздельная частота передачи принята как репитерный сдвиг</translation>
    </message>
    <message>
        <source>priority scan taken as scan</source>
        <translation>приоритетное сканирование принято как сканирование</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; not stored (the radio keeps no channel names)</source>
        <translation>имя &quot;%1&quot; не сохранено (радиостанция не хранит имена каналов)</translation>
    </message>
    <message>
        <source>power %1 not stored (the radio keeps no power per channel)</source>
        <translation>мощность %1 не сохранена (радиостанция не хранит мощность по каналам)</translation>
    </message>
    <message>
        <source>location %1 does not fit, the next free channel taken</source>
        <translation>ячейка %1 не подходит, взят следующий свободный канал</translation>
    </message>
    <message>
        <source>location %1 is held by an earlier row, the next free channel taken</source>
        <translation>ячейка %1 занята предыдущей строкой, взят следующий свободный канал</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2</source>
        <translation>%1 MHz вне диапазона %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; — не частота</translation>
    </message>
    <message>
        <source>the radio has no %1</source>
        <translation>в радиостанции нет %1</translation>
    </message>
    <message>
        <source>none of FM, AM, USB and LSB is enabled in the radio</source>
        <translation>в радиостанции не разрешена ни одна из FM, AM, USB и LSB</translation>
    </message>
    <message>
        <source>split transmit frequency %1 MHz the radio cannot hold</source>
        <translation>раздельная частота передачи %1 MHz, которую радиостанция не поддерживает</translation>
    </message>
    <message>
        <source>a channel without transmit the radio cannot hold</source>
        <translation>канал без передачи, который радиостанция не поддерживает</translation>
    </message>
    <message>
        <source>cross tone %1 the radio cannot hold</source>
        <translation>перекрёстный тон %1, который радиостанция не поддерживает</translation>
    </message>
    <message>
        <source>tone mode %1 the radio cannot hold</source>
        <translation>режим тона %1, который радиостанция не поддерживает</translation>
    </message>
    <message>
        <source>DCS polarity %1 the radio lacks (normal only)</source>
        <translation>полярность DCS %1, которой нет в радиостанции (только нормальная)</translation>
    </message>
    <message>
        <source>DCS code %1 the radio lacks</source>
        <translation>код DCS %1, которого нет в радиостанции</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone</source>
        <translation>&quot;%1&quot; — не тон</translation>
    </message>
    <message>
        <source>group %1 has no free channel left</source>
        <translation>в группе %1 не осталось свободных каналов</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not understood</source>
        <translation>%1 &quot;%2&quot; не распознано</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns (a decimal comma in a comma-separated file needs quotes)</source>
        <translation>%1 ячеек при %2 столбцах в заголовке (десятичная запятая в файле с разделителем-запятой требует кавычек)</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns: values past the last column</source>
        <translation>%1 ячеек при %2 столбцах в заголовке: значения после последнего столбца</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>комментарий</translation>
    </message>
    <message>
        <source>repeater shift %1 is larger than the radio&apos;s largest Tx Offset, %2 MHz</source>
        <translation>репитерный сдвиг %1 больше наибольшего Tx Offset радиостанции, %2 MHz</translation>
    </message>
    <message>
        <source>%1 taken as they stood, %2 changed to fit, %3 left out</source>
        <translation>%1 принято как есть, %2 изменено, %3 пропущено</translation>
    </message>
    <message>
        <source>The file&apos;s channels replace the group&apos;s numbered channels (it holds %1 now); its memory channels stay unless the file names them.</source>
        <translation>Каналы файла заменяют нумерованные каналы группы (сейчас их %1); каналы памяти остаются, если файл их не указывает.</translation>
    </message>
    <message>
        <source>No channel of the file can be taken.</source>
        <translation>Ни один канал файла не может быть принят.</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of an import from another program, %1 the file</comment>
        <translation>импорт %1</translation>
    </message>
    <message>
        <source>The report holds changes or omissions; --accept-changes imports all the same.</source>
        <translation>В отчёте есть изменения или пропуски; --accept-changes всё равно импортирует.</translation>
    </message>
    <message>
        <source>%1 group %2 as a CHIRP channel list, location = channel number (M1..M6 at 41..46):</source>
        <translation>%1, группа %2 как список каналов CHIRP, ячейка = номер канала (M1..M6 в 41..46):</translation>
    </message>
    <message>
        <source>%1, every group as a CHIRP channel list, numbered on: group A at locations 1..46, B at 47..92, and so on (channel number + 46 per group before it):</source>
        <translation>%1, все группы как список каналов CHIRP со сквозной нумерацией: группа A в ячейках 1..46, B в 47..92 и т. д. (номер канала + 46 за каждую предыдущую группу):</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4, %5 MHz</source>
        <translation>ячейка %1: %2 %3, канал %4, %5 MHz</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4: %5 not written (CHIRP has no field for it)</source>
        <translation>ячейка %1: %2 %3, канал %4: %5 не записано (в CHIRP нет такого поля)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: left out: %4</source>
        <translation>%1 %2, канал %3: пропущено: %4</translation>
    </message>
    <message>
        <source>PA is no radio channel</source>
        <translation>PA — не канал радиостанции</translation>
    </message>
    <message>
        <source>no readable frequency</source>
        <translation>нет читаемой частоты</translation>
    </message>
    <message>
        <source>roger beep %1</source>
        <translation>роджер-бип %1</translation>
    </message>
    <message>
        <source>DTMF codes</source>
        <translation>DTMF-коды</translation>
    </message>
    <message>
        <source>public channel</source>
        <translation>общий канал</translation>
    </message>
    <message>
        <source>switches %1</source>
        <translation>переключатели %1</translation>
    </message>
    <message>
        <source>%1 written, %2 left out</source>
        <translation>%1 записано, %2 пропущено</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Импорт каналов</translation>
    </message>
    <message>
        <source>Column Mapping</source>
        <translation>Сопоставление столбцов</translation>
    </message>
    <message>
        <source>Which column of %1 gives what:</source>
        <translation>Какой столбец %1 что содержит:</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(не используется)</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Ячейка</translation>
    </message>
    <message>
        <source>&amp;Frequency (MHz)</source>
        <translation>&amp;Частота (MHz)</translation>
    </message>
    <message>
        <source>&amp;Duplex (+, -, split)</source>
        <translation>&amp;Дуплекс (+, -, split)</translation>
    </message>
    <message>
        <source>&amp;Offset (MHz)</source>
        <translation>&amp;Сдвиг (MHz)</translation>
    </message>
    <message>
        <source>&amp;Transmit frequency (MHz)</source>
        <translation>Частота &amp;передачи (MHz)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Режим</translation>
    </message>
    <message>
        <source>Tone (&amp;Hz)</source>
        <translation>Тон (&amp;Hz)</translation>
    </message>
    <message>
        <source>D&amp;CS code</source>
        <translation>&amp;Код DCS</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>Проп&amp;уск</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Имя</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>&amp;Мощность</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>Режим р&amp;аботы:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Группа:</translation>
    </message>
    <message>
        <source>&amp;Report (nothing changes before OK):</source>
        <translation>&amp;Отчёт (ничего не меняется до OK):</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Экспорт каналов</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Формат:</translation>
    </message>
    <message>
        <source>This program&apos;s channel list (every group)</source>
        <translation>Список каналов этой программы (все группы)</translation>
    </message>
    <message>
        <source>All groups, numbered in turn</source>
        <translation>Все группы, сквозная нумерация</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <source>Allowed: %1</source>
        <translation>Допустимо: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Переместить вв&amp;ерх</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Переместить в&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Insert Channel</source>
        <translation>Вставить кана&amp;л</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Сортировать по частоте</translation>
    </message>
    <message>
        <source>delete channels of %1</source>
        <translation>удаление каналов %1</translation>
    </message>
    <message>
        <source>cut channels of %1</source>
        <translation>вырезание каналов %1</translation>
    </message>
    <message>
        <source>paste into %1</source>
        <translation>вставка в %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>перемещение %1</translation>
    </message>
    <message>
        <source>insert at %1</source>
        <translation>вставка в %1</translation>
    </message>
    <message>
        <source>sort %1 by frequency</source>
        <translation>сортировка %1 по частоте</translation>
    </message>
    <message>
        <source>%1 of %2 channels of %3</source>
        <translation>%1 из %2 каналов %3</translation>
    </message>
    <message>
        <source>The paste replaces %1 existing channels. Continue?</source>
        <translation>Вставка заменит существующие каналы (%1). Продолжить?</translation>
    </message>
    <message>
        <source>The clipboard holds no channel rows.</source>
        <translation>В буфере обмена нет строк каналов.</translation>
    </message>
    <message>
        <source>The rows do not fit: the last channel is %1.</source>
        <translation>Строки не помещаются: последний канал — %1.</translation>
    </message>
    <message>
        <source>The last channel of the group is in use: no channel can move down.</source>
        <translation>Последний канал группы занят: ни один канал нельзя сдвинуть вниз.</translation>
    </message>
    <message>
        <source>Roger &amp;Beep</source>
        <translation>Роджер-&amp;бип</translation>
    </message>
    <message>
        <source>Cl&amp;ose Window</source>
        <translation>Закрыть &amp;окно</translation>
    </message>
    <message>
        <source>&amp;Print Channel List...</source>
        <translation>&amp;Печать списка каналов...</translation>
    </message>
    <message>
        <source>Export Channel List as P&amp;DF...</source>
        <translation>Экспорт списка каналов в P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No group is valid: there are no channels to list.</source>
        <translation>Нет активных групп: нет каналов для списка.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Файл %1 не удалось записать.</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>Groups to list:</source>
        <translation>Группы для списка:</translation>
    </message>
    <message>
        <source>Groups &amp;changed from a new document (%1)</source>
        <translation>Группы, &amp;изменённые относительно нового документа (%1)</translation>
    </message>
    <message>
        <source>The c&amp;urrent group: %1</source>
        <translation>&amp;Текущая группа: %1</translation>
    </message>
    <message>
        <source>&amp;All valid groups (%1)</source>
        <translation>&amp;Все активные группы (%1)</translation>
    </message>
    <message>
        <source>No group has a channel other than a new document&apos;s: there are no channels to list.</source>
        <translation>Ни в одной группе нет каналов, отличных от нового документа: нет каналов для списка.</translation>
    </message>
    <message>
        <source>Channel list saved as %1</source>
        <translation>Список каналов сохранён как %1</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; sent to the printer %2</source>
        <translation>Список каналов &quot;%1&quot; отправлен на принтер %2</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; printed to the file %2</source>
        <translation>Список каналов &quot;%1&quot; напечатан в файл %2</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels</source>
        <translation>&amp;Копировать каналы</translation>
    </message>
    <message>
        <source>Cu&amp;t Channels</source>
        <translation>&amp;Вырезать каналы</translation>
    </message>
    <message>
        <source>P&amp;aste Channels</source>
        <translation>Вст&amp;авить каналы</translation>
    </message>
    <message>
        <source>De&amp;lete Channels</source>
        <translation>&amp;Удалить каналы</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
</context>
<context>
    <name>LinkMsg</name>
    <message>
        <source>The communication port was lost. The operation was not completed.</source>
        <translation>Связь через порт потеряна. Операция не завершена.</translation>
    </message>
    <message>
        <source>The corresponding software version could not be started.</source>
        <translation>Не удалось запустить соответствующую версию программы.</translation>
    </message>
    <message>
        <source>Add your user to the group &apos;%1&apos; (sudo usermod -aG %1 $USER) and log in again.</source>
        <translation>Добавьте своего пользователя в группу &apos;%1&apos; (sudo usermod -aG %1 $USER) и войдите снова.</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again, or write back the backup of its last read through %2 at %3:
%1</source>
        <translation>Радиостанция записана наполовину: теперь в ней часть этой конфигурации и часть прежней, и она может работать неправильно. Запишите конфигурацию снова или запишите обратно копию её последнего чтения через %2 в %3:
%1</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again. No backup of a read through %1 is known to bring back what it held.</source>
        <translation>Радиостанция записана наполовину: теперь в ней часть этой конфигурации и часть прежней, и она может работать неправильно. Запишите конфигурацию снова. Копия чтения через %1, способная восстановить прежнее содержимое, неизвестна.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новый</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Channel Information</source>
        <translation>&amp;Информация о каналах</translation>
    </message>
    <message>
        <source>&amp;Option Features</source>
        <translation>&amp;Дополнительные функции</translation>
    </message>
    <message>
        <source>&amp;Roger Beep</source>
        <translation>&amp;Роджер-бип</translation>
    </message>
    <message>
        <source>&amp;DTMF</source>
        <translation>&amp;DTMF</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>П&amp;рограммирование</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Чтение из радиостанции</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>&amp;Запись в радиостанцию</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Настройка</translation>
    </message>
    <message>
        <source>&amp;Communication Port</source>
        <translation>&amp;Порт связи</translation>
    </message>
    <message>
        <source>&amp;Language Setup</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Tree &amp;View</source>
        <translation>&amp;Дерево</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Каскадом</translation>
    </message>
    <message>
        <source>Close All &amp;Windows</source>
        <translation>Закрыть &amp;все окна</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About TRK5120</source>
        <translation>&amp;О программе TRK5120</translation>
    </message>
    <message>
        <source>&amp;Initial Setting</source>
        <translation>&amp;Начальная настройка</translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>&amp;Merge Channels From...</source>
        <translation>&amp;Объединить каналы из...</translation>
    </message>
    <message>
        <source>Merge Channels</source>
        <translation>Объединение каналов</translation>
    </message>
    <message>
        <source>merge of channels from %1</source>
        <translation>объединение каналов из %1</translation>
    </message>
    <message>
        <source>data file %1</source>
        <translation>файл данных %1</translation>
    </message>
    <message>
        <source>backup of %1 (%2 %3)</source>
        <translation>резервная копия %1 (%2 %3)</translation>
    </message>
    <message>
        <source>memory image %1</source>
        <translation>образ памяти %1</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Источник:</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Файл...</translation>
    </message>
    <message>
        <source>Data File or Memory Image (*.dat *.img)</source>
        <translation>Файл данных или образ памяти (*.dat *.img)</translation>
    </message>
    <message>
        <source>Source &amp;work mode:</source>
        <translation>&amp;Режим работы источника:</translation>
    </message>
    <message>
        <source>Source grou&amp;p:</source>
        <translation>Группа ис&amp;точника:</translation>
    </message>
    <message>
        <source>Into &amp;group:</source>
        <translation>В &amp;группу:</translation>
    </message>
    <message>
        <source>Where a channel number is taken:</source>
        <translation>Если номер канала занят:</translation>
    </message>
    <message>
        <source>S&amp;kip the channel</source>
        <translation>&amp;Пропустить канал</translation>
    </message>
    <message>
        <source>&amp;Replace the channel there</source>
        <translation>&amp;Заменить имеющийся канал</translation>
    </message>
    <message>
        <source>Use the &amp;next free number</source>
        <translation>Взять &amp;следующий свободный номер</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Предпросмотр:</translation>
    </message>
    <message>
        <source>Choose a data file, a backup or a memory image to merge from.</source>
        <translation>Выберите файл данных, резервную копию или образ памяти для объединения.</translation>
    </message>
    <message>
        <source>From %1, %2 %3 into %2 %4:</source>
        <translation>Из %1, %2 %3 в %2 %4:</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: taken</source>
        <translation>канал %1, %2 MHz: принят</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: replaced the channel there</source>
        <translation>канал %1, %2 MHz: заменил имеющийся канал</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: renumbered to %3</source>
        <translation>канал %1, %2 MHz: перенумерован в %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, the number is taken</source>
        <translation>канал %1, %2 MHz: пропущен, номер занят</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, no free number is left</source>
        <translation>канал %1, %2 MHz: пропущен, свободных номеров нет</translation>
    </message>
    <message>
        <source>channel %1: skipped, it holds no frequency</source>
        <translation>канал %1: пропущен, в нём нет частоты</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, outside the band %3</source>
        <translation>канал %1, %2 MHz: пропущен, вне диапазона %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, none of FM, AM, USB and LSB is enabled</source>
        <translation>канал %1, %2 MHz: пропущен, не разрешена ни одна из FM, AM, USB и LSB</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): carried over as code %3</source>
        <translation>DTMF-код %1 (%2): перенесён как код %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): the same code is already code %3</source>
        <translation>DTMF-код %1 (%2): такой же код уже есть — код %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): no free code memory, the references are cleared</source>
        <translation>DTMF-код %1 (%2): нет свободной памяти кодов, ссылки очищены</translation>
    </message>
    <message>
        <source>DTMF code %1: empty in the source, the references are cleared</source>
        <translation>DTMF-код %1: пуст в источнике, ссылки очищены</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: carried over as sequence %2</source>
        <translation>последовательность роджер-бипа %1: перенесена как последовательность %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: the same sequence is already sequence %2</source>
        <translation>последовательность роджер-бипа %1: такая же уже есть — последовательность %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: no free sequence, the references are cleared</source>
        <translation>последовательность роджер-бипа %1: нет свободной последовательности, ссылки очищены</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: not defined in the source, the references are cleared</source>
        <translation>последовательность роджер-бипа %1: не задана в источнике, ссылки очищены</translation>
    </message>
    <message>
        <source>%1 taken, %2 replaced, %3 renumbered, %4 skipped</source>
        <translation>%1 принято, %2 заменено, %3 перенумеровано, %4 пропущено</translation>
    </message>
    <message>
        <source>No channel was merged.</source>
        <translation>Ни один канал не объединён.</translation>
    </message>
    <message>
        <source>%1 is a data file of version %2, which this program does not merge.</source>
        <translation>%1 — файл данных версии %2, которую программа не объединяет.</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>All data will be cleared.</source>
        <translation>Все данные будут удалены.</translation>
    </message>
    <message>
        <source>file error.</source>
        <translation>Ошибка файла.</translation>
    </message>
    <message>
        <source>Cannot Open Communication Port.</source>
        <translation>Не удаётся открыть порт связи.</translation>
    </message>
    <message>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Чтение данных из радиостанции.<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Запись данных в радиостанцию.<byte value="xd"/>
Продолжить?</translation>
    </message>
    <message>
        <source>File has been modify,save it now?</source>
        <translation>Файл изменён. Сохранить его сейчас?</translation>
    </message>
    <message>
        <source>file will be Overwrite,Continue?</source>
        <translation>Файл будет перезаписан. Продолжить?</translation>
    </message>
    <message>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Проверьте подключение. Повторить или отменить?</translation>
    </message>
    <message>
        <source>Read Data Completed.</source>
        <translation>Чтение данных завершено.</translation>
    </message>
    <message>
        <source>Write Data Completed.</source>
        <translation>Запись данных завершена.</translation>
    </message>
    <message>
        <source>Model type is wrong.</source>
        <translation>Неверный тип модели.</translation>
    </message>
    <message>
        <source>Frequency is out of range.</source>
        <translation>Частота вне диапазона.</translation>
    </message>
    <message>
        <source>Firmware version is</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>programming software is</source>
        <translation>Версия программы</translation>
    </message>
    <message>
        <source>DataFile version is</source>
        <translation>Версия файла данных</translation>
    </message>
    <message>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>Несовместимая версия. Возможны неизвестные ошибки. Запустить соответствующую версию программы?</translation>
    </message>
    <message>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>Не удалось запустить программу. Такой версии нет.</translation>
    </message>
    <message>
        <source>Unknown version Of DataFile!</source>
        <translation>Неизвестная версия файла данных!</translation>
    </message>
</context>
<context>
    <name>OnAirText</name>
    <message>
        <source>%1, transmits %2</source>
        <translation>%1, передаёт %2</translation>
    </message>
    <message>
        <source>transmits %1 MHz</source>
        <translation>передаёт %1 MHz</translation>
    </message>
    <message>
        <source>the radio keeps its DTMF codes there, not channels</source>
        <translation>здесь радиостанция хранит свои DTMF-коды, а не каналы</translation>
    </message>
    <message>
        <source>a memory channel of group %1: the radio holds it, the MEM view shows only group A&apos;s</source>
        <translation>канал памяти группы %1: радиостанция его хранит, вид MEM показывает только группу A</translation>
    </message>
    <message>
        <source>Tx Offset %1 -&gt; %2 MHz</source>
        <translation>Tx Offset %1 -&gt; %2 MHz</translation>
    </message>
    <message>
        <source>it also moves the transmit frequency of %1 REP channel(s) elsewhere</source>
        <translation>это также сдвигает частоту передачи каналов REP в других местах (%1)</translation>
    </message>
    <message>
        <source>needs Tx Offset %1 MHz, the radio keeps %2 MHz</source>
        <translation>нужен Tx Offset %1 MHz, в радиостанции %2 MHz</translation>
    </message>
    <message>
        <source>Set the radio&apos;s T&amp;x Offset to %1 MHz</source>
        <translation>Установить T&amp;x Offset радиостанции на %1 MHz</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>%1 %2, channel %3 left out: %4</source>
        <translation>%1 %2, канал %3 пропущен: %4</translation>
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
        <translation>файл не существует.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>это папка, а не файл.</translation>
    </message>
    <message>
        <source>this is not a regular file.</source>
        <translation>это не обычный файл.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>файл не удаётся прочитать.</translation>
    </message>
    <message>
        <source>no version code (V and three digits) in its first four bytes.</source>
        <translation>нет кода версии (V и три цифры) в первых четырёх байтах.</translation>
    </message>
    <message>
        <source>an image must be 16,384 bytes and this file has %1.</source>
        <translation>образ должен быть 16 384 байт, а в этом файле %1.</translation>
    </message>
    <message>
        <source>a data file must be 1,344 bytes and this file has %1.</source>
        <translation>файл данных должен быть 1 344 байт, а в этом файле %1.</translation>
    </message>
    <message>
        <source>a channel count in it lies outside 0 to 46.</source>
        <translation>число каналов в нём вне диапазона 0–46.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 отсутствует.</translation>
    </message>
    <message>
        <source>%1 holds %2 records where the data file counts %3.</source>
        <translation>в %1 записей %2, а файл данных указывает %3.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 не удаётся прочитать.</translation>
    </message>
    <message>
        <source>%1 holds a channel number outside 1 to 46, or one twice in a group.</source>
        <translation>в %1 номер канала вне 1–46 или повторяется в группе.</translation>
    </message>
    <message>
        <source>The channel file %1 is a link to %2: the channels shown are that file&apos;s.</source>
        <translation>Файл каналов %1 — ссылка на %2: показаны каналы того файла.</translation>
    </message>
    <message>
        <source>The channel file %1 has other names elsewhere (a hard link): its channels may belong to another data file.</source>
        <translation>У файла каналов %1 есть другие имена (жёсткая ссылка): его каналы могут относиться к другому файлу данных.</translation>
    </message>
    <message>
        <source>%1 (process %2) is saving this file pair; try again when it has finished.</source>
        <translation>%1 (процесс %2) сохраняет эту пару файлов; повторите после завершения.</translation>
    </message>
    <message>
        <source>Waiting for %2 (process %3), which is saving %1 ...</source>
        <translation>Ожидание %2 (процесс %3), который сохраняет %1 ...</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; choose another name for the output.</source>
        <translation>%1 также является входом этой команды; выберите другое имя для вывода.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair (.dat or .fre); choose another name for the output.</source>
        <translation>%1 — файл пары файлов данных (.dat или .fre); выберите другое имя для вывода.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair or the open document&apos;s own file. Replace it with this output?</source>
        <translation>%1 — файл пары файлов данных или собственный файл открытого документа. Заменить его этим выводом?</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>channel plan %1, line %2: %3 (the plan is left out)</source>
        <translation>план каналов %1, строка %2: %3 (план пропущен)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>файл не удалось прочитать</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB, more than any channel plan</source>
        <translation>файл больше %1 KiB, больше любого плана каналов</translation>
    </message>
    <message>
        <source>the line is neither &quot;key = value&quot; nor a channel</source>
        <translation>строка не является ни &quot;key = value&quot;, ни каналом</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>неизвестный ключ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice</source>
        <translation>ключ &quot;%1&quot; указан дважды</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>нет ключа &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; длиннее %2 символов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; — не режим работы (CB или HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1..200)</source>
        <translation>&quot;%1&quot; — не номер канала (1..200)</translation>
    </message>
    <message>
        <source>channel %1 is given twice or out of order</source>
        <translation>канал %1 указан дважды или не по порядку</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency in Hz (1000000..100000000)</source>
        <translation>&quot;%1&quot; — не частота в Hz (1000000..100000000)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of modulations (FM, AM, USB, LSB)</source>
        <translation>&quot;%1&quot; — не список модуляций (FM, AM, USB, LSB)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a role (calling, emergency, repeater-out, repeater-in)</source>
        <translation>&quot;%1&quot; — не роль (calling, emergency, repeater-out, repeater-in)</translation>
    </message>
    <message>
        <source>more cells than a channel has</source>
        <translation>ячеек больше, чем у канала</translation>
    </message>
    <message>
        <source>the plan names no channel</source>
        <translation>в плане нет каналов</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>вызывной</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>аварийный</translation>
    </message>
    <message>
        <source>repeater output</source>
        <translation>выход репитера</translation>
    </message>
    <message>
        <source>repeater input</source>
        <translation>вход репитера</translation>
    </message>
    <message>
        <source>load of channel plan %1</source>
        <translation>загрузка плана каналов %1</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, created</source>
        <translation>%1 %2, канал %3: %4 MHz, создан</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, replaced</source>
        <translation>%1 %2, канал %3: %4 MHz, заменён</translation>
    </message>
    <message>
        <source>channel %1 of the plan, %2 MHz, refused: %3</source>
        <translation>канал %1 плана, %2 MHz, отклонён: %3</translation>
    </message>
    <message>
        <source>outside the band %1</source>
        <translation>вне диапазона %1</translation>
    </message>
    <message>
        <source>no group left in this work mode</source>
        <translation>в этом режиме работы не осталось групп</translation>
    </message>
    <message>
        <source>%1: the radio keeps 100 Hz steps, so its frequencies are stored to the nearest 100 Hz</source>
        <translation>%1: радиостанция хранит частоты с шагом 100 Hz, поэтому они округлены до 100 Hz</translation>
    </message>
    <message>
        <source>%1 created, %2 replaced, %3 refused</source>
        <translation>%1 создано, %2 заменено, %3 отклонено</translation>
    </message>
    <message>
        <source>No channel was loaded.</source>
        <translation>Ни один канал не загружен.</translation>
    </message>
    <message>
        <source>There is no channel plan &quot;%1&quot;.</source>
        <translation>Плана каналов &quot;%1&quot; нет.</translation>
    </message>
    <message>
        <source>outside the plan %1</source>
        <translation>вне плана %1</translation>
    </message>
    <message>
        <source>%1 is not allowed on channel %2 of the plan (allowed: %3)</source>
        <translation>%1 не допускается на канале %2 плана (допустимо: %3)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3, %4 MHz: %5</source>
        <translation>%1 %2, канал %3, %4 MHz: %5</translation>
    </message>
    <message>
        <source>Every channel keeps to the plan %1.</source>
        <translation>Все каналы соответствуют плану %1.</translation>
    </message>
    <message>
        <source>Load Channel &amp;Plan...</source>
        <translation>Загрузить &amp;план каналов...</translation>
    </message>
    <message>
        <source>Load Channel Plan</source>
        <translation>Загрузка плана каналов</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Страна:</translation>
    </message>
    <message>
        <source>All countries</source>
        <translation>Все страны</translation>
    </message>
    <message>
        <source>P&amp;lan:</source>
        <translation>П&amp;лан:</translation>
    </message>
    <message>
        <source>C&amp;hannels from:</source>
        <translation>&amp;Каналы с:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;по:</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>&amp;Режим работы:</translation>
    </message>
    <message>
        <source>First &amp;group:</source>
        <translation>Первая &amp;группа:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Предпросмотр:</translation>
    </message>
    <message>
        <source>No channel plan is installed (folder %1).</source>
        <translation>Планы каналов не установлены (папка %1).</translation>
    </message>
    <message>
        <source>%1, %2 channels, %3. Source: %4</source>
        <translation>%1, каналов: %2, %3. Источник: %4</translation>
    </message>
    <message>
        <source>Licence &amp;Plan</source>
        <translation>План лиц&amp;ензии</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Outside the licence plan (%1 for CB, %2 for HF):</source>
        <translation>Вне плана лицензии (%1 для CB, %2 для HF):</translation>
    </message>
</context>
<context>
    <name>PortMsg</name>
    <message>
        <source>No device belongs to the chosen port: choose one under Setup &gt; Communication Port.</source>
        <translation>К выбранному порту не относится ни одно устройство: выберите его в Настройка &gt; Порт связи.</translation>
    </message>
    <message>
        <source>%1 is not there: check that the cable is plugged in.</source>
        <translation>%1 отсутствует: проверьте, подключён ли кабель.</translation>
    </message>
    <message>
        <source>Permission to use %1 was denied.</source>
        <translation>Доступ к %1 запрещён.</translation>
    </message>
    <message>
        <source>The device belongs to the group &apos;root&apos;, which no user should join. Grant access to the device instead, for example with this udev rule in /etc/udev/rules.d/99-trk5120.rules:</source>
        <translation>Устройство принадлежит группе &apos;root&apos;, в которую не следует вступать пользователям. Вместо этого дайте доступ к устройству, например правилом udev в /etc/udev/rules.d/99-trk5120.rules:</translation>
    </message>
    <message>
        <source>Then plug the cable in again.</source>
        <translation>Затем переподключите кабель.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation>%1 занят: его использует другая программа.</translation>
    </message>
    <message>
        <source>%1 is busy: the program &apos;%2&apos; (process %3) holds it. Close that program and try again.</source>
        <translation>%1 занят: его использует программа &apos;%2&apos; (процесс %3). Закройте её и повторите.</translation>
    </message>
    <message>
        <source>The system refused to open %1.</source>
        <translation>Система отказала в открытии %1.</translation>
    </message>
    <message>
        <source>The device path of %1 is not valid: a device path starts with &quot;/&quot;, holds at most 255 bytes and no control characters. Correct it under Setup &gt; Communication Port or in section [ports] of mysetup.ini.</source>
        <translation>Путь устройства %1 недопустим: он начинается с &quot;/&quot;, содержит не более 255 байт и не содержит управляющих символов. Исправьте его в Настройка &gt; Порт связи или в разделе [ports] файла mysetup.ini.</translation>
    </message>
    <message>
        <source>%1 is the same device as a port named before it: each radio is used once.</source>
        <translation>%1 — то же устройство, что и указанный ранее порт: каждая радиостанция используется один раз.</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Порт: %1</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>серийный номер %1</translation>
    </message>
    <message>
        <source>&amp;Device path:</source>
        <translation>&amp;Путь устройства:</translation>
    </message>
    <message>
        <source>&amp;Add device</source>
        <translation>&amp;Добавить устройство</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 теперь %2.</translation>
    </message>
    <message>
        <source>%1 is already %2.</source>
        <translation>%1 уже %2.</translation>
    </message>
    <message>
        <source>Type the path of a device, for example /dev/pts/3.</source>
        <translation>Введите путь устройства, например /dev/pts/3.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 is not a device.</source>
        <translation>%1 — не устройство.</translation>
    </message>
    <message>
        <source>%1 is not a valid device path: at most 255 bytes and no control characters.</source>
        <translation>%1 — недопустимый путь устройства: не более 255 байт и без управляющих символов.</translation>
    </message>
    <message>
        <source>Every port number is taken.</source>
        <translation>Все номера портов заняты.</translation>
    </message>
    <message>
        <source>The settings file cannot be written: %1 was not added.</source>
        <translation>Файл настроек не удаётся записать: %1 не добавлен.</translation>
    </message>
    <message>
        <source>A write cannot be cancelled once the first block is sent: the radio would be left half written.</source>
        <translation>Запись нельзя отменить после отправки первого блока: радиостанция осталась бы записанной наполовину.</translation>
    </message>
</context>
<context>
    <name>RogerBeepCaption</name>
    <message>
        <source>&amp;Roger Beep</source>
        <translation>&amp;Роджер-бип</translation>
    </message>
    <message>
        <source>Roger Beep</source>
        <translation>Роджер-бип</translation>
    </message>
    <message>
        <source>RB Tone</source>
        <translation>Тон RB</translation>
    </message>
    <message>
        <source>Recycle Times</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Inter Time[ms]</source>
        <translation>Интервал[ms]</translation>
    </message>
    <message>
        <source>Frequency[Hz]</source>
        <translation>Частота[Hz]</translation>
    </message>
    <message>
        <source>Tone Long[ms]</source>
        <translation>Длит. тона[ms]</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Играть</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Стоп</translation>
    </message>
    <message>
        <source>First Tone</source>
        <translation>Тон 1</translation>
    </message>
    <message>
        <source>Second Tone</source>
        <translation>Тон 2</translation>
    </message>
    <message>
        <source>Third Tone</source>
        <translation>Тон 3</translation>
    </message>
    <message>
        <source>Fourth Tone</source>
        <translation>Тон 4</translation>
    </message>
    <message>
        <source>Fifth Tone</source>
        <translation>Тон 5</translation>
    </message>
    <message>
        <source>Sixth Tone</source>
        <translation>Тон 6</translation>
    </message>
    <message>
        <source>Seventh Tone</source>
        <translation>Тон 7</translation>
    </message>
    <message>
        <source>Eighth Tone</source>
        <translation>Тон 8</translation>
    </message>
    <message>
        <source>Ninth Tone</source>
        <translation>Тон 9</translation>
    </message>
    <message>
        <source>Tenth Tone</source>
        <translation>Тон 10</translation>
    </message>
    <message>
        <source>Eleventh Tone</source>
        <translation>Тон 11</translation>
    </message>
    <message>
        <source>Twelfth Tone</source>
        <translation>Тон 12</translation>
    </message>
    <message>
        <source>Thirteenth Tone</source>
        <translation>Тон 13</translation>
    </message>
    <message>
        <source>Fourteenth Tone</source>
        <translation>Тон 14</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>SafeguardMsg</name>
    <message>
        <source>The data was read from the radio, but its backup could not be written to %1.</source>
        <translation>Данные прочитаны из радиостанции, но их резервную копию не удалось записать в %1.</translation>
    </message>
    <message>
        <source>Backup of the radio&apos;s data: %1</source>
        <translation>Резервная копия данных радиостанции: %1</translation>
    </message>
    <message>
        <source>Verified: the radio holds exactly what was written.</source>
        <translation>Проверено: радиостанция содержит в точности записанное.</translation>
    </message>
    <message>
        <source>Verify failed: %1 byte(s) in the radio differ from what was written, first at %2.</source>
        <translation>Проверка не пройдена: %1 байт в радиостанции отличаются от записанного, первый по адресу %2.</translation>
    </message>
    <message>
        <source>Verify failed: the written data could not be read back from the radio.</source>
        <translation>Проверка не пройдена: записанные данные не удалось прочитать из радиостанции.</translation>
    </message>
    <message>
        <source>Verify after &amp;Write</source>
        <translation>Проверка после &amp;записи</translation>
    </message>
    <message>
        <source>Saving replaces the channel file %1, which also belongs to %2. That file would then open with these channels instead of its own.<byte value="xd"/>
Save anyway?</source>
        <translation>Сохранение заменит файл каналов %1, который также относится к %2. Тот файл будет открываться с этими каналами вместо своих.<byte value="xd"/>
Всё равно сохранить?</translation>
    </message>
    <message>
        <source>Version.ini (%1) is missing, so no version is known to be compatible: reinstall the program.</source>
        <translation>Version.ini (%1) отсутствует, поэтому совместимые версии неизвестны: переустановите программу.</translation>
    </message>
    <message>
        <source>Version.ini (%1) cannot be read or holds no versions, so no version is known to be compatible: reinstall the program.</source>
        <translation>Version.ini (%1) не читается или не содержит версий, поэтому совместимые версии неизвестны: переустановите программу.</translation>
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
        <translation>Программирование трансивера CB/HF</translation>
    </message>
    <message>
        <source>About TRK5120</source>
        <translation>О программе TRK5120</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Programming software for the MH5120</source>
        <translation>Программа программирования MH5120</translation>
    </message>
    <message>
        <source>Read data from radio</source>
        <translation>Чтение данных из радиостанции</translation>
    </message>
    <message>
        <source>Write data to radio</source>
        <translation>Запись данных в радиостанцию</translation>
    </message>
    <message>
        <source>Completion percentage:</source>
        <translation>Выполнено:</translation>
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
        <translation>диск заполнен.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>диск только для чтения.</translation>
    </message>
    <message>
        <source>no permission to write there.</source>
        <translation>нет прав на запись туда.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>папка не существует.</translation>
    </message>
    <message>
        <source>the name is too long.</source>
        <translation>имя слишком длинное.</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>файл не удалось записать.</translation>
    </message>
</context>
</TS>
