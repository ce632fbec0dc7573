<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Abbreviation</name>
    <message>
        <source>Freq_CH: the display shows the channel number or the frequency</source>
        <translation>Freq_CH: la pantalla muestra el número de canal o la frecuencia</translation>
    </message>
    <message>
        <source>+10KHz: the channel is used 10 kHz above its frequency</source>
        <translation>+10KHz: el canal se usa 10 kHz por encima de su frecuencia</translation>
    </message>
    <message>
        <source>NB/ANL: noise blanker and automatic noise limiter</source>
        <translation>NB/ANL: supresor de ruido y limitador automático de ruido</translation>
    </message>
    <message>
        <source>HI-CUT: cuts the high audio frequencies of the receiver</source>
        <translation>HI-CUT: corta las frecuencias de audio altas del receptor</translation>
    </message>
    <message>
        <source>RSSI: received signal strength; the fields are the meter readings (S1, S3, S5, S7, S9, S9+30 dB)</source>
        <translation>RSSI: intensidad de la señal recibida; los campos son las lecturas del S-meter (S1, S3, S5, S7, S9, S9+30 dB)</translation>
    </message>
    <message>
        <source>TOT: time-out timer, the longest one transmission may last</source>
        <translation>TOT: temporizador de transmisión, duración máxima de una transmisión</translation>
    </message>
    <message>
        <source>INDIC: what the display indicates while transmitting</source>
        <translation>INDIC: lo que muestra la pantalla al transmitir</translation>
    </message>
    <message>
        <source>MIC: microphone gain</source>
        <translation>MIC: ganancia del micrófono</translation>
    </message>
    <message>
        <source>ASQ: automatic squelch</source>
        <translation>ASQ: squelch automático</translation>
    </message>
    <message>
        <source>NOG: noise gate, silences weak background noise</source>
        <translation>NOG: puerta de ruido, silencia el ruido de fondo débil</translation>
    </message>
    <message>
        <source>SCM: scan mode, how a scan stops and resumes</source>
        <translation>SCM: modo de escaneo, cómo se detiene y reanuda el escaneo</translation>
    </message>
    <message>
        <source>Fin: fine tuning (clarifier) on receive (R), transmit (T) or both (RT)</source>
        <translation>Fin: sintonía fina (clarificador) en recepción (R), transmisión (T) o ambas (RT)</translation>
    </message>
    <message>
        <source>EMG: emergency channel</source>
        <translation>EMG: canal de emergencia</translation>
    </message>
    <message>
        <source>DW: dual watch, the radio listens on two channels</source>
        <translation>DW: doble escucha, la radio escucha dos canales</translation>
    </message>
    <message>
        <source>CHX: channel number X</source>
        <translation>CHX: canal número X</translation>
    </message>
    <message>
        <source>REP: repeater shift of the transmit frequency (+ or -)</source>
        <translation>REP: desplazamiento de repetidor de la frecuencia de transmisión (+ o -)</translation>
    </message>
    <message>
        <source>BOT: DTMF code sent at the beginning of a transmission</source>
        <translation>BOT: código DTMF enviado al inicio de una transmisión</translation>
    </message>
    <message>
        <source>EOT: DTMF code sent at the end of a transmission</source>
        <translation>EOT: código DTMF enviado al final de una transmisión</translation>
    </message>
    <message>
        <source>CALL: DTMF code sent as a call</source>
        <translation>CALL: código DTMF enviado como llamada</translation>
    </message>
    <message>
        <source>Call: DTMF code sent as a call</source>
        <translation>Call: código DTMF enviado como llamada</translation>
    </message>
    <message>
        <source>TSQ: tone squelch, the QT tone or DQT code of the channel</source>
        <translation>TSQ: squelch por tono, el tono QT o código DQT del canal</translation>
    </message>
    <message>
        <source>ECHO: echo effect on the transmitted voice</source>
        <translation>ECHO: efecto de eco en la voz transmitida</translation>
    </message>
    <message>
        <source>BUSY: busy channel lockout, no transmission while the channel is in use</source>
        <translation>BUSY: bloqueo de canal ocupado, no se transmite mientras el canal está en uso</translation>
    </message>
    <message>
        <source>SWR: standing wave ratio of the antenna</source>
        <translation>SWR: relación de ondas estacionarias (ROE) de la antena</translation>
    </message>
    <message>
        <source>DTMF: dual-tone multi-frequency signalling</source>
        <translation>DTMF: señalización multifrecuencia de doble tono</translation>
    </message>
    <message>
        <source>DISP: display</source>
        <translation>DISP: pantalla</translation>
    </message>
    <message>
        <source>LCD: the radio&apos;s display</source>
        <translation>LCD: la pantalla de la radio</translation>
    </message>
    <message>
        <source>RB: roger beep, the tones sent at the end of a transmission</source>
        <translation>RB: roger beep, los tonos enviados al final de una transmisión</translation>
    </message>
    <message>
        <source>Roger: roger beep sequence sent at the end of a transmission</source>
        <translation>Roger: secuencia de roger beep enviada al final de una transmisión</translation>
    </message>
    <message>
        <source>Tx: transmit</source>
        <translation>Tx: transmisión</translation>
    </message>
    <message>
        <source>CH: channel</source>
        <translation>CH: canal</translation>
    </message>
    <message>
        <source>CB: citizens band work mode</source>
        <translation>CB: modo de trabajo de banda ciudadana</translation>
    </message>
    <message>
        <source>HF: high-frequency (10 m amateur) work mode</source>
        <translation>HF: modo de trabajo de HF (radioaficionados, 10 m)</translation>
    </message>
    <message>
        <source>MEM: the memory channels M1 to M6</source>
        <translation>MEM: los canales de memoria M1 a M6</translation>
    </message>
    <message>
        <source>FM: frequency modulation</source>
        <translation>FM: modulación de frecuencia</translation>
    </message>
    <message>
        <source>AM: amplitude modulation</source>
        <translation>AM: modulación de amplitud</translation>
    </message>
    <message>
        <source>USB: upper sideband</source>
        <translation>USB: banda lateral superior</translation>
    </message>
    <message>
        <source>LSB: lower sideband</source>
        <translation>LSB: banda lateral inferior</translation>
    </message>
    <message>
        <source>PA: public address, the radio drives an external loudspeaker</source>
        <translation>PA: megafonía, la radio alimenta un altavoz externo</translation>
    </message>
</context>
<context>
    <name>BackupText</name>
    <message>
        <source>new document</source>
        <translation>documento nuevo</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>abriendo %1</translation>
    </message>
    <message>
        <source>Initial Setting</source>
        <translation>Configuración inicial</translation>
    </message>
    <message>
        <source>read from radio</source>
        <translation>leído de la radio</translation>
    </message>
    <message>
        <source>opening backup %1</source>
        <translation>abriendo copia de seguridad %1</translation>
    </message>
    <message>
        <source>No port is chosen, so what the write changes on the radio cannot be shown.</source>
        <translation>No se ha elegido puerto, por lo que no se pueden mostrar los cambios de la escritura en la radio.</translation>
    </message>
    <message>
        <source>No read through %1 is known, so what the write changes on the radio cannot be shown.</source>
        <translation>No se conoce ninguna lectura por %1, por lo que no se pueden mostrar los cambios de la escritura en la radio.</translation>
    </message>
    <message>
        <source>%1 older backup(s) do not record the port they were read through and are not compared with.</source>
        <translation>%1 copia(s) antigua(s) no registran el puerto de lectura y no se comparan.</translation>
    </message>
    <message>
        <source>The last read through %1, at %2, was of a %3 radio, not of a %4, so what the write changes cannot be shown.</source>
        <translation>La última lectura por %1, el %2, fue de una radio %3, no de una %4, por lo que no se pueden mostrar los cambios de la escritura.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read, so what the write changes cannot be shown.</source>
        <translation>No se puede leer la copia %1, por lo que no se pueden mostrar los cambios de la escritura.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes nothing on the radio.</source>
        <translation>Respecto a la lectura de %1 (copia %2), la escritura no cambia nada en la radio.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes on the radio:</source>
        <translation>Respecto a la lectura de %1 (copia %2), la escritura cambia en la radio:</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes nothing on the radio.</source>
        <translation>Respecto a la lectura de %1 el %2 (copia %3), la escritura no cambia nada en la radio.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes on the radio:</source>
        <translation>Respecto a la lectura de %1 el %2 (copia %3), la escritura cambia en la radio:</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>&amp;Copias de seguridad...</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>What differs from the open document:</source>
        <translation>Diferencias con el documento abierto:</translation>
    </message>
    <message>
        <source>The backup holds what the open document holds.</source>
        <translation>La copia contiene lo mismo que el documento abierto.</translation>
    </message>
    <message>
        <source>No backups yet: every read from a radio is kept here.</source>
        <translation>Aún no hay copias: aquí se guarda cada lectura de una radio.</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>%1 is not a radio image: it holds %2 bytes, an image holds 16384.</source>
        <translation>%1 no es una imagen de radio: tiene %2 bytes y una imagen tiene 16384.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a radio image.</source>
        <translation>%1 es una carpeta, no una imagen de radio.</translation>
    </message>
    <message>
        <source>%1 is not a file, so it cannot be a radio image.</source>
        <translation>%1 no es un archivo, así que no puede ser una imagen de radio.</translation>
    </message>
    <message>
        <source>Delete %1 backup(s)? They cannot be brought back.</source>
        <translation>¿Eliminar %1 copia(s)? No se podrán recuperar.</translation>
    </message>
    <message>
        <source>These backups could not be deleted:</source>
        <translation>No se pudieron eliminar estas copias:</translation>
    </message>
    <message>
        <source>Radio image</source>
        <translation>Imagen de radio</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar detalles...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar detalles...</translation>
    </message>
</context>
<context>
    <name>Cap</name>
    <message>
        <source>Data File</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Puerto de comunicación</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Language Setup</source>
        <translation>Configuración de idioma</translation>
    </message>
    <message>
        <source>Language Mode</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
</context>
<context>
    <name>ChannelText</name>
    <message>
        <source>Channel Information</source>
        <translation>Información de canales</translation>
    </message>
    <message>
        <source>Select CB/HF</source>
        <translation>Seleccionar CB/HF</translation>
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
        <translation>Banda</translation>
    </message>
    <message>
        <source>Work Group</source>
        <translation>Grupo de trabajo</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>N.º canal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>heading of the channel grid&apos;s frequency column</comment>
        <translation>Frecuencia</translation>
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
        <translation>Escaneo</translation>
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
        <translation>NO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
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
        <translation>Grupo válido</translation>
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
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>Roger beep chart</source>
        <translation>Gráfico de roger beep</translation>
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
        <translation>Paso %1: %2 Hz durante %3 ms</translation>
    </message>
    <message>
        <source>Step %1: pause of %3 ms</source>
        <translation>Paso %1: pausa de %3 ms</translation>
    </message>
    <message>
        <source>No tone in this sequence</source>
        <translation>No hay tonos en esta secuencia</translation>
    </message>
    <message>
        <source>Channel %1, %2 MHz, %3, %4</source>
        <translation>Canal %1, %2 MHz, %3, %4</translation>
    </message>
    <message>
        <source>Channel %1, free</source>
        <translation>Canal %1, libre</translation>
    </message>
    <message>
        <source>tone %1 Hz</source>
        <translation>tono %1 Hz</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>código %1</translation>
    </message>
    <message>
        <source>no tone</source>
        <translation>sin tono</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Stored values without an item in the lists (shown, drawn and played as the lists show them): %1</source>
        <translation>Valores guardados sin elemento en las listas (mostrados, dibujados y reproducidos como los muestran las listas): %1</translation>
    </message>
    <message>
        <source>Recycle %1</source>
        <translation>Repetir %1</translation>
    </message>
    <message>
        <source>Inter Time %1 ms</source>
        <translation>Intervalo %1 ms</translation>
    </message>
    <message>
        <source>step %1 length %2 ms</source>
        <translation>paso %1 duración %2 ms</translation>
    </message>
    <message>
        <source>step %1 frequency %2 Hz</source>
        <translation>paso %1 frecuencia %2 Hz</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has been taken off the recent files.</source>
        <translation>%1 ya no existe; se ha quitado de los archivos recientes.</translation>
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
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Modo de trabajo</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frecuencia</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>en uso</translation>
    </message>
    <message>
        <source>encode tone</source>
        <translation>tono de codificación</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Work CHX</source>
        <translation>CHX de trabajo</translation>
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
        <translation>Modo de trabajo válido</translation>
    </message>
    <message>
        <source>Option work mode</source>
        <translation>Modo de trabajo de opciones</translation>
    </message>
    <message>
        <source>VOX</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>Channel mode</source>
        <translation>Modo de canal</translation>
    </message>
    <message>
        <source>MEM menu</source>
        <translation>Menú MEM</translation>
    </message>
    <message>
        <source>Menu page</source>
        <translation>Página de menú</translation>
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
        <translation>Roger beep %1 paso %2</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>Model short name</source>
        <translation>Nombre corto del modelo</translation>
    </message>
    <message>
        <source>Model code</source>
        <translation>Código del modelo</translation>
    </message>
    <message>
        <source>Model kind</source>
        <translation>Tipo de modelo</translation>
    </message>
    <message>
        <source>Model band</source>
        <translation>Banda del modelo</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión del software</translation>
    </message>
</context>
<context>
    <name>EditText</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>frequency of %1</source>
        <translation>frecuencia de %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>work mode</source>
        <translation>modo de trabajo</translation>
    </message>
    <message>
        <source>Work Group of %1</source>
        <translation>Grupo de trabajo de %1</translation>
    </message>
    <message>
        <source>DTMF %1</source>
        <translation>DTMF %1</translation>
    </message>
    <message>
        <source>roger beep %1 step %2</source>
        <translation>roger beep %1 paso %2</translation>
    </message>
    <message>
        <source>%1 of roger beep %2</source>
        <translation>%1 del roger beep %2</translation>
    </message>
    <message>
        <source>roger beep %1 as its lists show it</source>
        <translation>roger beep %1 tal como lo muestran sus listas</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>&amp;Exportar canales...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importar canales...</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Modo de trabajo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of a channel list import, %1 the file</comment>
        <translation>importación de %1</translation>
    </message>
    <message>
        <source>The channels were not imported:</source>
        <translation>No se importaron los canales:</translation>
    </message>
    <message>
        <source>line %1, column %2 (%3): %4</source>
        <translation>línea %1, columna %2 (%3): %4</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the file has no header line</source>
        <translation>el archivo no tiene línea de encabezado</translation>
    </message>
    <message>
        <source>the file names no channels</source>
        <translation>el archivo no indica canales</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>falta la columna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown column</source>
        <translation>columna desconocida</translation>
    </message>
    <message>
        <source>the column appears twice</source>
        <translation>la columna aparece dos veces</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>una celda entre comillas no está cerrada</translation>
    </message>
    <message>
        <source>more cells than the header names</source>
        <translation>más celdas de las que indica el encabezado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; no es un modo de trabajo (CB o HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a group of %2</source>
        <translation>&quot;%1&quot; no es un grupo de %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel name (1..40, M1..M6)</source>
        <translation>&quot;%1&quot; no es un nombre de canal (1..40, M1..M6)</translation>
    </message>
    <message>
        <source>the memory view holds only M1..M6</source>
        <translation>la vista de memoria solo contiene M1..M6</translation>
    </message>
    <message>
        <source>channel %1 is given twice in this group (first in line %2)</source>
        <translation>el canal %1 aparece dos veces en este grupo (primero en la línea %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; no es una frecuencia</translation>
    </message>
    <message>
        <source>%1 is outside the band %2</source>
        <translation>%1 está fuera de la banda %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot; no es uno de: %2</translation>
    </message>
    <message>
        <source>group %1 of %2 would hold no numbered channel</source>
        <translation>el grupo %1 de %2 no tendría ningún canal numerado</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, more than any channel list: it was not read.</source>
        <translation>El archivo supera %1 MiB, más que cualquier lista de canales: no se ha leído.</translation>
    </message>
</context>
<context>
    <name>FeatureText</name>
    <message>
        <source>Optional Features</source>
        <translation>Funciones opcionales</translation>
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
        <translation>Nivel ASQ</translation>
    </message>
    <message>
        <source>NOG</source>
        <translation>NOG</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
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
        <translation>Pitido</translation>
    </message>
    <message>
        <source>SWR Protect</source>
        <translation>Protección ROE</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Battery Voltage Protect</source>
        <translation>Protección de tensión de batería</translation>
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
        <translation>Público</translation>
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
        <translation>Desact.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>Tx Frequency Display</source>
        <translation>Mostrar frecuencia de Tx</translation>
    </message>
    <message>
        <source>SWR LCD Display</source>
        <translation>Mostrar ROE en LCD</translation>
    </message>
    <message>
        <source>TOT Remain Time Display</source>
        <translation>Mostrar tiempo restante de TOT</translation>
    </message>
    <message>
        <source>Battery Voltage Display</source>
        <translation>Mostrar tensión de batería</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Squelch Scan</source>
        <translation>Escaneo por squelch</translation>
    </message>
    <message>
        <source>Time Scan</source>
        <translation>Escaneo por tiempo</translation>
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
        <translation>Codificar</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Decodificar</translation>
    </message>
    <message>
        <source>Autodial Memory</source>
        <translation>Memoria de marcación automática</translation>
    </message>
    <message>
        <source>DTMF Send Time[ms]</source>
        <translation>Tiempo de envío DTMF[ms]</translation>
    </message>
    <message>
        <source>First Digit Time[ms]</source>
        <translation>Tiempo del primer dígito[ms]</translation>
    </message>
    <message>
        <source>First Digit Delay[ms]</source>
        <translation>Retardo del primer dígito[ms]</translation>
    </message>
    <message>
        <source>* and # Tone[ms]</source>
        <translation>Tono * y #[ms]</translation>
    </message>
    <message>
        <source>D Code Assignment</source>
        <translation>Asignación de código D</translation>
    </message>
    <message>
        <source>DTMF DISP</source>
        <translation>Pantalla DTMF</translation>
    </message>
    <message>
        <source>D Code</source>
        <translation>Código D</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>No sound device was found: the tones are played silently.</source>
        <translation>No se encontró dispositivo de sonido: los tonos se reproducen en silencio.</translation>
    </message>
    <message>
        <source>The MH5120 sends DTMF codes but does not decode them: there is nothing to set here.</source>
        <translation>El MH5120 envía códigos DTMF pero no los decodifica: aquí no hay nada que configurar.</translation>
    </message>
</context>
<context>
    <name>FleetMsg</name>
    <message>
        <source>Written.</source>
        <translation>Escrito.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Leído.</translation>
    </message>
    <message>
        <source>The radio does not answer.</source>
        <translation>La radio no responde.</translation>
    </message>
    <message>
        <source>Firmware %1 is not compatible with this program.</source>
        <translation>El firmware %1 no es compatible con este programa.</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios...</source>
        <translation>Escribir en &amp;varias radios...</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>Escribir en varias radios</translation>
    </message>
    <message>
        <source>&amp;Ports to write (the same configuration goes to every ticked port):</source>
        <translation>&amp;Puertos a escribir (la misma configuración va a cada puerto marcado):</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>No se encontró ningún puerto serie.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>&amp;Record:</source>
        <translation>&amp;Registro:</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>Record (*.csv)</source>
        <translation>Registro (*.csv)</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no record file chosen</comment>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Cerr&amp;ar</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Escribiendo</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>%1 of %2 radio(s) written.</source>
        <translation>%1 de %2 radio(s) escrita(s).</translation>
    </message>
    <message>
        <source>The record %1 could not be written.</source>
        <translation>No se pudo escribir el registro %1.</translation>
    </message>
    <message>
        <source>Tick at least one port.</source>
        <translation>Marque al menos un puerto.</translation>
    </message>
    <message>
        <source>The data file pair could not be saved.</source>
        <translation>No se pudo guardar el par de archivos de datos.</translation>
    </message>
</context>
<context>
    <name>ForeignText</name>
    <message>
        <source>CHIRP channel list</source>
        <translation>Lista de canales CHIRP</translation>
    </message>
    <message>
        <source>RT Systems channel list</source>
        <translation>Lista de canales RT Systems</translation>
    </message>
    <message>
        <source>spreadsheet</source>
        <translation>hoja de cálculo</translation>
    </message>
    <message>
        <source>The file holds no header line.</source>
        <translation>El archivo no tiene línea de encabezado.</translation>
    </message>
    <message>
        <source>The file holds no channel.</source>
        <translation>El archivo no contiene canales.</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed</source>
        <translation>línea %1: una comilla no está cerrada</translation>
    </message>
    <message>
        <source>The columns (%1) are of no format this program knows: say which column gives what.</source>
        <translation>Las columnas (%1) no tienen un formato conocido por este programa: indique qué da cada columna.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIELD=COLUMN</source>
        <translation>&quot;%1&quot; no es CAMPO=COLUMNA</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no field (fields: %2)</source>
        <translation>&quot;%1&quot; no es un campo (campos: %2)</translation>
    </message>
    <message>
        <source>the file has no column &quot;%1&quot; (columns: %2)</source>
        <translation>el archivo no tiene la columna &quot;%1&quot; (columnas: %2)</translation>
    </message>
    <message>
        <source>no column gives the frequency</source>
        <translation>ninguna columna da la frecuencia</translation>
    </message>
    <message>
        <source>%1 into %2 group %3:</source>
        <translation>%1 en %2 grupo %3:</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, taken as it stood</source>
        <translation>línea %1 (%2): canal %3, %4 MHz, tomado tal cual</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, changed to fit: %5</source>
        <translation>línea %1 (%2): canal %3, %4 MHz, ajustado: %5</translation>
    </message>
    <message>
        <source>line %1 (%2): left out: %3</source>
        <translation>línea %1 (%2): omitido: %3</translation>
    </message>
    <message>
        <source>location %1</source>
        <translation>posición %1</translation>
    </message>
    <message>
        <source>%1 taken as FM</source>
        <translation>%1 tomado como FM</translation>
    </message>
    <message>
        <source>%1 taken as AM</source>
        <translation>%1 tomado como AM</translation>
    </message>
    <message>
        <source>%1 is not enabled in the radio, %2 taken</source>
        <translation>%1 no está habilitado en la radio, se toma %2</translation>
    </message>
    <message>
        <source>tone %1 Hz rounded to the radio&apos;s %2</source>
        <translation>tono %1 Hz redondeado al %2 de la radio</translation>
    </message>
    <message>
        <source>tone %1 sent on transmit only taken as TSQ %1 (the radio keeps one tone per channel): the channel also stays silent until a signal carries %1</source>
        <translation>tono %1 enviado solo en transmisión tomado como TSQ %1 (la radio guarda un tono por canal): el canal también queda en silencio hasta que una señal lleve %1</translation>
    </message>
    <message>
        <source>frequency %1 MHz put on the radio&apos;s 100 Hz raster: %2 MHz</source>
        <translation>frecuencia %1 MHz ajustada al paso de 100 Hz de la radio: %2 MHz</translation>
    </message>
    <message>
        <source>repeater shift %1 MHz taken as the radio&apos;s Tx Offset %2 MHz</source>
        <translation>desplazamiento de repetidor %1 MHz tomado como Tx Offset de la radio %2 MHz</translation>
    </message>
    <message>
        <source>split transmit frequency taken as the repeater shift</source>
        <translation>frecuencia de transmisión separada tomada como desplazamiento de repetidor</translation>
    </message>
    <message>
        <source>priority scan taken as scan</source>
        <translation>escaneo prioritario tomado como escaneo</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; not stored (the radio keeps no channel names)</source>
        <translation>nombre &quot;%1&quot; no guardado (la radio no guarda nombres de canal)</translation>
    </message>
    <message>
        <source>power %1 not stored (the radio keeps no power per channel)</source>
        <translation>potencia %1 no guardada (la radio no guarda potencia por canal)</translation>
    </message>
    <message>
        <source>location %1 does not fit, the next free channel taken</source>
        <translation>la posición %1 no cabe, se toma el siguiente canal libre</translation>
    </message>
    <message>
        <source>location %1 is held by an earlier row, the next free channel taken</source>
        <translation>la posición %1 la ocupa una fila anterior, se toma el siguiente canal libre</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2</source>
        <translation>%1 MHz está fuera de la banda %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; no es una frecuencia</translation>
    </message>
    <message>
        <source>the radio has no %1</source>
        <translation>la radio no tiene %1</translation>
    </message>
    <message>
        <source>none of FM, AM, USB and LSB is enabled in the radio</source>
        <translation>ninguno de FM, AM, USB y LSB está habilitado en la radio</translation>
    </message>
    <message>
        <source>split transmit frequency %1 MHz the radio cannot hold</source>
        <translation>frecuencia de transmisión separada %1 MHz que la radio no admite</translation>
    </message>
    <message>
        <source>a channel without transmit the radio cannot hold</source>
        <translation>un canal sin transmisión que la radio no admite</translation>
    </message>
    <message>
        <source>cross tone %1 the radio cannot hold</source>
        <translation>tono cruzado %1 que la radio no admite</translation>
    </message>
    <message>
        <source>tone mode %1 the radio cannot hold</source>
        <translation>modo de tono %1 que la radio no admite</translation>
    </message>
    <message>
        <source>DCS polarity %1 the radio lacks (normal only)</source>
        <translation>polaridad DCS %1 que la radio no tiene (solo normal)</translation>
    </message>
    <message>
        <source>DCS code %1 the radio lacks</source>
        <translation>código DCS %1 que la radio no tiene</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone</source>
        <translation>&quot;%1&quot; no es un tono</translation>
    </message>
    <message>
        <source>group %1 has no free channel left</source>
        <translation>el grupo %1 no tiene canales libres</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not understood</source>
        <translation>%1 &quot;%2&quot; no se entiende</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns (a decimal comma in a comma-separated file needs quotes)</source>
        <translation>%1 celdas donde el encabezado tiene %2 columnas (una coma decimal en un archivo separado por comas necesita comillas)</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns: values past the last column</source>
        <translation>%1 celdas donde el encabezado tiene %2 columnas: valores tras la última columna</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>comentario</translation>
    </message>
    <message>
        <source>repeater shift %1 is larger than the radio&apos;s largest Tx Offset, %2 MHz</source>
        <translation>el desplazamiento de repetidor %1 supera el Tx Offset máximo de la radio, %2 MHz</translation>
    </message>
    <message>
        <source>%1 taken as they stood, %2 changed to fit, %3 left out</source>
        <translation>%1 tomados tal cual, %2 ajustados, %3 omitidos</translation>
    </message>
    <message>
        <source>The file&apos;s channels replace the group&apos;s numbered channels (it holds %1 now); its memory channels stay unless the file names them.</source>
        <translation>Los canales del archivo sustituyen a los canales numerados del grupo (ahora tiene %1); sus canales de memoria se mantienen salvo que el archivo los indique.</translation>
    </message>
    <message>
        <source>No channel of the file can be taken.</source>
        <translation>No se puede tomar ningún canal del archivo.</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of an import from another program, %1 the file</comment>
        <translation>importación de %1</translation>
    </message>
    <message>
        <source>The report holds changes or omissions; --accept-changes imports all the same.</source>
        <translation>El informe contiene cambios u omisiones; --accept-changes importa de todos modos.</translation>
    </message>
    <message>
        <source>%1 group %2 as a CHIRP channel list, location = channel number (M1..M6 at 41..46):</source>
        <translation>%1 grupo %2 como lista de canales CHIRP, posición = número de canal (M1..M6 en 41..46):</translation>
    </message>
    <message>
        <source>%1, every group as a CHIRP channel list, numbered on: group A at locations 1..46, B at 47..92, and so on (channel number + 46 per group before it):</source>
        <translation>%1, cada grupo como lista de canales CHIRP, numeración continua: grupo A en posiciones 1..46, B en 47..92, etc. (número de canal + 46 por cada grupo anterior):</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4, %5 MHz</source>
        <translation>posición %1: %2 %3, canal %4, %5 MHz</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4: %5 not written (CHIRP has no field for it)</source>
        <translation>posición %1: %2 %3, canal %4: %5 no escrito (CHIRP no tiene campo para ello)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: left out: %4</source>
        <translation>%1 %2, canal %3: omitido: %4</translation>
    </message>
    <message>
        <source>PA is no radio channel</source>
        <translation>PA no es un canal de radio</translation>
    </message>
    <message>
        <source>no readable frequency</source>
        <translation>ninguna frecuencia legible</translation>
    </message>
    <message>
        <source>roger beep %1</source>
        <translation>roger beep %1</translation>
    </message>
    <message>
        <source>DTMF codes</source>
        <translation>Códigos DTMF</translation>
    </message>
    <message>
        <source>public channel</source>
        <translation>canal público</translation>
    </message>
    <message>
        <source>switches %1</source>
        <translation>interruptores %1</translation>
    </message>
    <message>
        <source>%1 written, %2 left out</source>
        <translation>%1 escritos, %2 omitidos</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importar canales</translation>
    </message>
    <message>
        <source>Column Mapping</source>
        <translation>Asignación de columnas</translation>
    </message>
    <message>
        <source>Which column of %1 gives what:</source>
        <translation>Qué da cada columna de %1:</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(no usado)</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Posición</translation>
    </message>
    <message>
        <source>&amp;Frequency (MHz)</source>
        <translation>&amp;Frecuencia (MHz)</translation>
    </message>
    <message>
        <source>&amp;Duplex (+, -, split)</source>
        <translation>&amp;Dúplex (+, -, split)</translation>
    </message>
    <message>
        <source>&amp;Offset (MHz)</source>
        <translation>Despla&amp;zamiento (MHz)</translation>
    </message>
    <message>
        <source>&amp;Transmit frequency (MHz)</source>
        <translation>Frecuencia de &amp;transmisión (MHz)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>Tone (&amp;Hz)</source>
        <translation>Tono (&amp;Hz)</translation>
    </message>
    <message>
        <source>D&amp;CS code</source>
        <translation>Código D&amp;CS</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Saltar</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>P&amp;otencia</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>Modo de tra&amp;bajo:</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Grupo:</translation>
    </message>
    <message>
        <source>&amp;Report (nothing changes before OK):</source>
        <translation>&amp;Informe (nada cambia antes de Aceptar):</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Exportar canales</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formato:</translation>
    </message>
    <message>
        <source>This program&apos;s channel list (every group)</source>
        <translation>Lista de canales de este programa (todos los grupos)</translation>
    </message>
    <message>
        <source>All groups, numbered in turn</source>
        <translation>Todos los grupos, numerados seguidos</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <source>Allowed: %1</source>
        <translation>Permitido: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover &amp;arriba</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Mover a&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Insert Channel</source>
        <translation>&amp;Insertar canal</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Ordenar por frecuencia</translation>
    </message>
    <message>
        <source>delete channels of %1</source>
        <translation>eliminar canales de %1</translation>
    </message>
    <message>
        <source>cut channels of %1</source>
        <translation>cortar canales de %1</translation>
    </message>
    <message>
        <source>paste into %1</source>
        <translation>pegar en %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>mover %1</translation>
    </message>
    <message>
        <source>insert at %1</source>
        <translation>insertar en %1</translation>
    </message>
    <message>
        <source>sort %1 by frequency</source>
        <translation>ordenar %1 por frecuencia</translation>
    </message>
    <message>
        <source>%1 of %2 channels of %3</source>
        <translation>%1 de %2 canales de %3</translation>
    </message>
    <message>
        <source>The paste replaces %1 existing channels. Continue?</source>
        <translation>Pegar sustituye %1 canales existentes. ¿Continuar?</translation>
    </message>
    <message>
        <source>The clipboard holds no channel rows.</source>
        <translation>El portapapeles no contiene filas de canales.</translation>
    </message>
    <message>
        <source>The rows do not fit: the last channel is %1.</source>
        <translation>Las filas no caben: el último canal es %1.</translation>
    </message>
    <message>
        <source>The last channel of the group is in use: no channel can move down.</source>
        <translation>El último canal del grupo está en uso: ningún canal puede bajar.</translation>
    </message>
    <message>
        <source>Roger &amp;Beep</source>
        <translation>Ro&amp;ger beep</translation>
    </message>
    <message>
        <source>Cl&amp;ose Window</source>
        <translation>Cerrar &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Print Channel List...</source>
        <translation>Imp&amp;rimir lista de canales...</translation>
    </message>
    <message>
        <source>Export Channel List as P&amp;DF...</source>
        <translation>Exportar lista de canales a P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No group is valid: there are no channels to list.</source>
        <translation>Ningún grupo es válido: no hay canales que listar.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Groups to list:</source>
        <translation>Grupos a listar:</translation>
    </message>
    <message>
        <source>Groups &amp;changed from a new document (%1)</source>
        <translation>Grupos &amp;cambiados respecto a un documento nuevo (%1)</translation>
    </message>
    <message>
        <source>The c&amp;urrent group: %1</source>
        <translation>El grupo act&amp;ual: %1</translation>
    </message>
    <message>
        <source>&amp;All valid groups (%1)</source>
        <translation>&amp;Todos los grupos válidos (%1)</translation>
    </message>
    <message>
        <source>No group has a channel other than a new document&apos;s: there are no channels to list.</source>
        <translation>Ningún grupo tiene canales distintos de los de un documento nuevo: no hay canales que listar.</translation>
    </message>
    <message>
        <source>Channel list saved as %1</source>
        <translation>Lista de canales guardada como %1</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; sent to the printer %2</source>
        <translation>Lista de canales &quot;%1&quot; enviada a la impresora %2</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; printed to the file %2</source>
        <translation>Lista de canales &quot;%1&quot; impresa en el archivo %2</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels</source>
        <translation>Cop&amp;iar canales</translation>
    </message>
    <message>
        <source>Cu&amp;t Channels</source>
        <translation>Cor&amp;tar canales</translation>
    </message>
    <message>
        <source>P&amp;aste Channels</source>
        <translation>Peg&amp;ar canales</translation>
    </message>
    <message>
        <source>De&amp;lete Channels</source>
        <translation>E&amp;liminar canales</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
</context>
<context>
    <name>LinkMsg</name>
    <message>
        <source>The communication port was lost. The operation was not completed.</source>
        <translation>Se perdió el puerto de comunicación. La operación no se completó.</translation>
    </message>
    <message>
        <source>The corresponding software version could not be started.</source>
        <translation>No se pudo iniciar la versión de software correspondiente.</translation>
    </message>
    <message>
        <source>Add your user to the group &apos;%1&apos; (sudo usermod -aG %1 $USER) and log in again.</source>
        <translation>Añada su usuario al grupo &apos;%1&apos; (sudo usermod -aG %1 $USER) y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again, or write back the backup of its last read through %2 at %3:
%1</source>
        <translation>La radio está escrita a medias: ahora contiene parte de esta configuración y parte de lo que tenía antes, y puede no funcionar bien. Vuelva a escribirle la configuración, o escriba la copia de su última lectura por %2 el %3:
%1</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again. No backup of a read through %1 is known to bring back what it held.</source>
        <translation>La radio está escrita a medias: ahora contiene parte de esta configuración y parte de lo que tenía antes, y puede no funcionar bien. Vuelva a escribirle la configuración. No se conoce ninguna copia de una lectura por %1 que restaure lo que tenía.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Channel Information</source>
        <translation>&amp;Información de canales</translation>
    </message>
    <message>
        <source>&amp;Option Features</source>
        <translation>&amp;Funciones opcionales</translation>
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
        <translation>&amp;Programar</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Leer de la radio</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>&amp;Escribir en la radio</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Communication Port</source>
        <translation>&amp;Puerto de comunicación</translation>
    </message>
    <message>
        <source>&amp;Language Setup</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Tree &amp;View</source>
        <translation>Vista de &amp;árbol</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de e&amp;stado</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascada</translation>
    </message>
    <message>
        <source>Close All &amp;Windows</source>
        <translation>Cerrar &amp;todas las ventanas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About TRK5120</source>
        <translation>&amp;Acerca de TRK5120</translation>
    </message>
    <message>
        <source>&amp;Initial Setting</source>
        <translation>Configuración i&amp;nicial</translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>&amp;Merge Channels From...</source>
        <translation>&amp;Combinar canales de...</translation>
    </message>
    <message>
        <source>Merge Channels</source>
        <translation>Combinar canales</translation>
    </message>
    <message>
        <source>merge of channels from %1</source>
        <translation>combinación de canales de %1</translation>
    </message>
    <message>
        <source>data file %1</source>
        <translation>archivo de datos %1</translation>
    </message>
    <message>
        <source>backup of %1 (%2 %3)</source>
        <translation>copia de seguridad de %1 (%2 %3)</translation>
    </message>
    <message>
        <source>memory image %1</source>
        <translation>imagen de memoria %1</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Origen:</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Archivo...</translation>
    </message>
    <message>
        <source>Data File or Memory Image (*.dat *.img)</source>
        <translation>Archivo de datos o imagen de memoria (*.dat *.img)</translation>
    </message>
    <message>
        <source>Source &amp;work mode:</source>
        <translation>Modo de &amp;trabajo de origen:</translation>
    </message>
    <message>
        <source>Source grou&amp;p:</source>
        <translation>Gru&amp;po de origen:</translation>
    </message>
    <message>
        <source>Into &amp;group:</source>
        <translation>Al &amp;grupo:</translation>
    </message>
    <message>
        <source>Where a channel number is taken:</source>
        <translation>Si el número de canal está ocupado:</translation>
    </message>
    <message>
        <source>S&amp;kip the channel</source>
        <translation>&amp;Saltar el canal</translation>
    </message>
    <message>
        <source>&amp;Replace the channel there</source>
        <translation>&amp;Reemplazar el canal existente</translation>
    </message>
    <message>
        <source>Use the &amp;next free number</source>
        <translation>Usar el siguiente número &amp;libre</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>Choose a data file, a backup or a memory image to merge from.</source>
        <translation>Elija un archivo de datos, una copia de seguridad o una imagen de memoria para combinar.</translation>
    </message>
    <message>
        <source>From %1, %2 %3 into %2 %4:</source>
        <translation>De %1, %2 %3 a %2 %4:</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: taken</source>
        <translation>canal %1, %2 MHz: tomado</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: replaced the channel there</source>
        <translation>canal %1, %2 MHz: reemplazó el canal existente</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: renumbered to %3</source>
        <translation>canal %1, %2 MHz: renumerado a %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, the number is taken</source>
        <translation>canal %1, %2 MHz: saltado, el número está ocupado</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, no free number is left</source>
        <translation>canal %1, %2 MHz: saltado, no quedan números libres</translation>
    </message>
    <message>
        <source>channel %1: skipped, it holds no frequency</source>
        <translation>canal %1: saltado, no tiene frecuencia</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, outside the band %3</source>
        <translation>canal %1, %2 MHz: saltado, fuera de la banda %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, none of FM, AM, USB and LSB is enabled</source>
        <translation>canal %1, %2 MHz: saltado, ninguno de FM, AM, USB y LSB está habilitado</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): carried over as code %3</source>
        <translation>código DTMF %1 (%2): trasladado como código %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): the same code is already code %3</source>
        <translation>código DTMF %1 (%2): el mismo código ya es el código %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): no free code memory, the references are cleared</source>
        <translation>código DTMF %1 (%2): no hay memoria de códigos libre, se borran las referencias</translation>
    </message>
    <message>
        <source>DTMF code %1: empty in the source, the references are cleared</source>
        <translation>código DTMF %1: vacío en el origen, se borran las referencias</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: carried over as sequence %2</source>
        <translation>secuencia de roger beep %1: trasladada como secuencia %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: the same sequence is already sequence %2</source>
        <translation>secuencia de roger beep %1: la misma secuencia ya es la secuencia %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: no free sequence, the references are cleared</source>
        <translation>secuencia de roger beep %1: no hay secuencia libre, se borran las referencias</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: not defined in the source, the references are cleared</source>
        <translation>secuencia de roger beep %1: no definida en el origen, se borran las referencias</translation>
    </message>
    <message>
        <source>%1 taken, %2 replaced, %3 renumbered, %4 skipped</source>
        <translation>%1 tomados, %2 reemplazados, %3 renumerados, %4 saltados</translation>
    </message>
    <message>
        <source>No channel was merged.</source>
        <translation>No se combinó ningún canal.</translation>
    </message>
    <message>
        <source>%1 is a data file of version %2, which this program does not merge.</source>
        <translation>%1 es un archivo de datos de la versión %2, que este programa no combina.</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>All data will be cleared.</source>
        <translation>Se borrarán todos los datos.</translation>
    </message>
    <message>
        <source>file error.</source>
        <translation>Error de archivo.</translation>
    </message>
    <message>
        <source>Cannot Open Communication Port.</source>
        <translation>No se puede abrir el puerto de comunicación.</translation>
    </message>
    <message>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Leer datos de la radio.<byte value="xd"/>
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Escribir datos en la radio.<byte value="xd"/>
¿Desea continuar?</translation>
    </message>
    <message>
        <source>File has been modify,save it now?</source>
        <translation>El archivo ha cambiado. ¿Guardarlo ahora?</translation>
    </message>
    <message>
        <source>file will be Overwrite,Continue?</source>
        <translation>El archivo se sobrescribirá. ¿Continuar?</translation>
    </message>
    <message>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Compruebe la conexión. ¿Reintentar o cancelar?</translation>
    </message>
    <message>
        <source>Read Data Completed.</source>
        <translation>Lectura de datos completada.</translation>
    </message>
    <message>
        <source>Write Data Completed.</source>
        <translation>Escritura de datos completada.</translation>
    </message>
    <message>
        <source>Model type is wrong.</source>
        <translation>Tipo de modelo incorrecto.</translation>
    </message>
    <message>
        <source>Frequency is out of range.</source>
        <translation>Frecuencia fuera de rango.</translation>
    </message>
    <message>
        <source>Firmware version is</source>
        <translation>La versión de firmware es</translation>
    </message>
    <message>
        <source>programming software is</source>
        <translation>El software de programación es</translation>
    </message>
    <message>
        <source>DataFile version is</source>
        <translation>La versión del archivo de datos es</translation>
    </message>
    <message>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>Versión incompatible. Puede causar errores desconocidos. ¿Iniciar la versión de software correspondiente?</translation>
    </message>
    <message>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>No se pudo iniciar el software. Esta versión no existe.</translation>
    </message>
    <message>
        <source>Unknown version Of DataFile!</source>
        <translation>¡Versión de archivo de datos desconocida!</translation>
    </message>
</context>
<context>
    <name>OnAirText</name>
    <message>
        <source>%1, transmits %2</source>
        <translation>%1, transmite %2</translation>
    </message>
    <message>
        <source>transmits %1 MHz</source>
        <translation>transmite %1 MHz</translation>
    </message>
    <message>
        <source>the radio keeps its DTMF codes there, not channels</source>
        <translation>la radio guarda aquí sus códigos DTMF, no canales</translation>
    </message>
    <message>
        <source>a memory channel of group %1: the radio holds it, the MEM view shows only group A&apos;s</source>
        <translation>un canal de memoria del grupo %1: la radio lo guarda, la vista MEM solo muestra los del grupo A</translation>
    </message>
    <message>
        <source>Tx Offset %1 -&gt; %2 MHz</source>
        <translation>Tx Offset %1 -&gt; %2 MHz</translation>
    </message>
    <message>
        <source>it also moves the transmit frequency of %1 REP channel(s) elsewhere</source>
        <translation>también mueve la frecuencia de transmisión de %1 canal(es) REP en otros lugares</translation>
    </message>
    <message>
        <source>needs Tx Offset %1 MHz, the radio keeps %2 MHz</source>
        <translation>necesita Tx Offset %1 MHz, la radio tiene %2 MHz</translation>
    </message>
    <message>
        <source>Set the radio&apos;s T&amp;x Offset to %1 MHz</source>
        <translation>Ajustar el T&amp;x Offset de la radio a %1 MHz</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>%1 %2, channel %3 left out: %4</source>
        <translation>%1 %2, canal %3 omitido: %4</translation>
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
        <translation>el archivo no existe.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>this is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>no se puede leer el archivo.</translation>
    </message>
    <message>
        <source>no version code (V and three digits) in its first four bytes.</source>
        <translation>no hay código de versión (V y tres dígitos) en sus primeros cuatro bytes.</translation>
    </message>
    <message>
        <source>an image must be 16,384 bytes and this file has %1.</source>
        <translation>una imagen debe tener 16 384 bytes y este archivo tiene %1.</translation>
    </message>
    <message>
        <source>a data file must be 1,344 bytes and this file has %1.</source>
        <translation>un archivo de datos debe tener 1344 bytes y este archivo tiene %1.</translation>
    </message>
    <message>
        <source>a channel count in it lies outside 0 to 46.</source>
        <translation>un número de canales está fuera de 0 a 46.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>Falta %1.</translation>
    </message>
    <message>
        <source>%1 holds %2 records where the data file counts %3.</source>
        <translation>%1 tiene %2 registros donde el archivo de datos indica %3.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
    <message>
        <source>%1 holds a channel number outside 1 to 46, or one twice in a group.</source>
        <translation>%1 tiene un número de canal fuera de 1 a 46, o repetido en un grupo.</translation>
    </message>
    <message>
        <source>The channel file %1 is a link to %2: the channels shown are that file&apos;s.</source>
        <translation>El archivo de canales %1 es un enlace a %2: se muestran los canales de ese archivo.</translation>
    </message>
    <message>
        <source>The channel file %1 has other names elsewhere (a hard link): its channels may belong to another data file.</source>
        <translation>El archivo de canales %1 tiene otros nombres (enlace duro): sus canales pueden pertenecer a otro archivo de datos.</translation>
    </message>
    <message>
        <source>%1 (process %2) is saving this file pair; try again when it has finished.</source>
        <translation>%1 (proceso %2) está guardando este par de archivos; inténtelo de nuevo cuando termine.</translation>
    </message>
    <message>
        <source>Waiting for %2 (process %3), which is saving %1 ...</source>
        <translation>Esperando a %2 (proceso %3), que está guardando %1 ...</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; choose another name for the output.</source>
        <translation>%1 también es una entrada de este comando; elija otro nombre para la salida.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair (.dat or .fre); choose another name for the output.</source>
        <translation>%1 es un archivo de un par de archivos de datos (.dat o .fre); elija otro nombre para la salida.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair or the open document&apos;s own file. Replace it with this output?</source>
        <translation>%1 es un archivo de un par de archivos de datos o el propio archivo del documento abierto. ¿Reemplazarlo con esta salida?</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>channel plan %1, line %2: %3 (the plan is left out)</source>
        <translation>plan de canales %1, línea %2: %3 (el plan se omite)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB, more than any channel plan</source>
        <translation>el archivo supera %1 KiB, más que cualquier plan de canales</translation>
    </message>
    <message>
        <source>the line is neither &quot;key = value&quot; nor a channel</source>
        <translation>la línea no es ni &quot;key = value&quot; ni un canal</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clave desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice</source>
        <translation>la clave &quot;%1&quot; aparece dos veces</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>falta la clave &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; no es un modo de trabajo (CB o HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1..200)</source>
        <translation>&quot;%1&quot; no es un número de canal (1..200)</translation>
    </message>
    <message>
        <source>channel %1 is given twice or out of order</source>
        <translation>el canal %1 aparece dos veces o fuera de orden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency in Hz (1000000..100000000)</source>
        <translation>&quot;%1&quot; no es una frecuencia en Hz (1000000..100000000)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of modulations (FM, AM, USB, LSB)</source>
        <translation>&quot;%1&quot; no es una lista de modulaciones (FM, AM, USB, LSB)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a role (calling, emergency, repeater-out, repeater-in)</source>
        <translation>&quot;%1&quot; no es una función (calling, emergency, repeater-out, repeater-in)</translation>
    </message>
    <message>
        <source>more cells than a channel has</source>
        <translation>más celdas de las que tiene un canal</translation>
    </message>
    <message>
        <source>the plan names no channel</source>
        <translation>el plan no indica ningún canal</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>llamada</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>emergencia</translation>
    </message>
    <message>
        <source>repeater output</source>
        <translation>salida de repetidor</translation>
    </message>
    <message>
        <source>repeater input</source>
        <translation>entrada de repetidor</translation>
    </message>
    <message>
        <source>load of channel plan %1</source>
        <translation>carga del plan de canales %1</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, created</source>
        <translation>%1 %2, canal %3: %4 MHz, creado</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, replaced</source>
        <translation>%1 %2, canal %3: %4 MHz, reemplazado</translation>
    </message>
    <message>
        <source>channel %1 of the plan, %2 MHz, refused: %3</source>
        <translation>canal %1 del plan, %2 MHz, rechazado: %3</translation>
    </message>
    <message>
        <source>outside the band %1</source>
        <translation>fuera de la banda %1</translation>
    </message>
    <message>
        <source>no group left in this work mode</source>
        <translation>no quedan grupos en este modo de trabajo</translation>
    </message>
    <message>
        <source>%1: the radio keeps 100 Hz steps, so its frequencies are stored to the nearest 100 Hz</source>
        <translation>%1: la radio usa pasos de 100 Hz, así que sus frecuencias se guardan a los 100 Hz más próximos</translation>
    </message>
    <message>
        <source>%1 created, %2 replaced, %3 refused</source>
        <translation>%1 creados, %2 reemplazados, %3 rechazados</translation>
    </message>
    <message>
        <source>No channel was loaded.</source>
        <translation>No se cargó ningún canal.</translation>
    </message>
    <message>
        <source>There is no channel plan &quot;%1&quot;.</source>
        <translation>No existe el plan de canales &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>outside the plan %1</source>
        <translation>fuera del plan %1</translation>
    </message>
    <message>
        <source>%1 is not allowed on channel %2 of the plan (allowed: %3)</source>
        <translation>%1 no está permitido en el canal %2 del plan (permitido: %3)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3, %4 MHz: %5</source>
        <translation>%1 %2, canal %3, %4 MHz: %5</translation>
    </message>
    <message>
        <source>Every channel keeps to the plan %1.</source>
        <translation>Todos los canales cumplen el plan %1.</translation>
    </message>
    <message>
        <source>Load Channel &amp;Plan...</source>
        <translation>Cargar &amp;plan de canales...</translation>
    </message>
    <message>
        <source>Load Channel Plan</source>
        <translation>Cargar plan de canales</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;País:</translation>
    </message>
    <message>
        <source>All countries</source>
        <translation>Todos los países</translation>
    </message>
    <message>
        <source>P&amp;lan:</source>
        <translation>P&amp;lan:</translation>
    </message>
    <message>
        <source>C&amp;hannels from:</source>
        <translation>Ca&amp;nales desde:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;hasta:</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>Modo de &amp;trabajo:</translation>
    </message>
    <message>
        <source>First &amp;group:</source>
        <translation>Primer &amp;grupo:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>No channel plan is installed (folder %1).</source>
        <translation>No hay planes de canales instalados (carpeta %1).</translation>
    </message>
    <message>
        <source>%1, %2 channels, %3. Source: %4</source>
        <translation>%1, %2 canales, %3. Fuente: %4</translation>
    </message>
    <message>
        <source>Licence &amp;Plan</source>
        <translation>Plan de lic&amp;encia</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>Ning&amp;uno</translation>
    </message>
    <message>
        <source>Outside the licence plan (%1 for CB, %2 for HF):</source>
        <translation>Fuera del plan de licencia (%1 para CB, %2 para HF):</translation>
    </message>
</context>
<context>
    <name>PortMsg</name>
    <message>
        <source>No device belongs to the chosen port: choose one under Setup &gt; Communication Port.</source>
        <translation>Ningún dispositivo corresponde al puerto elegido: elija uno en Configuración &gt; Puerto de comunicación.</translation>
    </message>
    <message>
        <source>%1 is not there: check that the cable is plugged in.</source>
        <translation>%1 no está presente: compruebe que el cable esté conectado.</translation>
    </message>
    <message>
        <source>Permission to use %1 was denied.</source>
        <translation>Se denegó el permiso para usar %1.</translation>
    </message>
    <message>
        <source>The device belongs to the group &apos;root&apos;, which no user should join. Grant access to the device instead, for example with this udev rule in /etc/udev/rules.d/99-trk5120.rules:</source>
        <translation>El dispositivo pertenece al grupo &apos;root&apos;, al que ningún usuario debería unirse. Conceda acceso al dispositivo, por ejemplo con esta regla udev en /etc/udev/rules.d/99-trk5120.rules:</translation>
    </message>
    <message>
        <source>Then plug the cable in again.</source>
        <translation>Después vuelva a conectar el cable.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation>%1 está ocupado: otro programa lo usa.</translation>
    </message>
    <message>
        <source>%1 is busy: the program &apos;%2&apos; (process %3) holds it. Close that program and try again.</source>
        <translation>%1 está ocupado: el programa &apos;%2&apos; (proceso %3) lo usa. Cierre ese programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The system refused to open %1.</source>
        <translation>El sistema se negó a abrir %1.</translation>
    </message>
    <message>
        <source>The device path of %1 is not valid: a device path starts with &quot;/&quot;, holds at most 255 bytes and no control characters. Correct it under Setup &gt; Communication Port or in section [ports] of mysetup.ini.</source>
        <translation>La ruta de dispositivo de %1 no es válida: una ruta empieza por &quot;/&quot;, tiene como máximo 255 bytes y ningún carácter de control. Corríjala en Configuración &gt; Puerto de comunicación o en la sección [ports] de mysetup.ini.</translation>
    </message>
    <message>
        <source>%1 is the same device as a port named before it: each radio is used once.</source>
        <translation>%1 es el mismo dispositivo que un puerto indicado antes: cada radio se usa una vez.</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Puerto: %1</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>número de serie %1</translation>
    </message>
    <message>
        <source>&amp;Device path:</source>
        <translation>&amp;Ruta del dispositivo:</translation>
    </message>
    <message>
        <source>&amp;Add device</source>
        <translation>&amp;Añadir dispositivo</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 ahora es %2.</translation>
    </message>
    <message>
        <source>%1 is already %2.</source>
        <translation>%1 ya es %2.</translation>
    </message>
    <message>
        <source>Type the path of a device, for example /dev/pts/3.</source>
        <translation>Escriba la ruta de un dispositivo, por ejemplo /dev/pts/3.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a device.</source>
        <translation>%1 no es un dispositivo.</translation>
    </message>
    <message>
        <source>%1 is not a valid device path: at most 255 bytes and no control characters.</source>
        <translation>%1 no es una ruta de dispositivo válida: como máximo 255 bytes y sin caracteres de control.</translation>
    </message>
    <message>
        <source>Every port number is taken.</source>
        <translation>Todos los números de puerto están ocupados.</translation>
    </message>
    <message>
        <source>The settings file cannot be written: %1 was not added.</source>
        <translation>No se puede escribir el archivo de configuración: %1 no se añadió.</translation>
    </message>
    <message>
        <source>A write cannot be cancelled once the first block is sent: the radio would be left half written.</source>
        <translation>Una escritura no se puede cancelar tras enviar el primer bloque: la radio quedaría escrita a medias.</translation>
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
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Inter Time[ms]</source>
        <translation>Intervalo[ms]</translation>
    </message>
    <message>
        <source>Frequency[Hz]</source>
        <translation>Frecuencia[Hz]</translation>
    </message>
    <message>
        <source>Tone Long[ms]</source>
        <translation>Duración tono[ms]</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>First Tone</source>
        <translation>Primer tono</translation>
    </message>
    <message>
        <source>Second Tone</source>
        <translation>Segundo tono</translation>
    </message>
    <message>
        <source>Third Tone</source>
        <translation>Tercer tono</translation>
    </message>
    <message>
        <source>Fourth Tone</source>
        <translation>Cuarto tono</translation>
    </message>
    <message>
        <source>Fifth Tone</source>
        <translation>Quinto tono</translation>
    </message>
    <message>
        <source>Sixth Tone</source>
        <translation>Sexto tono</translation>
    </message>
    <message>
        <source>Seventh Tone</source>
        <translation>Séptimo tono</translation>
    </message>
    <message>
        <source>Eighth Tone</source>
        <translation>Octavo tono</translation>
    </message>
    <message>
        <source>Ninth Tone</source>
        <translation>Noveno tono</translation>
    </message>
    <message>
        <source>Tenth Tone</source>
        <translation>Décimo tono</translation>
    </message>
    <message>
        <source>Eleventh Tone</source>
        <translation>Undécimo tono</translation>
    </message>
    <message>
        <source>Twelfth Tone</source>
        <translation>Duodécimo tono</translation>
    </message>
    <message>
        <source>Thirteenth Tone</source>
        <translation>Decimotercer tono</translation>
    </message>
    <message>
        <source>Fourteenth Tone</source>
        <translation>Decimocuarto tono</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desact.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>SafeguardMsg</name>
    <message>
        <source>The data was read from the radio, but its backup could not be written to %1.</source>
        <translation>Los datos se leyeron de la radio, pero su copia de seguridad no se pudo escribir en %1.</translation>
    </message>
    <message>
        <source>Backup of the radio&apos;s data: %1</source>
        <translation>Copia de seguridad de los datos de la radio: %1</translation>
    </message>
    <message>
        <source>Verified: the radio holds exactly what was written.</source>
        <translation>Verificado: la radio contiene exactamente lo escrito.</translation>
    </message>
    <message>
        <source>Verify failed: %1 byte(s) in the radio differ from what was written, first at %2.</source>
        <translation>Verificación fallida: %1 byte(s) de la radio difieren de lo escrito, el primero en %2.</translation>
    </message>
    <message>
        <source>Verify failed: the written data could not be read back from the radio.</source>
        <translation>Verificación fallida: no se pudieron volver a leer de la radio los datos escritos.</translation>
    </message>
    <message>
        <source>Verify after &amp;Write</source>
        <translation>Verificar tras &amp;escribir</translation>
    </message>
    <message>
        <source>Saving replaces the channel file %1, which also belongs to %2. That file would then open with these channels instead of its own.<byte value="xd"/>
Save anyway?</source>
        <translation>Guardar reemplaza el archivo de canales %1, que también pertenece a %2. Ese archivo se abriría entonces con estos canales en lugar de los suyos.<byte value="xd"/>
¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Version.ini (%1) is missing, so no version is known to be compatible: reinstall the program.</source>
        <translation>Falta Version.ini (%1), así que no se conoce ninguna versión compatible: reinstale el programa.</translation>
    </message>
    <message>
        <source>Version.ini (%1) cannot be read or holds no versions, so no version is known to be compatible: reinstall the program.</source>
        <translation>Version.ini (%1) no se puede leer o no contiene versiones, así que no se conoce ninguna versión compatible: reinstale el programa.</translation>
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
        <translation>Programación del transceptor CB/HF</translation>
    </message>
    <message>
        <source>About TRK5120</source>
        <translation>Acerca de TRK5120</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Programming software for the MH5120</source>
        <translation>Software de programación para el MH5120</translation>
    </message>
    <message>
        <source>Read data from radio</source>
        <translation>Leer datos de la radio</translation>
    </message>
    <message>
        <source>Write data to radio</source>
        <translation>Escribir datos en la radio</translation>
    </message>
    <message>
        <source>Completion percentage:</source>
        <translation>Porcentaje completado:</translation>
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
        <translation>el disco está lleno.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>el disco es de solo lectura.</translation>
    </message>
    <message>
        <source>no permission to write there.</source>
        <translation>no hay permiso para escribir ahí.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>la carpeta no existe.</translation>
    </message>
    <message>
        <source>the name is too long.</source>
        <translation>el nombre es demasiado largo.</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>no se pudo escribir el archivo.</translation>
    </message>
</context>
</TS>
