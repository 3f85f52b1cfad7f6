<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>EditScriptTexts</name>
    <message>
        <source>edit script line %1: %2</source>
        <translation>línea %1 del script de edición: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expected</source>
        <translation>se esperaba &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pixel position</source>
        <translation>&quot;%1&quot; no es una posición en píxeles</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: 1 to 5, or red, blue, yellow, white, black</source>
        <translation>&quot;%1&quot; no es un color: 1 a 5, o red, blue, yellow, white, black</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after a cut: only &quot;ctrl&quot; may follow</source>
        <translation>&quot;%1&quot; tras un corte: solo puede seguir &quot;ctrl&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: recolour, merge, cut, undo or redo</source>
        <translation>&quot;%1&quot; no es una edición: recolour, merge, cut, undo o redo</translation>
    </message>
    <message>
        <source>no cut, the painting already holds %1 areas, the most it can</source>
        <translation>no se corta: el cuadro ya tiene %1 áreas, el máximo posible</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <source>%1 &quot;%2&quot;: width and height are %3 to %4 pixels, as in WIDTHxHEIGHT</source>
        <translation>%1 &quot;%2&quot;: el ancho y el alto van de %3 a %4 píxeles, como en WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>--size &quot;%1&quot;: WIDTHxHEIGHT expected, as in 1200x800</source>
        <translation>--size &quot;%1&quot;: se esperaba WIDTHxHEIGHT, como en 1200x800</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: KEY=VALUE expected, as in &quot;Pen width=8&quot;</source>
        <translation>--set &quot;%1&quot;: se esperaba KEY=VALUE, como en &quot;Pen width=8&quot;</translation>
    </message>
    <message>
        <source>--set: &quot;%1&quot; is not a settings key; the keys are %2</source>
        <translation>--set: &quot;%1&quot; no es una clave del archivo de ajustes; las claves son %2</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: a colour is five or six hexadecimal digits RRGGBB (characters after the sixth are ignored)</source>
        <translation>--set &quot;%1&quot;: un color son cinco o seis dígitos hexadecimales RRGGBB (los caracteres tras el sexto se ignoran)</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: a whole number is expected (decimal, or hexadecimal after $ or 0x)</source>
        <translation>--set &quot;%1&quot;: se esperaba un número entero (decimal, o hexadecimal tras $ o 0x)</translation>
    </message>
    <message>
        <source>--section &quot;%1&quot;: a section name such as Defaults</source>
        <translation>--section &quot;%1&quot;: un nombre de sección como Defaults</translation>
    </message>
    <message>
        <source>--count &quot;%1&quot;: a number of paintings from 1 to %2</source>
        <translation>--count &quot;%1&quot;: un número de cuadros de 1 a %2</translation>
    </message>
    <message>
        <source>--jobs &quot;%1&quot;: a number of threads from 1 to %2</source>
        <translation>--jobs &quot;%1&quot;: un número de hilos de 1 a %2</translation>
    </message>
    <message>
        <source>--seed &quot;%1&quot;: a whole number from 0 to %2</source>
        <translation>--seed &quot;%1&quot;: un número entero de 0 a %2</translation>
    </message>
    <message>
        <source>%1: a file name is expected</source>
        <translation>%1: se esperaba un nombre de archivo</translation>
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
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nothing to write: give --bmp FILE, --project FILE, or an export such as --png FILE</source>
        <translation>nada que escribir: indique --bmp FILE, --project FILE o una exportación como --png FILE</translation>
    </message>
    <message>
        <source>--with-baseplates adds the baseplates to the wanted list: give --wanted-list FILE too</source>
        <translation>--with-baseplates añade las placas base a la lista de deseos: indique también --wanted-list FILE</translation>
    </message>
    <message>
        <source>--read takes the painting and its size from the project: --size, --seed and --count do not go with it</source>
        <translation>--read toma el cuadro y su tamaño del proyecto: --size, --seed y --count no van con él</translation>
    </message>
</context>
<context>
    <name>RenderJobTexts</name>
    <message>
        <source>Settings file &quot;%1&quot; has no section [%2]</source>
        <translation>El archivo de ajustes &quot;%1&quot; no tiene la sección [%2]</translation>
    </message>
    <message>
        <source>Painting type %1 cannot be made at %2 x %3 pixels with pen width %4: make the painting larger or the pen narrower</source>
        <translation>El tipo de cuadro %1 no se puede crear a %2 x %3 píxeles con un grosor de trazo de %4: agrande el cuadro o afine el trazo</translation>
    </message>
</context>
<context>
    <name>RenderToolTexts</name>
    <message>
        <source>Try &apos;brastelin-render --help&apos; for more.</source>
        <translation>Pruebe &quot;brastelin-render --help&quot; para más información.</translation>
    </message>
</context>
<context>
    <name>UsageTexts</name>
    <message>
        <source>read the parameters from this settings file</source>
        <translation>lee los parámetros de este archivo de ajustes</translation>
    </message>
    <message>
        <source>section of the settings file (default Settings)</source>
        <translation>sección del archivo de ajustes (por defecto Settings)</translation>
    </message>
    <message>
        <source>set one key of the settings file, as in &quot;Pen width=8&quot;;
repeatable, applied after --settings; values outside a
control&apos;s range are clamped as the window does</source>
        <translation>fija una clave del archivo de ajustes, como en
&quot;Pen width=8&quot;; repetible, se aplica tras --settings; los
valores fuera del rango de un control se ajustan a él,
como hace la ventana</translation>
    </message>
    <message>
        <source>painting size in pixels, 16 to 4800 each
(default: the manual size, keys Width and Height)</source>
        <translation>tamaño del cuadro en píxeles, de 16 a 4800 cada lado
(por defecto: el tamaño manual, claves Width y Height)</translation>
    </message>
    <message>
        <source>make the painting of seed N, the same on every run; with
--count, the paintings of seeds N, N + 1, N + 2, ...
(without it the seeds are new, or with Randomise=0 the
same series on every run, as the window&apos;s)</source>
        <translation>crea el cuadro de la semilla N, el mismo en cada ejecución;
con --count, los de las semillas N, N + 1, N + 2, ...
(sin ella las semillas son nuevas, o con Randomise=0 la
misma serie en cada ejecución, como en la ventana)</translation>
    </message>
    <message>
        <source>write the picture as a 32-bit bitmap</source>
        <translation>escribe la imagen como bitmap de 32 bits</translation>
    </message>
    <message>
        <source>write the project file</source>
        <translation>escribe el archivo de proyecto</translation>
    </message>
    <message>
        <source>make N paintings; the files are numbered, as in name-01.bmp
Each painting made is printed as a line with its seed and
files, as in &quot;seed 482019374: name-07.bmp name-07.xml&quot;;
the project file keeps the seed too</source>
        <translation>crea N cuadros; los archivos se numeran, como name-01.bmp
Cada cuadro creado se muestra en una línea con su semilla
y sus archivos, como en
&quot;seed 482019374: name-07.bmp name-07.xml&quot; (esta línea no se
traduce); el archivo de proyecto también guarda la semilla</translation>
    </message>
    <message>
        <source>write the paintings on J threads (default: one per core);
the paintings and files are the same for any J</source>
        <translation>reparte la escritura en J hilos (por defecto, uno por
núcleo); los cuadros y archivos son iguales con cualquier J</translation>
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
        <translation>edita cada cuadro antes de escribirlo, como en la página de
posprocesado; SCRIPT son las ediciones, o @FILE para un
archivo con ellas, una por línea o separadas por &quot;;&quot;:
  recolour X Y COLOUR   (1 a 5, o red, blue, yellow,
                         white, black)
  merge X1 Y1 X2 Y2     (pulsar en X1 Y1, soltar en X2 Y2)
  cut X Y               (horizontal en Y)
  cut X Y ctrl          (vertical en X, como con Ctrl)
  undo
  redo                  (rehace la última edición deshecha)
puntos en píxeles del bitmap; las líneas que empiezan por #
se omiten</translation>
    </message>
    <message>
        <source>cuts snap to the grid, as &quot; Cut to grid&quot; does</source>
        <translation>los cortes se ajustan a la cuadrícula, como con la opción
de cortar a la cuadrícula de la ventana</translation>
    </message>
    <message>
        <source>take the painting from a project file (its size, parameters,
areas and edits) instead of making one, so that an edited
painting can be exported; not with --size, --seed or --count</source>
        <translation>toma el cuadro de un archivo de proyecto (tamaño,
parámetros, áreas y ediciones) en lugar de crear uno, para
que un cuadro editado pueda exportarse; no con --size,
--seed ni --count</translation>
    </message>
    <message>
        <source>the picture as a PNG</source>
        <translation>la imagen como PNG</translation>
    </message>
    <message>
        <source>the picture as vectors, for large prints</source>
        <translation>la imagen en vectores, para impresiones grandes</translation>
    </message>
    <message>
        <source>the parts list as CSV: studs or pegs per baseplate and
colour, and on stud baseplates the plates that cover them</source>
        <translation>la lista de piezas en CSV: espigas o clavijas por placa
base y color, y en placas de espigas las placas que las
cubren</translation>
    </message>
    <message>
        <source>the build sheets as a PDF: the whole painting with the parts
list, then one page per baseplate
as in --set Baseplate=1 --size 96x64 for 3 x 2 baseplates of
32 x 32 studs</source>
        <translation>las instrucciones en PDF: el cuadro entero con la lista de
piezas, luego una página por placa base,
como en --set Baseplate=1 --size 96x64 para 3 x 2 placas
base de 32 x 32 espigas</translation>
    </message>
    <message>
        <source>the plates as a BrickLink wanted list (XML) to order them</source>
        <translation>las placas como lista de deseos de BrickLink (XML) para
pedirlas</translation>
    </message>
    <message>
        <source>the wanted list orders the baseplates too (Light Bluish Gray)</source>
        <translation>la lista de deseos pide también las placas base
(Light Bluish Gray)</translation>
    </message>
    <message>
        <source>the wall as an LDraw model: the baseplates and their plates,
one step per baseplate
Wanted lists and models need stud baseplates. Each colour is
built in the nearest standard brick colour, or in the one the
settings key &quot;Brick colour N&quot; (N the swatch, 1 to 6) gives by
its BrickLink number, as in --set &quot;Brick colour 3=3&quot;</source>
        <translation>el muro como modelo LDraw: las placas base y sus placas, un
paso por placa base
Las listas de deseos y los modelos necesitan placas de
espigas. Cada color se construye en el color de ladrillo
estándar más cercano, o en el que la clave de ajustes
&quot;Brick colour N&quot; (N la muestra, 1 a 6) indica por su número
de BrickLink, como en --set &quot;Brick colour 3=3&quot;</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>muestra este texto</translation>
    </message>
    <message>
        <source>Usage: brastelin-render [OPTION]... --bmp FILE | --project FILE | EXPORT...
Makes paintings as the window&apos;s create-painting command does, or reads one from a
project file, and writes them as bitmap pictures, project files and exports.
</source>
        <translation>Uso: brastelin-render [OPTION]... --bmp FILE | --project FILE | EXPORT...
Crea cuadros como lo hace la orden de crear cuadro de la ventana, o lee uno de
un archivo de proyecto, y los escribe como bitmaps, archivos de proyecto y
exportaciones.
</translation>
    </message>
    <message>
        <source>Exports, on the baseplate of the key Baseplate (one pixel per stud or peg):
</source>
        <translation>Exportaciones, sobre la placa base de la clave Baseplate (un píxel por espiga o
clavija):
</translation>
    </message>
    <message>
        <source>Without --settings the parameters are those of a fresh install; keys missing
from a settings file take the fallback values.
Exit status: 0 done, 1 a painting or file could not be made, 2 bad options.
</source>
        <translation>Sin --settings los parámetros son los de una instalación nueva; las claves que
falten en un archivo de ajustes toman los valores de reserva.
Estado de salida: 0 hecho, 1 no se pudo crear un cuadro o un archivo,
2 opciones incorrectas.
</translation>
    </message>
</context>
</TS>
