<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quorbel</source>
        <translation>Sobre o Quorbel</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Página inicial:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>CBatchNotifier</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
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
        <translation>Hora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Done:</source>
        <translation>Feito:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Veloc.:</translation>
    </message>
    <message>
        <source>Elapsed:</source>
        <translation>Decorrido:</translation>
    </message>
    <message>
        <source>ETA:</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Open Dir</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Current Progress</source>
        <translation>Progresso atual</translation>
    </message>
    <message>
        <source>Overall Progress</source>
        <translation>Progresso geral</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Also converting</source>
        <translation>Também convertendo</translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation>Convertendo %1/%2</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Finished Converting</source>
        <translation>Conversão concluída</translation>
    </message>
    <message>
        <source>Finished converting, all done</source>
        <translation>Conversão concluída, tudo pronto</translation>
    </message>
    <message>
        <source>Finished converting %1 file</source>
        <translation>Conversão concluída: %1 arquivo</translation>
    </message>
    <message>
        <source>Finished converting %1 files</source>
        <translation>Conversão concluída: %1 arquivos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Conversion Stopped</source>
        <translation>Conversão interrompida</translation>
    </message>
    <message>
        <source>Do You Want to Cancel?</source>
        <translation>Deseja cancelar?</translation>
    </message>
    <message>
        <source>Aborting, Please Wait...</source>
        <translation>Cancelando, aguarde...</translation>
    </message>
</context>
<context>
    <name>CHyperLink</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>O sistema operacional está sem
memória ou recursos.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>O arquivo especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>O caminho especificado não foi encontrado.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>O sistema operacional negou
o acesso ao arquivo especificado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Não havia memória suficiente para concluir a operação.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>O arquivo .EXE é inválido
(.EXE não Win32 ou erro na imagem do .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Ocorreu uma violação de compartilhamento. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>A associação do nome de arquivo está
incompleta ou é inválida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>A transação DDE não pôde
ser concluída porque o tempo da solicitação se esgotou.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>A transação DDE falhou.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>A transação DDE não pôde
ser concluída porque outras transações DDE
estavam sendo processadas.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Não há nenhum aplicativo associado
à extensão de nome de arquivo informada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>A biblioteca de vínculo dinâmico especificada não foi encontrada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Ocorreu um erro desconhecido (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Não foi possível abrir o hiperlink:

</translation>
    </message>
</context>
<context>
    <name>CNorvDlg</name>
    <message>
        <source>None of these files can be converted:</source>
        <translation>Nenhum destes arquivos pode ser convertido:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>%1

Location: %2
Size: %3 bytes
Modified: %4</source>
        <translation>%1

Local: %2
Tamanho: %3 bytes
Modificado em: %4</translation>
    </message>
    <message>
        <source>There is no application associated with the given file name extension.</source>
        <translation>Não há nenhum aplicativo associado à extensão de nome de arquivo informada.</translation>
    </message>
    <message>
        <source>File NOT Found!  Remove It from the List?</source>
        <translation>Arquivo NÃO encontrado!  Removê-lo da lista?</translation>
    </message>
    <message>
        <source>Fail to Rename File!</source>
        <translation>Falha ao renomear o arquivo!</translation>
    </message>
    <message>
        <source>Convert Selected	Shift+F3</source>
        <translation>Converter selecionados	Shift+F3</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Wav File (*.wav) (%1)</source>
        <translation>Arquivo WAV (*.wav) (%1)</translation>
    </message>
    <message>
        <source>Loading files, this may takes up to minutes, please wait...</source>
        <translation>Carregando arquivos, isso pode levar alguns minutos, aguarde...</translation>
    </message>
    <message>
        <source>Reading  </source>
        <translation>Lendo  </translation>
    </message>
    <message>
        <source>An Error Occurred While Loading Files!</source>
        <translation>Ocorreu um erro ao carregar os arquivos!</translation>
    </message>
    <message>
        <source> No file selected</source>
        <translation> Nenhum arquivo selecionado</translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Nenhum arquivo selecionado</translation>
    </message>
    <message>
        <source>%1 file(s) already in the list, not added again</source>
        <translation>%1 arquivo(s) já na lista, não adicionado(s) novamente</translation>
    </message>
    <message>
        <source>These files could not be opened and stay in the list as unusable rows:</source>
        <translation>Estes arquivos não puderam ser abertos e permanecem na lista como linhas inutilizáveis:</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add audio files to the current file list</source>
        <translation>Adicionar arquivos de áudio à lista atual</translation>
    </message>
    <message>
        <source>Convert all</source>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Convert the files in the list</source>
        <translation>Converter os arquivos da lista</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Open the option dialog</source>
        <translation>Abrir a janela de opções</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>About Quorbel</source>
        <translation>Sobre o Quorbel</translation>
    </message>
    <message>
        <source>List totals</source>
        <translation>Totais da lista</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>A file name cannot be &quot;.&quot; or &quot;..&quot;, nor hold &quot;/&quot; or a null character.</source>
        <translation>Um nome de arquivo não pode ser &quot;.&quot; ou &quot;..&quot;, nem conter &quot;/&quot; ou um caractere nulo.</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source> Automatic (Fastest &amp; Optimal Way, Recommended)</source>
        <translation> Automático (mais rápido e otimizado, recomendado)</translation>
    </message>
    <message>
        <source> Mono</source>
        <translation> Mono</translation>
    </message>
    <message>
        <source> Stereo</source>
        <translation> Estéreo</translation>
    </message>
    <message>
        <source>Stop the batch</source>
        <translation>Parar o lote</translation>
    </message>
    <message>
        <source>Skip it and go on</source>
        <translation>Ignorar e continuar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>Specify the Output Folder</source>
        <translation>Especifique a pasta de saída</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Configurações do codificador</translation>
    </message>
    <message>
        <source>Channel Mode:</source>
        <translation>Modo de canal:</translation>
    </message>
    <message>
        <source>NOTE: The Bitrate is Estimated  for Stereo 44100 Hz.</source>
        <translation>NOTA: a taxa de bits é estimada para estéreo a 44100 Hz.</translation>
    </message>
    <message>
        <source>Processing:</source>
        <translation>Processamento:</translation>
    </message>
    <message>
        <source>When a file fails:</source>
        <translation>Se um arquivo falhar:</translation>
    </message>
    <message>
        <source>Files converted at once:</source>
        <translation>Arquivos simultâneos:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sampling Frequency:</source>
        <translation>Taxa de amostragem:</translation>
    </message>
    <message>
        <source>Bits per Second:</source>
        <translation>Bits por segundo:</translation>
    </message>
    <message>
        <source> %1 Hertz</source>
        <translation> %1 Hertz</translation>
    </message>
    <message>
        <source>Automatic (one per processor)</source>
        <translation>Automático (um por processador)</translation>
    </message>
    <message>
        <source>%1 kbits per second</source>
        <translation>%1 kbits por segundo</translation>
    </message>
    <message>
        <source>With these choices the MP3 files get %1 Hz at %2 kbit/s.</source>
        <translation>Com essas opções, os arquivos MP3 terão %1 Hz a %2 kbit/s.</translation>
    </message>
    <message>
        <source>Invalidate Output Folder!</source>
        <translation>Pasta de saída inválida!</translation>
    </message>
    <message>
        <source>Reset ALL Options, Are You Sure?</source>
        <translation>Restaurar TODAS as opções, tem certeza?</translation>
    </message>
</context>
<context>
    <name>CProblemFilesBox</name>
    <message>
        <source>Files and reasons</source>
        <translation>Arquivos e motivos</translation>
    </message>
</context>
<context>
    <name>CProcessing</name>
    <message>
        <source>Processing Audio Files...</source>
        <translation>Processando arquivos de áudio...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CReportTip</name>
    <message>
        <source>Load your files by clicking the &quot;Add Files&quot; toolbar button</source>
        <translation>Carregue seus arquivos clicando no botão &quot;Adicionar&quot; da barra de ferramentas</translation>
    </message>
    <message>
        <source>Right click items in the file list, then click the floating popup menu to perform various file operations</source>
        <translation>Clique com o botão direito nos itens da lista de arquivos e depois no menu de contexto para realizar várias operações com arquivos</translation>
    </message>
    <message>
        <source>Click the column header to sort the file list</source>
        <translation>Clique no cabeçalho de uma coluna para ordenar a lista de arquivos</translation>
    </message>
    <message>
        <source>Right click the column header, then click the floating popup menu to show/hide columns</source>
        <translation>Clique com o botão direito no cabeçalho das colunas e depois no menu de contexto para mostrar/ocultar colunas</translation>
    </message>
</context>
<context>
    <name>CResizeDlg</name>
    <message>
        <source>Fail to Save!</source>
        <translation>Falha ao salvar!</translation>
    </message>
</context>
<context>
    <name>CSleepInhibitor</name>
    <message>
        <source>Converting audio files</source>
        <translation>Convertendo arquivos de áudio</translation>
    </message>
</context>
<context>
    <name>Conversion</name>
    <message>
        <source>Still waiting for the %1 thread to end</source>
        <translation>Ainda aguardando o fim da thread de %1</translation>
    </message>
    <message>
        <source>effects</source>
        <translation>efeitos</translation>
    </message>
    <message>
        <source>encoder</source>
        <translation>codificação</translation>
    </message>
    <message>
        <source>An error occurred while running the batch</source>
        <translation>Ocorreu um erro durante a execução do lote</translation>
    </message>
    <message>
        <source>The incomplete file %1 could not be removed: %2</source>
        <translation>Não foi possível remover o arquivo incompleto %1: %2</translation>
    </message>
    <message>
        <source>The incomplete file %1 was removed.</source>
        <translation>O arquivo incompleto %1 foi removido.</translation>
    </message>
    <message>
        <source>The source ended after %1 of %2</source>
        <translation>A origem terminou após %1 de %2</translation>
    </message>
    <message>
        <source>Tags not copied into %1: %2.</source>
        <translation>Tags não copiadas para %1: %2.</translation>
    </message>
    <message>
        <source>Converting %1/%2</source>
        <translation>Convertendo %1/%2</translation>
    </message>
    <message>
        <source>Fail to create folder %1 !</source>
        <translation>Falha ao criar a pasta %1!</translation>
    </message>
    <message>
        <source>Start a new converting task.</source>
        <translation>Iniciando uma nova tarefa de conversão.</translation>
    </message>
    <message>
        <source>Source:  %1.</source>
        <translation>Origem: %1.</translation>
    </message>
    <message>
        <source>Destination: %1.</source>
        <translation>Destino: %1.</translation>
    </message>
    <message>
        <source>Processing: %1.</source>
        <translation>Processamento: %1.</translation>
    </message>
    <message>
        <source>Error creating file %1: %2</source>
        <translation>Erro ao criar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Converting status: OK, with a warning.</source>
        <translation>Estado da conversão: OK, com um aviso.</translation>
    </message>
    <message>
        <source>Converting status: OK.</source>
        <translation>Estado da conversão: OK.</translation>
    </message>
    <message>
        <source>Converting status: ERROR.</source>
        <translation>Estado da conversão: ERRO.</translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1: %2</source>
        <translation>Ignorado (não pode ser convertido): %1: %2</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <translation>%1 convertido(s)</translation>
    </message>
    <message>
        <source> (%1 with a warning)</source>
        <translation> (%1 com aviso)</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 com falha</translation>
    </message>
    <message>
        <source>, %1 cancelled</source>
        <translation>, %1 cancelado(s)</translation>
    </message>
    <message>
        <source>, %1 not started</source>
        <translation>, %1 não iniciado(s)</translation>
    </message>
    <message>
        <source>, %1 skipped</source>
        <translation>, %1 ignorado(s)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>arquivo inexistente</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>not a WAV file</source>
        <translation>não é um arquivo WAV</translation>
    </message>
    <message>
        <source>cannot be opened for reading</source>
        <translation>não pode ser aberto para leitura</translation>
    </message>
    <message>
        <source>not a sound file libsndfile can read (%1)</source>
        <translation>não é um arquivo de som que a libsndfile consiga ler (%1)</translation>
    </message>
    <message>
        <source>no channels</source>
        <translation>nenhum canal</translation>
    </message>
    <message>
        <source>a sampling rate of 0 Hz</source>
        <translation>taxa de amostragem de 0 Hz</translation>
    </message>
    <message>
        <source>no audio frames</source>
        <translation>nenhum quadro de áudio</translation>
    </message>
    <message>
        <source>the source&apos;s tags cannot be read</source>
        <translation>as tags da origem não podem ser lidas</translation>
    </message>
    <message>
        <source>An error occurred while decoding %1</source>
        <translation>Ocorreu um erro ao decodificar %1</translation>
    </message>
    <message>
        <source>File Error: %1</source>
        <translation>Erro de arquivo: %1</translation>
    </message>
    <message>
        <source>An error occurred while processing audio data</source>
        <translation>Ocorreu um erro ao processar os dados de áudio</translation>
    </message>
    <message>
        <source>An error occurred while encoding %1</source>
        <translation>Ocorreu um erro ao codificar %1</translation>
    </message>
    <message>
        <source>Error loading lame_enc.dll</source>
        <translation>Erro ao carregar lame_enc.dll</translation>
    </message>
    <message>
        <source>Error Loading Lame_enc.dll</source>
        <translation>Erro ao carregar Lame_enc.dll</translation>
    </message>
    <message>
        <source>Unable to get LAME interfaces</source>
        <translation>Não foi possível obter as interfaces do LAME</translation>
    </message>
    <message>
        <source>Unable to Get LAME Interfaces</source>
        <translation>Não foi possível obter as interfaces do LAME</translation>
    </message>
    <message>
        <source>Error opening encoding stream (%1)</source>
        <translation>Erro ao abrir o fluxo de codificação (%1)</translation>
    </message>
    <message>
        <source>The MP3 gets %1 Hz at %2 kbit/s instead of the chosen %3 Hz at %4 kbit/s</source>
        <translation>O MP3 terá %1 Hz a %2 kbit/s em vez dos %3 Hz a %4 kbit/s escolhidos</translation>
    </message>
    <message>
        <source>Output file write error: %1</source>
        <translation>Erro de gravação no arquivo de saída: %1</translation>
    </message>
    <message>
        <source>Output file write error</source>
        <translation>Erro de gravação no arquivo de saída</translation>
    </message>
    <message>
        <source>beEncodeChunk() failed (%1)</source>
        <translation>beEncodeChunk() falhou (%1)</translation>
    </message>
    <message>
        <source>beExitStream failed (%1)</source>
        <translation>beExitStream falhou (%1)</translation>
    </message>
    <message>
        <source>Error : could not open file : %1</source>
        <translation>Erro: não foi possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>Error : the file has changed since it was listed : %1</source>
        <translation>Erro: o arquivo foi alterado desde que foi listado: %1</translation>
    </message>
    <message>
        <source>Nothing has moved for 10 seconds: the conversion is stopped</source>
        <translation>Nada avançou por 10 segundos: a conversão foi interrompida</translation>
    </message>
    <message>
        <source>Time elapsed %1 secs, speed %2x.</source>
        <translation>Tempo decorrido %1 s, velocidade %2x.</translation>
    </message>
    <message>
        <source>Total time elapsed %1 secs, overall speed %2x.</source>
        <translation>Tempo total decorrido %1 s, velocidade geral %2x.</translation>
    </message>
    <message>
        <source>%1 is no longer the file this conversion wrote: it is left as it is.</source>
        <translation>%1 não é mais o arquivo que esta conversão gravou: ele fica como está.</translation>
    </message>
    <message>
        <source>No Info tag: the encoder module can tag a file only while one file converts at a time.</source>
        <translation>Sem tag Info: o módulo codificador só consegue marcar um arquivo quando um arquivo é convertido por vez.</translation>
    </message>
    <message>
        <source>Source read error: %1</source>
        <translation>Erro de leitura da origem: %1</translation>
    </message>
</context>
<context>
    <name>FileList</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size(MB)</source>
        <translation>Tam.(MB)</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Modificado em</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>1 (Mono)</source>
        <translation>1 (Mono)</translation>
    </message>
    <message>
        <source>2 (Stereo)</source>
        <translation>2 (Estéreo)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Converted: %1</source>
        <translation>Convertido: %1</translation>
    </message>
    <message>
        <source>Converted into %1</source>
        <translation>Convertido em %1</translation>
    </message>
    <message>
        <source>Converted with a warning: %1</source>
        <translation>Convertido com um aviso: %1</translation>
    </message>
    <message>
        <source>Converted into %1, with a warning: %2</source>
        <translation>Convertido em %1, com um aviso: %2</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Cancelled before any sound was written</source>
        <translation>Cancelado antes de qualquer som ser gravado</translation>
    </message>
    <message>
        <source>Cancelled; the part converted so far stays, tagged, in %1</source>
        <translation>Cancelado; a parte convertida até agora permanece, com tags, em %1</translation>
    </message>
    <message>
        <source>Cancelled, part kept: %1</source>
        <translation>Cancelado, parte mantida: %1</translation>
    </message>
    <message>
        <source>Not started</source>
        <translation>Não iniciado</translation>
    </message>
    <message>
        <source>The batch ended before this file was started</source>
        <translation>O lote terminou antes de este arquivo ser iniciado</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorado: %1</translation>
    </message>
    <message>
        <source>Skipped (cannot be converted): %1</source>
        <translation>Ignorado (não pode ser convertido): %1</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message>
        <source>%1 file(s)   %2 MB   </source>
        <translation>%1 arquivo(s)   %2 MB   </translation>
    </message>
    <message>
        <source>No file selected</source>
        <translation>Nenhum arquivo selecionado</translation>
    </message>
    <message>
        <source>%1 file(s) selected, %2 MB   </source>
        <translation>%1 arquivo(s) selecionado(s), %2 MB   </translation>
    </message>
    <message>
        <source>Finishing: %1</source>
        <translation>Finalizando: %1</translation>
    </message>
    <message>
        <source>The batch has stopped; %1 is still being closed and tagged</source>
        <translation>O lote parou; %1 ainda está sendo fechado e marcado</translation>
    </message>
</context>
<context>
    <name>QuitWait</name>
    <message>
        <source>Closing and tagging the files in flight before Quorbel ends. Files left: %1</source>
        <translation>Fechando e marcando os arquivos em andamento antes de o Quorbel terminar. Arquivos restantes: %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Fail to create folder %1 !!</source>
        <translation>Falha ao criar a pasta %1!!</translation>
    </message>
    <message>
        <source>An Error Occurred while loading settings!</source>
        <translation>Ocorreu um erro ao carregar as configurações!</translation>
    </message>
    <message>
        <source>An error occurred while saving settings!</source>
        <translation>Ocorreu um erro ao salvar as configurações!</translation>
    </message>
    <message>
        <source>Full quality</source>
        <translation>Qualidade total</translation>
    </message>
    <message>
        <source>Voice (100 Hz – 7 kHz)</source>
        <translation>Voz (100 Hz – 7 kHz)</translation>
    </message>
    <message>
        <source>CBR %1 kbps; %2 Hz;</source>
        <translation>CBR %1 kbps; %2 Hz;</translation>
    </message>
    <message>
        <source>CBR %1 kbps; Automatic Frequency;</source>
        <translation>CBR %1 kbps; Frequência automática;</translation>
    </message>
    <message>
        <source> Automatic Channel;</source>
        <translation> Canal automático;</translation>
    </message>
    <message>
        <source> Mono;</source>
        <translation> Mono;</translation>
    </message>
    <message>
        <source> Stereo;</source>
        <translation> Estéreo;</translation>
    </message>
</context>
</TS>
