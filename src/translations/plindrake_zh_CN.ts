<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AileronsPage</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>是，由一个通道控制</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>是，由两个通道控制</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Aileron Channel:</source>
        <translation>&lt;br&gt;第一副翼通道：</translation>
    </message>
    <message>
        <source>Second Aileron Channel:</source>
        <translation>第二副翼通道：</translation>
    </message>
</context>
<context>
    <name>AirbrakesPage</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>是，由一个通道控制</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>是，由两个通道控制</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Airbrake Channel:</source>
        <translation>&lt;br&gt;第一扰流板通道：</translation>
    </message>
    <message>
        <source>Second Airbrake Channel:</source>
        <translation>第二扰流板通道：</translation>
    </message>
</context>
<context>
    <name>AppPreferencesDialog</name>
    <message>
        <source>No joysticks found</source>
        <translation>未找到游戏杆</translation>
    </message>
    <message>
        <source>Select your snapshot folder</source>
        <translation>选择截图文件夹</translation>
    </message>
    <message>
        <source>Select your library folder</source>
        <translation>选择图库文件夹</translation>
    </message>
    <message>
        <source>Select your Models and Settings backup folder</source>
        <translation>选择模型和设置的备份文件夹</translation>
    </message>
    <message>
        <source>Select a folder for application logs</source>
        <translation>选择应用程序日志文件夹</translation>
    </message>
    <message>
        <source>Select Google Earth executable</source>
        <translation>选择 Google Earth 可执行文件</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>编辑设置</translation>
    </message>
    <message>
        <source>Radio Profile</source>
        <translation>遥控器配置</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>应用程序设置</translation>
    </message>
    <message>
        <source>Simulator Settings</source>
        <translation>模拟器设置</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>Radio Type</source>
        <translation>遥控器型号</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>语音语言</translation>
    </message>
    <message>
        <source>Set voice language.
May be different from firmware language</source>
        <translation>设置语音语言。
可以与固件语言不同</translation>
    </message>
    <message>
        <source>Menu Language</source>
        <translation>菜单语言</translation>
    </message>
    <message>
        <source>Build Options</source>
        <translation>编译选项</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Clear Image</source>
        <translation>清除图片</translation>
    </message>
    <message>
        <source>Splash Screen</source>
        <translation>开机画面</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>其他设置</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>SD Structure path</source>
        <translation>SD 卡结构路径</translation>
    </message>
    <message>
        <source>The profile specific folder,  if set, will override general Backup folder</source>
        <translation>配置专用文件夹（如已设置）将覆盖通用备份文件夹</translation>
    </message>
    <message>
        <source>If set it will override the application general setting</source>
        <translation>如已设置，将覆盖应用程序的通用设置</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>备份文件夹</translation>
    </message>
    <message>
        <source>Enable automatic backup before writing firmware</source>
        <translation>写入固件前自动备份</translation>
    </message>
    <message>
        <source>if set, will override general backup enable</source>
        <translation>如已设置，将覆盖通用的备份开关</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>通用设置</translation>
    </message>
    <message>
        <source>Mode selection:

Mode 1:
  Left stick:  Elevator, Rudder
  Right stick:  Throttle, Aileron

Mode 2:
  Left stick:  Throttle, Rudder
  Right stick:  Elevator, Aileron

Mode 3:
  Left stick:  Elevator, Aileron
  Right stick:  Throttle, Rudder

Mode 4:
  Left stick:  Throttle, Aileron
  Right stick:  Elevator, Rudder

</source>
        <translation>模式选择：

模式 1：
  左摇杆：升降，方向
  右摇杆：油门，副翼

模式 2：
  左摇杆：油门，方向
  右摇杆：升降，副翼

模式 3：
  左摇杆：升降，副翼
  右摇杆：油门，方向

模式 4：
  左摇杆：油门，副翼
  右摇杆：升降，方向

</translation>
    </message>
    <message>
        <source>Default Stick Mode</source>
        <translation>默认摇杆模式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;通道顺序&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;定义新建模型时创建的默认混控的顺序。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>默认通道顺序</translation>
    </message>
    <message>
        <source>Append version number to FW file name</source>
        <translation>在固件文件名后附加版本号</translation>
    </message>
    <message>
        <source>Offer to write FW to Tx after download</source>
        <translation>下载后提示将固件写入遥控器</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>记住</translation>
    </message>
    <message>
        <source>most recently used files</source>
        <translation>个最近使用的文件</translation>
    </message>
    <message>
        <source>Show splash screen when Plindrake starts</source>
        <translation>Plindrake 启动时显示启动画面</translation>
    </message>
    <message>
        <source>Startup Settings</source>
        <translation>启动设置</translation>
    </message>
    <message>
        <source>Automatic check for Kelvra firmware updates</source>
        <translation>自动检查 Kelvra 固件更新</translation>
    </message>
    <message>
        <source>Automatic check for Plindrake updates</source>
        <translation>自动检查 Plindrake 更新</translation>
    </message>
    <message>
        <source>Use model wizard</source>
        <translation>使用模型向导</translation>
    </message>
    <message>
        <source>Open model editor</source>
        <translation>打开模型编辑器</translation>
    </message>
    <message>
        <source>Just create the model</source>
        <translation>仅创建模型</translation>
    </message>
    <message>
        <source>Action on New Model</source>
        <translation>新建模型时的操作</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This option  maintains the behaviour from older Kelvra versions where empty model slots are preserved when a model is deleted or moved. &lt;/p&gt;&lt;p&gt;When this option is de-selected, the other models may be re-arranged to fill the gap left by the removed  model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;此选项保留旧版 Kelvra 的行为：删除或移动模型时保留空的模型位置。&lt;/p&gt;&lt;p&gt;取消选择此选项后，其他模型可能会重新排列以填补被移除模型留下的空位。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Automatic Backup Folder</source>
        <translation>自动备份文件夹</translation>
    </message>
    <message>
        <source>Only show user splash images</source>
        <translation>仅显示用户开机画面</translation>
    </message>
    <message>
        <source>Show user and plindrake splash images</source>
        <translation>显示用户和 Plindrake 开机画面</translation>
    </message>
    <message>
        <source>Splash Screen Library</source>
        <translation>开机画面图库</translation>
    </message>
    <message>
        <source>User Splash Screens</source>
        <translation>用户开机画面</translation>
    </message>
    <message>
        <source>Select Executable</source>
        <translation>选择可执行文件</translation>
    </message>
    <message>
        <source>Google Earth Executable</source>
        <translation>Google Earth 可执行文件</translation>
    </message>
    <message>
        <source>Application (Plindrake/Simulator)</source>
        <translation>应用程序（Plindrake/模拟器）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all debugging messages generated by the desktop Plindrake/Simulator applications. An Kelvra developer may request this to help diagnose an issue.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;记录桌面 Plindrake/模拟器应用程序产生的所有调试消息。Kelvra 开发人员可能会要求提供此日志以帮助诊断问题。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Radio Firmware (in Simulator)</source>
        <translation>遥控器固件（在模拟器中）</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Keep a log of all messages generated by the radio firmware when running in Simulator. This is the same information one would also see in the Simulator &lt;span style=&quot; font-style:italic;&quot;&gt;Debug Output&lt;/span&gt; window.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;记录在模拟器中运行时遥控器固件产生的所有消息。这与模拟器 &lt;span style=&quot; font-style:italic;&quot;&gt;调试输出&lt;/span&gt; 窗口中显示的信息相同。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Output Logging</source>
        <translation>调试输出日志</translation>
    </message>
    <message>
        <source>Output Logs Folder</source>
        <translation>输出日志文件夹</translation>
    </message>
    <message>
        <source>Screenshot capture folder</source>
        <translation>截图保存文件夹</translation>
    </message>
    <message>
        <source>Only capture to clipboard</source>
        <translation>仅截图到剪贴板</translation>
    </message>
    <message>
        <source>Remember simulator switch values</source>
        <translation>记住模拟器开关位置</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Simulator BackLight</source>
        <translation>模拟器背光</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>游戏杆</translation>
    </message>
    <message>
        <source>Simulator Volume Gain</source>
        <translation>模拟器音量增益</translation>
    </message>
    <message>
        <source>EMPTY: No radio settings stored in profile</source>
        <translation>空：配置中未存储遥控器设置</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings of unknown age</source>
        <translation>可用：遥控器设置，保存时间未知</translation>
    </message>
    <message>
        <source>AVAILABLE: Radio settings stored %1</source>
        <translation>可用：遥控器设置，保存于 %1</translation>
    </message>
    <message>
        <source>My Radio</source>
        <translation>我的遥控器</translation>
    </message>
    <message>
        <source>Select the folder replicating your SD structure</source>
        <translation>选择复制 SD 卡结构的文件夹</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>打开要加载的图片</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do you wish to do?&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;Save All&lt;/i&gt; - Save any open file(s) before saving Settings.&lt;li&gt;&lt;li&gt;&lt;i&gt;Reset&lt;/i&gt; - Revert to the previous Radio Type and Build Options before saving Settings.&lt;/li&gt;&lt;li&gt;&lt;i&gt;Cancel&lt;/i&gt; - Return to the Settings editor dialog.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;存在未保存的文件更改时，无法切换遥控器型号或更改编译选项。您想怎么做？&lt;/b&gt;&lt;/p&gt; &lt;ul&gt;&lt;li&gt;&lt;i&gt;全部保存&lt;/i&gt; - 在保存设置之前保存所有打开的文件。&lt;li&gt;&lt;li&gt;&lt;i&gt;重置&lt;/i&gt; - 在保存设置之前恢复为之前的遥控器型号和编译选项。&lt;/li&gt;&lt;li&gt;&lt;i&gt;取消&lt;/i&gt; - 返回设置编辑对话框。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Some documents could not be saved and still have unsaved changes. The radio type and build options were not changed.</source>
        <translation>部分文档无法保存，仍有未保存的更改。遥控器型号和编译选项未更改。</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>模式 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>模式 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>模式 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>模式 4 (AIL THR ELE RUD)</translation>
    </message>
    <message>
        <source>Use releases (stable)</source>
        <translation>使用正式版（稳定）</translation>
    </message>
    <message>
        <source>Use releases and release candidates (testing)</source>
        <translation>使用正式版和候选版（测试）</translation>
    </message>
    <message>
        <source>Use nightly builds (unstable)</source>
        <translation>使用每夜编译版（不稳定）</translation>
    </message>
    <message>
        <source>Remove empty model slots when deleting models (only applies for radios w/out categories)</source>
        <translation>删除模型时移除空的模型位置（仅适用于无分类的遥控器）</translation>
    </message>
</context>
<context>
    <name>BinEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 是文件夹，不是文件</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image has at most %3</source>
        <translation>文件 %1 太大：%2 字节，EEPROM 镜像最多为 %3 字节</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>无法保存 EEPROM</translation>
    </message>
    <message>
        <source>Radios of this kind keep no EEPROM image</source>
        <translation>此类遥控器不保存 EEPROM 镜像</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>无法打开文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>写入文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>Invalid binary EEPROM file %1</source>
        <translation>无效的二进制 EEPROM 文件 %1</translation>
    </message>
</context>
<context>
    <name>Boards</name>
    <message>
        <source>Rud</source>
        <translation>Rud</translation>
    </message>
    <message>
        <source>Ele</source>
        <translation>Ele</translation>
    </message>
    <message>
        <source>Thr</source>
        <translation>Thr</translation>
    </message>
    <message>
        <source>Ail</source>
        <translation>Ail</translation>
    </message>
    <message>
        <source>Left Horizontal</source>
        <translation>左水平</translation>
    </message>
    <message>
        <source>Left Vertical</source>
        <translation>左垂直</translation>
    </message>
    <message>
        <source>Right Vertical</source>
        <translation>右垂直</translation>
    </message>
    <message>
        <source>Right Horizontal</source>
        <translation>右水平</translation>
    </message>
    <message>
        <source>Aux. 1</source>
        <translation>辅助 1</translation>
    </message>
    <message>
        <source>Aux. 2</source>
        <translation>辅助 2</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>CalibrationPanel</name>
    <message>
        <source>Negative span</source>
        <translation>负向行程</translation>
    </message>
    <message>
        <source>Mid value</source>
        <translation>中位值</translation>
    </message>
    <message>
        <source>Positive span</source>
        <translation>正向行程</translation>
    </message>
</context>
<context>
    <name>CategorizedStorageFormat</name>
    <message>
        <source>Can&apos;t extract %1</source>
        <translation>无法提取 %1</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1</source>
        <translation>没有遥控器接受 %1 中的遥控器设置</translation>
    </message>
    <message>
        <source>No radio accepts the radio settings in %1: %2</source>
        <translation>没有遥控器接受 %1 中的遥控器设置：%2</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;) does not name a model file; the model was skipped</source>
        <translation>模型列表第 %1 行（&quot;%2&quot;）未指明模型文件；已跳过该模型</translation>
    </message>
    <message>
        <source>Error loading models</source>
        <translation>加载模型时出错</translation>
    </message>
    <message>
        <source>Error loading models: %1</source>
        <translation>加载模型时出错：%1</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>当前遥控器没有遥控器镜像接口</translation>
    </message>
    <message>
        <source>Model list line %1 (&quot;%2&quot;): the file name is longer than %3 bytes and was shortened to &quot;%4&quot;; the next save writes the model under that name</source>
        <translation>模型列表第 %1 行（&quot;%2&quot;）：文件名超过 %3 字节，已缩短为 &quot;%4&quot;；下次保存时将以该名称写入模型</translation>
    </message>
    <message>
        <source>Cannot write radio settings</source>
        <translation>无法写入遥控器设置</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>无法写入模型 %1</translation>
    </message>
    <message>
        <source>The radio settings in %1 carry the firmware variant word %2 (0x%3), which no firmware for the %4 writes; the models cannot be read with it</source>
        <translation>%1 中的遥控器设置带有固件变体代码 %2 (0x%3)，而 %4 的任何固件都不会写入该代码；无法用它读取模型</translation>
    </message>
    <message>
        <source>Model list line %1: model %2 (file %3, &quot;%4&quot;) lies beyond the %5 models of this radio and was skipped</source>
        <translation>模型列表第 %1 行：模型 %2（文件 %3，&quot;%4&quot;）超出了此遥控器的 %5 个模型，已跳过</translation>
    </message>
    <message>
        <source>model %1 (file %2, &quot;%3&quot;)</source>
        <translation>模型 %1（文件 %2，&quot;%3&quot;）</translation>
    </message>
    <message numerus="yes">
        <source>Model list: %n more model(s) from line %1 on lie beyond the %2 models of this radio and were skipped</source>
        <translation>
            <numerusform>模型列表：从第 %1 行起另有 %n 个模型超出了此遥控器的 %2 个模型，已跳过</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more model(s) from line %1 of the model list</source>
        <translation>
            <numerusform>模型列表第 %1 行起的另外 %n 个模型</numerusform>
        </translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
</context>
<context>
    <name>Channels</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>子微调</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>PPM Center</source>
        <translation>PPM 中位</translation>
    </message>
    <message>
        <source>Linear Subtrim</source>
        <translation>线性子微调</translation>
    </message>
    <message>
        <source>CH%1</source>
        <translation>CH%1</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>INV</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>有弹出菜单可用</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
</context>
<context>
    <name>ChecklistDialog</name>
    <message>
        <source>Edit Checklist</source>
        <translation>编辑检查清单</translation>
    </message>
    <message>
        <source>File: unknown</source>
        <translation>文件：未知</translation>
    </message>
    <message>
        <source>Please note, the maximum width displayable is radio model limited. Also, renaming the model will break the link to this checklist file.</source>
        <translation>请注意，可显示的最大宽度受遥控器型号限制。此外，重命名模型将断开与此检查清单文件的关联。</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>File: none, no SD card folder is set in the radio profile.</source>
        <translation>文件：无，遥控器配置中未设置 SD 卡文件夹。</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Model Checklist</source>
        <translation>模型检查清单</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>无法打开文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Open Checklist</source>
        <translation>打开检查清单</translation>
    </message>
    <message>
        <source>Checklist Files (*.txt)</source>
        <translation>检查清单文件 (*.txt)</translation>
    </message>
    <message>
        <source>No SD card folder is set in the radio profile: the checklist cannot be saved.</source>
        <translation>遥控器配置中未设置 SD 卡文件夹：无法保存检查清单。</translation>
    </message>
    <message>
        <source>Cannot open file for writing %1:
%2.</source>
        <translation>无法打开文件进行写入 %1：
%2。</translation>
    </message>
    <message>
        <source>Cannot write to file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare Models</source>
        <translation>比较模型</translation>
    </message>
    <message>
        <source>To compare models, drag and drop them anywhere in this window.</source>
        <translation>要比较模型，请将它们拖放到此窗口中的任意位置。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>打印到文件</translation>
    </message>
    <message>
        <source>Click to remove this model.</source>
        <translation>单击以移除此模型。</translation>
    </message>
    <message>
        <source>Unnamed Model %1</source>
        <translation>未命名模型 %1</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>打印文档</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>选择 PDF 输出文件</translation>
    </message>
</context>
<context>
    <name>ConclusionPage</name>
    <message>
        <source>OK, I understand.</source>
        <translation>好的，我明白了。</translation>
    </message>
</context>
<context>
    <name>ConversionInert</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>is not on the target radio</source>
        <translation>在目标遥控器上不存在</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared</source>
        <translation>依赖于 %1，而转换已将其清除</translation>
    </message>
    <message>
        <source>would act otherwise without %1, which the conversion cleared</source>
        <translation>缺少 %1 时动作会不同，而转换已将其清除</translation>
    </message>
    <message>
        <source>line kept with switch OFF</source>
        <translation>该行已保留，开关设为 OFF</translation>
    </message>
    <message>
        <source>function kept with switch OFF</source>
        <translation>功能已保留，开关设为 OFF</translation>
    </message>
    <message>
        <source>flight mode kept with switch OFF</source>
        <translation>飞行模式已保留，开关设为 OFF</translation>
    </message>
    <message>
        <source>timer kept, turned off</source>
        <translation>计时器已保留，已关闭</translation>
    </message>
    <message>
        <source>logical switch cleared</source>
        <translation>逻辑开关已清除</translation>
    </message>
    <message>
        <source>line removed</source>
        <translation>该行已删除</translation>
    </message>
    <message>
        <source>function cleared</source>
        <translation>功能已清除</translation>
    </message>
    <message>
        <source>depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there</source>
        <translation>依赖于 %1，而转换仅在模型 %2 中将其清除：功能已保留，但在这些模型中其动作会不同</translation>
    </message>
</context>
<context>
    <name>ConversionStoreCheck</name>
    <message>
        <source>stored as</source>
        <translation>已存储为</translation>
    </message>
    <message>
        <source>cannot be stored, function cleared</source>
        <translation>无法存储，功能已清除</translation>
    </message>
    <message>
        <source>CRV</source>
        <translation>CRV</translation>
    </message>
    <message>
        <source>Curve %1</source>
        <translation>曲线 %1</translation>
    </message>
    <message>
        <source>does not fit the radio&apos;s %1 curve points, curve cleared</source>
        <translation>超出遥控器的 %1 个曲线点，曲线已清除</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted model: %1</source>
        <translation>遥控器无法读回转换后的模型：%1</translation>
    </message>
    <message>
        <source>cannot be stored, timer cleared</source>
        <translation>无法存储，计时器已清除</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode cleared</source>
        <translation>无法存储，飞行模式已清除</translation>
    </message>
    <message>
        <source>cannot be stored, line removed</source>
        <translation>无法存储，该行已删除</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OUT</translation>
    </message>
    <message>
        <source>cannot be stored, logical switch cleared</source>
        <translation>无法存储，逻辑开关已清除</translation>
    </message>
    <message>
        <source>cannot be stored, module turned off</source>
        <translation>无法存储，高频头已关闭</translation>
    </message>
    <message>
        <source>GVR</source>
        <translation>GVR</translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation>GV%1</translation>
    </message>
    <message>
        <source>SNS</source>
        <translation>SNS</translation>
    </message>
    <message>
        <source>The radio cannot read back the converted radio settings: %1</source>
        <translation>遥控器无法读回转换后的遥控器设置：%1</translation>
    </message>
    <message>
        <source>cannot be stored: %1</source>
        <translation>无法存储：%1</translation>
    </message>
    <message>
        <source>cannot be stored, function kept with switch OFF</source>
        <translation>无法存储，功能已保留，开关设为 OFF</translation>
    </message>
    <message>
        <source>cannot be stored, line kept with switch OFF</source>
        <translation>无法存储，该行已保留，开关设为 OFF</translation>
    </message>
    <message>
        <source>cannot be stored, timer kept, turned off</source>
        <translation>无法存储，计时器已保留，已关闭</translation>
    </message>
    <message>
        <source>cannot be stored, flight mode kept with switch OFF</source>
        <translation>无法存储，飞行模式已保留，开关设为 OFF</translation>
    </message>
</context>
<context>
    <name>CopyProcess</name>
    <message>
        <source>Cannot open %1 (reason: %2)</source>
        <translation>无法打开 %1（原因：%2）</translation>
    </message>
    <message>
        <source>Cannot write %1 (reason: %2)</source>
        <translation>无法写入 %1（原因：%2）</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>写入错误</translation>
    </message>
</context>
<context>
    <name>CreditsDialog</name>
    <message>
        <source>Kelvra Contributors</source>
        <translation>Kelvra 贡献者</translation>
    </message>
    <message>
        <source>Plindrake stands on the shoulders of the desktop companions written for the radio firmwares it descends from; our thanks go to their authors, whose ideas shaped this program.</source>
        <translation>Plindrake 站在那些为其前身遥控器固件编写的桌面配套程序的肩膀上；感谢这些程序的作者，他们的理念塑造了本程序。</translation>
    </message>
    <message>
        <source>Main developers</source>
        <translation>主要开发者</translation>
    </message>
    <message>
        <source>Translators</source>
        <translation>翻译者</translation>
    </message>
    <message>
        <source>Companies and projects who have donated to Kelvra</source>
        <translation>向 Kelvra 捐赠的公司和项目</translation>
    </message>
    <message>
        <source>People who have donated to Kelvra</source>
        <translation>向 Kelvra 捐赠的个人</translation>
    </message>
    <message>
        <source>Other contributors</source>
        <translation>其他贡献者</translation>
    </message>
    <message>
        <source>monthly</source>
        <translation>每月</translation>
    </message>
</context>
<context>
    <name>CurveData</name>
    <message>
        <source>CV</source>
        <translation>CV</translation>
    </message>
</context>
<context>
    <name>CurveGroup</name>
    <message>
        <source>Diff</source>
        <translation>差动</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Func</source>
        <translation>函数</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
</context>
<context>
    <name>CurveReference</name>
    <message>
        <source>Diff(%1)</source>
        <translation>差动(%1)</translation>
    </message>
    <message>
        <source>Expo(%1)</source>
        <translation>指数(%1)</translation>
    </message>
    <message>
        <source>Function(%1)</source>
        <translation>函数(%1)</translation>
    </message>
    <message>
        <source>Curve(%1)</source>
        <translation>曲线(%1)</translation>
    </message>
</context>
<context>
    <name>Curves</name>
    <message>
        <source>Curve %1</source>
        <translation>曲线 %1</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>有弹出菜单可用</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 个点</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Single Expo</source>
        <translation>单指数</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=-f(-x)</source>
        <translation>对称 f(x)=-f(-x)</translation>
    </message>
    <message>
        <source>Symmetrical f(x)=f(-x)</source>
        <translation>对称 f(x)=f(-x)</translation>
    </message>
    <message>
        <source>Curve type</source>
        <translation>曲线类型</translation>
    </message>
    <message>
        <source>Fixed X</source>
        <translation>固定 X</translation>
    </message>
    <message>
        <source>Custom X</source>
        <translation>自定义 X</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Curve name</source>
        <translation>曲线名称</translation>
    </message>
    <message>
        <source>Curve Creator</source>
        <translation>曲线生成器</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>系数</translation>
    </message>
    <message>
        <source>Y at X=-100</source>
        <translation>X=-100 时的 Y</translation>
    </message>
    <message>
        <source>Y at X=0</source>
        <translation>X=0 时的 Y</translation>
    </message>
    <message>
        <source>Y at X=100</source>
        <translation>X=100 时的 Y</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两侧</translation>
    </message>
    <message>
        <source>x&gt;0</source>
        <translation>x&gt;0</translation>
    </message>
    <message>
        <source>x&lt;0</source>
        <translation>x&lt;0</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>侧</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Point size</source>
        <translation>点大小</translation>
    </message>
    <message>
        <source>Editing curve %1</source>
        <translation>正在编辑曲线 %1</translation>
    </message>
    <message>
        <source>Not enough free points in EEPROM to store the curve.</source>
        <translation>EEPROM 中没有足够的空闲点来存储该曲线。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear all curves</source>
        <translation>清除所有曲线</translation>
    </message>
    <message>
        <source>Are you sure you want to reset curve %1?</source>
        <translation>确定要重置曲线 %1 吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all curves?</source>
        <translation>确定要重置所有曲线吗？</translation>
    </message>
</context>
<context>
    <name>CustomFunctionData</name>
    <message>
        <source>Override %1</source>
        <translation>覆盖 %1</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>教练</translation>
    </message>
    <message>
        <source>Trainer RUD</source>
        <translation>教练 RUD</translation>
    </message>
    <message>
        <source>Trainer ELE</source>
        <translation>教练 ELE</translation>
    </message>
    <message>
        <source>Trainer THR</source>
        <translation>教练 THR</translation>
    </message>
    <message>
        <source>Trainer AIL</source>
        <translation>教练 AIL</translation>
    </message>
    <message>
        <source>Instant Trim</source>
        <translation>即时微调</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>振动</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Set Timer %1</source>
        <translation>设置计时器 %1</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>升降率</translation>
    </message>
    <message>
        <source>Play Track</source>
        <translation>播放音轨</translation>
    </message>
    <message>
        <source>Play Both</source>
        <translation>播放两者</translation>
    </message>
    <message>
        <source>Play Value</source>
        <translation>播报数值</translation>
    </message>
    <message>
        <source>Play Script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <source>SD Logs</source>
        <translation>SD 日志</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <source>Background Music Pause</source>
        <translation>背景音乐暂停</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>调整 %1</translation>
    </message>
    <message>
        <source>SetFailsafe Int. Module</source>
        <translation>设置内置高频头失控保护</translation>
    </message>
    <message>
        <source>SetFailsafe Ext. Module</source>
        <translation>设置外置高频头失控保护</translation>
    </message>
    <message>
        <source>RangeCheck Int. Module</source>
        <translation>内置高频头拉距测试</translation>
    </message>
    <message>
        <source>RangeCheck Ext. Module</source>
        <translation>外置高频头拉距测试</translation>
    </message>
    <message>
        <source>Bind Int. Module</source>
        <translation>内置高频头对频</translation>
    </message>
    <message>
        <source>Bind Ext. Module</source>
        <translation>外置高频头对频</translation>
    </message>
    <message>
        <source>GF</source>
        <translation>GF</translation>
    </message>
    <message>
        <source>SF</source>
        <translation>SF</translation>
    </message>
    <message>
        <source>Timer1</source>
        <translation>Timer1</translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation>Timer2</translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation>Timer3</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>飞行</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>回传</translation>
    </message>
    <message>
        <source>Rotary Encoder</source>
        <translation>旋转编码器</translation>
    </message>
    <message>
        <source>REa</source>
        <translation>REa</translation>
    </message>
    <message>
        <source>REb</source>
        <translation>REb</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;&lt;b&gt;Inconsistent parameter&lt;/b&gt;&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;&lt;b&gt;参数不一致&lt;/b&gt;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Value </source>
        <translation>数值 </translation>
    </message>
    <message>
        <source>Increment: %1%2</source>
        <translation>增量：%1%2</translation>
    </message>
    <message>
        <source>played once, not during startup</source>
        <translation>播放一次，启动时不播放</translation>
    </message>
    <message>
        <source>repeat(%1s)</source>
        <translation>重复(%1s)</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>CFN</source>
        <translation>CFN</translation>
    </message>
</context>
<context>
    <name>CustomFunctionsPanel</name>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>SF%1</translation>
    </message>
    <message>
        <source>GF%1</source>
        <translation>GF%1</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>GV</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>GVAR</source>
        <translation>GVAR</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>增量</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unable to find or open sound file:
%1</source>
        <translation>无法找到或打开声音文件：
%1</translation>
    </message>
    <message>
        <source>Error occurred while trying to play sound, possibly the file is already opened. (Err: %1 [%2])</source>
        <translation>播放声音时出错，可能文件已被打开。（错误：%1 [%2]）</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>有弹出菜单可用</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
</context>
<context>
    <name>CustomizeSplashDialog</name>
    <message>
        <source>FW: %1</source>
        <translation>固件：%1</translation>
    </message>
    <message>
        <source>Pict: %1</source>
        <translation>图片：%1</translation>
    </message>
    <message>
        <source>Profile image</source>
        <translation>配置图片</translation>
    </message>
    <message>
        <source>Transmitter Splash Screen Editor</source>
        <translation>遥控器开机画面编辑器</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反色</translation>
    </message>
    <message>
        <source>Open Splash Library</source>
        <translation>打开开机画面图库</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>加载配置</translation>
    </message>
    <message>
        <source>Load FW</source>
        <translation>加载固件</translation>
    </message>
    <message>
        <source>Load Pict</source>
        <translation>加载图片</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>打开固件文件</translation>
    </message>
    <message>
        <source>Can not load embedded image from firmware file %1.</source>
        <translation>无法从固件文件 %1 加载内嵌图片。</translation>
    </message>
    <message>
        <source>Open Image to load</source>
        <translation>打开要加载的图片</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>Cannot load the image file %1.</source>
        <translation>无法加载图片文件 %1。</translation>
    </message>
    <message>
        <source>Cannot load profile image %1.</source>
        <translation>无法加载配置图片 %1。</translation>
    </message>
    <message>
        <source>Cannot load the library image %1.</source>
        <translation>无法加载图库图片 %1。</translation>
    </message>
    <message>
        <source>File Saved</source>
        <translation>文件已保存</translation>
    </message>
    <message>
        <source>The image was saved to the file %1</source>
        <translation>图片已保存到文件 %1</translation>
    </message>
    <message>
        <source>Image Refresh Error</source>
        <translation>图片刷新错误</translation>
    </message>
    <message>
        <source>Failed to refresh image from file %1</source>
        <translation>无法从文件 %1 刷新图片</translation>
    </message>
    <message>
        <source>File Save Error</source>
        <translation>文件保存错误</translation>
    </message>
    <message>
        <source>Failed to write image to %1</source>
        <translation>无法将图片写入 %1</translation>
    </message>
    <message>
        <source>Open Splash Library: load a firmware file, a picture or the profile image first</source>
        <translation>打开开机画面图库：请先加载固件文件、图片或配置中的图片</translation>
    </message>
</context>
<context>
    <name>CyclicPage</name>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>120x</source>
        <translation>120x</translation>
    </message>
    <message>
        <source>140</source>
        <translation>140</translation>
    </message>
</context>
<context>
    <name>DataField</name>
    <message>
        <source>Conversion error on field %1</source>
        <translation>字段 %1 转换错误</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board!</source>
        <translation>源 %1 无法在此主板上导出！</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Switch </source>
        <translation>开关 </translation>
    </message>
    <message>
        <source> cannot be exported on this board!</source>
        <translation> 无法在此主板上导出！</translation>
    </message>
    <message>
        <source>Kelvra on this board doesn&apos;t accept this function</source>
        <translation>此主板上的 Kelvra 不接受此功能</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t accept this radio protocol</source>
        <translation>Kelvra 不接受此遥控协议</translation>
    </message>
    <message>
        <source>Kelvra doesn&apos;t allow this number of channels</source>
        <translation>Kelvra 不允许此通道数</translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 5 points</source>
        <translation>%1 的点数少于 2 个 (%2)：现已变为 5 点的水平曲线</translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the mix line of %2 is written with source %3 and switch OFF</source>
        <translation>源 %1 无法在此主板上导出：%2 的混控行以源 %3 写入，开关设为 OFF</translation>
    </message>
    <message>
        <source>Kelvra only accepts %1 points in all curves: %2 not written</source>
        <translation>Kelvra 所有曲线总共只接受 %1 个点：%2 未写入</translation>
    </message>
    <message numerus="yes">
        <source>Kelvra only accepts %1 points in all curves, with 2 for each later curve: %n curve(s) made flat: %2</source>
        <translation>
            <numerusform>Kelvra 所有曲线总共只接受 %1 个点，其后每条曲线各占 2 个：%n 条曲线已变为水平曲线：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 had fewer than 2 points (%2): it is now a flat curve of 2 points, as 5 do not fit in the %3 points of all curves</source>
        <translation>%1 的点数少于 2 个 (%2)：现已变为 2 点的水平曲线，因为所有曲线共 %3 个点，容不下 5 个点</translation>
    </message>
    <message numerus="yes">
        <source>The curve record is damaged from %1 on (%2 points): %n curve(s) made flat: %3</source>
        <translation>
            <numerusform>曲线记录从 %1 起已损坏 (%2 个点)：%n 条曲线已变为水平曲线：%3</numerusform>
        </translation>
    </message>
    <message>
        <source>Source %1 cannot be exported on this board: the input line of %2 is written with source %3 and switch OFF</source>
        <translation>源 %1 无法在此主板上导出：%2 的输入行以源 %3 写入，开关设为 OFF</translation>
    </message>
</context>
<context>
    <name>DebugOutput</name>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;The filter supports two syntax types: basic matching with common wildcards as well as full Perl-style (&lt;code&gt;pcre&lt;/code&gt;) Regular Expressions.&lt;/p&gt;&lt;p&gt;By default a filter will only show lines which match (&lt;b&gt;inclusive&lt;/b&gt;). To make an &lt;b&gt;exclusive&lt;/b&gt; filter which removes matching lines, prefix the filter expression with a &lt;kbd&gt;!&lt;/kbd&gt; (exclamation mark).&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;Regular Expressions&lt;/b&gt; (RegEx), prefix the filter text with a &lt;kbd&gt;/&lt;/kbd&gt; (slash) or &lt;kbd&gt;^&lt;/kbd&gt; (up caret). &lt;ul&gt;&lt;li&gt;Put the &lt;kbd&gt;/&lt;/kbd&gt; or &lt;kbd&gt;^&lt;/kbd&gt; after the exclusive &lt;kbd&gt;!&lt;/kbd&gt; indicator if you&apos;re using one.&lt;/li&gt;&lt;li&gt;By default the match is case-sensitive. To make it insensitive, add the typical &lt;kbd&gt;/i&lt;/kbd&gt; (slash i) operator at the end of your RegEx.&lt;/li&gt;&lt;li&gt;If you use a caret (^) to denote a RegEx, it will become part of the Reg. Ex. (that is, matches from start of line).&lt;/li&gt;&lt;li&gt;If the RegEx is invalid, the filter edit field should show a red border and you will not be able to enable the filter.&lt;/li&gt;&lt;li&gt;A useful resource for testing REs (with a full reference) can be found at &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;To use &lt;b&gt;basic matching&lt;/b&gt; just type any text.&lt;ul&gt;&lt;li&gt;Wildcards: &lt;kbd&gt;*&lt;/kbd&gt; (asterisk) matches zero or more of any character(s), and &lt;kbd&gt;?&lt;/kbd&gt; (question mark) matches any single character.&lt;/li&gt;&lt;li&gt;The match is always case-insensitive.&lt;/li&gt;&lt;li&gt;The match always starts from the beginning of a log line. To ignore characters at the start, use a leading &lt;kbd&gt;*&lt;/kbd&gt; wildcard.&lt;/li&gt;&lt;li&gt;A trailing &lt;kbd&gt;*&lt;/kbd&gt; is always implied (that is, matches anything to the end of the log line). To avoid this, use a RegEx.&lt;/li&gt;&lt;li&gt;You can match literal wildcard characters by prefixing them with a &lt;kbd&gt;\&lt;/kbd&gt; (backslash) character (eg. &quot;foo\*bar&quot; matches &quot;foo*bar&quot;).&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;After &lt;b&gt;editing text&lt;/b&gt;, press ENTER or TAB key (or click anywhere outside the box) to update the filter.&lt;/p&gt;&lt;p&gt;To &lt;b&gt;remove an entry&lt;/b&gt; from the filter selector list, first choose it, and while in the line editor press &lt;kbd&gt;Shift-Delete&lt;/kbd&gt; (or &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;) key combination. The default filters cannot be removed. Up to 50 filters are stored.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;style&gt;kbd {background-color: palette(alternate-base); font-size: large; white-space: nowrap;}&lt;/style&gt;&lt;/head&gt;&lt;body&gt;&lt;p&gt;过滤器支持两种语法：使用常见通配符的基本匹配，以及完整的 Perl 风格（&lt;code&gt;pcre&lt;/code&gt;）正则表达式。&lt;/p&gt;&lt;p&gt;默认情况下过滤器只显示匹配的行（&lt;b&gt;包含&lt;/b&gt;）。要创建移除匹配行的&lt;b&gt;排除&lt;/b&gt;过滤器，请在过滤表达式前加 &lt;kbd&gt;!&lt;/kbd&gt;（感叹号）。&lt;/p&gt;&lt;p&gt;要使用&lt;b&gt;正则表达式&lt;/b&gt;（RegEx），请在过滤文本前加 &lt;kbd&gt;/&lt;/kbd&gt;（斜杠）或 &lt;kbd&gt;^&lt;/kbd&gt;（脱字符）。&lt;ul&gt;&lt;li&gt;如果使用了排除标记 &lt;kbd&gt;!&lt;/kbd&gt;，请将 &lt;kbd&gt;/&lt;/kbd&gt; 或 &lt;kbd&gt;^&lt;/kbd&gt; 放在其后。&lt;/li&gt;&lt;li&gt;默认匹配区分大小写。要不区分大小写，请在正则表达式末尾加上常用的 &lt;kbd&gt;/i&lt;/kbd&gt;（斜杠 i）运算符。&lt;/li&gt;&lt;li&gt;如果使用脱字符（^）表示正则表达式，它会成为正则表达式的一部分（即从行首开始匹配）。&lt;/li&gt;&lt;li&gt;如果正则表达式无效，过滤编辑框会显示红色边框，且无法启用过滤器。&lt;/li&gt;&lt;li&gt;测试正则表达式的有用资源（含完整参考）见 &lt;a href=&quot;https://regex101.com/&quot;&gt;https://regex101.com/&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;要使用&lt;b&gt;基本匹配&lt;/b&gt;，直接输入任意文本即可。&lt;ul&gt;&lt;li&gt;通配符：&lt;kbd&gt;*&lt;/kbd&gt;（星号）匹配零个或多个任意字符，&lt;kbd&gt;?&lt;/kbd&gt;（问号）匹配任意单个字符。&lt;/li&gt;&lt;li&gt;匹配始终不区分大小写。&lt;/li&gt;&lt;li&gt;匹配始终从日志行的开头开始。要忽略开头的字符，请在前面使用 &lt;kbd&gt;*&lt;/kbd&gt; 通配符。&lt;/li&gt;&lt;li&gt;末尾始终隐含一个 &lt;kbd&gt;*&lt;/kbd&gt;（即匹配到日志行末尾的任意内容）。要避免这种情况，请使用正则表达式。&lt;/li&gt;&lt;li&gt;在通配符前加 &lt;kbd&gt;\&lt;/kbd&gt;（反斜杠）字符可匹配通配符本身（例如 &quot;foo\*bar&quot; 匹配 &quot;foo*bar&quot;）。&lt;/li&gt;&lt;/ul&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;编辑文本&lt;/b&gt;后，按 ENTER 或 TAB 键（或单击框外任意位置）更新过滤器。&lt;/p&gt;&lt;p&gt;要从过滤器选择列表中&lt;b&gt;移除条目&lt;/b&gt;，请先选择它，然后在行编辑框中按 &lt;kbd&gt;Shift-Delete&lt;/kbd&gt;（或 &lt;kbd&gt;Shift-Backspace&lt;/kbd&gt;）组合键。默认过滤器无法移除。最多保存 50 个过滤器。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Debug Console Filter Help</source>
        <translation>调试控制台过滤器帮助</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>调试输出</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter filter text here. Click the help/info button for details about using the filter. &lt;/p&gt;&lt;p&gt;
To &lt;b&gt;remove a remembered entry&lt;/b&gt; from the filter  list, first choose it, and then press &lt;code&gt;Shift-Delete&lt;/code&gt; (or &lt;code&gt;Shift-Backspace&lt;/code&gt;) key combination.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在此输入过滤文本。单击帮助/信息按钮了解过滤器的使用详情。&lt;/p&gt;&lt;p&gt;
要从过滤列表中&lt;b&gt;移除已记住的条目&lt;/b&gt;，请先选择它，然后按 &lt;code&gt;Shift-Delete&lt;/code&gt;（或 &lt;code&gt;Shift-Backspace&lt;/code&gt;）组合键。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Buffer:</source>
        <translation>缓冲区：</translation>
    </message>
    <message>
        <source>Number of lines to keep in display.</source>
        <translation>显示中保留的行数。</translation>
    </message>
    <message>
        <source>Filter &amp;Help</source>
        <translation>过滤器帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Show information about using the filter.</source>
        <translation>显示过滤器的使用说明。</translation>
    </message>
    <message>
        <source>Word &amp;Wrap</source>
        <translation>自动换行(&amp;W)</translation>
    </message>
    <message>
        <source>Toggle word wrapping on/off.</source>
        <translation>打开/关闭自动换行。</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Clear the output window of all text.</source>
        <translation>清除输出窗口中的所有文本。</translation>
    </message>
    <message>
        <source>Enable &amp;Filter</source>
        <translation>启用过滤器(&amp;F)</translation>
    </message>
    <message>
        <source>Turn the filter on/off.</source>
        <translation>打开/关闭过滤器。</translation>
    </message>
</context>
<context>
    <name>DownloadServer</name>
    <message>
        <source>This build of Plindrake has no download server, so it cannot download firmware.</source>
        <translation>此版本的 Plindrake 没有下载服务器，因此无法下载固件。</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot open the page of the SD card contents.</source>
        <translation>此版本的 Plindrake 没有下载服务器，因此无法打开 SD 卡内容页面。</translation>
    </message>
    <message>
        <source>This build of Plindrake has no download server, so it cannot check for updates.</source>
        <translation>此版本的 Plindrake 没有下载服务器，因此无法检查更新。</translation>
    </message>
</context>
<context>
    <name>EEPROMInterface</name>
    <message>
        <source>- Your radio probably uses a wrong firmware,
 eeprom size is 4096 but only the first 2048 are used</source>
        <translation>- 您的遥控器可能使用了错误的固件，
 EEPROM 大小为 4096，但只使用了前 2048</translation>
    </message>
    <message>
        <source>- Your eeprom is from an old version of Kelvra, upgrading!
 To keep your original file as a backup, please choose File -&gt; Save As specifying a different name.</source>
        <translation>- 您的 EEPROM 来自旧版 Kelvra，正在升级！
 要保留原始文件作为备份，请选择“文件 -&gt; 另存为”并指定其他名称。</translation>
    </message>
    <message>
        <source>Warnings!</source>
        <translation>警告！</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source> ... plus %1 errors</source>
        <translation> ... 另有 %1 个错误</translation>
    </message>
</context>
<context>
    <name>ElevonsPage</name>
    <message>
        <source>&lt;br&gt;First Elevon Channel:</source>
        <translation>&lt;br&gt;第一升降副翼通道：</translation>
    </message>
    <message>
        <source>Second Elevon Channel:</source>
        <translation>第二升降副翼通道：</translation>
    </message>
</context>
<context>
    <name>ExpoData</name>
    <message>
        <source>INP</source>
        <translation>INP</translation>
    </message>
    <message>
        <source> (@%1)</source>
        <translation> (@%1)</translation>
    </message>
</context>
<context>
    <name>ExpoDialog</name>
    <message>
        <source>Edit %1</source>
        <translation>编辑 %1</translation>
    </message>
    <message>
        <source>Input name</source>
        <translation>输入名称</translation>
    </message>
    <message>
        <source>Line name</source>
        <translation>行名称</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Source for the mixer.</source>
        <translation>混控器的源。</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>包含微调</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>飞行模式</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>有弹出菜单可用</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Stick Side</source>
        <translation>摇杆侧</translation>
    </message>
    <message>
        <source>NEG</source>
        <translation>NEG</translation>
    </message>
    <message>
        <source>POS</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALL</translation>
    </message>
    <message>
        <source>Curve applied to the source.</source>
        <translation>应用于源的曲线。</translation>
    </message>
    <message>
        <source>The switch that enables the line.
If blank, the input is considered to be &quot;ON&quot; all the time.</source>
        <translation>启用该行的开关。
如果为空，则该输入始终视为 &quot;ON&quot;。</translation>
    </message>
</context>
<context>
    <name>ExportCheck</name>
    <message>
        <source>Radio settings</source>
        <translation>遥控器设置</translation>
    </message>
    <message>
        <source>Model %1 (%2)</source>
        <translation>模型 %1 (%2)</translation>
    </message>
</context>
<context>
    <name>ExportableTableView</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Copy selection as TAB-delimited text</source>
        <translation>将所选内容复制为制表符分隔文本</translation>
    </message>
    <message>
        <source>Copy selection as cooma-delimited text (CSV)</source>
        <translation>将所选内容复制为逗号分隔文本 (CSV)</translation>
    </message>
    <message>
        <source>Copy selection as pipe-delimited text</source>
        <translation>将所选内容复制为竖线分隔文本</translation>
    </message>
    <message>
        <source>Copy selection as HTML</source>
        <translation>将所选内容复制为 HTML</translation>
    </message>
    <message>
        <source>Save selection to file</source>
        <translation>将所选内容保存到文件</translation>
    </message>
    <message>
        <source>Tab-delimited text</source>
        <translation>制表符分隔文本</translation>
    </message>
    <message>
        <source>Comma-delimited text</source>
        <translation>逗号分隔文本</translation>
    </message>
    <message>
        <source>Pipe-delimited text</source>
        <translation>竖线分隔文本</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>保存到文件</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
</context>
<context>
    <name>FblPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>油门通道：</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>偏航通道：</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>俯仰通道：</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>横滚通道：</translation>
    </message>
</context>
<context>
    <name>Firmware</name>
    <message>
        <source>Channel values displayed in us</source>
        <translation>通道值以 us 显示</translation>
    </message>
    <message>
        <source>No OverrideCH functions available</source>
        <translation>没有可用的 OverrideCH 功能</translation>
    </message>
    <message>
        <source>Possibility to enable FAI MODE (no telemetry) at field</source>
        <translation>可在现场启用 FAI 模式（无回传）</translation>
    </message>
    <message>
        <source>FAI MODE (no telemetry) always enabled</source>
        <translation>始终启用 FAI 模式（无回传）</translation>
    </message>
    <message>
        <source>Removes D8 FrSky protocol support which is not legal for use in the EU on radios sold after Jan 1st, 2015</source>
        <translation>移除 D8 FrSky 协议支持（2015 年 1 月 1 日之后在欧盟销售的遥控器不得合法使用该协议）</translation>
    </message>
    <message>
        <source>Enable non certified firmwares</source>
        <translation>启用未认证的固件</translation>
    </message>
    <message>
        <source>Support for the DIY-Multiprotocol-TX-Module</source>
        <translation>支持 DIY-Multiprotocol-TX-Module</translation>
    </message>
    <message>
        <source>Disable HELI menu and cyclic mix support</source>
        <translation>禁用直升机菜单和斜盘混控支持</translation>
    </message>
    <message>
        <source>Disable Global variables</source>
        <translation>禁用全局变量</translation>
    </message>
    <message>
        <source>Enable Lua custom scripts screen</source>
        <translation>启用 Lua 自定义脚本界面</translation>
    </message>
    <message>
        <source>Enable Lua compiler</source>
        <translation>启用 Lua 编译器</translation>
    </message>
    <message>
        <source>Use alternative SQT5 font</source>
        <translation>使用替代 SQT5 字体</translation>
    </message>
    <message>
        <source>ST7565P LCD or compatible</source>
        <translation>ST7565P LCD 或兼容型号</translation>
    </message>
    <message>
        <source>ST7565R LCD or compatible</source>
        <translation>ST7565R LCD 或兼容型号</translation>
    </message>
    <message>
        <source>ERC12864FSF LCD</source>
        <translation>ERC12864FSF LCD</translation>
    </message>
    <message>
        <source>ST7920 LCD</source>
        <translation>ST7920 LCD</translation>
    </message>
    <message>
        <source>KS108 LCD</source>
        <translation>KS108 LCD</translation>
    </message>
    <message>
        <source>WTV20 voice module</source>
        <translation>WTV20 语音模块</translation>
    </message>
    <message>
        <source>JQ6500 voice module</source>
        <translation>JQ6500 语音模块</translation>
    </message>
    <message>
        <source>Support for PPM internal module hack</source>
        <translation>支持 PPM 内置高频头改装</translation>
    </message>
    <message>
        <source>Disable RAS (SWR)</source>
        <translation>禁用 RAS (SWR)</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with haptic mode</source>
        <translation>用于已改装振动模式的遥控器</translation>
    </message>
    <message>
        <source>Confirmation before radio shutdown</source>
        <translation>关闭遥控器前确认</translation>
    </message>
    <message>
        <source>Horus gimbals installed (Hall sensors)</source>
        <translation>已安装 Horus 摇杆架（霍尔传感器）</translation>
    </message>
    <message>
        <source>Use ONLY with first DEV pcb version</source>
        <translation>仅用于第一版 DEV 电路板</translation>
    </message>
    <message>
        <source>Enable heli menu and cyclic mix support</source>
        <translation>启用直升机菜单和斜盘混控支持</translation>
    </message>
    <message>
        <source>Global variables</source>
        <translation>全局变量</translation>
    </message>
    <message>
        <source>Pots use in menus navigation</source>
        <translation>使用旋钮进行菜单导航</translation>
    </message>
    <message>
        <source>Rotary Encoder use in menus navigation</source>
        <translation>使用旋转编码器进行菜单导航</translation>
    </message>
    <message>
        <source>In model setup menus automatically set source by moving the control</source>
        <translation>在模型设置菜单中通过移动控件自动设置源</translation>
    </message>
    <message>
        <source>In model setup menus automatically set switch by moving the control</source>
        <translation>在模型设置菜单中通过移动控件自动设置开关</translation>
    </message>
    <message>
        <source>Enable resetting values by pressing up and down at the same time</source>
        <translation>启用同时按上下键重置数值</translation>
    </message>
    <message>
        <source>No graphical check boxes and sliders</source>
        <translation>不使用图形复选框和滑块</translation>
    </message>
    <message>
        <source>Battery graph</source>
        <translation>电池图形</translation>
    </message>
    <message>
        <source>Don&apos;t use bold font for highlighting active items</source>
        <translation>不使用粗体突出显示活动项</translation>
    </message>
    <message>
        <source>Support for frsky telemetry mod</source>
        <translation>支持 FrSky 回传改装</translation>
    </message>
    <message>
        <source>Support for telemetry easy board</source>
        <translation>支持 telemetry easy board 回传板</translation>
    </message>
    <message>
        <source>Support for jeti telemetry mod</source>
        <translation>支持 Jeti 回传改装</translation>
    </message>
    <message>
        <source>Support for receiving ardupilot data</source>
        <translation>支持接收 ardupilot 数据</translation>
    </message>
    <message>
        <source>Support for receiving NMEA data</source>
        <translation>支持接收 NMEA 数据</translation>
    </message>
    <message>
        <source>Support for MAVLINK devices</source>
        <translation>支持 MAVLINK 设备</translation>
    </message>
    <message>
        <source>Enable TEMPLATES menu</source>
        <translation>启用模板菜单</translation>
    </message>
    <message>
        <source>No splash screen</source>
        <translation>无开机画面</translation>
    </message>
    <message>
        <source>No flight modes</source>
        <translation>无飞行模式</translation>
    </message>
    <message>
        <source>Disable curves menus</source>
        <translation>禁用曲线菜单</translation>
    </message>
    <message>
        <source>Support for radio modified with regular speaker</source>
        <translation>支持改装了普通扬声器的遥控器</translation>
    </message>
    <message>
        <source>Used if you have modified your radio with voice mode</source>
        <translation>用于已改装语音模式的遥控器</translation>
    </message>
    <message>
        <source>Support for DSM2 modules</source>
        <translation>支持 DSM2 高频头</translation>
    </message>
    <message>
        <source>Support for DSM2 modules using ppm instead of true serial</source>
        <translation>支持使用 PPM 而非真正串口的 DSM2 高频头</translation>
    </message>
    <message>
        <source>PPM center adjustment in limits</source>
        <translation>在舵量限制中调整 PPM 中位</translation>
    </message>
    <message>
        <source>Symetrical Limits</source>
        <translation>对称舵量限制</translation>
    </message>
    <message>
        <source>SmartieParts 2.2 Backlight support</source>
        <translation>SmartieParts 2.2 背光支持</translation>
    </message>
    <message>
        <source>Enable the throttle trace in Statistics</source>
        <translation>在统计中启用油门曲线记录</translation>
    </message>
    <message>
        <source>EEprom write Progress bar</source>
        <translation>EEPROM 写入进度条</translation>
    </message>
    <message>
        <source>Imperial units</source>
        <translation>英制单位</translation>
    </message>
    <message>
        <source>No Winged Shadow How High support</source>
        <translation>不支持 Winged Shadow How High</translation>
    </message>
    <message>
        <source>No vario support</source>
        <translation>不支持升降率 (vario)</translation>
    </message>
    <message>
        <source>No GPS support</source>
        <translation>不支持 GPS</translation>
    </message>
    <message>
        <source>No gauges in the custom telemetry screen</source>
        <translation>自定义回传界面中不显示仪表</translation>
    </message>
    <message>
        <source>Allow compensating for offset errors in FrSky FAS current sensors</source>
        <translation>允许补偿 FrSky FAS 电流传感器的偏移误差</translation>
    </message>
    <message>
        <source>Add support for reversing stick inputs (e.g. needed for FrSky gimbals)</source>
        <translation>添加反转摇杆输入的支持（例如 FrSky 摇杆架需要）</translation>
    </message>
    <message>
        <source>Support for SD memory card</source>
        <translation>支持 SD 存储卡</translation>
    </message>
    <message>
        <source>Support of FrSky PXX protocol</source>
        <translation>支持 FrSky PXX 协议</translation>
    </message>
    <message>
        <source>Power management by soft-off circuitry</source>
        <translation>通过软关机电路进行电源管理</translation>
    </message>
    <message>
        <source>Haptic module installed</source>
        <translation>已安装振动模块</translation>
    </message>
    <message>
        <source>Enable HELI menu and cyclic mix support</source>
        <translation>启用直升机菜单和斜盘混控支持</translation>
    </message>
    <message>
        <source>EEprom write progress bar</source>
        <translation>EEPROM 写入进度条</translation>
    </message>
    <message>
        <source>FrSky Taranis X9D+</source>
        <translation>FrSky Taranis X9D+</translation>
    </message>
    <message>
        <source>FrSky Taranis X9D</source>
        <translation>FrSky Taranis X9D</translation>
    </message>
    <message>
        <source>FrSky Taranis X9E</source>
        <translation>FrSky Taranis X9E</translation>
    </message>
    <message>
        <source>FrSky Taranis X7 / X7S</source>
        <translation>FrSky Taranis X7 / X7S</translation>
    </message>
    <message>
        <source>FrSky Taranis X-Lite</source>
        <translation>FrSky Taranis X-Lite</translation>
    </message>
    <message>
        <source>FrSky Horus X10 / X10S</source>
        <translation>FrSky Horus X10 / X10S</translation>
    </message>
    <message>
        <source>FrSky Horus X12S</source>
        <translation>FrSky Horus X12S</translation>
    </message>
    <message>
        <source>Turnigy 9XR-PRO</source>
        <translation>Turnigy 9XR-PRO</translation>
    </message>
    <message>
        <source>Turnigy 9XR with m128 chip</source>
        <translation>Turnigy 9XR（m128 芯片）</translation>
    </message>
    <message>
        <source>Turnigy 9XR</source>
        <translation>Turnigy 9XR</translation>
    </message>
    <message>
        <source>9X with stock board</source>
        <translation>9X 原装主板</translation>
    </message>
    <message>
        <source>9X with stock board and m128 chip</source>
        <translation>9X 原装主板（m128 芯片）</translation>
    </message>
    <message>
        <source>9X with AR9X board</source>
        <translation>9X（AR9X 主板）</translation>
    </message>
    <message>
        <source>9X with Sky9x board</source>
        <translation>9X（Sky9x 主板）</translation>
    </message>
    <message>
        <source>9X with Torvek9x board</source>
        <translation>9X（Torvek9x 主板）</translation>
    </message>
    <message>
        <source>DIY MEGA2560 radio</source>
        <translation>DIY MEGA2560 遥控器</translation>
    </message>
</context>
<context>
    <name>FirmwareInterface</name>
    <message>
        <source>File %1 is too large: %2 bytes, a firmware image has at most %3</source>
        <translation>文件 %1 太大：%2 字节，固件镜像最多为 %3 字节</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open file %1:
%2.</source>
        <translation>无法打开文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>写入文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>%1 is not a valid firmware file</source>
        <translation>%1 不是有效的固件文件</translation>
    </message>
    <message>
        <source>No radio-image interface for the current radio</source>
        <translation>当前遥控器没有遥控器镜像接口</translation>
    </message>
    <message>
        <source>Cannot convert the radio data from %1 to %2</source>
        <translation>无法将遥控器数据从 %1 转换为 %2</translation>
    </message>
    <message>
        <source>Cannot save EEPROM</source>
        <translation>无法保存 EEPROM</translation>
    </message>
</context>
<context>
    <name>FirmwarePreferencesDialog</name>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>FwType</source>
        <translation>固件类型</translation>
    </message>
    <message>
        <source>Latest Download</source>
        <translation>最近下载</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Download firmware</source>
        <translation>下载固件</translation>
    </message>
    <message>
        <source>Download SD contents</source>
        <translation>下载 SD 卡内容</translation>
    </message>
</context>
<context>
    <name>FlapsPage</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes, controlled by a single channel</source>
        <translation>是，由一个通道控制</translation>
    </message>
    <message>
        <source>Yes, controlled by two channels</source>
        <translation>是，由两个通道控制</translation>
    </message>
    <message>
        <source>&lt;br&gt;First Flap Channel:</source>
        <translation>&lt;br&gt;第一襟翼通道：</translation>
    </message>
    <message>
        <source>Second Flap Channel:</source>
        <translation>第二襟翼通道：</translation>
    </message>
</context>
<context>
    <name>FlashEEpromDialog</name>
    <message>
        <source>Current profile: %1</source>
        <translation>当前配置：%1</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>将模型和设置写入遥控器</translation>
    </message>
    <message>
        <source>Current Profile</source>
        <translation>当前配置</translation>
    </message>
    <message>
        <source>Check Firmware compatibility</source>
        <translation>检查固件兼容性</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>允许 Plindrake 写入旧版本固件</translation>
    </message>
    <message>
        <source>Backup before Write</source>
        <translation>写入前备份</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saves a dated copy of your eeprom to the backup folder you specified in the Plindrake settings before writing the current model to the radio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;在将当前模型写入遥控器之前，将带日期的 EEPROM 副本保存到 Plindrake 设置中指定的备份文件夹。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch calibration setting from profile</source>
        <translation>从配置修补校准设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify calibration parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用当前配置中的设置修改校准参数&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Patch HW settings from profile</source>
        <translation>从配置修补硬件设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Modify HW parameters using settings from current profile&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;使用当前配置中的设置修改硬件参数&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Choose Radio Backup file</source>
        <translation>选择遥控器备份文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Wrong radio calibration data in profile, Settings not patched</source>
        <translation>配置中的遥控器校准数据有误，设置未修补</translation>
    </message>
    <message>
        <source>Wrong radio setting data in profile, Settings not patched</source>
        <translation>配置中的遥控器设置数据有误，设置未修补</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>写入文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>The radio firmware belongs to another product family, check file and preferences!</source>
        <translation>遥控器固件属于其他产品系列，请检查文件和首选项！</translation>
    </message>
    <message>
        <source>The radio firmware is outdated, please upgrade!</source>
        <translation>遥控器固件已过时，请升级！</translation>
    </message>
    <message>
        <source>Cannot check Models and Settings compatibility! Continue anyway?</source>
        <translation>无法检查模型和设置的兼容性！仍然继续吗？</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: nothing was written to the radio.</source>
        <translation>无法备份模型和设置：未向遥控器写入任何内容。</translation>
    </message>
</context>
<context>
    <name>FlashFirmwareDialog</name>
    <message>
        <source>Flash Firmware</source>
        <translation>刷写固件</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Variant</source>
        <translation>变体</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Use profile start screen</source>
        <translation>使用配置中的开机画面</translation>
    </message>
    <message>
        <source>Use firmware start screen</source>
        <translation>使用固件中的开机画面</translation>
    </message>
    <message>
        <source>Use library start screen</source>
        <translation>使用图库中的开机画面</translation>
    </message>
    <message>
        <source>Use another start screen</source>
        <translation>使用其他开机画面</translation>
    </message>
    <message>
        <source>Check Hardware compatibility</source>
        <translation>检查硬件兼容性</translation>
    </message>
    <message>
        <source>Allows Plindrake to write to older version of the firmware</source>
        <translation>允许 Plindrake 写入旧版本固件</translation>
    </message>
    <message>
        <source>Backup and restore Models and Settings</source>
        <translation>备份并恢复模型和设置</translation>
    </message>
    <message>
        <source>Open Firmware File</source>
        <translation>打开固件文件</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>%1 may not be a valid firmware file</source>
        <translation>%1 可能不是有效的固件文件</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The firmware file is not valid.</source>
        <translation>固件文件无效。</translation>
    </message>
    <message>
        <source>There is no start screen image in the firmware file.</source>
        <translation>固件文件中没有开机画面图片。</translation>
    </message>
    <message>
        <source>Profile image %1 is invalid.</source>
        <translation>配置图片 %1 无效。</translation>
    </message>
    <message>
        <source>The library image could not be loaded</source>
        <translation>无法加载图库图片</translation>
    </message>
    <message>
        <source>Open image file to use as radio start screen</source>
        <translation>打开用作遥控器开机画面的图片文件</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <source>Image could not be loaded from %1</source>
        <translation>无法从 %1 加载图片</translation>
    </message>
    <message>
        <source>Splash image not found</source>
        <translation>未找到开机画面图片</translation>
    </message>
    <message>
        <source>Cannot save customized firmware</source>
        <translation>无法保存自定义固件</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>将固件写入遥控器</translation>
    </message>
    <message>
        <source>Firmware check failed</source>
        <translation>固件检查失败</translation>
    </message>
    <message>
        <source>Could not check firmware from radio</source>
        <translation>无法检查遥控器中的固件</translation>
    </message>
    <message>
        <source>New firmware is not compatible with the one currently installed!</source>
        <translation>新固件与当前安装的固件不兼容！</translation>
    </message>
    <message>
        <source>Models and Settings could not be backed up: the firmware was not written.</source>
        <translation>无法备份模型和设置：未写入固件。</translation>
    </message>
    <message>
        <source>The firmware could not be written.</source>
        <translation>无法写入固件。</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>转换失败</translation>
    </message>
    <message>
        <source>Cannot convert Models and Settings for use with this firmware, original data will be used</source>
        <translation>无法转换模型和设置以用于此固件，将使用原始数据</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>恢复失败</translation>
    </message>
    <message>
        <source>Could not restore Models and Settings to Radio. The models and settings data file can be found at: %1</source>
        <translation>无法将模型和设置恢复到遥控器。模型和设置数据文件位于：%1</translation>
    </message>
    <message>
        <source>Flashing done</source>
        <translation>刷写完成</translation>
    </message>
    <message>
        <source>The firmware was written, but Models and Settings could not be restored.</source>
        <translation>固件已写入，但无法恢复模型和设置。</translation>
    </message>
</context>
<context>
    <name>FlashProcess</name>
    <message>
        <source>ie: Kelvra for 9X board or Kelvra for 9XR board</source>
        <translation>例如：适用于 9X 主板的 Kelvra 或适用于 9XR 主板的 Kelvra</translation>
    </message>
    <message>
        <source>ie: Kelvra for M128 / 9X board or Kelvra for 9XR board with M128 chip</source>
        <translation>例如：适用于 M128 / 9X 主板的 Kelvra 或适用于 M128 芯片 9XR 主板的 Kelvra</translation>
    </message>
    <message>
        <source>ie: Kelvra for Torvek9X  board</source>
        <translation>例如：适用于 Torvek9X 主板的 Kelvra</translation>
    </message>
    <message>
        <source>Executable %1 not found</source>
        <translation>未找到可执行文件 %1</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>正在写入...</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>正在校验...</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>Executable %1 could not be started: %2</source>
        <translation>无法启动可执行文件 %1：%2</translation>
    </message>
    <message>
        <source>FUSES: Low=%1 High=%2 Ext=%3</source>
        <translation>熔丝位：Low=%1 High=%2 Ext=%3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please select an appropriate firmware type to program it.</source>
        <translation>您的遥控器使用 %1 CPU！！！

请选择合适的固件类型进行编程。</translation>
    </message>
    <message>
        <source>
You are currently using:
 %1</source>
        <translation>
您当前使用的是：
 %1</translation>
    </message>
    <message>
        <source>Your radio uses a %1 CPU!!!

Please check advanced burn options to set the correct cpu type.</source>
        <translation>您的遥控器使用 %1 CPU！！！

请检查高级烧录选项以设置正确的 CPU 类型。</translation>
    </message>
    <message>
        <source>Your radio does not seem connected to USB or the driver is not initialized!!!.</source>
        <translation>您的遥控器似乎未连接到 USB，或驱动程序未初始化！！！</translation>
    </message>
    <message>
        <source>Failed: %1 stopped unexpectedly.</source>
        <translation>失败：%1 意外停止。</translation>
    </message>
    <message>
        <source>Failed: %1 reported errors.</source>
        <translation>失败：%1 报告了错误。</translation>
    </message>
    <message>
        <source>Failed: %1 ended with exit code %2.</source>
        <translation>失败：%1 以退出代码 %2 结束。</translation>
    </message>
</context>
<context>
    <name>FlightMode</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>淡入</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>淡出</translation>
    </message>
</context>
<context>
    <name>FlightModeData</name>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
</context>
<context>
    <name>FlightModePanel</name>
    <message>
        <source>Popup menu available</source>
        <translation>有弹出菜单可用</translation>
    </message>
    <message>
        <source>Trim disabled</source>
        <translation>禁用微调</translation>
    </message>
    <message>
        <source>Own Trim</source>
        <translation>独立微调</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1</source>
        <translation>使用飞行模式 %1 的微调</translation>
    </message>
    <message>
        <source>Use Trim from Flight mode %1 + Own Trim as an offset</source>
        <translation>使用飞行模式 %1 的微调 + 独立微调作为偏移</translation>
    </message>
    <message>
        <source>Rotary Encoder %1</source>
        <translation>旋转编码器 %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value source</source>
        <translation>数值来源</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Popup enabled</source>
        <translation>启用弹出提示</translation>
    </message>
    <message>
        <source>GVAR%1</source>
        <translation>GVAR%1</translation>
    </message>
    <message>
        <source>0._</source>
        <translation>0._</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear all current Flight Mode properties?</source>
        <translation>清除当前飞行模式的所有属性吗？</translation>
    </message>
</context>
<context>
    <name>FlightModesPanel</name>
    <message>
        <source>Flight Mode %1</source>
        <translation>飞行模式 %1</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation>（默认）</translation>
    </message>
</context>
<context>
    <name>FlybarSelectionPage</name>
    <message>
        <source>Flybar:</source>
        <translation>副翼平衡杆：</translation>
    </message>
    <message>
        <source>Has Flybar</source>
        <translation>有平衡杆</translation>
    </message>
    <message>
        <source>Flybarless</source>
        <translation>无平衡杆</translation>
    </message>
</context>
<context>
    <name>FrSkyAlarmData</name>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
</context>
<context>
    <name>FrSkyChannelData</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>FusesDialog</name>
    <message>
        <source>Reset Fuses</source>
        <translation>重置熔丝位</translation>
    </message>
    <message>
        <source>Fuses in the AVR tell it how to behave.  Pressing this button sets the fuses to the default parameters needed in the FW. These parameters are different for stock and 4.1 MB, please verify you selected the appropriate processor type in preferences.</source>
        <translation>AVR 中的熔丝位决定其运行方式。按下此按钮会将熔丝位设为固件所需的默认参数。原装和 4.1 MB 的参数不同，请确认已在首选项中选择了合适的处理器类型。</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Setting fuses can lead to problems and even a total lockout from your controller.  Do this only if you know what you are doing.</source>
        <translation>设置熔丝位可能导致问题，甚至使控制器完全锁死。请仅在您清楚自己在做什么时执行此操作。</translation>
    </message>
    <message>
        <source>When in doubt, ask on the project&apos;s discussion forum before you press this button.</source>
        <translation>如有疑问，请在按下此按钮之前到项目讨论论坛询问。</translation>
    </message>
    <message>
        <source>If you do get locked out - google lookup for &amp;quot;dealing with Fuse Bricks&amp;quot;.</source>
        <translation>如果确实被锁死，请搜索 &amp;quot;dealing with Fuse Bricks&amp;quot;。</translation>
    </message>
    <message>
        <source>Fuses</source>
        <translation>熔丝位</translation>
    </message>
    <message>
        <source>Changing the fuses can mess up your radio.</source>
        <translation>更改熔丝位可能会损坏您的遥控器。</translation>
    </message>
    <message>
        <source>Proceed only if you know what you are doing.</source>
        <translation>请仅在您清楚自己在做什么时继续。</translation>
    </message>
    <message>
        <source>Read Fuses</source>
        <translation>读取熔丝位</translation>
    </message>
    <message>
        <source>Reads the current fuses in the AVR controller.</source>
        <translation>读取 AVR 控制器中当前的熔丝位。</translation>
    </message>
    <message>
        <source>Proper states for AtMega 64 :</source>
        <translation>AtMega 64 的正确状态：</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: 0E, 81, FF</source>
        <translation>未设置 EEPROM 擦除熔丝位：0E, 81, FF</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: 0E, 89, FF</source>
        <translation>已设置 EEPROM 擦除熔丝位：0E, 89, FF</translation>
    </message>
    <message>
        <source>Proper states for AtMega 2560 :</source>
        <translation>AtMega 2560 的正确状态：</translation>
    </message>
    <message>
        <source>EEPROM erase fuse not set: D7, 11, FC</source>
        <translation>未设置 EEPROM 擦除熔丝位：D7, 11, FC</translation>
    </message>
    <message>
        <source>EEPROM erase fuse set: D7, 19, FC</source>
        <translation>已设置 EEPROM 擦除熔丝位：D7, 19, FC</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - PROTECT</source>
        <translation>重置熔丝位
EEPROM - 保护</translation>
    </message>
    <message>
        <source>This button also sets the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>此按钮同时设置 &amp;quot;EEPROM 保护&amp;quot; 熔丝位。</translation>
    </message>
    <message>
        <source>This prevents erasing of the EEPROM when the flash memory is written.</source>
        <translation>这样在写入闪存时不会擦除 EEPROM。</translation>
    </message>
    <message>
        <source>Reset Fuses
EEPROM - DELETE</source>
        <translation>重置熔丝位
EEPROM - 删除</translation>
    </message>
    <message>
        <source>This button also clears the &amp;quot;EEPROM protect&amp;quot; Fuse.</source>
        <translation>此按钮同时清除 &amp;quot;EEPROM 保护&amp;quot; 熔丝位。</translation>
    </message>
    <message>
        <source>This causes erasing of the EEPROM when the flash memory is written.</source>
        <translation>这样在写入闪存时会擦除 EEPROM。</translation>
    </message>
    <message>
        <source>Read Fuses from Radio</source>
        <translation>从遥控器读取熔丝位</translation>
    </message>
    <message>
        <source>Reset Radio Fuses</source>
        <translation>重置遥控器熔丝位</translation>
    </message>
</context>
<context>
    <name>GVarData</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>0._</source>
        <translation>0._</translation>
    </message>
    <message>
        <source>0.0</source>
        <translation>0.0</translation>
    </message>
    <message>
        <source>?.?</source>
        <translation>?.?</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>GV</translation>
    </message>
    <message>
        <source>Own value</source>
        <translation>独立值</translation>
    </message>
    <message>
        <source>Flight mode %1 value</source>
        <translation>飞行模式 %1 的值</translation>
    </message>
</context>
<context>
    <name>GeneralEdit</name>
    <message>
        <source>Radio settings</source>
        <translation>遥控器设置</translation>
    </message>
    <message>
        <source>General settings used throught the transmitter.
These will be relevant for all models in the same EEPROM.</source>
        <translation>整个遥控器使用的通用设置。
这些设置对同一 EEPROM 中的所有模型有效。</translation>
    </message>
    <message>
        <source>Retrieve calib. and hw settings from profile</source>
        <translation>从配置中读取校准和硬件设置</translation>
    </message>
    <message>
        <source>Store calib. and hw settings in selected profile</source>
        <translation>将校准和硬件设置存入所选配置</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>全局功能</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>教练</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Do you want to store calibration in %1 profile&lt;br&gt;overwriting existing calibration?</source>
        <translation>是否将校准存入配置 %1&lt;br&gt;并覆盖现有校准？</translation>
    </message>
    <message>
        <source>Calibration and HW parameters saved.</source>
        <translation>校准和硬件参数已保存。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The profile %1 holds no radio settings.</source>
        <translation>配置 %1 中没有遥控器设置。</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Radio Settings</source>
        <translation>遥控器设置</translation>
    </message>
    <message>
        <source>is out of the target radio&apos;s range, converted to</source>
        <translation>超出目标遥控器的范围，已转换为</translation>
    </message>
</context>
<context>
    <name>GeneralSetup</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;Warnings&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;These will define startup warnings.&lt;/p&gt;&lt;p&gt;Throttle warning - will alert if the throttle is not at idle during startup&lt;/p&gt;&lt;p&gt;Switch warning - will alert if switches are not in their defaul position&lt;/p&gt;&lt;p&gt;Memory warning - will alert if there&apos;s not a lot of memory left&lt;/p&gt;&lt;p&gt;Silent mode warning - will alert you if the beeper is set to quiet (0)&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; text-decoration: underline;&quot;&gt;警告&lt;/span&gt;&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;这些选项定义开机警告。&lt;/p&gt;&lt;p&gt;油门警告 - 开机时油门不在怠速位置会发出警告&lt;/p&gt;&lt;p&gt;开关警告 - 开关不在默认位置会发出警告&lt;/p&gt;&lt;p&gt;内存警告 - 剩余内存不多时会发出警告&lt;/p&gt;&lt;p&gt;静音模式警告 - 蜂鸣器设为静音 (0) 时会发出警告&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X-Short</source>
        <translation>极短</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>长</translation>
    </message>
    <message>
        <source>X-Long</source>
        <translation>极长</translation>
    </message>
    <message>
        <source>Quiet</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Alarms Only</source>
        <translation>仅报警</translation>
    </message>
    <message>
        <source>No Keys</source>
        <translation>无按键音</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Beeper volume

0 - Quiet.  No beeps at all.
1 - No Keys.  Normal beeps but menu keys do not beep.
2 - Normal.
3 - Loud.
4 - Extra loud.</source>
        <translation>蜂鸣器音量

0 - 静音。完全不鸣响。
1 - 无按键音。正常鸣响，但菜单按键不鸣响。
2 - 正常。
3 - 响亮。
4 - 非常响亮。</translation>
    </message>
    <message>
        <source>Beeper Mode</source>
        <translation>蜂鸣器模式</translation>
    </message>
    <message>
        <source>Beeper Length</source>
        <translation>蜂鸣时长</translation>
    </message>
    <message>
        <source>Only Alarms</source>
        <translation>仅报警</translation>
    </message>
    <message>
        <source>Haptic Mode</source>
        <translation>振动模式</translation>
    </message>
    <message>
        <source>Haptic Length</source>
        <translation>振动时长</translation>
    </message>
    <message>
        <source>Haptic Strength</source>
        <translation>振动强度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source> V</source>
        <translation> V</translation>
    </message>
    <message>
        <source>Battery warning voltage.
This is the threashhold where the battery warning sounds.

Acceptable values are 5v..10v</source>
        <translation>电池警告电压。
电池电压低于此阈值时发出警告。

可接受的值为 5v..10v</translation>
    </message>
    <message>
        <source>Battery Warning</source>
        <translation>电池警告</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Battery Meter Range</source>
        <translation>电池电压表范围</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Optrex</source>
        <translation>Optrex</translation>
    </message>
    <message>
        <source>LCD Display Type</source>
        <translation>LCD 显示屏类型</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>If not zero will sound beeps if the transmitter has been left without inputs for the specified number of minutes.</source>
        <translation>如果不为零，遥控器在指定分钟数内无任何操作时将发出蜂鸣。</translation>
    </message>
    <message>
        <source>Inactivity Timer</source>
        <translation>闲置计时器</translation>
    </message>
    <message>
        <source>Show splash screen on startup</source>
        <translation>开机时显示开机画面</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>2s</source>
        <translation>2s</translation>
    </message>
    <message>
        <source>3s</source>
        <translation>3s</translation>
    </message>
    <message>
        <source>4s</source>
        <translation>4s</translation>
    </message>
    <message>
        <source>6s</source>
        <translation>6s</translation>
    </message>
    <message>
        <source>8s</source>
        <translation>8s</translation>
    </message>
    <message>
        <source>10s</source>
        <translation>10s</translation>
    </message>
    <message>
        <source>15s</source>
        <translation>15s</translation>
    </message>
    <message>
        <source>Show Splash Screen on Startup</source>
        <translation>开机时显示开机画面</translation>
    </message>
    <message>
        <source>&quot;No Sound&quot; Warning</source>
        <translation>“无声音”警告</translation>
    </message>
    <message>
        <source>Low EEPROM Warning</source>
        <translation>EEPROM 空间不足警告</translation>
    </message>
    <message>
        <source>RSSI Poweroff Warning</source>
        <translation>RSSI 关机警告</translation>
    </message>
    <message>
        <source>4800 Baud</source>
        <translation>4800 Baud</translation>
    </message>
    <message>
        <source>9600 Baud</source>
        <translation>9600 Baud</translation>
    </message>
    <message>
        <source>14400 Baud</source>
        <translation>14400 Baud</translation>
    </message>
    <message>
        <source>19200 Baud</source>
        <translation>19200 Baud</translation>
    </message>
    <message>
        <source>38400 Baud</source>
        <translation>38400 Baud</translation>
    </message>
    <message>
        <source>57600 Baud</source>
        <translation>57600 Baud</translation>
    </message>
    <message>
        <source>76800 Baud</source>
        <translation>76800 Baud</translation>
    </message>
    <message>
        <source>115200 Baud</source>
        <translation>115200 Baud</translation>
    </message>
    <message>
        <source>MAVLink Baud Rate</source>
        <translation>MAVLink 波特率</translation>
    </message>
    <message>
        <source>Mode 1 (RUD ELE THR AIL)</source>
        <translation>模式 1 (RUD ELE THR AIL)</translation>
    </message>
    <message>
        <source>Mode 2 (RUD THR ELE AIL)</source>
        <translation>模式 2 (RUD THR ELE AIL)</translation>
    </message>
    <message>
        <source>Mode 3 (AIL ELE THR RUD)</source>
        <translation>模式 3 (AIL ELE THR RUD)</translation>
    </message>
    <message>
        <source>Mode 4 (AIL THR ELE RUD)</source>
        <translation>模式 4 (AIL THR ELE RUD)</translation>
    </message>
    <message>
        <source>Mode selection:

Mode 1:
  Left stick:  Elevator, Rudder
  Right stick:  Throttle, Aileron

Mode 2:
  Left stick:  Throttle, Rudder
  Right stick:  Elevator, Aileron

Mode 3:
  Left stick:  Elevator, Aileron
  Right stick:  Throttle, Rudder

Mode 4:
  Left stick:  Throttle, Aileron
  Right stick:  Elevator, Rudder

</source>
        <translation>模式选择：

模式 1：
  左摇杆：升降，方向
  右摇杆：油门，副翼

模式 2：
  左摇杆：油门，方向
  右摇杆：升降，副翼

模式 3：
  左摇杆：升降，副翼
  右摇杆：油门，方向

模式 4：
  左摇杆：油门，副翼
  右摇杆：升降，方向

</translation>
    </message>
    <message>
        <source>Stick Mode</source>
        <translation>摇杆模式</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Channel order&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Defines the order of the default mixes created on a new model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;通道顺序&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;p&gt;定义新建模型时创建的默认混控的顺序。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Default Channel Order</source>
        <translation>默认通道顺序</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Measurement Units</source>
        <translation>计量单位</translation>
    </message>
    <message>
        <source>DMS</source>
        <translation>DMS</translation>
    </message>
    <message>
        <source>NMEA</source>
        <translation>NMEA</translation>
    </message>
    <message>
        <source>GPS Coordinates</source>
        <translation>GPS 坐标</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Play Delay (switch mid position)</source>
        <translation>播放延迟（开关中间位置）</translation>
    </message>
    <message>
        <source>Ask on Connect</source>
        <translation>连接时询问</translation>
    </message>
    <message>
        <source>Joystick (HID)</source>
        <translation>游戏杆 (HID)</translation>
    </message>
    <message>
        <source>USB Mass Storage</source>
        <translation>USB 大容量存储</translation>
    </message>
    <message>
        <source>USB Serial (CDC)</source>
        <translation>USB 串口 (CDC)</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>USB 模式</translation>
    </message>
    <message>
        <source>Beeper</source>
        <translation>蜂鸣器</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>扬声器</translation>
    </message>
    <message>
        <source>BeeperVoice</source>
        <translation>蜂鸣器+语音</translation>
    </message>
    <message>
        <source>SpeakerVoice</source>
        <translation>扬声器+语音</translation>
    </message>
    <message>
        <source>Sound Mode</source>
        <translation>声音模式</translation>
    </message>
    <message>
        <source>Speaker Pitch (spkr only)</source>
        <translation>扬声器音调（仅扬声器）</translation>
    </message>
    <message>
        <source>Speaker Volume</source>
        <translation>扬声器音量</translation>
    </message>
    <message>
        <source>Beep volume</source>
        <translation>蜂鸣音量</translation>
    </message>
    <message>
        <source>Wav volume</source>
        <translation>Wav 音量</translation>
    </message>
    <message>
        <source>Vario volume</source>
        <translation>升降率音量</translation>
    </message>
    <message>
        <source>Background volume</source>
        <translation>背景音量</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Vario pitch at zero</source>
        <translation>零值时的升降率音调</translation>
    </message>
    <message>
        <source>Vario pitch at max</source>
        <translation>最大值时的升降率音调</translation>
    </message>
    <message>
        <source>Vario repeat at zero</source>
        <translation>零值时的升降率重复</translation>
    </message>
    <message>
        <source>This is the switch selectrion for turning on the backlight (if installed).

</source>
        <translation>这是用于打开背光（如已安装）的开关选择。

</translation>
    </message>
    <message>
        <source>Backlight Switch</source>
        <translation>背光开关</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>If this value is not 0, any keypress will turn on the backlight and turn it off after the specified number of seconds.</source>
        <translation>如果此值不为 0，任何按键都会打开背光，并在指定秒数后关闭。</translation>
    </message>
    <message>
        <source>Backlight  Auto OFF after</source>
        <translation>背光自动关闭时间</translation>
    </message>
    <message>
        <source>Backlight flash on alarm</source>
        <translation>报警时背光闪烁</translation>
    </message>
    <message>
        <source>Backlight Brightness</source>
        <translation>背光亮度</translation>
    </message>
    <message>
        <source>Backlight OFF Brightness</source>
        <translation>背光关闭时亮度</translation>
    </message>
    <message>
        <source>Backlight color</source>
        <translation>背光颜色</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>颜色 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>颜色 2</translation>
    </message>
    <message>
        <source>RotEnc Navigation</source>
        <translation>旋转编码器导航</translation>
    </message>
    <message>
        <source>Stick reverse</source>
        <translation>摇杆反向</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot be disabled by the radio.</source>
        <translation>如果启用 FAI，只有 RSSI 和 RxBt 传感器继续工作。此功能无法在遥控器上禁用。</translation>
    </message>
    <message>
        <source>FAI Mode</source>
        <translation>FAI 模式</translation>
    </message>
    <message>
        <source>America</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>欧洲</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>国家/地区代码</translation>
    </message>
    <message>
        <source>Adjust RTC</source>
        <translation>校准时钟</translation>
    </message>
    <message>
        <source>Automatically adjust the radio&apos;s clock if a GPS is connected to telemetry.</source>
        <translation>如果回传连接了 GPS，则自动校准遥控器时钟。</translation>
    </message>
    <message>
        <source>Timeshift from UTC</source>
        <translation>相对 UTC 的时差</translation>
    </message>
    <message>
        <source>Voice Language</source>
        <translation>语音语言</translation>
    </message>
    <message>
        <source>Readonly Unlock</source>
        <translation>解除只读</translation>
    </message>
</context>
<context>
    <name>GeneralSetupPanel</name>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Sticks</source>
        <translation>摇杆</translation>
    </message>
    <message>
        <source>Keys + Sticks</source>
        <translation>按键 + 摇杆</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>捷克语</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>斯洛伐克语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>匈牙利语</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>RotEnc A</source>
        <translation>RotEnc A</translation>
    </message>
    <message>
        <source>Rot Enc B</source>
        <translation>Rot Enc B</translation>
    </message>
    <message>
        <source>Rot Enc C</source>
        <translation>Rot Enc C</translation>
    </message>
    <message>
        <source>Rot Enc D</source>
        <translation>Rot Enc D</translation>
    </message>
    <message>
        <source>Rot Enc E</source>
        <translation>Rot Enc E</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>If you enable FAI, only RSSI and RxBt sensors will keep working.
This function cannot be disabled by the radio.
Are you sure ?</source>
        <translation>如果启用 FAI，只有 RSSI 和 RxBt 传感器继续工作。
此功能无法在遥控器上禁用。
确定吗？</translation>
    </message>
</context>
<context>
    <name>GormFormat</name>
    <message>
        <source>Invalid EEPROM file %1</source>
        <translation>无效的 EEPROM 文件 %1</translation>
    </message>
</context>
<context>
    <name>GyroPage</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes, controled by a switch</source>
        <translation>是，由开关控制</translation>
    </message>
    <message>
        <source>Yes, controlled by a pot</source>
        <translation>是，由旋钮控制</translation>
    </message>
</context>
<context>
    <name>Hardware</name>
    <message>
        <source>Rud</source>
        <translation>Rud</translation>
    </message>
    <message>
        <source>Ele</source>
        <translation>Ele</translation>
    </message>
    <message>
        <source>Thr</source>
        <translation>Thr</translation>
    </message>
    <message>
        <source>Ail</source>
        <translation>Ail</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>蓝牙</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>ADC Filter</source>
        <translation>ADC 滤波</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>S-Port Mirror</source>
        <translation>S-Port 镜像</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>回传</translation>
    </message>
    <message>
        <source>SBUS Trainer</source>
        <translation>SBUS 教练</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Battery Offset</source>
        <translation>电池偏移</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Current Offset</source>
        <translation>电流偏移</translation>
    </message>
    <message>
        <source>PPM %1</source>
        <translation>PPM %1</translation>
    </message>
    <message>
        <source>PPM Multiplier</source>
        <translation>PPM 倍率</translation>
    </message>
</context>
<context>
    <name>HardwarePanel</name>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>回传</translation>
    </message>
    <message>
        <source>Trainer</source>
        <translation>教练</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Pot with detent</source>
        <translation>带中位卡点旋钮</translation>
    </message>
    <message>
        <source>Multipos switch</source>
        <translation>多档开关</translation>
    </message>
    <message>
        <source>Pot without detent</source>
        <translation>无中位卡点旋钮</translation>
    </message>
    <message>
        <source>Slider with detent</source>
        <translation>带中位卡点滑块</translation>
    </message>
    <message>
        <source>2 Positions Toggle</source>
        <translation>两档自复位</translation>
    </message>
    <message>
        <source>2 Positions</source>
        <translation>两档</translation>
    </message>
    <message>
        <source>3 Positions</source>
        <translation>三档</translation>
    </message>
</context>
<context>
    <name>HeliPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>油门通道：</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>偏航通道：</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>俯仰通道：</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>横滚通道：</translation>
    </message>
</context>
<context>
    <name>HeliPanel</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>120X</source>
        <translation>120X</translation>
    </message>
    <message>
        <source>140</source>
        <translation>140</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>Swash Type</source>
        <translation>斜盘类型</translation>
    </message>
    <message>
        <source>Swash Ring</source>
        <translation>斜盘限位环</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>纵向周期变距</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>横向周期变距</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>总距</translation>
    </message>
    <message>
        <source>Invert Elevator</source>
        <translation>升降反向</translation>
    </message>
    <message>
        <source>Invert Aileron</source>
        <translation>副翼反向</translation>
    </message>
    <message>
        <source>Invert Collective</source>
        <translation>总距反向</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>反色</translation>
    </message>
</context>
<context>
    <name>HexEepromFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 是文件夹，不是文件</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3</source>
        <translation>文件 %1 太大：%2 字节，HEX 文本格式的 EEPROM 镜像最多为 %3 字节</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Invalid EEPROM File %1</source>
        <translation>无效的 EEPROM 文件 %1</translation>
    </message>
</context>
<context>
    <name>InputLayerConversion</name>
    <message>
        <source>reads its stick through the stick&apos;s rates and expo, now</source>
        <translation>现在经由该摇杆的 DR 和指数读取摇杆</translation>
    </message>
    <message>
        <source>no room for a line that reads the stick while none of its lines is active</source>
        <translation>没有空位再添加一行，用于在该摇杆的各行均未激活时读取摇杆</translation>
    </message>
    <message>
        <source>line added: the input reads its stick while none of its other lines is active</source>
        <translation>已添加一行：当该输入的其他行均未激活时，输入直接读取其摇杆</translation>
    </message>
    <message>
        <source>reads the stick through its expo lines, now</source>
        <translation>现在经由其指数行读取摇杆</translation>
    </message>
    <message>
        <source>reads the stick without its expo lines (No DR/Expo), now</source>
        <translation>现在不经其指数行读取摇杆（无 DR/指数）</translation>
    </message>
    <message>
        <source>reads the stick itself, now</source>
        <translation>现在直接读取摇杆</translation>
    </message>
    <message>
        <source>becomes an expo line of</source>
        <translation>成为该摇杆的指数行</translation>
    </message>
    <message>
        <source>is not needed, its mixes read the stick itself: line removed</source>
        <translation>不再需要，其混控直接读取摇杆：该行已删除</translation>
    </message>
    <message>
        <source>the stick&apos;s expo lines hold another input already: line removed</source>
        <translation>该摇杆的指数行已用于另一个输入：该行已删除</translation>
    </message>
    <message>
        <source>cannot be written as expo lines of one stick: line removed</source>
        <translation>无法写为单个摇杆的指数行：该行已删除</translation>
    </message>
    <message>
        <source>no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active</source>
        <translation>没有空位添加比例为 0 的行：当该摇杆的指数行均未激活时，摇杆值原样传递</translation>
    </message>
    <message>
        <source>line added: the stick gives 0 while none of its other expo lines is active</source>
        <translation>已添加一行：当该摇杆的其他指数行均未激活时，摇杆输出 0</translation>
    </message>
</context>
<context>
    <name>InputsPanel</name>
    <message>
        <source>Clear All Inputs</source>
        <translation>清除所有输入</translation>
    </message>
    <message>
        <source>Delete Selected Inputs?</source>
        <translation>删除所选输入？</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>剪切(&amp;C)</translation>
    </message>
    <message>
        <source>Clear Inputs?</source>
        <translation>清除输入？</translation>
    </message>
    <message>
        <source>Really clear all the inputs?</source>
        <translation>确定清除所有输入吗？</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>创建副本(&amp;U)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
</context>
<context>
    <name>KelvraEepromInterface</name>
    <message>
        <source>Cannot write radio settings</source>
        <translation>无法写入遥控器设置</translation>
    </message>
    <message>
        <source>Cannot write model %1</source>
        <translation>无法写入模型 %1</translation>
    </message>
    <message>
        <source>Entry too short (%1 bytes)</source>
        <translation>条目太短（%1 字节）</translation>
    </message>
    <message>
        <source>Entry made for another radio</source>
        <translation>条目是为其他遥控器创建的</translation>
    </message>
    <message>
        <source>Data version %1 is not supported</source>
        <translation>不支持数据版本 %1</translation>
    </message>
    <message>
        <source>Model &quot;%1&quot;</source>
        <translation>模型 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>模型 %1</translation>
    </message>
    <message>
        <source>A model without a name</source>
        <translation>未命名的模型</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Entry too short for its layout under the firmware variant word %1 (0x%2)</source>
        <translation>在固件变体代码 %1 (0x%2) 下，条目对于其布局太短</translation>
    </message>
    <message>
        <source>the entry holds %1 bytes, more than the %2 of its layout under the firmware variant word %3 (0x%4): the rest was not read, and a save leaves it out</source>
        <translation>条目包含 %1 字节，超过其在固件变体代码 %3 (0x%4) 下布局的 %2 字节：其余部分未读取，保存时也会将其略去</translation>
    </message>
</context>
<context>
    <name>KvrFormat</name>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 是文件夹，不是文件</translation>
    </message>
    <message>
        <source>File %1 is too large: %2 bytes, an archive has at most %3</source>
        <translation>文件 %1 太大：%2 字节，归档最多为 %3 字节</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>打开文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>Error opening KVR archive %1</source>
        <translation>打开 KVR 归档 %1 时出错</translation>
    </message>
    <message>
        <source>Error initializing KVR archive writer</source>
        <translation>初始化 KVR 归档写入器时出错</translation>
    </message>
    <message>
        <source>Error creating KVR archive</source>
        <translation>创建 KVR 归档时出错</translation>
    </message>
    <message>
        <source>Error creating KVR file %1:
%2.</source>
        <translation>创建 KVR 文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>写入文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>Error adding %1 to KVR archive</source>
        <translation>将 %1 添加到 KVR 归档时出错</translation>
    </message>
</context>
<context>
    <name>LimitData</name>
    <message>
        <source>INV</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>CH</translation>
    </message>
</context>
<context>
    <name>LimitsGroup</name>
    <message>
        <source>GV</source>
        <translation>GV</translation>
    </message>
</context>
<context>
    <name>LineDialog</name>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Set All</source>
        <translation>全部设置</translation>
    </message>
    <message>
        <source>Invert All</source>
        <translation>全部反转</translation>
    </message>
    <message>
        <source>GV</source>
        <translation>GV</translation>
    </message>
</context>
<context>
    <name>LoadWarnings</name>
    <message>
        <source>Models left out, which a save over this file would remove: %1</source>
        <translation>遗漏的模型（覆盖保存此文件会将其移除）：%1</translation>
    </message>
    <message>
        <source>Loading %1 gave these warnings:</source>
        <translation>加载 %1 时出现以下警告：</translation>
    </message>
</context>
<context>
    <name>LogicalSwitchData</name>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>a&gt;x</source>
        <translation>a&gt;x</translation>
    </message>
    <message>
        <source>a&lt;x</source>
        <translation>a&lt;x</translation>
    </message>
    <message>
        <source>|a|&gt;x</source>
        <translation>|a|&gt;x</translation>
    </message>
    <message>
        <source>|a|&lt;x</source>
        <translation>|a|&lt;x</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>XOR</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>a=b</source>
        <translation>a=b</translation>
    </message>
    <message>
        <source>a!=b</source>
        <translation>a!=b</translation>
    </message>
    <message>
        <source>a&gt;b</source>
        <translation>a&gt;b</translation>
    </message>
    <message>
        <source>a&lt;b</source>
        <translation>a&lt;b</translation>
    </message>
    <message>
        <source>a&gt;=b</source>
        <translation>a&gt;=b</translation>
    </message>
    <message>
        <source>a&lt;=b</source>
        <translation>a&lt;=b</translation>
    </message>
    <message>
        <source>d&gt;=x</source>
        <translation>d&gt;=x</translation>
    </message>
    <message>
        <source>|d|&gt;=x</source>
        <translation>|d|&gt;=x</translation>
    </message>
    <message>
        <source>a=x</source>
        <translation>a=x</translation>
    </message>
    <message>
        <source>a~x</source>
        <translation>a~x</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>边沿</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>LSW</source>
        <translation>LSW</translation>
    </message>
</context>
<context>
    <name>LogicalSwitchesPanel</name>
    <message>
        <source>Function</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>AND Switch</source>
        <translation>AND 开关</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>(instant)</source>
        <translation>（即时）</translation>
    </message>
    <message>
        <source> (infinite)</source>
        <translation>（无限）</translation>
    </message>
    <message>
        <source>Popup menu available</source>
        <translation>有弹出菜单可用</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
</context>
<context>
    <name>LogsDialog</name>
    <message>
        <source>Plindrake Log Viewer</source>
        <translation>Plindrake 日志查看器</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Open LogFile</source>
        <translation>打开日志文件</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Fly sessions</source>
        <translation>飞行记录</translation>
    </message>
    <message>
        <source>Save session CSV</source>
        <translation>将记录保存为 CSV</translation>
    </message>
    <message>
        <source>Select your log file</source>
        <translation>选择日志文件</translation>
    </message>
    <message>
        <source>Available fields</source>
        <translation>可用字段</translation>
    </message>
    <message>
        <source>The selected logfile contains %1 invalid lines out of  %2 total lines</source>
        <translation>所选日志文件共 %2 行，其中 %1 行无效</translation>
    </message>
    <message>
        <source>session</source>
        <translation>次飞行</translation>
    </message>
    <message>
        <source>sessions</source>
        <translation>次飞行</translation>
    </message>
    <message>
        <source>total duration </source>
        <translation>总时长 </translation>
    </message>
    <message>
        <source>duration </source>
        <translation>时长 </translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Error: no GPS data found</source>
        <translation>错误：未找到 GPS 数据</translation>
    </message>
    <message>
        <source>The column containing GPS coordinates must be named &quot;GPS&quot;.

The columns for altitude &quot;GAlt&quot; and for speed &quot;GSpd&quot; are optional</source>
        <translation>包含 GPS 坐标的列必须命名为 &quot;GPS&quot;。

高度列 &quot;GAlt&quot; 和速度列 &quot;GSpd&quot; 为可选</translation>
    </message>
    <message>
        <source>Telemetry logs</source>
        <translation>回传日志</translation>
    </message>
    <message>
        <source>Time (hh:mm:ss)</source>
        <translation>时间 (hh:mm:ss)</translation>
    </message>
    <message>
        <source> (L1)</source>
        <translation> (L1)</translation>
    </message>
    <message>
        <source> (R1)</source>
        <translation> (R1)</translation>
    </message>
    <message>
        <source> (L2)</source>
        <translation> (L2)</translation>
    </message>
    <message>
        <source> (R2)</source>
        <translation> (R2)</translation>
    </message>
    <message>
        <source>Cursor A: %1 m</source>
        <translation>光标 A：%1 m</translation>
    </message>
    <message>
        <source>Cursor B: %1 m</source>
        <translation>光标 B：%1 m</translation>
    </message>
    <message>
        <source>Time delta: %1</source>
        <translation>时间差：%1</translation>
    </message>
    <message>
        <source>Climb rate: %1 m/s</source>
        <translation>爬升率：%1 m/s</translation>
    </message>
    <message>
        <source>Plot Title Change</source>
        <translation>更改图表标题</translation>
    </message>
    <message>
        <source>New plot title:</source>
        <translation>新图表标题：</translation>
    </message>
    <message>
        <source>Axis Label Change</source>
        <translation>更改坐标轴标签</translation>
    </message>
    <message>
        <source>New axis label:</source>
        <translation>新坐标轴标签：</translation>
    </message>
    <message>
        <source>Graph Name Change</source>
        <translation>更改曲线名称</translation>
    </message>
    <message>
        <source>New graph name:</source>
        <translation>新曲线名称：</translation>
    </message>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>无法打开 %1：
%2。</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB: it is no telemetry log.</source>
        <translation>%1 大于 %2 MB：不是回传日志。</translation>
    </message>
    <message>
        <source>Cannot read %1:
%2.</source>
        <translation>无法读取 %1：
%2。</translation>
    </message>
    <message>
        <source>%1 holds no telemetry log: a log&apos;s first line begins with &quot;Date,Time&quot; and at least one record follows it.</source>
        <translation>%1 不包含回传日志：日志的第一行以 &quot;Date,Time&quot; 开头，其后至少有一条记录。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot load file %1.</source>
        <translation>无法加载文件 %1。</translation>
    </message>
    <message>
        <source>No model %1 to print.</source>
        <translation>没有可打印的模型 %1。</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>文件已加载</translation>
    </message>
    <message>
        <source>No radio file to print from.</source>
        <translation>没有可供打印的遥控器文件。</translation>
    </message>
    <message>
        <source>Nothing was printed.</source>
        <translation>未打印任何内容。</translation>
    </message>
    <message>
        <source>Show this message again at next startup?</source>
        <translation>下次启动时再次显示此消息？</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>The classic plindrake9x icon theme</source>
        <translation>经典 plindrake9x 图标主题</translation>
    </message>
    <message>
        <source>Sorvelt</source>
        <translation>Sorvelt</translation>
    </message>
    <message>
        <source>Yellow round honey sweet icon theme</source>
        <translation>黄色圆形蜂蜜图标主题</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>A monochrome black icon theme</source>
        <translation>单色黑色图标主题</translation>
    </message>
    <message>
        <source>MonoBlue</source>
        <translation>单色蓝</translation>
    </message>
    <message>
        <source>A monochrome blue icon theme</source>
        <translation>单色蓝色图标主题</translation>
    </message>
    <message>
        <source>MonoWhite</source>
        <translation>单色白</translation>
    </message>
    <message>
        <source>A monochrome white icon theme</source>
        <translation>单色白色图标主题</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Use small toolbar icons</source>
        <translation>使用小工具栏图标</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Use normal size toolbar icons</source>
        <translation>使用正常大小的工具栏图标</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Use big toolbar icons</source>
        <translation>使用大工具栏图标</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>超大</translation>
    </message>
    <message>
        <source>Use huge toolbar icons</source>
        <translation>使用超大工具栏图标</translation>
    </message>
    <message>
        <source>Set Menu Language</source>
        <translation>设置菜单语言</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Use default system language.</source>
        <translation>使用默认系统语言。</translation>
    </message>
    <message>
        <source>Use %1 language (some translations may not be complete).</source>
        <translation>使用 %1 语言（部分翻译可能不完整）。</translation>
    </message>
    <message>
        <source>Open Models and Settings file</source>
        <translation>打开模型和设置文件</translation>
    </message>
    <message>
        <source>Synchronize SD</source>
        <translation>同步 SD 卡</translation>
    </message>
    <message>
        <source>Read Firmware from Radio</source>
        <translation>从遥控器读取固件</translation>
    </message>
    <message>
        <source>Read Models and Settings from Radio</source>
        <translation>从遥控器读取模型和设置</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Set Icon Theme</source>
        <translation>设置图标主题</translation>
    </message>
    <message>
        <source>Set Icon Size</source>
        <translation>设置图标大小</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>读/写</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2 - Profile: %3</source>
        <translation>Kelvra Plindrake %1 - 遥控器：%2 - 配置：%3</translation>
    </message>
    <message>
        <source>Kelvra Home Page: &lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</source>
        <translation>Kelvra 主页：&lt;a href=&apos;%1&apos;&gt;%1&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The Kelvra Plindrake project was originally forked from &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</source>
        <translation>Kelvra Plindrake 项目最初派生自 &lt;a href=&apos;%1&apos;&gt;Gorm&lt;/a&gt;</translation>
    </message>
    <message>
        <source>If you&apos;ve found this program useful, please support by &lt;a href=&apos;%1&apos;&gt;donating&lt;/a&gt;</source>
        <translation>如果您觉得本程序有用，请&lt;a href=&apos;%1&apos;&gt;捐赠&lt;/a&gt;支持我们</translation>
    </message>
    <message>
        <source>Copyright The Plindrake developers</source>
        <translation>版权所有 Plindrake 开发者</translation>
    </message>
    <message>
        <source>About Plindrake</source>
        <translation>关于 Plindrake</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>文件已保存</translation>
    </message>
    <message>
        <source>Alt+%1</source>
        <translation>Alt+%1</translation>
    </message>
    <message>
        <source>There are unsaved file changes which you may lose when switching radio types.

Do you wish to continue?</source>
        <translation>存在未保存的文件更改，切换遥控器型号时可能会丢失。

是否继续？</translation>
    </message>
    <message>
        <source>%2</source>
        <translation>%2</translation>
    </message>
    <message>
        <source>New Radio</source>
        <translation>新遥控器</translation>
    </message>
    <message>
        <source> - Copy</source>
        <translation> - 副本</translation>
    </message>
    <message>
        <source>Plindrake :: Open files warning</source>
        <translation>Plindrake :: 打开文件警告</translation>
    </message>
    <message>
        <source>Please save or close modified file(s) before deleting the active profile.</source>
        <translation>删除当前配置之前，请保存或关闭已修改的文件。</translation>
    </message>
    <message>
        <source>Not possible to remove profile</source>
        <translation>无法删除配置</translation>
    </message>
    <message>
        <source>The default profile can not be removed.</source>
        <translation>无法删除默认配置。</translation>
    </message>
    <message>
        <source>Confirm Delete Profile</source>
        <translation>确认删除配置</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete the &quot;%1&quot; radio profile? There is no way to undo this action!</source>
        <translation>确定要删除遥控器配置 &quot;%1&quot; 吗？此操作无法撤消！</translation>
    </message>
    <message>
        <source>Models and Settings read</source>
        <translation>已读取模型和设置</translation>
    </message>
    <message>
        <source>files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Read Radio Firmware to File</source>
        <translation>将遥控器固件读取到文件</translation>
    </message>
    <message>
        <source>This function is not yet implemented</source>
        <translation>此功能尚未实现</translation>
    </message>
    <message>
        <source>Save Radio Backup to File</source>
        <translation>将遥控器备份保存到文件</translation>
    </message>
    <message>
        <source>No local SD structure path configured!</source>
        <translation>未配置本地 SD 卡结构路径！</translation>
    </message>
    <message>
        <source>No Radio or SD card detected!</source>
        <translation>未检测到遥控器或 SD 卡！</translation>
    </message>
    <message>
        <source> :: Options</source>
        <translation> :: 选项</translation>
    </message>
    <message>
        <source>Local Folder:</source>
        <translation>本地文件夹：</translation>
    </message>
    <message>
        <source>Radio Folder:</source>
        <translation>遥控器文件夹：</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to radio folder first</source>
        <translation>%1%2 双向，先同步到遥控器文件夹</translation>
    </message>
    <message>
        <source>%1%2 Both directions, to local folder first</source>
        <translation>%1%2 双向，先同步到本地文件夹</translation>
    </message>
    <message>
        <source> %1  Only from local folder to radio folder</source>
        <translation> %1  仅从本地文件夹到遥控器文件夹</translation>
    </message>
    <message>
        <source> %1  Only from radio folder to local folder</source>
        <translation> %1  仅从遥控器文件夹到本地文件夹</translation>
    </message>
    <message>
        <source>How to handle overwriting files which already exist in the destination folder.</source>
        <translation>如何处理目标文件夹中已存在的文件的覆盖。</translation>
    </message>
    <message>
        <source>Copy only if newer and different (compare contents)</source>
        <translation>仅当更新且不同时复制（比较内容）</translation>
    </message>
    <message>
        <source>Copy only if newer (do not compare contents)</source>
        <translation>仅当更新时复制（不比较内容）</translation>
    </message>
    <message>
        <source>Copy only if different (ignore file time stamps)</source>
        <translation>仅当不同时复制（忽略文件时间戳）</translation>
    </message>
    <message>
        <source>Always copy (force overwite existing files)</source>
        <translation>始终复制（强制覆盖现有文件）</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>任意大小</translation>
    </message>
    <message>
        <source>Skip files larger than this size. Enter zero for unlimited.</source>
        <translation>跳过大于此大小的文件。输入零表示不限制。</translation>
    </message>
    <message>
        <source>Test-run only</source>
        <translation>仅试运行</translation>
    </message>
    <message>
        <source>Run as normal but do not actually copy anything. Useful for verifying results before real sync.</source>
        <translation>正常运行但不实际复制任何内容。可用于在真正同步前验证结果。</translation>
    </message>
    <message>
        <source>Sync. Direction:</source>
        <translation>同步方向：</translation>
    </message>
    <message>
        <source>Existing Files:</source>
        <translation>已存在的文件：</translation>
    </message>
    <message>
        <source>Max. File Size:</source>
        <translation>最大文件大小：</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> KB</translation>
    </message>
    <message>
        <source>Source and destination folders are the same!</source>
        <translation>源文件夹和目标文件夹相同！</translation>
    </message>
    <message>
        <source>One of the source and destination folders lies inside the other!</source>
        <translation>源文件夹和目标文件夹中的一个位于另一个之内！</translation>
    </message>
    <message>
        <source>Source folder not found: %1</source>
        <translation>未找到源文件夹：%1</translation>
    </message>
    <message>
        <source>Destination folder not found: %1</source>
        <translation>未找到目标文件夹：%1</translation>
    </message>
    <message>
        <source> :: Error</source>
        <translation> :: 错误</translation>
    </message>
    <message>
        <source> :: Progress</source>
        <translation> :: 进度</translation>
    </message>
    <message>
        <source>Unknown server failure, try later</source>
        <translation>未知服务器故障，请稍后再试</translation>
    </message>
    <message>
        <source>Not enough flash available on this board for all the selected options</source>
        <translation>此主板上的闪存不足以容纳所有选定的选项</translation>
    </message>
    <message>
        <source>Compilation server temporary failure, try later</source>
        <translation>编译服务器暂时故障，请稍后再试</translation>
    </message>
    <message>
        <source>Compilation server too busy, try later</source>
        <translation>编译服务器太忙，请稍后再试</translation>
    </message>
    <message>
        <source>Compilation error</source>
        <translation>编译错误</translation>
    </message>
    <message>
        <source>Invalid firmware</source>
        <translation>无效的固件</translation>
    </message>
    <message>
        <source>Invalid board</source>
        <translation>无效的主板</translation>
    </message>
    <message>
        <source>Invalid language</source>
        <translation>无效的语言</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>New release available</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>A new release of Plindrake is available, please check the &lt;a href=&apos;%1&apos;&gt;Kelvra website!&lt;/a&gt;</source>
        <translation>Plindrake 有新版本可用，请查看 &lt;a href=&apos;%1&apos;&gt;Kelvra 网站！&lt;/a&gt;</translation>
    </message>
    <message>
        <source>No updates available at this time.</source>
        <translation>目前没有可用的更新。</translation>
    </message>
    <message>
        <source>Firmware %1 does not seem to have ever been downloaded.
Version %2 is available.
Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>固件 %1 似乎从未下载过。
版本 %2 可用。
是否立即下载？

建议您使用下面的按钮查看发行说明，了解可能对您很重要的更改。</translation>
    </message>
    <message>
        <source>A new version of %1 firmware is available:
  - current is %2
  - newer is %3

Do you want to download it now?

We recommend you view the release notes using the button below to learn about any changes that may be important to you.</source>
        <translation>%1 固件有新版本可用：
  - 当前版本为 %2
  - 新版本为 %3

是否立即下载？

建议您使用下面的按钮查看发行说明，了解可能对您很重要的更改。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Do you want to download version %1 now ?</source>
        <translation>是否立即下载版本 %1？</translation>
    </message>
    <message>
        <source>Ignore this version %1?</source>
        <translation>忽略此版本 %1？</translation>
    </message>
    <message>
        <source>Unable to check for updates.</source>
        <translation>无法检查更新。</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>The downloaded file %1 is not a valid firmware image.</source>
        <translation>下载的文件 %1 不是有效的固件镜像。</translation>
    </message>
    <message>
        <source>The downloaded firmware (%1) is not made for this radio (%2).</source>
        <translation>下载的固件 (%1) 不适用于此遥控器 (%2)。</translation>
    </message>
    <message>
        <source>The downloaded firmware does not fit into the flash memory of this radio.</source>
        <translation>下载的固件超出了此遥控器的闪存容量。</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>打开文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>Do you want to write the firmware to the radio now ?</source>
        <translation>是否立即将固件写入遥控器？</translation>
    </message>
    <message>
        <source>Would you like to launch the installer?</source>
        <translation>是否启动安装程序？</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Create a new Models and Settings file</source>
        <translation>新建模型和设置文件</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save Models and Settings file</source>
        <translation>保存模型和设置文件</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close Models and Settings file</source>
        <translation>关闭模型和设置文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>Ctrl+Alt+L</source>
        <translation>Ctrl+Alt+L</translation>
    </message>
    <message>
        <source>View Log File...</source>
        <translation>查看日志文件...</translation>
    </message>
    <message>
        <source>Open and view log file</source>
        <translation>打开并查看日志文件</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Edit Settings</source>
        <translation>编辑设置</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Download...</source>
        <translation>下载...</translation>
    </message>
    <message>
        <source>Download firmware and voice files</source>
        <translation>下载固件和语音文件</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>Compare Models...</source>
        <translation>比较模型...</translation>
    </message>
    <message>
        <source>Compare models</source>
        <translation>比较模型</translation>
    </message>
    <message>
        <source>SD card synchronization</source>
        <translation>SD 卡同步</translation>
    </message>
    <message>
        <source>Edit Radio Splash Image...</source>
        <translation>编辑遥控器开机画面...</translation>
    </message>
    <message>
        <source>Edit the splash image of your Radio</source>
        <translation>编辑您的遥控器的开机画面</translation>
    </message>
    <message>
        <source>List programmers...</source>
        <translation>列出编程器...</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>列出可用的编程器</translation>
    </message>
    <message>
        <source>Fuses...</source>
        <translation>熔丝位...</translation>
    </message>
    <message>
        <source>Show fuses dialog</source>
        <translation>显示熔丝位对话框</translation>
    </message>
    <message>
        <source>Read firmware from Radio</source>
        <translation>从遥控器读取固件</translation>
    </message>
    <message>
        <source>Write Firmware to Radio</source>
        <translation>将固件写入遥控器</translation>
    </message>
    <message>
        <source>Write firmware to Radio</source>
        <translation>将固件写入遥控器</translation>
    </message>
    <message>
        <source>Write Models and Settings To Radio</source>
        <translation>将模型和设置写入遥控器</translation>
    </message>
    <message>
        <source>Write Models and Settings to Radio</source>
        <translation>将模型和设置写入遥控器</translation>
    </message>
    <message>
        <source>Read Models and Settings From Radio</source>
        <translation>从遥控器读取模型和设置</translation>
    </message>
    <message>
        <source>Configure Communications...</source>
        <translation>配置通信...</translation>
    </message>
    <message>
        <source>Configure software for communicating with the Radio</source>
        <translation>配置软件与遥控器的通信方式</translation>
    </message>
    <message>
        <source>Write Backup to Radio</source>
        <translation>将备份写入遥控器</translation>
    </message>
    <message>
        <source>Write Backup from file to Radio</source>
        <translation>将备份文件写入遥控器</translation>
    </message>
    <message>
        <source>Backup Radio to File</source>
        <translation>将遥控器备份到文件</translation>
    </message>
    <message>
        <source>Save a complete backup file of all settings and model data in the Radio</source>
        <translation>将遥控器中的所有设置和模型数据保存为完整的备份文件</translation>
    </message>
    <message>
        <source>Add Radio Profile</source>
        <translation>添加遥控器配置</translation>
    </message>
    <message>
        <source>Create a new Radio Settings Profile</source>
        <translation>新建遥控器设置配置</translation>
    </message>
    <message>
        <source>Copy Current Radio Profile</source>
        <translation>复制当前遥控器配置</translation>
    </message>
    <message>
        <source>Duplicate current Radio Settings Profile</source>
        <translation>创建当前遥控器设置配置的副本</translation>
    </message>
    <message>
        <source>Delete Current Radio Profile...</source>
        <translation>删除当前遥控器配置...</translation>
    </message>
    <message>
        <source>Delete the current Radio Settings Profile</source>
        <translation>删除当前遥控器设置配置</translation>
    </message>
    <message>
        <source>Tabbed Windows</source>
        <translation>标签页窗口</translation>
    </message>
    <message>
        <source>Use tabs to arrange open windows.</source>
        <translation>使用标签页排列打开的窗口。</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>平铺窗口</translation>
    </message>
    <message>
        <source>Arrange open windows across all the available space.</source>
        <translation>将打开的窗口排满所有可用空间。</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>层叠窗口</translation>
    </message>
    <message>
        <source>Arrange all open windows in a stack.</source>
        <translation>将所有打开的窗口层叠排列。</translation>
    </message>
    <message>
        <source>Close All Windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Closes all open files (prompts to save if necessary.</source>
        <translation>关闭所有打开的文件（必要时提示保存）。</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>检查更新...</translation>
    </message>
    <message>
        <source>Check Kelvra and Plindrake updates</source>
        <translation>检查 Kelvra 和 Plindrake 的更新</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>显示应用程序的“关于”对话框</translation>
    </message>
    <message>
        <source>Manuals and other Documents</source>
        <translation>手册和其他文档</translation>
    </message>
    <message>
        <source>Open the Kelvra document page in a web browser</source>
        <translation>在网页浏览器中打开 Kelvra 文档页面</translation>
    </message>
    <message>
        <source>Release notes...</source>
        <translation>发行说明...</translation>
    </message>
    <message>
        <source>Show release notes</source>
        <translation>显示发行说明</translation>
    </message>
    <message>
        <source>Contributors...</source>
        <translation>贡献者...</translation>
    </message>
    <message>
        <source>A tribute to those who have contributed to Kelvra and Plindrake</source>
        <translation>向为 Kelvra 和 Plindrake 做出贡献的人们致敬</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>List of recently used files</source>
        <translation>最近使用的文件列表</translation>
    </message>
    <message>
        <source>Radio Profiles</source>
        <translation>遥控器配置</translation>
    </message>
    <message>
        <source>Create or Select Radio Profiles</source>
        <translation>创建或选择遥控器配置</translation>
    </message>
    <message>
        <source>Kelvra Plindrake %1 - Radio: %2</source>
        <translation>Kelvra Plindrake %1 - 遥控器：%2</translation>
    </message>
    <message>
        <source>No web browser could be started. Open this address in your browser:</source>
        <translation>无法启动网页浏览器。请在浏览器中打开此地址：</translation>
    </message>
</context>
<context>
    <name>MdiChild</name>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Copy 3 Models&quot; or &quot;Cut 1 Model&quot; or &quot;Delete 3 Models&quot; action).</comment>
        <extracomment>Model actions of the selection, e.g. &quot;Copy 2 Model(s)&quot;, &quot;Cut 1 Model(s)&quot;, &quot;Delete 3 Model(s)&quot;</extracomment>
        <translation>
            <numerusform>%n 个模型</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Model(s)</source>
        <comment>As in &quot;Paste 3 Models&quot; or &quot;Insert 1 Model.&quot;</comment>
        <translation>
            <numerusform>%n 个模型</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Category(ies)</source>
        <comment>As in &quot;Delete 3 Categories&quot; or &quot;Delete 1 Category.&quot;</comment>
        <translation>
            <numerusform>%n 个分类</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>未选择任何内容</translation>
    </message>
    <message>
        <source>Rename Category</source>
        <translation>重命名分类</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>编辑模型</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Show Category Actions Toolbar</source>
        <translation>显示分类操作工具栏</translation>
    </message>
    <message>
        <source>Show Radio Actions Toolbar</source>
        <translation>显示遥控器操作工具栏</translation>
    </message>
    <message>
        <source>Show Model Actions Toolbar</source>
        <translation>显示模型操作工具栏</translation>
    </message>
    <message>
        <source>free bytes</source>
        <translation>字节可用</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Cannot save %1: its models and settings belong to another radio type (%2) and were not converted. Select a radio profile of that type to save them.</source>
        <translation>无法保存 %1：其中的模型和设置属于其他遥控器型号 (%2)，且未经转换。请选择该型号的遥控器配置来保存它们。</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>%1 has been modified.
Do you want to save your changes?</source>
        <translation>%1 已被修改。
是否保存更改？</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected radio type (%1) is not compatible with file %3 (from %2), models and settings need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;当前选择的遥控器型号 (%1) 与文件 %3（来自 %2）不兼容，需要转换模型和设置。&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do you wish to continue with the conversion?</source>
        <translation>是否继续转换？</translation>
    </message>
    <message>
        <source>Choose &lt;i&gt;Apply&lt;/i&gt; to convert the file, or &lt;i&gt;Close&lt;/i&gt; to close it without conversion.</source>
        <translation>选择&lt;i&gt;应用&lt;/i&gt;转换文件，或选择&lt;i&gt;关闭&lt;/i&gt;不转换直接关闭。</translation>
    </message>
    <message>
        <source>&lt;b&gt;The conversion generated some important messages, please review them below.&lt;/b&gt;</source>
        <translation>&lt;b&gt;转换产生了一些重要消息，请在下方查看。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Plindrake :: Conversion Result for %1</source>
        <translation>Plindrake :: %1 的转换结果</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>找不到 Horus 遥控器的 SD 卡！</translation>
    </message>
    <message>
        <source>Models and Settings written</source>
        <translation>已写入模型和设置</translation>
    </message>
    <message>
        <source>Cannot write temporary file!</source>
        <translation>无法写入临时文件！</translation>
    </message>
    <message>
        <source>Open backup Models and Settings file</source>
        <translation>打开备份的模型和设置文件</translation>
    </message>
    <message>
        <source>Unable to find file %1!</source>
        <translation>找不到文件 %1！</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>打开文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>Error reading file %1:
%2.</source>
        <translation>读取文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>新分类</translation>
    </message>
    <message>
        <source>Category index out of range.</source>
        <translation>分类索引超出范围。</translation>
    </message>
    <message>
        <source>Cannot delete the last category.</source>
        <translation>无法删除最后一个分类。</translation>
    </message>
    <message>
        <source>This category is not empty!</source>
        <translation>此分类不为空！</translation>
    </message>
    <message>
        <source>Cannot insert model, last model in list would be deleted.</source>
        <translation>无法插入模型，列表中的最后一个模型将被删除。</translation>
    </message>
    <message>
        <source>Cannot add model, could not find an available model slot.</source>
        <translation>无法添加模型，找不到可用的模型位置。</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>新模型</translation>
    </message>
    <message>
        <source>Cannot duplicate model, could not find an available model slot.</source>
        <translation>无法复制模型，找不到可用的模型位置。</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected model(s)?</source>
        <translation>
            <numerusform>删除所选的 %n 个模型？</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n selected category(ies)?</source>
        <translation>
            <numerusform>删除所选的 %n 个分类？</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot paste model, out of available model slots.</source>
        <translation>无法粘贴模型，没有可用的模型位置。</translation>
    </message>
    <message>
        <source>You are replacing an existing model, are you sure?</source>
        <translation>您将替换现有模型，确定吗？</translation>
    </message>
    <message>
        <source>Do you want to overwrite radio general settings?</source>
        <translation>是否覆盖遥控器通用设置？</translation>
    </message>
    <message>
        <source>Editing model %1: </source>
        <translation>正在编辑模型 %1：</translation>
    </message>
    <message>
        <source>No model %1 in this file.</source>
        <translation>此文件中没有模型 %1。</translation>
    </message>
    <message>
        <source>Printing is not available in this build.</source>
        <translation>此版本不提供打印功能。</translation>
    </message>
    <message>
        <source>%1 holds no model backup for this radio.</source>
        <translation>%1 中没有此遥控器的模型备份。</translation>
    </message>
    <message>
        <source>Cannot load %1:</source>
        <translation>无法加载 %1：</translation>
    </message>
    <message>
        <source>%1 holds models that were left out when it was loaded: %2.
Saving over it removes them from the file. Save anyway?</source>
        <translation>%1 包含加载时被遗漏的模型：%2。
覆盖保存会将它们从文件中移除。仍然保存吗？</translation>
    </message>
    <message>
        <source>Alt+Shift+E</source>
        <translation>Alt+Shift+E</translation>
    </message>
    <message>
        <source>Edit Radio Settings</source>
        <translation>编辑遥控器设置</translation>
    </message>
    <message>
        <source>Ctrl+Alt+C</source>
        <translation>Ctrl+Alt+C</translation>
    </message>
    <message>
        <source>Copy Radio Settings</source>
        <translation>复制遥控器设置</translation>
    </message>
    <message>
        <source>Ctrl+Alt+V</source>
        <translation>Ctrl+Alt+V</translation>
    </message>
    <message>
        <source>Paste Radio Settings</source>
        <translation>粘贴遥控器设置</translation>
    </message>
    <message>
        <source>Alt+Shift+S</source>
        <translation>Alt+Shift+S</translation>
    </message>
    <message>
        <source>Simulate Radio</source>
        <translation>模拟遥控器</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>Add Category</source>
        <translation>添加分类</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>添加模型</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Alt+R</source>
        <translation>Alt+R</translation>
    </message>
    <message>
        <source>Restore from Backup</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <source>Alt+W</source>
        <translation>Alt+W</translation>
    </message>
    <message>
        <source>Model Wizard</source>
        <translation>模型向导</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <source>Print Model</source>
        <translation>打印模型</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>Simulate Model</source>
        <translation>模拟模型</translation>
    </message>
    <message>
        <source>Duplicate Model</source>
        <translation>创建模型副本</translation>
    </message>
    <message>
        <source>Move to Category</source>
        <translation>移动到分类</translation>
    </message>
    <message>
        <source>These values cannot be stored for this radio:</source>
        <translation>以下数值无法存储到此遥控器：</translation>
    </message>
    <message>
        <source>%1 was saved with these values changed:</source>
        <translation>%1 已保存，以下数值已更改：</translation>
    </message>
    <message>
        <source>Model list</source>
        <translation>模型列表</translation>
    </message>
    <message>
        <source>does not fit the models of this radio and was left out</source>
        <translation>超出此遥控器可容纳的模型数，已遗漏</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Currently selected firmware (%1) stores the models of file %2 in another layout than the firmware options they were made with, models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;当前选择的固件 (%1) 存储文件 %2 中模型所用的布局与创建这些模型时的固件选项不同，需要转换模型。&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Not kept: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;不保留：%1。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Added with default values: %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;以默认值添加：%1。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made for another radio type (%1); currently selected radio type (%2) needs them converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;剪贴板中的模型是为其他遥控器型号 (%1) 创建的；当前选择的遥控器型号 (%2) 需要转换这些模型。&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;The models on the clipboard were made with firmware options that store them in another layout than currently selected firmware (%1), models need to be converted.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;剪贴板中的模型是用另一组固件选项创建的，其存储布局与当前选择的固件 (%1) 不同，需要转换模型。&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save anyway? Each of them is then written as the radio&apos;s encoding gives it: a switch without a code is written OFF, a function without a code is written disabled, a mix or input line whose source has no code is kept with the source MAX and switch OFF.</source>
        <translation>仍然保存吗？届时每一项都将按遥控器的编码写入：没有编码的开关写为 OFF，没有编码的功能写为禁用，源没有编码的混控行或输入行将被保留，源设为 MAX，开关设为 OFF。</translation>
    </message>
</context>
<context>
    <name>MixData</name>
    <message>
        <source>MIX</source>
        <translation>MIX</translation>
    </message>
    <message>
        <source> (@%1)</source>
        <translation> (@%1)</translation>
    </message>
</context>
<context>
    <name>MixerDialog</name>
    <message>
        <source>DEST -&gt; %1</source>
        <translation>目标 -&gt; %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>The source for the mixer</source>
        <translation>混控器的源</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Include Trim</source>
        <translation>包含微调</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Include DR/Expo</source>
        <translation>包含 DR/指数</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>飞行模式</translation>
    </message>
    <message>
        <source>Click to access popup menu</source>
        <translation>单击以打开弹出菜单</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>1 Beep</source>
        <translation>1 声蜂鸣</translation>
    </message>
    <message>
        <source>2 Beep</source>
        <translation>2 声蜂鸣</translation>
    </message>
    <message>
        <source>3 Beep</source>
        <translation>3 声蜂鸣</translation>
    </message>
    <message>
        <source>Multiplex</source>
        <translation>混合方式</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>相加</translation>
    </message>
    <message>
        <source>MULTIPLY</source>
        <translation>相乘</translation>
    </message>
    <message>
        <source>REPLACE</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>The curve used by the mix</source>
        <translation>混控使用的曲线</translation>
    </message>
    <message>
        <source>Switch used by the mix.
If blank, the mix is considered to be &quot;ON&quot; all the time.</source>
        <translation>混控使用的开关。
如果为空，则该混控始终视为 &quot;ON&quot;。</translation>
    </message>
    <message>
        <source>Mixer warning.
Setting this value will cause a beep to be emmitted when this value is active.</source>
        <translation>混控警告。
设置此值后，该混控激活时会发出蜂鸣声。</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Multiplexer&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;How the value of this mix joins the mixes above it on the same channel:&lt;/p&gt;&lt;p&gt;&lt;b&gt;ADD&lt;/b&gt;: the value is added to the previous mixes of the channel.&lt;br&gt;&lt;b&gt;MULTIPLY&lt;/b&gt;: the previous mixes of the channel are multiplied by the value.&lt;br&gt;&lt;b&gt;REPLACE&lt;/b&gt;: the value replaces the previous values of the channel.&lt;/p&gt;&lt;p&gt;While the switch of the mix is off, its value is ignored.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;混合方式&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;此混控的值如何与同一通道上其上方的混控合并：&lt;/p&gt;&lt;p&gt;&lt;b&gt;相加&lt;/b&gt;：该值与该通道之前的混控相加。&lt;br&gt;&lt;b&gt;相乘&lt;/b&gt;：该通道之前的混控乘以该值。&lt;br&gt;&lt;b&gt;替换&lt;/b&gt;：该值替换该通道之前的值。&lt;/p&gt;&lt;p&gt;当该混控的开关关闭时，其值将被忽略。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;&lt;u&gt;Delay ans Slow&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;These values control the speed and delay of the output of the mix.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;If Slow is not zero then the speed of the mix will be set by the value specified -&amp;gt; the value states the number of seconds it takes to transit from -100 to 100.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;延迟和慢速&lt;/u&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;这些值控制混控输出的速度和延迟。&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;如果延迟不为零，混控将按指定的秒数延迟生效。&lt;/p&gt;&lt;p&gt;&lt;/p&gt;&lt;p&gt;如果慢速不为零，混控的速度由指定值决定 -&amp;gt; 该值表示从 -100 变化到 100 所需的秒数。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MixersListWidget</name>
    <message>
        <source>Increase font size</source>
        <translation>增大字号</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>减小字号</translation>
    </message>
    <message>
        <source>Default font size</source>
        <translation>默认字号</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
</context>
<context>
    <name>MixesPanel</name>
    <message>
        <source>Clear Mixes</source>
        <translation>清除混控</translation>
    </message>
    <message>
        <source>Not enough available mixers!</source>
        <translation>可用的混控不足！</translation>
    </message>
    <message>
        <source>Delete Selected Mixes?</source>
        <translation>删除所选混控？</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>剪切(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Toggle highlight</source>
        <translation>切换高亮(&amp;T)</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Clear Mixes?</source>
        <translation>清除混控？</translation>
    </message>
    <message>
        <source>Really clear all the mixes?</source>
        <translation>确定清除所有混控吗？</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Ctrl+Down</source>
        <translation>Ctrl+Down</translation>
    </message>
    <message>
        <source>Ctrl+U</source>
        <translation>Ctrl+U</translation>
    </message>
    <message>
        <source>Ctrl+Up</source>
        <translation>Ctrl+Up</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Du&amp;plicate</source>
        <translation>创建副本(&amp;U)</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
</context>
<context>
    <name>ModelData</name>
    <message>
        <source>Model: </source>
        <translation>模型：</translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>油门源</translation>
    </message>
</context>
<context>
    <name>ModelEdit</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Heli</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Flight Modes</source>
        <translation>飞行模式</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Mixes</source>
        <translation>混控</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>逻辑开关</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>特殊功能</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>回传</translation>
    </message>
</context>
<context>
    <name>ModelPrinter</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>True</source>
        <translation>真</translation>
    </message>
    <message>
        <source>False</source>
        <translation>假</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>字节</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>扩展舵量限制</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>显示检查清单</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>全局功能</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>超精细</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>精细</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>粗略</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>On Change</source>
        <translation>变化时</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Trim idle only</source>
        <translation>仅怠速微调</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Reversed</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>升降</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>副翼</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Minute call</source>
        <translation>整分钟报时</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>持久保存</translation>
    </message>
    <message>
        <source>Tmr</source>
        <translation>Tmr</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>蜂鸣</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>振动</translation>
    </message>
    <message>
        <source>Flight</source>
        <translation>飞行</translation>
    </message>
    <message>
        <source>Manual reset</source>
        <translation>手动重置</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Frame length</source>
        <translation>帧长度</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>PPM 延迟</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>接收机</translation>
    </message>
    <message>
        <source>Radio protocol</source>
        <translation>遥控协议</translation>
    </message>
    <message>
        <source>Subtype</source>
        <translation>子类型</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>选项值</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>子类型</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>射频输出功率</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>回传</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>主机/教练口</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>从机/教练口</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>主机/SBUS 模块</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>主机/CPPM 模块</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>主机/电池仓中的 SBUS</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>失控保护模式</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>无脉冲</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>No pulses</source>
        <translation>无脉冲</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>120</source>
        <translation>120</translation>
    </message>
    <message>
        <source>120X</source>
        <translation>120X</translation>
    </message>
    <message>
        <source>140</source>
        <translation>140</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>NoTrim</source>
        <translation>无微调</translation>
    </message>
    <message>
        <source>Offset(%1)</source>
        <translation>偏移(%1)</translation>
    </message>
    <message>
        <source>MULT!</source>
        <translation>MULT!</translation>
    </message>
    <message>
        <source>No DR/Expo</source>
        <translation>无 DR/指数</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢速</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Disabled in all flight modes</source>
        <translation>在所有飞行模式中禁用</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>飞行模式</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>飞行模式</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source> missing</source>
        <translation> 缺失</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Sticky</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>边沿</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>即时</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>持续时间</translation>
    </message>
    <message>
        <source>FrSky S.PORT</source>
        <translation>FrSky S.PORT</translation>
    </message>
    <message>
        <source>FrSky D</source>
        <translation>FrSky D</translation>
    </message>
    <message>
        <source>FrSky D (cable)</source>
        <translation>FrSky D（线缆）</translation>
    </message>
    <message>
        <source>Alti</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Alti+</source>
        <translation>Alti+</translation>
    </message>
    <message>
        <source>VSpeed</source>
        <translation>VSpeed</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>FAS</source>
        <translation>FAS</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>计算值</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>相加</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>相乘</translation>
    </message>
    <message>
        <source>Totalise</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>单节电芯</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>消耗</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>电芯 %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Inst</source>
        <translation>实例</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>实例</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>源</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Alt.</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>桨叶数</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>倍数</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>A/Offset</source>
        <translation>A/偏移</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>滤波</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>持久保存</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>正值</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Multi.</source>
        <translation>倍数</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>条形图</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
</context>
<context>
    <name>ModelSelectionPage</name>
    <message>
        <source>Model Name:</source>
        <translation>模型名称：</translation>
    </message>
    <message>
        <source>Model Type:</source>
        <translation>模型类型：</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>固定翼</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>多旋翼</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>Multi Radio Protocol</source>
        <translation>多协议遥控</translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>子类型</translation>
    </message>
    <message>
        <source>WARNING: Requires non-certified R9M firmware!</source>
        <translation>警告：需要未认证的 R9M 固件！</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>No Pulses</source>
        <translation>无脉冲</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>接收机</translation>
    </message>
    <message>
        <source>Failsafe Mode</source>
        <translation>失控保护模式</translation>
    </message>
    <message>
        <source>Master/Jack</source>
        <translation>主机/教练口</translation>
    </message>
    <message>
        <source>Slave/Jack</source>
        <translation>从机/教练口</translation>
    </message>
    <message>
        <source>Master/SBUS Module</source>
        <translation>主机/SBUS 模块</translation>
    </message>
    <message>
        <source>Master/CPPM Module</source>
        <translation>主机/CPPM 模块</translation>
    </message>
    <message>
        <source>Master/SBUS in battery compartment</source>
        <translation>主机/电池仓中的 SBUS</translation>
    </message>
    <message>
        <source>Trainer Mode</source>
        <translation>教练模式</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>Receiver No.</source>
        <translation>接收机编号</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>负向</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>正值</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>RF Output Power</source>
        <translation>射频输出功率</translation>
    </message>
    <message>
        <source>WARNING: changing RF Output Power needs RE-BIND</source>
        <translation>警告：更改射频输出功率后需要重新对频</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>PPM delay</source>
        <translation>PPM 延迟</translation>
    </message>
    <message>
        <source>PPM Frame Length</source>
        <translation>PPM 帧长度</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>Ext. + Int.</source>
        <translation>外置 + 内置</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>天线</translation>
    </message>
    <message>
        <source>Option value</source>
        <translation>选项值</translation>
    </message>
    <message>
        <source>Open Drain</source>
        <translation>开漏</translation>
    </message>
    <message>
        <source>Push Pull</source>
        <translation>推挽</translation>
    </message>
    <message>
        <source>Output type</source>
        <translation>输出类型</translation>
    </message>
    <message>
        <source>Bind on startup</source>
        <translation>开机时对频</translation>
    </message>
    <message>
        <source>Low Power</source>
        <translation>低功率</translation>
    </message>
    <message>
        <source>Failsafe Positions</source>
        <translation>失控保护位置</translation>
    </message>
    <message>
        <source>Show values in:</source>
        <translation>数值显示为：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>μs</source>
        <translation>μs</translation>
    </message>
</context>
<context>
    <name>ModuleData</name>
    <message>
        <source>10mW - 16CH</source>
        <translation>10mW - 16CH</translation>
    </message>
    <message>
        <source>100mW - 16CH</source>
        <translation>100mW - 16CH</translation>
    </message>
    <message>
        <source>500mW - 16CH</source>
        <translation>500mW - 16CH</translation>
    </message>
    <message>
        <source>Auto &lt;= 1W - 16CH</source>
        <translation>自动 &lt;= 1W - 16CH</translation>
    </message>
    <message>
        <source>25mW - 8CH</source>
        <translation>25mW - 8CH</translation>
    </message>
    <message>
        <source>25mW - 16CH</source>
        <translation>25mW - 16CH</translation>
    </message>
    <message>
        <source>200mW - 16CH (no telemetry)</source>
        <translation>200mW - 16CH（无回传）</translation>
    </message>
    <message>
        <source>500mW - 16CH (no telemetry)</source>
        <translation>500mW - 16CH（无回传）</translation>
    </message>
    <message>
        <source>100mW - 16CH (no telemetry)</source>
        <translation>100mW - 16CH（无回传）</translation>
    </message>
    <message>
        <source>RFM</source>
        <translation>RFM</translation>
    </message>
    <message>
        <source>is not available, module turned off</source>
        <translation>不可用，高频头已关闭</translation>
    </message>
    <message>
        <source>Trainer Port</source>
        <translation>教练口</translation>
    </message>
    <message>
        <source>Radio System</source>
        <translation>无线系统</translation>
    </message>
    <message>
        <source>Internal Radio System</source>
        <translation>内置无线系统</translation>
    </message>
    <message>
        <source>External Radio Module</source>
        <translation>外置高频头</translation>
    </message>
    <message>
        <source>Extra Radio System</source>
        <translation>附加无线系统</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>正值</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>负向</translation>
    </message>
    <message>
        <source>has no module slot on the target radio, module turned off</source>
        <translation>在目标遥控器上没有高频头插槽，高频头已关闭</translation>
    </message>
    <message>
        <source>is not available on the target radio, module turned off</source>
        <translation>在目标遥控器上不可用，高频头已关闭</translation>
    </message>
</context>
<context>
    <name>ModulePanel</name>
    <message>
        <source>Ext. + Int</source>
        <translation>外置 + 内置</translation>
    </message>
    <message>
        <source>External</source>
        <translation>外置</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>No Pulse</source>
        <translation>无脉冲</translation>
    </message>
    <message>
        <source>%1 (not available on this radio)</source>
        <translation>%1（此遥控器不可用）</translation>
    </message>
    <message>
        <source>CH%1-%2 reach beyond the radio&apos;s %3 outputs</source>
        <translation>CH%1-%2 超出了遥控器的 %3 个输出</translation>
    </message>
</context>
<context>
    <name>MultiModelPrinter</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>EEprom Size</source>
        <translation>EEPROM 大小</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>模型图片</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Trims</source>
        <translation>微调</translation>
    </message>
    <message>
        <source>Center Beep</source>
        <translation>中位蜂鸣</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>开关警告</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>旋钮警告</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Timers</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Min.call</source>
        <translation>整分钟报时</translation>
    </message>
    <message>
        <source>Persist</source>
        <translation>持久保存</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>高频头</translation>
    </message>
    <message>
        <source>Trainer port</source>
        <translation>教练口</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>斜盘</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>限位环</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Long. cyc</source>
        <translation>纵向周期变距</translation>
    </message>
    <message>
        <source>Lateral cyc</source>
        <translation>横向周期变距</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>总距</translation>
    </message>
    <message>
        <source>Flight modes</source>
        <translation>飞行模式</translation>
    </message>
    <message>
        <source>Flight mode</source>
        <translation>飞行模式</translation>
    </message>
    <message>
        <source>F.In</source>
        <translation>淡入</translation>
    </message>
    <message>
        <source>F.Out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <source>Global vars</source>
        <translation>全局变量</translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation>GV%1</translation>
    </message>
    <message>
        <source>RE%1</source>
        <translation>RE%1</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Prec</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>弹出提示</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Mixers</source>
        <translation>混控</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>PPM</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线性</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Subtrim</source>
        <translation>子微调</translation>
    </message>
    <message>
        <source>Direct</source>
        <translation>直接</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>全局变量</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>逻辑开关</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>特殊功能</translation>
    </message>
    <message>
        <source>SF%1</source>
        <translation>SF%1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky 传感器集线器</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>回传</translation>
    </message>
    <message>
        <source>Analogs</source>
        <translation>模拟量</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>RSSI Alarms</source>
        <translation>RSSI 报警</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>严重</translation>
    </message>
    <message>
        <source>Telemetry audio</source>
        <translation>回传语音</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>高度计</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>升降率源</translation>
    </message>
    <message>
        <source>Vario limits &gt;</source>
        <translation>升降率范围 &gt;</translation>
    </message>
    <message>
        <source>Sink max</source>
        <translation>最大下沉</translation>
    </message>
    <message>
        <source>Sink min</source>
        <translation>最小下沉</translation>
    </message>
    <message>
        <source>Climb min</source>
        <translation>最小爬升</translation>
    </message>
    <message>
        <source>Climb max</source>
        <translation>最大爬升</translation>
    </message>
    <message>
        <source>Center silent</source>
        <translation>中位静音</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>顶栏</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>电压源</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>高度源</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Serial protocol</source>
        <translation>串口协议</translation>
    </message>
    <message>
        <source>FAS offset</source>
        <translation>FAS 偏移</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>mAh 计数</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>持久保存 mAh</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>电流源</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>桨叶数</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Telemetry Sensors</source>
        <translation>回传传感器</translation>
    </message>
    <message>
        <source>Telemetry Screens</source>
        <translation>回传界面</translation>
    </message>
</context>
<context>
    <name>Multiprotocols</name>
    <message>
        <source>Custom - proto %1)</source>
        <translation>自定义 - 协议 %1)</translation>
    </message>
</context>
<context>
    <name>MultirotorPage</name>
    <message>
        <source>Throttle Channel:</source>
        <translation>油门通道：</translation>
    </message>
    <message>
        <source>Yaw Channel:</source>
        <translation>偏航通道：</translation>
    </message>
    <message>
        <source>Pitch Channel:</source>
        <translation>俯仰通道：</translation>
    </message>
    <message>
        <source>Roll Channel:</source>
        <translation>横滚通道：</translation>
    </message>
</context>
<context>
    <name>OptionsPage</name>
    <message>
        <source>Throttle Cut</source>
        <translation>油门锁定</translation>
    </message>
    <message>
        <source>Throttle Timer</source>
        <translation>油门计时器</translation>
    </message>
    <message>
        <source>Flight Timer</source>
        <translation>飞行计时器</translation>
    </message>
</context>
<context>
    <name>Plindrake</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;After saving your settings, we recommend you download the latest firmware for your radio by using the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;欢迎使用 Kelvra v%1。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;第一步，请选择遥控器型号、菜单语言和编译选项，配置初始遥控器配置。&lt;/p&gt;&lt;p&gt;您也可以趁此机会查看所显示的设置对话框中的其他可用选项。&lt;/p&gt;&lt;p&gt;保存设置后，建议您使用&lt;i&gt;文件 -&amp;gt; 下载&lt;/i&gt;菜单选项为遥控器下载最新固件。&lt;/p&gt;&lt;p&gt;请访问 %2 获取最新消息、更新和文档。感谢您选择 Kelvra！&lt;/p&gt;- Kelvra 团队。</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Thank you for upgrading to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;This is a major upgrade that adds and modifies a lot of things, so please make sure that you read release notes carefully  to learn about the changes, and thoroughly check each of your models for proper function.&lt;/p&gt;&lt;p&gt;Please visit %2 for release notes and other documentation.&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;感谢您升级到 Kelvra v%1。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;这是一次重大升级，新增和修改了许多内容，请务必仔细阅读发行说明以了解这些更改，并彻底检查每个模型是否工作正常。&lt;/p&gt;&lt;p&gt;请访问 %2 查看发行说明和其他文档。&lt;/p&gt;- Kelvra 团队。</translation>
    </message>
    <message>
        <source>Some text will not be translated until the next time you start Plindrake. Please note that some translations may not be complete.</source>
        <translation>部分文字要到下次启动 Plindrake 时才会被翻译。请注意，部分翻译可能不完整。</translation>
    </message>
    <message>
        <source>The new theme will be loaded the next time you start Plindrake.</source>
        <translation>新主题将在下次启动 Plindrake 时加载。</translation>
    </message>
    <message>
        <source>files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Radio and Models settings</source>
        <translation>遥控器和模型设置</translation>
    </message>
    <message>
        <source>We have found existing settings for Plindrake version: %1.
Do you want to import them?</source>
        <translation>找到 Plindrake 版本 %1 的现有设置。
是否导入？</translation>
    </message>
    <message>
        <source>Kelvra Plindrake</source>
        <translation>Kelvra Plindrake</translation>
    </message>
    <message>
        <source>Simulator for this firmware is not yet available</source>
        <translation>此固件的模拟器尚不可用</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>模拟器启动时发生未知错误。</translation>
    </message>
    <message>
        <source>Simulator Error</source>
        <translation>模拟器错误</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>数据加载错误</translation>
    </message>
    <message>
        <source>Error occurred while starting simulator.</source>
        <translation>启动模拟器时出错。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Welcome to Kelvra v%1.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;As the first step, please configure the initial Radio Profile by selecting your Radio Type, Menu Language, and Build Options.&lt;/p&gt;&lt;p&gt;You may also want to take this time to review the other available options in the displayed Settings dialog.&lt;/p&gt;&lt;p&gt;This build of Plindrake has no download server, so it cannot download firmware: the &lt;i&gt;File -&amp;gt; Download&lt;/i&gt; menu option works only once a download server is set.&lt;/p&gt;&lt;p&gt;Please visit %2 for latest news, updates and documentation. Thank you for choosing Kelvra!&lt;/p&gt;- The Kelvra Team.</source>
        <translation>&lt;p&gt;&lt;b&gt;欢迎使用 Kelvra v%1。&lt;/b&gt;&lt;/p&gt;&lt;p&gt;第一步，请选择遥控器型号、菜单语言和编译选项，配置初始遥控器配置。&lt;/p&gt;&lt;p&gt;您也可以趁此机会查看所显示的设置对话框中的其他可用选项。&lt;/p&gt;&lt;p&gt;此版本的 Plindrake 没有下载服务器，因此无法下载固件：只有设置了下载服务器后，&lt;i&gt;文件 -&amp;gt; 下载&lt;/i&gt;菜单选项才能使用。&lt;/p&gt;&lt;p&gt;请访问 %2 获取最新消息、更新和文档。感谢您选择 Kelvra！&lt;/p&gt;- Kelvra 团队。</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print to file</source>
        <translation>打印到文件</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>打印文档</translation>
    </message>
    <message>
        <source>Select PDF output file</source>
        <translation>选择 PDF 输出文件</translation>
    </message>
    <message>
        <source>No file name to print to.</source>
        <translation>没有要打印到的文件名。</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)</source>
        <translation>PDF 文件 (*.pdf);;ODF 文件 (*.odt);;HTML 文件 (*.htm *.html);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>ProfileExchange</name>
    <message>
        <source>Wrong data in profile, radio calibration was not retrieved</source>
        <translation>配置中的数据有误，未读取遥控器校准</translation>
    </message>
    <message>
        <source>Wrong data in profile, Switch/pot config not retrieved</source>
        <translation>配置中的数据有误，未读取开关/旋钮配置</translation>
    </message>
    <message>
        <source>Wrong data in profile, hw related parameters were not retrieved</source>
        <translation>配置中的数据有误，未读取硬件相关参数</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ProgressWidget</name>
    <message>
        <source>Show Details</source>
        <translation>显示详细信息</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Not enough available inputs!</source>
        <translation>可用的输入不足！</translation>
    </message>
    <message>
        <source>Cannot open joystick.</source>
        <translation>无法打开游戏杆。</translation>
    </message>
    <message>
        <source>Calibration not complete, save anyway?</source>
        <translation>校准未完成，仍然保存吗？</translation>
    </message>
    <message>
        <source>Cannot open joystick, joystick disabled</source>
        <translation>无法打开游戏杆，游戏杆已禁用</translation>
    </message>
    <message>
        <source>Invalid image in library %1</source>
        <translation>图库 %1 中的图片无效</translation>
    </message>
    <message>
        <source>No valid image found in library, check your settings</source>
        <translation>图库中未找到有效图片，请检查设置</translation>
    </message>
</context>
<context>
    <name>RadioData</name>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>is beyond the %1 models of the target radio and is dropped</source>
        <translation>超出了目标遥控器的 %1 个模型，已被丢弃</translation>
    </message>
</context>
<context>
    <name>RadioDataConversionState</name>
    <message>
        <source>[DBG]</source>
        <translation>[DBG]</translation>
    </message>
    <message>
        <source>[NFO]</source>
        <translation>[NFO]</translation>
    </message>
    <message>
        <source>[WRN]</source>
        <translation>[WRN]</translation>
    </message>
    <message>
        <source>[CVT]</source>
        <translation>[CVT]</translation>
    </message>
    <message>
        <source>[ERR]</source>
        <translation>[ERR]</translation>
    </message>
    <message>
        <source>[INV]</source>
        <translation>[INV]</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Comp</source>
        <translation>组件</translation>
    </message>
    <message>
        <source>Sub-Component</source>
        <translation>子组件</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>旧值</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新值</translation>
    </message>
    <message>
        <source>No radio data to convert.</source>
        <translation>没有要转换的遥控器数据。</translation>
    </message>
    <message>
        <source>is invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>converted to</source>
        <translation>已转换为</translation>
    </message>
    <message>
        <source>verify is</source>
        <translation>请核对</translation>
    </message>
    <message>
        <source>Seq</source>
        <translation>序号</translation>
    </message>
</context>
<context>
    <name>RadioInterface</name>
    <message>
        <source>The file name %1 cannot be passed to sam-ba.</source>
        <translation>无法将文件名 %1 传递给 sam-ba。</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Unable to find Horus radio SD card!</source>
        <translation>找不到 Horus 遥控器的 SD 卡！</translation>
    </message>
    <message>
        <source>No radio data image found on the radio drive.</source>
        <translation>在遥控器驱动器上未找到遥控器数据镜像。</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;This will reset the fuses of  %1 to the factory settings.&lt;br&gt;Writing fuses can mess up your radio.&lt;br&gt;Do this only if you are sure they are wrong!&lt;br&gt;Are you sure you want to continue?</source>
        <translation>&lt;b&gt;&lt;u&gt;警告！&lt;/u&gt;&lt;/b&gt;&lt;br&gt;这将把 %1 的熔丝位重置为出厂设置。&lt;br&gt;写入熔丝位可能会损坏您的遥控器。&lt;br&gt;请仅在确定熔丝位有误时执行此操作！&lt;br&gt;确定要继续吗？</translation>
    </message>
    <message>
        <source>Could not replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>Could not create a temporary file next to %1: %2</source>
        <translation>无法在 %1 旁边创建临时文件：%2</translation>
    </message>
    <message>
        <source>The firmware could not be read from the radio.</source>
        <translation>无法从遥控器读取固件。</translation>
    </message>
    <message>
        <source>Models and Settings could not be read from the radio.</source>
        <translation>无法从遥控器读取模型和设置。</translation>
    </message>
    <message>
        <source>Models and Settings could not be written to the radio.</source>
        <translation>无法将模型和设置写入遥控器。</translation>
    </message>
</context>
<context>
    <name>RadioKnobWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;数值（输入）：&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>右键双击以重置到中位。</translation>
    </message>
</context>
<context>
    <name>RadioNotFoundDialog</name>
    <message>
        <source>No Radio Found</source>
        <translation>未找到遥控器</translation>
    </message>
    <message>
        <source>No Radio was found!</source>
        <translation>未找到遥控器！</translation>
    </message>
    <message>
        <source>Make sure that you hold the lower trim buttons towards the center while you turn it on.</source>
        <translation>请在开机时将下方的两个微调按钮按向中间并保持。</translation>
    </message>
    <message>
        <source>Then connect the USB wire.</source>
        <translation>然后连接 USB 线。</translation>
    </message>
    <message>
        <source>Note: if you have a Taranis that has not had the firmware upgraded to 2.0 then this version of Plindrake will not work.</source>
        <translation>注意：如果您的 Taranis 固件尚未升级到 2.0，此版本的 Plindrake 将无法使用。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RadioOutputsWidget</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>View:</source>
        <translation>视图：</translation>
    </message>
    <message>
        <source>Logical Switches</source>
        <translation>逻辑开关</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>全局变量</translation>
    </message>
    <message>
        <source>Channel Outputs</source>
        <translation>通道输出</translation>
    </message>
    <message>
        <source>Mix Outputs</source>
        <translation>混控输出</translation>
    </message>
    <message>
        <source>L
o
g
i
c</source>
        <translation>逻
辑</translation>
    </message>
    <message>
        <source>G
l
o
b
a
l</source>
        <translation>全
局</translation>
    </message>
    <message>
        <source>C
h
a
n
n
e
l
s</source>
        <translation>通
道</translation>
    </message>
    <message>
        <source>M
i
x
e
s</source>
        <translation>混
控</translation>
    </message>
    <message>
        <source>FM%1</source>
        <translation>FM%1</translation>
    </message>
    <message>
        <source>GV%1</source>
        <translation>GV%1</translation>
    </message>
</context>
<context>
    <name>RadioSwitchWidget</name>
    <message>
        <source>Latch/unlatch the momentary switch.</source>
        <translation>锁定/解锁自复位开关。</translation>
    </message>
</context>
<context>
    <name>RawSource</name>
    <message>
        <source>REa</source>
        <translation>REa</translation>
    </message>
    <message>
        <source>REb</source>
        <translation>REb</translation>
    </message>
    <message>
        <source>TrmR</source>
        <translation>TrmR</translation>
    </message>
    <message>
        <source>TrmE</source>
        <translation>TrmE</translation>
    </message>
    <message>
        <source>TrmT</source>
        <translation>TrmT</translation>
    </message>
    <message>
        <source>TrmA</source>
        <translation>TrmA</translation>
    </message>
    <message>
        <source>Trm5</source>
        <translation>Trm5</translation>
    </message>
    <message>
        <source>Trm6</source>
        <translation>Trm6</translation>
    </message>
    <message>
        <source>TrmH</source>
        <translation>TrmH</translation>
    </message>
    <message>
        <source>TrmV</source>
        <translation>TrmV</translation>
    </message>
    <message>
        <source>Batt</source>
        <translation>Batt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Timer1</source>
        <translation>Timer1</translation>
    </message>
    <message>
        <source>Timer2</source>
        <translation>Timer2</translation>
    </message>
    <message>
        <source>Timer3</source>
        <translation>Timer3</translation>
    </message>
    <message>
        <source>RAS</source>
        <translation>RAS</translation>
    </message>
    <message>
        <source>RSSI Tx</source>
        <translation>RSSI Tx</translation>
    </message>
    <message>
        <source>RSSI Rx</source>
        <translation>RSSI Rx</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Rpm</source>
        <translation>Rpm</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>GPS Alt</source>
        <translation>GPS Alt</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>单节电芯</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Vfas</source>
        <translation>Vfas</translation>
    </message>
    <message>
        <source>Curr</source>
        <translation>Curr</translation>
    </message>
    <message>
        <source>Cnsp</source>
        <translation>Cnsp</translation>
    </message>
    <message>
        <source>Powr</source>
        <translation>Powr</translation>
    </message>
    <message>
        <source>AccX</source>
        <translation>AccX</translation>
    </message>
    <message>
        <source>AccY</source>
        <translation>AccY</translation>
    </message>
    <message>
        <source>AccZ</source>
        <translation>AccZ</translation>
    </message>
    <message>
        <source>Hdg </source>
        <translation>Hdg </translation>
    </message>
    <message>
        <source>VSpd</source>
        <translation>VSpd</translation>
    </message>
    <message>
        <source>AirSpeed</source>
        <translation>AirSpeed</translation>
    </message>
    <message>
        <source>dTE</source>
        <translation>dTE</translation>
    </message>
    <message>
        <source>A1-</source>
        <translation>A1-</translation>
    </message>
    <message>
        <source>A2-</source>
        <translation>A2-</translation>
    </message>
    <message>
        <source>A3-</source>
        <translation>A3-</translation>
    </message>
    <message>
        <source>A4-</source>
        <translation>A4-</translation>
    </message>
    <message>
        <source>Alt-</source>
        <translation>Alt-</translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation>Alt+</translation>
    </message>
    <message>
        <source>Rpm+</source>
        <translation>Rpm+</translation>
    </message>
    <message>
        <source>T1+</source>
        <translation>T1+</translation>
    </message>
    <message>
        <source>T2+</source>
        <translation>T2+</translation>
    </message>
    <message>
        <source>Speed+</source>
        <translation>Speed+</translation>
    </message>
    <message>
        <source>Dist+</source>
        <translation>Dist+</translation>
    </message>
    <message>
        <source>AirSpeed+</source>
        <translation>AirSpeed+</translation>
    </message>
    <message>
        <source>Cell-</source>
        <translation>Cell-</translation>
    </message>
    <message>
        <source>Cells-</source>
        <translation>Cells-</translation>
    </message>
    <message>
        <source>Vfas-</source>
        <translation>Vfas-</translation>
    </message>
    <message>
        <source>Curr+</source>
        <translation>Curr+</translation>
    </message>
    <message>
        <source>Powr+</source>
        <translation>Powr+</translation>
    </message>
    <message>
        <source>ACC</source>
        <translation>ACC</translation>
    </message>
    <message>
        <source>GPS Time</source>
        <translation>GPS Time</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>mAh</source>
        <translation>mAh</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>I</source>
        <comment>as in Input</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>LUA%1%2</source>
        <translation>LUA%1%2</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>CYC%1</source>
        <translation>CYC%1</translation>
    </message>
    <message>
        <source>TR</source>
        <comment>as in Trainer</comment>
        <translation>TR</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>SRC</source>
        <translation>SRC</translation>
    </message>
</context>
<context>
    <name>RawSwitch</name>
    <message>
        <source>!</source>
        <translation>!</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>RudTrim Left</source>
        <translation>RudTrim Left</translation>
    </message>
    <message>
        <source>RudTrim Right</source>
        <translation>RudTrim Right</translation>
    </message>
    <message>
        <source>EleTrim Down</source>
        <translation>EleTrim Down</translation>
    </message>
    <message>
        <source>EleTrim Up</source>
        <translation>EleTrim Up</translation>
    </message>
    <message>
        <source>ThrTrim Down</source>
        <translation>ThrTrim Down</translation>
    </message>
    <message>
        <source>ThrTrim Up</source>
        <translation>ThrTrim Up</translation>
    </message>
    <message>
        <source>AilTrim Left</source>
        <translation>AilTrim Left</translation>
    </message>
    <message>
        <source>AilTrim Right</source>
        <translation>AilTrim Right</translation>
    </message>
    <message>
        <source>Trim 5 Down</source>
        <translation>Trim 5 Down</translation>
    </message>
    <message>
        <source>Trim 5 Up</source>
        <translation>Trim 5 Up</translation>
    </message>
    <message>
        <source>Trim 6 Down</source>
        <translation>Trim 6 Down</translation>
    </message>
    <message>
        <source>Trim 6 Up</source>
        <translation>Trim 6 Up</translation>
    </message>
    <message>
        <source>TrmH Left</source>
        <translation>TrmH Left</translation>
    </message>
    <message>
        <source>TrmH Right</source>
        <translation>TrmH Right</translation>
    </message>
    <message>
        <source>TrmV Down</source>
        <translation>TrmV Down</translation>
    </message>
    <message>
        <source>TrmV Up</source>
        <translation>TrmV Up</translation>
    </message>
    <message>
        <source>REa</source>
        <translation>REa</translation>
    </message>
    <message>
        <source>REb</source>
        <translation>REb</translation>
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
        <source>THs</source>
        <translation>THs</translation>
    </message>
    <message>
        <source>TH%</source>
        <translation>TH%</translation>
    </message>
    <message>
        <source>THt</source>
        <translation>THt</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>One</source>
        <translation>One</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>回传</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Not a regular file</source>
        <translation>不是常规文件</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesFirmwareDialog</name>
    <message>
        <source>Kelvra Release Notes</source>
        <translation>Kelvra 发行说明</translation>
    </message>
</context>
<context>
    <name>RepeatComboBox</name>
    <message>
        <source>Played once, not during startup</source>
        <translation>播放一次，启动时不播放</translation>
    </message>
    <message>
        <source>No repeat</source>
        <translation>不重复</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1s</translation>
    </message>
</context>
<context>
    <name>ReportWriter</name>
    <message>
        <source>Cannot write the report to %1: the document could not be rendered.</source>
        <translation>无法将报告写入 %1：无法渲染文档。</translation>
    </message>
    <message>
        <source>Cannot write the report to %1:
%2</source>
        <translation>无法将报告写入 %1：
%2</translation>
    </message>
    <message>
        <source>The printer reported an error; the report may not have been printed.</source>
        <translation>打印机报告了错误；报告可能未打印。</translation>
    </message>
    <message>
        <source>The report was written to %1.</source>
        <translation>报告已写入 %1。</translation>
    </message>
</context>
<context>
    <name>RudderPage</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>&lt;br&gt;Rudder Channel:</source>
        <translation>&lt;br&gt;方向通道：</translation>
    </message>
</context>
<context>
    <name>SdcardFormat</name>
    <message>
        <source>File %1 is too large: %2 bytes, at most %3 are expected</source>
        <translation>文件 %1 太大：%2 字节，最多应为 %3 字节</translation>
    </message>
    <message>
        <source>Error opening file %1:
%2.</source>
        <translation>打开文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>Error opening file %1 in write mode:
%2.</source>
        <translation>以写入模式打开文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>Error writing file %1:
%2.</source>
        <translation>写入文件 %1 时出错：
%2。</translation>
    </message>
    <message>
        <source>%1 leads outside the folder %2</source>
        <translation>%1 指向文件夹 %2 之外</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 不是常规文件</translation>
    </message>
</context>
<context>
    <name>SensorData</name>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>kts</source>
        <translation>kts</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>f</source>
        <translation>f</translation>
    </message>
    <message>
        <source>ଌ</source>
        <translation>ଌ</translation>
    </message>
    <message>
        <source>ଏ</source>
        <translation>ଏ</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>mAh</source>
        <translation>mAh</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>mW</source>
        <translation>mW</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>rpms</source>
        <translation>rpms</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>TELE</source>
        <translation>TELE</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>Timer 1</source>
        <translation>计时器 1</translation>
    </message>
    <message>
        <source>Timer 2</source>
        <translation>计时器 2</translation>
    </message>
    <message>
        <source>Timer 3</source>
        <translation>计时器 3</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Extra Fine</source>
        <translation>超精细</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>精细</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>粗略</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>On change</source>
        <translation>变化时</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>总是</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Model Image</source>
        <translation>模型图片</translation>
    </message>
    <message>
        <source>Top LCD Timer</source>
        <translation>顶部 LCD 计时器</translation>
    </message>
    <message>
        <source>Throttle Source</source>
        <translation>油门源</translation>
    </message>
    <message>
        <source>Throttle Trim Idle Only</source>
        <translation>油门微调仅作用于怠速</translation>
    </message>
    <message>
        <source>Throttle Warning</source>
        <translation>油门警告</translation>
    </message>
    <message>
        <source>Reverse Throttle</source>
        <translation>反向油门</translation>
    </message>
    <message>
        <source>Reverse throttle operation.
If this is checked the throttle will be reversed.  Idle will be forward, trim will also be reversed and the throttle warning will be reversed as well.

</source>
        <translation>反向油门操作。
勾选此项后油门将反向。怠速将位于前方，微调和油门警告也将随之反向。

</translation>
    </message>
    <message>
        <source>Trim Step</source>
        <translation>微调步长</translation>
    </message>
    <message>
        <source>Extended Limits</source>
        <translation>扩展舵量限制</translation>
    </message>
    <message>
        <source>Extended Trims</source>
        <translation>扩展微调</translation>
    </message>
    <message>
        <source>Display Checklist</source>
        <translation>显示检查清单</translation>
    </message>
    <message>
        <source>Edit Checklist...</source>
        <translation>编辑检查清单...</translation>
    </message>
    <message>
        <source>Trims Display</source>
        <translation>微调显示</translation>
    </message>
    <message>
        <source>Global Functions</source>
        <translation>全局功能</translation>
    </message>
    <message>
        <source>Center beep</source>
        <translation>中位蜂鸣</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Switch Warnings</source>
        <translation>开关警告</translation>
    </message>
    <message>
        <source>Pot Warnings</source>
        <translation>旋钮警告</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Timer %1</source>
        <translation>计时器 %1</translation>
    </message>
    <message>
        <source>THR</source>
        <translation>THR</translation>
    </message>
</context>
<context>
    <name>SimpleTailPage</name>
    <message>
        <source>Elevator Channel:</source>
        <translation>升降通道：</translation>
    </message>
</context>
<context>
    <name>SimulatedUIWidget</name>
    <message>
        <source>&lt;img src=&apos;qrc:/images/simulator/icons/svg/mouse.svg&apos; width=20 height=18 /&gt;</source>
        <translation>&lt;img src=&apos;qrc:/images/simulator/icons/svg/mouse.svg&apos; width=20 height=18 /&gt;</translation>
    </message>
    <message>
        <source>&lt;img src=&apos;qrc:/images/simulator/icons/svg/arrow_click.svg&apos; width=18 height=18 /&gt;</source>
        <translation>&lt;img src=&apos;qrc:/images/simulator/icons/svg/arrow_click.svg&apos; width=18 height=18 /&gt;</translation>
    </message>
    <message>
        <source>screenshot</source>
        <comment>Simulator LCD screenshot file name prefix</comment>
        <translation>截图</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;uarr;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;uarr;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;darr;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;darr;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;larr;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;larr;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;rarr;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;rarr;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;+&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;+&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;-&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;-&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21d1;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21d1;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21d3;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21d3;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x2686;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x2686;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21b6;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21b6;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21b7;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21b7;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ &lt;font size=+2&gt;+&lt;/font&gt; ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ &lt;font size=+2&gt;+&lt;/font&gt; ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ &lt;font size=+2&gt;-&lt;/font&gt; ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ &lt;font size=+2&gt;-&lt;/font&gt; ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>DEL</source>
        <translation>DEL</translation>
    </message>
    <message>
        <source>BKSP</source>
        <translation>BKSP</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>ESC</translation>
    </message>
    <message>
        <source>ENTER</source>
        <translation>ENTER</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>PG-UP</source>
        <translation>PG-UP</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ UP ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ UP ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>PG-DN</source>
        <translation>PG-DN</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ DN ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ DN ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ MENU ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ MENU ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ EXIT ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ EXIT ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21d5;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21d5;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x21c6;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x21c6;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>INS</source>
        <translation>INS</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ MDL ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ MDL ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ SYS ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ SYS ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ TELE ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ TELE ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;</source>
        <translation>&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ RTN ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ RTN ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ PgDn ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ PgDn ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ PgUp ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ PgUp ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ PAGE ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ PAGE ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>&lt;font size=+3&gt;&amp;#x2261;&lt;/font&gt;</source>
        <translation>&lt;font size=+3&gt;&amp;#x2261;&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ ENT ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ ENT ]&lt;/pre&gt;</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>&lt;pre&gt;[ SHIFT ]&lt;/pre&gt;</source>
        <translation>&lt;pre&gt;[ SHIFT ]&lt;/pre&gt;</translation>
    </message>
</context>
<context>
    <name>SimulatorMain</name>
    <message>
        <source>WARNING: couldn&apos;t initialize SDL:
%1</source>
        <translation>警告：无法初始化 SDL：
%1</translation>
    </message>
    <message>
        <source>ERROR: No simulator libraries available.</source>
        <translation>错误：没有可用的模拟器库。</translation>
    </message>
    <message>
        <source>ERROR: Couldn&apos;t start simulator, missing radio/profile/data file/folder.
  Profile ID: [%1]; Radio ID: [%2];
Data File: [%3]</source>
        <translation>错误：无法启动模拟器，缺少遥控器/配置/数据文件/文件夹。
  配置 ID：[%1]；遥控器 ID：[%2]；
数据文件：[%3]</translation>
    </message>
    <message>
        <source>ERROR: Radio profile or simulator firmware not found.
Profile ID: [%1]; Radio ID: [%2]</source>
        <translation>错误：未找到遥控器配置或模拟器固件。
配置 ID：[%1]；遥控器 ID：[%2]</translation>
    </message>
    <message>
        <source>Uknown error during Simulator startup.</source>
        <translation>模拟器启动时发生未知错误。</translation>
    </message>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Kelvra 模拟器</translation>
    </message>
    <message>
        <source>Available profiles:</source>
        <translation>可用的配置：</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>名称: </translation>
    </message>
    <message>
        <source>Available radios:</source>
        <translation>可用的遥控器：</translation>
    </message>
    <message>
        <source>Radio profile ID or Name to use for simulator.</source>
        <translation>模拟器使用的遥控器配置 ID 或名称。</translation>
    </message>
    <message>
        <source>Radio type to simulate (usually defined in profile).</source>
        <translation>要模拟的遥控器类型（通常在配置中定义）。</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use. The default is configured in the chosen Radio Profile.</source>
        <translation>包含要使用的 SD 卡镜像的目录。默认值在所选的遥控器配置中设置。</translation>
    </message>
    <message>
        <source>Data source type to use (applicable to Horus only). One of:</source>
        <translation>要使用的数据源类型（仅适用于 Horus）。可选值之一：</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).
NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>要使用的遥控器数据（.bin/.eeprom/.kvr）镜像文件，或数据文件夹路径（适用于 Horus 类遥控器）。
注意：与所选遥控器类型不兼容的现有 EEPROM 数据可能会被覆盖！</translation>
    </message>
    <message>
        <source>Error: Profile ID %1 was not found.</source>
        <translation>错误：未找到配置 ID %1。</translation>
    </message>
    <message>
        <source>Unrecognized startup data source type: %1</source>
        <translation>无法识别的启动数据源类型：%1</translation>
    </message>
    <message>
        <source>Radio: </source>
        <translation>遥控器: </translation>
    </message>
</context>
<context>
    <name>SimulatorMainWindow</name>
    <message>
        <source>Kelvra Simulator</source>
        <translation>Kelvra 模拟器</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Radio Window</source>
        <translation>遥控器窗口</translation>
    </message>
    <message>
        <source>Reload...</source>
        <translation>重新加载...</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Reload Lua Scripts</source>
        <translation>重新加载 Lua 脚本</translation>
    </message>
    <message>
        <source>Reload the Lua environment on the simulated radio.</source>
        <translation>重新加载模拟遥控器上的 Lua 环境。</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>Reload Radio Data</source>
        <translation>重新加载遥控器数据</translation>
    </message>
    <message>
        <source>Reload all radio data without restarting the simulator.</source>
        <translation>无需重启模拟器即可重新加载所有遥控器数据。</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>按键映射</translation>
    </message>
    <message>
        <source>Show keyboard maping reference.</source>
        <translation>显示键盘映射参考。</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Joystick Settings</source>
        <translation>游戏杆设置</translation>
    </message>
    <message>
        <source>Open joystick configuration settings dialog.</source>
        <translation>打开游戏杆配置设置对话框。</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>LCD Screenshot</source>
        <translation>LCD 截图</translation>
    </message>
    <message>
        <source>Save a screenshot of the current simulated LCD screen.</source>
        <translation>保存当前模拟 LCD 屏幕的截图。</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Dock In Main Window</source>
        <translation>停靠在主窗口中</translation>
    </message>
    <message>
        <source>Show the radio in the main window or as a separate &quot;floating&quot; window.</source>
        <translation>在主窗口中或作为独立的“浮动”窗口显示遥控器。</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>Show or hide the top menu bar.</source>
        <translation>显示或隐藏顶部菜单栏。</translation>
    </message>
    <message>
        <source>Alt+M</source>
        <translation>Alt+M</translation>
    </message>
    <message>
        <source>Constrain Width</source>
        <translation>限制宽度</translation>
    </message>
    <message>
        <source>Set radio widget width to be a fixed size.</source>
        <translation>将遥控器部件宽度设为固定大小。</translation>
    </message>
    <message>
        <source>Constrain Height</source>
        <translation>限制高度</translation>
    </message>
    <message>
        <source>Set radio widget height to be a fixed size.</source>
        <translation>将遥控器部件高度设为固定大小。</translation>
    </message>
    <message>
        <source>ERROR: Failed to create simulator interface, possibly missing or bad library.</source>
        <translation>错误：无法创建模拟器接口，可能缺少库或库已损坏。</translation>
    </message>
    <message>
        <source>Alt+T</source>
        <translation>Alt+T</translation>
    </message>
    <message>
        <source>Radio Outputs</source>
        <translation>遥控器输出</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>回传模拟器</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Trainer Simulator</source>
        <translation>教练模拟器</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Debug Output</source>
        <translation>调试输出</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>&lt;b&gt;Simulator Controls:&lt;/b&gt;</source>
        <translation>&lt;b&gt;模拟器控制：&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Key/Mouse&lt;/th&gt;&lt;th&gt;Action&lt;/th&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of each table row (keyTemplate).</comment>
        <translation>&lt;tr&gt;&lt;th&gt;按键/鼠标&lt;/th&gt;&lt;th&gt;动作&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <comment>note: must match html layout of help text table header.</comment>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;kbd&gt;%1&lt;/kbd&gt;&lt;/td&gt;&lt;td&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>Simulator Help</source>
        <translation>模拟器帮助</translation>
    </message>
</context>
<context>
    <name>SimulatorStartupDialog</name>
    <message>
        <source>Kelvra Simulator - Startup Options</source>
        <translation>Kelvra 模拟器 - 启动选项</translation>
    </message>
    <message>
        <source>Simulator Startup Options:</source>
        <translation>模拟器启动选项：</translation>
    </message>
    <message>
        <source>Radio Profile:</source>
        <translation>遥控器配置：</translation>
    </message>
    <message>
        <source>Existing radio profiles are shown here.&lt;br /&gt;
Create or edit profiles using the Plindrake application.</source>
        <translation>此处显示现有的遥控器配置。&lt;br /&gt;
请使用 Plindrake 应用程序创建或编辑配置。</translation>
    </message>
    <message>
        <source>Radio Type:</source>
        <translation>遥控器型号：</translation>
    </message>
    <message>
        <source>Existing radio simulators are shown here.&lt;br /&gt;
The radio type specified in the selected profile is used by default.</source>
        <translation>此处显示现有的遥控器模拟器。&lt;br /&gt;
默认使用所选配置中指定的遥控器型号。</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>数据源：</translation>
    </message>
    <message>
        <source>Select which of the data sources (File/Folder/SD Card) you would like to start the simulator with.</source>
        <translation>选择启动模拟器时要使用的数据源（文件/文件夹/SD 卡）。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>SD Path</source>
        <translation>SD 卡路径</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>数据文件：</translation>
    </message>
    <message>
        <source>Radio data (.bin/.eeprom/.kvr) image file to use. A new file with a default image will be created if necessary.&lt;br /&gt;
&lt;b&gt;NOTE&lt;/b&gt;: any existing EEPROM data incompatible with the selected radio type may be overwritten!</source>
        <translation>要使用的遥控器数据镜像文件 (.bin/.eeprom/.kvr)。必要时将创建一个带默认镜像的新文件。&lt;br /&gt;
&lt;b&gt;注意&lt;/b&gt;：与所选遥控器型号不兼容的现有 EEPROM 数据可能会被覆盖！</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select data file...</source>
        <translation>选择数据文件...</translation>
    </message>
    <message>
        <source>Data Folder:</source>
        <translation>数据文件夹：</translation>
    </message>
    <message>
        <source>Directory containing RADIO and MODELS folders to use.&lt;br /&gt;
New folder(s) with default radio/model will be created here if necessary.</source>
        <translation>包含要使用的 RADIO 和 MODELS 文件夹的目录。&lt;br /&gt;
必要时将在此创建带默认遥控器/模型的新文件夹。</translation>
    </message>
    <message>
        <source>Select data folder...</source>
        <translation>选择数据文件夹...</translation>
    </message>
    <message>
        <source>SD Image Path:</source>
        <translation>SD 卡镜像路径：</translation>
    </message>
    <message>
        <source>Directory containing the SD card image to use.&lt;br/&gt;
The default is configured in the chosen Radio Profile.</source>
        <translation>包含要使用的 SD 卡镜像的目录。&lt;br/&gt;
默认值在所选遥控器配置中设置。</translation>
    </message>
    <message>
        <source>Select SD card image folder...</source>
        <translation>选择 SD 卡镜像文件夹...</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Select a data file</source>
        <translation>选择数据文件</translation>
    </message>
    <message>
        <source>Select Data Directory</source>
        <translation>选择数据目录</translation>
    </message>
    <message>
        <source>Select SD Card Image Folder</source>
        <translation>选择 SD 卡镜像文件夹</translation>
    </message>
</context>
<context>
    <name>SimulatorWidget</name>
    <message>
        <source>Plindrake Simulator</source>
        <translation>Plindrake 模拟器</translation>
    </message>
    <message>
        <source>Radio Simulator (%1)</source>
        <translation>遥控器模拟器 (%1)</translation>
    </message>
    <message>
        <source>Simulator Startup Error</source>
        <translation>模拟器启动错误</translation>
    </message>
    <message>
        <source>Invalid startup data provided. Plese specify a proper file/path.</source>
        <translation>提供的启动数据无效。请指定正确的文件/路径。</translation>
    </message>
    <message>
        <source>Could not determine startup data source.</source>
        <translation>无法确定启动数据源。</translation>
    </message>
    <message>
        <source>Could not load data, possibly wrong format.</source>
        <translation>无法加载数据，格式可能有误。</translation>
    </message>
    <message>
        <source>Data Load Error</source>
        <translation>数据加载错误</translation>
    </message>
    <message>
        <source>Error saving data: could not get data from simulator interface.</source>
        <translation>保存数据时出错：无法从模拟器接口获取数据。</translation>
    </message>
    <message>
        <source>An unexpected error occurred while attempting to save radio data to file &apos;%1&apos;.</source>
        <translation>尝试将遥控器数据保存到文件 &apos;%1&apos; 时发生意外错误。</translation>
    </message>
    <message>
        <source>Data Save Error</source>
        <translation>数据保存错误</translation>
    </message>
    <message>
        <source> - Flight Mode %1 (#%2)</source>
        <translation> - 飞行模式 %1 (#%2)</translation>
    </message>
    <message>
        <source>Radio firmware error: %1</source>
        <translation>遥控器固件错误：%1</translation>
    </message>
</context>
<context>
    <name>SliderWidget</name>
    <message>
        <source>&lt;p&gt;Value (input): &lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;数值（输入）：&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Right-double-click to reset to center.</source>
        <translation>右键双击以重置到中位。</translation>
    </message>
</context>
<context>
    <name>SplashLibraryDialog</name>
    <message>
        <source>Splash Library - page %1 of %2</source>
        <translation>开机画面图库 - 第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>StandardPage</name>
    <message>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Unable to find file %1!</source>
        <translation>找不到文件 %1！</translation>
    </message>
    <message>
        <source>Unable to open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a radio-data file of any known format</source>
        <translation>%1 不是任何已知格式的遥控器数据文件</translation>
    </message>
    <message>
        <source>Cannot load %1:
%2</source>
        <translation>无法加载 %1：
%2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Cannot write %1: the name has no known suffix (.bin, .hex, .kvr) and is no folder</source>
        <translation>无法写入 %1：名称没有已知的后缀（.bin、.hex、.kvr）且不是文件夹</translation>
    </message>
</context>
<context>
    <name>StoredValueMark</name>
    <message>
        <source>Stored outside the range %1 to %2: kept until edited</source>
        <translation>存储值超出 %1 至 %2 的范围：在编辑前保持不变</translation>
    </message>
</context>
<context>
    <name>StyleEditDialog</name>
    <message>
        <source>Style Sheet Editor</source>
        <translation>样式表编辑器</translation>
    </message>
    <message>
        <source>This feature does not validate your changes and assumes you are familiar with CSS syntax for QT.</source>
        <translation>此功能不会验证您的更改，并假定您熟悉 Qt 的 CSS 语法。</translation>
    </message>
    <message>
        <source>&amp;Reset to default</source>
        <translation>恢复默认(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Cannot retrieve style %1
Error: %2</source>
        <translation>无法获取样式 %1
错误：%2</translation>
    </message>
    <message>
        <source>Cannot retrieve default style %1
Error: %2</source>
        <translation>无法获取默认样式 %1
错误：%2</translation>
    </message>
    <message>
        <source>Cannot update custom style %1
Error: %2</source>
        <translation>无法更新自定义样式 %1
错误：%2</translation>
    </message>
</context>
<context>
    <name>Stylesheet</name>
    <message>
        <source>Style sheet data read from &apos;%1&apos;</source>
        <translation>已从 &apos;%1&apos; 读取样式表数据</translation>
    </message>
    <message>
        <source>Style sheet data unable to be read from &apos;%1&apos;</source>
        <translation>无法从 &apos;%1&apos; 读取样式表数据</translation>
    </message>
    <message>
        <source>Cannot create folder &apos;%1&apos;</source>
        <translation>无法创建文件夹 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open file for writing &apos;%1&apos;: Error: %2</source>
        <translation>无法打开文件 &apos;%1&apos; 进行写入：错误：%2</translation>
    </message>
    <message>
        <source>Style sheet written to &apos;%1&apos;</source>
        <translation>样式表已写入 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot write to file &apos;%1&apos;: Error: %2</source>
        <translation>无法写入文件 &apos;%1&apos;：错误：%2</translation>
    </message>
    <message>
        <source>Cannot flush buffer for file &apos;%1&apos;: Error: %2</source>
        <translation>无法刷新文件 &apos;%1&apos; 的缓冲区：错误：%2</translation>
    </message>
    <message>
        <source>Custom style sheet deleted: &apos;%1&apos;</source>
        <translation>已删除自定义样式表：&apos;%1&apos;</translation>
    </message>
    <message>
        <source>Unable to delete custom style sheet: &apos;%1&apos;</source>
        <translation>无法删除自定义样式表：&apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SyncProcess</name>
    <message>
        <source>New: &lt;b&gt;%1&lt;/b&gt;; Updated: &lt;b&gt;%2&lt;/b&gt;; Skipped: &lt;b&gt;%3&lt;/b&gt;; Errors: &lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;;</source>
        <translation>新增：&lt;b&gt;%1&lt;/b&gt;；更新：&lt;b&gt;%2&lt;/b&gt;；跳过：&lt;b&gt;%3&lt;/b&gt;；错误：&lt;font color=%5&gt;&lt;b&gt;%4&lt;/b&gt;&lt;/font&gt;；</translation>
    </message>
    <message>
        <source>[TEST RUN] </source>
        <translation>[试运行] </translation>
    </message>
    <message>
        <source>Gathering file information...</source>
        <translation>正在收集文件信息...</translation>
    </message>
    <message>
        <source>Synchronization failed, nothing found to copy.</source>
        <translation>同步失败，未找到可复制的内容。</translation>
    </message>
    <message>
        <source>Synchronization failed: the folders %1 and %2 lie one inside the other.</source>
        <translation>同步失败：文件夹 %1 与 %2 中的一个位于另一个之内。</translation>
    </message>
    <message>
        <source>Synchronization finished. </source>
        <translation>同步完成。</translation>
    </message>
    <message>
        <source>Synchronizing %1 -&amp;gt; %2: %3</source>
        <translation>正在同步 %1 -&amp;gt; %2：%3</translation>
    </message>
    <message>
        <source>Starting synchronization: %1 -&amp;gt; %2&lt;br&gt;</source>
        <translation>开始同步：%1 -&amp;gt; %2&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;b&gt;Too many errors, giving up.&lt;b&gt;</source>
        <translation>&lt;br&gt;&lt;b&gt;错误太多，放弃。&lt;b&gt;</translation>
    </message>
    <message>
        <source>Finished synchronizing %1 -&amp;gt; %2 :&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</source>
        <translation>已完成同步 %1 -&amp;gt; %2：&lt;br&gt;&amp;nbsp;&amp;nbsp;&amp;nbsp;&amp;nbsp; %3</translation>
    </message>
    <message>
        <source>Creating directory: %1</source>
        <translation>正在创建目录：%1</translation>
    </message>
    <message>
        <source>Could not create directory: %1</source>
        <translation>无法创建目录：%1</translation>
    </message>
    <message>
        <source>Could not read directory &apos;%1&apos;: %2</source>
        <translation>无法读取目录 &apos;%1&apos;：%2</translation>
    </message>
    <message>
        <source>Could not open source file &apos;%1&apos;: %2</source>
        <translation>无法打开源文件 &apos;%1&apos;：%2</translation>
    </message>
    <message>
        <source>Could not open destination file &apos;%1&apos;: %2</source>
        <translation>无法打开目标文件 &apos;%1&apos;：%2</translation>
    </message>
    <message>
        <source>Replacing destination file: %1</source>
        <translation>正在替换目标文件：%1</translation>
    </message>
    <message>
        <source>Creating destination file: %1</source>
        <translation>正在创建目标文件：%1</translation>
    </message>
    <message>
        <source>Copy failed: &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>复制失败：&apos;%1&apos; 到 &apos;%2&apos;：%3</translation>
    </message>
    <message>
        <source>Could not delete destination file &apos;%1&apos;: %2</source>
        <translation>无法删除目标文件 &apos;%1&apos;：%2</translation>
    </message>
    <message>
        <source>Skipped %1: it leads outside %2</source>
        <translation>已跳过 %1：它指向 %2 之外</translation>
    </message>
    <message>
        <source>Skipped %1: it leads back into a folder already synchronized</source>
        <translation>已跳过 %1：它指回一个已同步的文件夹</translation>
    </message>
    <message>
        <source>Synchronization failed: %1 is no longer there. </source>
        <translation>同步失败：%1 已不存在。</translation>
    </message>
    <message>
        <source>Synchronization ended with errors. </source>
        <translation>同步结束，但有错误。</translation>
    </message>
    <message>
        <source>The folder %1 is no longer there: synchronization stopped.</source>
        <translation>文件夹 %1 已不存在：同步已停止。</translation>
    </message>
    <message>
        <source>Skipped %1: it is a link</source>
        <translation>已跳过 %1：它是一个链接</translation>
    </message>
    <message>
        <source>Synchronization cancelled. </source>
        <translation>同步已取消。 </translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>Rudder Channel:</source>
        <translation>方向通道：</translation>
    </message>
    <message>
        <source>Elevator Channel:</source>
        <translation>升降通道：</translation>
    </message>
    <message>
        <source>Only one channel still available!&lt;br&gt;You probably should configure your model without using the wizard.</source>
        <translation>只剩一个通道可用！&lt;br&gt;您可能应该不使用向导来配置模型。</translation>
    </message>
</context>
<context>
    <name>TailSelectionPage</name>
    <message>
        <source>Tail Type:</source>
        <translation>尾翼类型：</translation>
    </message>
    <message>
        <source>Elevator and Rudder</source>
        <translation>升降和方向</translation>
    </message>
    <message>
        <source>Only Elevator</source>
        <translation>仅升降</translation>
    </message>
    <message>
        <source>V-tail</source>
        <translation>V 尾</translation>
    </message>
</context>
<context>
    <name>TelemetryAnalog</name>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Volts (V)</source>
        <translation>电压 (V)</translation>
    </message>
    <message>
        <source>Amps (A)</source>
        <translation>电流 (A)</translation>
    </message>
    <message>
        <source>Speed (m/s or ft/s)</source>
        <translation>速度 (m/s 或 ft/s)</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>原始值 (-)</translation>
    </message>
    <message>
        <source>Speed (km/h or miles/h)</source>
        <translation>速度 (km/h 或 miles/h)</translation>
    </message>
    <message>
        <source>Meters (m or ft)</source>
        <translation>米 (m 或 ft)</translation>
    </message>
    <message>
        <source>Temp (°)</source>
        <translation>温度 (°)</translation>
    </message>
    <message>
        <source>Fuel (%)</source>
        <translation>燃油 (%)</translation>
    </message>
    <message>
        <source>mAmps (mA)</source>
        <translation>毫安 (mA)</translation>
    </message>
    <message>
        <source>Max Value</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Alarm 1    </source>
        <translation>报警 1    </translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>报警 2</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
</context>
<context>
    <name>TelemetryCustomScreen</name>
    <message>
        <source>Custom Screen Type</source>
        <translation>自定义界面类型</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Gauge</source>
        <translation>仪表</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>条形图</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
</context>
<context>
    <name>TelemetryPanel</name>
    <message>
        <source>Telemetry screen %1</source>
        <translation>回传界面 %1</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>----</source>
        <translation>----</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Alarm 1</source>
        <translation>报警 1</translation>
    </message>
    <message>
        <source>Alarm 2</source>
        <translation>报警 2</translation>
    </message>
    <message>
        <source>Disable telemetry audio warnings</source>
        <translation>禁用回传语音警告</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>Altimetry</source>
        <translation>高度计</translation>
    </message>
    <message>
        <source>Vario source</source>
        <translation>升降率源</translation>
    </message>
    <message>
        <source>Vario limits</source>
        <translation>升降率范围</translation>
    </message>
    <message>
        <source>Sink Max</source>
        <translation>最大下沉</translation>
    </message>
    <message>
        <source>Sink Min</source>
        <translation>最小下沉</translation>
    </message>
    <message>
        <source>Climb Min</source>
        <translation>最小爬升</translation>
    </message>
    <message>
        <source>Climb Max</source>
        <translation>最大爬升</translation>
    </message>
    <message>
        <source>Center Silent</source>
        <translation>中位静音</translation>
    </message>
    <message>
        <source>Top Bar</source>
        <translation>顶栏</translation>
    </message>
    <message>
        <source>Volts source</source>
        <translation>电压源</translation>
    </message>
    <message>
        <source>Altitude source</source>
        <translation>高度源</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Serial Protocol</source>
        <translation>串口协议</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>FrSky Sensor Hub</source>
        <translation>FrSky 传感器集线器</translation>
    </message>
    <message>
        <source>FAS Offset</source>
        <translation>FAS 偏移</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>mAh count</source>
        <translation>mAh 计数</translation>
    </message>
    <message>
        <source> mAh</source>
        <translation> mAh</translation>
    </message>
    <message>
        <source>Persistent mAh</source>
        <translation>持久保存 mAh</translation>
    </message>
    <message>
        <source>Volt source</source>
        <translation>电压源</translation>
    </message>
    <message>
        <source>Current source</source>
        <translation>电流源</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>桨叶数</translation>
    </message>
    <message>
        <source>Sensors</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Disable multi sensor handling</source>
        <translation>禁用多传感器处理</translation>
    </message>
    <message>
        <source>FrSky S.PORT</source>
        <translation>FrSky S.PORT</translation>
    </message>
    <message>
        <source>FrSky D</source>
        <translation>FrSky D</translation>
    </message>
    <message>
        <source>FrSky D (cable)</source>
        <translation>FrSky D（线缆）</translation>
    </message>
    <message>
        <source>Low Alarm</source>
        <translation>低报警</translation>
    </message>
    <message>
        <source>Critical Alarm</source>
        <translation>严重报警</translation>
    </message>
    <message>
        <source>Winged Shadow How High</source>
        <translation>Winged Shadow How High</translation>
    </message>
    <message>
        <source>Winged Shadow How High (not supported)</source>
        <translation>Winged Shadow How High（不支持）</translation>
    </message>
    <message>
        <source>Alti</source>
        <translation>Alti</translation>
    </message>
    <message>
        <source>Alti+</source>
        <translation>Alti+</translation>
    </message>
    <message>
        <source>VSpeed</source>
        <translation>VSpeed</translation>
    </message>
    <message>
        <source>FAS</source>
        <translation>FAS</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
</context>
<context>
    <name>TelemetrySensorPanel</name>
    <message>
        <source>-%1</source>
        <translation>-%1</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <translation>电芯 %1</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>差值</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Calculated</source>
        <translation>计算值</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>实例</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>相加</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>相乘</translation>
    </message>
    <message>
        <source>Totalize</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>单节电芯</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>消耗</translation>
    </message>
    <message>
        <source>Dist</source>
        <translation>Dist</translation>
    </message>
    <message>
        <source>Cells Sensor :</source>
        <translation>电芯传感器：</translation>
    </message>
    <message>
        <source>GPS Sensor :</source>
        <translation>GPS 传感器：</translation>
    </message>
    <message>
        <source>Alt. Sensor :</source>
        <translation>高度传感器：</translation>
    </message>
    <message>
        <source>Sensor :</source>
        <translation>传感器：</translation>
    </message>
    <message>
        <source>Raw (-)</source>
        <translation>原始值 (-)</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>kt</source>
        <translation>kt</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>ft/s</source>
        <translation>ft/s</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>mAh</source>
        <translation>mAh</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>mW</source>
        <translation>mW</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>mL</source>
        <translation>mL</translation>
    </message>
    <message>
        <source>US fl.Oz.</source>
        <translation>US fl.Oz.</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>精度</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Blades</source>
        <translation>桨叶数</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>倍率</translation>
    </message>
    <message>
        <source>Auto Offset</source>
        <translation>自动偏移</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>滤波</translation>
    </message>
    <message>
        <source>Persistent</source>
        <translation>持久保存</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>正值</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
</context>
<context>
    <name>TelemetrySimulator</name>
    <message>
        <source>Log File</source>
        <translation>日志文件</translation>
    </message>
    <message>
        <source>LOG Files (*.csv)</source>
        <translation>日志文件 (*.csv)</translation>
    </message>
    <message>
        <source>ERROR - invalid file</source>
        <translation>错误 - 无效文件</translation>
    </message>
    <message>
        <source>RxBt</source>
        <translation>RxBt</translation>
    </message>
    <message>
        <source>V / ratio</source>
        <translation>V / 比率</translation>
    </message>
    <message>
        <source>RSSI</source>
        <translation>RSSI</translation>
    </message>
    <message>
        <source>Db</source>
        <translation>Db</translation>
    </message>
    <message>
        <source>RAS</source>
        <translation>RAS</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Tmp1</source>
        <translation>Tmp1</translation>
    </message>
    <message>
        <source>Tmp2</source>
        <translation>Tmp2</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Fuel</translation>
    </message>
    <message>
        <source>Fuel Qty</source>
        <translation>燃油量</translation>
    </message>
    <message>
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>VSpd</source>
        <translation>VSpd</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>米</translation>
    </message>
    <message>
        <source>VFAS</source>
        <translation>VFAS</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>伏</translation>
    </message>
    <message>
        <source>Curr</source>
        <translation>Curr</translation>
    </message>
    <message>
        <source>Amps</source>
        <translation>安</translation>
    </message>
    <message>
        <source>Cels</source>
        <translation>Cels</translation>
    </message>
    <message>
        <source>ASpd</source>
        <translation>ASpd</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>GAlt</source>
        <translation>GAlt</translation>
    </message>
    <message>
        <source>GSpd</source>
        <translation>GSpd</translation>
    </message>
    <message>
        <source>Hdg</source>
        <translation>Hdg</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>dd-MM-yyyy
hh:mm:ss</source>
        <translation>dd-MM-yyyy
hh:mm:ss</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Lat,Lon
(dec.deg.)</source>
        <translation>纬度,经度
(十进制度)</translation>
    </message>
    <message>
        <source>AccX</source>
        <translation>AccX</translation>
    </message>
    <message>
        <source>AccY</source>
        <translation>AccY</translation>
    </message>
    <message>
        <source>AccZ</source>
        <translation>AccZ</translation>
    </message>
    <message>
        <source>Telemetry Simulator</source>
        <translation>回传模拟器</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>模拟</translation>
    </message>
    <message>
        <source>When enabled, sends any non-blank values as simulated telemetry data.</source>
        <translation>启用后，将所有非空值作为模拟回传数据发送。</translation>
    </message>
    <message>
        <source>Replay SD Log File</source>
        <translation>回放 SD 卡日志文件</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>No Log File Currently Loaded</source>
        <translation>当前未加载日志文件</translation>
    </message>
    <message>
        <source>Replay rate</source>
        <translation>回放速率</translation>
    </message>
    <message>
        <source>&lt;-</source>
        <translation>&lt;-</translation>
    </message>
    <message>
        <source>&lt;|</source>
        <translation>&lt;|</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>|&gt;</source>
        <translation>|&gt;</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Row # 
Timestamp</source>
        <translation>行号 
时间戳</translation>
    </message>
</context>
<context>
    <name>ThrottlePage</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>&lt;br&gt;Throttle Channel:</source>
        <translation>&lt;br&gt;油门通道：</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Minute Call</source>
        <translation>整分钟报时</translation>
    </message>
</context>
<context>
    <name>TimerData</name>
    <message>
        <source>TMR</source>
        <translation>TMR</translation>
    </message>
    <message>
        <source>Timer %1</source>
        <translation>计时器 %1</translation>
    </message>
</context>
<context>
    <name>TimerEdit</name>
    <message>
        <source>Use mouse scroll or UP/DOWN arrow keys to change time in small steps.
CTRL + scroll or PAGE UP/DOWN keys to change time in larger steps.</source>
        <translation>使用鼠标滚轮或上/下方向键小步调整时间。
CTRL + 滚轮或 PAGE UP/DOWN 键大步调整时间。</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>TimerPanel</name>
    <message>
        <source>Silent</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Beeps</source>
        <translation>蜂鸣</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Haptic</source>
        <translation>振动</translation>
    </message>
    <message>
        <source>Not persistent</source>
        <translation>不持久保存</translation>
    </message>
    <message>
        <source>Persistent (flight)</source>
        <translation>持久保存（飞行）</translation>
    </message>
    <message>
        <source>Persistent (manual reset)</source>
        <translation>持久保存（手动重置）</translation>
    </message>
</context>
<context>
    <name>Trainer</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Rud</source>
        <translation>Rud</translation>
    </message>
    <message>
        <source>Ele</source>
        <translation>Ele</translation>
    </message>
    <message>
        <source>Thr</source>
        <translation>Thr</translation>
    </message>
    <message>
        <source>Ail</source>
        <translation>Ail</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>+= (Sum)</source>
        <translation>+=（累加）</translation>
    </message>
    <message>
        <source>:= (Replace)</source>
        <translation>:=（替换）</translation>
    </message>
    <message>
        <source>chn1</source>
        <translation>chn1</translation>
    </message>
    <message>
        <source>chn2</source>
        <translation>chn2</translation>
    </message>
    <message>
        <source>chn3</source>
        <translation>chn3</translation>
    </message>
    <message>
        <source>chn4</source>
        <translation>chn4</translation>
    </message>
</context>
<context>
    <name>TrainerSimulator</name>
    <message>
        <source>Trainer simulator</source>
        <translation>教练模拟器</translation>
    </message>
</context>
<context>
    <name>TransferForms</name>
    <message>
        <source>Load...</source>
        <translation>加载...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Write to TX</source>
        <translation>写入遥控器</translation>
    </message>
    <message>
        <source>No backup can be made: no backup folder is set in the settings. Untick the box to write without a backup.</source>
        <translation>无法备份：设置中未指定备份文件夹。取消勾选该复选框即可不备份直接写入。</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 does not exist. Untick the box to write without a backup.</source>
        <translation>无法备份：备份文件夹 %1 不存在。取消勾选该复选框即可不备份直接写入。</translation>
    </message>
    <message>
        <source>No backup can be made: the backup folder %1 cannot be written to. Untick the box to write without a backup.</source>
        <translation>无法备份：无法写入备份文件夹 %1。取消勾选该复选框即可不备份直接写入。</translation>
    </message>
</context>
<context>
    <name>TreeModel</name>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Model %1</source>
        <translation>模型 %1</translation>
    </message>
</context>
<context>
    <name>UnreadLines</name>
    <message>
        <source>lies behind an unused line, the radio never read it: line removed</source>
        <translation>位于未使用的行之后，遥控器从未读取它：该行已删除</translation>
    </message>
</context>
<context>
    <name>VTailPage</name>
    <message>
        <source>First Tail Channel:</source>
        <translation>第一尾翼通道：</translation>
    </message>
    <message>
        <source>Second Tail Channel:</source>
        <translation>第二尾翼通道：</translation>
    </message>
</context>
<context>
    <name>VariantLayout</name>
    <message>
        <source>global variables of the flight modes</source>
        <translation>飞行模式的全局变量</translation>
    </message>
    <message>
        <source>telemetry (screens, bars, vario, alarms)</source>
        <translation>回传（屏幕、条形图、升降率、报警）</translation>
    </message>
    <message>
        <source>MAVLink settings</source>
        <translation>MAVLink 设置</translation>
    </message>
    <message>
        <source>cannot be kept by this firmware&apos;s options and is left out</source>
        <translation>此固件的选项无法保留此项，已将其略去</translation>
    </message>
    <message>
        <source>is added with its default values</source>
        <translation>以默认值添加</translation>
    </message>
</context>
<context>
    <name>VirtualJoystickWidget</name>
    <message>
        <source>Hld X</source>
        <translation>保持 X</translation>
    </message>
    <message>
        <source>Hold Horizontal stick position.</source>
        <translation>保持摇杆水平位置。</translation>
    </message>
    <message>
        <source>Hld Y</source>
        <translation>保持 Y</translation>
    </message>
    <message>
        <source>Hold Vertical stick position.</source>
        <translation>保持摇杆垂直位置。</translation>
    </message>
    <message>
        <source>Fix X</source>
        <translation>固定 X</translation>
    </message>
    <message>
        <source>Prevent Horizontal movement of stick.</source>
        <translation>禁止摇杆水平移动。</translation>
    </message>
    <message>
        <source>Fix Y</source>
        <translation>固定 Y</translation>
    </message>
    <message>
        <source>Prevent Vertical movement of stick.</source>
        <translation>禁止摇杆垂直移动。</translation>
    </message>
</context>
<context>
    <name>WingtypeSelectionPage</name>
    <message>
        <source>Standard Wing</source>
        <translation>标准机翼</translation>
    </message>
    <message>
        <source>Flying Wing / Deltawing</source>
        <translation>飞翼 / 三角翼</translation>
    </message>
</context>
<context>
    <name>WizardDialog</name>
    <message>
        <source>Model Wizard</source>
        <translation>模型向导</translation>
    </message>
    <message>
        <source>Model Type</source>
        <translation>模型类型</translation>
    </message>
    <message>
        <source>Enter model name and model type.</source>
        <translation>输入模型名称和模型类型。</translation>
    </message>
    <message>
        <source>Throttle</source>
        <translation>油门</translation>
    </message>
    <message>
        <source>Has your model got a motor or an engine?</source>
        <translation>您的模型有电机或发动机吗？</translation>
    </message>
    <message>
        <source>Wing Type</source>
        <translation>机翼类型</translation>
    </message>
    <message>
        <source>Is your model a flying wing/deltawing or has it a standard wing configuration?</source>
        <translation>您的模型是飞翼/三角翼，还是标准机翼布局？</translation>
    </message>
    <message>
        <source>Ailerons</source>
        <translation>副翼</translation>
    </message>
    <message>
        <source>Has your model got ailerons?</source>
        <translation>您的模型有副翼吗？</translation>
    </message>
    <message>
        <source>Flaps</source>
        <translation>襟翼</translation>
    </message>
    <message>
        <source>Has your model got flaps?</source>
        <translation>您的模型有襟翼吗？</translation>
    </message>
    <message>
        <source>Airbrakes</source>
        <translation>扰流板</translation>
    </message>
    <message>
        <source>Has your model got airbrakes?</source>
        <translation>您的模型有扰流板吗？</translation>
    </message>
    <message>
        <source>Flying-wing / Delta-wing</source>
        <translation>飞翼 / 三角翼</translation>
    </message>
    <message>
        <source>Select the elevons channels</source>
        <translation>选择升降副翼通道</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Does your model have a rudder?</source>
        <translation>您的模型有方向舵吗？</translation>
    </message>
    <message>
        <source>Tail Type</source>
        <translation>尾翼类型</translation>
    </message>
    <message>
        <source>Select which type of tail your model is equiped with.</source>
        <translation>选择您的模型配备的尾翼类型。</translation>
    </message>
    <message>
        <source>Tail</source>
        <translation>尾翼</translation>
    </message>
    <message>
        <source>Select channels for tail control.</source>
        <translation>选择尾翼控制通道。</translation>
    </message>
    <message>
        <source>V-Tail</source>
        <translation>V 尾</translation>
    </message>
    <message>
        <source>Select elevator channel.</source>
        <translation>选择升降通道。</translation>
    </message>
    <message>
        <source>Cyclic</source>
        <translation>斜盘</translation>
    </message>
    <message>
        <source>Which type of swash control is installed in your helicopter?</source>
        <translation>您的直升机安装了哪种斜盘控制？</translation>
    </message>
    <message>
        <source>Tail Gyro</source>
        <translation>尾锁陀螺仪</translation>
    </message>
    <message>
        <source>Has your helicopter got an adjustable gyro for the tail?</source>
        <translation>您的直升机有可调的尾锁陀螺仪吗？</translation>
    </message>
    <message>
        <source>Rotor Type</source>
        <translation>旋翼类型</translation>
    </message>
    <message>
        <source>Has your helicopter got a flybar?</source>
        <translation>您的直升机有平衡杆吗？</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Select the controls for your helicopter</source>
        <translation>选择直升机的控制通道</translation>
    </message>
    <message>
        <source>Multirotor</source>
        <translation>多旋翼</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor</source>
        <translation>选择多旋翼的控制通道</translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation>模型选项</translation>
    </message>
    <message>
        <source>Select additional options</source>
        <translation>选择其他选项</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Manually check the direction of each control surface and reverse any channels that make controls move in the wrong direction. Remove the propeller/propellers before you try to control your model for the first time.&lt;br&gt;Please note that continuing removes all old model settings!</source>
        <translation>请手动检查每个舵面的方向，并反转使舵面运动方向错误的通道。首次尝试控制模型之前，请先拆下螺旋桨。&lt;br&gt;请注意，继续操作将删除所有旧的模型设置！</translation>
    </message>
    <message>
        <source>Enter a name for your model and select model type.</source>
        <translation>为模型输入名称并选择模型类型。</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your ESC or throttle servo.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3</source>
        <translation>选择连接到电调或油门舵机的接收机通道。&lt;br&gt;&lt;br&gt;油门 - Spektrum：CH1，Futaba：CH3</translation>
    </message>
    <message>
        <source>Most aircraft have a main wing and a tail with control surfaces. Flying wings and delta winged aircraft only have a single wing. The main control surface on a standard wing controls the roll of the aircraft. This surface is called an aileron.&lt;br&gt;The control surface of a delta wing controls both roll and pitch. This surface is called an elevon. </source>
        <translation>大多数飞机有一个主翼和一个带舵面的尾翼。飞翼和三角翼飞机只有一个机翼。标准机翼上的主舵面控制飞机的横滚，这个舵面称为副翼。&lt;br&gt;三角翼的舵面同时控制横滚和俯仰，这个舵面称为升降副翼。</translation>
    </message>
    <message>
        <source>Models use one or two channels to control the ailerons.&lt;br&gt;A so called Y-cable can be used to connect a single receiver channel to two separate aileron servos. If your servos are connected by a Y-cable you should select the single-servo option.&lt;br&gt;&lt;br&gt;Aileron - Spektrum: CH2, Futaba: CH1</source>
        <translation>模型使用一个或两个通道控制副翼。&lt;br&gt;可以用所谓的 Y 线将一个接收机通道连接到两个独立的副翼舵机。如果您的舵机通过 Y 线连接，请选择单舵机选项。&lt;br&gt;&lt;br&gt;副翼 - Spektrum：CH2，Futaba：CH1</translation>
    </message>
    <message>
        <source>This wizard assumes that your flaps are controlled by a switch. If your flaps are controlled by a potentiometer you can change that manually later.</source>
        <translation>此向导假定襟翼由开关控制。如果襟翼由旋钮控制，您可以稍后手动更改。</translation>
    </message>
    <message>
        <source>Air brakes are used to reduce the speed of advanced sail planes.&lt;br&gt;They are very uncommon on other types of planes.</source>
        <translation>扰流板用于降低高级滑翔机的速度。&lt;br&gt;在其他类型的飞机上很少见。</translation>
    </message>
    <message>
        <source>Models use two channels to control the elevons.&lt;br&gt;Select these two channels</source>
        <translation>模型使用两个通道控制升降副翼。&lt;br&gt;请选择这两个通道</translation>
    </message>
    <message>
        <source>Select the receiver channel that is connected to your rudder.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4</source>
        <translation>选择连接到方向舵的接收机通道。&lt;br&gt;&lt;br&gt;方向 - Spektrum：CH4，Futaba：CH4</translation>
    </message>
    <message>
        <source>Select the tail type of your plane.</source>
        <translation>选择飞机的尾翼类型。</translation>
    </message>
    <message>
        <source>Select the Rudder and Elevator channels.&lt;br&gt;&lt;br&gt;Rudder - Spektrum: CH4, Futaba: CH4&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>选择方向和升降通道。&lt;br&gt;&lt;br&gt;方向 - Spektrum：CH4，Futaba：CH4&lt;br&gt;升降 - Spektrum：CH3，Futaba：CH2</translation>
    </message>
    <message>
        <source>Select the Elevator channel.&lt;br&gt;&lt;br&gt;Elevator - Spektrum: CH3, Futaba: CH2</source>
        <translation>选择升降通道。&lt;br&gt;&lt;br&gt;升降 - Spektrum：CH3，Futaba：CH2</translation>
    </message>
    <message>
        <source>TBD.</source>
        <translation>待定。</translation>
    </message>
    <message>
        <source>Select the control channels for your multirotor.&lt;br&gt;&lt;br&gt;Throttle - Spektrum: CH1, Futaba: CH3&lt;br&gt;Yaw - Spektrum: CH4, Futaba: CH4&lt;br&gt;Pitch - Spektrum: CH3, Futaba: CH2&lt;br&gt;Roll - Spektrum: CH2, Futaba: CH1</source>
        <translation>选择多旋翼的控制通道。&lt;br&gt;&lt;br&gt;油门 - Spektrum：CH1，Futaba：CH3&lt;br&gt;偏航 - Spektrum：CH4，Futaba：CH4&lt;br&gt;俯仰 - Spektrum：CH3，Futaba：CH2&lt;br&gt;横滚 - Spektrum：CH2，Futaba：CH1</translation>
    </message>
    <message>
        <source>There is no help available for the current page.</source>
        <translation>当前页面没有可用的帮助。</translation>
    </message>
    <message>
        <source>Model Wizard Help</source>
        <translation>模型向导帮助</translation>
    </message>
</context>
<context>
    <name>WizardPrinter</name>
    <message>
        <source>Plane</source>
        <translation>固定翼</translation>
    </message>
    <message>
        <source>Multicopter</source>
        <translation>多旋翼</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>直升机</translation>
    </message>
    <message>
        <source>Model Name: </source>
        <translation>模型名称：</translation>
    </message>
    <message>
        <source>Model Type: </source>
        <translation>模型类型：</translation>
    </message>
    <message>
        <source>Options: </source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Channel %1: </source>
        <translation>通道 %1：</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>The archive is not open</source>
        <translation>归档未打开</translation>
    </message>
    <message>
        <source>The archive holds no entry %1</source>
        <translation>归档中没有条目 %1</translation>
    </message>
    <message>
        <source>Entry %1 declares %2 bytes, at most %3 are allowed</source>
        <translation>条目 %1 声明了 %2 字节，最多允许 %3 字节</translation>
    </message>
    <message>
        <source>Entry %1 is damaged</source>
        <translation>条目 %1 已损坏</translation>
    </message>
    <message>
        <source>The archive is not being written</source>
        <translation>归档不在写入状态</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Cannot read the archive back</source>
        <translation>无法回读归档</translation>
    </message>
</context>
<context>
    <name>burnConfigDialog</name>
    <message>
        <source>DFU-UTIL Configuration</source>
        <translation>DFU-UTIL 配置</translation>
    </message>
    <message>
        <source>SAM-BA Configuration</source>
        <translation>SAM-BA 配置</translation>
    </message>
    <message>
        <source>AVRDUDE Configuration</source>
        <translation>AVRDUDE 配置</translation>
    </message>
    <message>
        <source>Programmer Configuration</source>
        <translation>编程器配置</translation>
    </message>
    <message>
        <source>AVRDUDE Location</source>
        <translation>AVRDUDE 位置</translation>
    </message>
    <message>
        <source>Location of AVRDUDE executable</source>
        <translation>AVRDUDE 可执行文件的位置</translation>
    </message>
    <message>
        <source>The location of the AVRDUDE executable.</source>
        <translation>AVRDUDE 可执行文件的位置。</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Use this button to browse and look for the AVRDUDE executable file.</source>
        <translation>使用此按钮浏览并查找 AVRDUDE 可执行文件。</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>编程器</translation>
    </message>
    <message>
        <source>Programmer used for communicating with the controller.
Please consult the programmer&apos;s documentation and the AVRDUDE documentation to select the appropriate programmer.</source>
        <translation>用于与控制器通信的编程器。
请参阅编程器文档和 AVRDUDE 文档以选择合适的编程器。</translation>
    </message>
    <message>
        <source>List Available</source>
        <translation>列出可用项</translation>
    </message>
    <message>
        <source>List all available programmers.</source>
        <translation>列出所有可用的编程器。</translation>
    </message>
    <message>
        <source>CPU of your TX</source>
        <translation>遥控器的 CPU</translation>
    </message>
    <message>
        <source>CPU present on your 9x radio
Should be m64 for stock radios
m2560 for v4.1 boards</source>
        <translation>您的 9x 遥控器上的 CPU
原装遥控器应为 m64
v4.1 主板为 m2560</translation>
    </message>
    <message>
        <source>MCU</source>
        <translation>MCU</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Communication port to the programmer.
</source>
        <translation>与编程器通信的端口。
</translation>
    </message>
    <message>
        <source>Extra Arguments</source>
        <translation>附加参数</translation>
    </message>
    <message>
        <source>Extra arguments that will be passed to AVRDUDE on every call</source>
        <translation>每次调用时传递给 AVRDUDE 的附加参数</translation>
    </message>
    <message>
        <source>Extra arguments used in AVRDUDE.
This can be used for providing extra information to AVRDUDE.

Please only use this if you know what you are doing.  There are no error checks and you could cripple your controller.</source>
        <translation>AVRDUDE 使用的附加参数。
可用于向 AVRDUDE 提供额外信息。

请仅在您清楚自己在做什么时使用。这里没有错误检查，可能会使您的控制器损坏。</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>显示帮助</translation>
    </message>
    <message>
        <source>Show AVRDUDE help</source>
        <translation>显示 AVRDUDE 帮助</translation>
    </message>
    <message>
        <source>SAM-BA Location</source>
        <translation>SAM-BA 位置</translation>
    </message>
    <message>
        <source>Location of sam-ba executable</source>
        <translation>sam-ba 可执行文件的位置</translation>
    </message>
    <message>
        <source>ARM MCU</source>
        <translation>ARM MCU</translation>
    </message>
    <message>
        <source>sam-ba serial port</source>
        <translation>sam-ba 串口</translation>
    </message>
    <message>
        <source>DFU-Util Location</source>
        <translation>DFU-Util 位置</translation>
    </message>
    <message>
        <source>Alternate device</source>
        <translation>备用设备</translation>
    </message>
    <message>
        <source>Use advanced controls</source>
        <translation>使用高级控制</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>选择位置</translation>
    </message>
    <message>
        <source>List available programmers</source>
        <translation>列出可用的编程器</translation>
    </message>
    <message>
        <source>Avrdude help</source>
        <translation>Avrdude 帮助</translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;u&gt;WARNING!&lt;/u&gt;&lt;/b&gt;&lt;br&gt;Normally CPU type is automatically selected according to the chosen firmware.&lt;br&gt;If you change the CPU type the resulting eeprom could be inconsistent.</source>
        <translation>&lt;b&gt;&lt;u&gt;警告！&lt;/u&gt;&lt;/b&gt;&lt;br&gt;通常 CPU 类型会根据所选固件自动选择。&lt;br&gt;如果更改 CPU 类型，生成的 EEPROM 可能不一致。</translation>
    </message>
    <message>
        <source>Failed: avrdude did not print what was asked for.</source>
        <translation>失败：avrdude 未输出所请求的内容。</translation>
    </message>
</context>
<context>
    <name>downloadDialog</name>
    <message>
        <source>Downloading: </source>
        <translation>正在下载：</translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>无法保存文件 %1：%2。</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>服务器返回 %1 %2</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>下载失败：%1。</translation>
    </message>
</context>
<context>
    <name>joystickDialog</name>
    <message>
        <source>Configure Joystick</source>
        <translation>配置游戏杆</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Not Assigned</source>
        <translation>未分配</translation>
    </message>
    <message>
        <source> Stick</source>
        <translation> 摇杆</translation>
    </message>
    <message>
        <source>Knob/Slider %1</source>
        <translation>旋钮/滑块 %1</translation>
    </message>
    <message>
        <source>No joysticks found</source>
        <translation>未找到游戏杆</translation>
    </message>
    <message>
        <source>Press the Start button to start the stick range calibration procedure.
You may change the channel assignments or inversion at any time.</source>
        <translation>按“开始”按钮开始摇杆行程校准流程。
您可以随时更改通道分配或反向设置。</translation>
    </message>
    <message>
        <source>Move sticks and pots in every direction making full movement
Press Next when finished</source>
        <translation>将摇杆和旋钮向各个方向推到底
完成后按“下一步”</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Place sticks and pots in middle position.
Press Next when done</source>
        <translation>将摇杆和旋钮置于中间位置。
完成后按“下一步”</translation>
    </message>
    <message>
        <source>Map joystick channels to controls using comboboxes.
Press Next when done.</source>
        <translation>使用下拉框将游戏杆通道映射到控件。
完成后按“下一步”。</translation>
    </message>
    <message>
        <source>Check inversion checkbox to if necessary to reverse direction.
Press Next when done.</source>
        <translation>如有必要，勾选反向复选框以反转方向。
完成后按“下一步”。</translation>
    </message>
    <message>
        <source>Press OK to save configuration
Press Cancel to abort joystick calibration without saving.</source>
        <translation>按“确定”保存配置
按“取消”放弃游戏杆校准且不保存。</translation>
    </message>
</context>
</TS>
