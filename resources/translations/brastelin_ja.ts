<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ColourWords</name>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>濃いグレー</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>薄いグレー</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>茶</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>PNG picture</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (vectors, for large prints)</source>
        <translation>SVG 画像 (ベクター、大判印刷用)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>Parts list (CSV)</source>
        <translation>部品リスト (CSV)</translation>
    </message>
    <message>
        <source>Parts lists (*.csv)</source>
        <translation>部品リスト (*.csv)</translation>
    </message>
    <message>
        <source>Build sheets (PDF)</source>
        <translation>組み立て図 (PDF)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>Wanted list (BrickLink XML)</source>
        <translation>ウォンテッドリスト (BrickLink XML)</translation>
    </message>
    <message>
        <source>BrickLink wanted lists (*.xml)</source>
        <translation>BrickLink ウォンテッドリスト (*.xml)</translation>
    </message>
    <message>
        <source>Model (LDraw)</source>
        <translation>モデル (LDraw)</translation>
    </message>
    <message>
        <source>LDraw models (*.ldr)</source>
        <translation>LDraw モデル (*.ldr)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brastelin Help</source>
        <translation>Brastelin ヘルプ</translation>
    </message>
    <message>
        <source>This help is available in English only.</source>
        <translation>このヘルプは英語版のみです。</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; was not found. Reinstalling the program restores it.</source>
        <translation>ヘルプ文書「%1」が見つかりません。プログラムを再インストールすると復元されます。</translation>
    </message>
</context>
<context>
    <name>LanguageText</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>新しいフォルダー名</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Please specify folder name:</source>
        <translation>フォルダー名を指定してください:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Make new folder</source>
        <translation>新しいフォルダーの作成</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Download filename</source>
        <translation>ダウンロード ファイル名</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>お使いのバージョン</translation>
    </message>
    <message>
        <source>Version on the web</source>
        <translation>Web 上のバージョン</translation>
    </message>
    <message>
        <source>We recommend to download the update.</source>
        <translation>更新版のダウンロードをお勧めします。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>終了 </translation>
    </message>
    <message>
        <source>Download information</source>
        <translation>ダウンロード情報</translation>
    </message>
    <message>
        <source>Checking the web for a newer version</source>
        <translation>新しいバージョンを Web で確認しています</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>お使いのバージョンは最新です。</translation>
    </message>
    <message>
        <source>No need to download.</source>
        <translation>ダウンロードの必要はありません。</translation>
    </message>
    <message>
        <source>There is a newer version available.</source>
        <translation>新しいバージョンがあります。</translation>
    </message>
    <message>
        <source>Download completed.</source>
        <translation>ダウンロードが完了しました。</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>ファイルをダウンロードしています</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PaintingAdvice</name>
    <message>
        <source>Lower Grid size to %1 or less.</source>
        <translation>グリッド間隔を %1 以下にしてください。</translation>
    </message>
    <message>
        <source>Lower Pen width to %1 or less.</source>
        <translation>ペン幅を %1 以下にしてください。</translation>
    </message>
    <message>
        <source>Lower Grid size to 4 and Pen width to %1 or less.</source>
        <translation>グリッド間隔を 4 に、ペン幅を %1 以下にしてください。</translation>
    </message>
    <message>
        <source>Make the painting larger.</source>
        <translation>絵を大きくしてください。</translation>
    </message>
    <message>
        <source>a %1 x %2 painting</source>
        <translation>%1 x %2 の絵</translation>
    </message>
    <message>
        <source>No new painting: %1 has no room for two columns and two rows with Grid size %2 and Pen width %3. </source>
        <translation>新しい絵を作成できません: グリッド間隔 %2、ペン幅 %3 では、%1 に 2 列 2 行を収める余地がありません。 </translation>
    </message>
    <message>
        <source>One rectangle: %1 has no room for a line on Grid size %2 with Pen width %3. </source>
        <translation>長方形が 1 つだけです: グリッド間隔 %2、ペン幅 %3 では、%1 に線を引く余地がありません。 </translation>
    </message>
    <message>
        <source>One rectangle: &quot; Merge areas&quot; joined every area. Uncheck it for more.</source>
        <translation>長方形が 1 つだけです: 「領域を結合」ですべての領域が結合されました。オフにすると領域が増えます。</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Every area is black, which takes what the red, blue, yellow and white shares leave: raise them.</source>
        <translation>すべての領域が黒です。黒は赤、青、黄、白の割合の残りを占めます。これらの割合を上げてください。</translation>
    </message>
    <message>
        <source>Every area is %1: lower its share or raise the others.</source>
        <translation>すべての領域が%1です。その色の割合を下げるか、ほかの色の割合を上げてください。</translation>
    </message>
</context>
<context>
    <name>PaletteRole</name>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>線の色</translation>
    </message>
</context>
<context>
    <name>ParameterControls</name>
    <message>
        <source>Red share</source>
        <translation>赤の割合</translation>
    </message>
    <message>
        <source>Share of the surface painted red, in percent</source>
        <translation>赤で塗る面積の割合 (パーセント)</translation>
    </message>
    <message>
        <source>Blue share</source>
        <translation>青の割合</translation>
    </message>
    <message>
        <source>Share of the surface painted blue, in percent</source>
        <translation>青で塗る面積の割合 (パーセント)</translation>
    </message>
    <message>
        <source>Yellow share</source>
        <translation>黄の割合</translation>
    </message>
    <message>
        <source>Share of the surface painted yellow, in percent</source>
        <translation>黄で塗る面積の割合 (パーセント)</translation>
    </message>
    <message>
        <source>White share</source>
        <translation>白の割合</translation>
    </message>
    <message>
        <source>Share of the surface left white, in percent</source>
        <translation>白のまま残す面積の割合 (パーセント)</translation>
    </message>
    <message>
        <source>Black share</source>
        <translation>黒の割合</translation>
    </message>
    <message>
        <source>Black takes the areas the other four shares leave</source>
        <translation>黒は、ほかの 4 色の割合が残した領域を占めます</translation>
    </message>
    <message>
        <source>Baseplates across</source>
        <translation>横の基礎板数</translation>
    </message>
    <message>
        <source>Baseplates side by side</source>
        <translation>横に並べる基礎板の数</translation>
    </message>
    <message>
        <source>Baseplates down</source>
        <translation>縦の基礎板数</translation>
    </message>
    <message>
        <source>Baseplates one above the other</source>
        <translation>縦に並べる基礎板の数</translation>
    </message>
    <message>
        <source>Magnetic grid of data points</source>
        <translation>点を吸着させるグリッド</translation>
    </message>
    <message>
        <source>Minimim area in % of total that can be coloured</source>
        <translation>色を塗れる領域の最小面積 (全体に対する %)</translation>
    </message>
    <message>
        <source>Line thickness in pixels</source>
        <translation>線の太さ (ピクセル)</translation>
    </message>
    <message>
        <source>Maximum ratio of width/length (and length/width) to allow a division</source>
        <translation>分割を許す幅/長さ (および長さ/幅) の最大比</translation>
    </message>
    <message>
        <source>Number of nested iterations for the artwork lines</source>
        <translation>作品の線を引く入れ子の繰り返し回数</translation>
    </message>
    <message>
        <source>Division ratio of left and right part (and upper vs. lower)</source>
        <translation>左右 (および上下) の部分の分割比</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>幅 (ピクセル)</translation>
    </message>
    <message>
        <source>Width of the painting in pixels</source>
        <translation>絵の幅 (ピクセル)</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>高さ (ピクセル)</translation>
    </message>
    <message>
        <source>Height of the painting in pixels</source>
        <translation>絵の高さ (ピクセル)</translation>
    </message>
    <message>
        <source> Automatic at start</source>
        <translation> 起動時に自動作成</translation>
    </message>
    <message>
        <source>Create a painting when the program starts</source>
        <translation>プログラムの起動時に絵を作成します</translation>
    </message>
    <message>
        <source> Automatic refresh</source>
        <translation> 自動更新</translation>
    </message>
    <message>
        <source>Paint anew whenever a parameter changes</source>
        <translation>パラメーターが変わるたびに描き直します</translation>
    </message>
    <message>
        <source> Merge areas</source>
        <translation> 領域を結合</translation>
    </message>
    <message>
        <source>Join neighbouring areas that line up before colouring</source>
        <translation>色を塗る前に、端のそろった隣り合う領域を結合します</translation>
    </message>
    <message>
        <source> Save settings at exit</source>
        <translation> 終了時に設定を保存</translation>
    </message>
    <message>
        <source>Keep these settings for the next start</source>
        <translation>次回の起動時もこの設定を使います</translation>
    </message>
    <message>
        <source> Randomise at start</source>
        <translation> 起動時にランダム化</translation>
    </message>
    <message>
        <source> Start with default settings</source>
        <translation> 既定の設定で起動</translation>
    </message>
    <message>
        <source>Start from the defaults section of the settings file</source>
        <translation>設定ファイルの既定値セクションから始めます</translation>
    </message>
    <message>
        <source> Draw edge line</source>
        <translation> 外枠の線を描く</translation>
    </message>
    <message>
        <source>Keep the line around the painting&apos;s edge</source>
        <translation>絵の周囲の線を残します</translation>
    </message>
    <message>
        <source> Cut to grid</source>
        <translation> グリッドで分割</translation>
    </message>
    <message>
        <source>Cuts on the Post-process page snap to the grid</source>
        <translation>「後処理」ページでの分割をグリッドに合わせます</translation>
    </message>
    <message>
        <source> Keep layout</source>
        <translation> レイアウトを保持</translation>
    </message>
    <message>
        <source>A changed parameter makes the painting again from its seed, so the layout stays as far as the parameters allow</source>
        <translation>パラメーターを変えると同じシードから絵を作り直すので、パラメーターが許す限りレイアウトが保たれます</translation>
    </message>
    <message>
        <source>A new seed for the first painting of every start; off, every start makes the same series of paintings</source>
        <translation>起動のたびに最初の絵に新しいシードを使います。オフにすると、毎回同じ順序で同じ絵が作成されます</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save file</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>studs</source>
        <translation>ポッチ</translation>
    </message>
    <message>
        <source>pegs</source>
        <translation>ペグ</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, no baseplate chosen</source>
        <translation>%1 x %2 ピクセル、基礎板なし</translation>
    </message>
    <message>
        <source>%1 x %2 %3 on %4 x %5 baseplates of %6 x %7 %3</source>
        <translation>%1 x %2 %3 (%6 x %7 %3 の基礎板 %4 x %5 枚)</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Studs</source>
        <translation>ポッチ</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>ペグ</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>プレート</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Baseplate</source>
        <translation>基礎板</translation>
    </message>
    <message>
        <source>%1: row %2, column %3</source>
        <translation>%1: %2 行 %3 列</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>プレート</translation>
    </message>
    <message>
        <source>The painting has edits that were not saved.</source>
        <translation>絵に保存されていない編集があります。</translation>
    </message>
    <message>
        <source>Save them as a project before Brastelin closes? Discarded, they are gone.</source>
        <translation>Brastelin を終了する前に、プロジェクトとして保存しますか? 破棄すると編集内容は失われます。</translation>
    </message>
    <message>
        <source>Save project…</source>
        <translation>プロジェクトを保存…</translation>
    </message>
    <message>
        <source>Writing build sheets…</source>
        <translation>組み立て図を書き出しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Build sheets</source>
        <translation>組み立て図</translation>
    </message>
    <message>
        <source>Grid size: %1</source>
        <translation>グリッド間隔: %1</translation>
    </message>
    <message>
        <source>Area: %1%</source>
        <translation>最小面積: %1%</translation>
    </message>
    <message>
        <source>Pen width: %1</source>
        <translation>ペン幅: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>比率: %1</translation>
    </message>
    <message>
        <source>Surface: %1%</source>
        <translation>最大面積: %1%</translation>
    </message>
    <message>
        <source>Depth: %1</source>
        <translation>深さ: %1</translation>
    </message>
    <message>
        <source>Division: %1</source>
        <translation>分割比: %1</translation>
    </message>
    <message>
        <source>new painting</source>
        <translation>新しい絵</translation>
    </message>
    <message>
        <source>new colours</source>
        <translation>新しい配色</translation>
    </message>
    <message>
        <source>project read</source>
        <translation>プロジェクトの読み込み</translation>
    </message>
    <message>
        <source>recolour</source>
        <translation>塗り替え</translation>
    </message>
    <message>
        <source>merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>分割</translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation>更新サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Refused: the address is not secure.</source>
        <translation>拒否しました: アドレスが安全ではありません。</translation>
    </message>
    <message>
        <source>Refused: too many redirections.</source>
        <translation>拒否しました: リダイレクトが多すぎます。</translation>
    </message>
    <message>
        <source>The update page is not valid.</source>
        <translation>更新ページが正しくありません。</translation>
    </message>
    <message>
        <source>The update page gives no version.</source>
        <translation>更新ページにバージョンが記載されていません。</translation>
    </message>
    <message>
        <source>The update page offers another product.</source>
        <translation>更新ページは別の製品のものです。</translation>
    </message>
    <message>
        <source>No newer version to download.</source>
        <translation>ダウンロードできる新しいバージョンはありません。</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>サーバーが応答しなくなりました。</translation>
    </message>
    <message>
        <source>The download is too slow.</source>
        <translation>ダウンロードが遅すぎます。</translation>
    </message>
    <message>
        <source>Download refused: file too large.</source>
        <translation>ダウンロードを拒否しました: ファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>Download refused: bad signature.</source>
        <translation>ダウンロードを拒否しました: 署名が正しくありません。</translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation>ダウンロードしたファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Licence: proprietary, all rights reserved; you may install and use it.</source>
        <translation>ライセンス: プロプライエタリ、無断転載を禁じます。インストールして使用することができます。</translation>
    </message>
    <message>
        <source>Runs on Qt %1.</source>
        <translation>Qt %1 で動作しています。</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Qt について</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>brastelin::Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>brastelin::BrickColourTable</name>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Brick colour (BrickLink / LDraw)</source>
        <translation>ブロックの色 (BrickLink / LDraw)</translation>
    </message>
    <message>
        <source>Nearest: %1</source>
        <translation>最も近い色: %1</translation>
    </message>
</context>
<context>
    <name>brastelin::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Choose a baseplate on the Quick size panel for build sheets</source>
        <translation>組み立て図を作るには、「クイックサイズ」パネルで基礎板を選んでください</translation>
    </message>
    <message>
        <source>Choose a stud baseplate on the Quick size panel to build with plates</source>
        <translation>プレートで組み立てるには、「クイックサイズ」パネルでポッチの基礎板を選んでください</translation>
    </message>
    <message>
        <source>Include the baseplates</source>
        <translation>基礎板を含める</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Brick colours</source>
        <translation>ブロックの色</translation>
    </message>
</context>
<context>
    <name>brastelin::ImageView</name>
    <message>
        <source>No painting yet</source>
        <translation>まだ絵がありません</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, zoom %3%</source>
        <translation>%1 x %2 ピクセル、ズーム %3%</translation>
    </message>
</context>
<context>
    <name>brastelin::PartsTable</name>
    <message>
        <source>Colours</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Per baseplate</source>
        <translation>基礎板ごと</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>プレート</translation>
    </message>
</context>
<context>
    <name>brastelin::SelectSkinDlg</name>
    <message>
        <source>  Result  </source>
        <translation>  結果  </translation>
    </message>
    <message>
        <source>  Post-process  </source>
        <translation>  後処理  </translation>
    </message>
    <message>
        <source> Shape settings </source>
        <translation> 形状の設定 </translation>
    </message>
    <message>
        <source> Painting type 1</source>
        <translation> 絵のタイプ 1</translation>
    </message>
    <message>
        <source>Grid size: 40</source>
        <translation>グリッド間隔: 40</translation>
    </message>
    <message>
        <source> Automatic refresh</source>
        <translation> 自動更新</translation>
    </message>
    <message>
        <source>Stud baseplate 32 x 32</source>
        <translation>ポッチ基礎板 32 x 32</translation>
    </message>
    <message>
        <source>Create painting</source>
        <translation>絵を作成</translation>
    </message>
    <message>
        <source>Creates a new painting</source>
        <translation>新しい絵を作成します</translation>
    </message>
    <message>
        <source>Preview of the skin</source>
        <translation>スキンのプレビュー</translation>
    </message>
    <message>
        <source>Select skin</source>
        <translation>スキンの選択</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>スキン</translation>
    </message>
</context>
<context>
    <name>brastelin::Swatch</name>
    <message>
        <source>%1: %2</source>
        <comment>purpose: colour</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>brastelin::TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>エクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>ビットマップ ファイル (*.bmp)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>画像を %1 に保存しました</translation>
    </message>
    <message>
        <source>There is no painting to export yet: create one first.</source>
        <translation>エクスポートする絵がまだありません。先に絵を作成してください。</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>The language of the program from its next start</source>
        <translation>次回の起動時から使うプログラムの言語</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>The new language takes effect at the next start.</source>
        <translation>新しい言語は次回の起動時から有効になります。</translation>
    </message>
    <message>
        <source>  Result  </source>
        <translation>  結果  </translation>
    </message>
    <message>
        <source>  Post-process  </source>
        <translation>  後処理  </translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  オプション  </translation>
    </message>
    <message>
        <source>  Invisible  </source>
        <translation>  非表示  </translation>
    </message>
    <message>
        <source>Corrected for pen width: %1 x %2</source>
        <translation>ペン幅で補正後: %1 x %2</translation>
    </message>
    <message>
        <source> Recolour</source>
        <translation> 塗り替え</translation>
    </message>
    <message>
        <source> Merge</source>
        <translation> 結合</translation>
    </message>
    <message>
        <source> Cut</source>
        <translation> 分割</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Position: %1, %2</source>
        <translation>位置: %1, %2</translation>
    </message>
    <message>
        <source>Nothing changed: that point lies on a line or outside the painting; point inside an area.</source>
        <translation>変更はありません: その点は線上か絵の外にあります。領域の内側を指してください。</translation>
    </message>
    <message>
        <source>Nothing changed: the area has that colour already.</source>
        <translation>変更はありません: この領域はすでにその色です。</translation>
    </message>
    <message>
        <source>No merge: press in one area and release in the neighbour to join it to.</source>
        <translation>結合しませんでした: 一方の領域でボタンを押し、結合する隣の領域で離してください。</translation>
    </message>
    <message>
        <source>No merge: the two areas do not share a whole side, so they would not make one rectangle.</source>
        <translation>結合しませんでした: 2 つの領域は辺全体で接していないため、1 つの長方形になりません。</translation>
    </message>
    <message>
        <source>No merge: the area has no colour yet.</source>
        <translation>結合しませんでした: この領域にはまだ色がありません。</translation>
    </message>
    <message>
        <source>No cut: the painting already holds %1 areas, the most it can.</source>
        <translation>分割しませんでした: 絵の領域はすでに上限の %1 個です。</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>元に戻しました: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>やり直しました: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1を元に戻す</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>元に戻す操作はありません</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1をやり直す</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>やり直す操作はありません</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>プロジェクト(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Read…</source>
        <translation>読み込み(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>既定値(&amp;D)</translation>
    </message>
    <message>
        <source>Project files (*.xml)</source>
        <translation>プロジェクト ファイル (*.xml)</translation>
    </message>
    <message>
        <source>Project saved as %1</source>
        <translation>プロジェクトを %1 に保存しました</translation>
    </message>
    <message>
        <source>Project read from %1</source>
        <translation>プロジェクトを %1 から読み込みました</translation>
    </message>
    <message>
        <source>No baseplate</source>
        <translation>基礎板なし</translation>
    </message>
    <message>
        <source>%1 x %2 studs</source>
        <translation>%1 x %2 ポッチ</translation>
    </message>
    <message>
        <source>%1 x %2 pegs</source>
        <translation>%1 x %2 ペグ</translation>
    </message>
    <message>
        <source>Baseplate:</source>
        <translation>基礎板:</translation>
    </message>
    <message>
        <source>Hor x Ver:</source>
        <translation>横 x 縦:</translation>
    </message>
    <message>
        <source>Set color</source>
        <translation>色の設定</translation>
    </message>
    <message>
        <source> Type 1</source>
        <translation> タイプ 1</translation>
    </message>
    <message>
        <source> Type 2</source>
        <translation> タイプ 2</translation>
    </message>
    <message>
        <source>Create painting</source>
        <translation>絵を作成</translation>
    </message>
    <message>
        <source>Quick size</source>
        <translation>クイックサイズ</translation>
    </message>
    <message>
        <source>Shape settings</source>
        <translation>形状の設定</translation>
    </message>
    <message>
        <source>Manual size</source>
        <translation>手動サイズ</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>全般オプション</translation>
    </message>
    <message>
        <source>Size: %1 x %2 pixels</source>
        <translation>サイズ: %1 x %2 ピクセル</translation>
    </message>
    <message>
        <source>There is nothing to save yet: create a painting first.</source>
        <translation>保存するものがまだありません。先に絵を作成してください。</translation>
    </message>
    <message>
        <source>Divide and colour a new painting (F5 or Ctrl+Return)</source>
        <translation>新しい絵を分割して色を塗ります (F5 または Ctrl+Return)</translation>
    </message>
    <message>
        <source>Painting size as a number of stud or peg baseplates</source>
        <translation>ポッチまたはペグの基礎板の枚数で決める絵のサイズ</translation>
    </message>
    <message>
        <source>Painting type, grid, pen width and how the canvas is divided</source>
        <translation>絵のタイプ、グリッド、ペン幅、キャンバスの分割方法</translation>
    </message>
    <message>
        <source>Painting size in pixels</source>
        <translation>ピクセル単位の絵のサイズ</translation>
    </message>
    <message>
        <source>Start-up, refresh and edge options, and the line colour</source>
        <translation>起動、更新、外枠のオプションと線の色</translation>
    </message>
    <message>
        <source>The painting. Drag to move it; Ctrl and the wheel zoom about the mouse</source>
        <translation>絵です。ドラッグすると移動し、Ctrl キーを押しながらホイールを回すとマウス位置を中心にズームします</translation>
    </message>
    <message>
        <source>Sum of the colour shares; it should be 100%</source>
        <translation>色の割合の合計 (100% にしてください)</translation>
    </message>
    <message>
        <source>Recolour in red</source>
        <translation>赤に塗り替え</translation>
    </message>
    <message>
        <source>Recolour in blue</source>
        <translation>青に塗り替え</translation>
    </message>
    <message>
        <source>Recolour in yellow</source>
        <translation>黄に塗り替え</translation>
    </message>
    <message>
        <source>Recolour in white</source>
        <translation>白に塗り替え</translation>
    </message>
    <message>
        <source>Recolour in black</source>
        <translation>黒に塗り替え</translation>
    </message>
    <message>
        <source>Show the edited painting on the Result page and put it on the clipboard (Ctrl+C)</source>
        <translation>編集した絵を「結果」ページに表示し、クリップボードにコピーします (Ctrl+C)</translation>
    </message>
    <message>
        <source>Baseplate: one pixel per stud or peg</source>
        <translation>基礎板: ポッチまたはペグ 1 つを 1 ピクセルとします</translation>
    </message>
    <message>
        <source>Four-way division, nested to the depth you choose</source>
        <translation>4 分割を、選んだ深さまで入れ子で繰り返します</translation>
    </message>
    <message>
        <source>Irregular grid with fused blocks of cells</source>
        <translation>セルがまとまってブロックになった不規則なグリッド</translation>
    </message>
    <message>
        <source>Click to choose the colour painted here</source>
        <translation>クリックして、ここで塗る色を選びます</translation>
    </message>
    <message>
        <source>Line colour: click to choose it</source>
        <translation>線の色: クリックして選びます</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Skin…</source>
        <translation>スキン(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>更新の確認(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Zerp Brastelin</source>
        <translation>Zerp Brastelin(&amp;Z)</translation>
    </message>
    <message>
        <source>About Brastelin</source>
        <translation>Brastelin のバージョン情報</translation>
    </message>
    <message>
        <source> Brastelin web-update </source>
        <translation> Brastelin Web 更新 </translation>
    </message>
    <message>
        <source>Zipped files (*.zip)</source>
        <translation>ZIP ファイル (*.zip)</translation>
    </message>
    <message>
        <source>Zerp Brastelin is the painter who lives in this program. Give him a canvas, a grid and a few colour shares, and he divides the canvas by straight black lines into rectangles, fills some of them with red, blue, yellow or black and leaves the rest white. He works fast, never tires, and never paints the same picture twice.</source>
        <translation>Zerp Brastelin は、このプログラムに住む画家です。キャンバスとグリッド、いくつかの色の割合を渡すと、キャンバスをまっすぐな黒い線で長方形に分け、その一部を赤、青、黄、黒で塗り、残りを白のまま残します。仕事が速く、疲れを知らず、同じ絵を二度描くことはありません。</translation>
    </message>
    <message>
        <source>Export stopped: %1 was not written</source>
        <translation>エクスポートを中止しました: %1 は書き込まれていません</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 にエクスポートしました</translation>
    </message>
    <message>
        <source>No area beyond this one that way.</source>
        <translation>その方向にはこれ以上領域がありません。</translation>
    </message>
    <message>
        <source>No merge: there is no area beside this one that way.</source>
        <translation>結合しませんでした: その方向に隣り合う領域がありません。</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>Area with the focus: %1; %2 x %3 pixels at %4, %5</source>
        <translation>フォーカスのある領域: %1、%2 x %3 ピクセル、位置 %4, %5</translation>
    </message>
    <message>
        <source>Recent &amp;projects</source>
        <translation>最近のプロジェクト(&amp;P)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The seed of the painting: the same seed with the same parameters makes the same painting. Type one and press Enter to make its painting</source>
        <translation>絵のシードです。同じシードと同じパラメーターからは同じ絵ができます。シードを入力して Enter キーを押すと、その絵を作成します</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to %1: type one and press Enter to make its painting.</source>
        <translation>シードは 0 から %1 までの整数です。入力して Enter キーを押すと、その絵を作成します。</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>シード: %1</translation>
    </message>
    <message>
        <source>The project %1 is no longer there; it has been taken off the list of recent projects.</source>
        <translation>プロジェクト %1 が見つからないため、最近のプロジェクトの一覧から削除しました。</translation>
    </message>
    <message>
        <source>The painting shown is still %1 x %2 pixels; Create painting makes the new size, %3 x %4.</source>
        <translation>表示中の絵はまだ %1 x %2 ピクセルです。「絵を作成」で新しいサイズ %3 x %4 になります。</translation>
    </message>
    <message>
        <source>Click an area to recolour or cut it; drag from one area to a neighbour to merge them. Drag with the middle button to move the painting; Ctrl and the wheel zoom about the mouse.
From the keyboard: the arrow keys move between areas, 1 to 5 recolour (red, blue, yellow, white, black), Shift+arrow merges with the area that way, C cuts across and Shift+C down; Ctrl+Z undoes</source>
        <translation>領域をクリックすると塗り替えまたは分割し、領域から隣の領域へドラッグすると結合します。中ボタンでドラッグすると絵が移動し、Ctrl キーを押しながらホイールを回すとマウス位置を中心にズームします。
キーボード: 矢印キーで領域間を移動、1～5 キーで塗り替え (赤、青、黄、白、黒)、Shift+矢印キーでその方向の領域と結合、C キーで横線、Shift+C キーで縦線で分割、Ctrl+Z で元に戻します</translation>
    </message>
    <message>
        <source>A click paints the area in the chosen colour; keys 1 to 5 in the painting do too</source>
        <translation>クリックすると、領域を選んだ色で塗ります。絵の上で 1～5 キーを押しても同じです</translation>
    </message>
    <message>
        <source>Drag from an area to a neighbour along a whole side to join them; Shift+arrow in the painting does too</source>
        <translation>領域から辺全体で接する隣の領域へドラッグすると結合します。絵の上で Shift+矢印キーを押しても同じです</translation>
    </message>
    <message>
        <source>A click cuts the area across; with Ctrl held, down. C and Shift+C in the painting do too</source>
        <translation>クリックすると領域を横線で分割し、Ctrl キーを押しながらだと縦線で分割します。絵の上で C キー、Shift+C キーを押しても同じです</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>絵</translation>
    </message>
    <message>
        <source>Painting to edit</source>
        <translation>編集する絵</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Colour of the red share</source>
        <translation>赤の割合の色</translation>
    </message>
    <message>
        <source>Colour of the blue share</source>
        <translation>青の割合の色</translation>
    </message>
    <message>
        <source>Colour of the yellow share</source>
        <translation>黄の割合の色</translation>
    </message>
    <message>
        <source>Colour of the white share</source>
        <translation>白の割合の色</translation>
    </message>
    <message>
        <source>Colour of the black share</source>
        <translation>黒の割合の色</translation>
    </message>
    <message>
        <source>&amp;Variations…</source>
        <translation>バリエーション(&amp;V)…</translation>
    </message>
    <message>
        <source> General options and settings</source>
        <translation> 全般オプションと設定</translation>
    </message>
    <message>
        <source> Painting size in pixels</source>
        <translation> ピクセル単位の絵のサイズ</translation>
    </message>
    <message>
        <source> LEGO and bead baseplates</source>
        <translation> LEGO・ビーズ用の基礎板</translation>
    </message>
    <message>
        <source> Painting types and size parameters</source>
        <translation> 絵のタイプとサイズのパラメーター</translation>
    </message>
</context>
<context>
    <name>brastelin::UpdateClient</name>
    <message>
        <source>No data for %1 seconds.</source>
        <translation>%1 秒間データを受信していません。</translation>
    </message>
    <message>
        <source>The update page was not read within %1 seconds.</source>
        <translation>更新ページを %1 秒以内に読み込めませんでした。</translation>
    </message>
    <message>
        <source>Not https: %1</source>
        <translation>https ではありません: %1</translation>
    </message>
    <message>
        <source>More than %1 redirections, the last to %2</source>
        <translation>リダイレクトが %1 回を超えました (最後のリダイレクト先: %2)</translation>
    </message>
    <message>
        <source>%1 bytes in %2 seconds; at least %3 bytes a second are needed.</source>
        <translation>%2 秒間で %1 バイトでした。毎秒 %3 バイト以上が必要です。</translation>
    </message>
    <message>
        <source>The server answered %1 %2</source>
        <translation>サーバーの応答: %1 %2</translation>
    </message>
    <message>
        <source>%1 without the address to go to.</source>
        <translation>%1 (移動先のアドレスがありません)。</translation>
    </message>
    <message>
        <source>The page gives no product name.</source>
        <translation>ページに製品名が記載されていません。</translation>
    </message>
    <message>
        <source>The page gives no version.</source>
        <translation>ページにバージョンが記載されていません。</translation>
    </message>
    <message>
        <source>It offers &quot;%1&quot;, not %2.</source>
        <translation>提供されているのは %2 ではなく「%1」です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version number.</source>
        <translation>「%1」はバージョン番号ではありません。</translation>
    </message>
    <message>
        <source>The web offers no version newer than %1.</source>
        <translation>Web 上に %1 より新しいバージョンはありません。</translation>
    </message>
    <message>
        <source>The page names no download file.</source>
        <translation>ページにダウンロード ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>The page carries no signature.</source>
        <translation>ページに署名がありません。</translation>
    </message>
    <message>
        <source>The page&apos;s signature is not a signature.</source>
        <translation>ページの署名が署名の形式になっていません。</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>ダウンロードが %2 バイト中 %1 バイトで終了しました。</translation>
    </message>
    <message>
        <source>The file is not the one signed for version %1.</source>
        <translation>このファイルはバージョン %1 用に署名されたファイルではありません。</translation>
    </message>
    <message>
        <source>The page is larger than %1 KiB.</source>
        <translation>ページが %1 KiB を超えています。</translation>
    </message>
    <message>
        <source>The file is larger than its announced size.</source>
        <translation>ファイルが通知されたサイズを超えています。</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>ファイルが %1 MiB を超えています。</translation>
    </message>
</context>
<context>
    <name>brastelin::VariationTile</name>
    <message>
        <source>Making…</source>
        <translation>作成中…</translation>
    </message>
    <message>
        <source>No painting at this size</source>
        <translation>このサイズでは絵を作成できません</translation>
    </message>
</context>
<context>
    <name>brastelin::VariationsWindow</name>
    <message>
        <source>Variations</source>
        <translation>バリエーション</translation>
    </message>
    <message>
        <source>Click a painting, or press Enter on it, to make it the window&apos;s painting. Undo takes it back.</source>
        <translation>絵をクリックするか、選んで Enter キーを押すと、メイン ウィンドウの絵になります。元に戻すと取り消せます。</translation>
    </message>
    <message>
        <source>More</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Twelve more paintings with the parameters as they are now</source>
        <translation>現在のパラメーターでさらに 12 枚の絵を作成します</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>シード %1</translation>
    </message>
</context>
<context>
    <name>brastelin::ZoomControls</name>
    <message>
        <source>Zoom of the painting in front; Ctrl+plus and Ctrl+minus change it</source>
        <translation>手前の絵のズーム倍率。Ctrl+プラス キーと Ctrl+マイナス キーで変更できます</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Show the whole painting</source>
        <translation>絵全体を表示します</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Show the painting at its real size, one screen pixel per pixel</source>
        <translation>絵を実寸 (1 ピクセルを画面の 1 ピクセル) で表示します</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>brastelin: one project file at a time; %1 were given</source>
        <translation>brastelin: プロジェクト ファイルは一度に 1 つだけ指定できます。%1 個が指定されました</translation>
    </message>
</context>
</TS>
