<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ExportFormat</name>
    <message>
        <source>PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG picture (vectors, for large prints)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts list (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts lists (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build sheets (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanted list (BrickLink XML)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BrickLink wanted lists (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model (LDraw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LDraw models (*.ldr)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brastelin Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help is available in English only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; was not found. Reinstalling the program restores it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguageText</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version on the web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We recommend to download the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking the web for a newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No need to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a newer version available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaintingAdvice</name>
    <message>
        <source>Lower Grid size to %1 or less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Pen width to %1 or less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Grid size to 4 and Pen width to %1 or less.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the painting larger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a %1 x %2 painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new painting: %1 has no room for two columns and two rows with Grid size %2 and Pen width %3. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One rectangle: %1 has no room for a line on Grid size %2 with Pen width %3. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One rectangle: &quot; Merge areas&quot; joined every area. Uncheck it for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every area is black, which takes what the red, blue, yellow and white shares leave: raise them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every area is %1: lower its share or raise the others.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterControls</name>
    <message>
        <source>Red share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of the surface painted red, in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of the surface painted blue, in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of the surface painted yellow, in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of the surface left white, in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black takes the areas the other four shares leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseplates across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseplates side by side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseplates down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseplates one above the other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnetic grid of data points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimim area in % of total that can be coloured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line thickness in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum ratio of width/length (and length/width) to allow a division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of nested iterations for the artwork lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division ratio of left and right part (and upper vs. lower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width of the painting in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the painting in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Automatic at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a painting when the program starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Automatic refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint anew whenever a parameter changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Merge areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join neighbouring areas that line up before colouring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Save settings at exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep these settings for the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Randomise at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new random division each time, not the next of a series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Start with default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start from the defaults section of the settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Draw edge line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the line around the painting&apos;s edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cut to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cuts on the Post-process page snap to the grid</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>studs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels, no baseplate chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 %3 on %4 x %5 baseplates of %6 x %7 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: row %2, column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The painting has edits that were not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them as a project before Brastelin closes? Discarded, they are gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing build sheets…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen width: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>project read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recolour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused: the address is not secure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused: too many redirections.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update page is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update page gives no version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update page offers another product.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No newer version to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download is too slow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download refused: file too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download refused: bad signature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brastelin::Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brastelin::BrickColourTable</name>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick colour (BrickLink / LDraw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nearest: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brastelin::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a baseplate on the Quick size panel for build sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a stud baseplate on the Quick size panel to build with plates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include the baseplates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brick colours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brastelin::PartsTable</name>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per baseplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brastelin::SelectSkinDlg</name>
    <message>
        <source>  Result  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Post-process  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Shape settings </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Painting type 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size: 40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Automatic refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stud baseplate 32 x 32</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates a new painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skins</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brastelin::TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no painting to export yet: create one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the program from its next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new language takes effect at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Result  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Post-process  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Invisible  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected for pen width: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Recolour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing changed: that point lies on a line or outside the painting; point inside an area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing changed: the area has that colour already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No merge: press in one area and release in the neighbour to join it to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No merge: the two areas do not share a whole side, so they would not make one rectangle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No merge: the area has no colour yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cut: the painting already holds %1 areas, the most it can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project read from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No baseplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 studs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pegs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseplate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hor x Ver:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Type 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Type 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to save yet: create a painting first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide and colour a new painting (F5 or Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Painting size as a number of stud or peg baseplates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Painting type, grid, pen width and how the canvas is divided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Painting size in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up, refresh and edge options, and the line colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The painting. Drag to move it; Ctrl and the wheel zoom about the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum of the colour shares; it should be 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click an area to recolour or cut it; drag from one area to a neighbour to merge them. Drag with the middle button to move the painting; Ctrl and the wheel zoom about the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click paints the area in the chosen colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag from an area to a neighbour along a whole side to join them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A click cuts the area across; with Ctrl held, down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recolour in red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recolour in blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recolour in yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recolour in white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recolour in black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the edited painting on the Result page and put it on the clipboard (Ctrl+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baseplate: one pixel per stud or peg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Four-way division, nested to the depth you choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irregular grid with fused blocks of cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to choose the colour painted here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line colour: click to choose it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skin…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zerp Brastelin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Brastelin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Brastelin web-update </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zipped files (*.zip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zerp Brastelin is the painter who lives in this program. Give him a canvas, a grid and a few colour shares, and he divides the canvas by straight black lines into rectangles, fills some of them with red, blue, yellow or black and leaves the rest white. He works fast, never tires, and never paints the same picture twice.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brastelin::UpdateClient</name>
    <message>
        <source>No data for %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update page was not read within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not https: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than %1 redirections, the last to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes in %2 seconds; at least %3 bytes a second are needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 without the address to go to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page gives no product name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page gives no version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It offers &quot;%1&quot;, not %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web offers no version newer than %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page names no download file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page carries no signature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page&apos;s signature is not a signature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not the one signed for version %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page is larger than %1 KiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than its announced size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brastelin::ZoomControls</name>
    <message>
        <source>Zoom of the painting in front; Ctrl+plus and Ctrl+minus change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the whole painting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the painting at its real size, one screen pixel per pixel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
