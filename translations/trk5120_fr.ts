<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Abbreviation</name>
    <message>
        <source>Freq_CH: the display shows the channel number or the frequency</source>
        <translation>Freq_CH : l&apos;afficheur indique le numéro du canal ou la fréquence</translation>
    </message>
    <message>
        <source>+10KHz: the channel is used 10 kHz above its frequency</source>
        <translation>+10KHz : le canal est utilisé 10 kHz au-dessus de sa fréquence</translation>
    </message>
    <message>
        <source>NB/ANL: noise blanker and automatic noise limiter</source>
        <translation>NB/ANL : suppresseur de bruit et limiteur automatique de parasites</translation>
    </message>
    <message>
        <source>HI-CUT: cuts the high audio frequencies of the receiver</source>
        <translation>HI-CUT : coupe les fréquences audio aiguës du récepteur</translation>
    </message>
    <message>
        <source>RSSI: received signal strength; the fields are the meter readings (S1, S3, S5, S7, S9, S9+30 dB)</source>
        <translation>RSSI : intensité du signal reçu ; les champs sont les lectures du S-mètre (S1, S3, S5, S7, S9, S9+30 dB)</translation>
    </message>
    <message>
        <source>TOT: time-out timer, the longest one transmission may last</source>
        <translation>TOT : limiteur de durée d&apos;émission, durée maximale d&apos;une émission</translation>
    </message>
    <message>
        <source>INDIC: what the display indicates while transmitting</source>
        <translation>INDIC : ce que l&apos;afficheur indique pendant l&apos;émission</translation>
    </message>
    <message>
        <source>MIC: microphone gain</source>
        <translation>MIC : gain du microphone</translation>
    </message>
    <message>
        <source>ASQ: automatic squelch</source>
        <translation>ASQ : squelch automatique</translation>
    </message>
    <message>
        <source>NOG: noise gate, silences weak background noise</source>
        <translation>NOG : noise gate, atténue le faible bruit de fond</translation>
    </message>
    <message>
        <source>SCM: scan mode, how a scan stops and resumes</source>
        <translation>SCM : mode de balayage, comment un balayage s&apos;arrête et reprend</translation>
    </message>
    <message>
        <source>Fin: fine tuning (clarifier) on receive (R), transmit (T) or both (RT)</source>
        <translation>Fin : réglage fin (clarifier) en réception (R), en émission (T) ou les deux (RT)</translation>
    </message>
    <message>
        <source>EMG: emergency channel</source>
        <translation>EMG : canal d&apos;urgence</translation>
    </message>
    <message>
        <source>DW: dual watch, the radio listens on two channels</source>
        <translation>DW : double veille, la radio écoute deux canaux</translation>
    </message>
    <message>
        <source>CHX: channel number X</source>
        <translation>CHX : canal numéro X</translation>
    </message>
    <message>
        <source>REP: repeater shift of the transmit frequency (+ or -)</source>
        <translation>REP : décalage relais de la fréquence d&apos;émission (+ ou -)</translation>
    </message>
    <message>
        <source>BOT: DTMF code sent at the beginning of a transmission</source>
        <translation>BOT : code DTMF envoyé au début d&apos;une émission</translation>
    </message>
    <message>
        <source>EOT: DTMF code sent at the end of a transmission</source>
        <translation>EOT : code DTMF envoyé à la fin d&apos;une émission</translation>
    </message>
    <message>
        <source>CALL: DTMF code sent as a call</source>
        <translation>CALL : code DTMF envoyé comme appel</translation>
    </message>
    <message>
        <source>Call: DTMF code sent as a call</source>
        <translation>Call : code DTMF envoyé comme appel</translation>
    </message>
    <message>
        <source>TSQ: tone squelch, the QT tone or DQT code of the channel</source>
        <translation>TSQ : squelch à tonalité, la tonalité QT ou le code DQT du canal</translation>
    </message>
    <message>
        <source>ECHO: echo effect on the transmitted voice</source>
        <translation>ECHO : effet d&apos;écho sur la voix émise</translation>
    </message>
    <message>
        <source>BUSY: busy channel lockout, no transmission while the channel is in use</source>
        <translation>BUSY : verrouillage canal occupé, pas d&apos;émission tant que le canal est utilisé</translation>
    </message>
    <message>
        <source>SWR: standing wave ratio of the antenna</source>
        <translation>SWR : rapport d&apos;ondes stationnaires (ROS) de l&apos;antenne</translation>
    </message>
    <message>
        <source>DTMF: dual-tone multi-frequency signalling</source>
        <translation>DTMF : signalisation multifréquence à deux tonalités</translation>
    </message>
    <message>
        <source>DISP: display</source>
        <translation>DISP : affichage</translation>
    </message>
    <message>
        <source>LCD: the radio&apos;s display</source>
        <translation>LCD : l&apos;afficheur de la radio</translation>
    </message>
    <message>
        <source>RB: roger beep, the tones sent at the end of a transmission</source>
        <translation>RB : roger beep, les tonalités envoyées à la fin d&apos;une émission</translation>
    </message>
    <message>
        <source>Roger: roger beep sequence sent at the end of a transmission</source>
        <translation>Roger : séquence de roger beep envoyée à la fin d&apos;une émission</translation>
    </message>
    <message>
        <source>Tx: transmit</source>
        <translation>Tx : émission</translation>
    </message>
    <message>
        <source>CH: channel</source>
        <translation>CH : canal</translation>
    </message>
    <message>
        <source>CB: citizens band work mode</source>
        <translation>CB : mode de travail bande citoyenne</translation>
    </message>
    <message>
        <source>HF: high-frequency (10 m amateur) work mode</source>
        <translation>HF : mode de travail haute fréquence (radioamateur 10 m)</translation>
    </message>
    <message>
        <source>MEM: the memory channels M1 to M6</source>
        <translation>MEM : les canaux mémoire M1 à M6</translation>
    </message>
    <message>
        <source>FM: frequency modulation</source>
        <translation>FM : modulation de fréquence</translation>
    </message>
    <message>
        <source>AM: amplitude modulation</source>
        <translation>AM : modulation d&apos;amplitude</translation>
    </message>
    <message>
        <source>USB: upper sideband</source>
        <translation>USB : bande latérale supérieure</translation>
    </message>
    <message>
        <source>LSB: lower sideband</source>
        <translation>LSB : bande latérale inférieure</translation>
    </message>
    <message>
        <source>PA: public address, the radio drives an external loudspeaker</source>
        <translation>PA : sonorisation, la radio alimente un haut-parleur externe</translation>
    </message>
</context>
<context>
    <name>BackupText</name>
    <message>
        <source>new document</source>
        <translation>nouveau document</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>ouverture de %1</translation>
    </message>
    <message>
        <source>Initial Setting</source>
        <translation>Réglage initial</translation>
    </message>
    <message>
        <source>read from radio</source>
        <translation>lu depuis la radio</translation>
    </message>
    <message>
        <source>opening backup %1</source>
        <translation>ouverture de la sauvegarde %1</translation>
    </message>
    <message>
        <source>No port is chosen, so what the write changes on the radio cannot be shown.</source>
        <translation>Aucun port n&apos;est choisi : impossible d&apos;afficher ce que l&apos;écriture modifie dans la radio.</translation>
    </message>
    <message>
        <source>No read through %1 is known, so what the write changes on the radio cannot be shown.</source>
        <translation>Aucune lecture via %1 n&apos;est connue : impossible d&apos;afficher ce que l&apos;écriture modifie dans la radio.</translation>
    </message>
    <message>
        <source>%1 older backup(s) do not record the port they were read through and are not compared with.</source>
        <translation>%1 sauvegarde(s) plus ancienne(s) n&apos;indiquent pas le port de lecture et ne sont pas comparées.</translation>
    </message>
    <message>
        <source>The last read through %1, at %2, was of a %3 radio, not of a %4, so what the write changes cannot be shown.</source>
        <translation>La dernière lecture via %1, le %2, concernait une radio %3 et non %4 : impossible d&apos;afficher ce que l&apos;écriture modifie.</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read, so what the write changes cannot be shown.</source>
        <translation>La sauvegarde %1 ne peut pas être lue : impossible d&apos;afficher ce que l&apos;écriture modifie.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes nothing on the radio.</source>
        <translation>Par rapport à la lecture de %1 (sauvegarde %2), l&apos;écriture ne modifie rien dans la radio.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes on the radio:</source>
        <translation>Par rapport à la lecture de %1 (sauvegarde %2), l&apos;écriture modifie dans la radio :</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes nothing on the radio.</source>
        <translation>Par rapport à la lecture de %1 le %2 (sauvegarde %3), l&apos;écriture ne modifie rien dans la radio.</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes on the radio:</source>
        <translation>Par rapport à la lecture de %1 le %2 (sauvegarde %3), l&apos;écriture modifie dans la radio :</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>Sauve&amp;gardes...</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>What differs from the open document:</source>
        <translation>Différences avec le document ouvert :</translation>
    </message>
    <message>
        <source>The backup holds what the open document holds.</source>
        <translation>La sauvegarde contient la même chose que le document ouvert.</translation>
    </message>
    <message>
        <source>No backups yet: every read from a radio is kept here.</source>
        <translation>Aucune sauvegarde pour l&apos;instant : chaque lecture d&apos;une radio est conservée ici.</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <source>%1 is not a radio image: it holds %2 bytes, an image holds 16384.</source>
        <translation>%1 n&apos;est pas une image de radio : il contient %2 octets, une image en contient 16384.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a radio image.</source>
        <translation>%1 est un dossier, pas une image de radio.</translation>
    </message>
    <message>
        <source>%1 is not a file, so it cannot be a radio image.</source>
        <translation>%1 n&apos;est pas un fichier, ce ne peut donc pas être une image de radio.</translation>
    </message>
    <message>
        <source>Delete %1 backup(s)? They cannot be brought back.</source>
        <translation>Supprimer %1 sauvegarde(s) ? Elles ne pourront pas être récupérées.</translation>
    </message>
    <message>
        <source>These backups could not be deleted:</source>
        <translation>Ces sauvegardes n&apos;ont pas pu être supprimées :</translation>
    </message>
    <message>
        <source>Radio image</source>
        <translation>Image de la radio</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Afficher les détails...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Masquer les détails...</translation>
    </message>
</context>
<context>
    <name>Cap</name>
    <message>
        <source>Data File</source>
        <translation>Fichier de données</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Port de communication</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Language Setup</source>
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <source>Language Mode</source>
        <translation>Mode de langue</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
</context>
<context>
    <name>ChannelText</name>
    <message>
        <source>Channel Information</source>
        <translation>Informations des canaux</translation>
    </message>
    <message>
        <source>Select CB/HF</source>
        <translation>Choisir CB/HF</translation>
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
        <translation>Bande</translation>
    </message>
    <message>
        <source>Work Group</source>
        <translation>Groupe de travail</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>N° canal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>heading of the channel grid&apos;s frequency column</comment>
        <translation>Fréquence</translation>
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
        <translation>Balayage</translation>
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
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajout</translation>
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
        <translation>Canal EMG</translation>
    </message>
    <message>
        <source>DW CHX</source>
        <translation>Canal DW</translation>
    </message>
    <message>
        <source>Group Valid</source>
        <translation>Groupe valide</translation>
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
        <translation>&amp;Thème</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>Roger beep chart</source>
        <translation>Graphique du roger beep</translation>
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
        <translation>Étape %1 : %2 Hz pendant %3 ms</translation>
    </message>
    <message>
        <source>Step %1: pause of %3 ms</source>
        <translation>Étape %1 : pause de %3 ms</translation>
    </message>
    <message>
        <source>No tone in this sequence</source>
        <translation>Aucune tonalité dans cette séquence</translation>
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
        <translation>tonalité %1 Hz</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>no tone</source>
        <translation>sans tonalité</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Stored values without an item in the lists (shown, drawn and played as the lists show them): %1</source>
        <translation>Valeurs enregistrées sans élément dans les listes (affichées, tracées et jouées comme les listes les montrent) : %1</translation>
    </message>
    <message>
        <source>Recycle %1</source>
        <translation>Répétitions %1</translation>
    </message>
    <message>
        <source>Inter Time %1 ms</source>
        <translation>Intervalle %1 ms</translation>
    </message>
    <message>
        <source>step %1 length %2 ms</source>
        <translation>étape %1 durée %2 ms</translation>
    </message>
    <message>
        <source>step %1 frequency %2 Hz</source>
        <translation>étape %1 fréquence %2 Hz</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Fichiers récents</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has been taken off the recent files.</source>
        <translation>%1 n&apos;existe plus ; il a été retiré des fichiers récents.</translation>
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
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>Mode de travail</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>utilisé</translation>
    </message>
    <message>
        <source>encode tone</source>
        <translation>tonalité d&apos;encodage</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Work CHX</source>
        <translation>Canal de travail</translation>
    </message>
    <message>
        <source>MEM CHX</source>
        <translation>Canal MEM</translation>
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
        <translation>Mode de travail valide</translation>
    </message>
    <message>
        <source>Option work mode</source>
        <translation>Mode de travail optionnel</translation>
    </message>
    <message>
        <source>VOX</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>Channel mode</source>
        <translation>Mode canal</translation>
    </message>
    <message>
        <source>MEM menu</source>
        <translation>Menu MEM</translation>
    </message>
    <message>
        <source>Menu page</source>
        <translation>Page de menu</translation>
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
        <translation>Roger beep %1 étape %2</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Model short name</source>
        <translation>Nom court du modèle</translation>
    </message>
    <message>
        <source>Model code</source>
        <translation>Code du modèle</translation>
    </message>
    <message>
        <source>Model kind</source>
        <translation>Type de modèle</translation>
    </message>
    <message>
        <source>Model band</source>
        <translation>Bande du modèle</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version du logiciel</translation>
    </message>
</context>
<context>
    <name>EditText</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>frequency of %1</source>
        <translation>fréquence de %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>work mode</source>
        <translation>mode de travail</translation>
    </message>
    <message>
        <source>Work Group of %1</source>
        <translation>Groupe de travail de %1</translation>
    </message>
    <message>
        <source>DTMF %1</source>
        <translation>DTMF %1</translation>
    </message>
    <message>
        <source>roger beep %1 step %2</source>
        <translation>roger beep %1 étape %2</translation>
    </message>
    <message>
        <source>%1 of roger beep %2</source>
        <translation>%1 du roger beep %2</translation>
    </message>
    <message>
        <source>roger beep %1 as its lists show it</source>
        <translation>roger beep %1 tel que ses listes le montrent</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>E&amp;xporter les canaux...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>&amp;Importer les canaux...</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Liste des canaux</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Mode de travail</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of a channel list import, %1 the file</comment>
        <translation>import de %1</translation>
    </message>
    <message>
        <source>The channels were not imported:</source>
        <translation>Les canaux n&apos;ont pas été importés :</translation>
    </message>
    <message>
        <source>line %1, column %2 (%3): %4</source>
        <translation>ligne %1, colonne %2 (%3) : %4</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>the file has no header line</source>
        <translation>le fichier n&apos;a pas de ligne d&apos;en-tête</translation>
    </message>
    <message>
        <source>the file names no channels</source>
        <translation>le fichier ne nomme aucun canal</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>la colonne &quot;%1&quot; est absente</translation>
    </message>
    <message>
        <source>unknown column</source>
        <translation>colonne inconnue</translation>
    </message>
    <message>
        <source>the column appears twice</source>
        <translation>la colonne apparaît deux fois</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>une cellule entre guillemets n&apos;est pas fermée</translation>
    </message>
    <message>
        <source>more cells than the header names</source>
        <translation>plus de cellules que l&apos;en-tête n&apos;en nomme</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; n&apos;est pas un mode de travail (CB ou HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a group of %2</source>
        <translation>&quot;%1&quot; n&apos;est pas un groupe de %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel name (1..40, M1..M6)</source>
        <translation>&quot;%1&quot; n&apos;est pas un nom de canal (1..40, M1..M6)</translation>
    </message>
    <message>
        <source>the memory view holds only M1..M6</source>
        <translation>la vue mémoire ne contient que M1..M6</translation>
    </message>
    <message>
        <source>channel %1 is given twice in this group (first in line %2)</source>
        <translation>le canal %1 figure deux fois dans ce groupe (d&apos;abord à la ligne %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; n&apos;est pas une fréquence</translation>
    </message>
    <message>
        <source>%1 is outside the band %2</source>
        <translation>%1 est hors de la bande %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot; n&apos;est pas l&apos;une des valeurs : %2</translation>
    </message>
    <message>
        <source>group %1 of %2 would hold no numbered channel</source>
        <translation>le groupe %1 de %2 n&apos;aurait aucun canal numéroté</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, more than any channel list: it was not read.</source>
        <translation>Le fichier dépasse %1 Mio, plus que toute liste de canaux : il n&apos;a pas été lu.</translation>
    </message>
</context>
<context>
    <name>FeatureText</name>
    <message>
        <source>Optional Features</source>
        <translation>Fonctions optionnelles</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>TOT</translation>
    </message>
    <message>
        <source>INDIC</source>
        <translation>Affichage Tx</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>ASQ Level</source>
        <translation>Niveau ASQ</translation>
    </message>
    <message>
        <source>NOG</source>
        <translation>NOG</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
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
        <translation>Bip</translation>
    </message>
    <message>
        <source>SWR Protect</source>
        <translation>Protection ROS</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Battery Voltage Protect</source>
        <translation>Protection tension batterie</translation>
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
        <translation>Canal public</translation>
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
        <translation>Affichage fréquence Tx</translation>
    </message>
    <message>
        <source>SWR LCD Display</source>
        <translation>Affichage ROS sur LCD</translation>
    </message>
    <message>
        <source>TOT Remain Time Display</source>
        <translation>Affichage temps TOT restant</translation>
    </message>
    <message>
        <source>Battery Voltage Display</source>
        <translation>Affichage tension batterie</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Squelch Scan</source>
        <translation>Balayage squelch</translation>
    </message>
    <message>
        <source>Time Scan</source>
        <translation>Balayage temporisé</translation>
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
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>Décodage</translation>
    </message>
    <message>
        <source>Autodial Memory</source>
        <translation>Mémoire de numérotation</translation>
    </message>
    <message>
        <source>DTMF Send Time[ms]</source>
        <translation>Durée d&apos;envoi DTMF[ms]</translation>
    </message>
    <message>
        <source>First Digit Time[ms]</source>
        <translation>Durée 1er chiffre[ms]</translation>
    </message>
    <message>
        <source>First Digit Delay[ms]</source>
        <translation>Délai 1er chiffre[ms]</translation>
    </message>
    <message>
        <source>* and # Tone[ms]</source>
        <translation>Tonalité * et #[ms]</translation>
    </message>
    <message>
        <source>D Code Assignment</source>
        <translation>Affectation code D</translation>
    </message>
    <message>
        <source>DTMF DISP</source>
        <translation>DTMF DISP</translation>
    </message>
    <message>
        <source>D Code</source>
        <translation>Code D</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>No sound device was found: the tones are played silently.</source>
        <translation>Aucun périphérique audio trouvé : les tonalités sont jouées en silence.</translation>
    </message>
    <message>
        <source>The MH5120 sends DTMF codes but does not decode them: there is nothing to set here.</source>
        <translation>Le MH5120 envoie des codes DTMF mais ne les décode pas : il n&apos;y a rien à régler ici.</translation>
    </message>
</context>
<context>
    <name>FleetMsg</name>
    <message>
        <source>Written.</source>
        <translation>Écrit.</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>Lu.</translation>
    </message>
    <message>
        <source>The radio does not answer.</source>
        <translation>La radio ne répond pas.</translation>
    </message>
    <message>
        <source>Firmware %1 is not compatible with this program.</source>
        <translation>Le firmware %1 n&apos;est pas compatible avec ce programme.</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios...</source>
        <translation>Écrire dans &amp;plusieurs radios...</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>Écrire dans plusieurs radios</translation>
    </message>
    <message>
        <source>&amp;Ports to write (the same configuration goes to every ticked port):</source>
        <translation>&amp;Ports à écrire (la même configuration va à chaque port coché) :</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>Aucun port série trouvé.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&amp;Record:</source>
        <translation>&amp;Journal :</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>&amp;Choisir...</translation>
    </message>
    <message>
        <source>Record (*.csv)</source>
        <translation>Journal (*.csv)</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no record file chosen</comment>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>F&amp;ermer</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Écriture</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>%1 of %2 radio(s) written.</source>
        <translation>%1 radio(s) sur %2 écrite(s).</translation>
    </message>
    <message>
        <source>The record %1 could not be written.</source>
        <translation>Le journal %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Tick at least one port.</source>
        <translation>Cochez au moins un port.</translation>
    </message>
    <message>
        <source>The data file pair could not be saved.</source>
        <translation>La paire de fichiers de données n&apos;a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>ForeignText</name>
    <message>
        <source>CHIRP channel list</source>
        <translation>Liste de canaux CHIRP</translation>
    </message>
    <message>
        <source>RT Systems channel list</source>
        <translation>Liste de canaux RT Systems</translation>
    </message>
    <message>
        <source>spreadsheet</source>
        <translation>tableur</translation>
    </message>
    <message>
        <source>The file holds no header line.</source>
        <translation>Le fichier n&apos;a pas de ligne d&apos;en-tête.</translation>
    </message>
    <message>
        <source>The file holds no channel.</source>
        <translation>Le fichier ne contient aucun canal.</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed</source>
        <translation>ligne %1 : un guillemet n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>The columns (%1) are of no format this program knows: say which column gives what.</source>
        <translation>Les colonnes (%1) ne sont d&apos;aucun format connu de ce programme : indiquez ce que donne chaque colonne.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIELD=COLUMN</source>
        <translation>&quot;%1&quot; n&apos;est pas CHAMP=COLONNE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no field (fields: %2)</source>
        <translation>&quot;%1&quot; n&apos;est pas un champ (champs : %2)</translation>
    </message>
    <message>
        <source>the file has no column &quot;%1&quot; (columns: %2)</source>
        <translation>le fichier n&apos;a pas de colonne &quot;%1&quot; (colonnes : %2)</translation>
    </message>
    <message>
        <source>no column gives the frequency</source>
        <translation>aucune colonne ne donne la fréquence</translation>
    </message>
    <message>
        <source>%1 into %2 group %3:</source>
        <translation>%1 vers %2 groupe %3 :</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, taken as it stood</source>
        <translation>ligne %1 (%2) : canal %3, %4 MHz, repris tel quel</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, changed to fit: %5</source>
        <translation>ligne %1 (%2) : canal %3, %4 MHz, adapté : %5</translation>
    </message>
    <message>
        <source>line %1 (%2): left out: %3</source>
        <translation>ligne %1 (%2) : omis : %3</translation>
    </message>
    <message>
        <source>location %1</source>
        <translation>emplacement %1</translation>
    </message>
    <message>
        <source>%1 taken as FM</source>
        <translation>%1 repris comme FM</translation>
    </message>
    <message>
        <source>%1 taken as AM</source>
        <translation>%1 repris comme AM</translation>
    </message>
    <message>
        <source>%1 is not enabled in the radio, %2 taken</source>
        <translation>%1 n&apos;est pas activé dans la radio, %2 retenu</translation>
    </message>
    <message>
        <source>tone %1 Hz rounded to the radio&apos;s %2</source>
        <translation>tonalité %1 Hz arrondie à %2 de la radio</translation>
    </message>
    <message>
        <source>tone %1 sent on transmit only taken as TSQ %1 (the radio keeps one tone per channel): the channel also stays silent until a signal carries %1</source>
        <translation>tonalité %1 envoyée en émission seulement reprise comme TSQ %1 (la radio garde une tonalité par canal) : le canal reste aussi muet tant qu&apos;un signal ne porte pas %1</translation>
    </message>
    <message>
        <source>frequency %1 MHz put on the radio&apos;s 100 Hz raster: %2 MHz</source>
        <translation>fréquence %1 MHz placée sur le pas de 100 Hz de la radio : %2 MHz</translation>
    </message>
    <message>
        <source>repeater shift %1 MHz taken as the radio&apos;s Tx Offset %2 MHz</source>
        <translation>décalage relais %1 MHz repris comme Tx Offset %2 MHz de la radio</translation>
    </message>
    <message>
        <source>split transmit frequency taken as the repeater shift</source>
        <translation>fréquence d&apos;émission séparée reprise comme décalage relais</translation>
    </message>
    <message>
        <source>priority scan taken as scan</source>
        <translation>balayage prioritaire repris comme balayage</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; not stored (the radio keeps no channel names)</source>
        <translation>nom &quot;%1&quot; non enregistré (la radio ne garde pas de noms de canaux)</translation>
    </message>
    <message>
        <source>power %1 not stored (the radio keeps no power per channel)</source>
        <translation>puissance %1 non enregistrée (la radio ne garde pas de puissance par canal)</translation>
    </message>
    <message>
        <source>location %1 does not fit, the next free channel taken</source>
        <translation>l&apos;emplacement %1 ne convient pas, le canal libre suivant est pris</translation>
    </message>
    <message>
        <source>location %1 is held by an earlier row, the next free channel taken</source>
        <translation>l&apos;emplacement %1 est occupé par une ligne précédente, le canal libre suivant est pris</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2</source>
        <translation>%1 MHz est hors de la bande %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; n&apos;est pas une fréquence</translation>
    </message>
    <message>
        <source>the radio has no %1</source>
        <translation>la radio n&apos;a pas de %1</translation>
    </message>
    <message>
        <source>none of FM, AM, USB and LSB is enabled in the radio</source>
        <translation>aucun des modes FM, AM, USB et LSB n&apos;est activé dans la radio</translation>
    </message>
    <message>
        <source>split transmit frequency %1 MHz the radio cannot hold</source>
        <translation>fréquence d&apos;émission séparée %1 MHz que la radio ne peut pas garder</translation>
    </message>
    <message>
        <source>a channel without transmit the radio cannot hold</source>
        <translation>un canal sans émission que la radio ne peut pas garder</translation>
    </message>
    <message>
        <source>cross tone %1 the radio cannot hold</source>
        <translation>tonalité croisée %1 que la radio ne peut pas garder</translation>
    </message>
    <message>
        <source>tone mode %1 the radio cannot hold</source>
        <translation>mode de tonalité %1 que la radio ne peut pas garder</translation>
    </message>
    <message>
        <source>DCS polarity %1 the radio lacks (normal only)</source>
        <translation>polarité DCS %1 absente de la radio (normale seulement)</translation>
    </message>
    <message>
        <source>DCS code %1 the radio lacks</source>
        <translation>code DCS %1 absent de la radio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone</source>
        <translation>&quot;%1&quot; n&apos;est pas une tonalité</translation>
    </message>
    <message>
        <source>group %1 has no free channel left</source>
        <translation>le groupe %1 n&apos;a plus de canal libre</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not understood</source>
        <translation>%1 &quot;%2&quot; n&apos;est pas compris</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns (a decimal comma in a comma-separated file needs quotes)</source>
        <translation>%1 cellules alors que l&apos;en-tête a %2 colonnes (une virgule décimale dans un fichier séparé par des virgules doit être entre guillemets)</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns: values past the last column</source>
        <translation>%1 cellules alors que l&apos;en-tête a %2 colonnes : valeurs au-delà de la dernière colonne</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>commentaire</translation>
    </message>
    <message>
        <source>repeater shift %1 is larger than the radio&apos;s largest Tx Offset, %2 MHz</source>
        <translation>le décalage relais %1 dépasse le plus grand Tx Offset de la radio, %2 MHz</translation>
    </message>
    <message>
        <source>%1 taken as they stood, %2 changed to fit, %3 left out</source>
        <translation>%1 repris tels quels, %2 adaptés, %3 omis</translation>
    </message>
    <message>
        <source>The file&apos;s channels replace the group&apos;s numbered channels (it holds %1 now); its memory channels stay unless the file names them.</source>
        <translation>Les canaux du fichier remplacent les canaux numérotés du groupe (il en contient %1 actuellement) ; ses canaux mémoire restent sauf si le fichier les nomme.</translation>
    </message>
    <message>
        <source>No channel of the file can be taken.</source>
        <translation>Aucun canal du fichier ne peut être repris.</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of an import from another program, %1 the file</comment>
        <translation>import de %1</translation>
    </message>
    <message>
        <source>The report holds changes or omissions; --accept-changes imports all the same.</source>
        <translation>Le rapport contient des modifications ou des omissions ; --accept-changes importe malgré tout.</translation>
    </message>
    <message>
        <source>%1 group %2 as a CHIRP channel list, location = channel number (M1..M6 at 41..46):</source>
        <translation>%1 groupe %2 en liste de canaux CHIRP, emplacement = numéro de canal (M1..M6 en 41..46) :</translation>
    </message>
    <message>
        <source>%1, every group as a CHIRP channel list, numbered on: group A at locations 1..46, B at 47..92, and so on (channel number + 46 per group before it):</source>
        <translation>%1, chaque groupe en liste de canaux CHIRP, numérotés à la suite : groupe A aux emplacements 1..46, B en 47..92, et ainsi de suite (numéro de canal + 46 par groupe précédent) :</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4, %5 MHz</source>
        <translation>emplacement %1 : %2 %3, canal %4, %5 MHz</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4: %5 not written (CHIRP has no field for it)</source>
        <translation>emplacement %1 : %2 %3, canal %4 : %5 non écrit (CHIRP n&apos;a pas de champ pour cela)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: left out: %4</source>
        <translation>%1 %2, canal %3 : omis : %4</translation>
    </message>
    <message>
        <source>PA is no radio channel</source>
        <translation>PA n&apos;est pas un canal radio</translation>
    </message>
    <message>
        <source>no readable frequency</source>
        <translation>aucune fréquence lisible</translation>
    </message>
    <message>
        <source>roger beep %1</source>
        <translation>roger beep %1</translation>
    </message>
    <message>
        <source>DTMF codes</source>
        <translation>codes DTMF</translation>
    </message>
    <message>
        <source>public channel</source>
        <translation>canal public</translation>
    </message>
    <message>
        <source>switches %1</source>
        <translation>commutateurs %1</translation>
    </message>
    <message>
        <source>%1 written, %2 left out</source>
        <translation>%1 écrits, %2 omis</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>Importer les canaux</translation>
    </message>
    <message>
        <source>Column Mapping</source>
        <translation>Correspondance des colonnes</translation>
    </message>
    <message>
        <source>Which column of %1 gives what:</source>
        <translation>Quelle colonne de %1 donne quoi :</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>(non utilisée)</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Emplacement</translation>
    </message>
    <message>
        <source>&amp;Frequency (MHz)</source>
        <translation>&amp;Fréquence (MHz)</translation>
    </message>
    <message>
        <source>&amp;Duplex (+, -, split)</source>
        <translation>&amp;Duplex (+, -, split)</translation>
    </message>
    <message>
        <source>&amp;Offset (MHz)</source>
        <translation>Déc&amp;alage (MHz)</translation>
    </message>
    <message>
        <source>&amp;Transmit frequency (MHz)</source>
        <translation>Fréquence d&apos;&amp;émission (MHz)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>Tone (&amp;Hz)</source>
        <translation>Tonalité (&amp;Hz)</translation>
    </message>
    <message>
        <source>D&amp;CS code</source>
        <translation>Code D&amp;CS</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>&amp;Puissance</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>Mode de &amp;travail :</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>&amp;Groupe :</translation>
    </message>
    <message>
        <source>&amp;Report (nothing changes before OK):</source>
        <translation>&amp;Rapport (rien ne change avant OK) :</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Exporter les canaux</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
    <message>
        <source>This program&apos;s channel list (every group)</source>
        <translation>Liste de canaux de ce programme (tous les groupes)</translation>
    </message>
    <message>
        <source>All groups, numbered in turn</source>
        <translation>Tous les groupes, numérotés à la suite</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <source>Allowed: %1</source>
        <translation>Autorisé : %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Monter (&amp;Haut)</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Descendre (&amp;Bas)</translation>
    </message>
    <message>
        <source>&amp;Insert Channel</source>
        <translation>&amp;Insérer un canal</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>&amp;Trier par fréquence</translation>
    </message>
    <message>
        <source>delete channels of %1</source>
        <translation>supprimer des canaux de %1</translation>
    </message>
    <message>
        <source>cut channels of %1</source>
        <translation>couper des canaux de %1</translation>
    </message>
    <message>
        <source>paste into %1</source>
        <translation>coller dans %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>déplacer %1</translation>
    </message>
    <message>
        <source>insert at %1</source>
        <translation>insérer en %1</translation>
    </message>
    <message>
        <source>sort %1 by frequency</source>
        <translation>trier %1 par fréquence</translation>
    </message>
    <message>
        <source>%1 of %2 channels of %3</source>
        <translation>%1 de %2 canaux de %3</translation>
    </message>
    <message>
        <source>The paste replaces %1 existing channels. Continue?</source>
        <translation>Le collage remplace %1 canaux existants. Continuer ?</translation>
    </message>
    <message>
        <source>The clipboard holds no channel rows.</source>
        <translation>Le presse-papiers ne contient aucune ligne de canal.</translation>
    </message>
    <message>
        <source>The rows do not fit: the last channel is %1.</source>
        <translation>Les lignes ne tiennent pas : le dernier canal est %1.</translation>
    </message>
    <message>
        <source>The last channel of the group is in use: no channel can move down.</source>
        <translation>Le dernier canal du groupe est utilisé : aucun canal ne peut descendre.</translation>
    </message>
    <message>
        <source>Roger &amp;Beep</source>
        <translation>Roger &amp;beep</translation>
    </message>
    <message>
        <source>Cl&amp;ose Window</source>
        <translation>Fe&amp;rmer la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Print Channel List...</source>
        <translation>Im&amp;primer la liste des canaux...</translation>
    </message>
    <message>
        <source>Export Channel List as P&amp;DF...</source>
        <translation>Exporter la liste des canaux en P&amp;DF...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>No group is valid: there are no channels to list.</source>
        <translation>Aucun groupe n&apos;est valide : il n&apos;y a aucun canal à lister.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Groups to list:</source>
        <translation>Groupes à lister :</translation>
    </message>
    <message>
        <source>Groups &amp;changed from a new document (%1)</source>
        <translation>Groupes &amp;modifiés par rapport à un nouveau document (%1)</translation>
    </message>
    <message>
        <source>The c&amp;urrent group: %1</source>
        <translation>Le groupe co&amp;urant : %1</translation>
    </message>
    <message>
        <source>&amp;All valid groups (%1)</source>
        <translation>&amp;Tous les groupes valides (%1)</translation>
    </message>
    <message>
        <source>No group has a channel other than a new document&apos;s: there are no channels to list.</source>
        <translation>Aucun groupe n&apos;a de canal différent de ceux d&apos;un nouveau document : il n&apos;y a aucun canal à lister.</translation>
    </message>
    <message>
        <source>Channel list saved as %1</source>
        <translation>Liste des canaux enregistrée sous %1</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; sent to the printer %2</source>
        <translation>Liste des canaux &quot;%1&quot; envoyée à l&apos;imprimante %2</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; printed to the file %2</source>
        <translation>Liste des canaux &quot;%1&quot; imprimée dans le fichier %2</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels</source>
        <translation>Co&amp;pier les canaux</translation>
    </message>
    <message>
        <source>Cu&amp;t Channels</source>
        <translation>Cou&amp;per les canaux</translation>
    </message>
    <message>
        <source>P&amp;aste Channels</source>
        <translation>Co&amp;ller les canaux</translation>
    </message>
    <message>
        <source>De&amp;lete Channels</source>
        <translation>Supprimer &amp;les canaux</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
</context>
<context>
    <name>LinkMsg</name>
    <message>
        <source>The communication port was lost. The operation was not completed.</source>
        <translation>Le port de communication a été perdu. L&apos;opération n&apos;a pas été terminée.</translation>
    </message>
    <message>
        <source>The corresponding software version could not be started.</source>
        <translation>La version correspondante du logiciel n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>Add your user to the group &apos;%1&apos; (sudo usermod -aG %1 $USER) and log in again.</source>
        <translation>Ajoutez votre utilisateur au groupe &apos;%1&apos; (sudo usermod -aG %1 $USER) et reconnectez-vous.</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again, or write back the backup of its last read through %2 at %3:
%1</source>
        <translation>La radio est à moitié écrite : elle contient maintenant une partie de cette configuration et une partie de ce qu&apos;elle contenait avant, et peut ne pas fonctionner correctement. Écrivez-y à nouveau la configuration, ou réécrivez la sauvegarde de sa dernière lecture via %2 le %3 :
%1</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again. No backup of a read through %1 is known to bring back what it held.</source>
        <translation>La radio est à moitié écrite : elle contient maintenant une partie de cette configuration et une partie de ce qu&apos;elle contenait avant, et peut ne pas fonctionner correctement. Écrivez-y à nouveau la configuration. Aucune sauvegarde d&apos;une lecture via %1 n&apos;est connue pour restaurer son contenu précédent.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Channel Information</source>
        <translation>Informations des &amp;canaux</translation>
    </message>
    <message>
        <source>&amp;Option Features</source>
        <translation>Fonctions &amp;optionnelles</translation>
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
        <translation>&amp;Programmation</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>&amp;Lire la radio</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>É&amp;crire dans la radio</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Communication Port</source>
        <translation>Port de &amp;communication</translation>
    </message>
    <message>
        <source>&amp;Language Setup</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Tree &amp;View</source>
        <translation>&amp;Arborescence</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>Close All &amp;Windows</source>
        <translation>Fermer toutes les &amp;fenêtres</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;About TRK5120</source>
        <translation>À &amp;propos de TRK5120</translation>
    </message>
    <message>
        <source>&amp;Initial Setting</source>
        <translation>Réglage &amp;initial</translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>&amp;Merge Channels From...</source>
        <translation>&amp;Fusionner des canaux depuis...</translation>
    </message>
    <message>
        <source>Merge Channels</source>
        <translation>Fusionner des canaux</translation>
    </message>
    <message>
        <source>merge of channels from %1</source>
        <translation>fusion de canaux depuis %1</translation>
    </message>
    <message>
        <source>data file %1</source>
        <translation>fichier de données %1</translation>
    </message>
    <message>
        <source>backup of %1 (%2 %3)</source>
        <translation>sauvegarde de %1 (%2 %3)</translation>
    </message>
    <message>
        <source>memory image %1</source>
        <translation>image mémoire %1</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>&amp;Source :</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>&amp;Fichier...</translation>
    </message>
    <message>
        <source>Data File or Memory Image (*.dat *.img)</source>
        <translation>Fichier de données ou image mémoire (*.dat *.img)</translation>
    </message>
    <message>
        <source>Source &amp;work mode:</source>
        <translation>&amp;Mode source :</translation>
    </message>
    <message>
        <source>Source grou&amp;p:</source>
        <translation>Grou&amp;pe source :</translation>
    </message>
    <message>
        <source>Into &amp;group:</source>
        <translation>Dans le &amp;groupe :</translation>
    </message>
    <message>
        <source>Where a channel number is taken:</source>
        <translation>Lorsqu&apos;un numéro de canal est pris :</translation>
    </message>
    <message>
        <source>S&amp;kip the channel</source>
        <translation>&amp;Ignorer le canal</translation>
    </message>
    <message>
        <source>&amp;Replace the channel there</source>
        <translation>&amp;Remplacer le canal existant</translation>
    </message>
    <message>
        <source>Use the &amp;next free number</source>
        <translation>Utiliser le &amp;numéro libre suivant</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>Choose a data file, a backup or a memory image to merge from.</source>
        <translation>Choisissez un fichier de données, une sauvegarde ou une image mémoire à fusionner.</translation>
    </message>
    <message>
        <source>From %1, %2 %3 into %2 %4:</source>
        <translation>Depuis %1, %2 %3 vers %2 %4 :</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: taken</source>
        <translation>canal %1, %2 MHz : repris</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: replaced the channel there</source>
        <translation>canal %1, %2 MHz : a remplacé le canal existant</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: renumbered to %3</source>
        <translation>canal %1, %2 MHz : renuméroté en %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, the number is taken</source>
        <translation>canal %1, %2 MHz : ignoré, le numéro est pris</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, no free number is left</source>
        <translation>canal %1, %2 MHz : ignoré, aucun numéro libre ne reste</translation>
    </message>
    <message>
        <source>channel %1: skipped, it holds no frequency</source>
        <translation>canal %1 : ignoré, il ne contient aucune fréquence</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, outside the band %3</source>
        <translation>canal %1, %2 MHz : ignoré, hors de la bande %3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, none of FM, AM, USB and LSB is enabled</source>
        <translation>canal %1, %2 MHz : ignoré, aucun des modes FM, AM, USB et LSB n&apos;est activé</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): carried over as code %3</source>
        <translation>code DTMF %1 (%2) : repris comme code %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): the same code is already code %3</source>
        <translation>code DTMF %1 (%2) : le même code est déjà le code %3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): no free code memory, the references are cleared</source>
        <translation>code DTMF %1 (%2) : aucune mémoire de code libre, les références sont effacées</translation>
    </message>
    <message>
        <source>DTMF code %1: empty in the source, the references are cleared</source>
        <translation>code DTMF %1 : vide dans la source, les références sont effacées</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: carried over as sequence %2</source>
        <translation>séquence de roger beep %1 : reprise comme séquence %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: the same sequence is already sequence %2</source>
        <translation>séquence de roger beep %1 : la même séquence est déjà la séquence %2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: no free sequence, the references are cleared</source>
        <translation>séquence de roger beep %1 : aucune séquence libre, les références sont effacées</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: not defined in the source, the references are cleared</source>
        <translation>séquence de roger beep %1 : non définie dans la source, les références sont effacées</translation>
    </message>
    <message>
        <source>%1 taken, %2 replaced, %3 renumbered, %4 skipped</source>
        <translation>%1 repris, %2 remplacés, %3 renumérotés, %4 ignorés</translation>
    </message>
    <message>
        <source>No channel was merged.</source>
        <translation>Aucun canal n&apos;a été fusionné.</translation>
    </message>
    <message>
        <source>%1 is a data file of version %2, which this program does not merge.</source>
        <translation>%1 est un fichier de données de version %2, que ce programme ne fusionne pas.</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>All data will be cleared.</source>
        <translation>Toutes les données seront effacées.</translation>
    </message>
    <message>
        <source>file error.</source>
        <translation>erreur de fichier.</translation>
    </message>
    <message>
        <source>Cannot Open Communication Port.</source>
        <translation>Impossible d&apos;ouvrir le port de communication.</translation>
    </message>
    <message>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Lire les données de la radio.<byte value="xd"/>
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>Écrire les données dans la radio.<byte value="xd"/>
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>File has been modify,save it now?</source>
        <translation>Le fichier a été modifié. L&apos;enregistrer maintenant ?</translation>
    </message>
    <message>
        <source>file will be Overwrite,Continue?</source>
        <translation>Le fichier sera écrasé. Continuer ?</translation>
    </message>
    <message>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>Vérifiez la connexion. Réessayer ou annuler ?</translation>
    </message>
    <message>
        <source>Read Data Completed.</source>
        <translation>Lecture des données terminée.</translation>
    </message>
    <message>
        <source>Write Data Completed.</source>
        <translation>Écriture des données terminée.</translation>
    </message>
    <message>
        <source>Model type is wrong.</source>
        <translation>Le type de modèle est incorrect.</translation>
    </message>
    <message>
        <source>Frequency is out of range.</source>
        <translation>La fréquence est hors plage.</translation>
    </message>
    <message>
        <source>Firmware version is</source>
        <translation>La version du firmware est</translation>
    </message>
    <message>
        <source>programming software is</source>
        <translation>Le logiciel de programmation est</translation>
    </message>
    <message>
        <source>DataFile version is</source>
        <translation>La version du fichier de données est</translation>
    </message>
    <message>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>Version incompatible. Cela peut provoquer des erreurs inconnues. Démarrer la version correspondante du logiciel ?</translation>
    </message>
    <message>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>Impossible de démarrer le logiciel. Cette version n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Unknown version Of DataFile!</source>
        <translation>Version du fichier de données inconnue !</translation>
    </message>
</context>
<context>
    <name>OnAirText</name>
    <message>
        <source>%1, transmits %2</source>
        <translation>%1, émet %2</translation>
    </message>
    <message>
        <source>transmits %1 MHz</source>
        <translation>émet %1 MHz</translation>
    </message>
    <message>
        <source>the radio keeps its DTMF codes there, not channels</source>
        <translation>la radio y garde ses codes DTMF, pas des canaux</translation>
    </message>
    <message>
        <source>a memory channel of group %1: the radio holds it, the MEM view shows only group A&apos;s</source>
        <translation>un canal mémoire du groupe %1 : la radio le garde, la vue MEM n&apos;affiche que ceux du groupe A</translation>
    </message>
    <message>
        <source>Tx Offset %1 -&gt; %2 MHz</source>
        <translation>Tx Offset %1 -&gt; %2 MHz</translation>
    </message>
    <message>
        <source>it also moves the transmit frequency of %1 REP channel(s) elsewhere</source>
        <translation>cela déplace aussi la fréquence d&apos;émission de %1 canal(aux) REP ailleurs</translation>
    </message>
    <message>
        <source>needs Tx Offset %1 MHz, the radio keeps %2 MHz</source>
        <translation>nécessite un Tx Offset de %1 MHz, la radio garde %2 MHz</translation>
    </message>
    <message>
        <source>Set the radio&apos;s T&amp;x Offset to %1 MHz</source>
        <translation>Régler le T&amp;x Offset de la radio sur %1 MHz</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>%1 %2, channel %3 left out: %4</source>
        <translation>%1 %2, canal %3 omis : %4</translation>
    </message>
</context>
<context>
    <name>PairText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>c&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>this is not a regular file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>no version code (V and three digits) in its first four bytes.</source>
        <translation>aucun code de version (V et trois chiffres) dans ses quatre premiers octets.</translation>
    </message>
    <message>
        <source>an image must be 16,384 bytes and this file has %1.</source>
        <translation>une image doit faire 16384 octets et ce fichier en a %1.</translation>
    </message>
    <message>
        <source>a data file must be 1,344 bytes and this file has %1.</source>
        <translation>un fichier de données doit faire 1344 octets et ce fichier en a %1.</translation>
    </message>
    <message>
        <source>a channel count in it lies outside 0 to 46.</source>
        <translation>un nombre de canaux qu&apos;il contient est hors de 0 à 46.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 est absent.</translation>
    </message>
    <message>
        <source>%1 holds %2 records where the data file counts %3.</source>
        <translation>%1 contient %2 enregistrements alors que le fichier de données en compte %3.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 holds a channel number outside 1 to 46, or one twice in a group.</source>
        <translation>%1 contient un numéro de canal hors de 1 à 46, ou un numéro en double dans un groupe.</translation>
    </message>
    <message>
        <source>The channel file %1 is a link to %2: the channels shown are that file&apos;s.</source>
        <translation>Le fichier de canaux %1 est un lien vers %2 : les canaux affichés sont ceux de ce fichier.</translation>
    </message>
    <message>
        <source>The channel file %1 has other names elsewhere (a hard link): its channels may belong to another data file.</source>
        <translation>Le fichier de canaux %1 porte d&apos;autres noms ailleurs (lien physique) : ses canaux peuvent appartenir à un autre fichier de données.</translation>
    </message>
    <message>
        <source>%1 (process %2) is saving this file pair; try again when it has finished.</source>
        <translation>%1 (processus %2) enregistre cette paire de fichiers ; réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>Waiting for %2 (process %3), which is saving %1 ...</source>
        <translation>En attente de %2 (processus %3), qui enregistre %1 ...</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; choose another name for the output.</source>
        <translation>%1 est aussi une entrée de cette commande ; choisissez un autre nom pour la sortie.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair (.dat or .fre); choose another name for the output.</source>
        <translation>%1 fait partie d&apos;une paire de fichiers de données (.dat ou .fre) ; choisissez un autre nom pour la sortie.</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair or the open document&apos;s own file. Replace it with this output?</source>
        <translation>%1 fait partie d&apos;une paire de fichiers de données ou est le fichier du document ouvert. Le remplacer par cette sortie ?</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>channel plan %1, line %2: %3 (the plan is left out)</source>
        <translation>plan de canaux %1, ligne %2 : %3 (le plan est écarté)</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB, more than any channel plan</source>
        <translation>le fichier dépasse %1 Kio, plus que tout plan de canaux</translation>
    </message>
    <message>
        <source>the line is neither &quot;key = value&quot; nor a channel</source>
        <translation>la ligne n&apos;est ni &quot;clé = valeur&quot; ni un canal</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clé inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice</source>
        <translation>la clé &quot;%1&quot; figure deux fois</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>la clé &quot;%1&quot; est absente</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; dépasse %2 caractères</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot; n&apos;est pas un mode de travail (CB ou HF)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1..200)</source>
        <translation>&quot;%1&quot; n&apos;est pas un numéro de canal (1..200)</translation>
    </message>
    <message>
        <source>channel %1 is given twice or out of order</source>
        <translation>le canal %1 figure deux fois ou n&apos;est pas dans l&apos;ordre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency in Hz (1000000..100000000)</source>
        <translation>&quot;%1&quot; n&apos;est pas une fréquence en Hz (1000000..100000000)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of modulations (FM, AM, USB, LSB)</source>
        <translation>&quot;%1&quot; n&apos;est pas une liste de modulations (FM, AM, USB, LSB)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a role (calling, emergency, repeater-out, repeater-in)</source>
        <translation>&quot;%1&quot; n&apos;est pas un rôle (calling, emergency, repeater-out, repeater-in)</translation>
    </message>
    <message>
        <source>more cells than a channel has</source>
        <translation>plus de cellules qu&apos;un canal n&apos;en a</translation>
    </message>
    <message>
        <source>the plan names no channel</source>
        <translation>le plan ne nomme aucun canal</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>appel</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>urgence</translation>
    </message>
    <message>
        <source>repeater output</source>
        <translation>sortie relais</translation>
    </message>
    <message>
        <source>repeater input</source>
        <translation>entrée relais</translation>
    </message>
    <message>
        <source>load of channel plan %1</source>
        <translation>chargement du plan de canaux %1</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, created</source>
        <translation>%1 %2, canal %3 : %4 MHz, créé</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, replaced</source>
        <translation>%1 %2, canal %3 : %4 MHz, remplacé</translation>
    </message>
    <message>
        <source>channel %1 of the plan, %2 MHz, refused: %3</source>
        <translation>canal %1 du plan, %2 MHz, refusé : %3</translation>
    </message>
    <message>
        <source>outside the band %1</source>
        <translation>hors de la bande %1</translation>
    </message>
    <message>
        <source>no group left in this work mode</source>
        <translation>plus aucun groupe dans ce mode de travail</translation>
    </message>
    <message>
        <source>%1: the radio keeps 100 Hz steps, so its frequencies are stored to the nearest 100 Hz</source>
        <translation>%1 : la radio utilise des pas de 100 Hz, ses fréquences sont donc arrondies aux 100 Hz les plus proches</translation>
    </message>
    <message>
        <source>%1 created, %2 replaced, %3 refused</source>
        <translation>%1 créés, %2 remplacés, %3 refusés</translation>
    </message>
    <message>
        <source>No channel was loaded.</source>
        <translation>Aucun canal n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>There is no channel plan &quot;%1&quot;.</source>
        <translation>Il n&apos;existe pas de plan de canaux &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>outside the plan %1</source>
        <translation>hors du plan %1</translation>
    </message>
    <message>
        <source>%1 is not allowed on channel %2 of the plan (allowed: %3)</source>
        <translation>%1 n&apos;est pas autorisé sur le canal %2 du plan (autorisé : %3)</translation>
    </message>
    <message>
        <source>%1 %2, channel %3, %4 MHz: %5</source>
        <translation>%1 %2, canal %3, %4 MHz : %5</translation>
    </message>
    <message>
        <source>Every channel keeps to the plan %1.</source>
        <translation>Chaque canal respecte le plan %1.</translation>
    </message>
    <message>
        <source>Load Channel &amp;Plan...</source>
        <translation>Charger un plan de &amp;canaux...</translation>
    </message>
    <message>
        <source>Load Channel Plan</source>
        <translation>Charger un plan de canaux</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Pays :</translation>
    </message>
    <message>
        <source>All countries</source>
        <translation>Tous les pays</translation>
    </message>
    <message>
        <source>P&amp;lan:</source>
        <translation>P&amp;lan :</translation>
    </message>
    <message>
        <source>C&amp;hannels from:</source>
        <translation>&amp;Canaux de :</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;à :</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>Mode de &amp;travail :</translation>
    </message>
    <message>
        <source>First &amp;group:</source>
        <translation>Premier &amp;groupe :</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>No channel plan is installed (folder %1).</source>
        <translation>Aucun plan de canaux n&apos;est installé (dossier %1).</translation>
    </message>
    <message>
        <source>%1, %2 channels, %3. Source: %4</source>
        <translation>%1, %2 canaux, %3. Source : %4</translation>
    </message>
    <message>
        <source>Licence &amp;Plan</source>
        <translation>&amp;Plan de licence</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>Outside the licence plan (%1 for CB, %2 for HF):</source>
        <translation>Hors du plan de licence (%1 pour CB, %2 pour HF) :</translation>
    </message>
</context>
<context>
    <name>PortMsg</name>
    <message>
        <source>No device belongs to the chosen port: choose one under Setup &gt; Communication Port.</source>
        <translation>Aucun périphérique n&apos;appartient au port choisi : choisissez-en un sous Configuration &gt; Port de communication.</translation>
    </message>
    <message>
        <source>%1 is not there: check that the cable is plugged in.</source>
        <translation>%1 est absent : vérifiez que le câble est branché.</translation>
    </message>
    <message>
        <source>Permission to use %1 was denied.</source>
        <translation>L&apos;accès à %1 a été refusé.</translation>
    </message>
    <message>
        <source>The device belongs to the group &apos;root&apos;, which no user should join. Grant access to the device instead, for example with this udev rule in /etc/udev/rules.d/99-trk5120.rules:</source>
        <translation>Le périphérique appartient au groupe &apos;root&apos;, qu&apos;aucun utilisateur ne devrait rejoindre. Accordez plutôt l&apos;accès au périphérique, par exemple avec cette règle udev dans /etc/udev/rules.d/99-trk5120.rules :</translation>
    </message>
    <message>
        <source>Then plug the cable in again.</source>
        <translation>Puis rebranchez le câble.</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation>%1 est occupé : un autre programme l&apos;utilise.</translation>
    </message>
    <message>
        <source>%1 is busy: the program &apos;%2&apos; (process %3) holds it. Close that program and try again.</source>
        <translation>%1 est occupé : le programme &apos;%2&apos; (processus %3) l&apos;utilise. Fermez ce programme et réessayez.</translation>
    </message>
    <message>
        <source>The system refused to open %1.</source>
        <translation>Le système a refusé d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>The device path of %1 is not valid: a device path starts with &quot;/&quot;, holds at most 255 bytes and no control characters. Correct it under Setup &gt; Communication Port or in section [ports] of mysetup.ini.</source>
        <translation>Le chemin de périphérique de %1 n&apos;est pas valide : un chemin de périphérique commence par &quot;/&quot;, fait au plus 255 octets et ne contient aucun caractère de contrôle. Corrigez-le sous Configuration &gt; Port de communication ou dans la section [ports] de mysetup.ini.</translation>
    </message>
    <message>
        <source>%1 is the same device as a port named before it: each radio is used once.</source>
        <translation>%1 est le même périphérique qu&apos;un port nommé avant lui : chaque radio n&apos;est utilisée qu&apos;une fois.</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port : %1</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>numéro de série %1</translation>
    </message>
    <message>
        <source>&amp;Device path:</source>
        <translation>&amp;Chemin du périphérique :</translation>
    </message>
    <message>
        <source>&amp;Add device</source>
        <translation>&amp;Ajouter le périphérique</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 est maintenant %2.</translation>
    </message>
    <message>
        <source>%1 is already %2.</source>
        <translation>%1 est déjà %2.</translation>
    </message>
    <message>
        <source>Type the path of a device, for example /dev/pts/3.</source>
        <translation>Saisissez le chemin d&apos;un périphérique, par exemple /dev/pts/3.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a device.</source>
        <translation>%1 n&apos;est pas un périphérique.</translation>
    </message>
    <message>
        <source>%1 is not a valid device path: at most 255 bytes and no control characters.</source>
        <translation>%1 n&apos;est pas un chemin de périphérique valide : au plus 255 octets et aucun caractère de contrôle.</translation>
    </message>
    <message>
        <source>Every port number is taken.</source>
        <translation>Tous les numéros de port sont pris.</translation>
    </message>
    <message>
        <source>The settings file cannot be written: %1 was not added.</source>
        <translation>Le fichier de paramètres ne peut pas être écrit : %1 n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>A write cannot be cancelled once the first block is sent: the radio would be left half written.</source>
        <translation>Une écriture ne peut plus être annulée une fois le premier bloc envoyé : la radio resterait à moitié écrite.</translation>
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
        <translation>Tonalité RB</translation>
    </message>
    <message>
        <source>Recycle Times</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Inter Time[ms]</source>
        <translation>Intervalle[ms]</translation>
    </message>
    <message>
        <source>Frequency[Hz]</source>
        <translation>Fréquence[Hz]</translation>
    </message>
    <message>
        <source>Tone Long[ms]</source>
        <translation>Durée tonalité[ms]</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>First Tone</source>
        <translation>1re tonalité</translation>
    </message>
    <message>
        <source>Second Tone</source>
        <translation>2e tonalité</translation>
    </message>
    <message>
        <source>Third Tone</source>
        <translation>3e tonalité</translation>
    </message>
    <message>
        <source>Fourth Tone</source>
        <translation>4e tonalité</translation>
    </message>
    <message>
        <source>Fifth Tone</source>
        <translation>5e tonalité</translation>
    </message>
    <message>
        <source>Sixth Tone</source>
        <translation>6e tonalité</translation>
    </message>
    <message>
        <source>Seventh Tone</source>
        <translation>7e tonalité</translation>
    </message>
    <message>
        <source>Eighth Tone</source>
        <translation>8e tonalité</translation>
    </message>
    <message>
        <source>Ninth Tone</source>
        <translation>9e tonalité</translation>
    </message>
    <message>
        <source>Tenth Tone</source>
        <translation>10e tonalité</translation>
    </message>
    <message>
        <source>Eleventh Tone</source>
        <translation>11e tonalité</translation>
    </message>
    <message>
        <source>Twelfth Tone</source>
        <translation>12e tonalité</translation>
    </message>
    <message>
        <source>Thirteenth Tone</source>
        <translation>13e tonalité</translation>
    </message>
    <message>
        <source>Fourteenth Tone</source>
        <translation>14e tonalité</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>SafeguardMsg</name>
    <message>
        <source>The data was read from the radio, but its backup could not be written to %1.</source>
        <translation>Les données ont été lues depuis la radio, mais leur sauvegarde n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>Backup of the radio&apos;s data: %1</source>
        <translation>Sauvegarde des données de la radio : %1</translation>
    </message>
    <message>
        <source>Verified: the radio holds exactly what was written.</source>
        <translation>Vérifié : la radio contient exactement ce qui a été écrit.</translation>
    </message>
    <message>
        <source>Verify failed: %1 byte(s) in the radio differ from what was written, first at %2.</source>
        <translation>Échec de la vérification : %1 octet(s) de la radio diffèrent de ce qui a été écrit, le premier à %2.</translation>
    </message>
    <message>
        <source>Verify failed: the written data could not be read back from the radio.</source>
        <translation>Échec de la vérification : les données écrites n&apos;ont pas pu être relues depuis la radio.</translation>
    </message>
    <message>
        <source>Verify after &amp;Write</source>
        <translation>Vérifier après l&apos;é&amp;criture</translation>
    </message>
    <message>
        <source>Saving replaces the channel file %1, which also belongs to %2. That file would then open with these channels instead of its own.<byte value="xd"/>
Save anyway?</source>
        <translation>L&apos;enregistrement remplace le fichier de canaux %1, qui appartient aussi à %2. Ce fichier s&apos;ouvrirait alors avec ces canaux au lieu des siens.<byte value="xd"/>
Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>Version.ini (%1) is missing, so no version is known to be compatible: reinstall the program.</source>
        <translation>Version.ini (%1) est absent, aucune version n&apos;est donc connue comme compatible : réinstallez le programme.</translation>
    </message>
    <message>
        <source>Version.ini (%1) cannot be read or holds no versions, so no version is known to be compatible: reinstall the program.</source>
        <translation>Version.ini (%1) ne peut pas être lu ou ne contient aucune version, aucune version n&apos;est donc connue comme compatible : réinstallez le programme.</translation>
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
        <translation>Programmation d&apos;émetteur-récepteur CB/HF</translation>
    </message>
    <message>
        <source>About TRK5120</source>
        <translation>À propos de TRK5120</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Programming software for the MH5120</source>
        <translation>Logiciel de programmation pour le MH5120</translation>
    </message>
    <message>
        <source>Read data from radio</source>
        <translation>Lire les données de la radio</translation>
    </message>
    <message>
        <source>Write data to radio</source>
        <translation>Écrire les données dans la radio</translation>
    </message>
    <message>
        <source>Completion percentage:</source>
        <translation>Pourcentage effectué :</translation>
    </message>
</context>
<context>
    <name>WriteReason</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>le disque est plein.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>no permission to write there.</source>
        <translation>pas d&apos;autorisation d&apos;écriture à cet endroit.</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>the name is too long.</source>
        <translation>le nom est trop long.</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>le fichier n&apos;a pas pu être écrit.</translation>
    </message>
</context>
</TS>
