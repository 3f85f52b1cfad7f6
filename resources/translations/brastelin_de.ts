<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ColourWords</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>dunkelgrau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>hellgrau</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>türkis</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ExportFormat</name>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (vectors, for large prints)</source>
        <translation>SVG-Bild (Vektoren, für große Drucke)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>Parts list (CSV)</source>
        <translation>Teileliste (CSV)</translation>
    </message>
    <message>
        <source>Parts lists (*.csv)</source>
        <translation>Teilelisten (*.csv)</translation>
    </message>
    <message>
        <source>Build sheets (PDF)</source>
        <translation>Baupläne (PDF)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Wanted list (BrickLink XML)</source>
        <translation>Wunschliste (BrickLink-XML)</translation>
    </message>
    <message>
        <source>BrickLink wanted lists (*.xml)</source>
        <translation>BrickLink-Wunschlisten (*.xml)</translation>
    </message>
    <message>
        <source>Model (LDraw)</source>
        <translation>Modell (LDraw)</translation>
    </message>
    <message>
        <source>LDraw models (*.ldr)</source>
        <translation>LDraw-Modelle (*.ldr)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brastelin Help</source>
        <translation>Brastelin-Hilfe</translation>
    </message>
    <message>
        <source>This help is available in English only.</source>
        <translation>Diese Hilfe gibt es nur auf Englisch.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; was not found. Reinstalling the program restores it.</source>
        <translation>Das Hilfedokument „%1“ wurde nicht gefunden. Eine Neuinstallation des Programms stellt es wieder her.</translation>
    </message>
</context>
<context>
    <name>LanguageText</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Name des neuen Ordners</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Please specify folder name:</source>
        <translation>Bitte geben Sie den Ordnernamen an:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Make new folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Download filename</source>
        <translation>Download-Dateiname</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>Ihre Version</translation>
    </message>
    <message>
        <source>Version on the web</source>
        <translation>Version im Web</translation>
    </message>
    <message>
        <source>We recommend to download the update.</source>
        <translation>Wir empfehlen, das Update herunterzuladen.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>Beenden </translation>
    </message>
    <message>
        <source>Download information</source>
        <translation>Download-Informationen</translation>
    </message>
    <message>
        <source>Checking the web for a newer version</source>
        <translation>Suche im Web nach neuerer Version</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Ihre Version ist aktuell.</translation>
    </message>
    <message>
        <source>No need to download.</source>
        <translation>Ein Download ist nicht nötig.</translation>
    </message>
    <message>
        <source>There is a newer version available.</source>
        <translation>Eine neuere Version ist verfügbar.</translation>
    </message>
    <message>
        <source>Download completed.</source>
        <translation>Download abgeschlossen.</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Datei wird heruntergeladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PaintingAdvice</name>
    <message>
        <source>Lower Grid size to %1 or less.</source>
        <translation>Senken Sie die Rastergröße auf %1 oder weniger.</translation>
    </message>
    <message>
        <source>Lower Pen width to %1 or less.</source>
        <translation>Senken Sie die Stiftbreite auf %1 oder weniger.</translation>
    </message>
    <message>
        <source>Lower Grid size to 4 and Pen width to %1 or less.</source>
        <translation>Senken Sie die Rastergröße auf 4 und die Stiftbreite auf %1 oder weniger.</translation>
    </message>
    <message>
        <source>Make the painting larger.</source>
        <translation>Vergrößern Sie das Gemälde.</translation>
    </message>
    <message>
        <source>a %1 x %2 painting</source>
        <translation>einem Gemälde von %1 x %2</translation>
    </message>
    <message>
        <source>No new painting: %1 has no room for two columns and two rows with Grid size %2 and Pen width %3. </source>
        <translation>Kein neues Gemälde: In %1 ist bei Rastergröße %2 und Stiftbreite %3 kein Platz für zwei Spalten und zwei Zeilen. </translation>
    </message>
    <message>
        <source>One rectangle: %1 has no room for a line on Grid size %2 with Pen width %3. </source>
        <translation>Ein Rechteck: In %1 ist bei Rastergröße %2 und Stiftbreite %3 kein Platz für eine Linie. </translation>
    </message>
    <message>
        <source>One rectangle: &quot; Merge areas&quot; joined every area. Uncheck it for more.</source>
        <translation>Ein Rechteck: „Flächen verbinden“ hat alle Flächen verbunden. Schalten Sie die Option aus, um mehr zu erhalten.</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>Every area is black, which takes what the red, blue, yellow and white shares leave: raise them.</source>
        <translation>Jede Fläche ist schwarz; Schwarz erhält, was die Anteile von Rot, Blau, Gelb und Weiß übrig lassen: Erhöhen Sie diese.</translation>
    </message>
    <message>
        <source>Every area is %1: lower its share or raise the others.</source>
        <translation>Jede Fläche ist %1: Senken Sie diesen Anteil oder erhöhen Sie die anderen.</translation>
    </message>
</context>
<context>
    <name>PaletteRole</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Linienfarbe</translation>
    </message>
</context>
<context>
    <name>ParameterControls</name>
    <message>
        <source>Red share</source>
        <translation>Rotanteil</translation>
    </message>
    <message>
        <source>Share of the surface painted red, in percent</source>
        <translation>Anteil der Fläche, der rot gemalt wird, in Prozent</translation>
    </message>
    <message>
        <source>Blue share</source>
        <translation>Blauanteil</translation>
    </message>
    <message>
        <source>Share of the surface painted blue, in percent</source>
        <translation>Anteil der Fläche, der blau gemalt wird, in Prozent</translation>
    </message>
    <message>
        <source>Yellow share</source>
        <translation>Gelbanteil</translation>
    </message>
    <message>
        <source>Share of the surface painted yellow, in percent</source>
        <translation>Anteil der Fläche, der gelb gemalt wird, in Prozent</translation>
    </message>
    <message>
        <source>White share</source>
        <translation>Weißanteil</translation>
    </message>
    <message>
        <source>Share of the surface left white, in percent</source>
        <translation>Anteil der Fläche, der weiß bleibt, in Prozent</translation>
    </message>
    <message>
        <source>Black share</source>
        <translation>Schwarzanteil</translation>
    </message>
    <message>
        <source>Black takes the areas the other four shares leave</source>
        <translation>Schwarz erhält die Flächen, die die anderen vier Anteile übrig lassen</translation>
    </message>
    <message>
        <source>Baseplates across</source>
        <translation>Grundplatten horizontal</translation>
    </message>
    <message>
        <source>Baseplates side by side</source>
        <translation>Grundplatten nebeneinander</translation>
    </message>
    <message>
        <source>Baseplates down</source>
        <translation>Grundplatten vertikal</translation>
    </message>
    <message>
        <source>Baseplates one above the other</source>
        <translation>Grundplatten übereinander</translation>
    </message>
    <message>
        <source>Magnetic grid of data points</source>
        <translation>Magnetisches Raster der Datenpunkte</translation>
    </message>
    <message>
        <source>Minimim area in % of total that can be coloured</source>
        <translation>Kleinste Fläche in % der Gesamtfläche, die gefärbt werden kann</translation>
    </message>
    <message>
        <source>Line thickness in pixels</source>
        <translation>Linienstärke in Pixeln</translation>
    </message>
    <message>
        <source>Maximum ratio of width/length (and length/width) to allow a division</source>
        <translation>Größtes Verhältnis von Breite/Länge (und Länge/Breite), bei dem noch geteilt wird</translation>
    </message>
    <message>
        <source>Number of nested iterations for the artwork lines</source>
        <translation>Anzahl der verschachtelten Durchläufe für die Linien des Gemäldes</translation>
    </message>
    <message>
        <source>Division ratio of left and right part (and upper vs. lower)</source>
        <translation>Teilungsverhältnis von linkem und rechtem Teil (und oberem zu unterem)</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Breite in Pixeln</translation>
    </message>
    <message>
        <source>Width of the painting in pixels</source>
        <translation>Breite des Gemäldes in Pixeln</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Höhe in Pixeln</translation>
    </message>
    <message>
        <source>Height of the painting in pixels</source>
        <translation>Höhe des Gemäldes in Pixeln</translation>
    </message>
    <message>
        <source> Automatic at start</source>
        <translation> Automatisch beim Start</translation>
    </message>
    <message>
        <source>Create a painting when the program starts</source>
        <translation>Beim Programmstart ein Gemälde erstellen</translation>
    </message>
    <message>
        <source> Automatic refresh</source>
        <translation> Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Paint anew whenever a parameter changes</source>
        <translation>Bei jeder Parameteränderung neu malen</translation>
    </message>
    <message>
        <source> Merge areas</source>
        <translation> Flächen verbinden</translation>
    </message>
    <message>
        <source>Join neighbouring areas that line up before colouring</source>
        <translation>Benachbarte, bündig liegende Flächen vor dem Färben verbinden</translation>
    </message>
    <message>
        <source> Save settings at exit</source>
        <translation> Beim Beenden speichern</translation>
    </message>
    <message>
        <source>Keep these settings for the next start</source>
        <translation>Diese Einstellungen für den nächsten Start behalten</translation>
    </message>
    <message>
        <source> Randomise at start</source>
        <translation> Zufällig beim Start</translation>
    </message>
    <message>
        <source> Start with default settings</source>
        <translation> Mit Standardwerten starten</translation>
    </message>
    <message>
        <source>Start from the defaults section of the settings file</source>
        <translation>Mit dem Standardabschnitt der Einstellungsdatei starten</translation>
    </message>
    <message>
        <source> Draw edge line</source>
        <translation> Randlinie zeichnen</translation>
    </message>
    <message>
        <source>Keep the line around the painting&apos;s edge</source>
        <translation>Die Linie am Rand des Gemäldes beibehalten</translation>
    </message>
    <message>
        <source> Cut to grid</source>
        <translation> Am Raster teilen</translation>
    </message>
    <message>
        <source>Cuts on the Post-process page snap to the grid</source>
        <translation>Teilungen auf der Seite „Nachbearbeitung“ rasten am Raster ein</translation>
    </message>
    <message>
        <source> Keep layout</source>
        <translation> Layout behalten</translation>
    </message>
    <message>
        <source>A changed parameter makes the painting again from its seed, so the layout stays as far as the parameters allow</source>
        <translation>Ein geänderter Parameter erzeugt das Gemälde aus seinem Startwert neu, sodass das Layout erhalten bleibt, soweit die Parameter es zulassen</translation>
    </message>
    <message>
        <source>A new seed for the first painting of every start; off, every start makes the same series of paintings</source>
        <translation>Ein neuer Startwert für das erste Gemälde bei jedem Start; aus: Jeder Start erzeugt dieselbe Reihe von Gemälden</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>studs</source>
        <translation>Noppen</translation>
    </message>
    <message>
        <source>pegs</source>
        <translation>Pins</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, no baseplate chosen</source>
        <translation>%1 x %2 Pixel, keine Grundplatte gewählt</translation>
    </message>
    <message>
        <source>%1 x %2 %3 on %4 x %5 baseplates of %6 x %7 %3</source>
        <translation>%1 x %2 %3 auf %4 x %5 Grundplatten mit %6 x %7 %3</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Studs</source>
        <translation>Noppen</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Pins</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Platten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Baseplate</source>
        <translation>Grundplatte</translation>
    </message>
    <message>
        <source>%1: row %2, column %3</source>
        <translation>%1: Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Platte</translation>
    </message>
    <message>
        <source>The painting has edits that were not saved.</source>
        <translation>Das Gemälde hat Änderungen, die nicht gespeichert wurden.</translation>
    </message>
    <message>
        <source>Save them as a project before Brastelin closes? Discarded, they are gone.</source>
        <translation>Vor dem Beenden von Brastelin als Projekt speichern? Verworfene Änderungen sind verloren.</translation>
    </message>
    <message>
        <source>Save project…</source>
        <translation>Projekt speichern…</translation>
    </message>
    <message>
        <source>Writing build sheets…</source>
        <translation>Baupläne werden geschrieben…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Build sheets</source>
        <translation>Baupläne</translation>
    </message>
    <message>
        <source>Grid size: %1</source>
        <translation>Rastergröße: %1</translation>
    </message>
    <message>
        <source>Area: %1%</source>
        <translation>Fläche: %1 %</translation>
    </message>
    <message>
        <source>Pen width: %1</source>
        <translation>Stiftbreite: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Verhältnis: %1</translation>
    </message>
    <message>
        <source>Surface: %1%</source>
        <translation>Oberfläche: %1 %</translation>
    </message>
    <message>
        <source>Depth: %1</source>
        <translation>Tiefe: %1</translation>
    </message>
    <message>
        <source>Division: %1</source>
        <translation>Teilung: %1</translation>
    </message>
    <message>
        <source>new painting</source>
        <translation>Neues Gemälde</translation>
    </message>
    <message>
        <source>new colours</source>
        <translation>Neue Farben</translation>
    </message>
    <message>
        <source>project read</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>recolour</source>
        <translation>Umfärben</translation>
    </message>
    <message>
        <source>merge</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation>Keine Verbindung zum Update-Server.</translation>
    </message>
    <message>
        <source>Refused: the address is not secure.</source>
        <translation>Abgelehnt: Die Adresse ist nicht sicher.</translation>
    </message>
    <message>
        <source>Refused: too many redirections.</source>
        <translation>Abgelehnt: zu viele Weiterleitungen.</translation>
    </message>
    <message>
        <source>The update page is not valid.</source>
        <translation>Die Update-Seite ist ungültig.</translation>
    </message>
    <message>
        <source>The update page gives no version.</source>
        <translation>Die Update-Seite nennt keine Version.</translation>
    </message>
    <message>
        <source>The update page offers another product.</source>
        <translation>Die Update-Seite bietet ein anderes Produkt an.</translation>
    </message>
    <message>
        <source>No newer version to download.</source>
        <translation>Keine neuere Version zum Herunterladen.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>Der Server antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The download is too slow.</source>
        <translation>Der Download ist zu langsam.</translation>
    </message>
    <message>
        <source>Download refused: file too large.</source>
        <translation>Download abgelehnt: Datei zu groß.</translation>
    </message>
    <message>
        <source>Download refused: bad signature.</source>
        <translation>Download abgelehnt: ungültige Signatur.</translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation>Der Download konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Licence: proprietary, all rights reserved; you may install and use it.</source>
        <translation>Lizenz: proprietär, alle Rechte vorbehalten; Sie dürfen das Programm installieren und benutzen.</translation>
    </message>
    <message>
        <source>Runs on Qt %1.</source>
        <translation>Läuft mit Qt %1.</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>brastelin::Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>brastelin::BrickColourTable</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Brick colour (BrickLink / LDraw)</source>
        <translation>Steinfarbe (BrickLink / LDraw)</translation>
    </message>
    <message>
        <source>Nearest: %1</source>
        <translation>Ähnlichste: %1</translation>
    </message>
</context>
<context>
    <name>brastelin::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Choose a baseplate on the Quick size panel for build sheets</source>
        <translation>Wählen Sie für Baupläne im Bereich „Schnellauswahl“ eine Grundplatte</translation>
    </message>
    <message>
        <source>Choose a stud baseplate on the Quick size panel to build with plates</source>
        <translation>Wählen Sie im Bereich „Schnellauswahl“ eine Noppen-Grundplatte, um mit Platten zu bauen</translation>
    </message>
    <message>
        <source>Include the baseplates</source>
        <translation>Grundplatten einschließen</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Brick colours</source>
        <translation>Steinfarben</translation>
    </message>
</context>
<context>
    <name>brastelin::ImageView</name>
    <message>
        <source>No painting yet</source>
        <translation>Noch kein Gemälde</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, zoom %3%</source>
        <translation>%1 x %2 Pixel, Zoom %3 %</translation>
    </message>
</context>
<context>
    <name>brastelin::PartsTable</name>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Per baseplate</source>
        <translation>Je Grundplatte</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Platten</translation>
    </message>
</context>
<context>
    <name>brastelin::SelectSkinDlg</name>
    <message>
        <source>  Result  </source>
        <translation>  Ergebnis  </translation>
    </message>
    <message>
        <source>  Post-process  </source>
        <translation>  Nachbearbeitung  </translation>
    </message>
    <message>
        <source> Shape settings </source>
        <translation> Formeinstellungen </translation>
    </message>
    <message>
        <source> Painting type 1</source>
        <translation> Gemäldetyp 1</translation>
    </message>
    <message>
        <source>Grid size: 40</source>
        <translation>Rastergröße: 40</translation>
    </message>
    <message>
        <source> Automatic refresh</source>
        <translation> Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Stud baseplate 32 x 32</source>
        <translation>Noppen-Grundplatte 32 x 32</translation>
    </message>
    <message>
        <source>Create painting</source>
        <translation>Gemälde erstellen</translation>
    </message>
    <message>
        <source>Creates a new painting</source>
        <translation>Erstellt ein neues Gemälde</translation>
    </message>
    <message>
        <source>Preview of the skin</source>
        <translation>Vorschau des Designs</translation>
    </message>
    <message>
        <source>Select skin</source>
        <translation>Design wählen</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Designs</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Bitmap-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Bild gespeichert als %1</translation>
    </message>
    <message>
        <source>There is no painting to export yet: create one first.</source>
        <translation>Es gibt noch kein Gemälde zum Exportieren: Erstellen Sie zuerst eines.</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language of the program from its next start</source>
        <translation>Die Sprache des Programms ab dem nächsten Start</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>The new language takes effect at the next start.</source>
        <translation>Die neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>  Result  </source>
        <translation>  Ergebnis  </translation>
    </message>
    <message>
        <source>  Post-process  </source>
        <translation>  Nachbearbeitung  </translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Optionen  </translation>
    </message>
    <message>
        <source>  Invisible  </source>
        <translation>  Unsichtbar  </translation>
    </message>
    <message>
        <source>Corrected for pen width: %1 x %2</source>
        <translation>Nach Stiftbreite korrigiert: %1 x %2</translation>
    </message>
    <message>
        <source> Recolour</source>
        <translation> Umfärben</translation>
    </message>
    <message>
        <source> Merge</source>
        <translation> Verbinden</translation>
    </message>
    <message>
        <source> Cut</source>
        <translation> Teilen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Position: %1, %2</source>
        <translation>Position: %1, %2</translation>
    </message>
    <message>
        <source>Nothing changed: that point lies on a line or outside the painting; point inside an area.</source>
        <translation>Nichts geändert: Dieser Punkt liegt auf einer Linie oder außerhalb des Gemäldes; zeigen Sie in eine Fläche.</translation>
    </message>
    <message>
        <source>Nothing changed: the area has that colour already.</source>
        <translation>Nichts geändert: Die Fläche hat diese Farbe bereits.</translation>
    </message>
    <message>
        <source>No merge: press in one area and release in the neighbour to join it to.</source>
        <translation>Nicht verbunden: Drücken Sie die Maustaste in einer Fläche und lassen Sie sie in der Nachbarfläche los, mit der sie verbunden werden soll.</translation>
    </message>
    <message>
        <source>No merge: the two areas do not share a whole side, so they would not make one rectangle.</source>
        <translation>Nicht verbunden: Die beiden Flächen haben keine ganze Seite gemeinsam und ergäben kein Rechteck.</translation>
    </message>
    <message>
        <source>No merge: the area has no colour yet.</source>
        <translation>Nicht verbunden: Die Fläche hat noch keine Farbe.</translation>
    </message>
    <message>
        <source>No cut: the painting already holds %1 areas, the most it can.</source>
        <translation>Nicht geteilt: Das Gemälde hat bereits %1 Flächen, mehr sind nicht möglich.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>&amp;Read…</source>
        <translation>&amp;Laden…</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Stan&amp;dard</translation>
    </message>
    <message>
        <source>Project files (*.xml)</source>
        <translation>Projektdateien (*.xml)</translation>
    </message>
    <message>
        <source>Project saved as %1</source>
        <translation>Projekt gespeichert als %1</translation>
    </message>
    <message>
        <source>Project read from %1</source>
        <translation>Projekt geladen aus %1</translation>
    </message>
    <message>
        <source>No baseplate</source>
        <translation>Keine Grundplatte</translation>
    </message>
    <message>
        <source>%1 x %2 studs</source>
        <translation>%1 x %2 Noppen</translation>
    </message>
    <message>
        <source>%1 x %2 pegs</source>
        <translation>%1 x %2 Pins</translation>
    </message>
    <message>
        <source>Baseplate:</source>
        <translation>Grundplatte:</translation>
    </message>
    <message>
        <source>Hor x Ver:</source>
        <translation>Hor. x Vert.:</translation>
    </message>
    <message>
        <source>Set color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source> Type 1</source>
        <translation> Typ 1</translation>
    </message>
    <message>
        <source> Type 2</source>
        <translation> Typ 2</translation>
    </message>
    <message>
        <source>Create painting</source>
        <translation>Gemälde erstellen</translation>
    </message>
    <message>
        <source>Quick size</source>
        <translation>Schnellauswahl</translation>
    </message>
    <message>
        <source>Shape settings</source>
        <translation>Formeinstellungen</translation>
    </message>
    <message>
        <source>Manual size</source>
        <translation>Manuelle Größe</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Allgemeine Optionen</translation>
    </message>
    <message>
        <source>Size: %1 x %2 pixels</source>
        <translation>Größe: %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>There is nothing to save yet: create a painting first.</source>
        <translation>Es gibt noch nichts zu speichern: Erstellen Sie zuerst ein Gemälde.</translation>
    </message>
    <message>
        <source>Divide and colour a new painting (F5 or Ctrl+Return)</source>
        <translation>Ein neues Gemälde teilen und färben (F5 oder Ctrl+Return)</translation>
    </message>
    <message>
        <source>Painting size as a number of stud or peg baseplates</source>
        <translation>Größe des Gemäldes in Noppen- oder Pin-Grundplatten</translation>
    </message>
    <message>
        <source>Painting type, grid, pen width and how the canvas is divided</source>
        <translation>Gemäldetyp, Raster, Stiftbreite und wie die Leinwand geteilt wird</translation>
    </message>
    <message>
        <source>Painting size in pixels</source>
        <translation>Größe des Gemäldes in Pixeln</translation>
    </message>
    <message>
        <source>Start-up, refresh and edge options, and the line colour</source>
        <translation>Optionen für Start, Aktualisierung und Rand sowie die Linienfarbe</translation>
    </message>
    <message>
        <source>The painting. Drag to move it; Ctrl and the wheel zoom about the mouse</source>
        <translation>Das Gemälde. Ziehen verschiebt es; Ctrl und das Mausrad zoomen um den Mauszeiger</translation>
    </message>
    <message>
        <source>Sum of the colour shares; it should be 100%</source>
        <translation>Summe der Farbanteile; sie sollte 100 % betragen</translation>
    </message>
    <message>
        <source>Recolour in red</source>
        <translation>In Rot umfärben</translation>
    </message>
    <message>
        <source>Recolour in blue</source>
        <translation>In Blau umfärben</translation>
    </message>
    <message>
        <source>Recolour in yellow</source>
        <translation>In Gelb umfärben</translation>
    </message>
    <message>
        <source>Recolour in white</source>
        <translation>In Weiß umfärben</translation>
    </message>
    <message>
        <source>Recolour in black</source>
        <translation>In Schwarz umfärben</translation>
    </message>
    <message>
        <source>Show the edited painting on the Result page and put it on the clipboard (Ctrl+C)</source>
        <translation>Das bearbeitete Gemälde auf der Seite „Ergebnis“ zeigen und in die Zwischenablage legen (Ctrl+C)</translation>
    </message>
    <message>
        <source>Baseplate: one pixel per stud or peg</source>
        <translation>Grundplatte: ein Pixel je Noppe oder Pin</translation>
    </message>
    <message>
        <source>Four-way division, nested to the depth you choose</source>
        <translation>Vierfache Teilung, verschachtelt bis zur gewählten Tiefe</translation>
    </message>
    <message>
        <source>Irregular grid with fused blocks of cells</source>
        <translation>Unregelmäßiges Raster mit verschmolzenen Zellblöcken</translation>
    </message>
    <message>
        <source>Click to choose the colour painted here</source>
        <translation>Klicken, um die hier gemalte Farbe zu wählen</translation>
    </message>
    <message>
        <source>Line colour: click to choose it</source>
        <translation>Linienfarbe: zum Wählen klicken</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Skin…</source>
        <translation>&amp;Design…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Zerp Brastelin</source>
        <translation>&amp;Zerp Brastelin</translation>
    </message>
    <message>
        <source>About Brastelin</source>
        <translation>Über Brastelin</translation>
    </message>
    <message>
        <source> Brastelin web-update </source>
        <translation> Brastelin-Web-Update </translation>
    </message>
    <message>
        <source>Zipped files (*.zip)</source>
        <translation>ZIP-Archive (*.zip)</translation>
    </message>
    <message>
        <source>Zerp Brastelin is the painter who lives in this program. Give him a canvas, a grid and a few colour shares, and he divides the canvas by straight black lines into rectangles, fills some of them with red, blue, yellow or black and leaves the rest white. He works fast, never tires, and never paints the same picture twice.</source>
        <translation>Zerp Brastelin ist der Maler, der in diesem Programm wohnt. Geben Sie ihm eine Leinwand, ein Raster und ein paar Farbanteile, und er teilt die Leinwand mit geraden schwarzen Linien in Rechtecke, füllt einige davon mit Rot, Blau, Gelb oder Schwarz und lässt den Rest weiß. Er arbeitet schnell, wird nie müde und malt nie zweimal dasselbe Bild.</translation>
    </message>
    <message>
        <source>Export stopped: %1 was not written</source>
        <translation>Export abgebrochen: %1 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportiert nach %1</translation>
    </message>
    <message>
        <source>No area beyond this one that way.</source>
        <translation>In dieser Richtung gibt es keine weitere Fläche.</translation>
    </message>
    <message>
        <source>No merge: there is no area beside this one that way.</source>
        <translation>Nicht verbunden: In dieser Richtung liegt keine Nachbarfläche.</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>keine Farbe</translation>
    </message>
    <message>
        <source>Area with the focus: %1; %2 x %3 pixels at %4, %5</source>
        <translation>Fläche mit Fokus: %1; %2 x %3 Pixel bei %4, %5</translation>
    </message>
    <message>
        <source>Recent &amp;projects</source>
        <translation>Letzte &amp;Projekte</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>The seed of the painting: the same seed with the same parameters makes the same painting. Type one and press Enter to make its painting</source>
        <translation>Der Startwert des Gemäldes: Derselbe Startwert mit denselben Parametern ergibt dasselbe Gemälde. Geben Sie einen ein und drücken Sie Enter, um sein Gemälde zu erzeugen</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to %1: type one and press Enter to make its painting.</source>
        <translation>Ein Startwert ist eine ganze Zahl von 0 bis %1: Geben Sie einen ein und drücken Sie Enter, um sein Gemälde zu erzeugen.</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Startwert: %1</translation>
    </message>
    <message>
        <source>The project %1 is no longer there; it has been taken off the list of recent projects.</source>
        <translation>Das Projekt %1 ist nicht mehr vorhanden; es wurde aus der Liste der letzten Projekte entfernt.</translation>
    </message>
    <message>
        <source>The painting shown is still %1 x %2 pixels; Create painting makes the new size, %3 x %4.</source>
        <translation>Das angezeigte Gemälde hat noch %1 x %2 Pixel; „Gemälde erstellen“ erzeugt die neue Größe, %3 x %4.</translation>
    </message>
    <message>
        <source>Click an area to recolour or cut it; drag from one area to a neighbour to merge them. Drag with the middle button to move the painting; Ctrl and the wheel zoom about the mouse.
From the keyboard: the arrow keys move between areas, 1 to 5 recolour (red, blue, yellow, white, black), Shift+arrow merges with the area that way, C cuts across and Shift+C down; Ctrl+Z undoes</source>
        <translation>Klicken Sie auf eine Fläche, um sie umzufärben oder zu teilen; ziehen Sie von einer Fläche zu einer Nachbarfläche, um beide zu verbinden. Ziehen mit der mittleren Maustaste verschiebt das Gemälde; Ctrl und das Mausrad zoomen um den Mauszeiger.
Mit der Tastatur: Die Pfeiltasten wechseln zwischen den Flächen, 1 bis 5 färben um (Rot, Blau, Gelb, Weiß, Schwarz), Shift+Pfeiltaste verbindet mit der Fläche in dieser Richtung, C teilt waagerecht und Shift+C senkrecht; Ctrl+Z macht rückgängig</translation>
    </message>
    <message>
        <source>A click paints the area in the chosen colour; keys 1 to 5 in the painting do too</source>
        <translation>Ein Klick färbt die Fläche in der gewählten Farbe; die Tasten 1 bis 5 im Gemälde ebenso</translation>
    </message>
    <message>
        <source>Drag from an area to a neighbour along a whole side to join them; Shift+arrow in the painting does too</source>
        <translation>Von einer Fläche zu einer Nachbarfläche mit ganzer gemeinsamer Seite ziehen, um beide zu verbinden; Shift+Pfeiltaste im Gemälde ebenso</translation>
    </message>
    <message>
        <source>A click cuts the area across; with Ctrl held, down. C and Shift+C in the painting do too</source>
        <translation>Ein Klick teilt die Fläche waagerecht, mit gedrückter Ctrl-Taste senkrecht. C und Shift+C im Gemälde ebenso</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Gemälde</translation>
    </message>
    <message>
        <source>Painting to edit</source>
        <translation>Zu bearbeitendes Gemälde</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Colour of the red share</source>
        <translation>Farbe des Rotanteils</translation>
    </message>
    <message>
        <source>Colour of the blue share</source>
        <translation>Farbe des Blauanteils</translation>
    </message>
    <message>
        <source>Colour of the yellow share</source>
        <translation>Farbe des Gelbanteils</translation>
    </message>
    <message>
        <source>Colour of the white share</source>
        <translation>Farbe des Weißanteils</translation>
    </message>
    <message>
        <source>Colour of the black share</source>
        <translation>Farbe des Schwarzanteils</translation>
    </message>
    <message>
        <source>&amp;Variations…</source>
        <translation>&amp;Variationen…</translation>
    </message>
    <message>
        <source> General options and settings</source>
        <translation> Allgemeine Optionen und Einstellungen</translation>
    </message>
    <message>
        <source> Painting size in pixels</source>
        <translation> Gemäldegröße in Pixeln</translation>
    </message>
    <message>
        <source> LEGO and bead baseplates</source>
        <translation> Grundplatten für LEGO und Perlen</translation>
    </message>
    <message>
        <source> Painting types and size parameters</source>
        <translation> Gemäldetypen und Größenparameter</translation>
    </message>
</context>
<context>
    <name>brastelin::UpdateClient</name>
    <message>
        <source>No data for %1 seconds.</source>
        <translation>Seit %1 Sekunden keine Daten.</translation>
    </message>
    <message>
        <source>The update page was not read within %1 seconds.</source>
        <translation>Die Update-Seite wurde nicht innerhalb von %1 Sekunden gelesen.</translation>
    </message>
    <message>
        <source>Not https: %1</source>
        <translation>Kein https: %1</translation>
    </message>
    <message>
        <source>More than %1 redirections, the last to %2</source>
        <translation>Mehr als %1 Weiterleitungen, die letzte nach %2</translation>
    </message>
    <message>
        <source>%1 bytes in %2 seconds; at least %3 bytes a second are needed.</source>
        <translation>%1 Bytes in %2 Sekunden; nötig sind mindestens %3 Bytes pro Sekunde.</translation>
    </message>
    <message>
        <source>The server answered %1 %2</source>
        <translation>Der Server antwortete %1 %2</translation>
    </message>
    <message>
        <source>%1 without the address to go to.</source>
        <translation>%1, aber ohne Zieladresse.</translation>
    </message>
    <message>
        <source>The page gives no product name.</source>
        <translation>Die Seite nennt keinen Produktnamen.</translation>
    </message>
    <message>
        <source>The page gives no version.</source>
        <translation>Die Seite nennt keine Version.</translation>
    </message>
    <message>
        <source>It offers &quot;%1&quot;, not %2.</source>
        <translation>Sie bietet „%1“ an, nicht %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version number.</source>
        <translation>„%1“ ist keine Versionsnummer.</translation>
    </message>
    <message>
        <source>The web offers no version newer than %1.</source>
        <translation>Im Web gibt es keine neuere Version als %1.</translation>
    </message>
    <message>
        <source>The page names no download file.</source>
        <translation>Die Seite nennt keine Download-Datei.</translation>
    </message>
    <message>
        <source>The page carries no signature.</source>
        <translation>Die Seite enthält keine Signatur.</translation>
    </message>
    <message>
        <source>The page&apos;s signature is not a signature.</source>
        <translation>Die Signatur der Seite ist keine gültige Signatur.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Der Download endete nach %1 von %2 Bytes.</translation>
    </message>
    <message>
        <source>The file is not the one signed for version %1.</source>
        <translation>Die Datei ist nicht die für Version %1 signierte.</translation>
    </message>
    <message>
        <source>The page is larger than %1 KiB.</source>
        <translation>Die Seite ist größer als %1 KiB.</translation>
    </message>
    <message>
        <source>The file is larger than its announced size.</source>
        <translation>Die Datei ist größer als angekündigt.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Die Datei ist größer als %1 MiB.</translation>
    </message>
</context>
<context>
    <name>brastelin::VariationTile</name>
    <message>
        <source>Making…</source>
        <translation>Wird erstellt…</translation>
    </message>
    <message>
        <source>No painting at this size</source>
        <translation>Kein Gemälde in dieser Größe</translation>
    </message>
</context>
<context>
    <name>brastelin::VariationsWindow</name>
    <message>
        <source>Variations</source>
        <translation>Variationen</translation>
    </message>
    <message>
        <source>Click a painting, or press Enter on it, to make it the window&apos;s painting. Undo takes it back.</source>
        <translation>Klicken Sie auf ein Gemälde oder drücken Sie darauf Enter, um es zum Gemälde des Hauptfensters zu machen. „Rückgängig“ nimmt das zurück.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Twelve more paintings with the parameters as they are now</source>
        <translation>Zwölf weitere Gemälde mit den aktuellen Parametern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Startwert %1</translation>
    </message>
</context>
<context>
    <name>brastelin::ZoomControls</name>
    <message>
        <source>Zoom of the painting in front; Ctrl+plus and Ctrl+minus change it</source>
        <translation>Zoom des vorderen Gemäldes; Ctrl+Plus und Ctrl+Minus ändern ihn</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Show the whole painting</source>
        <translation>Das ganze Gemälde zeigen</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Show the painting at its real size, one screen pixel per pixel</source>
        <translation>Das Gemälde in Originalgröße zeigen, ein Bildschirmpixel je Pixel</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>brastelin: one project file at a time; %1 were given</source>
        <translation>brastelin: nur eine Projektdatei auf einmal; %1 wurden angegeben</translation>
    </message>
</context>
</TS>
