<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ColourWords</name>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cian</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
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
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (vectors, for large prints)</source>
        <translation>Imagen SVG (vectorial, para impresiones grandes)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <source>Parts list (CSV)</source>
        <translation>Lista de piezas (CSV)</translation>
    </message>
    <message>
        <source>Parts lists (*.csv)</source>
        <translation>Listas de piezas (*.csv)</translation>
    </message>
    <message>
        <source>Build sheets (PDF)</source>
        <translation>Hojas de montaje (PDF)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Wanted list (BrickLink XML)</source>
        <translation>Lista de deseos (BrickLink XML)</translation>
    </message>
    <message>
        <source>BrickLink wanted lists (*.xml)</source>
        <translation>Listas de deseos de BrickLink (*.xml)</translation>
    </message>
    <message>
        <source>Model (LDraw)</source>
        <translation>Modelo (LDraw)</translation>
    </message>
    <message>
        <source>LDraw models (*.ldr)</source>
        <translation>Modelos LDraw (*.ldr)</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Brastelin Help</source>
        <translation>Ayuda de Brastelin</translation>
    </message>
    <message>
        <source>This help is available in English only.</source>
        <translation>Esta ayuda solo está disponible en inglés.</translation>
    </message>
    <message>
        <source>The help document &quot;%1&quot; was not found. Reinstalling the program restores it.</source>
        <translation>No se encontró el documento de ayuda &quot;%1&quot;. Al reinstalar el programa se recupera.</translation>
    </message>
</context>
<context>
    <name>LanguageText</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Nombre de la carpeta nueva</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <source>Please specify folder name:</source>
        <translation>Indica el nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Make new folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Download filename</source>
        <translation>Archivo de descarga</translation>
    </message>
    <message>
        <source>Your version</source>
        <translation>Tu versión</translation>
    </message>
    <message>
        <source>Version on the web</source>
        <translation>Versión en la web</translation>
    </message>
    <message>
        <source>We recommend to download the update.</source>
        <translation>Se recomienda descargar la actualización.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>Salir </translation>
    </message>
    <message>
        <source>Download information</source>
        <translation>Información de descarga</translation>
    </message>
    <message>
        <source>Checking the web for a newer version</source>
        <translation>Buscando en la web una versión más reciente</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Tu versión está actualizada.</translation>
    </message>
    <message>
        <source>No need to download.</source>
        <translation>No hace falta descargar nada.</translation>
    </message>
    <message>
        <source>There is a newer version available.</source>
        <translation>Hay una versión más reciente disponible.</translation>
    </message>
    <message>
        <source>Download completed.</source>
        <translation>Descarga completada.</translation>
    </message>
    <message>
        <source>Downloading file</source>
        <translation>Descargando archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PaintingAdvice</name>
    <message>
        <source>Lower Grid size to %1 or less.</source>
        <translation>Reduce la cuadrícula a %1 o menos.</translation>
    </message>
    <message>
        <source>Lower Pen width to %1 or less.</source>
        <translation>Reduce el grosor a %1 o menos.</translation>
    </message>
    <message>
        <source>Lower Grid size to 4 and Pen width to %1 or less.</source>
        <translation>Reduce la cuadrícula a 4 y el grosor a %1 o menos.</translation>
    </message>
    <message>
        <source>Make the painting larger.</source>
        <translation>Agranda el cuadro.</translation>
    </message>
    <message>
        <source>a %1 x %2 painting</source>
        <translation>un cuadro de %1 x %2</translation>
    </message>
    <message>
        <source>No new painting: %1 has no room for two columns and two rows with Grid size %2 and Pen width %3. </source>
        <translation>Ningún cuadro nuevo: en %1 no caben dos columnas y dos filas con cuadrícula %2 y grosor %3. </translation>
    </message>
    <message>
        <source>One rectangle: %1 has no room for a line on Grid size %2 with Pen width %3. </source>
        <translation>Un solo rectángulo: en %1 no cabe ninguna línea con cuadrícula %2 y grosor %3. </translation>
    </message>
    <message>
        <source>One rectangle: &quot; Merge areas&quot; joined every area. Uncheck it for more.</source>
        <translation>Un solo rectángulo: &quot;Fusionar áreas&quot; unió todas las áreas. Desmárcala para obtener más.</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojas</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azules</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillas</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blancas</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negras</translation>
    </message>
    <message>
        <source>Every area is black, which takes what the red, blue, yellow and white shares leave: raise them.</source>
        <translation>Todas las áreas son negras, y el negro ocupa lo que dejan las proporciones de rojo, azul, amarillo y blanco: súbelas.</translation>
    </message>
    <message>
        <source>Every area is %1: lower its share or raise the others.</source>
        <translation>Todas las áreas son %1: baja su proporción o sube las demás.</translation>
    </message>
</context>
<context>
    <name>PaletteRole</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Color de línea</translation>
    </message>
</context>
<context>
    <name>ParameterControls</name>
    <message>
        <source>Red share</source>
        <translation>Proporción de rojo</translation>
    </message>
    <message>
        <source>Share of the surface painted red, in percent</source>
        <translation>Porcentaje de la superficie que se pinta de rojo</translation>
    </message>
    <message>
        <source>Blue share</source>
        <translation>Proporción de azul</translation>
    </message>
    <message>
        <source>Share of the surface painted blue, in percent</source>
        <translation>Porcentaje de la superficie que se pinta de azul</translation>
    </message>
    <message>
        <source>Yellow share</source>
        <translation>Proporción de amarillo</translation>
    </message>
    <message>
        <source>Share of the surface painted yellow, in percent</source>
        <translation>Porcentaje de la superficie que se pinta de amarillo</translation>
    </message>
    <message>
        <source>White share</source>
        <translation>Proporción de blanco</translation>
    </message>
    <message>
        <source>Share of the surface left white, in percent</source>
        <translation>Porcentaje de la superficie que queda en blanco</translation>
    </message>
    <message>
        <source>Black share</source>
        <translation>Proporción de negro</translation>
    </message>
    <message>
        <source>Black takes the areas the other four shares leave</source>
        <translation>El negro ocupa las áreas que dejan las otras cuatro proporciones</translation>
    </message>
    <message>
        <source>Baseplates across</source>
        <translation>Placas base en horizontal</translation>
    </message>
    <message>
        <source>Baseplates side by side</source>
        <translation>Placas base una al lado de otra</translation>
    </message>
    <message>
        <source>Baseplates down</source>
        <translation>Placas base en vertical</translation>
    </message>
    <message>
        <source>Baseplates one above the other</source>
        <translation>Placas base una encima de otra</translation>
    </message>
    <message>
        <source>Magnetic grid of data points</source>
        <translation>Cuadrícula magnética de puntos</translation>
    </message>
    <message>
        <source>Minimim area in % of total that can be coloured</source>
        <translation>Área mínima que se puede colorear, en % del total</translation>
    </message>
    <message>
        <source>Line thickness in pixels</source>
        <translation>Grosor de línea en píxeles</translation>
    </message>
    <message>
        <source>Maximum ratio of width/length (and length/width) to allow a division</source>
        <translation>Relación máxima ancho/largo (y largo/ancho) que permite una división</translation>
    </message>
    <message>
        <source>Number of nested iterations for the artwork lines</source>
        <translation>Número de iteraciones anidadas para las líneas del cuadro</translation>
    </message>
    <message>
        <source>Division ratio of left and right part (and upper vs. lower)</source>
        <translation>Relación de división entre la parte izquierda y la derecha (y entre la superior y la inferior)</translation>
    </message>
    <message>
        <source>Width in pixels</source>
        <translation>Ancho en píxeles</translation>
    </message>
    <message>
        <source>Width of the painting in pixels</source>
        <translation>Ancho del cuadro en píxeles</translation>
    </message>
    <message>
        <source>Height in pixels</source>
        <translation>Alto en píxeles</translation>
    </message>
    <message>
        <source>Height of the painting in pixels</source>
        <translation>Alto del cuadro en píxeles</translation>
    </message>
    <message>
        <source> Automatic at start</source>
        <translation> Automático al iniciar</translation>
    </message>
    <message>
        <source>Create a painting when the program starts</source>
        <translation>Crear un cuadro al iniciar el programa</translation>
    </message>
    <message>
        <source> Automatic refresh</source>
        <translation> Refresco automático</translation>
    </message>
    <message>
        <source>Paint anew whenever a parameter changes</source>
        <translation>Volver a pintar cada vez que cambia un parámetro</translation>
    </message>
    <message>
        <source> Merge areas</source>
        <translation> Fusionar áreas</translation>
    </message>
    <message>
        <source>Join neighbouring areas that line up before colouring</source>
        <translation>Unir las áreas vecinas alineadas antes de colorear</translation>
    </message>
    <message>
        <source> Save settings at exit</source>
        <translation> Guardar ajustes al salir</translation>
    </message>
    <message>
        <source>Keep these settings for the next start</source>
        <translation>Conservar estos ajustes para el próximo inicio</translation>
    </message>
    <message>
        <source> Randomise at start</source>
        <translation> Aleatorio al iniciar</translation>
    </message>
    <message>
        <source> Start with default settings</source>
        <translation> Iniciar con predeterminados</translation>
    </message>
    <message>
        <source>Start from the defaults section of the settings file</source>
        <translation>Iniciar con la sección de valores predeterminados del archivo de ajustes</translation>
    </message>
    <message>
        <source> Draw edge line</source>
        <translation> Dibujar línea de borde</translation>
    </message>
    <message>
        <source>Keep the line around the painting&apos;s edge</source>
        <translation>Mantener la línea alrededor del borde del cuadro</translation>
    </message>
    <message>
        <source> Cut to grid</source>
        <translation> Cortar en cuadrícula</translation>
    </message>
    <message>
        <source>Cuts on the Post-process page snap to the grid</source>
        <translation>Los cortes en la página Retoque se ajustan a la cuadrícula</translation>
    </message>
    <message>
        <source> Keep layout</source>
        <translation> Mantener composición</translation>
    </message>
    <message>
        <source>A changed parameter makes the painting again from its seed, so the layout stays as far as the parameters allow</source>
        <translation>Al cambiar un parámetro, el cuadro se rehace desde su semilla, así que la composición se mantiene en la medida en que lo permitan los parámetros</translation>
    </message>
    <message>
        <source>A new seed for the first painting of every start; off, every start makes the same series of paintings</source>
        <translation>Una semilla nueva para el primer cuadro de cada inicio; desactivado, cada inicio crea la misma serie de cuadros</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>studs</source>
        <translation>espigas</translation>
    </message>
    <message>
        <source>pegs</source>
        <translation>pivotes</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, no baseplate chosen</source>
        <translation>%1 x %2 píxeles, sin placa base elegida</translation>
    </message>
    <message>
        <source>%1 x %2 %3 on %4 x %5 baseplates of %6 x %7 %3</source>
        <translation>%1 x %2 %3 en %4 x %5 placas base de %6 x %7 %3</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Studs</source>
        <translation>Espigas</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Pivotes</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Placas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Baseplate</source>
        <translation>Placa base</translation>
    </message>
    <message>
        <source>%1: row %2, column %3</source>
        <translation>%1: fila %2, columna %3</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>The painting has edits that were not saved.</source>
        <translation>El cuadro tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them as a project before Brastelin closes? Discarded, they are gone.</source>
        <translation>¿Guardarlos como proyecto antes de que Brastelin se cierre? Si se descartan, se pierden.</translation>
    </message>
    <message>
        <source>Save project…</source>
        <translation>Guardar proyecto…</translation>
    </message>
    <message>
        <source>Writing build sheets…</source>
        <translation>Escribiendo hojas de montaje…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Build sheets</source>
        <translation>Hojas de montaje</translation>
    </message>
    <message>
        <source>Grid size: %1</source>
        <translation>Cuadrícula: %1</translation>
    </message>
    <message>
        <source>Area: %1%</source>
        <translation>Área: %1%</translation>
    </message>
    <message>
        <source>Pen width: %1</source>
        <translation>Grosor: %1</translation>
    </message>
    <message>
        <source>Ratio: %1</source>
        <translation>Relación: %1</translation>
    </message>
    <message>
        <source>Surface: %1%</source>
        <translation>Superficie: %1%</translation>
    </message>
    <message>
        <source>Depth: %1</source>
        <translation>Profundidad: %1</translation>
    </message>
    <message>
        <source>Division: %1</source>
        <translation>División: %1</translation>
    </message>
    <message>
        <source>new painting</source>
        <translation>cuadro nuevo</translation>
    </message>
    <message>
        <source>new colours</source>
        <translation>colores nuevos</translation>
    </message>
    <message>
        <source>project read</source>
        <translation>apertura de proyecto</translation>
    </message>
    <message>
        <source>recolour</source>
        <translation>cambio de color</translation>
    </message>
    <message>
        <source>merge</source>
        <translation>fusión</translation>
    </message>
    <message>
        <source>cut</source>
        <translation>corte</translation>
    </message>
    <message>
        <source>No connection to the update server.</source>
        <translation>No hay conexión con el servidor de actualizaciones.</translation>
    </message>
    <message>
        <source>Refused: the address is not secure.</source>
        <translation>Rechazado: la dirección no es segura.</translation>
    </message>
    <message>
        <source>Refused: too many redirections.</source>
        <translation>Rechazado: demasiadas redirecciones.</translation>
    </message>
    <message>
        <source>The update page is not valid.</source>
        <translation>La página de actualización no es válida.</translation>
    </message>
    <message>
        <source>The update page gives no version.</source>
        <translation>La página de actualización no indica ninguna versión.</translation>
    </message>
    <message>
        <source>The update page offers another product.</source>
        <translation>La página de actualización ofrece otro producto.</translation>
    </message>
    <message>
        <source>No newer version to download.</source>
        <translation>No hay ninguna versión más reciente que descargar.</translation>
    </message>
    <message>
        <source>The server stopped answering.</source>
        <translation>El servidor dejó de responder.</translation>
    </message>
    <message>
        <source>The download is too slow.</source>
        <translation>La descarga es demasiado lenta.</translation>
    </message>
    <message>
        <source>Download refused: file too large.</source>
        <translation>Descarga rechazada: archivo demasiado grande.</translation>
    </message>
    <message>
        <source>Download refused: bad signature.</source>
        <translation>Descarga rechazada: firma no válida.</translation>
    </message>
    <message>
        <source>The download could not be saved.</source>
        <translation>No se pudo guardar la descarga.</translation>
    </message>
    <message>
        <source>Licence: proprietary, all rights reserved; you may install and use it.</source>
        <translation>Licencia: propietaria, todos los derechos reservados; puedes instalarlo y usarlo.</translation>
    </message>
    <message>
        <source>Runs on Qt %1.</source>
        <translation>Funciona con Qt %1.</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>brastelin::Application</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>brastelin::BrickColourTable</name>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Brick colour (BrickLink / LDraw)</source>
        <translation>Color de pieza (BrickLink / LDraw)</translation>
    </message>
    <message>
        <source>Nearest: %1</source>
        <translation>Más cercano: %1</translation>
    </message>
</context>
<context>
    <name>brastelin::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Choose a baseplate on the Quick size panel for build sheets</source>
        <translation>Elige una placa base en el panel Tamaño rápido para las hojas de montaje</translation>
    </message>
    <message>
        <source>Choose a stud baseplate on the Quick size panel to build with plates</source>
        <translation>Elige una placa base de espigas en el panel Tamaño rápido para construir con placas</translation>
    </message>
    <message>
        <source>Include the baseplates</source>
        <translation>Incluir las placas base</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Brick colours</source>
        <translation>Colores de pieza</translation>
    </message>
</context>
<context>
    <name>brastelin::ImageView</name>
    <message>
        <source>No painting yet</source>
        <translation>Aún no hay ningún cuadro</translation>
    </message>
    <message>
        <source>%1 x %2 pixels, zoom %3%</source>
        <translation>%1 x %2 píxeles, zoom %3%</translation>
    </message>
</context>
<context>
    <name>brastelin::PartsTable</name>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Per baseplate</source>
        <translation>Por placa base</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Placas</translation>
    </message>
</context>
<context>
    <name>brastelin::SelectSkinDlg</name>
    <message>
        <source>  Result  </source>
        <translation>  Resultado  </translation>
    </message>
    <message>
        <source>  Post-process  </source>
        <translation>  Retoque  </translation>
    </message>
    <message>
        <source> Shape settings </source>
        <translation> Ajustes de forma </translation>
    </message>
    <message>
        <source> Painting type 1</source>
        <translation> Tipo de cuadro 1</translation>
    </message>
    <message>
        <source>Grid size: 40</source>
        <translation>Cuadrícula: 40</translation>
    </message>
    <message>
        <source> Automatic refresh</source>
        <translation> Refresco automático</translation>
    </message>
    <message>
        <source>Stud baseplate 32 x 32</source>
        <translation>Placa base de espigas 32 x 32</translation>
    </message>
    <message>
        <source>Create painting</source>
        <translation>Crear cuadro</translation>
    </message>
    <message>
        <source>Creates a new painting</source>
        <translation>Crea un cuadro nuevo</translation>
    </message>
    <message>
        <source>Preview of the skin</source>
        <translation>Vista previa del tema</translation>
    </message>
    <message>
        <source>Select skin</source>
        <translation>Elegir tema</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temas</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Bitmap files (*.bmp)</source>
        <translation>Archivos de mapa de bits (*.bmp)</translation>
    </message>
    <message>
        <source>Picture saved as %1</source>
        <translation>Imagen guardada como %1</translation>
    </message>
    <message>
        <source>There is no painting to export yet: create one first.</source>
        <translation>Aún no hay ningún cuadro que exportar: crea uno primero.</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The language of the program from its next start</source>
        <translation>El idioma del programa a partir del próximo inicio</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>The new language takes effect at the next start.</source>
        <translation>El nuevo idioma se aplicará en el próximo inicio.</translation>
    </message>
    <message>
        <source>  Result  </source>
        <translation>  Resultado  </translation>
    </message>
    <message>
        <source>  Post-process  </source>
        <translation>  Retoque  </translation>
    </message>
    <message>
        <source>  Options  </source>
        <translation>  Opciones  </translation>
    </message>
    <message>
        <source>  Invisible  </source>
        <translation>  Invisible  </translation>
    </message>
    <message>
        <source>Corrected for pen width: %1 x %2</source>
        <translation>Corregido por grosor: %1 x %2</translation>
    </message>
    <message>
        <source> Recolour</source>
        <translation> Recolorear</translation>
    </message>
    <message>
        <source> Merge</source>
        <translation> Fusionar</translation>
    </message>
    <message>
        <source> Cut</source>
        <translation> Cortar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Position: %1, %2</source>
        <translation>Posición: %1, %2</translation>
    </message>
    <message>
        <source>Nothing changed: that point lies on a line or outside the painting; point inside an area.</source>
        <translation>Sin cambios: ese punto está sobre una línea o fuera del cuadro; señala dentro de un área.</translation>
    </message>
    <message>
        <source>Nothing changed: the area has that colour already.</source>
        <translation>Sin cambios: el área ya tiene ese color.</translation>
    </message>
    <message>
        <source>No merge: press in one area and release in the neighbour to join it to.</source>
        <translation>Sin fusión: pulsa en un área y suelta en la vecina a la que quieras unirla.</translation>
    </message>
    <message>
        <source>No merge: the two areas do not share a whole side, so they would not make one rectangle.</source>
        <translation>Sin fusión: las dos áreas no comparten un lado entero, así que no formarían un rectángulo.</translation>
    </message>
    <message>
        <source>No merge: the area has no colour yet.</source>
        <translation>Sin fusión: el área aún no tiene color.</translation>
    </message>
    <message>
        <source>No cut: the painting already holds %1 areas, the most it can.</source>
        <translation>Sin corte: el cuadro ya tiene %1 áreas, el máximo posible.</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada que rehacer</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Proyecto</translation>
    </message>
    <message>
        <source>&amp;Read…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Predeterminados</translation>
    </message>
    <message>
        <source>Project files (*.xml)</source>
        <translation>Archivos de proyecto (*.xml)</translation>
    </message>
    <message>
        <source>Project saved as %1</source>
        <translation>Proyecto guardado como %1</translation>
    </message>
    <message>
        <source>Project read from %1</source>
        <translation>Proyecto abierto desde %1</translation>
    </message>
    <message>
        <source>No baseplate</source>
        <translation>Sin placa base</translation>
    </message>
    <message>
        <source>%1 x %2 studs</source>
        <translation>%1 x %2 espigas</translation>
    </message>
    <message>
        <source>%1 x %2 pegs</source>
        <translation>%1 x %2 pivotes</translation>
    </message>
    <message>
        <source>Baseplate:</source>
        <translation>Placa base:</translation>
    </message>
    <message>
        <source>Hor x Ver:</source>
        <translation>Hor x Ver:</translation>
    </message>
    <message>
        <source>Set color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source> Type 1</source>
        <translation> Tipo 1</translation>
    </message>
    <message>
        <source> Type 2</source>
        <translation> Tipo 2</translation>
    </message>
    <message>
        <source>Create painting</source>
        <translation>Crear cuadro</translation>
    </message>
    <message>
        <source>Quick size</source>
        <translation>Tamaño rápido</translation>
    </message>
    <message>
        <source>Shape settings</source>
        <translation>Ajustes de forma</translation>
    </message>
    <message>
        <source>Manual size</source>
        <translation>Tamaño manual</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Opciones generales</translation>
    </message>
    <message>
        <source>Size: %1 x %2 pixels</source>
        <translation>Tamaño: %1 x %2 píxeles</translation>
    </message>
    <message>
        <source>There is nothing to save yet: create a painting first.</source>
        <translation>Aún no hay nada que guardar: crea un cuadro primero.</translation>
    </message>
    <message>
        <source>Divide and colour a new painting (F5 or Ctrl+Return)</source>
        <translation>Dividir y colorear un cuadro nuevo (F5 o Ctrl+Return)</translation>
    </message>
    <message>
        <source>Painting size as a number of stud or peg baseplates</source>
        <translation>Tamaño del cuadro en número de placas base de espigas o de pivotes</translation>
    </message>
    <message>
        <source>Painting type, grid, pen width and how the canvas is divided</source>
        <translation>Tipo de cuadro, cuadrícula, grosor de línea y división del lienzo</translation>
    </message>
    <message>
        <source>Painting size in pixels</source>
        <translation>Tamaño del cuadro en píxeles</translation>
    </message>
    <message>
        <source>Start-up, refresh and edge options, and the line colour</source>
        <translation>Opciones de inicio, refresco y borde, y el color de línea</translation>
    </message>
    <message>
        <source>The painting. Drag to move it; Ctrl and the wheel zoom about the mouse</source>
        <translation>El cuadro. Arrástralo para moverlo; Ctrl y la rueda hacen zoom en torno al ratón</translation>
    </message>
    <message>
        <source>Sum of the colour shares; it should be 100%</source>
        <translation>Suma de las proporciones de color; debería ser 100%</translation>
    </message>
    <message>
        <source>Recolour in red</source>
        <translation>Recolorear de rojo</translation>
    </message>
    <message>
        <source>Recolour in blue</source>
        <translation>Recolorear de azul</translation>
    </message>
    <message>
        <source>Recolour in yellow</source>
        <translation>Recolorear de amarillo</translation>
    </message>
    <message>
        <source>Recolour in white</source>
        <translation>Recolorear de blanco</translation>
    </message>
    <message>
        <source>Recolour in black</source>
        <translation>Recolorear de negro</translation>
    </message>
    <message>
        <source>Show the edited painting on the Result page and put it on the clipboard (Ctrl+C)</source>
        <translation>Mostrar el cuadro editado en la página Resultado y copiarlo al portapapeles (Ctrl+C)</translation>
    </message>
    <message>
        <source>Baseplate: one pixel per stud or peg</source>
        <translation>Placa base: un píxel por espiga o pivote</translation>
    </message>
    <message>
        <source>Four-way division, nested to the depth you choose</source>
        <translation>División en cuatro, anidada hasta la profundidad que elijas</translation>
    </message>
    <message>
        <source>Irregular grid with fused blocks of cells</source>
        <translation>Cuadrícula irregular con bloques de celdas fusionadas</translation>
    </message>
    <message>
        <source>Click to choose the colour painted here</source>
        <translation>Haz clic para elegir el color que se pinta aquí</translation>
    </message>
    <message>
        <source>Line colour: click to choose it</source>
        <translation>Color de línea: haz clic para elegirlo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Skin…</source>
        <translation>&amp;Tema…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Zerp Brastelin</source>
        <translation>&amp;Zerp Brastelin</translation>
    </message>
    <message>
        <source>About Brastelin</source>
        <translation>Acerca de Brastelin</translation>
    </message>
    <message>
        <source> Brastelin web-update </source>
        <translation> Actualización web de Brastelin </translation>
    </message>
    <message>
        <source>Zipped files (*.zip)</source>
        <translation>Archivos comprimidos (*.zip)</translation>
    </message>
    <message>
        <source>Zerp Brastelin is the painter who lives in this program. Give him a canvas, a grid and a few colour shares, and he divides the canvas by straight black lines into rectangles, fills some of them with red, blue, yellow or black and leaves the rest white. He works fast, never tires, and never paints the same picture twice.</source>
        <translation>Zerp Brastelin es el pintor que vive en este programa. Dale un lienzo, una cuadrícula y unas cuantas proporciones de color, y él divide el lienzo en rectángulos con líneas negras rectas, rellena algunos de rojo, azul, amarillo o negro y deja el resto en blanco. Trabaja rápido, nunca se cansa y nunca pinta dos veces el mismo cuadro.</translation>
    </message>
    <message>
        <source>Export stopped: %1 was not written</source>
        <translation>Exportación detenida: no se escribió %1</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>No area beyond this one that way.</source>
        <translation>No hay más áreas en esa dirección.</translation>
    </message>
    <message>
        <source>No merge: there is no area beside this one that way.</source>
        <translation>Sin fusión: no hay ningún área junto a esta en esa dirección.</translation>
    </message>
    <message>
        <source>no colour</source>
        <translation>sin color</translation>
    </message>
    <message>
        <source>Area with the focus: %1; %2 x %3 pixels at %4, %5</source>
        <translation>Área con el foco: %1; %2 x %3 píxeles en %4, %5</translation>
    </message>
    <message>
        <source>Recent &amp;projects</source>
        <translation>Proyectos &amp;recientes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>The seed of the painting: the same seed with the same parameters makes the same painting. Type one and press Enter to make its painting</source>
        <translation>La semilla del cuadro: la misma semilla con los mismos parámetros da el mismo cuadro. Escribe una y pulsa Enter para crear su cuadro</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Semilla</translation>
    </message>
    <message>
        <source>A seed is a whole number from 0 to %1: type one and press Enter to make its painting.</source>
        <translation>Una semilla es un número entero de 0 a %1: escribe una y pulsa Enter para crear su cuadro.</translation>
    </message>
    <message>
        <source>Seed: %1</source>
        <translation>Semilla: %1</translation>
    </message>
    <message>
        <source>The project %1 is no longer there; it has been taken off the list of recent projects.</source>
        <translation>El proyecto %1 ya no existe; se ha quitado de la lista de proyectos recientes.</translation>
    </message>
    <message>
        <source>The painting shown is still %1 x %2 pixels; Create painting makes the new size, %3 x %4.</source>
        <translation>El cuadro mostrado sigue teniendo %1 x %2 píxeles; Crear cuadro aplica el tamaño nuevo, %3 x %4.</translation>
    </message>
    <message>
        <source>Click an area to recolour or cut it; drag from one area to a neighbour to merge them. Drag with the middle button to move the painting; Ctrl and the wheel zoom about the mouse.
From the keyboard: the arrow keys move between areas, 1 to 5 recolour (red, blue, yellow, white, black), Shift+arrow merges with the area that way, C cuts across and Shift+C down; Ctrl+Z undoes</source>
        <translation>Haz clic en un área para recolorearla o cortarla; arrastra de un área a una vecina para fusionarlas. Arrastra con el botón central para mover el cuadro; Ctrl y la rueda hacen zoom en torno al ratón.
Con el teclado: las flechas pasan de un área a otra, de 1 a 5 recolorean (rojo, azul, amarillo, blanco, negro), Shift+flecha fusiona con el área en esa dirección, C corta a lo ancho y Shift+C a lo alto; Ctrl+Z deshace</translation>
    </message>
    <message>
        <source>A click paints the area in the chosen colour; keys 1 to 5 in the painting do too</source>
        <translation>Un clic pinta el área del color elegido; las teclas de 1 a 5 en el cuadro, también</translation>
    </message>
    <message>
        <source>Drag from an area to a neighbour along a whole side to join them; Shift+arrow in the painting does too</source>
        <translation>Arrastra de un área a una vecina con la que comparta un lado entero para unirlas; Shift+flecha en el cuadro, también</translation>
    </message>
    <message>
        <source>A click cuts the area across; with Ctrl held, down. C and Shift+C in the painting do too</source>
        <translation>Un clic corta el área a lo ancho; con Ctrl pulsado, a lo alto. C y Shift+C en el cuadro, también</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>Cuadro</translation>
    </message>
    <message>
        <source>Painting to edit</source>
        <translation>Cuadro para editar</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Colour of the red share</source>
        <translation>Color de la proporción de rojo</translation>
    </message>
    <message>
        <source>Colour of the blue share</source>
        <translation>Color de la proporción de azul</translation>
    </message>
    <message>
        <source>Colour of the yellow share</source>
        <translation>Color de la proporción de amarillo</translation>
    </message>
    <message>
        <source>Colour of the white share</source>
        <translation>Color de la proporción de blanco</translation>
    </message>
    <message>
        <source>Colour of the black share</source>
        <translation>Color de la proporción de negro</translation>
    </message>
    <message>
        <source>&amp;Variations…</source>
        <translation>&amp;Variaciones…</translation>
    </message>
    <message>
        <source> General options and settings</source>
        <translation> Opciones generales y ajustes</translation>
    </message>
    <message>
        <source> Painting size in pixels</source>
        <translation> Tamaño del cuadro en píxeles</translation>
    </message>
    <message>
        <source> LEGO and bead baseplates</source>
        <translation> Placas base de LEGO y cuentas</translation>
    </message>
    <message>
        <source> Painting types and size parameters</source>
        <translation> Tipos de cuadro y parámetros de tamaño</translation>
    </message>
</context>
<context>
    <name>brastelin::UpdateClient</name>
    <message>
        <source>No data for %1 seconds.</source>
        <translation>Sin datos durante %1 segundos.</translation>
    </message>
    <message>
        <source>The update page was not read within %1 seconds.</source>
        <translation>La página de actualización no se leyó en %1 segundos.</translation>
    </message>
    <message>
        <source>Not https: %1</source>
        <translation>No es https: %1</translation>
    </message>
    <message>
        <source>More than %1 redirections, the last to %2</source>
        <translation>Más de %1 redirecciones, la última a %2</translation>
    </message>
    <message>
        <source>%1 bytes in %2 seconds; at least %3 bytes a second are needed.</source>
        <translation>%1 bytes en %2 segundos; se necesitan al menos %3 bytes por segundo.</translation>
    </message>
    <message>
        <source>The server answered %1 %2</source>
        <translation>El servidor respondió %1 %2</translation>
    </message>
    <message>
        <source>%1 without the address to go to.</source>
        <translation>%1 sin la dirección de destino.</translation>
    </message>
    <message>
        <source>The page gives no product name.</source>
        <translation>La página no indica el nombre del producto.</translation>
    </message>
    <message>
        <source>The page gives no version.</source>
        <translation>La página no indica ninguna versión.</translation>
    </message>
    <message>
        <source>It offers &quot;%1&quot;, not %2.</source>
        <translation>Ofrece &quot;%1&quot;, no %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a version number.</source>
        <translation>&quot;%1&quot; no es un número de versión.</translation>
    </message>
    <message>
        <source>The web offers no version newer than %1.</source>
        <translation>La web no ofrece ninguna versión más reciente que %1.</translation>
    </message>
    <message>
        <source>The page names no download file.</source>
        <translation>La página no indica ningún archivo de descarga.</translation>
    </message>
    <message>
        <source>The page carries no signature.</source>
        <translation>La página no lleva ninguna firma.</translation>
    </message>
    <message>
        <source>The page&apos;s signature is not a signature.</source>
        <translation>La firma de la página no es una firma válida.</translation>
    </message>
    <message>
        <source>The download ended after %1 of %2 bytes.</source>
        <translation>La descarga terminó tras %1 de %2 bytes.</translation>
    </message>
    <message>
        <source>The file is not the one signed for version %1.</source>
        <translation>El archivo no es el firmado para la versión %1.</translation>
    </message>
    <message>
        <source>The page is larger than %1 KiB.</source>
        <translation>La página ocupa más de %1 KiB.</translation>
    </message>
    <message>
        <source>The file is larger than its announced size.</source>
        <translation>El archivo es mayor que el tamaño anunciado.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>El archivo ocupa más de %1 MiB.</translation>
    </message>
</context>
<context>
    <name>brastelin::VariationTile</name>
    <message>
        <source>Making…</source>
        <translation>Creando…</translation>
    </message>
    <message>
        <source>No painting at this size</source>
        <translation>Ningún cuadro con este tamaño</translation>
    </message>
</context>
<context>
    <name>brastelin::VariationsWindow</name>
    <message>
        <source>Variations</source>
        <translation>Variaciones</translation>
    </message>
    <message>
        <source>Click a painting, or press Enter on it, to make it the window&apos;s painting. Undo takes it back.</source>
        <translation>Haz clic en un cuadro, o pulsa Enter sobre él, para que pase a ser el cuadro de la ventana. Deshacer lo revierte.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Twelve more paintings with the parameters as they are now</source>
        <translation>Doce cuadros más con los parámetros actuales</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Seed %1</source>
        <translation>Semilla %1</translation>
    </message>
</context>
<context>
    <name>brastelin::ZoomControls</name>
    <message>
        <source>Zoom of the painting in front; Ctrl+plus and Ctrl+minus change it</source>
        <translation>Zoom del cuadro visible; Ctrl+más y Ctrl+menos lo cambian</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Show the whole painting</source>
        <translation>Mostrar el cuadro entero</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Show the painting at its real size, one screen pixel per pixel</source>
        <translation>Mostrar el cuadro a tamaño real, un píxel de pantalla por píxel</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>brastelin: one project file at a time; %1 were given</source>
        <translation>brastelin: un solo archivo de proyecto cada vez; se indicaron %1</translation>
    </message>
</context>
</TS>
