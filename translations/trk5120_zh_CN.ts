<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Abbreviation</name>
    <message>
        <source>Freq_CH: the display shows the channel number or the frequency</source>
        <translation>Freq_CH：显示屏显示信道号或频率</translation>
    </message>
    <message>
        <source>+10KHz: the channel is used 10 kHz above its frequency</source>
        <translation>+10KHz：信道频率上移 10 kHz 使用</translation>
    </message>
    <message>
        <source>NB/ANL: noise blanker and automatic noise limiter</source>
        <translation>NB/ANL：噪声消除器和自动噪声限制器</translation>
    </message>
    <message>
        <source>HI-CUT: cuts the high audio frequencies of the receiver</source>
        <translation>HI-CUT：滤除接收音频的高频部分</translation>
    </message>
    <message>
        <source>RSSI: received signal strength; the fields are the meter readings (S1, S3, S5, S7, S9, S9+30 dB)</source>
        <translation>RSSI：接收信号强度；各栏为信号表读数（S1、S3、S5、S7、S9、S9+30 dB）的门限</translation>
    </message>
    <message>
        <source>TOT: time-out timer, the longest one transmission may last</source>
        <translation>TOT：发射限时，一次发射的最长时间</translation>
    </message>
    <message>
        <source>INDIC: what the display indicates while transmitting</source>
        <translation>INDIC：发射时显示屏显示的内容</translation>
    </message>
    <message>
        <source>MIC: microphone gain</source>
        <translation>MIC：麦克风增益</translation>
    </message>
    <message>
        <source>ASQ: automatic squelch</source>
        <translation>ASQ：自动静噪</translation>
    </message>
    <message>
        <source>NOG: noise gate, silences weak background noise</source>
        <translation>NOG：噪声门，抑制微弱的背景噪声</translation>
    </message>
    <message>
        <source>SCM: scan mode, how a scan stops and resumes</source>
        <translation>SCM：扫描模式，扫描停止和继续的方式</translation>
    </message>
    <message>
        <source>Fin: fine tuning (clarifier) on receive (R), transmit (T) or both (RT)</source>
        <translation>Fin：接收（R）、发射（T）或收发（RT）微调</translation>
    </message>
    <message>
        <source>EMG: emergency channel</source>
        <translation>EMG：紧急信道</translation>
    </message>
    <message>
        <source>DW: dual watch, the radio listens on two channels</source>
        <translation>DW：双守，同时守候两个信道</translation>
    </message>
    <message>
        <source>CHX: channel number X</source>
        <translation>CHX：第 X 个信道</translation>
    </message>
    <message>
        <source>REP: repeater shift of the transmit frequency (+ or -)</source>
        <translation>REP：中继发射频差（+ 或 -）</translation>
    </message>
    <message>
        <source>BOT: DTMF code sent at the beginning of a transmission</source>
        <translation>BOT：发射开始时发送的 DTMF 码</translation>
    </message>
    <message>
        <source>EOT: DTMF code sent at the end of a transmission</source>
        <translation>EOT：发射结束时发送的 DTMF 码</translation>
    </message>
    <message>
        <source>CALL: DTMF code sent as a call</source>
        <translation>CALL：作为呼叫发送的 DTMF 码</translation>
    </message>
    <message>
        <source>Call: DTMF code sent as a call</source>
        <translation>Call：作为呼叫发送的 DTMF 码</translation>
    </message>
    <message>
        <source>TSQ: tone squelch, the QT tone or DQT code of the channel</source>
        <translation>TSQ：亚音静噪，信道的 QT 亚音或 DQT 数字亚音</translation>
    </message>
    <message>
        <source>ECHO: echo effect on the transmitted voice</source>
        <translation>ECHO：发射语音的回声效果</translation>
    </message>
    <message>
        <source>BUSY: busy channel lockout, no transmission while the channel is in use</source>
        <translation>BUSY：遇忙禁发，信道被占用时禁止发射</translation>
    </message>
    <message>
        <source>SWR: standing wave ratio of the antenna</source>
        <translation>SWR：天线驻波比</translation>
    </message>
    <message>
        <source>DTMF: dual-tone multi-frequency signalling</source>
        <translation>DTMF：双音多频信令</translation>
    </message>
    <message>
        <source>DISP: display</source>
        <translation>DISP：显示</translation>
    </message>
    <message>
        <source>LCD: the radio&apos;s display</source>
        <translation>LCD：对讲机显示屏</translation>
    </message>
    <message>
        <source>RB: roger beep, the tones sent at the end of a transmission</source>
        <translation>RB：发射结束时发送的确认音</translation>
    </message>
    <message>
        <source>Roger: roger beep sequence sent at the end of a transmission</source>
        <translation>Roger：发射结束时发送的确认音序列</translation>
    </message>
    <message>
        <source>Tx: transmit</source>
        <translation>Tx：发射</translation>
    </message>
    <message>
        <source>CH: channel</source>
        <translation>CH：信道</translation>
    </message>
    <message>
        <source>CB: citizens band work mode</source>
        <translation>CB：民用波段工作模式</translation>
    </message>
    <message>
        <source>HF: high-frequency (10 m amateur) work mode</source>
        <translation>HF：高频（10 米业余）工作模式</translation>
    </message>
    <message>
        <source>MEM: the memory channels M1 to M6</source>
        <translation>MEM：存储信道 M1 至 M6</translation>
    </message>
    <message>
        <source>FM: frequency modulation</source>
        <translation>FM：调频</translation>
    </message>
    <message>
        <source>AM: amplitude modulation</source>
        <translation>AM：调幅</translation>
    </message>
    <message>
        <source>USB: upper sideband</source>
        <translation>USB：上边带</translation>
    </message>
    <message>
        <source>LSB: lower sideband</source>
        <translation>LSB：下边带</translation>
    </message>
    <message>
        <source>PA: public address, the radio drives an external loudspeaker</source>
        <translation>PA：扩音，对讲机驱动外接扬声器</translation>
    </message>
</context>
<context>
    <name>BackupText</name>
    <message>
        <source>new document</source>
        <translation>新建文档</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Initial Setting</source>
        <translation>初始化设置</translation>
    </message>
    <message>
        <source>read from radio</source>
        <translation>从对讲机读取数据</translation>
    </message>
    <message>
        <source>opening backup %1</source>
        <translation>打开备份 %1</translation>
    </message>
    <message>
        <source>The backup %1 cannot be read, so what the write changes cannot be shown.</source>
        <translation>无法读取备份 %1，无法显示写入将更改的内容。</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes nothing on the radio.</source>
        <translation>与 %1 的读取（备份 %2）相比，写入不会更改对讲机上的任何内容。</translation>
    </message>
    <message>
        <source>Compared with the read of %1 (backup %2), the write changes on the radio:</source>
        <translation>与 %1 的读取（备份 %2）相比，写入将在对讲机上更改：</translation>
    </message>
    <message>
        <source>&amp;Backups...</source>
        <translation>备份(&amp;B)...</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>What differs from the open document:</source>
        <translation>与打开的文档不同之处：</translation>
    </message>
    <message>
        <source>The backup holds what the open document holds.</source>
        <translation>备份与打开的文档内容相同。</translation>
    </message>
    <message>
        <source>No backups yet: every read from a radio is kept here.</source>
        <translation>还没有备份：每次从对讲机读取的数据都会保存在这里。</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>文件夹：%1</translation>
    </message>
    <message>
        <source>%1 is not a radio image: it holds %2 bytes, an image holds 16384.</source>
        <translation>%1 不是对讲机映像：它有 %2 字节，映像应为 16384 字节。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a radio image.</source>
        <translation>%1 是文件夹，不是对讲机映像。</translation>
    </message>
    <message>
        <source>%1 is not a file, so it cannot be a radio image.</source>
        <translation>%1 不是文件，不可能是对讲机映像。</translation>
    </message>
    <message>
        <source>Delete %1 backup(s)? They cannot be brought back.</source>
        <translation>删除 %1 个备份？删除后无法恢复。</translation>
    </message>
    <message>
        <source>These backups could not be deleted:</source>
        <translation>以下备份无法删除：</translation>
    </message>
    <message>
        <source>Radio image</source>
        <translation>对讲机映像</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>显示详细信息...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>隐藏详细信息...</translation>
    </message>
    <message>
        <source>No port is chosen, so what the write changes on the radio cannot be shown.</source>
        <translation>未选择通信口，无法显示写入将在对讲机上更改的内容。</translation>
    </message>
    <message>
        <source>No read through %1 is known, so what the write changes on the radio cannot be shown.</source>
        <translation>没有通过 %1 读取过数据，无法显示写入将在对讲机上更改的内容。</translation>
    </message>
    <message>
        <source>%1 older backup(s) do not record the port they were read through and are not compared with.</source>
        <translation>%1 个较早的备份没有记录读取时所用的通信口，不作比较。</translation>
    </message>
    <message>
        <source>The last read through %1, at %2, was of a %3 radio, not of a %4, so what the write changes cannot be shown.</source>
        <translation>上次通过 %1 读取（%2）的是 %3 对讲机，不是 %4，无法显示写入将更改的内容。</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes nothing on the radio.</source>
        <translation>与 %2 通过 %1 的读取（备份 %3）相比，写入不会更改对讲机上的任何内容。</translation>
    </message>
    <message>
        <source>Compared with the read of %1 at %2 (backup %3), the write changes on the radio:</source>
        <translation>与 %2 通过 %1 的读取（备份 %3）相比，写入将在对讲机上更改：</translation>
    </message>
</context>
<context>
    <name>Cap</name>
    <message>
        <source>Data File</source>
        <translation>数据文件</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>通信端口</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>通信口</translation>
    </message>
    <message>
        <source>Language Setup</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>Language Mode</source>
        <translation>语言模式</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
</context>
<context>
    <name>ChannelText</name>
    <message>
        <source>Channel Information</source>
        <translation>信道信息</translation>
    </message>
    <message>
        <source>Select CB/HF</source>
        <translation>模式选择</translation>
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
        <translation>组</translation>
    </message>
    <message>
        <source>Work Group</source>
        <translation>工作组</translation>
    </message>
    <message>
        <source>CH No.</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Frequency</source>
        <comment>heading of the channel grid&apos;s frequency column</comment>
        <translation>频率</translation>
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
        <translation>扫描</translation>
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
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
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
        <translation>紧急信道</translation>
    </message>
    <message>
        <source>DW CHX</source>
        <translation>DW信道</translation>
    </message>
    <message>
        <source>Group Valid</source>
        <translation>组有效</translation>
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
        <translation>主题(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>跟随系统(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>浅色(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>深色(&amp;D)</translation>
    </message>
    <message>
        <source>Roger beep chart</source>
        <translation>RB音图表</translation>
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
        <translation>第 %1 个音：%2 Hz，%3 ms</translation>
    </message>
    <message>
        <source>Step %1: pause of %3 ms</source>
        <translation>第 %1 个音：静音 %3 ms</translation>
    </message>
    <message>
        <source>No tone in this sequence</source>
        <translation>此序列没有音</translation>
    </message>
    <message>
        <source>Channel %1, %2 MHz, %3, %4</source>
        <translation>信道 %1，%2 MHz，%3，%4</translation>
    </message>
    <message>
        <source>Channel %1, free</source>
        <translation>信道 %1，空闲</translation>
    </message>
    <message>
        <source>tone %1 Hz</source>
        <translation>亚音 %1 Hz</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>数字亚音 %1</translation>
    </message>
    <message>
        <source>no tone</source>
        <translation>无亚音</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Stored values without an item in the lists (shown, drawn and played as the lists show them): %1</source>
        <translation>列表中没有对应项的存储值（按列表所示显示、绘图和播放）：%1</translation>
    </message>
    <message>
        <source>Recycle %1</source>
        <translation>循环次数 %1</translation>
    </message>
    <message>
        <source>Inter Time %1 ms</source>
        <translation>间隔时间 %1 ms</translation>
    </message>
    <message>
        <source>step %1 length %2 ms</source>
        <translation>第 %1 个音时长 %2 ms</translation>
    </message>
    <message>
        <source>step %1 frequency %2 Hz</source>
        <translation>第 %1 个音频率 %2 Hz</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>最近的文件(&amp;F)</translation>
    </message>
    <message>
        <source>%1 no longer exists; it has been taken off the recent files.</source>
        <translation>%1 已不存在，已从最近的文件中删除。</translation>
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
        <translation>(无)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>Work mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>encode tone</source>
        <translation>编码亚音</translation>
    </message>
    <message>
        <source>name</source>
        <translation>组名</translation>
    </message>
    <message>
        <source>Work CHX</source>
        <translation>工作信道</translation>
    </message>
    <message>
        <source>MEM CHX</source>
        <translation>存储信道</translation>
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
        <translation>有效工作模式</translation>
    </message>
    <message>
        <source>Option work mode</source>
        <translation>选项工作模式</translation>
    </message>
    <message>
        <source>VOX</source>
        <translation>VOX</translation>
    </message>
    <message>
        <source>Channel mode</source>
        <translation>信道模式</translation>
    </message>
    <message>
        <source>MEM menu</source>
        <translation>MEM菜单</translation>
    </message>
    <message>
        <source>Menu page</source>
        <translation>菜单页</translation>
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
        <translation>RB音%1</translation>
    </message>
    <message>
        <source>Roger beep %1 step %2</source>
        <translation>RB音%1 第%2个音</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>机型名称</translation>
    </message>
    <message>
        <source>Model short name</source>
        <translation>机型简称</translation>
    </message>
    <message>
        <source>Model code</source>
        <translation>机型代码</translation>
    </message>
    <message>
        <source>Model kind</source>
        <translation>机型种类</translation>
    </message>
    <message>
        <source>Model band</source>
        <translation>机型频段</translation>
    </message>
    <message>
        <source>Create date</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
</context>
<context>
    <name>EditText</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销 %1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做 %1(&amp;R)</translation>
    </message>
    <message>
        <source>frequency of %1</source>
        <translation>%1 的频率</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 的 %1</translation>
    </message>
    <message>
        <source>work mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Work Group of %1</source>
        <translation>%1 的工作组</translation>
    </message>
    <message>
        <source>DTMF %1</source>
        <translation>DTMF %1</translation>
    </message>
    <message>
        <source>roger beep %1 step %2</source>
        <translation>RB音 %1 第 %2 个音</translation>
    </message>
    <message>
        <source>%1 of roger beep %2</source>
        <translation>RB音 %2 的 %1</translation>
    </message>
    <message>
        <source>roger beep %1 as its lists show it</source>
        <translation>RB音 %1 按列表所示</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>&amp;Export Channels...</source>
        <translation>导出信道(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Import Channels...</source>
        <translation>导入信道(&amp;I)...</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>信道表</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of a channel list import, %1 the file</comment>
        <translation>导入 %1</translation>
    </message>
    <message>
        <source>The channels were not imported:</source>
        <translation>信道未导入：</translation>
    </message>
    <message>
        <source>line %1, column %2 (%3): %4</source>
        <translation>第%1行，第%2列（%3）：%4</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>第%1行，第%2列：%3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第%1行：%2</translation>
    </message>
    <message>
        <source>the file has no header line</source>
        <translation>文件没有标题行</translation>
    </message>
    <message>
        <source>the file names no channels</source>
        <translation>文件中没有信道</translation>
    </message>
    <message>
        <source>the column &quot;%1&quot; is missing</source>
        <translation>缺少&quot;%1&quot;列</translation>
    </message>
    <message>
        <source>unknown column</source>
        <translation>未知的列</translation>
    </message>
    <message>
        <source>the column appears twice</source>
        <translation>该列出现了两次</translation>
    </message>
    <message>
        <source>a quoted cell is not closed</source>
        <translation>引号内的单元格没有结束</translation>
    </message>
    <message>
        <source>more cells than the header names</source>
        <translation>单元格多于标题</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot;不是工作模式（CB或HF）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a group of %2</source>
        <translation>&quot;%1&quot;不是%2的组</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel name (1..40, M1..M6)</source>
        <translation>&quot;%1&quot;不是信道名称（1..40，M1..M6）</translation>
    </message>
    <message>
        <source>the memory view holds only M1..M6</source>
        <translation>MEM只包含M1..M6</translation>
    </message>
    <message>
        <source>channel %1 is given twice in this group (first in line %2)</source>
        <translation>信道%1在该组中出现两次（首次在第%2行）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot;不是频率</translation>
    </message>
    <message>
        <source>%1 is outside the band %2</source>
        <translation>%1超出频段%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of: %2</source>
        <translation>&quot;%1&quot;不在以下选项中：%2</translation>
    </message>
    <message>
        <source>group %1 of %2 would hold no numbered channel</source>
        <translation>%2的%1组将没有编号信道</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>……另有%1处</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB, more than any channel list: it was not read.</source>
        <translation>文件大于%1 MiB，超出任何信道表的大小，未读取。</translation>
    </message>
</context>
<context>
    <name>FeatureText</name>
    <message>
        <source>Optional Features</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <source>TOT</source>
        <translation>TOT</translation>
    </message>
    <message>
        <source>INDIC</source>
        <translation>发射时LCD显示</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>ASQ Level</source>
        <translation>ASQ等级</translation>
    </message>
    <message>
        <source>NOG</source>
        <translation>NOG</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>背光灯颜色</translation>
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
        <translation>提示音</translation>
    </message>
    <message>
        <source>SWR Protect</source>
        <translation>驻波保护</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Battery Voltage Protect</source>
        <translation>电池电压保护</translation>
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
        <translation>公共信道设置</translation>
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
        <translation>关</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Tx Frequency Display</source>
        <translation>发射频率显示</translation>
    </message>
    <message>
        <source>SWR LCD Display</source>
        <translation>SWR驻波LCD显示</translation>
    </message>
    <message>
        <source>TOT Remain Time Display</source>
        <translation>TOT剩余时间显示</translation>
    </message>
    <message>
        <source>Battery Voltage Display</source>
        <translation>电池电压显示</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Squelch Scan</source>
        <translation>静噪扫描</translation>
    </message>
    <message>
        <source>Time Scan</source>
        <translation>时间扫描</translation>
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
        <translation>DTMF(双音多频)</translation>
    </message>
    <message>
        <source>Encode</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Decode</source>
        <translation>解码</translation>
    </message>
    <message>
        <source>Autodial Memory</source>
        <translation>自动拨号存储器</translation>
    </message>
    <message>
        <source>DTMF Send Time[ms]</source>
        <translation>DTMF 发送时间[毫秒]</translation>
    </message>
    <message>
        <source>First Digit Time[ms]</source>
        <translation>首位数码时间[毫秒]</translation>
    </message>
    <message>
        <source>First Digit Delay[ms]</source>
        <translation>首位数码延迟[毫秒]</translation>
    </message>
    <message>
        <source>* and # Tone[ms]</source>
        <translation>*和#音[毫秒]</translation>
    </message>
    <message>
        <source>D Code Assignment</source>
        <translation>D键设定</translation>
    </message>
    <message>
        <source>DTMF DISP</source>
        <translation>DTMF 显示</translation>
    </message>
    <message>
        <source>D Code</source>
        <translation>D 码</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>No sound device was found: the tones are played silently.</source>
        <translation>未找到声音设备：提示音将静音播放。</translation>
    </message>
    <message>
        <source>The MH5120 sends DTMF codes but does not decode them: there is nothing to set here.</source>
        <translation>MH5120 只发送 DTMF 码，不解码：此页没有可设置的项目。</translation>
    </message>
</context>
<context>
    <name>FleetMsg</name>
    <message>
        <source>Written.</source>
        <translation>已写入。</translation>
    </message>
    <message>
        <source>Read.</source>
        <translation>已读取。</translation>
    </message>
    <message>
        <source>The radio does not answer.</source>
        <translation>电台无应答。</translation>
    </message>
    <message>
        <source>Firmware %1 is not compatible with this program.</source>
        <translation>固件 %1 与本程序不兼容。</translation>
    </message>
    <message>
        <source>Write to &amp;Several Radios...</source>
        <translation>写入多台电台(&amp;S)...</translation>
    </message>
    <message>
        <source>Write to Several Radios</source>
        <translation>写入多台电台</translation>
    </message>
    <message>
        <source>&amp;Ports to write (the same configuration goes to every ticked port):</source>
        <translation>写入的通信口(&amp;P)（所有勾选的通信口写入相同配置）：</translation>
    </message>
    <message>
        <source>No serial port found.</source>
        <translation>未找到串口。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>通信口</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>&amp;Record:</source>
        <translation>记录文件(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Choose...</source>
        <translation>选择(&amp;C)...</translation>
    </message>
    <message>
        <source>Record (*.csv)</source>
        <translation>记录文件 (*.csv)</translation>
    </message>
    <message>
        <source>(none)</source>
        <comment>no record file chosen</comment>
        <translation>（无）</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>正在写入</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <source>%1 of %2 radio(s) written.</source>
        <translation>已写入 %1 台，共 %2 台电台。</translation>
    </message>
    <message>
        <source>The record %1 could not be written.</source>
        <translation>无法写入记录文件 %1。</translation>
    </message>
    <message>
        <source>Tick at least one port.</source>
        <translation>请至少勾选一个通信口。</translation>
    </message>
    <message>
        <source>The data file pair could not be saved.</source>
        <translation>无法保存数据文件。</translation>
    </message>
</context>
<context>
    <name>ForeignText</name>
    <message>
        <source>CHIRP channel list</source>
        <translation>CHIRP信道列表</translation>
    </message>
    <message>
        <source>RT Systems channel list</source>
        <translation>RT Systems信道列表</translation>
    </message>
    <message>
        <source>spreadsheet</source>
        <translation>电子表格</translation>
    </message>
    <message>
        <source>The file holds no header line.</source>
        <translation>文件没有标题行。</translation>
    </message>
    <message>
        <source>The file holds no channel.</source>
        <translation>文件中没有信道。</translation>
    </message>
    <message>
        <source>line %1: a quote is not closed</source>
        <translation>第%1行：引号未闭合</translation>
    </message>
    <message>
        <source>The columns (%1) are of no format this program knows: say which column gives what.</source>
        <translation>列（%1）不属于本程序识别的格式：请指定各列的含义。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not FIELD=COLUMN</source>
        <translation>&quot;%1&quot;不是 字段=列</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no field (fields: %2)</source>
        <translation>&quot;%1&quot;不是字段（字段：%2）</translation>
    </message>
    <message>
        <source>the file has no column &quot;%1&quot; (columns: %2)</source>
        <translation>文件没有列&quot;%1&quot;（列：%2）</translation>
    </message>
    <message>
        <source>no column gives the frequency</source>
        <translation>没有指定频率列</translation>
    </message>
    <message>
        <source>%1 into %2 group %3:</source>
        <translation>%1导入%2 %3组：</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, taken as it stood</source>
        <translation>第%1行（%2）：信道%3，%4 MHz，原样导入</translation>
    </message>
    <message>
        <source>line %1 (%2): channel %3, %4 MHz, changed to fit: %5</source>
        <translation>第%1行（%2）：信道%3，%4 MHz，已调整：%5</translation>
    </message>
    <message>
        <source>line %1 (%2): left out: %3</source>
        <translation>第%1行（%2）：未导入：%3</translation>
    </message>
    <message>
        <source>location %1</source>
        <translation>位置%1</translation>
    </message>
    <message>
        <source>%1 taken as FM</source>
        <translation>%1按FM导入</translation>
    </message>
    <message>
        <source>%1 taken as AM</source>
        <translation>%1按AM导入</translation>
    </message>
    <message>
        <source>%1 is not enabled in the radio, %2 taken</source>
        <translation>电台未启用%1，改用%2</translation>
    </message>
    <message>
        <source>tone %1 Hz rounded to the radio&apos;s %2</source>
        <translation>亚音%1 Hz取最接近的%2</translation>
    </message>
    <message>
        <source>frequency %1 MHz put on the radio&apos;s 100 Hz raster: %2 MHz</source>
        <translation>频率%1 MHz按电台的100 Hz步进存为%2 MHz</translation>
    </message>
    <message>
        <source>repeater shift %1 MHz taken as the radio&apos;s Tx Offset %2 MHz</source>
        <translation>中继差频%1 MHz改为电台的发射偏移%2 MHz</translation>
    </message>
    <message>
        <source>split transmit frequency taken as the repeater shift</source>
        <translation>异频发射频率按中继差频导入</translation>
    </message>
    <message>
        <source>priority scan taken as scan</source>
        <translation>优先扫描按普通扫描导入</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; not stored (the radio keeps no channel names)</source>
        <translation>未保存名称&quot;%1&quot;（电台不保存信道名称）</translation>
    </message>
    <message>
        <source>power %1 not stored (the radio keeps no power per channel)</source>
        <translation>未保存功率%1（电台不按信道保存功率）</translation>
    </message>
    <message>
        <source>location %1 does not fit, the next free channel taken</source>
        <translation>位置%1不适用，改用下一个空闲信道</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2</source>
        <translation>%1 MHz超出频段%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot;不是频率</translation>
    </message>
    <message>
        <source>the radio has no %1</source>
        <translation>电台没有%1</translation>
    </message>
    <message>
        <source>split transmit frequency %1 MHz the radio cannot hold</source>
        <translation>电台无法保存异频发射频率%1 MHz</translation>
    </message>
    <message>
        <source>a channel without transmit the radio cannot hold</source>
        <translation>电台无法保存禁止发射的信道</translation>
    </message>
    <message>
        <source>cross tone %1 the radio cannot hold</source>
        <translation>电台无法保存交叉亚音%1</translation>
    </message>
    <message>
        <source>tone mode %1 the radio cannot hold</source>
        <translation>电台无法保存亚音模式%1</translation>
    </message>
    <message>
        <source>DCS polarity %1 the radio lacks (normal only)</source>
        <translation>电台没有DCS极性%1（仅正向）</translation>
    </message>
    <message>
        <source>DCS code %1 the radio lacks</source>
        <translation>电台没有DCS码%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone</source>
        <translation>&quot;%1&quot;不是亚音</translation>
    </message>
    <message>
        <source>group %1 has no free channel left</source>
        <translation>%1组没有空闲信道</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not understood</source>
        <translation>无法识别%1&quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 taken as they stood, %2 changed to fit, %3 left out</source>
        <translation>原样导入%1个，调整后导入%2个，未导入%3个</translation>
    </message>
    <message>
        <source>The file&apos;s channels replace the group&apos;s numbered channels (it holds %1 now); its memory channels stay unless the file names them.</source>
        <translation>文件中的信道将替换该组的编号信道（现有%1个）；存储信道保留（文件中指定的除外）。</translation>
    </message>
    <message>
        <source>No channel of the file can be taken.</source>
        <translation>文件中没有可导入的信道。</translation>
    </message>
    <message>
        <source>import of %1</source>
        <comment>Undo step of an import from another program, %1 the file</comment>
        <translation>导入%1</translation>
    </message>
    <message>
        <source>The report holds changes or omissions; --accept-changes imports all the same.</source>
        <translation>报告中有调整或未导入的信道；使用--accept-changes仍然导入。</translation>
    </message>
    <message>
        <source>%1 group %2 as a CHIRP channel list, location = channel number (M1..M6 at 41..46):</source>
        <translation>%1 %2组导出为CHIRP信道列表，位置 = 信道号（M1..M6为41..46）：</translation>
    </message>
    <message>
        <source>%1, every group as a CHIRP channel list, numbered on: group A at locations 1..46, B at 47..92, and so on (channel number + 46 per group before it):</source>
        <translation>%1各组导出为CHIRP信道列表，依次编号：A组位置1..46，B组47..92，依此类推（信道号 + 每个前面的组46）：</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4, %5 MHz</source>
        <translation>位置%1：%2 %3组，信道%4，%5 MHz</translation>
    </message>
    <message>
        <source>location %1: %2 %3, channel %4: %5 not written (CHIRP has no field for it)</source>
        <translation>位置%1：%2 %3组，信道%4：未写入%5（CHIRP没有对应字段）</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: left out: %4</source>
        <translation>%1 %2组，信道%3：未导出：%4</translation>
    </message>
    <message>
        <source>PA is no radio channel</source>
        <translation>PA不是无线电信道</translation>
    </message>
    <message>
        <source>no readable frequency</source>
        <translation>没有可读的频率</translation>
    </message>
    <message>
        <source>roger beep %1</source>
        <translation>RB音%1</translation>
    </message>
    <message>
        <source>DTMF codes</source>
        <translation>DTMF码</translation>
    </message>
    <message>
        <source>public channel</source>
        <translation>公共信道</translation>
    </message>
    <message>
        <source>switches %1</source>
        <translation>开关%1</translation>
    </message>
    <message>
        <source>%1 written, %2 left out</source>
        <translation>写入%1个，未导出%2个</translation>
    </message>
    <message>
        <source>Import Channels</source>
        <translation>导入信道</translation>
    </message>
    <message>
        <source>Column Mapping</source>
        <translation>列对应</translation>
    </message>
    <message>
        <source>Which column of %1 gives what:</source>
        <translation>%1的各列含义：</translation>
    </message>
    <message>
        <source>(not used)</source>
        <translation>（不使用）</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>位置(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Frequency (MHz)</source>
        <translation>频率(MHz)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Duplex (+, -, split)</source>
        <translation>双工(+、-、split)(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Offset (MHz)</source>
        <translation>偏移(MHz)(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Transmit frequency (MHz)</source>
        <translation>发射频率(MHz)(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>调制方式(&amp;M)</translation>
    </message>
    <message>
        <source>Tone (&amp;Hz)</source>
        <translation>亚音(Hz)(&amp;H)</translation>
    </message>
    <message>
        <source>D&amp;CS code</source>
        <translation>DCS码(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>跳过(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>名称(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Power</source>
        <translation>功率(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>工作模式(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Group:</source>
        <translation>组(&amp;G)：</translation>
    </message>
    <message>
        <source>&amp;Report (nothing changes before OK):</source>
        <translation>报告（按确定前不做任何更改）(&amp;R)：</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>导出信道</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>格式(&amp;F)：</translation>
    </message>
    <message>
        <source>This program&apos;s channel list (every group)</source>
        <translation>本程序的信道列表（所有组）</translation>
    </message>
    <message>
        <source>All groups, numbered in turn</source>
        <translation>所有组，依次编号</translation>
    </message>
    <message>
        <source>tone %1 sent on transmit only taken as TSQ %1 (the radio keeps one tone per channel): the channel also stays silent until a signal carries %1</source>
        <translation>仅发射亚音%1按TSQ %1导入（电台每个信道只保存一个亚音）：接收时也只在信号带有%1时才出声</translation>
    </message>
    <message>
        <source>location %1 is held by an earlier row, the next free channel taken</source>
        <translation>位置%1已被前面的行占用，改用下一个空闲信道</translation>
    </message>
    <message>
        <source>none of FM, AM, USB and LSB is enabled in the radio</source>
        <translation>电台未启用 FM、AM、USB、LSB 中的任何一种</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns (a decimal comma in a comma-separated file needs quotes)</source>
        <translation>有%1个单元格，而标题只有%2列（逗号分隔的文件中，小数逗号须加引号）</translation>
    </message>
    <message>
        <source>%1 cells where the header has %2 columns: values past the last column</source>
        <translation>有%1个单元格，而标题只有%2列：最后一列之后还有值</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>repeater shift %1 is larger than the radio&apos;s largest Tx Offset, %2 MHz</source>
        <translation>中继差频%1大于电台的最大发射偏移%2 MHz</translation>
    </message>
</context>
<context>
    <name>GridText</name>
    <message>
        <source>Allowed: %1</source>
        <translation>允许范围：%1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>下移(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Insert Channel</source>
        <translation>插入信道(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Sort by Frequency</source>
        <translation>按频率排序(&amp;S)</translation>
    </message>
    <message>
        <source>delete channels of %1</source>
        <translation>删除 %1 的信道</translation>
    </message>
    <message>
        <source>cut channels of %1</source>
        <translation>剪切 %1 的信道</translation>
    </message>
    <message>
        <source>paste into %1</source>
        <translation>粘贴到 %1</translation>
    </message>
    <message>
        <source>move %1</source>
        <translation>移动 %1</translation>
    </message>
    <message>
        <source>insert at %1</source>
        <translation>在 %1 插入</translation>
    </message>
    <message>
        <source>sort %1 by frequency</source>
        <translation>按频率排序 %1</translation>
    </message>
    <message>
        <source>%1 of %2 channels of %3</source>
        <translation>%3 的 %2 个信道的 %1</translation>
    </message>
    <message>
        <source>The paste replaces %1 existing channels. Continue?</source>
        <translation>粘贴将替换 %1 个已有信道。是否继续？</translation>
    </message>
    <message>
        <source>The clipboard holds no channel rows.</source>
        <translation>剪贴板中没有信道数据。</translation>
    </message>
    <message>
        <source>The rows do not fit: the last channel is %1.</source>
        <translation>数据放不下：最后一个信道是 %1。</translation>
    </message>
    <message>
        <source>The last channel of the group is in use: no channel can move down.</source>
        <translation>本组最后一个信道已使用，信道无法下移。</translation>
    </message>
    <message>
        <source>Roger &amp;Beep</source>
        <translation>RB音(&amp;B)</translation>
    </message>
    <message>
        <source>Cl&amp;ose Window</source>
        <translation>关闭窗口(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Print Channel List...</source>
        <translation>打印信道表(&amp;P)...</translation>
    </message>
    <message>
        <source>Export Channel List as P&amp;DF...</source>
        <translation>导出信道表为 PDF(&amp;D)...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>No group is valid: there are no channels to list.</source>
        <translation>没有有效的组，没有可列出的信道。</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>%1 组</translation>
    </message>
    <message>
        <source>Groups to list:</source>
        <translation>列出的组：</translation>
    </message>
    <message>
        <source>Groups &amp;changed from a new document (%1)</source>
        <translation>与新文档不同的组(&amp;C)（%1）</translation>
    </message>
    <message>
        <source>The c&amp;urrent group: %1</source>
        <translation>当前组(&amp;U)：%1</translation>
    </message>
    <message>
        <source>&amp;All valid groups (%1)</source>
        <translation>所有有效组(&amp;A)（%1）</translation>
    </message>
    <message>
        <source>No group has a channel other than a new document&apos;s: there are no channels to list.</source>
        <translation>没有与新文档不同信道的组，没有可列出的信道。</translation>
    </message>
    <message>
        <source>Channel list saved as %1</source>
        <translation>信道表已保存为 %1</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; sent to the printer %2</source>
        <translation>信道表“%1”已发送到打印机 %2</translation>
    </message>
    <message>
        <source>Channel list &quot;%1&quot; printed to the file %2</source>
        <translation>信道表“%1”已打印到文件 %2</translation>
    </message>
    <message>
        <source>Cop&amp;y Channels</source>
        <translation>复制信道(&amp;Y)</translation>
    </message>
    <message>
        <source>Cu&amp;t Channels</source>
        <translation>剪切信道(&amp;T)</translation>
    </message>
    <message>
        <source>P&amp;aste Channels</source>
        <translation>粘贴信道(&amp;A)</translation>
    </message>
    <message>
        <source>De&amp;lete Channels</source>
        <translation>删除信道(&amp;L)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>LinkMsg</name>
    <message>
        <source>The communication port was lost. The operation was not completed.</source>
        <translation>通信端口已断开，操作未完成。</translation>
    </message>
    <message>
        <source>The corresponding software version could not be started.</source>
        <translation>无法启动对应版本的写频软件。</translation>
    </message>
    <message>
        <source>Add your user to the group &apos;%1&apos; (sudo usermod -aG %1 $USER) and log in again.</source>
        <translation>请将当前用户加入用户组“%1”（sudo usermod -aG %1 $USER），然后重新登录。</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again, or write back the backup of its last read through %2 at %3:
%1</source>
        <translation>对讲机只写入了一半：它现在保存的一部分是本配置，一部分是原来的内容，可能无法正常工作。请重新写入本配置，或写回 %3 通过 %2 读取的备份：
%1</translation>
    </message>
    <message>
        <source>The radio is half written: it now holds part of this configuration and part of what it held before, and may not work as it should. Write the configuration to it again. No backup of a read through %1 is known to bring back what it held.</source>
        <translation>对讲机只写入了一半：它现在保存的一部分是本配置，一部分是原来的内容，可能无法正常工作。请重新写入本配置。没有通过 %1 读取的备份，无法恢复它原来的内容。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>文件&amp;F</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>另存为(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Channel Information</source>
        <translation>信道信息(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Option Features</source>
        <translation>可选功能(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Roger Beep</source>
        <translation>RB音(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;DTMF</source>
        <translation>DTMF(双音多频)(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>编程(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Read from Radio</source>
        <translation>从对讲机读取数据(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>向对讲机写入数据(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Communication Port</source>
        <translation>通讯端口(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Language Setup</source>
        <translation>语言设置(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Tree &amp;View</source>
        <translation>树视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>层叠(&amp;C)</translation>
    </message>
    <message>
        <source>Close All &amp;Windows</source>
        <translation>关闭所有窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About TRK5120</source>
        <translation>关于 TRK5120(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Initial Setting</source>
        <translation>初始化设置(&amp;I)</translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>&amp;Merge Channels From...</source>
        <translation>合并信道(&amp;M)...</translation>
    </message>
    <message>
        <source>Merge Channels</source>
        <translation>合并信道</translation>
    </message>
    <message>
        <source>merge of channels from %1</source>
        <translation>从%1合并信道</translation>
    </message>
    <message>
        <source>data file %1</source>
        <translation>数据文件%1</translation>
    </message>
    <message>
        <source>backup of %1 (%2 %3)</source>
        <translation>%1的备份（%2 %3）</translation>
    </message>
    <message>
        <source>memory image %1</source>
        <translation>存储器映像%1</translation>
    </message>
    <message>
        <source>&amp;Source:</source>
        <translation>来源(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;File...</source>
        <translation>文件(&amp;F)...</translation>
    </message>
    <message>
        <source>Data File or Memory Image (*.dat *.img)</source>
        <translation>数据文件或存储器映像 (*.dat *.img)</translation>
    </message>
    <message>
        <source>Source &amp;work mode:</source>
        <translation>来源工作模式(&amp;W)：</translation>
    </message>
    <message>
        <source>Source grou&amp;p:</source>
        <translation>来源组(&amp;P)：</translation>
    </message>
    <message>
        <source>Into &amp;group:</source>
        <translation>合并到组(&amp;G)：</translation>
    </message>
    <message>
        <source>Where a channel number is taken:</source>
        <translation>信道号已被占用时：</translation>
    </message>
    <message>
        <source>S&amp;kip the channel</source>
        <translation>跳过该信道(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Replace the channel there</source>
        <translation>替换原有信道(&amp;R)</translation>
    </message>
    <message>
        <source>Use the &amp;next free number</source>
        <translation>使用下一个空闲信道号(&amp;N)</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>Choose a data file, a backup or a memory image to merge from.</source>
        <translation>请选择要合并的数据文件、备份或存储器映像。</translation>
    </message>
    <message>
        <source>From %1, %2 %3 into %2 %4:</source>
        <translation>从%1的%2 %3组合并到%2 %4组：</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: taken</source>
        <translation>信道%1，%2 MHz：已合并</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: replaced the channel there</source>
        <translation>信道%1，%2 MHz：已替换原有信道</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: renumbered to %3</source>
        <translation>信道%1，%2 MHz：改为信道%3</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, the number is taken</source>
        <translation>信道%1，%2 MHz：已跳过，信道号已被占用</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, no free number is left</source>
        <translation>信道%1，%2 MHz：已跳过，没有空闲的信道号</translation>
    </message>
    <message>
        <source>channel %1: skipped, it holds no frequency</source>
        <translation>信道%1：已跳过，没有频率</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, outside the band %3</source>
        <translation>信道%1，%2 MHz：已跳过，超出频段%3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): carried over as code %3</source>
        <translation>DTMF码%1（%2）：已转入为码%3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): the same code is already code %3</source>
        <translation>DTMF码%1（%2）：相同的码已是码%3</translation>
    </message>
    <message>
        <source>DTMF code %1 (%2): no free code memory, the references are cleared</source>
        <translation>DTMF码%1（%2）：没有空闲的码存储器，引用已清除</translation>
    </message>
    <message>
        <source>DTMF code %1: empty in the source, the references are cleared</source>
        <translation>DTMF码%1：来源中为空，引用已清除</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: carried over as sequence %2</source>
        <translation>RB音序列%1：已转入为序列%2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: the same sequence is already sequence %2</source>
        <translation>RB音序列%1：相同的序列已是序列%2</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: no free sequence, the references are cleared</source>
        <translation>RB音序列%1：没有空闲的序列，引用已清除</translation>
    </message>
    <message>
        <source>roger-beep sequence %1: not defined in the source, the references are cleared</source>
        <translation>RB音序列%1：来源中未定义，引用已清除</translation>
    </message>
    <message>
        <source>%1 taken, %2 replaced, %3 renumbered, %4 skipped</source>
        <translation>合并%1个，替换%2个，改号%3个，跳过%4个</translation>
    </message>
    <message>
        <source>No channel was merged.</source>
        <translation>没有合并任何信道。</translation>
    </message>
    <message>
        <source>%1 is a data file of version %2, which this program does not merge.</source>
        <translation>%1是版本%2的数据文件，本程序不能合并。</translation>
    </message>
    <message>
        <source>channel %1, %2 MHz: skipped, none of FM, AM, USB and LSB is enabled</source>
        <translation>信道%1，%2 MHz：已跳过，FM、AM、USB、LSB 均未启用</translation>
    </message>
</context>
<context>
    <name>Msg</name>
    <message>
        <source>All data will be cleared.</source>
        <translation>所有数据将被清空。</translation>
    </message>
    <message>
        <source>file error.</source>
        <translation>文件错误。</translation>
    </message>
    <message>
        <source>Cannot Open Communication Port.</source>
        <translation>无法打开通信端口。</translation>
    </message>
    <message>
        <source>Read data from radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>从对讲机读取数据。<byte value="xd"/>
是否继续？</translation>
    </message>
    <message>
        <source>Write data to radio.<byte value="xd"/>
Do you wish continue?</source>
        <translation>向对讲机写入数据。<byte value="xd"/>
是否继续？</translation>
    </message>
    <message>
        <source>File has been modify,save it now?</source>
        <translation>当前文件已被修改，是否现在保存？</translation>
    </message>
    <message>
        <source>file will be Overwrite,Continue?</source>
        <translation>文件将被覆盖，是否继续？</translation>
    </message>
    <message>
        <source>Check Connection. Retry or Cancel?</source>
        <translation>检测连接。重试或取消？</translation>
    </message>
    <message>
        <source>Read Data Completed.</source>
        <translation>读取数据完成。</translation>
    </message>
    <message>
        <source>Write Data Completed.</source>
        <translation>写入数据完成。</translation>
    </message>
    <message>
        <source>Model type is wrong.</source>
        <translation>机型类型错误。</translation>
    </message>
    <message>
        <source>Frequency is out of range.</source>
        <translation>频率超出范围。</translation>
    </message>
    <message>
        <source>Firmware version is</source>
        <translation>固件版本为</translation>
    </message>
    <message>
        <source>programming software is</source>
        <translation>写频软件版本为</translation>
    </message>
    <message>
        <source>DataFile version is</source>
        <translation>数据文件版本为</translation>
    </message>
    <message>
        <source>incompatible version. It may cause unknown error.To start the corresponding software version, or not?</source>
        <translation>版本不兼容，有可能引起未知错误，是否启动对应版本软件？</translation>
    </message>
    <message>
        <source>Fail to start the software. This version does not exist.</source>
        <translation>未能启动，不存在此版本软件！</translation>
    </message>
    <message>
        <source>Unknown version Of DataFile!</source>
        <translation>未能识别的数据版本!</translation>
    </message>
</context>
<context>
    <name>OnAirText</name>
    <message>
        <source>%1, transmits %2</source>
        <translation>%1，发射%2</translation>
    </message>
    <message>
        <source>transmits %1 MHz</source>
        <translation>发射%1 MHz</translation>
    </message>
    <message>
        <source>the radio keeps its DTMF codes there, not channels</source>
        <translation>电台在该位置保存DTMF码，不保存信道</translation>
    </message>
    <message>
        <source>a memory channel of group %1: the radio holds it, the MEM view shows only group A&apos;s</source>
        <translation>%1组的存储信道：电台保存该信道，但MEM视图只显示A组的存储信道</translation>
    </message>
    <message>
        <source>Tx Offset %1 -&gt; %2 MHz</source>
        <translation>Tx Offset %1 -&gt; %2 MHz</translation>
    </message>
    <message>
        <source>it also moves the transmit frequency of %1 REP channel(s) elsewhere</source>
        <translation>这也会改变其他%1个REP信道的发射频率</translation>
    </message>
    <message>
        <source>needs Tx Offset %1 MHz, the radio keeps %2 MHz</source>
        <translation>需要Tx Offset %1 MHz，电台保持%2 MHz</translation>
    </message>
    <message>
        <source>Set the radio&apos;s T&amp;x Offset to %1 MHz</source>
        <translation>将电台的Tx Offset设为%1 MHz(&amp;X)</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>发射</translation>
    </message>
    <message>
        <source>%1 %2, channel %3 left out: %4</source>
        <translation>%1 %2组，信道%3被略过：%4</translation>
    </message>
</context>
<context>
    <name>PairText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>this is a folder, not a file.</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>this is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>the file cannot be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <source>no version code (V and three digits) in its first four bytes.</source>
        <translation>前四个字节中没有版本代码（V 加三位数字）。</translation>
    </message>
    <message>
        <source>an image must be 16,384 bytes and this file has %1.</source>
        <translation>镜像文件必须为 16,384 字节，而此文件为 %1 字节。</translation>
    </message>
    <message>
        <source>a data file must be 1,344 bytes and this file has %1.</source>
        <translation>数据文件必须为 1,344 字节，而此文件为 %1 字节。</translation>
    </message>
    <message>
        <source>a channel count in it lies outside 0 to 46.</source>
        <translation>其中有信道数量超出 0 至 46 的范围。</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>缺少 %1。</translation>
    </message>
    <message>
        <source>%1 holds %2 records where the data file counts %3.</source>
        <translation>%1 中有 %2 条记录，而数据文件记录的数量为 %3。</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 holds a channel number outside 1 to 46, or one twice in a group.</source>
        <translation>%1 中有超出 1 至 46 的信道号，或同一组中有重复的信道号。</translation>
    </message>
    <message>
        <source>The channel file %1 is a link to %2: the channels shown are that file&apos;s.</source>
        <translation>信道文件 %1 是指向 %2 的链接：显示的信道属于该文件。</translation>
    </message>
    <message>
        <source>The channel file %1 has other names elsewhere (a hard link): its channels may belong to another data file.</source>
        <translation>信道文件 %1 在别处还有其他名称（硬链接）：其中的信道可能属于另一个数据文件。</translation>
    </message>
    <message>
        <source>%1 (process %2) is saving this file pair; try again when it has finished.</source>
        <translation>%1（进程 %2）正在保存此文件对；请在其完成后重试。</translation>
    </message>
    <message>
        <source>Waiting for %2 (process %3), which is saving %1 ...</source>
        <translation>正在等待 %2（进程 %3）保存 %1……</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; choose another name for the output.</source>
        <translation>%1 也是此命令的输入文件；请为输出文件另选名称。</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair (.dat or .fre); choose another name for the output.</source>
        <translation>%1 是数据文件对（.dat 或 .fre）中的文件；请为输出文件另选名称。</translation>
    </message>
    <message>
        <source>%1 is a file of a data file pair or the open document&apos;s own file. Replace it with this output?</source>
        <translation>%1 是数据文件对中的文件或当前文档自身的文件。要用此输出替换它吗？</translation>
    </message>
</context>
<context>
    <name>PlanText</name>
    <message>
        <source>channel plan %1, line %2: %3 (the plan is left out)</source>
        <translation>信道方案%1，第%2行：%3（已略过该方案）</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB, more than any channel plan</source>
        <translation>文件大于%1 KiB，超出任何信道方案的大小</translation>
    </message>
    <message>
        <source>the line is neither &quot;key = value&quot; nor a channel</source>
        <translation>该行既不是&quot;键 = 值&quot;也不是信道</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>未知的键&quot;%1&quot;</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is given twice</source>
        <translation>键&quot;%1&quot;出现了两次</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>缺少键&quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot;超过%2个字符</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a work mode (CB or HF)</source>
        <translation>&quot;%1&quot;不是工作模式（CB或HF）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number (1..200)</source>
        <translation>&quot;%1&quot;不是信道号（1..200）</translation>
    </message>
    <message>
        <source>channel %1 is given twice or out of order</source>
        <translation>信道%1重复或顺序错误</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency in Hz (1000000..100000000)</source>
        <translation>&quot;%1&quot;不是以Hz为单位的频率（1000000..100000000）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a list of modulations (FM, AM, USB, LSB)</source>
        <translation>&quot;%1&quot;不是调制方式列表（FM、AM、USB、LSB）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a role (calling, emergency, repeater-out, repeater-in)</source>
        <translation>&quot;%1&quot;不是用途（calling、emergency、repeater-out、repeater-in）</translation>
    </message>
    <message>
        <source>more cells than a channel has</source>
        <translation>单元格多于信道所需</translation>
    </message>
    <message>
        <source>the plan names no channel</source>
        <translation>方案中没有信道</translation>
    </message>
    <message>
        <source>calling</source>
        <translation>呼叫</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>紧急</translation>
    </message>
    <message>
        <source>repeater output</source>
        <translation>中继输出</translation>
    </message>
    <message>
        <source>repeater input</source>
        <translation>中继输入</translation>
    </message>
    <message>
        <source>load of channel plan %1</source>
        <translation>载入信道方案%1</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, created</source>
        <translation>%1 %2组，信道%3：%4 MHz，新建</translation>
    </message>
    <message>
        <source>%1 %2, channel %3: %4 MHz, replaced</source>
        <translation>%1 %2组，信道%3：%4 MHz，替换</translation>
    </message>
    <message>
        <source>channel %1 of the plan, %2 MHz, refused: %3</source>
        <translation>方案的信道%1，%2 MHz，被拒绝：%3</translation>
    </message>
    <message>
        <source>outside the band %1</source>
        <translation>超出频段%1</translation>
    </message>
    <message>
        <source>no group left in this work mode</source>
        <translation>该工作模式没有剩余的组</translation>
    </message>
    <message>
        <source>%1: the radio keeps 100 Hz steps, so its frequencies are stored to the nearest 100 Hz</source>
        <translation>%1：电台以100 Hz为步进，频率已按最接近的100 Hz存储</translation>
    </message>
    <message>
        <source>%1 created, %2 replaced, %3 refused</source>
        <translation>新建%1个，替换%2个，拒绝%3个</translation>
    </message>
    <message>
        <source>No channel was loaded.</source>
        <translation>没有载入任何信道。</translation>
    </message>
    <message>
        <source>There is no channel plan &quot;%1&quot;.</source>
        <translation>没有信道方案&quot;%1&quot;。</translation>
    </message>
    <message>
        <source>outside the plan %1</source>
        <translation>不在方案%1之内</translation>
    </message>
    <message>
        <source>%1 is not allowed on channel %2 of the plan (allowed: %3)</source>
        <translation>方案的信道%2不允许%1（允许：%3）</translation>
    </message>
    <message>
        <source>%1 %2, channel %3, %4 MHz: %5</source>
        <translation>%1 %2组，信道%3，%4 MHz：%5</translation>
    </message>
    <message>
        <source>Every channel keeps to the plan %1.</source>
        <translation>所有信道均符合方案%1。</translation>
    </message>
    <message>
        <source>Load Channel &amp;Plan...</source>
        <translation>载入信道方案(&amp;P)...</translation>
    </message>
    <message>
        <source>Load Channel Plan</source>
        <translation>载入信道方案</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>国家(&amp;C)：</translation>
    </message>
    <message>
        <source>All countries</source>
        <translation>所有国家</translation>
    </message>
    <message>
        <source>P&amp;lan:</source>
        <translation>方案(&amp;L)：</translation>
    </message>
    <message>
        <source>C&amp;hannels from:</source>
        <translation>信道从(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>到(&amp;T)：</translation>
    </message>
    <message>
        <source>&amp;Work mode:</source>
        <translation>工作模式(&amp;W)：</translation>
    </message>
    <message>
        <source>First &amp;group:</source>
        <translation>起始组(&amp;G)：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source>No channel plan is installed (folder %1).</source>
        <translation>未安装任何信道方案（文件夹%1）。</translation>
    </message>
    <message>
        <source>%1, %2 channels, %3. Source: %4</source>
        <translation>%1，%2个信道，%3。来源：%4</translation>
    </message>
    <message>
        <source>Licence &amp;Plan</source>
        <translation>执照方案(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message>
        <source>Outside the licence plan (%1 for CB, %2 for HF):</source>
        <translation>不符合执照方案（CB：%1，HF：%2）：</translation>
    </message>
</context>
<context>
    <name>PortMsg</name>
    <message>
        <source>No device belongs to the chosen port: choose one under Setup &gt; Communication Port.</source>
        <translation>所选端口没有对应的设备：请在“设置 &gt; 通讯端口”中选择端口。</translation>
    </message>
    <message>
        <source>%1 is not there: check that the cable is plugged in.</source>
        <translation>%1 不存在：请检查写频线是否已连接。</translation>
    </message>
    <message>
        <source>Permission to use %1 was denied.</source>
        <translation>没有使用 %1 的权限。</translation>
    </message>
    <message>
        <source>The device belongs to the group &apos;root&apos;, which no user should join. Grant access to the device instead, for example with this udev rule in /etc/udev/rules.d/99-trk5120.rules:</source>
        <translation>该设备属于用户组“root”，普通用户不应加入该组。请改为授予设备的访问权限，例如在 /etc/udev/rules.d/99-trk5120.rules 中写入如下 udev 规则：</translation>
    </message>
    <message>
        <source>Then plug the cable in again.</source>
        <translation>然后重新插上写频线。</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation>%1 正忙：另一个程序正在使用它。</translation>
    </message>
    <message>
        <source>%1 is busy: the program &apos;%2&apos; (process %3) holds it. Close that program and try again.</source>
        <translation>%1 正忙：程序“%2”（进程 %3）正在使用它。请关闭该程序后重试。</translation>
    </message>
    <message>
        <source>The system refused to open %1.</source>
        <translation>系统拒绝打开 %1。</translation>
    </message>
    <message>
        <source>The device path of %1 is not valid: a device path starts with &quot;/&quot;, holds at most 255 bytes and no control characters. Correct it under Setup &gt; Communication Port or in section [ports] of mysetup.ini.</source>
        <translation>%1 的设备路径无效：设备路径须以“/”开头，最多 255 字节，且不含控制字符。请在“设置 &gt; 通讯端口”或 mysetup.ini 的 [ports] 节中更正。</translation>
    </message>
    <message>
        <source>%1 is the same device as a port named before it: each radio is used once.</source>
        <translation>%1 与前面指定的某个通信口是同一设备：每台电台只使用一次。</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>端口：%1</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>serial number %1</source>
        <translation>序列号 %1</translation>
    </message>
    <message>
        <source>&amp;Device path:</source>
        <translation>设备路径(&amp;D)：</translation>
    </message>
    <message>
        <source>&amp;Add device</source>
        <translation>添加设备(&amp;A)</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 已编号为 %2。</translation>
    </message>
    <message>
        <source>%1 is already %2.</source>
        <translation>%1 已是 %2。</translation>
    </message>
    <message>
        <source>Type the path of a device, for example /dev/pts/3.</source>
        <translation>请输入设备路径，例如 /dev/pts/3。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is not a device.</source>
        <translation>%1 不是设备。</translation>
    </message>
    <message>
        <source>%1 is not a valid device path: at most 255 bytes and no control characters.</source>
        <translation>%1 不是有效的设备路径：最多 255 字节，且不含控制字符。</translation>
    </message>
    <message>
        <source>Every port number is taken.</source>
        <translation>所有端口号均已被占用。</translation>
    </message>
    <message>
        <source>The settings file cannot be written: %1 was not added.</source>
        <translation>无法写入设置文件：未添加 %1。</translation>
    </message>
    <message>
        <source>A write cannot be cancelled once the first block is sent: the radio would be left half written.</source>
        <translation>写入一旦发送第一个数据块便无法取消：否则对讲机中的数据将不完整。</translation>
    </message>
</context>
<context>
    <name>RogerBeepCaption</name>
    <message>
        <source>&amp;Roger Beep</source>
        <translation>RB音(&amp;R)</translation>
    </message>
    <message>
        <source>Roger Beep</source>
        <translation>RB音</translation>
    </message>
    <message>
        <source>RB Tone</source>
        <translation>RB音</translation>
    </message>
    <message>
        <source>Recycle Times</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>Inter Time[ms]</source>
        <translation>间隔时间[ms]</translation>
    </message>
    <message>
        <source>Frequency[Hz]</source>
        <translation>频率[Hz]</translation>
    </message>
    <message>
        <source>Tone Long[ms]</source>
        <translation>音长[ms]</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>First Tone</source>
        <translation>第一个音</translation>
    </message>
    <message>
        <source>Second Tone</source>
        <translation>第二个音</translation>
    </message>
    <message>
        <source>Third Tone</source>
        <translation>第三个音</translation>
    </message>
    <message>
        <source>Fourth Tone</source>
        <translation>第四个音</translation>
    </message>
    <message>
        <source>Fifth Tone</source>
        <translation>第五个音</translation>
    </message>
    <message>
        <source>Sixth Tone</source>
        <translation>第六个音</translation>
    </message>
    <message>
        <source>Seventh Tone</source>
        <translation>第七个音</translation>
    </message>
    <message>
        <source>Eighth Tone</source>
        <translation>第八个音</translation>
    </message>
    <message>
        <source>Ninth Tone</source>
        <translation>第九个音</translation>
    </message>
    <message>
        <source>Tenth Tone</source>
        <translation>第十个音</translation>
    </message>
    <message>
        <source>Eleventh Tone</source>
        <translation>第十一个音</translation>
    </message>
    <message>
        <source>Twelfth Tone</source>
        <translation>第十二个音</translation>
    </message>
    <message>
        <source>Thirteenth Tone</source>
        <translation>第十三个音</translation>
    </message>
    <message>
        <source>Fourteenth Tone</source>
        <translation>第十四个音</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>SafeguardMsg</name>
    <message>
        <source>The data was read from the radio, but its backup could not be written to %1.</source>
        <translation>已从电台读取数据，但无法将备份写入 %1。</translation>
    </message>
    <message>
        <source>Backup of the radio&apos;s data: %1</source>
        <translation>电台数据的备份：%1</translation>
    </message>
    <message>
        <source>Verified: the radio holds exactly what was written.</source>
        <translation>校验通过：电台中的数据与写入的数据一致。</translation>
    </message>
    <message>
        <source>Verify failed: %1 byte(s) in the radio differ from what was written, first at %2.</source>
        <translation>校验失败：电台中有 %1 个字节与写入的数据不同，最先的地址为 %2。</translation>
    </message>
    <message>
        <source>Verify failed: the written data could not be read back from the radio.</source>
        <translation>校验失败：无法从电台读回已写入的数据。</translation>
    </message>
    <message>
        <source>Verify after &amp;Write</source>
        <translation>写入后校验(&amp;W)</translation>
    </message>
    <message>
        <source>Saving replaces the channel file %1, which also belongs to %2. That file would then open with these channels instead of its own.<byte value="xd"/>
Save anyway?</source>
        <translation>保存将替换信道文件 %1，而该文件同时属于 %2。之后打开那个文件时将显示这些信道，而不是它自己的信道。<byte value="xd"/>
仍然保存吗？</translation>
    </message>
    <message>
        <source>Version.ini (%1) is missing, so no version is known to be compatible: reinstall the program.</source>
        <translation>Version.ini（%1）不存在，因此没有已知兼容的版本：请重新安装本程序。</translation>
    </message>
    <message>
        <source>Version.ini (%1) cannot be read or holds no versions, so no version is known to be compatible: reinstall the program.</source>
        <translation>无法读取 Version.ini（%1）或其中没有版本，因此没有已知兼容的版本：请重新安装本程序。</translation>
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
        <translation>CB/HF 对讲机写频软件</translation>
    </message>
    <message>
        <source>About TRK5120</source>
        <translation>关于 TRK5120</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Programming software for the MH5120</source>
        <translation>MH5120 写频软件</translation>
    </message>
    <message>
        <source>Read data from radio</source>
        <translation>从对讲机读取数据</translation>
    </message>
    <message>
        <source>Write data to radio</source>
        <translation>向对讲机写入数据</translation>
    </message>
    <message>
        <source>Completion percentage:</source>
        <translation>完成百分比：</translation>
    </message>
</context>
<context>
    <name>WriteReason</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>磁盘已满。</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>磁盘为只读。</translation>
    </message>
    <message>
        <source>no permission to write there.</source>
        <translation>没有写入权限。</translation>
    </message>
    <message>
        <source>the folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>无法写入该文件。</translation>
    </message>
    <message>
        <source>the name is too long.</source>
        <translation>名称过长。</translation>
    </message>
</context>
</TS>
