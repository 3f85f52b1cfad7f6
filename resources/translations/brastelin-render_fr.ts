<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EditScriptTexts</name>
    <message>
        <source>edit script line %1: %2</source>
        <translation>ligne %1 du script de retouche : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; expected</source>
        <translation>&quot;%1&quot; attendu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a pixel position</source>
        <translation>&quot;%1&quot; n&apos;est pas une position en pixels</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: 1 to 5, or red, blue, yellow, white, black</source>
        <translation>&quot;%1&quot; n&apos;est pas une couleur : 1 à 5, ou red, blue, yellow, white, black</translation>
    </message>
    <message>
        <source>&quot;%1&quot; after a cut: only &quot;ctrl&quot; may follow</source>
        <translation>&quot;%1&quot; après une coupe : seul &quot;ctrl&quot; peut suivre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an edit: recolour, merge, cut, undo or redo</source>
        <translation>&quot;%1&quot; n&apos;est pas une retouche : recolour, merge, cut, undo ou redo</translation>
    </message>
    <message>
        <source>no cut, the painting already holds %1 areas, the most it can</source>
        <translation>pas de coupe, le tableau compte déjà %1 zones, le maximum possible</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <source>%1 &quot;%2&quot;: width and height are %3 to %4 pixels, as in WIDTHxHEIGHT</source>
        <translation>%1 &quot;%2&quot; : largeur et hauteur vont de %3 à %4 pixels, comme dans WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>--size &quot;%1&quot;: WIDTHxHEIGHT expected, as in 1200x800</source>
        <translation>--size &quot;%1&quot; : WIDTHxHEIGHT attendu, par exemple 1200x800</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: KEY=VALUE expected, as in &quot;Pen width=8&quot;</source>
        <translation>--set &quot;%1&quot; : KEY=VALUE attendu, par exemple &quot;Pen width=8&quot;</translation>
    </message>
    <message>
        <source>--set: &quot;%1&quot; is not a settings key; the keys are %2</source>
        <translation>--set : &quot;%1&quot; n&apos;est pas une clé du fichier de réglages ; les clés sont %2</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: a colour is five or six hexadecimal digits RRGGBB (characters after the sixth are ignored)</source>
        <translation>--set &quot;%1&quot; : une couleur s&apos;écrit en cinq ou six chiffres hexadécimaux RRGGBB (les caractères après le sixième sont ignorés)</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: a whole number is expected (decimal, or hexadecimal after $ or 0x)</source>
        <translation>--set &quot;%1&quot; : un nombre entier est attendu (décimal, ou hexadécimal après $ ou 0x)</translation>
    </message>
    <message>
        <source>--section &quot;%1&quot;: a section name such as Defaults</source>
        <translation>--section &quot;%1&quot; : un nom de section tel que Defaults</translation>
    </message>
    <message>
        <source>--count &quot;%1&quot;: a number of paintings from 1 to %2</source>
        <translation>--count &quot;%1&quot; : un nombre de tableaux de 1 à %2</translation>
    </message>
    <message>
        <source>--jobs &quot;%1&quot;: a number of threads from 1 to %2</source>
        <translation>--jobs &quot;%1&quot; : un nombre de threads de 1 à %2</translation>
    </message>
    <message>
        <source>--seed &quot;%1&quot;: a whole number from 0 to %2</source>
        <translation>--seed &quot;%1&quot; : un nombre entier de 0 à %2</translation>
    </message>
    <message>
        <source>%1: a file name is expected</source>
        <translation>%1 : un nom de fichier est attendu</translation>
    </message>
    <message>
        <source>--edit &quot;%1&quot;: %2</source>
        <translation>--edit &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>--edit: %1</source>
        <translation>--edit : %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nothing to write: give --bmp FILE, --project FILE, or an export such as --png FILE</source>
        <translation>rien à écrire : indiquez --bmp FILE, --project FILE ou un export tel que --png FILE</translation>
    </message>
    <message>
        <source>--with-baseplates adds the baseplates to the wanted list: give --wanted-list FILE too</source>
        <translation>--with-baseplates ajoute les plaques de base à la liste de souhaits : indiquez aussi --wanted-list FILE</translation>
    </message>
    <message>
        <source>--read takes the painting and its size from the project: --size, --seed and --count do not go with it</source>
        <translation>--read prend le tableau et sa taille dans le projet : --size, --seed et --count ne vont pas avec</translation>
    </message>
</context>
<context>
    <name>RenderJobTexts</name>
    <message>
        <source>Settings file &quot;%1&quot; has no section [%2]</source>
        <translation>Le fichier de réglages &quot;%1&quot; n&apos;a pas de section [%2]</translation>
    </message>
    <message>
        <source>Painting type %1 cannot be made at %2 x %3 pixels with pen width %4: make the painting larger or the pen narrower</source>
        <translation>Le type de tableau %1 ne peut pas être créé en %2 x %3 pixels avec une largeur de trait de %4 : agrandissez le tableau ou affinez le trait</translation>
    </message>
</context>
<context>
    <name>RenderToolTexts</name>
    <message>
        <source>Try &apos;brastelin-render --help&apos; for more.</source>
        <translation>Essayez &quot;brastelin-render --help&quot; pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>UsageTexts</name>
    <message>
        <source>read the parameters from this settings file</source>
        <translation>lit les paramètres dans ce fichier de réglages</translation>
    </message>
    <message>
        <source>section of the settings file (default Settings)</source>
        <translation>section du fichier de réglages (par défaut Settings)</translation>
    </message>
    <message>
        <source>set one key of the settings file, as in &quot;Pen width=8&quot;;
repeatable, applied after --settings; values outside a
control&apos;s range are clamped as the window does</source>
        <translation>règle une clé du fichier de réglages, par exemple
&quot;Pen width=8&quot; ; répétable, appliqué après --settings ; les
valeurs hors de la plage d&apos;un contrôle sont ramenées dans
la plage, comme le fait la fenêtre</translation>
    </message>
    <message>
        <source>painting size in pixels, 16 to 4800 each
(default: the manual size, keys Width and Height)</source>
        <translation>taille du tableau en pixels, de 16 à 4800 chacune
(par défaut : la taille manuelle, clés Width et Height)</translation>
    </message>
    <message>
        <source>make the painting of seed N, the same on every run; with
--count, the paintings of seeds N, N + 1, N + 2, ...
(without it the seeds are new, or with Randomise=0 the
same series on every run, as the window&apos;s)</source>
        <translation>crée le tableau de la graine N, identique à chaque fois ;
avec --count, les tableaux des graines N, N + 1, N + 2, ...
(sans elle, les graines sont nouvelles, ou avec Randomise=0
la même série à chaque exécution, comme dans la fenêtre)</translation>
    </message>
    <message>
        <source>write the picture as a 32-bit bitmap</source>
        <translation>écrit l&apos;image en bitmap 32 bits</translation>
    </message>
    <message>
        <source>write the project file</source>
        <translation>écrit le fichier de projet</translation>
    </message>
    <message>
        <source>make N paintings; the files are numbered, as in name-01.bmp
Each painting made is printed as a line with its seed and
files, as in &quot;seed 482019374: name-07.bmp name-07.xml&quot;;
the project file keeps the seed too</source>
        <translation>crée N tableaux ; les fichiers sont numérotés, comme
name-01.bmp. Chaque tableau créé est affiché sur une ligne
avec sa graine et ses fichiers, par exemple
&quot;seed 482019374: name-07.bmp name-07.xml&quot; (cette ligne
n&apos;est pas traduite) ; le fichier de projet garde aussi la
graine</translation>
    </message>
    <message>
        <source>write the paintings on J threads (default: one per core);
the paintings and files are the same for any J</source>
        <translation>écrit les tableaux sur J threads (défaut : un par cœur) ;
les tableaux et les fichiers sont les mêmes pour tout J</translation>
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
        <translation>retouche chaque tableau avant l&apos;écriture, comme sur la page
de retouche ; SCRIPT est la liste des retouches, ou @FILE
pour un fichier qui les contient, une par ligne ou séparées
par &quot;;&quot; :
  recolour X Y COLOUR   (1 à 5, ou red, blue, yellow,
                         white, black)
  merge X1 Y1 X2 Y2     (appui en X1 Y1, relâché en X2 Y2)
  cut X Y               (horizontale en Y)
  cut X Y ctrl          (verticale en X, comme avec Ctrl)
  undo
  redo                  (refait la dernière retouche
                         annulée)
points en pixels du bitmap ; les lignes commençant par #
sont ignorées</translation>
    </message>
    <message>
        <source>cuts snap to the grid, as &quot; Cut to grid&quot; does</source>
        <translation>les coupes s&apos;alignent sur la grille, comme avec l&apos;option
de coupe sur la grille de la fenêtre</translation>
    </message>
    <message>
        <source>take the painting from a project file (its size, parameters,
areas and edits) instead of making one, so that an edited
painting can be exported; not with --size, --seed or --count</source>
        <translation>prend le tableau dans un fichier de projet (taille,
paramètres, zones et retouches) au lieu d&apos;en créer un, pour
qu&apos;un tableau retouché puisse être exporté ; pas avec
--size, --seed ou --count</translation>
    </message>
    <message>
        <source>the picture as a PNG</source>
        <translation>l&apos;image en PNG</translation>
    </message>
    <message>
        <source>the picture as vectors, for large prints</source>
        <translation>l&apos;image en vectoriel, pour les grands tirages</translation>
    </message>
    <message>
        <source>the parts list as CSV: studs or pegs per baseplate and
colour, and on stud baseplates the plates that cover them</source>
        <translation>la liste des pièces en CSV : tenons ou picots par plaque de
base et couleur, et pour les plaques à tenons, les plaques
qui les couvrent</translation>
    </message>
    <message>
        <source>the build sheets as a PDF: the whole painting with the parts
list, then one page per baseplate
as in --set Baseplate=1 --size 96x64 for 3 x 2 baseplates of
32 x 32 studs</source>
        <translation>les instructions de montage en PDF : tout le tableau avec
la liste des pièces, puis une page par plaque de base,
par exemple --set Baseplate=1 --size 96x64 pour 3 x 2
plaques de base de 32 x 32 tenons</translation>
    </message>
    <message>
        <source>the plates as a BrickLink wanted list (XML) to order them</source>
        <translation>les plaques en liste de souhaits BrickLink (XML) pour les
commander</translation>
    </message>
    <message>
        <source>the wanted list orders the baseplates too (Light Bluish Gray)</source>
        <translation>la liste de souhaits commande aussi les plaques de base
(Light Bluish Gray)</translation>
    </message>
    <message>
        <source>the wall as an LDraw model: the baseplates and their plates,
one step per baseplate
Wanted lists and models need stud baseplates. Each colour is
built in the nearest standard brick colour, or in the one the
settings key &quot;Brick colour N&quot; (N the swatch, 1 to 6) gives by
its BrickLink number, as in --set &quot;Brick colour 3=3&quot;</source>
        <translation>le mur en modèle LDraw : les plaques de base et leurs
plaques, une étape par plaque de base
Listes de souhaits et modèles demandent des plaques à
tenons. Chaque couleur est montée dans la couleur de brique
standard la plus proche, ou dans celle que donne la clé
&quot;Brick colour N&quot; (N la case de couleur, 1 à 6) par son
numéro BrickLink, par exemple --set &quot;Brick colour 3=3&quot;</translation>
    </message>
    <message>
        <source>show this text</source>
        <translation>affiche ce texte</translation>
    </message>
    <message>
        <source>Usage: brastelin-render [OPTION]... --bmp FILE | --project FILE | EXPORT...
Makes paintings as the window&apos;s create-painting command does, or reads one from a
project file, and writes them as bitmap pictures, project files and exports.
</source>
        <translation>Usage : brastelin-render [OPTION]... --bmp FILE | --project FILE | EXPORT...
Crée des tableaux comme la commande de création de la fenêtre, ou en lit un
dans un fichier de projet, et les écrit en bitmaps, fichiers de projet et
exports.
</translation>
    </message>
    <message>
        <source>Exports, on the baseplate of the key Baseplate (one pixel per stud or peg):
</source>
        <translation>Exports, sur la plaque de base de la clé Baseplate (un pixel par tenon ou
picot) :
</translation>
    </message>
    <message>
        <source>Without --settings the parameters are those of a fresh install; keys missing
from a settings file take the fallback values.
Exit status: 0 done, 1 a painting or file could not be made, 2 bad options.
</source>
        <translation>Sans --settings, les paramètres sont ceux d&apos;une nouvelle installation ; les clés
absentes d&apos;un fichier de réglages prennent leur valeur de repli.
Code de sortie : 0 fait, 1 un tableau ou un fichier n&apos;a pas pu être créé,
2 options incorrectes.
</translation>
    </message>
</context>
</TS>
