<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ColourWords</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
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
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (vectors, for large prints)</source>
        <translation>Image SVG (vectorielle, pour les grands tirages)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Images SVG (*.svg)</translation>
    </message>
    <message>
        <source>Parts list (CSV)</source>
        <translation>Liste des pièces (CSV)</translation>
    </message>
    <message>
        <source>Parts lists (*.csv)</source>
        <translation>Listes de pièces (*.csv)</translation>
    </message>
    <message>
        <source>Build sheets (PDF)</source>
        <translation>Fiches de montage (PDF)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Wanted list (BrickLink XML)</source>
        <translation>Liste de souhaits (BrickLink XML)</translation>
    </message>
    <message>
        <source>BrickLink wanted lists (*.xml)</source>
        <translation>Listes de souhaits BrickLink (*.xml)</translation>
    </message>
    <message>
        <source>Model (LDraw)</source>
        <translation>Modèle (LDraw)</translation>
    </message>
    <message>
        <source>LDraw models (*.ldr)</source>
        <translation>Modèles LDraw (*.ldr)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brastelin Help</source>
        <translation>Aide de Brastelin</translation>
    </message>
    <message>
        <source>This help is available in English only.</source>
        <translation>Cette aide n&apos;existe qu&apos;en anglais.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; was not found. Reinstalling the program restores it.</source>
        <translation>Le document d&apos;aide «&#xa0;%1&#xa0;» est introuvable. Réinstallez le programme pour le rétablir.</translation>
    </message>
</context>
<context>
    <name>LanguageText</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Nom du nouveau dossier</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Please specify folder name:</source>
        <translation>Indiquez le nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Make new folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Download filename</source>
        <translation>Fichier à télécharger</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>Votre version</translation>
    </message>
    <message>
        <source>Version on the web</source>
        <translation>Version en ligne</translation>
    </message>
    <message>
        <source>We recommend to download the update.</source>
        <translation>Nous vous conseillons de télécharger la mise à jour.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>Quitter </translation>
    </message>
    <message>
        <source>Download information</source>
        <translation>Informations de téléchargement</translation>
    </message>
    <message>
        <source>Checking the web for a newer version</source>
        <translation>Recherche d&apos;une version plus récente en ligne</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Votre version est à jour.</translation>
    </message>
    <message>
        <source>No need to download.</source>
        <translation>Aucun téléchargement nécessaire.</translation>
    </message>
    <message>
        <source>There is a newer version available.</source>
        <translation>Une version plus récente est disponible.</translation>
    </message>
    <message>
        <source>Download completed.</source>
        <translation>Téléchargement terminé.</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Téléchargement du fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PaintingAdvice</name>
    <message>
        <source>Lower Grid size to %1 or less.</source>
        <translation>Réduisez la grille à %1 ou moins.</translation>
    </message>
    <message>
        <source>Lower Pen width to %1 or less.</source>
        <translation>Réduisez l&apos;épaisseur du trait à %1 ou moins.</translation>
    </message>
    <message>
        <source>Lower Grid size to 4 and Pen width to %1 or less.</source>
        <translation>Réduisez la grille à 4 et l&apos;épaisseur du trait à %1 ou moins.</translation>
    </message>
    <message>
        <source>Make the painting larger.</source>
        <translation>Agrandissez le tableau.</translation>
    </message>
    <message>
        <source>a %1 x %2 painting</source>
        <translation>un tableau de %1 x %2</translation>
    </message>
    <message>
        <source>No new painting: %1 has no room for two columns and two rows with Grid size %2 and Pen width %3. </source>
        <translation>Pas de nouveau tableau&#xa0;: %1 n&apos;a pas la place pour deux colonnes et deux rangées avec une grille de %2 et une épaisseur de trait de %3. </translation>
    </message>
    <message>
        <source>One rectangle: %1 has no room for a line on Grid size %2 with Pen width %3. </source>
        <translation>Un seul rectangle&#xa0;: %1 n&apos;a pas la place pour une ligne sur une grille de %2 avec une épaisseur de trait de %3. </translation>
    </message>
    <message>
        <source>One rectangle: &quot; Merge areas&quot; joined every area. Uncheck it for more.</source>
        <translation>Un seul rectangle&#xa0;: «&#xa0;Fusionner les zones&#xa0;» a réuni toutes les zones. Décochez cette option pour en obtenir davantage.</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Every area is black, which takes what the red, blue, yellow and white shares leave: raise them.</source>
        <translation>Toutes les zones sont en noir, qui reçoit ce que laissent les parts de rouge, de bleu, de jaune et de blanc&#xa0;: augmentez-les.</translation>
    </message>
    <message>
        <source>Every area is %1: lower its share or raise the others.</source>
        <translation>Toutes les zones sont en %1&#xa0;: réduisez sa part ou augmentez les autres.</translation>
    </message>
</context>
<context>
    <name>PaletteRole</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Couleur des lignes</translation>
    </message>
</context>
<context>
    <name>ParameterControls</name>
    <message>
        <source>Red share</source>
        <translation>Part de rouge</translation>
    </message>
    <message>
        <source>Share of the surface painted red, in percent</source>
        <translation>Part de la surface peinte en rouge, en pourcentage</translation>
    </message>
    <message>
        <source>Blue share</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <source>Share of the surface painted blue, in percent</source>
        <translation>Part de la surface peinte en bleu, en pourcentage</translation>
    </message>
    <message>
        <source>Yellow share</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <source>Share of the surface painted yellow, in percent</source>
        <translation>Part de la surface peinte en jaune, en pourcentage</translation>
    </message>
    <message>
        <source>White share</source>
        <translation>Part de blanc</translation>
    </message>
    <message>
        <source>Share of the surface left white, in percent</source>
        <translation>Part de la surface laissée en blanc, en pourcentage</translation>
    </message>
    <message>
        <source>Black share</source>
        <translation>Part de noir</translation>
    </message>
    <message>
        <source>Black takes the areas the other four shares leave</source>
        <translation>Le noir reçoit les zones que laissent les quatre autres parts</translation>
    </message>
    <message>
        <source>Baseplates across</source>
        <translation>Plaques de base en largeur</translation>
    </message>
    <message>
        <source>Baseplates side by side</source>
        <translation>Plaques de base côte à côte</translation>
    </message>
    <message>
        <source>Baseplates down</source>
        <translation>Plaques de base en hauteur</translation>
    </message>
    <message>
        <source>Baseplates one above the other</source>
        <translation>Plaques de base l&apos;une au-dessus de l&apos;autre</translation>
    </message>
    <message>
        <source>Magnetic grid of data points</source>
        <translation>Grille magnétique des points de tracé</translation>
    </message>
    <message>
        <source>Minimim area in % of total that can be coloured</source>
        <translation>Surface minimale, en&#xa0;% du total, que peut avoir une zone colorée</translation>
    </message>
    <message>
        <source>Line thickness in pixels</source>
        <translation>Épaisseur des lignes en pixels</translation>
    </message>
    <message>
        <source>Maximum ratio of width/length (and length/width) to allow a division</source>
        <translation>Rapport maximal largeur/longueur (et longueur/largeur) qui permet encore une division</translation>
    </message>
    <message>
        <source>Number of nested iterations for the artwork lines</source>
        <translation>Nombre d&apos;itérations imbriquées pour les lignes du tableau</translation>
    </message>
    <message>
        <source>Division ratio of left and right part (and upper vs. lower)</source>
        <translation>Rapport de division entre parties gauche et droite (et haute et basse)</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Largeur en pixels</translation>
    </message>
    <message>
        <source>Width of the painting in pixels</source>
        <translation>Largeur du tableau en pixels</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Hauteur en pixels</translation>
    </message>
    <message>
        <source>Height of the painting in pixels</source>
        <translation>Hauteur du tableau en pixels</translation>
    </message>
    <message>
        <source> Automatic at start</source>
        <translation> Créer au démarrage</translation>
    </message>
    <message>
        <source>Create a painting when the program starts</source>
        <translation>Créer un tableau au démarrage du programme</translation>
    </message>
    <message>
        <source> Automatic refresh</source>
        <translation> Actualisation auto</translation>
    </message>
    <message>
        <source>Paint anew whenever a parameter changes</source>
        <translation>Repeindre dès qu&apos;un paramètre change</translation>
    </message>
    <message>
        <source> Merge areas</source>
        <translation> Fusionner les zones</translation>
    </message>
    <message>
        <source>Join neighbouring areas that line up before colouring</source>
        <translation>Réunir les zones voisines alignées avant la mise en couleur</translation>
    </message>
    <message>
        <source> Save settings at exit</source>
        <translation> Enregistrer en quittant</translation>
    </message>
    <message>
        <source>Keep these settings for the next start</source>
        <translation>Conserver ces réglages pour le prochain démarrage</translation>
    </message>
    <message>
        <source> Randomise at start</source>
        <translation> Aléatoire au démarrage</translation>
    </message>
    <message>
        <source> Start with default settings</source>
        <translation> Réglages par défaut au démarrage</translation>
    </message>
    <message>
        <source>Start from the defaults section of the settings file</source>
        <translation>Démarrer avec la section des valeurs par défaut du fichier de réglages</translation>
    </message>
    <message>
        <source> Draw edge line</source>
        <translation> Tracer le bord</translation>
    </message>
    <message>
        <source>Keep the line around the painting&apos;s edge</source>
        <translation>Conserver la ligne autour du bord du tableau</translation>
    </message>
    <message>
        <source> Cut to grid</source>
        <translation> Découpe sur grille</translation>
    </message>
    <message>
        <source>Cuts on the Post-process page snap to the grid</source>
        <translation>Les découpes de la page Retouche s&apos;alignent sur la grille</translation>
    </message>
    <message>
        <source> Keep layout</source>
        <translation> Garder la disposition</translation>
    </message>
    <message>
        <source>A changed parameter makes the painting again from its seed, so the layout stays as far as the parameters allow</source>
        <translation>Un paramètre modifié refait le tableau à partir de sa graine&#xa0;: la disposition reste autant que les paramètres le permettent</translation>
    </message>
    <message>
        <source>A new seed for the first painting of every start; off, every start makes the same series of paintings</source>
        <translation>Une nouvelle graine pour le premier tableau de chaque démarrage&#xa0;; désactivé, chaque démarrage produit la même série de tableaux</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>studs</source>
        <translation>tenons</translation>
    </message>
    <message>
        <source>pegs</source>
        <translation>picots</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, no baseplate chosen</source>
        <translation>%1 x %2 pixels, aucune plaque de base choisie</translation>
    </message>
    <message>
        <source>%1 x %2 %3 on %4 x %5 baseplates of %6 x %7 %3</source>
        <translation>%1 x %2 %3 sur %4 x %5 plaques de base de %6 x %7 %3</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Studs</source>
        <translation>Tenons</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Picots</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Plaques</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Baseplate</source>
        <translation>Plaque de base</translation>
    </message>
    <message>
        <source>%1: row %2, column %3</source>
        <translation>%1&#xa0;: rangée %2, colonne %3</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Plaque</translation>
    </message>
    <message>
        <source>The painting has edits that were not saved.</source>
        <translation>Le tableau contient des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them as a project before Brastelin closes? Discarded, they are gone.</source>
        <translation>Les enregistrer comme projet avant la fermeture de Brastelin&#xa0;? Si vous les abandonnez, elles seront perdues.</translation>
    </message>
    <message>
        <source>Save project…</source>
        <translation>Enregistrer le projet…</translation>
    </message>
    <message>
        <source>Writing build sheets…</source>
        <translation>Écriture des fiches de montage…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Build sheets</source>
        <translation>Fiches de montage</translation>
    </message>
    <message>
        <source>Grid size: %1</source>
        <translation>Grille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Area: %1%</source>
        <translation>Zone&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Pen width: %1</source>
        <translation>Épaisseur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Rapport&#xa0;: %1</translation>
    </message>
    <message>
        <source>Surface: %1%</source>
        <translation>Surface&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Depth: %1</source>
        <translation>Profondeur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Division: %1</source>
        <translation>Division&#xa0;: %1</translation>
    </message>
    <message>
        <source>new painting</source>
        <translation>nouveau tableau</translation>
    </message>
    <message>
        <source>new colours</source>
        <translation>nouvelles couleurs</translation>
    </message>
    <message>
        <source>project read</source>
        <translation>ouverture du projet</translation>
    </message>
    <message>
        <source>recolour</source>
        <translation>changement de couleur</translation>
    </message>
    <message>
        <source>merge</source>
        <translation>fusion</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>découpe</translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation>Pas de connexion au serveur de mise à jour.</translation>
    </message>
    <message>
        <source>Refused: the address is not secure.</source>
        <translation>Refusé&#xa0;: l&apos;adresse n&apos;est pas sécurisée.</translation>
    </message>
    <message>
        <source>Refused: too many redirections.</source>
        <translation>Refusé&#xa0;: trop de redirections.</translation>
    </message>
    <message>
        <source>The update page is not valid.</source>
        <translation>La page de mise à jour n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The update page gives no version.</source>
        <translation>La page de mise à jour n&apos;indique aucune version.</translation>
    </message>
    <message>
        <source>The update page offers another product.</source>
        <translation>La page de mise à jour propose un autre produit.</translation>
    </message>
    <message>
        <source>No newer version to download.</source>
        <translation>Aucune version plus récente à télécharger.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>Le serveur ne répond plus.</translation>
    </message>
    <message>
        <source>The download is too slow.</source>
        <translation>Le téléchargement est trop lent.</translation>
    </message>
    <message>
        <source>Download refused: file too large.</source>
        <translation>Téléchargement refusé&#xa0;: fichier trop volumineux.</translation>
    </message>
    <message>
        <source>Download refused: bad signature.</source>
        <translation>Téléchargement refusé&#xa0;: signature non valide.</translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation>Le téléchargement n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Licence: proprietary, all rights reserved; you may install and use it.</source>
        <translation>Licence&#xa0;: propriétaire, tous droits réservés&#xa0;; vous pouvez l&apos;installer et l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Runs on Qt %1.</source>
        <translation>Fonctionne avec Qt %1.</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>brastelin::Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>brastelin::BrickColourTable</name>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Brick colour (BrickLink / LDraw)</source>
        <translation>Couleur de brique (BrickLink / LDraw)</translation>
    </message>
    <message>
        <source>Nearest: %1</source>
        <translation>La plus proche&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>brastelin::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Choose a baseplate on the Quick size panel for build sheets</source>
        <translation>Choisissez une plaque de base dans le panneau Taille rapide pour obtenir des fiches de montage</translation>
    </message>
    <message>
        <source>Choose a stud baseplate on the Quick size panel to build with plates</source>
        <translation>Choisissez une plaque à tenons dans le panneau Taille rapide pour construire avec des plaques</translation>
    </message>
    <message>
        <source>Include the baseplates</source>
        <translation>Inclure les plaques de base</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Brick colours</source>
        <translation>Couleurs des briques</translation>
    </message>
</context>
<context>
    <name>brastelin::ImageView</name>
    <message>
        <source>No painting yet</source>
        <translation>Pas encore de tableau</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, zoom %3%</source>
        <translation>%1 x %2 pixels, zoom %3&#xa0;%</translation>
    </message>
</context>
<context>
    <name>brastelin::PartsTable</name>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Per baseplate</source>
        <translation>Par plaque de base</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Plaques</translation>
    </message>
</context>
<context>
    <name>brastelin::SelectSkinDlg</name>
    <message>
        <source>  Result  </source>
        <translation>  Résultat  </translation>
    </message>
    <message>
        <source>  Post-process  </source>
        <translation>  Retouche  </translation>
    </message>
    <message>
        <source> Shape settings </source>
        <translation> Réglages de forme </translation>
    </message>
    <message>
        <source> Painting type 1</source>
        <translation> Tableau de type 1</translation>
    </message>
    <message>
        <source>Grid size: 40</source>
        <translation>Grille&#xa0;: 40</translation>
    </message>
    <message>
        <source> Automatic refresh</source>
        <translation> Actualisation auto</translation>
    </message>
    <message>
        <source>Stud baseplate 32 x 32</source>
        <translation>Plaque à tenons 32 x 32</translation>
    </message>
    <message>
        <source>Create painting</source>
        <translation>Créer un tableau</translation>
    </message>
    <message>
        <source>Creates a new painting</source>
        <translation>Crée un nouveau tableau</translation>
    </message>
    <message>
        <source>Preview of the skin</source>
        <translation>Aperçu du thème</translation>
    </message>
    <message>
        <source>Select skin</source>
        <translation>Choisir un thème</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Thèmes</translation>
    </message>
</context>
<context>
    <name>brastelin::Swatch</name>
    <message>
        <source>%1: %2</source>
        <comment>purpose: colour</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>brastelin::TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Fichiers bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Image enregistrée sous %1</translation>
    </message>
    <message>
        <source>There is no painting to export yet: create one first.</source>
        <translation>Il n&apos;y a pas encore de tableau à exporter&#xa0;: créez-en un d&apos;abord.</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Couleur des lignes</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language of the program from its next start</source>
        <translation>La langue du programme à partir du prochain démarrage</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>The new language takes effect at the next start.</source>
        <translation>La nouvelle langue sera appliquée au prochain démarrage.</translation>
    </message>
    <message>
        <source>  Result  </source>
        <translation>  Résultat  </translation>
    </message>
    <message>
        <source>  Post-process  </source>
        <translation>  Retouche  </translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Options  </translation>
    </message>
    <message>
        <source>  Invisible  </source>
        <translation>  Invisible  </translation>
    </message>
    <message>
        <source>Corrected for pen width: %1 x %2</source>
        <translation>Corrigé selon le trait&#xa0;: %1 x %2</translation>
    </message>
    <message>
        <source> Recolour</source>
        <translation> Recolorer</translation>
    </message>
    <message>
        <source> Merge</source>
        <translation> Fusionner</translation>
    </message>
    <message>
        <source> Cut</source>
        <translation> Découper</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Position: %1, %2</source>
        <translation>Position&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Nothing changed: that point lies on a line or outside the painting; point inside an area.</source>
        <translation>Aucun changement&#xa0;: ce point est sur une ligne ou hors du tableau&#xa0;; visez l&apos;intérieur d&apos;une zone.</translation>
    </message>
    <message>
        <source>Nothing changed: the area has that colour already.</source>
        <translation>Aucun changement&#xa0;: la zone a déjà cette couleur.</translation>
    </message>
    <message>
        <source>No merge: press in one area and release in the neighbour to join it to.</source>
        <translation>Pas de fusion&#xa0;: appuyez dans une zone et relâchez dans la zone voisine à laquelle la réunir.</translation>
    </message>
    <message>
        <source>No merge: the two areas do not share a whole side, so they would not make one rectangle.</source>
        <translation>Pas de fusion&#xa0;: les deux zones n&apos;ont pas un côté entier en commun et ne formeraient pas un rectangle.</translation>
    </message>
    <message>
        <source>No merge: the area has no colour yet.</source>
        <translation>Pas de fusion&#xa0;: la zone n&apos;a pas encore de couleur.</translation>
    </message>
    <message>
        <source>No cut: the painting already holds %1 areas, the most it can.</source>
        <translation>Pas de découpe&#xa0;: le tableau compte déjà %1 zones, le maximum possible.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <source>&amp;Read…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>Project files (*.xml)</source>
        <translation>Fichiers de projet (*.xml)</translation>
    </message>
    <message>
        <source>Project saved as %1</source>
        <translation>Projet enregistré sous %1</translation>
    </message>
    <message>
        <source>Project read from %1</source>
        <translation>Projet ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>No baseplate</source>
        <translation>Aucune plaque</translation>
    </message>
    <message>
        <source>%1 x %2 studs</source>
        <translation>%1 x %2 tenons</translation>
    </message>
    <message>
        <source>%1 x %2 pegs</source>
        <translation>%1 x %2 picots</translation>
    </message>
    <message>
        <source>Baseplate:</source>
        <translation>Plaque de base&#xa0;:</translation>
    </message>
    <message>
        <source>Hor x Ver:</source>
        <translation>Hor. x Vert.&#xa0;:</translation>
    </message>
    <message>
        <source>Set color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source> Type 1</source>
        <translation> Type 1</translation>
    </message>
    <message>
        <source> Type 2</source>
        <translation> Type 2</translation>
    </message>
    <message>
        <source>Create painting</source>
        <translation>Créer un tableau</translation>
    </message>
    <message>
        <source>Quick size</source>
        <translation>Taille rapide</translation>
    </message>
    <message>
        <source>Shape settings</source>
        <translation>Réglages de forme</translation>
    </message>
    <message>
        <source>Manual size</source>
        <translation>Taille manuelle</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Options générales</translation>
    </message>
    <message>
        <source>Size: %1 x %2 pixels</source>
        <translation>Taille&#xa0;: %1 x %2 pixels</translation>
    </message>
    <message>
        <source>There is nothing to save yet: create a painting first.</source>
        <translation>Il n&apos;y a encore rien à enregistrer&#xa0;: créez d&apos;abord un tableau.</translation>
    </message>
    <message>
        <source>Divide and colour a new painting (F5 or Ctrl+Return)</source>
        <translation>Diviser et colorer un nouveau tableau (F5 ou Ctrl+Return)</translation>
    </message>
    <message>
        <source>Painting size as a number of stud or peg baseplates</source>
        <translation>Taille du tableau en nombre de plaques de base à tenons ou à picots</translation>
    </message>
    <message>
        <source>Painting type, grid, pen width and how the canvas is divided</source>
        <translation>Type de tableau, grille, épaisseur du trait et division de la toile</translation>
    </message>
    <message>
        <source>Painting size in pixels</source>
        <translation>Taille du tableau en pixels</translation>
    </message>
    <message>
        <source>Start-up, refresh and edge options, and the line colour</source>
        <translation>Options de démarrage, d&apos;actualisation et de bord, et couleur des lignes</translation>
    </message>
    <message>
        <source>The painting. Drag to move it; Ctrl and the wheel zoom about the mouse</source>
        <translation>Le tableau. Faites-le glisser pour le déplacer&#xa0;; Ctrl et la molette zooment autour de la souris</translation>
    </message>
    <message>
        <source>Sum of the colour shares; it should be 100%</source>
        <translation>Somme des parts de couleur&#xa0;; elle doit valoir 100&#xa0;%</translation>
    </message>
    <message>
        <source>Recolour in red</source>
        <translation>Recolorer en rouge</translation>
    </message>
    <message>
        <source>Recolour in blue</source>
        <translation>Recolorer en bleu</translation>
    </message>
    <message>
        <source>Recolour in yellow</source>
        <translation>Recolorer en jaune</translation>
    </message>
    <message>
        <source>Recolour in white</source>
        <translation>Recolorer en blanc</translation>
    </message>
    <message>
        <source>Recolour in black</source>
        <translation>Recolorer en noir</translation>
    </message>
    <message>
        <source>Show the edited painting on the Result page and put it on the clipboard (Ctrl+C)</source>
        <translation>Afficher le tableau retouché dans la page Résultat et le copier dans le presse-papiers (Ctrl+C)</translation>
    </message>
    <message>
        <source>Baseplate: one pixel per stud or peg</source>
        <translation>Plaque de base&#xa0;: un pixel par tenon ou par picot</translation>
    </message>
    <message>
        <source>Four-way division, nested to the depth you choose</source>
        <translation>Division en quatre, imbriquée jusqu&apos;à la profondeur choisie</translation>
    </message>
    <message>
        <source>Irregular grid with fused blocks of cells</source>
        <translation>Grille irrégulière aux blocs de cellules fusionnés</translation>
    </message>
    <message>
        <source>Click to choose the colour painted here</source>
        <translation>Cliquez pour choisir la couleur peinte ici</translation>
    </message>
    <message>
        <source>Line colour: click to choose it</source>
        <translation>Couleur des lignes&#xa0;: cliquez pour la choisir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Skin…</source>
        <translation>&amp;Thème…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;Zerp Brastelin</source>
        <translation>&amp;Zerp Brastelin</translation>
    </message>
    <message>
        <source>About Brastelin</source>
        <translation>À propos de Brastelin</translation>
    </message>
    <message>
        <source> Brastelin web-update </source>
        <translation> Mise à jour en ligne de Brastelin </translation>
    </message>
    <message>
        <source>Zipped files (*.zip)</source>
        <translation>Fichiers compressés (*.zip)</translation>
    </message>
    <message>
        <source>Zerp Brastelin is the painter who lives in this program. Give him a canvas, a grid and a few colour shares, and he divides the canvas by straight black lines into rectangles, fills some of them with red, blue, yellow or black and leaves the rest white. He works fast, never tires, and never paints the same picture twice.</source>
        <translation>Zerp Brastelin est le peintre qui habite ce programme. Donnez-lui une toile, une grille et quelques parts de couleur&#xa0;: il divise la toile en rectangles par des lignes noires bien droites, en remplit certains de rouge, de bleu, de jaune ou de noir et laisse les autres en blanc. Il travaille vite, ne se lasse jamais et ne peint jamais deux fois le même tableau.</translation>
    </message>
    <message>
        <source>Export stopped: %1 was not written</source>
        <translation>Exportation interrompue&#xa0;: %1 n&apos;a pas été écrit</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>No area beyond this one that way.</source>
        <translation>Aucune autre zone au-delà de celle-ci dans cette direction.</translation>
    </message>
    <message>
        <source>No merge: there is no area beside this one that way.</source>
        <translation>Pas de fusion&#xa0;: aucune zone à côté de celle-ci dans cette direction.</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>sans couleur</translation>
    </message>
    <message>
        <source>Area with the focus: %1; %2 x %3 pixels at %4, %5</source>
        <translation>Zone active&#xa0;: %1&#xa0;; %2 x %3 pixels en %4, %5</translation>
    </message>
    <message>
        <source>Recent &amp;projects</source>
        <translation>Projets &amp;récents</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>The seed of the painting: the same seed with the same parameters makes the same painting. Type one and press Enter to make its painting</source>
        <translation>La graine du tableau&#xa0;: la même graine avec les mêmes paramètres donne le même tableau. Saisissez-en une et appuyez sur Enter pour créer son tableau</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Graine</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to %1: type one and press Enter to make its painting.</source>
        <translation>Une graine est un nombre entier de 0 à %1&#xa0;: saisissez-en une et appuyez sur Enter pour créer son tableau.</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Graine&#xa0;: %1</translation>
    </message>
    <message>
        <source>The project %1 is no longer there; it has been taken off the list of recent projects.</source>
        <translation>Le projet %1 n&apos;existe plus&#xa0;; il a été retiré de la liste des projets récents.</translation>
    </message>
    <message>
        <source>The painting shown is still %1 x %2 pixels; Create painting makes the new size, %3 x %4.</source>
        <translation>Le tableau affiché mesure toujours %1 x %2 pixels&#xa0;; «&#xa0;Créer un tableau&#xa0;» applique la nouvelle taille, %3 x %4.</translation>
    </message>
    <message>
        <source>Click an area to recolour or cut it; drag from one area to a neighbour to merge them. Drag with the middle button to move the painting; Ctrl and the wheel zoom about the mouse.
From the keyboard: the arrow keys move between areas, 1 to 5 recolour (red, blue, yellow, white, black), Shift+arrow merges with the area that way, C cuts across and Shift+C down; Ctrl+Z undoes</source>
        <translation>Cliquez sur une zone pour la recolorer ou la découper&#xa0;; faites glisser d&apos;une zone vers sa voisine pour les fusionner. Faites glisser avec le bouton du milieu pour déplacer le tableau&#xa0;; Ctrl et la molette zooment autour de la souris.
Au clavier&#xa0;: les flèches passent d&apos;une zone à l&apos;autre, 1 à 5 recolorent (rouge, bleu, jaune, blanc, noir), Shift+flèche fusionne avec la zone dans cette direction, C découpe en largeur et Shift+C en hauteur&#xa0;; Ctrl+Z annule</translation>
    </message>
    <message>
        <source>A click paints the area in the chosen colour; keys 1 to 5 in the painting do too</source>
        <translation>Un clic peint la zone de la couleur choisie&#xa0;; les touches 1 à 5 dans le tableau aussi</translation>
    </message>
    <message>
        <source>Drag from an area to a neighbour along a whole side to join them; Shift+arrow in the painting does too</source>
        <translation>Faites glisser d&apos;une zone vers une voisine qui partage tout un côté pour les réunir&#xa0;; Shift+flèche dans le tableau aussi</translation>
    </message>
    <message>
        <source>A click cuts the area across; with Ctrl held, down. C and Shift+C in the painting do too</source>
        <translation>Un clic découpe la zone en largeur&#xa0;; avec Ctrl enfoncé, en hauteur. C et Shift+C dans le tableau aussi</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Painting to edit</source>
        <translation>Tableau à retoucher</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Colour of the red share</source>
        <translation>Couleur de la part de rouge</translation>
    </message>
    <message>
        <source>Colour of the blue share</source>
        <translation>Couleur de la part de bleu</translation>
    </message>
    <message>
        <source>Colour of the yellow share</source>
        <translation>Couleur de la part de jaune</translation>
    </message>
    <message>
        <source>Colour of the white share</source>
        <translation>Couleur de la part de blanc</translation>
    </message>
    <message>
        <source>Colour of the black share</source>
        <translation>Couleur de la part de noir</translation>
    </message>
    <message>
        <source>&amp;Variations…</source>
        <translation>&amp;Variations…</translation>
    </message>
    <message>
        <source> General options and settings</source>
        <translation> Options générales et réglages</translation>
    </message>
    <message>
        <source> Painting size in pixels</source>
        <translation> Taille du tableau en pixels</translation>
    </message>
    <message>
        <source> LEGO and bead baseplates</source>
        <translation> Plaques de base LEGO et perles</translation>
    </message>
    <message>
        <source> Painting types and size parameters</source>
        <translation> Types de tableau et paramètres de taille</translation>
    </message>
</context>
<context>
    <name>brastelin::UpdateClient</name>
    <message>
        <source>No data for %1 seconds.</source>
        <translation>Aucune donnée depuis %1 secondes.</translation>
    </message>
    <message>
        <source>The update page was not read within %1 seconds.</source>
        <translation>La page de mise à jour n&apos;a pas été lue en %1 secondes.</translation>
    </message>
    <message>
        <source>Not https: %1</source>
        <translation>Pas en https&#xa0;: %1</translation>
    </message>
    <message>
        <source>More than %1 redirections, the last to %2</source>
        <translation>Plus de %1 redirections, la dernière vers %2</translation>
    </message>
    <message>
        <source>%1 bytes in %2 seconds; at least %3 bytes a second are needed.</source>
        <translation>%1 octets en %2 secondes&#xa0;; il faut au moins %3 octets par seconde.</translation>
    </message>
    <message>
        <source>The server answered %1 %2</source>
        <translation>Le serveur a répondu %1 %2</translation>
    </message>
    <message>
        <source>%1 without the address to go to.</source>
        <translation>%1 sans l&apos;adresse de destination.</translation>
    </message>
    <message>
        <source>The page gives no product name.</source>
        <translation>La page n&apos;indique aucun nom de produit.</translation>
    </message>
    <message>
        <source>The page gives no version.</source>
        <translation>La page n&apos;indique aucune version.</translation>
    </message>
    <message>
        <source>It offers &quot;%1&quot;, not %2.</source>
        <translation>Elle propose «&#xa0;%1&#xa0;», et non %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de version.</translation>
    </message>
    <message>
        <source>The web offers no version newer than %1.</source>
        <translation>Aucune version plus récente que %1 n&apos;est proposée en ligne.</translation>
    </message>
    <message>
        <source>The page names no download file.</source>
        <translation>La page n&apos;indique aucun fichier à télécharger.</translation>
    </message>
    <message>
        <source>The page carries no signature.</source>
        <translation>La page ne porte aucune signature.</translation>
    </message>
    <message>
        <source>The page&apos;s signature is not a signature.</source>
        <translation>La signature de la page n&apos;est pas une signature valide.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>Le téléchargement s&apos;est arrêté après %1 octets sur %2.</translation>
    </message>
    <message>
        <source>The file is not the one signed for version %1.</source>
        <translation>Le fichier n&apos;est pas celui signé pour la version %1.</translation>
    </message>
    <message>
        <source>The page is larger than %1 KiB.</source>
        <translation>La page dépasse %1 Kio.</translation>
    </message>
    <message>
        <source>The file is larger than its announced size.</source>
        <translation>Le fichier dépasse la taille annoncée.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Le fichier dépasse %1 Mio.</translation>
    </message>
</context>
<context>
    <name>brastelin::VariationTile</name>
    <message>
        <source>Making…</source>
        <translation>Création…</translation>
    </message>
    <message>
        <source>No painting at this size</source>
        <translation>Aucun tableau à cette taille</translation>
    </message>
</context>
<context>
    <name>brastelin::VariationsWindow</name>
    <message>
        <source>Variations</source>
        <translation>Variations</translation>
    </message>
    <message>
        <source>Click a painting, or press Enter on it, to make it the window&apos;s painting. Undo takes it back.</source>
        <translation>Cliquez sur un tableau, ou appuyez sur Enter quand il est sélectionné, pour en faire le tableau de la fenêtre principale. Annuler revient en arrière.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Twelve more paintings with the parameters as they are now</source>
        <translation>Douze tableaux de plus avec les paramètres actuels</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Graine %1</translation>
    </message>
</context>
<context>
    <name>brastelin::ZoomControls</name>
    <message>
        <source>Zoom of the painting in front; Ctrl+plus and Ctrl+minus change it</source>
        <translation>Zoom du tableau au premier plan&#xa0;; Ctrl+plus et Ctrl+moins le modifient</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Show the whole painting</source>
        <translation>Afficher le tableau entier</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Show the painting at its real size, one screen pixel per pixel</source>
        <translation>Afficher le tableau à sa taille réelle, un pixel d&apos;écran par pixel</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>brastelin: one project file at a time; %1 were given</source>
        <translation>brastelin&#xa0;: un seul fichier de projet à la fois&#xa0;; %1 ont été indiqués</translation>
    </message>
</context>
</TS>
