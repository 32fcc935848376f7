<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbel</source>
        <translation>关于 Quorbel</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>CBatchNotifier</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>CConvProg</name>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>完成：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>速度：</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>已用时：</translation>
    </message>
    <message>
        <source>ETA:</source>
        <translation>剩余：</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>源文件：</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>目标文件：</translation>
    </message>
    <message>
        <source>Open Dir</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation>当前进度</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>总体进度</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Also converting</source>
        <translation>同时正在转换</translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation>正在转换 %1/%2</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Finished Converting</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>Finished converting, all done</source>
        <translation>转换结束，全部完成</translation>
    </message>
    <message>
        <source>Finished converting %1 file</source>
        <translation>已完成 %1 个文件的转换</translation>
    </message>
    <message>
        <source>Finished converting %1 files</source>
        <translation>已完成 %1 个文件的转换</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Conversion Stopped</source>
        <translation>转换已停止</translation>
    </message>
    <message>
        <source>Do You Want to Cancel?</source>
        <translation>确定要取消吗？</translation>
    </message>
    <message>
        <source>Aborting, Please Wait...</source>
        <translation>正在中止，请稍候…</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>操作系统的内存
或资源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的文件。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路径。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>操作系统拒绝了
对指定文件的访问。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>内存不足，无法完成该操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>该 .EXE 文件无效
（不是 Win32 .EXE 或 .EXE 映像有错误）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>发生共享冲突。 </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>文件名关联
不完整或无效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>由于请求超时，
DDE 事务无法完成。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 事务失败。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE 事务无法完成，
因为其他 DDE 事务
正在处理中。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>没有与给定文件扩展名
关联的应用程序。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的动态链接库。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>发生未知错误 (%1)。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>无法打开超链接：

</translation>
    </message>
</context>
<context>
    <name>CNorvDlg</name>
    <message>
        <source>None of these files can be converted:</source>
        <translation>这些文件都无法转换：</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>%1

Location: %2
Size: %3 bytes
Modified: %4</source>
        <translation>%1

位置：%2
大小：%3 字节
修改时间：%4</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation>没有与给定文件扩展名关联的应用程序。</translation>
    </message>
    <message>
        <source>File NOT Found!  Remove It from the List?</source>
        <translation>找不到文件！要将其从列表中移除吗？</translation>
    </message>
    <message>
        <source>Fail to Rename File!</source>
        <translation>文件重命名失败！</translation>
    </message>
    <message>
        <source>Convert Selected	Shift+F3</source>
        <translation>转换所选文件	Shift+F3</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Wav File (*.wav) (%1)</source>
        <translation>WAV 文件 (*.wav) (%1)</translation>
    </message>
    <message>
        <source>Loading files, this may takes up to minutes, please wait...</source>
        <translation>正在加载文件，可能需要几分钟，请稍候…</translation>
    </message>
    <message>
        <source>Reading  </source>
        <translation>正在读取  </translation>
    </message>
    <message>
        <source>An Error Occurred While Loading Files!</source>
        <translation>加载文件时出错！</translation>
    </message>
    <message>
        <source> No file selected</source>
        <translation> 未选择文件</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>%1 file(s) already in the list, not added again</source>
        <translation>%1 个文件已在列表中，未重复添加</translation>
    </message>
    <message>
        <source>These files could not be opened and stay in the list as unusable rows:</source>
        <translation>以下文件无法打开，将作为不可用的行保留在列表中：</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>Add audio files to the current file list</source>
        <translation>将音频文件添加到当前文件列表</translation>
    </message>
    <message>
        <source>Convert all</source>
        <translation>全部转换</translation>
    </message>
    <message>
        <source>Convert the files in the list</source>
        <translation>转换列表中的文件</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Open the option dialog</source>
        <translation>打开选项对话框</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>About Quorbel</source>
        <translation>关于 Quorbel</translation>
    </message>
    <message>
        <source>List totals</source>
        <translation>列表合计</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>所选项</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;.&quot; or &quot;..&quot;, nor hold &quot;/&quot; or a null character.</source>
        <translation>文件名不能是 &quot;.&quot; 或 &quot;..&quot;，也不能包含 &quot;/&quot; 或空字符。</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source> Automatic (Fastest &amp; Optimal Way, Recommended)</source>
        <translation> 自动（最快且最佳的方式，推荐）</translation>
    </message>
    <message>
        <source> Mono</source>
        <translation> 单声道</translation>
    </message>
    <message>
        <source> Stereo</source>
        <translation> 立体声</translation>
    </message>
    <message>
        <source>Stop the batch</source>
        <translation>停止整批转换</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>跳过并继续</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source>Specify the Output Folder</source>
        <translation>指定输出文件夹</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>编码器设置</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>声道模式：</translation>
    </message>
    <message>
        <source>NOTE: The Bitrate is Estimated  for Stereo 44100 Hz.</source>
        <translation>注意：比特率按立体声 44100 Hz 估算。</translation>
    </message>
    <message>
        <source>Processing:</source>
        <translation>音频处理：</translation>
    </message>
    <message>
        <source>When a file fails:</source>
        <translation>文件失败时：</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>同时转换文件数：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sampling Frequency:</source>
        <translation>采样频率：</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>比特率：</translation>
    </message>
    <message>
        <source> %1 Hertz</source>
        <translation> %1 赫兹</translation>
    </message>
    <message>
        <source>Automatic (one per processor)</source>
        <translation>自动（每个处理器一个）</translation>
    </message>
    <message>
        <source>%1 kbits per second</source>
        <translation>每秒 %1 千比特</translation>
    </message>
    <message>
        <source>With these choices the MP3 files get %1 Hz at %2 kbit/s.</source>
        <translation>按这些选项，MP3 文件将为 %1 Hz、%2 kbit/s。</translation>
    </message>
    <message>
        <source>Invalidate Output Folder!</source>
        <translation>输出文件夹无效！</translation>
    </message>
    <message>
        <source>Reset ALL Options, Are You Sure?</source>
        <translation>确定要重置所有选项吗？</translation>
    </message>
</context>
<context>
    <name>CProblemFilesBox</name>
    <message>
        <source>Files and reasons</source>
        <translation>文件及原因</translation>
    </message>
</context>
<context>
    <name>CProcessing</name>
    <message>
        <source>Processing Audio Files...</source>
        <translation>正在处理音频文件…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CReportTip</name>
    <message>
        <source>Load your files by clicking the &quot;Add Files&quot; toolbar button</source>
        <translation>单击工具栏上的“添加文件”按钮来加载文件</translation>
    </message>
    <message>
        <source>Right click items in the file list, then click the floating popup menu to perform various file operations</source>
        <translation>右键单击文件列表中的项目，然后在弹出菜单中单击即可执行各种文件操作</translation>
    </message>
    <message>
        <source>Click the column header to sort the file list</source>
        <translation>单击列标题可对文件列表排序</translation>
    </message>
    <message>
        <source>Right click the column header, then click the floating popup menu to show/hide columns</source>
        <translation>右键单击列标题，然后在弹出菜单中单击即可显示/隐藏列</translation>
    </message>
</context>
<context>
    <name>CResizeDlg</name>
    <message>
        <source>Fail to Save!</source>
        <translation>保存失败！</translation>
    </message>
</context>
<context>
    <name>CSleepInhibitor</name>
    <message>
        <source>Converting audio files</source>
        <translation>正在转换音频文件</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Still waiting for the %1 thread to end</source>
        <translation>仍在等待%1线程结束</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>效果处理</translation>
    </message>
    <message>
        <source>encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>An error occurred while running the batch</source>
        <translation>运行批量转换时出错</translation>
    </message>
    <message>
        <source>The incomplete file %1 could not be removed: %2</source>
        <translation>无法删除不完整的文件 %1：%2</translation>
    </message>
    <message>
        <source>The incomplete file %1 was removed.</source>
        <translation>已删除不完整的文件 %1。</translation>
    </message>
    <message>
        <source>The source ended after %1 of %2</source>
        <translation>源文件在 %1 处提前结束（总长 %2）</translation>
    </message>
    <message>
        <source>Tags not copied into %1: %2.</source>
        <translation>标签未复制到 %1：%2。</translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation>正在转换 %1/%2</translation>
    </message>
    <message>
        <source>Fail to create folder %1 !</source>
        <translation>无法创建文件夹 %1！</translation>
    </message>
    <message>
        <source>Start a new converting task.</source>
        <translation>开始新的转换任务。</translation>
    </message>
    <message>
        <source>Source:  %1.</source>
        <translation>源文件：%1。</translation>
    </message>
    <message>
        <source>Destination: %1.</source>
        <translation>目标文件：%1。</translation>
    </message>
    <message>
        <source>Processing: %1.</source>
        <translation>音频处理：%1。</translation>
    </message>
    <message>
        <source>Error creating file %1: %2</source>
        <translation>创建文件 %1 时出错：%2</translation>
    </message>
    <message>
        <source>Converting status: OK, with a warning.</source>
        <translation>转换状态：成功，有警告。</translation>
    </message>
    <message>
        <source>Converting status: OK.</source>
        <translation>转换状态：成功。</translation>
    </message>
    <message>
        <source>Converting status: ERROR.</source>
        <translation>转换状态：错误。</translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1: %2</source>
        <translation>已跳过（无法转换）：%1：%2</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>已转换 %1 个</translation>
    </message>
    <message>
        <source> (%1 with a warning)</source>
        <translation> (其中 %1 个有警告)</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>，失败 %1 个</translation>
    </message>
    <message>
        <source>, %1 cancelled</source>
        <translation>，取消 %1 个</translation>
    </message>
    <message>
        <source>, %1 not started</source>
        <translation>，未开始 %1 个</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>，跳过 %1 个</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>不是 WAV 文件</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>无法打开以读取</translation>
    </message>
    <message>
        <source>not a sound file libsndfile can read (%1)</source>
        <translation>不是 libsndfile 能读取的音频文件 (%1)</translation>
    </message>
    <message>
        <source>no channels</source>
        <translation>没有声道</translation>
    </message>
    <message>
        <source>a sampling rate of 0 Hz</source>
        <translation>采样率为 0 Hz</translation>
    </message>
    <message>
        <source>no audio frames</source>
        <translation>没有音频帧</translation>
    </message>
    <message>
        <source>the source&apos;s tags cannot be read</source>
        <translation>无法读取源文件的标签</translation>
    </message>
    <message>
        <source>An error occurred while decoding %1</source>
        <translation>解码 %1 时出错</translation>
    </message>
    <message>
        <source>File Error: %1</source>
        <translation>文件错误：%1</translation>
    </message>
    <message>
        <source>An error occurred while processing audio data</source>
        <translation>处理音频数据时出错</translation>
    </message>
    <message>
        <source>An error occurred while encoding %1</source>
        <translation>编码 %1 时出错</translation>
    </message>
    <message>
        <source>Error loading lame_enc.dll</source>
        <translation>加载 lame_enc.dll 时出错</translation>
    </message>
    <message>
        <source>Error Loading Lame_enc.dll</source>
        <translation>加载 Lame_enc.dll 时出错</translation>
    </message>
    <message>
        <source>Unable to get LAME interfaces</source>
        <translation>无法获取 LAME 接口</translation>
    </message>
    <message>
        <source>Unable to Get LAME Interfaces</source>
        <translation>无法获取 LAME 接口</translation>
    </message>
    <message>
        <source>Error opening encoding stream (%1)</source>
        <translation>打开编码流时出错 (%1)</translation>
    </message>
    <message>
        <source>The MP3 gets %1 Hz at %2 kbit/s instead of the chosen %3 Hz at %4 kbit/s</source>
        <translation>MP3 为 %1 Hz、%2 kbit/s，而非所选的 %3 Hz、%4 kbit/s</translation>
    </message>
    <message>
        <source>Output file write error: %1</source>
        <translation>输出文件写入错误：%1</translation>
    </message>
    <message>
        <source>Output file write error</source>
        <translation>输出文件写入错误</translation>
    </message>
    <message>
        <source>beEncodeChunk() failed (%1)</source>
        <translation>beEncodeChunk() 失败 (%1)</translation>
    </message>
    <message>
        <source>beExitStream failed (%1)</source>
        <translation>beExitStream 失败 (%1)</translation>
    </message>
    <message>
        <source>Error : could not open file : %1</source>
        <translation>错误：无法打开文件：%1</translation>
    </message>
    <message>
        <source>Error : the file has changed since it was listed : %1</source>
        <translation>错误：文件在加入列表后已被更改：%1</translation>
    </message>
    <message>
        <source>Nothing has moved for 10 seconds: the conversion is stopped</source>
        <translation>10 秒内没有任何进展：转换已停止</translation>
    </message>
    <message>
        <source>Time elapsed %1 secs, speed %2x.</source>
        <translation>耗时 %1 秒，速度 %2x。</translation>
    </message>
    <message>
        <source>Total time elapsed %1 secs, overall speed %2x.</source>
        <translation>总耗时 %1 秒，总体速度 %2x。</translation>
    </message>
    <message>
        <source>%1 is no longer the file this conversion wrote: it is left as it is.</source>
        <translation>%1 已不再是此次转换写入的文件：保持原样。</translation>
    </message>
    <message>
        <source>No Info tag: the encoder module can tag a file only while one file converts at a time.</source>
        <translation>没有 Info 标签：编码器模块只能在一次转换一个文件时为文件写入标签。</translation>
    </message>
    <message>
        <source>Source read error: %1</source>
        <translation>源文件读取错误：%1</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Size(MB)</source>
        <translation>大小(MB)</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>1 (Mono)</source>
        <translation>1（单声道）</translation>
    </message>
    <message>
        <source>2 (Stereo)</source>
        <translation>2（立体声）</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>已转换：%1</translation>
    </message>
    <message>
        <source>Converted into %1</source>
        <translation>已转换为 %1</translation>
    </message>
    <message>
        <source>Converted with a warning: %1</source>
        <translation>已转换，有警告：%1</translation>
    </message>
    <message>
        <source>Converted into %1, with a warning: %2</source>
        <translation>已转换为 %1，有警告：%2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Cancelled before any sound was written</source>
        <translation>在写入任何声音之前已取消</translation>
    </message>
    <message>
        <source>Cancelled; the part converted so far stays, tagged, in %1</source>
        <translation>已取消；已转换的部分（带标签）保留在 %1 中</translation>
    </message>
    <message>
        <source>Cancelled, part kept: %1</source>
        <translation>已取消，保留部分：%1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>The batch ended before this file was started</source>
        <translation>本批转换在此文件开始前已结束</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>已跳过：%1</translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1</source>
        <translation>已跳过（无法转换）：%1</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>无文件</translation>
    </message>
    <message>
        <source>%1 file(s)   %2 MB   </source>
        <translation>%1 个文件   %2 MB   </translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>%1 file(s) selected, %2 MB   </source>
        <translation>已选择 %1 个文件，%2 MB   </translation>
    </message>
    <message>
        <source>Finishing: %1</source>
        <translation>正在完成：%1</translation>
    </message>
    <message>
        <source>The batch has stopped; %1 is still being closed and tagged</source>
        <translation>批处理已停止；%1 仍在关闭并写入标签</translation>
    </message>
</context>
<context>
    <name>QuitWait</name>
    <message>
        <source>Closing and tagging the files in flight before Quorbel ends. Files left: %1</source>
        <translation>正在关闭进行中的文件并写入标签，然后 Quorbel 才会退出。剩余文件：%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Fail to create folder %1 !!</source>
        <translation>无法创建文件夹 %1！！</translation>
    </message>
    <message>
        <source>An Error Occurred while loading settings!</source>
        <translation>加载设置时出错！</translation>
    </message>
    <message>
        <source>An error occurred while saving settings!</source>
        <translation>保存设置时出错！</translation>
    </message>
    <message>
        <source>Full quality</source>
        <translation>完整音质</translation>
    </message>
    <message>
        <source>Voice (100 Hz – 7 kHz)</source>
        <translation>语音（100 Hz – 7 kHz）</translation>
    </message>
    <message>
        <source>CBR %1 kbps; %2 Hz;</source>
        <translation>CBR %1 kbps; %2 Hz;</translation>
    </message>
    <message>
        <source>CBR %1 kbps; Automatic Frequency;</source>
        <translation>CBR %1 kbps; 自动频率;</translation>
    </message>
    <message>
        <source> Automatic Channel;</source>
        <translation> 自动声道;</translation>
    </message>
    <message>
        <source> Mono;</source>
        <translation> 单声道;</translation>
    </message>
    <message>
        <source> Stereo;</source>
        <translation> 立体声;</translation>
    </message>
</context>
</TS>
