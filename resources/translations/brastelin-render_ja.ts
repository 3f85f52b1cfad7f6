<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>EditScriptTexts</name>
    <message>
        <source>edit script line %1: %2</source>
        <translation>編集スクリプトの %1 行目: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expected</source>
        <translation>&quot;%1&quot; が必要です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pixel position</source>
        <translation>&quot;%1&quot; はピクセル位置ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: 1 to 5, or red, blue, yellow, white, black</source>
        <translation>&quot;%1&quot; は色ではありません: 1 から 5、または red、blue、yellow、white、black</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after a cut: only &quot;ctrl&quot; may follow</source>
        <translation>切断の後の &quot;%1&quot;: 続けられるのは &quot;ctrl&quot; だけです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: recolour, merge, cut, undo or redo</source>
        <translation>&quot;%1&quot; は編集ではありません: recolour、merge、cut、undo、redo のいずれかです</translation>
    </message>
    <message>
        <source>no cut, the painting already holds %1 areas, the most it can</source>
        <translation>切断できません: 絵はすでに上限の %1 個の領域を持っています</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <source>%1 &quot;%2&quot;: width and height are %3 to %4 pixels, as in WIDTHxHEIGHT</source>
        <translation>%1 &quot;%2&quot;: 幅と高さはそれぞれ %3 から %4 ピクセルです (例: WIDTHxHEIGHT)</translation>
    </message>
    <message>
        <source>--size &quot;%1&quot;: WIDTHxHEIGHT expected, as in 1200x800</source>
        <translation>--size &quot;%1&quot;: WIDTHxHEIGHT の形式で指定してください (例: 1200x800)</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: KEY=VALUE expected, as in &quot;Pen width=8&quot;</source>
        <translation>--set &quot;%1&quot;: KEY=VALUE の形式で指定してください (例: &quot;Pen width=8&quot;)</translation>
    </message>
    <message>
        <source>--set: &quot;%1&quot; is not a settings key; the keys are %2</source>
        <translation>--set: &quot;%1&quot; は設定キーではありません。キーは次のとおりです: %2</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: a colour is five or six hexadecimal digits RRGGBB (characters after the sixth are ignored)</source>
        <translation>--set &quot;%1&quot;: 色は 5 桁または 6 桁の 16 進数 RRGGBB です (6 桁目より後の文字は無視されます)</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: a whole number is expected (decimal, or hexadecimal after $ or 0x)</source>
        <translation>--set &quot;%1&quot;: 整数を指定してください (10 進数、または $ か 0x に続く 16 進数)</translation>
    </message>
    <message>
        <source>--section &quot;%1&quot;: a section name such as Defaults</source>
        <translation>--section &quot;%1&quot;: Defaults のようなセクション名を指定してください</translation>
    </message>
    <message>
        <source>--count &quot;%1&quot;: a number of paintings from 1 to %2</source>
        <translation>--count &quot;%1&quot;: 絵の数は 1 から %2 までです</translation>
    </message>
    <message>
        <source>--jobs &quot;%1&quot;: a number of threads from 1 to %2</source>
        <translation>--jobs &quot;%1&quot;: スレッド数は 1 から %2 までです</translation>
    </message>
    <message>
        <source>--seed &quot;%1&quot;: a whole number from 0 to %2</source>
        <translation>--seed &quot;%1&quot;: 0 から %2 までの整数を指定してください</translation>
    </message>
    <message>
        <source>%1: a file name is expected</source>
        <translation>%1: ファイル名を指定してください</translation>
    </message>
    <message>
        <source>--edit &quot;%1&quot;: %2</source>
        <translation>--edit &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--edit: %1</source>
        <translation>--edit: %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>予期しない引数 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>不明なオプション &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nothing to write: give --bmp FILE, --project FILE, or an export such as --png FILE</source>
        <translation>書き出すものがありません: --bmp FILE、--project FILE、または --png FILE などのエクスポートを指定してください</translation>
    </message>
    <message>
        <source>--with-baseplates adds the baseplates to the wanted list: give --wanted-list FILE too</source>
        <translation>--with-baseplates は基礎板をウォンテッドリストに加えます: --wanted-list FILE も指定してください</translation>
    </message>
    <message>
        <source>--read takes the painting and its size from the project: --size, --seed and --count do not go with it</source>
        <translation>--read は絵とそのサイズをプロジェクトから読み込みます: --size、--seed、--count は同時に指定できません</translation>
    </message>
</context>
<context>
    <name>RenderJobTexts</name>
    <message>
        <source>Settings file &quot;%1&quot; has no section [%2]</source>
        <translation>設定ファイル &quot;%1&quot; にはセクション [%2] がありません</translation>
    </message>
    <message>
        <source>Painting type %1 cannot be made at %2 x %3 pixels with pen width %4: make the painting larger or the pen narrower</source>
        <translation>絵の種類 %1 は %2 x %3 ピクセル、ペン幅 %4 では作れません: 絵を大きくするか、ペンを細くしてください</translation>
    </message>
</context>
<context>
    <name>RenderToolTexts</name>
    <message>
        <source>Try &apos;brastelin-render --help&apos; for more.</source>
        <translation>詳しくは &quot;brastelin-render --help&quot; を実行してください。</translation>
    </message>
</context>
<context>
    <name>UsageTexts</name>
    <message>
        <source>read the parameters from this settings file</source>
        <translation>この設定ファイルからパラメーターを読み込む</translation>
    </message>
    <message>
        <source>section of the settings file (default Settings)</source>
        <translation>設定ファイルのセクション (既定は Settings)</translation>
    </message>
    <message>
        <source>set one key of the settings file, as in &quot;Pen width=8&quot;;
repeatable, applied after --settings; values outside a
control&apos;s range are clamped as the window does</source>
        <translation>設定ファイルのキーを 1 つ設定する (例: &quot;Pen width=8&quot;)。
繰り返し指定でき、--settings の後に適用される。
範囲外の値はウィンドウと同じく範囲内に収める</translation>
    </message>
    <message>
        <source>painting size in pixels, 16 to 4800 each
(default: the manual size, keys Width and Height)</source>
        <translation>絵のサイズ (ピクセル)、幅と高さそれぞれ 16 から 4800
(既定: 手動サイズ、キー Width と Height)</translation>
    </message>
    <message>
        <source>make the painting of seed N, the same on every run; with
--count, the paintings of seeds N, N + 1, N + 2, ...
(without it the seeds are new, or with Randomise=0 the
same series on every run, as the window&apos;s)</source>
        <translation>シード N の絵を作る。何度実行しても同じ絵になる。
--count と併用すると、シード N、N + 1、N + 2、... の絵
(指定しなければシードは毎回新しくなる。Randomise=0 の
ときはウィンドウと同じく毎回同じ系列)</translation>
    </message>
    <message>
        <source>write the picture as a 32-bit bitmap</source>
        <translation>画像を 32 ビットのビットマップとして書き出す</translation>
    </message>
    <message>
        <source>write the project file</source>
        <translation>プロジェクトファイルを書き出す</translation>
    </message>
    <message>
        <source>make N paintings; the files are numbered, as in name-01.bmp
Each painting made is printed as a line with its seed and
files, as in &quot;seed 482019374: name-07.bmp name-07.xml&quot;;
the project file keeps the seed too</source>
        <translation>N 枚の絵を作る。ファイルは name-01.bmp のように番号付き
作った絵ごとに、シードとファイルを 1 行で出力する
(例: &quot;seed 482019374: name-07.bmp name-07.xml&quot;。この行は
翻訳されない)。プロジェクトファイルにもシードが残る</translation>
    </message>
    <message>
        <source>write the paintings on J threads (default: one per core);
the paintings and files are the same for any J</source>
        <translation>絵を J 個のスレッドで書き出す (既定: コアごとに 1 つ)。
J がいくつでも絵とファイルは同じになる</translation>
    </message>
    <message>
        <source>edit each painting before it is written, as on the
Post-process page; SCRIPT is the edits, or @FILE for a
file of them, one per line or separated by &quot;;&quot;:
  recolour X Y COLOUR   (1 to 5, or red, blue, yellow,
                         white, black)
  merge X1 Y1 X2 Y2     (press at X1 Y1, release at X2 Y2)
  cut X Y               (across at Y)
  cut X Y ctrl          (down at X, as with Ctrl held)
  undo
  redo                  (the edit last undone, again)
points in bitmap pixels; lines starting with # are skipped</source>
        <translation>書き出す前に、後処理ページと同じように各絵を編集する。
SCRIPT は編集の並び、または編集を書いたファイルの @FILE。
1 行に 1 つ、または &quot;;&quot; で区切って書く:
  recolour X Y COLOUR   (1 から 5、または red、blue、
                         yellow、white、black)
  merge X1 Y1 X2 Y2     (X1 Y1 で押し、X2 Y2 で離す)
  cut X Y               (Y で水平に切る)
  cut X Y ctrl          (X で垂直に切る。Ctrl を押したとき)
  undo
  redo                  (最後に元に戻した編集をやり直す)
座標はビットマップのピクセル。# で始まる行は読み飛ばす</translation>
    </message>
    <message>
        <source>cuts snap to the grid, as &quot; Cut to grid&quot; does</source>
        <translation>切断をグリッドに合わせる (ウィンドウのグリッドに合わせて
切るオプションと同じ)</translation>
    </message>
    <message>
        <source>take the painting from a project file (its size, parameters,
areas and edits) instead of making one, so that an edited
painting can be exported; not with --size, --seed or --count</source>
        <translation>絵を作る代わりに、プロジェクトファイルから絵 (サイズ、
パラメーター、領域、編集) を読み込む。編集した絵を
エクスポートするためのもの。--size、--seed、--count とは
併用できない</translation>
    </message>
    <message>
        <source>the picture as a PNG</source>
        <translation>画像を PNG で</translation>
    </message>
    <message>
        <source>the picture as vectors, for large prints</source>
        <translation>画像をベクター形式で (大きな印刷向け)</translation>
    </message>
    <message>
        <source>the parts list as CSV: studs or pegs per baseplate and
colour, and on stud baseplates the plates that cover them</source>
        <translation>部品リストを CSV で: 基礎板と色ごとのポッチまたはピンの数。
ポッチの基礎板では、それを覆うプレートも</translation>
    </message>
    <message>
        <source>the build sheets as a PDF: the whole painting with the parts
list, then one page per baseplate
as in --set Baseplate=1 --size 96x64 for 3 x 2 baseplates of
32 x 32 studs</source>
        <translation>組み立て説明書を PDF で: 部品リスト付きの絵全体、続いて
基礎板ごとに 1 ページ
例: --set Baseplate=1 --size 96x64 で 32 x 32 ポッチの
基礎板 3 x 2 枚</translation>
    </message>
    <message>
        <source>the plates as a BrickLink wanted list (XML) to order them</source>
        <translation>注文用の BrickLink ウォンテッドリスト (XML) でプレートを</translation>
    </message>
    <message>
        <source>the wanted list orders the baseplates too (Light Bluish Gray)</source>
        <translation>ウォンテッドリストに基礎板も加える (Light Bluish Gray)</translation>
    </message>
    <message>
        <source>the wall as an LDraw model: the baseplates and their plates,
one step per baseplate
Wanted lists and models need stud baseplates. Each colour is
built in the nearest standard brick colour, or in the one the
settings key &quot;Brick colour N&quot; (N the swatch, 1 to 6) gives by
its BrickLink number, as in --set &quot;Brick colour 3=3&quot;</source>
        <translation>壁を LDraw モデルで: 基礎板とそのプレート、基礎板ごとに
1 ステップ
ウォンテッドリストとモデルにはポッチの基礎板が必要。各色は
最も近い標準ブロック色で組むか、設定キー &quot;Brick colour N&quot;
(N は色見本の番号、1 から 6) が BrickLink 番号で指定する
色で組む (例: --set &quot;Brick colour 3=3&quot;)</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>このテキストを表示する</translation>
    </message>
    <message>
        <source>Usage: brastelin-render [OPTION]... --bmp FILE | --project FILE | EXPORT...
Makes paintings as the window&apos;s create-painting command does, or reads one from a
project file, and writes them as bitmap pictures, project files and exports.
</source>
        <translation>使い方: brastelin-render [OPTION]... --bmp FILE | --project FILE | EXPORT...
ウィンドウの絵を作るコマンドと同じように絵を作るか、プロジェクトファイル
から絵を読み込み、ビットマップ、プロジェクトファイル、エクスポートとして
書き出します。
</translation>
    </message>
    <message>
        <source>Exports, on the baseplate of the key Baseplate (one pixel per stud or peg):
</source>
        <translation>エクスポート (キー Baseplate の基礎板の上に、1 ピクセルを 1 ポッチまたは
1 ピンとして):
</translation>
    </message>
    <message>
        <source>Without --settings the parameters are those of a fresh install; keys missing
from a settings file take the fallback values.
Exit status: 0 done, 1 a painting or file could not be made, 2 bad options.
</source>
        <translation>--settings を指定しないと、パラメーターは新規インストール時の値になります。
設定ファイルにないキーには代替値が使われます。
終了ステータス: 0 完了、1 絵またはファイルを作れなかった、2 オプションの誤り。
</translation>
    </message>
</context>
</TS>
