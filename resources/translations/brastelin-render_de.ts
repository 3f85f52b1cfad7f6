<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EditScriptTexts</name>
    <message>
        <source>edit script line %1: %2</source>
        <translation>Zeile %1 des Bearbeitungsskripts: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expected</source>
        <translation>&quot;%1&quot; erwartet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pixel position</source>
        <translation>&quot;%1&quot; ist keine Pixelposition</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: 1 to 5, or red, blue, yellow, white, black</source>
        <translation>&quot;%1&quot; ist keine Farbe: 1 bis 5 oder red, blue, yellow, white, black</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after a cut: only &quot;ctrl&quot; may follow</source>
        <translation>&quot;%1&quot; nach einem Schnitt: nur &quot;ctrl&quot; darf folgen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: recolour, merge, cut, undo or redo</source>
        <translation>&quot;%1&quot; ist keine Bearbeitung: recolour, merge, cut, undo oder redo</translation>
    </message>
    <message>
        <source>no cut, the painting already holds %1 areas, the most it can</source>
        <translation>kein Schnitt, das Bild hat schon %1 Flächen, mehr geht nicht</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <source>%1 &quot;%2&quot;: width and height are %3 to %4 pixels, as in WIDTHxHEIGHT</source>
        <translation>%1 &quot;%2&quot;: Breite und Höhe sind je %3 bis %4 Pixel, wie in WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>--size &quot;%1&quot;: WIDTHxHEIGHT expected, as in 1200x800</source>
        <translation>--size &quot;%1&quot;: WIDTHxHEIGHT erwartet, wie in 1200x800</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: KEY=VALUE expected, as in &quot;Pen width=8&quot;</source>
        <translation>--set &quot;%1&quot;: KEY=VALUE erwartet, wie in &quot;Pen width=8&quot;</translation>
    </message>
    <message>
        <source>--set: &quot;%1&quot; is not a settings key; the keys are %2</source>
        <translation>--set: &quot;%1&quot; ist kein Schlüssel der Einstellungsdatei; die Schlüssel sind %2</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: a colour is five or six hexadecimal digits RRGGBB (characters after the sixth are ignored)</source>
        <translation>--set &quot;%1&quot;: eine Farbe sind fünf oder sechs Hexadezimalziffern RRGGBB (Zeichen nach der sechsten werden ignoriert)</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: a whole number is expected (decimal, or hexadecimal after $ or 0x)</source>
        <translation>--set &quot;%1&quot;: eine ganze Zahl wird erwartet (dezimal oder hexadezimal nach $ oder 0x)</translation>
    </message>
    <message>
        <source>--section &quot;%1&quot;: a section name such as Defaults</source>
        <translation>--section &quot;%1&quot;: ein Abschnittsname wie Defaults</translation>
    </message>
    <message>
        <source>--count &quot;%1&quot;: a number of paintings from 1 to %2</source>
        <translation>--count &quot;%1&quot;: eine Anzahl Bilder von 1 bis %2</translation>
    </message>
    <message>
        <source>--jobs &quot;%1&quot;: a number of threads from 1 to %2</source>
        <translation>--jobs &quot;%1&quot;: eine Anzahl Threads von 1 bis %2</translation>
    </message>
    <message>
        <source>--seed &quot;%1&quot;: a whole number from 0 to %2</source>
        <translation>--seed &quot;%1&quot;: eine ganze Zahl von 0 bis %2</translation>
    </message>
    <message>
        <source>%1: a file name is expected</source>
        <translation>%1: ein Dateiname wird erwartet</translation>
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
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nothing to write: give --bmp FILE, --project FILE, or an export such as --png FILE</source>
        <translation>nichts zu schreiben: --bmp FILE, --project FILE oder einen Export wie --png FILE angeben</translation>
    </message>
    <message>
        <source>--with-baseplates adds the baseplates to the wanted list: give --wanted-list FILE too</source>
        <translation>--with-baseplates setzt die Grundplatten mit auf die Wunschliste: auch --wanted-list FILE angeben</translation>
    </message>
    <message>
        <source>--read takes the painting and its size from the project: --size, --seed and --count do not go with it</source>
        <translation>--read nimmt das Bild und seine Größe aus dem Projekt: --size, --seed und --count passen nicht dazu</translation>
    </message>
</context>
<context>
    <name>RenderJobTexts</name>
    <message>
        <source>Settings file &quot;%1&quot; has no section [%2]</source>
        <translation>Die Einstellungsdatei &quot;%1&quot; hat keinen Abschnitt [%2]</translation>
    </message>
    <message>
        <source>Painting type %1 cannot be made at %2 x %3 pixels with pen width %4: make the painting larger or the pen narrower</source>
        <translation>Bildtyp %1 lässt sich nicht mit %2 x %3 Pixeln und Stiftbreite %4 erstellen: das Bild größer oder den Stift schmaler machen</translation>
    </message>
</context>
<context>
    <name>RenderToolTexts</name>
    <message>
        <source>Try &apos;brastelin-render --help&apos; for more.</source>
        <translation>&quot;brastelin-render --help&quot; liefert weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>UsageTexts</name>
    <message>
        <source>read the parameters from this settings file</source>
        <translation>liest die Parameter aus dieser Einstellungsdatei</translation>
    </message>
    <message>
        <source>section of the settings file (default Settings)</source>
        <translation>Abschnitt der Einstellungsdatei (Vorgabe Settings)</translation>
    </message>
    <message>
        <source>set one key of the settings file, as in &quot;Pen width=8&quot;;
repeatable, applied after --settings; values outside a
control&apos;s range are clamped as the window does</source>
        <translation>setzt einen Schlüssel der Einstellungsdatei, wie in
&quot;Pen width=8&quot;; wiederholbar, wirkt nach --settings; Werte
außerhalb des Bereichs eines Reglers werden wie im
Fenster begrenzt</translation>
    </message>
    <message>
        <source>painting size in pixels, 16 to 4800 each
(default: the manual size, keys Width and Height)</source>
        <translation>Bildgröße in Pixeln, je 16 bis 4800
(Vorgabe: die manuelle Größe, Schlüssel Width und Height)</translation>
    </message>
    <message>
        <source>make the painting of seed N, the same on every run; with
--count, the paintings of seeds N, N + 1, N + 2, ...
(without it the seeds are new, or with Randomise=0 the
same series on every run, as the window&apos;s)</source>
        <translation>erstellt das Bild des Seeds N, bei jedem Lauf gleich; mit
--count die Bilder der Seeds N, N + 1, N + 2, ...
(ohne die Option sind die Seeds neu, mit Randomise=0 bei
jedem Lauf dieselbe Reihe, wie im Fenster)</translation>
    </message>
    <message>
        <source>write the picture as a 32-bit bitmap</source>
        <translation>schreibt das Bild als 32-Bit-Bitmap</translation>
    </message>
    <message>
        <source>write the project file</source>
        <translation>schreibt die Projektdatei</translation>
    </message>
    <message>
        <source>make N paintings; the files are numbered, as in name-01.bmp
Each painting made is printed as a line with its seed and
files, as in &quot;seed 482019374: name-07.bmp name-07.xml&quot;;
the project file keeps the seed too</source>
        <translation>erstellt N Bilder; die Dateien werden nummeriert, wie in
name-01.bmp. Jedes erstellte Bild wird als Zeile mit
seinem Seed und seinen Dateien ausgegeben, wie in
&quot;seed 482019374: name-07.bmp name-07.xml&quot; (diese Zeile
bleibt in jeder Sprache gleich); auch die Projektdatei
behält den Seed</translation>
    </message>
    <message>
        <source>write the paintings on J threads (default: one per core);
the paintings and files are the same for any J</source>
        <translation>schreibt die Bilder mit J Threads (Vorgabe: einer je Kern);
Bilder und Dateien sind für jedes J dieselben</translation>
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
        <translation>bearbeitet jedes Bild vor dem Schreiben, wie auf der Seite
der Nachbearbeitung; SCRIPT sind die Bearbeitungen oder
@FILE für eine Datei davon, eine je Zeile oder getrennt
durch &quot;;&quot;:
  recolour X Y COLOUR   (1 bis 5 oder red, blue, yellow,
                         white, black)
  merge X1 Y1 X2 Y2     (drücken bei X1 Y1, loslassen bei
                         X2 Y2)
  cut X Y               (waagrecht bei Y)
  cut X Y ctrl          (senkrecht bei X, wie mit Strg)
  undo
  redo                  (die zuletzt rückgängig gemachte
                         Bearbeitung noch einmal)
Punkte in Bitmap-Pixeln; Zeilen, die mit # beginnen, werden
übersprungen</translation>
    </message>
    <message>
        <source>cuts snap to the grid, as &quot; Cut to grid&quot; does</source>
        <translation>Schnitte rasten am Raster ein, wie im Fenster mit der
Option zum Schneiden am Raster</translation>
    </message>
    <message>
        <source>take the painting from a project file (its size, parameters,
areas and edits) instead of making one, so that an edited
painting can be exported; not with --size, --seed or --count</source>
        <translation>nimmt das Bild aus einer Projektdatei (Größe, Parameter,
Flächen und Bearbeitungen), statt eines zu erstellen, damit
ein bearbeitetes Bild exportiert werden kann; nicht mit
--size, --seed oder --count</translation>
    </message>
    <message>
        <source>the picture as a PNG</source>
        <translation>das Bild als PNG</translation>
    </message>
    <message>
        <source>the picture as vectors, for large prints</source>
        <translation>das Bild als Vektorgrafik, für große Drucke</translation>
    </message>
    <message>
        <source>the parts list as CSV: studs or pegs per baseplate and
colour, and on stud baseplates the plates that cover them</source>
        <translation>die Teileliste als CSV: Noppen oder Stifte je Grundplatte
und Farbe, auf Noppen-Grundplatten dazu die Platten, die
sie bedecken</translation>
    </message>
    <message>
        <source>the build sheets as a PDF: the whole painting with the parts
list, then one page per baseplate
as in --set Baseplate=1 --size 96x64 for 3 x 2 baseplates of
32 x 32 studs</source>
        <translation>die Bauanleitung als PDF: das ganze Bild mit Teileliste,
dann eine Seite je Grundplatte,
wie in --set Baseplate=1 --size 96x64 für 3 x 2
Grundplatten mit 32 x 32 Noppen</translation>
    </message>
    <message>
        <source>the plates as a BrickLink wanted list (XML) to order them</source>
        <translation>die Platten als BrickLink-Wunschliste (XML), um sie zu
bestellen</translation>
    </message>
    <message>
        <source>the wanted list orders the baseplates too (Light Bluish Gray)</source>
        <translation>die Wunschliste enthält auch die Grundplatten
(Light Bluish Gray)</translation>
    </message>
    <message>
        <source>the wall as an LDraw model: the baseplates and their plates,
one step per baseplate
Wanted lists and models need stud baseplates. Each colour is
built in the nearest standard brick colour, or in the one the
settings key &quot;Brick colour N&quot; (N the swatch, 1 to 6) gives by
its BrickLink number, as in --set &quot;Brick colour 3=3&quot;</source>
        <translation>die Wand als LDraw-Modell: die Grundplatten und ihre
Platten, ein Bauschritt je Grundplatte
Wunschlisten und Modelle brauchen Noppen-Grundplatten. Jede
Farbe wird in der nächsten Standard-Steinfarbe gebaut oder
in der, die der Schlüssel &quot;Brick colour N&quot; (N das Farbfeld,
1 bis 6) mit ihrer BrickLink-Nummer angibt, wie in
--set &quot;Brick colour 3=3&quot;</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>zeigt diesen Text</translation>
    </message>
    <message>
        <source>Usage: brastelin-render [OPTION]... --bmp FILE | --project FILE | EXPORT...
Makes paintings as the window&apos;s create-painting command does, or reads one from a
project file, and writes them as bitmap pictures, project files and exports.
</source>
        <translation>Aufruf: brastelin-render [OPTION]... --bmp FILE | --project FILE | EXPORT...
Erstellt Bilder wie der Befehl zum Erstellen eines Bildes im Fenster oder liest
eines aus einer Projektdatei und schreibt sie als Bitmaps, Projektdateien und
Exporte.
</translation>
    </message>
    <message>
        <source>Exports, on the baseplate of the key Baseplate (one pixel per stud or peg):
</source>
        <translation>Exporte, auf der Grundplatte des Schlüssels Baseplate (ein Pixel je Noppe oder
Stift):
</translation>
    </message>
    <message>
        <source>Without --settings the parameters are those of a fresh install; keys missing
from a settings file take the fallback values.
Exit status: 0 done, 1 a painting or file could not be made, 2 bad options.
</source>
        <translation>Ohne --settings gelten die Parameter einer Neuinstallation; Schlüssel, die in
einer Einstellungsdatei fehlen, erhalten ihre Ersatzwerte.
Exit-Status: 0 erledigt, 1 ein Bild oder eine Datei ließ sich nicht erstellen,
2 falsche Optionen.
</translation>
    </message>
</context>
</TS>
