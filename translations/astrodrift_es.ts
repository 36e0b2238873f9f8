<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Announcements</name>
    <message>
        <source>%1 metre</source>
        <translation>%1 metro</translation>
    </message>
    <message>
        <source>%1 metres</source>
        <translation>%1 metros</translation>
    </message>
    <message>
        <source>%1 degree</source>
        <translation>%1 grado</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 grados</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>%1 beam</source>
        <translation>%1 rayo</translation>
    </message>
    <message>
        <source>%1 beams</source>
        <translation>%1 rayos</translation>
    </message>
    <message>
        <source>Velocity %1 per second at %2, time %3, fuel %4</source>
        <translation>Velocidad %1 por segundo a %2, tiempo %3, combustible %4</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>Orientación %1</translation>
    </message>
    <message>
        <source>Beam %1</source>
        <translation>rayo %1</translation>
    </message>
    <message>
        <source>Beams %1</source>
        <translation>rayos %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>none left</source>
        <translation>no queda ninguno</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 por romper</translation>
    </message>
    <message>
        <source>the left screen</source>
        <translation>la pantalla izquierda</translation>
    </message>
    <message>
        <source>the right screen</source>
        <translation>la pantalla derecha</translation>
    </message>
    <message>
        <source>pointing up</source>
        <translation>apuntando hacia arriba</translation>
    </message>
    <message>
        <source>pointing right</source>
        <translation>apuntando a la derecha</translation>
    </message>
    <message>
        <source>pointing down</source>
        <translation>apuntando hacia abajo</translation>
    </message>
    <message>
        <source>pointing left</source>
        <translation>apuntando a la izquierda</translation>
    </message>
    <message>
        <source>pointing at %1</source>
        <translation>apuntando a %1</translation>
    </message>
    <message>
        <source>the top edge</source>
        <translation>el borde superior</translation>
    </message>
    <message>
        <source>the bottom edge</source>
        <translation>el borde inferior</translation>
    </message>
    <message>
        <source>the left edge</source>
        <translation>el borde izquierdo</translation>
    </message>
    <message>
        <source>%1 broken, %2</source>
        <translation>Has roto: %1, %2</translation>
    </message>
    <message>
        <source>Hit a rock: the flight is over</source>
        <translation>Has chocado con una roca: el vuelo ha terminado</translation>
    </message>
    <message>
        <source>Out of fuel</source>
        <translation>Sin combustible</translation>
    </message>
    <message>
        <source>Now on %1</source>
        <translation>Ahora en %1</translation>
    </message>
    <message>
        <source>Type your name in the name box and press Enter for your score code.</source>
        <translation>Escribe tu nombre en la casilla del nombre y pulsa Intro para obtener tu código de puntuación.</translation>
    </message>
    <message>
        <source>No code: %1</source>
        <translation>Sin código: %1</translation>
    </message>
    <message>
        <source>dash</source>
        <translation>guion</translation>
    </message>
    <message>
        <source>Your code is %1</source>
        <translation>Tu código es %1</translation>
    </message>
    <message>
        <source>A name needs at least two characters</source>
        <translation>Un nombre necesita al menos dos caracteres</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Partida nueva</translation>
    </message>
    <message>
        <source>The ship starts on %1, %2</source>
        <translation>La nave empieza en %1, %2</translation>
    </message>
    <message>
        <source>Press Enter to start</source>
        <translation>Pulsa Intro para empezar</translation>
    </message>
    <message>
        <source>Flying from %1, %2</source>
        <translation>Volando desde %1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 left, on %3</source>
        <translation>%1 de %2 por romper, en %3</translation>
    </message>
    <message>
        <source>The ship hit a rock: the flight is over</source>
        <translation>La nave ha chocado con una roca: el vuelo ha terminado</translation>
    </message>
    <message>
        <source>%1 at %2, %3</source>
        <translation>%1 a %2, %3</translation>
    </message>
    <message>
        <source>Off the screen across its top edge</source>
        <translation>Fuera de la pantalla por el borde superior</translation>
    </message>
    <message>
        <source>Off the screen across its bottom edge</source>
        <translation>Fuera de la pantalla por el borde inferior</translation>
    </message>
    <message>
        <source>Back on the screen</source>
        <translation>De vuelta en la pantalla</translation>
    </message>
    <message>
        <source>Up arrow fires the engine for one second, Down arrow coasts, Left and Right arrows turn, Control R reads the state, Control E tells where things are</source>
        <translation>Flecha arriba enciende el motor un segundo, flecha abajo avanza por inercia, flechas izquierda y derecha giran, Control R lee el estado, Control E dice dónde está cada cosa</translation>
    </message>
    <message>
        <source>If the arrow keys read the page, press Insert+A in Orca or Insert+Space in NVDA</source>
        <translation>Si las flechas leen la página, pulsa Insert+A en Orca o Insert+Espacio en NVDA</translation>
    </message>
    <message>
        <source>Nearest beam: beam %1, at %2, %3</source>
        <translation>Haz más cercano: haz %1, a %2, %3</translation>
    </message>
    <message>
        <source>No beams left</source>
        <translation>No quedan haces</translation>
    </message>
    <message>
        <source>Standing still</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>No rock ahead</source>
        <translation>Ninguna roca delante</translation>
    </message>
    <message>
        <source>A rock ahead, less than a second away</source>
        <translation>Una roca delante, a menos de un segundo</translation>
    </message>
    <message>
        <source>A rock ahead in %1</source>
        <translation>Una roca delante en %1</translation>
    </message>
    <message>
        <source>On the left screen, %1</source>
        <translation>En la pantalla izquierda, %1</translation>
    </message>
    <message>
        <source>On the right screen, %1</source>
        <translation>En la pantalla derecha, %1</translation>
    </message>
    <message>
        <source>above its top edge</source>
        <translation>por encima del borde superior</translation>
    </message>
    <message>
        <source>below its bottom edge</source>
        <translation>por debajo del borde inferior</translation>
    </message>
    <message>
        <source>beyond its left edge</source>
        <translation>más allá del borde izquierdo</translation>
    </message>
    <message>
        <source>beyond its right edge</source>
        <translation>más allá del borde derecho</translation>
    </message>
    <message>
        <source>near the top left corner</source>
        <translation>cerca de la esquina superior izquierda</translation>
    </message>
    <message>
        <source>near the top edge</source>
        <translation>cerca del borde superior</translation>
    </message>
    <message>
        <source>near the top right corner</source>
        <translation>cerca de la esquina superior derecha</translation>
    </message>
    <message>
        <source>near the left edge</source>
        <translation>cerca del borde izquierdo</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>en el centro</translation>
    </message>
    <message>
        <source>near the right edge</source>
        <translation>cerca del borde derecho</translation>
    </message>
    <message>
        <source>near the bottom left corner</source>
        <translation>cerca de la esquina inferior izquierda</translation>
    </message>
    <message>
        <source>near the bottom edge</source>
        <translation>cerca del borde inferior</translation>
    </message>
    <message>
        <source>near the bottom right corner</source>
        <translation>cerca de la esquina inferior derecha</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>cannot read the class sheet: %1</source>
        <translation>no se puede leer la hoja de clase: %1</translation>
    </message>
    <message>
        <source>%1 holds no names and codes</source>
        <translation>%1 no contiene nombres ni códigos</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>--class reads the codes from its file; give no codes beside it</source>
        <translation>--class lee los códigos de su archivo; no indique otros códigos</translation>
    </message>
    <message>
        <source>--class needs the path of a class sheet, or - for standard input</source>
        <translation>--class necesita la ruta de una hoja de clase, o - para la entrada estándar</translation>
    </message>
    <message>
        <source>--csv goes with --class</source>
        <translation>--csv va con --class</translation>
    </message>
    <message>
        <source>no code given</source>
        <translation>no se ha indicado ningún código</translation>
    </message>
    <message>
        <source>--key-file needs the path of a key file</source>
        <translation>--key-file necesita la ruta de un archivo de clave</translation>
    </message>
    <message>
        <source>cannot use the key file given with --key-file</source>
        <translation>no se puede usar el archivo de clave indicado con --key-file</translation>
    </message>
    <message>
        <source> or give it with --key-file PATH</source>
        <translation> o indíquela con --key-file RUTA</translation>
    </message>
    <message>
        <source>usage: astrodrift-check [--key-file PATH] CODE...
       astrodrift-check [--key-file PATH] [--csv] --class FILE
       astrodrift-check --help | --version

Reads each score code with the score key and prints the initial and the race time it
carries, and whether it has the fast-time marker of races under 100 seconds.
A code is four letters, a hyphen, the initial, the fast-time marker under 100
seconds, up to four letters for the time, a hyphen and four letters: 13 to 15
characters in all. A code whose time no race can have (under %1 or over %2 seconds)
is reported as faster than any race can be, or as not from a race.

--class FILE reads a class sheet instead (&quot;-&quot; for standard input): one student a
line, a name and a code separated by a comma, a semicolon or a tab, in UTF-8 or in
UTF-16 with a byte order mark, of at most %4 lines and %5 MiB. A header line naming
the name and code columns lets the sheet have other columns too. Codes may be typed
in lower case, without hyphens or with blanks. It prints a table sorted by time with
each code&apos;s initial, time and rating, and a remark where the initial is not the
name&apos;s, the same code stands under another name or with another initial, the time
is not from a race, or a code or line cannot be read. --csv writes the table as CSV,
with an apostrophe before any cell a spreadsheet would take for a formula.

The key must be the one the game uses. It is read from the first of: the file given
with --key-file or named by ASTRODRIFT_SCORE_KEY_FILE; ~/.config/astrodrift/score-key
(or under $XDG_CONFIG_HOME); astrodrift/score-key in each folder of $XDG_CONFIG_DIRS
(by default /etc/xdg); %3 from the program&apos;s folder;
score-key in the program&apos;s folder.

Exit status: 0 when every code is well formed and from a race (with --class: every
row has a readable code and no remark); 1 when one is not (the reason is written to
standard error, or with --class in the remark); 2 for a usage error, a class sheet
that cannot be read, when no key can be read, or when the output cannot be written.

Messages are in the system&apos;s language; --lang LANGUAGE (de, es, fr or en) chooses
another. The report of each code and the class table are the same in every
language.
</source>
        <translation>uso: astrodrift-check [--key-file RUTA] CÓDIGO...
     astrodrift-check [--key-file RUTA] [--csv] --class ARCHIVO
     astrodrift-check --help | --version

Lee cada código de puntuación con la clave y muestra la inicial y el tiempo de carrera que
lleva, y si tiene la marca de tiempo rápido de las carreras de menos de 100 segundos.
Un código tiene cuatro letras, un guion, la inicial, la marca de tiempo rápido por debajo
de 100 segundos, hasta cuatro letras para el tiempo, un guion y cuatro letras: de 13 a 15
caracteres en total. Un código cuyo tiempo no puede tener ninguna carrera (menos de %1 o
más de %2 segundos) se indica como más rápido que cualquier carrera posible, o como no
procedente de una carrera.

--class ARCHIVO lee en su lugar una hoja de clase («-» para la entrada estándar): un
alumno por línea, un nombre y un código separados por una coma, un punto y coma o un
tabulador, en UTF-8 o en UTF-16 con marca de orden de bytes, de %4 líneas y %5 MiB como
máximo. Si una línea de encabezado nombra las columnas del nombre y del código, la hoja
puede tener otras columnas. Los códigos pueden escribirse en minúsculas, sin guiones o con
espacios. Muestra una tabla ordenada por tiempo con la inicial, el tiempo y la valoración
de cada código, y una observación cuando la inicial no es la del nombre, el mismo código
aparece con otro nombre o con otra inicial, el tiempo no procede de una carrera, o un
código o una línea no se pueden leer. --csv escribe la tabla en formato CSV, con un
apóstrofo delante de cada celda que una hoja de cálculo tomaría por una fórmula.

La clave debe ser la que usa el juego. Se lee del primero de estos lugares: el archivo
indicado con --key-file o nombrado por ASTRODRIFT_SCORE_KEY_FILE;
~/.config/astrodrift/score-key (o bajo $XDG_CONFIG_HOME); astrodrift/score-key en cada
carpeta de $XDG_CONFIG_DIRS (por defecto /etc/xdg); %3 desde la carpeta del programa;
score-key en la carpeta del programa.

Estado de salida: 0 si todos los códigos están bien formados y proceden de una carrera
(con --class: todas las filas tienen un código legible y ninguna observación); 1 si alguno
no (el motivo se escribe en la salida de error, o con --class en la observación); 2 para un
error de uso, una hoja de clase que no se puede leer, si no se puede leer ninguna clave o
si la salida no se puede escribir.

Los mensajes están en el idioma del sistema; --lang IDIOMA (de, es, fr o en) elige otro.
El informe de cada código y la tabla de la clase son iguales en todos los idiomas.
</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>cannot read the class sheet: standard input is closed</source>
        <translation>no se puede leer la hoja de clase: la entrada estándar está cerrada</translation>
    </message>
    <message>
        <source>not a class sheet: larger than %1 MiB, the most a class sheet may hold</source>
        <translation>no es una hoja de clase: ocupa más de %1 MiB, el máximo para una hoja de clase</translation>
    </message>
    <message>
        <source>not a class sheet: more than %1 lines, the most a class sheet may hold</source>
        <translation>no es una hoja de clase: tiene más de %1 líneas, el máximo para una hoja de clase</translation>
    </message>
    <message>
        <source>not enough memory to grade the class sheet</source>
        <translation>no hay memoria suficiente para evaluar la hoja de clase</translation>
    </message>
    <message>
        <source>not a class sheet: a spreadsheet file (.xlsx, .ods or .xls); save it as CSV (UTF-8) and grade that</source>
        <translation>no es una hoja de clase: es un archivo de hoja de cálculo (.xlsx, .ods o .xls); guárdela como CSV (UTF-8) y evalúe ese archivo</translation>
    </message>
    <message>
        <source>not UTF-8, so read as Windows-1252; save it as CSV (UTF-8) to be sure every name reads as written</source>
        <translation>no está en UTF-8, así que se lee como Windows-1252; guárdela como CSV (UTF-8) para que cada nombre se lea tal como está escrito</translation>
    </message>
    <message>
        <source>
With a key that has a seal line, the last four letters of each code are its seal,
and a code made up or edited is refused as not a code this game made; with a key
without one, each code is read with the remark that it carries no seal.

astrodrift-check --new-key prints a fresh key file, with random digit letters,
marker and seal from the system&apos;s random source, for a school&apos;s own key.
</source>
        <translation>
Con una clave que tiene una línea de sello, las cuatro últimas letras de cada
código son su sello, y un código inventado o modificado se rechaza como un código
que este juego no hizo; con una clave sin ella, cada código se lee con la
observación de que no lleva sello.

astrodrift-check --new-key escribe un archivo de clave nuevo, con letras de
dígitos, marca y sello al azar de la fuente aleatoria del sistema, para la clave
propia de una escuela.
</translation>
    </message>
    <message>
        <source>not a code this game made</source>
        <translation>no es un código que haya hecho este juego</translation>
    </message>
    <message>
        <source>--new-key takes no codes or options beside it</source>
        <translation>--new-key no admite códigos ni opciones a su lado</translation>
    </message>
</context>
<context>
    <name>ClassTable</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Typed as</source>
        <translation>Escrito como</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Inicial</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Tiempo (s)</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>the code&apos;s initial is %1, but the name has no visible character</source>
        <translation>la inicial del código es %1, pero el nombre no tiene ningún carácter visible</translation>
    </message>
    <message>
        <source>the code&apos;s initial is %1, but the name&apos;s is %2</source>
        <translation>la inicial del código es %1, pero la del nombre es %2</translation>
    </message>
    <message>
        <source>same code as %1, line %2, with another initial, and %3 more</source>
        <translation>mismo código que %1, línea %2, con otra inicial, y %3 más</translation>
    </message>
    <message>
        <source>same code as %1, line %2, with another initial</source>
        <translation>mismo código que %1, línea %2, con otra inicial</translation>
    </message>
    <message>
        <source>same code as %1, line %2, and %3 more</source>
        <translation>mismo código que %1, línea %2, y %3 más</translation>
    </message>
    <message>
        <source>same code as %1, line %2</source>
        <translation>mismo código que %1, línea %2</translation>
    </message>
    <message>
        <source>cannot read the code, taken as %1: %2</source>
        <translation>no se puede leer el código, tomado como %1: %2</translation>
    </message>
    <message>
        <source>cannot read the code: %1</source>
        <translation>no se puede leer el código: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>not UTF-8 text: byte %1 does not begin a valid character</source>
        <translation>no es texto UTF-8: el byte %1 no inicia un carácter válido</translation>
    </message>
    <message>
        <source>not UTF-16 text: character %1 is half of a pair of UTF-16 units</source>
        <translation>no es texto UTF-16: el carácter %1 es la mitad de un par de unidades UTF-16</translation>
    </message>
    <message>
        <source>not UTF-16 text: the sheet ends in the middle of a character</source>
        <translation>no es texto UTF-16: la lista termina en medio de un carácter</translation>
    </message>
    <message>
        <source>a quote opened on the line is not closed</source>
        <translation>unas comillas abiertas en la línea no se cierran</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>hay texto tras unas comillas de cierre</translation>
    </message>
    <message>
        <source>not a name and a code separated by a comma</source>
        <translation>no es un nombre y un código separados por una coma</translation>
    </message>
    <message>
        <source>not a name and a code separated by a semicolon</source>
        <translation>no es un nombre y un código separados por un punto y coma</translation>
    </message>
    <message>
        <source>not a name and a code separated by a tab</source>
        <translation>no es un nombre y un código separados por un tabulador</translation>
    </message>
    <message>
        <source>not the sheet&apos;s %1 columns separated by commas, with the name in column %2 and the code in column %3</source>
        <translation>no son las %1 columnas de la lista separadas por comas, con el nombre en la columna %2 y el código en la columna %3</translation>
    </message>
    <message>
        <source>not the sheet&apos;s %1 columns separated by semicolons, with the name in column %2 and the code in column %3</source>
        <translation>no son las %1 columnas de la lista separadas por puntos y comas, con el nombre en la columna %2 y el código en la columna %3</translation>
    </message>
    <message>
        <source>not the sheet&apos;s %1 columns separated by tabs, with the name in column %2 and the code in column %3</source>
        <translation>no son las %1 columnas de la lista separadas por tabuladores, con el nombre en la columna %2 y el código en la columna %3</translation>
    </message>
    <message>
        <source>not a code this game made</source>
        <translation>no es un código que haya hecho este juego</translation>
    </message>
    <message>
        <source>the code carries no seal: the score key has none, so the code could be made up</source>
        <translation>el código no lleva sello: la clave de puntuación no tiene, así que el código podría ser inventado</translation>
    </message>
</context>
<context>
    <name>FlightLog</name>
    <message>
        <source>beam %1 broken</source>
        <translation>rayo %1 roto</translation>
    </message>
    <message>
        <source>rock hit</source>
        <translation>roca tocada</translation>
    </message>
    <message>
        <source>Speed and fuel against time: no flight yet.</source>
        <translation>Rapidez y combustible frente al tiempo: todavía no hay vuelo.</translation>
    </message>
    <message>
        <source>Speed and fuel against time over %1: top speed %2 m/s at %3, %4 fuel left, %5 of %6 beams broken.</source>
        <translation>Rapidez y combustible frente al tiempo durante %1: rapidez máxima %2 m/s a los %3, quedan %4 de combustible, %5 de %6 rayos rotos.</translation>
    </message>
    <message>
        <source> The ship hit a rock between %1 and %2.</source>
        <translation> La nave chocó con una roca entre %1 y %2.</translation>
    </message>
    <message>
        <source>Velocity diagram: no flight yet.</source>
        <translation>Diagrama de velocidades: todavía no hay vuelo.</translation>
    </message>
    <message>
        <source>Velocity diagram: the velocity of each second as a point, vx across and vy downward in m/s, with each of the %1 thrusts drawn head to tail as a 10 m/s arrow along its heading. The velocity now is %2 m/s at %3 degrees.</source>
        <translation>Diagrama de velocidades: la velocidad de cada segundo como un punto, vx hacia la derecha y vy hacia abajo en m/s, con cada uno de los %1 empujes dibujado uno tras otro como una flecha de 10 m/s en su orientación. La velocidad actual es %2 m/s a %3 grados.</translation>
    </message>
    <message>
        <source>speed (m/s)</source>
        <translation>rapidez (m/s)</translation>
    </message>
    <message>
        <source>fuel (units)</source>
        <translation>combustible (ud.)</translation>
    </message>
    <message>
        <source>engine on</source>
        <translation>empuje</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>tiempo (s)</translation>
    </message>
    <message>
        <source>vy (m/s), downward</source>
        <translation>vy (m/s), hacia abajo</translation>
    </message>
    <message>
        <source>vx (m/s)</source>
        <translation>vx (m/s)</translation>
    </message>
    <message>
        <source>arrow: one thrust, 10 m/s</source>
        <translation>flecha: un empuje, 10 m/s</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>beam broken (number)</source>
        <translation>rayo roto (número)</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Time limit of %1 s reached: no more moves</source>
        <translation>Límite de %1 s alcanzado: no quedan más jugadas</translation>
    </message>
    <message>
        <source>Heading: %1°</source>
        <translation>Orientación: %1°</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Astrodrift is a game for learning how velocity and acceleration add as vectors. You steer a small ship through a course of nine rocks and seven laser beams in deep space, where nothing slows you down.  Time stands still until you make a move, and every move lasts exactly one second, so you can think each one through.</source>
        <translation>Astrodrift es un juego para aprender cómo se suman la velocidad y la aceleración como vectores. Pilotas una pequeña nave por un recorrido de nueve rocas y siete rayos láser en el espacio profundo, donde nada te frena.  El tiempo se detiene hasta que haces una jugada, y cada jugada dura exactamente un segundo, así que puedes pensar cada una con calma.</translation>
    </message>
    <message>
        <source>To begin, press &quot;Start Game&quot;.  Press &quot;Help&quot; first to read how the controls work, or &quot;Instructor info&quot; to see how teachers use the game in class.</source>
        <translation>Para empezar, pulsa «Empezar».  Pulsa antes «Ayuda» para leer cómo funcionan los controles, o «Para docentes» para ver cómo usa el profesorado el juego en clase.</translation>
    </message>
    <message>
        <source>Astrodrift Version 1.1 is made by the Astrodrift developers and released under the MIT licence: it is free to use, copy and share, in schools and anywhere else.  It comes with no warranty of any kind.</source>
        <translation>Astrodrift versión 1.1 está hecho por los desarrolladores de Astrodrift y se publica con la licencia MIT: puedes usarlo, copiarlo y compartirlo libremente, en los centros educativos y en cualquier otro lugar.  Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>YOUR MISSION:</source>
        <translation>TU MISIÓN:</translation>
    </message>
    <message>
        <source>Break all seven green laser beams, in any order, in the shortest possible time.  NOTE: The first screen contains only FIVE of the beams - you need to FIND the other two!</source>
        <translation>Rompe los siete rayos láser verdes, en cualquier orden, en el menor tiempo posible.  NOTA: La primera pantalla solo contiene CINCO de los rayos: ¡tienes que ENCONTRAR los otros dos!</translation>
    </message>
    <message>
        <source>THE CONTROLS:</source>
        <translation>LOS CONTROLES:</translation>
    </message>
    <message>
        <source>10 m/s/s button - click to advance the game one second with your ship&apos;s engines ON.</source>
        <translation>Botón «10 m/s²»: haz clic para avanzar el juego un segundo con el motor de tu nave ENCENDIDO.</translation>
    </message>
    <message>
        <source>Zero m/s/s button - click to advance the game one second with your ship&apos;s engines OFF.</source>
        <translation>Botón «Cero m/s²»: haz clic para avanzar el juego un segundo con el motor de tu nave APAGADO.</translation>
    </message>
    <message>
        <source>Left arrow button- click to rotate your ship COUNTER-CLOCKWISE.</source>
        <translation>Botón de la flecha izquierda: haz clic para girar tu nave en sentido ANTIHORARIO.</translation>
    </message>
    <message>
        <source>Right arrow button - click to rotate your ship CLOCKWISE.</source>
        <translation>Botón de la flecha derecha: haz clic para girar tu nave en sentido HORARIO.</translation>
    </message>
    <message>
        <source>Time passes only when you press one of the two acceleration buttons.</source>
        <translation>El tiempo solo avanza cuando pulsas uno de los dos botones de aceleración.</translation>
    </message>
    <message>
        <source>Each move advances the game time by one second.</source>
        <translation>Cada jugada hace avanzar el tiempo de juego un segundo.</translation>
    </message>
    <message>
        <source>You are in deep space, with no gravity and no friction: once your ship is moving, it keeps moving until its engines (or a rock) act on it.</source>
        <translation>Estás en el espacio profundo, sin gravedad y sin rozamiento: una vez que tu nave se mueve, sigue moviéndose en línea recta y a velocidad constante hasta que su motor (o una roca) actúa sobre ella.</translation>
    </message>
    <message>
        <source>For example: facing 180° and accelerating for five turns takes you to 50 m/s at 180°.  A Zero m/s/s move after that keeps you at 50 m/s at 180° and uses no fuel.</source>
        <translation>Por ejemplo: orientado a 180°, acelerar durante cinco jugadas te lleva a 50 m/s a 180°.  Después, una jugada de «Cero m/s²» te mantiene a 50 m/s a 180° y no gasta combustible.</translation>
    </message>
    <message>
        <source>CHANGING DIRECTION:</source>
        <translation>CAMBIAR DE DIRECCIÓN:</translation>
    </message>
    <message>
        <source>There are two buttons for turning.  Turning has no effect on the direction your ship is moving; the way it faces sets the direction of its acceleration.</source>
        <translation>Hay dos botones para girar.  Girar no cambia la dirección en la que se mueve tu nave; hacia donde apunta determina la dirección de su aceleración.</translation>
    </message>
    <message>
        <source>The only way to stop is to face against your velocity and accelerate: at 50 m/s at 180°, facing 0° and accelerating once leaves you at 40 m/s, still at 180°, and five such turns bring your ship to a stop.</source>
        <translation>La única forma de detenerte es orientarte en contra de tu velocidad y acelerar: a 50 m/s a 180°, orientarte a 0° y acelerar una vez te deja a 40 m/s, todavía a 180°, y cinco jugadas así detienen tu nave.</translation>
    </message>
    <message>
        <source>Turning takes no simulation time and uses no fuel.</source>
        <translation>Girar no consume tiempo de simulación ni combustible.</translation>
    </message>
    <message>
        <source>HINT:  The course is easy if you stay below 25 m/s, but then your time will be long.</source>
        <translation>PISTA:  El recorrido es fácil si no pasas de 25 m/s, pero entonces tu tiempo será largo.</translation>
    </message>
    <message>
        <source>Moving fast is dangerous: you must turn around and start braking half-way to your goal.</source>
        <translation>Ir rápido es peligroso: tienes que dar la vuelta y empezar a frenar a mitad de camino hacia tu objetivo.</translation>
    </message>
    <message>
        <source>IMPORTANT NOTE:</source>
        <translation>NOTA IMPORTANTE:</translation>
    </message>
    <message>
        <source> If you are moving at 20 m/s at 180° and accelerate once while facing 90°, you are moving at 10 m/s at 90° and at 20 m/s at 180° at the same time; the vector sum of the two is 22 m/s at 153°.</source>
        <translation> Si te mueves a 20 m/s a 180° y aceleras una vez orientado a 90°, te mueves a la vez a 10 m/s a 90° y a 20 m/s a 180°; la suma vectorial de ambas es 22 m/s a 153°.</translation>
    </message>
    <message>
        <source>Accelerating on at 90° never removes the 20 m/s at 180°: to lose it you must point somewhat upward, and facing straight up (0°) it takes two seconds of acceleration to cancel it.</source>
        <translation>Seguir acelerando a 90° nunca elimina los 20 m/s a 180°: para perderlos debes apuntar algo hacia arriba, y orientado justo hacia arriba (0°) hacen falta dos segundos de aceleración para anularlos.</translation>
    </message>
    <message>
        <source>Thank you for flying Astrodrift, and thanks to the students and teachers whose flights, questions and ideas made the game what it is.</source>
        <translation>Gracias por volar con Astrodrift, y gracias a los alumnos y profesores cuyos vuelos, preguntas e ideas han hecho del juego lo que es.</translation>
    </message>
    <message>
        <source>The record for the course is %1 seconds, breaking all seven beams without touching a rock.  Can you match it?</source>
        <translation>El récord del recorrido es de %1 segundos, rompiendo los siete rayos sin tocar ninguna roca.  ¿Puedes igualarlo?</translation>
    </message>
    <message>
        <source>May the FORCE be with you.</source>
        <translation>Que la FUERZA te acompañe.</translation>
    </message>
    <message>
        <source>Astrodrift is not an arcade game: simulated time advances only when the user tells it to.  This has a number of desirable effects:</source>
        <translation>Astrodrift no es un juego arcade: el tiempo simulado solo avanza cuando el usuario lo indica.  Esto tiene varios efectos deseables:</translation>
    </message>
    <message>
        <source>(1) Hand-eye coordination and experience with arcade games give no advantage.</source>
        <translation>(1) La coordinación ojo-mano y la experiencia con juegos arcade no dan ninguna ventaja.</translation>
    </message>
    <message>
        <source>(2) Arcade simulations can be mastered by reflex.  Here the stepwise flow of time defeats playing by reflex and leaves time for reasoning, so doing well requires an understanding of the physics.</source>
        <translation>(2) Las simulaciones arcade se pueden dominar por reflejos.  Aquí el tiempo avanza paso a paso, lo que impide jugar por reflejos y deja tiempo para razonar: hacerlo bien exige comprender la física.</translation>
    </message>
    <message>
        <source>Classroom use: we use the game about half-way through two-dimensional kinematics, in one 50-minute computer-lab period.  By the end of the period about three quarters of a class has completed the 7 beams at least once.  Students then get a week or two to play outside class, and each student&apos;s best score is graded.</source>
        <translation>Uso en clase: usamos el juego hacia la mitad del tema de cinemática en dos dimensiones, en una sesión de 50 minutos en el aula de informática.  Al final de la sesión, unas tres cuartas partes de la clase han completado los 7 rayos al menos una vez.  Después, el alumnado tiene una o dos semanas para jugar fuera de clase, y se califica la mejor puntuación de cada alumno.</translation>
    </message>
    <message>
        <source>The score code: whenever a user breaks all 7 beams, a code is shown that encrypts the student&apos;s name and score.  An instructor who knows how to decipher it can quickly verify a score.  The key is released to teachers only.</source>
        <translation>El código de puntuación: cada vez que un usuario rompe los 7 rayos, aparece un código que cifra el nombre y la puntuación del alumno.  Un profesor que sepa descifrarlo puede comprobar una puntuación rápidamente.  La clave solo se facilita al profesorado.</translation>
    </message>
</context>
<context>
    <name>Listening</name>
    <message>
        <source>Speak</source>
        <translation>Hablar</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Beacon toward the nearest beam</source>
        <translation>Baliza hacia el haz más cercano</translation>
    </message>
    <message>
        <source>Whole read-outs after every move</source>
        <translation>Lecturas completas tras cada jugada</translation>
    </message>
</context>
<context>
    <name>RaceRating</name>
    <message>
        <source>Sweet!! Under 100 Seconds!!!!  You are an ACE, STARHAND!  -- Oh Yea!</source>
        <translation>¡¡Genial!! ¡¡¡¡Menos de 100 segundos!!!!  ¡Eres un AS, STARHAND!  -- ¡Oh, sí!</translation>
    </message>
    <message>
        <source>Beautful Flight!! You qualify as a Starhand.</source>
        <translation>¡¡Precioso vuelo!! Obtienes el rango de Starhand.</translation>
    </message>
    <message>
        <source>Superior Flight!! You qualify as a Distinguished Expert Pilot.</source>
        <translation>¡¡Vuelo superior!! Obtienes el rango de piloto experto distinguido.</translation>
    </message>
    <message>
        <source>Excellent Flight!! You qualify as an Expert Pilot.</source>
        <translation>¡¡Vuelo excelente!! Obtienes el rango de piloto experto.</translation>
    </message>
    <message>
        <source>Very Good Flight!! You qualify as a Pilot - First Class.</source>
        <translation>¡¡Muy buen vuelo!! Obtienes el rango de piloto de primera clase.</translation>
    </message>
    <message>
        <source>Good Flight!! You qualify as a Pilot.</source>
        <translation>¡¡Buen vuelo!! Obtienes el rango de piloto.</translation>
    </message>
    <message>
        <source>Nice Flight!! You qualify for Helms Crew.</source>
        <translation>¡¡Bonito vuelo!! Obtienes el rango de timonel.</translation>
    </message>
    <message>
        <source>You are getting the hang-of-it!  You qualify as a Cadet.</source>
        <translation>¡Le estás cogiendo el truco!  Obtienes el rango de cadete.</translation>
    </message>
    <message>
        <source>Not a very fast flight, but you did complete the course. You show good potential.</source>
        <translation>No ha sido un vuelo muy rápido, pero has completado el recorrido. Tienes buen potencial.</translation>
    </message>
    <message>
        <source>Congratulations, you have cleared all 7 beams.  Your time was %1 seconds.  %2</source>
        <translation>Enhorabuena, has roto los 7 rayos.  Tu tiempo: %1 segundos.  %2</translation>
    </message>
</context>
<context>
    <name>RaceTime</name>
    <message>
        <source>%1 second</source>
        <translation>%1 segundo</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>not from a race: the code carries %1, and no race lasts longer than %2</source>
        <translation>no procede de una carrera: el código lleva %1, y ninguna carrera dura más de %2</translation>
    </message>
    <message>
        <source>not from a race: the code carries %1, and a race takes at least one move</source>
        <translation>no procede de una carrera: el código lleva %1, y una carrera dura al menos una jugada</translation>
    </message>
    <message>
        <source>faster than any race can be: the code carries %1, and no race from any start takes less than %2</source>
        <translation>más rápido que cualquier carrera posible: el código lleva %1, y ninguna carrera desde ninguna salida dura menos de %2</translation>
    </message>
</context>
<context>
    <name>ScoreCode</name>
    <message>
        <source>the code is empty</source>
        <translation>el código está vacío</translation>
    </message>
    <message>
        <source>not UTF-8 text: byte %1 does not begin a valid character</source>
        <translation>no es texto UTF-8: el byte %1 no empieza un carácter válido</translation>
    </message>
    <message>
        <source>no hyphens: a code has a hyphen after its first four letters and one before its last four</source>
        <translation>sin guiones: un código tiene un guion tras sus cuatro primeras letras y otro antes de las cuatro últimas</translation>
    </message>
    <message>
        <source>wrong length: a code has 13, 14 or 15 characters, this one has %1</source>
        <translation>longitud incorrecta: un código tiene 13, 14 o 15 caracteres, este tiene %1</translation>
    </message>
    <message>
        <source>character %1 should be a hyphen, found %2</source>
        <translation>el carácter %1 debería ser un guion, pero es %2</translation>
    </message>
    <message>
        <source>character %1 (%2) should be a random capital letter A to Z</source>
        <translation>el carácter %1 (%2) debería ser una mayúscula aleatoria de la A a la Z</translation>
    </message>
    <message>
        <source>character 6, the initial, is %1, which the game never takes as an initial: it takes the first visible character of the name, upper-cased</source>
        <translation>el carácter 6, la inicial, es %1, que el juego nunca toma como inicial: toma el primer carácter visible del nombre, en mayúscula</translation>
    </message>
    <message>
        <source>character %1 is the fast-time marker, which may only come straight after the initial</source>
        <translation>el carácter %1 es la marca de tiempo rápido, que solo puede ir justo después de la inicial</translation>
    </message>
    <message>
        <source>character %1 (%2) is not a letter of the digit table</source>
        <translation>el carácter %1 (%2) no es una letra de la tabla de cifras</translation>
    </message>
    <message>
        <source>the time letters read %1, with a leading zero that no race time has</source>
        <translation>las letras del tiempo dan %1, con un cero inicial que ningún tiempo de carrera tiene</translation>
    </message>
    <message>
        <source>the fast-time marker says under 100 seconds, but the time letters read %1 seconds</source>
        <translation>la marca de tiempo rápido indica menos de 100 segundos, pero las letras del tiempo dan %1 segundos</translation>
    </message>
    <message>
        <source>the time letters read %1 seconds, under 100, but the fast-time marker is missing</source>
        <translation>las letras del tiempo dan %1 segundos, menos de 100, pero falta la marca de tiempo rápido</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>un espacio</translation>
    </message>
</context>
<context>
    <name>ScoreKeyFile</name>
    <message>
        <source>cannot read the score key: %1</source>
        <translation>no se puede leer la clave: %1</translation>
    </message>
    <message>
        <source>is not a file, so cannot hold the score key</source>
        <translation>no es un archivo, así que no puede contener la clave</translation>
    </message>
    <message>
        <source>is too large for a score key file</source>
        <translation>es demasiado grande para un archivo de clave</translation>
    </message>
    <message>
        <source>is not a score key: it needs one line of ten different capital letters, a blank and a marker capital that is not among them, and may have one line of &quot;seal&quot;, a blank and 64 hex digits; other lines must be blank or start with &apos;#&apos;</source>
        <translation>no es una clave: necesita una línea de diez letras mayúsculas distintas, un espacio y una mayúscula de marca que no esté entre ellas, y puede tener una línea de &quot;seal&quot;, un espacio y 64 dígitos hexadecimales; las demás líneas deben estar vacías o empezar por &apos;#&apos;</translation>
    </message>
    <message>
        <source>no score key found (looked for %1); set %2 to the key file</source>
        <translation>no se ha encontrado ninguna clave (se ha buscado en %1); asigne a %2 el archivo de clave</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copiar el código</translation>
    </message>
    <message>
        <source>The code is copied.</source>
        <translation>El código está copiado.</translation>
    </message>
    <message>
        <source>The code could not be copied; select it and copy it by hand.</source>
        <translation>No se ha podido copiar el código; selecciónalo y cópialo tú.</translation>
    </message>
    <message>
        <source>Ctrl+R or Alt+R reads out velocity, time, fuel, heading and beams left</source>
        <translation>Ctrl+R o Alt+R lee la velocidad, el tiempo, el combustible, la orientación y los rayos que quedan</translation>
    </message>
    <message>
        <source>The course and the flight; the flight log and a fast flight from this start are in the bar beside the game</source>
        <translation>El recorrido y el vuelo; el registro de vuelo y un vuelo rápido desde esta salida están en la barra junto al juego</translation>
    </message>
    <message>
        <source>Astrodrift has ended. Close this tab, or reload the page to play again.</source>
        <translation>Astrodrift ha terminado. Cierra esta pestaña o vuelve a cargar la página para jugar otra vez.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The table is copied.</source>
        <translation>La tabla está copiada.</translation>
    </message>
    <message>
        <source>Astrodrift – class sheet</source>
        <translation>Astrodrift – hoja de clase</translation>
    </message>
    <message>
        <source>Open a class sheet…</source>
        <translation>Abrir una hoja de clase…</translation>
    </message>
    <message>
        <source>Or paste the sheet, one student a line: a name and a code, separated by a comma, a semicolon or a tab</source>
        <translation>O pegue la hoja aquí, un alumno por línea: un nombre y un código, separados por una coma, un punto y coma o un tabulador</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Evaluar</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>Descargar CSV</translation>
    </message>
    <message>
        <source>The table as astrodrift-check --class prints it</source>
        <translation>La tabla tal como la muestra astrodrift-check --class</translation>
    </message>
    <message>
        <source>This page holds no score key to read codes with.</source>
        <translation>Esta página no contiene ninguna clave para leer los códigos.</translation>
    </message>
    <message>
        <source>Flight controls</source>
        <translation>Controles de vuelo</translation>
    </message>
    <message>
        <source>Beside the game</source>
        <translation>Junto al juego</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copiar la tabla</translation>
    </message>
    <message>
        <source>The table could not be copied; download the CSV instead.</source>
        <translation>No se pudo copiar la tabla; descargue el CSV en su lugar.</translation>
    </message>
    <message>
        <source>The graded class</source>
        <translation>La clase evaluada</translation>
    </message>
    <message>
        <source>The pasted sheet</source>
        <translation>La lista pegada</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>no remarks</source>
        <translation>ninguna observación</translation>
    </message>
    <message>
        <source>1 remark</source>
        <translation>1 observación</translation>
    </message>
    <message>
        <source>%1 remarks</source>
        <translation>%1 observaciones</translation>
    </message>
    <message>
        <source>The sheet is graded as the file holds it; it has too many lines to edit here.</source>
        <translation>La lista se evalúa tal como la contiene el archivo; tiene demasiadas líneas para editarla aquí.</translation>
    </message>
</context>
<context>
    <name>astrodrift::Demonstration</name>
    <message>
        <source>Speed and direction of travel</source>
        <translation>Módulo y dirección de la velocidad</translation>
    </message>
    <message>
        <source>Seconds flown</source>
        <translation>Segundos de vuelo</translation>
    </message>
    <message>
        <source>Units of fuel left</source>
        <translation>Unidades de combustible restantes</translation>
    </message>
    <message>
        <source>The ship&apos;s heading</source>
        <translation>Orientación de la nave</translation>
    </message>
    <message>
        <source>Whether the flight plays or waits</source>
        <translation>Si el vuelo avanza o espera</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Pause or continue (Space)</source>
        <translation>Pausar o seguir (Espacio)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>One move (Right arrow)</source>
        <translation>Una jugada (flecha derecha)</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>Fly again from the start (Home)</source>
        <translation>Volar otra vez desde la salida (Inicio)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Esc)</translation>
    </message>
    <message>
        <source>Flying</source>
        <translation>Volando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Velocity: %1 m/s at %2°</source>
        <translation>Velocidad: %1 m/s a %2°</translation>
    </message>
    <message>
        <source>Time: %1s</source>
        <translation>Tiempo: %1 s</translation>
    </message>
    <message>
        <source>Fuel: %1</source>
        <translation>Comb.: %1</translation>
    </message>
    <message>
        <source>Heading: %1°</source>
        <translation>Orientación: %1°</translation>
    </message>
    <message>
        <source>All seven beams in %1 s, %2 fuel left</source>
        <translation>Los siete rayos en %1 s, quedan %2 de combustible</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>A fast flight from this start: planning…</source>
        <translation>Un vuelo rápido desde esta salida: calculando…</translation>
    </message>
    <message>
        <source>A fast flight from this start: %1 s (no race from here can take under %2 s)</source>
        <translation>Un vuelo rápido desde esta salida: %1 s (ninguna carrera desde aquí puede durar menos de %2 s)</translation>
    </message>
    <message>
        <source>A fast flight from this start: none found</source>
        <translation>Un vuelo rápido desde esta salida: no se encontró ninguno</translation>
    </message>
    <message>
        <source>Planning a fast flight…</source>
        <translation>Calculando un vuelo rápido…</translation>
    </message>
    <message>
        <source>No flight could be planned from this start.</source>
        <translation>No se pudo calcular ningún vuelo desde esta salida.</translation>
    </message>
</context>
<context>
    <name>astrodrift::DemonstrationOffer</name>
    <message>
        <source>Show a fast flight from this start</source>
        <translation>Mostrar un vuelo rápido desde esta salida</translation>
    </message>
</context>
<context>
    <name>astrodrift::FlightLogWindow</name>
    <message>
        <source>Flight log – Astrodrift</source>
        <translation>Registro de vuelo – Astrodrift</translation>
    </message>
    <message>
        <source>Flight log</source>
        <translation>Registro de vuelo</translation>
    </message>
    <message>
        <source>Every second of the flight as data: the table, two plots, and the table saved as CSV or copied. Esc closes the window.</source>
        <translation>Cada segundo del vuelo como datos: la tabla, dos gráficas y la tabla guardada como CSV o copiada. Esc cierra la ventana.</translation>
    </message>
    <message>
        <source>Flight log table</source>
        <translation>Tabla del registro de vuelo</translation>
    </message>
    <message>
        <source>One row per second of the flight, from 0 to now; the engine column and the events are for the second that starts in that row</source>
        <translation>Una fila por segundo de vuelo, de 0 a ahora; la columna del motor y los sucesos se refieren al segundo que empieza en esa fila</translation>
    </message>
    <message>
        <source>Speed and fuel against time</source>
        <translation>Rapidez y combustible frente al tiempo</translation>
    </message>
    <message>
        <source>Velocity diagram</source>
        <translation>Diagrama de velocidades</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copies the table, tab-separated, for pasting into a spreadsheet</source>
        <translation>Copia la tabla, separada por tabuladores, para pegarla en una hoja de cálculo</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>Saves the table as a file of comma-separated values</source>
        <translation>Guarda la tabla como un archivo de valores separados por comas</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>The flight log was not saved to %1 (%2), and any file there before is unchanged.</source>
        <translation>El registro de vuelo no se ha guardado en %1 (%2), y el archivo que hubiera allí no ha cambiado.</translation>
    </message>
    <message>
        <source>The flight log was not saved (%1), and any file there before is unchanged.</source>
        <translation>El registro de vuelo no se ha guardado (%1), y el archivo que hubiera allí no ha cambiado.</translation>
    </message>
    <message>
        <source>Save the flight log as CSV</source>
        <translation>Guardar el registro de vuelo como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Flight log not saved</source>
        <translation>Registro de vuelo no guardado</translation>
    </message>
    <message>
        <source>that is not an ordinary file</source>
        <translation>no es un archivo corriente</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet with decimal commas, fields split by semicolons (*.csv)</source>
        <translation>CSV para hoja de cálculo con coma decimal, campos separados por punto y coma (*.csv)</translation>
    </message>
    <message>
        <source>Plain CSV with decimal points, fields split by commas (*.csv)</source>
        <translation>CSV sencillo con punto decimal, campos separados por comas (*.csv)</translation>
    </message>
</context>
<context>
    <name>astrodrift::Form1</name>
    <message>
        <source>Velocity:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Comb.:</translation>
    </message>
    <message>
        <source>Speed and direction of travel, updated after every move</source>
        <translation>Módulo y dirección de la velocidad, actualizados tras cada jugada</translation>
    </message>
    <message>
        <source>Simulated seconds flown so far</source>
        <translation>Segundos simulados de vuelo hasta ahora</translation>
    </message>
    <message>
        <source>Units of fuel left; each thrust move uses one</source>
        <translation>Unidades de combustible restantes; cada jugada con el motor encendido gasta una</translation>
    </message>
    <message>
        <source>Turn counter-clockwise</source>
        <translation>Girar en sentido antihorario</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Turn clockwise</source>
        <translation>Girar en sentido horario</translation>
    </message>
    <message>
        <source>Zero m/s/s</source>
        <translation>Cero m/s²</translation>
    </message>
    <message>
        <source>10 m/s/s</source>
        <translation>10 m/s²</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosión</translation>
    </message>
    <message>
        <source>The ship touched a rock; the flight buttons are disabled</source>
        <translation>La nave ha tocado una roca; los botones de vuelo están desactivados</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>An Educational, Game Experience in Vector Addition of Velocity and Acceleration in a Frictionless, 2-D Space.</source>
        <translation>Un juego educativo sobre la suma vectorial de velocidad y aceleración en un espacio 2D sin rozamiento.</translation>
    </message>
    <message>
        <source>Vector sum diagram</source>
        <translation>Diagrama de la suma vectorial</translation>
    </message>
    <message>
        <source>Diagram: two velocity arrows placed head to tail and their vector sum</source>
        <translation>Diagrama: dos vectores velocidad colocados uno tras otro y su suma vectorial</translation>
    </message>
    <message>
        <source>Astrodrift Version 1.1</source>
        <translation>Astrodrift versión 1.1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Instructor info</source>
        <translation>Para docentes</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Race complete</source>
        <translation>Carrera completada</translation>
    </message>
    <message>
        <source>Race result</source>
        <translation>Resultado de la carrera</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Type your name and press Enter or OK to get your score code</source>
        <translation>Escribe tu nombre y pulsa Intro o Aceptar para obtener tu código de puntuación</translation>
    </message>
    <message>
        <source>Your Code is: </source>
        <translation>Tu código: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Velocity: %1 m/s at %2°</source>
        <translation>Velocidad: %1 m/s a %2°</translation>
    </message>
    <message>
        <source>Time: %1s</source>
        <translation>Tiempo: %1 s</translation>
    </message>
    <message>
        <source>Fuel: %1</source>
        <translation>Comb.: %1</translation>
    </message>
    <message>
        <source>Your Code is: (no score key is installed)</source>
        <translation>Tu código: (no hay clave instalada)</translation>
    </message>
    <message>
        <source>Down arrow or S</source>
        <translation>Flecha abajo o S</translation>
    </message>
    <message>
        <source>Up arrow or W</source>
        <translation>Flecha arriba o W</translation>
    </message>
    <message>
        <source>Right arrow or D</source>
        <translation>Flecha derecha o D</translation>
    </message>
    <message>
        <source>Left arrow or A</source>
        <translation>Flecha izquierda o A</translation>
    </message>
    <message>
        <source>Engine on for one second (%1)</source>
        <translation>Motor encendido durante un segundo (%1)</translation>
    </message>
    <message>
        <source>Engine off for one second (%1)</source>
        <translation>Motor apagado durante un segundo (%1)</translation>
    </message>
    <message>
        <source>Turn 15° clockwise (%1)</source>
        <translation>Girar 15° en sentido horario (%1)</translation>
    </message>
    <message>
        <source>Turn 15° counter-clockwise (%1)</source>
        <translation>Girar 15° en sentido antihorario (%1)</translation>
    </message>
    <message>
        <source>Type a heading from 0 to 359; Enter or Esc returns to the flight keys</source>
        <translation>Escribe una orientación de 0 a 359; Intro o Esc vuelve a las teclas de vuelo</translation>
    </message>
    <message>
        <source>Start flying (Enter)</source>
        <translation>Empezar a volar (Intro)</translation>
    </message>
    <message>
        <source>Make your score code (Enter)</source>
        <translation>Obtener tu código de puntuación (Intro)</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>Turns the ship 15 degrees to the left; takes no time and no fuel</source>
        <translation>Gira la nave 15 grados a la izquierda; no gasta tiempo ni combustible</translation>
    </message>
    <message>
        <source>The ship&apos;s heading in degrees clockwise from up; type 0 to 359, then Enter or Esc to return to the flight keys</source>
        <translation>Orientación de la nave en grados, en sentido horario desde arriba; escribe de 0 a 359 y luego Intro o Esc para volver a las teclas de vuelo</translation>
    </message>
    <message>
        <source>Turns the ship 15 degrees to the right; takes no time and no fuel</source>
        <translation>Gira la nave 15 grados a la derecha; no gasta tiempo ni combustible</translation>
    </message>
    <message>
        <source>Ctrl+R reads out velocity, time, fuel, heading and beams left</source>
        <translation>Ctrl+R lee la velocidad, el tiempo, el combustible, la orientación y los rayos que quedan</translation>
    </message>
    <message>
        <source>Flight log…</source>
        <translation>Registro de vuelo…</translation>
    </message>
    <message>
        <source>The course and the flight; Ctrl+L or the context menu opens the flight log, and once the flight has ended Ctrl+D shows a fast flight from this start</source>
        <translation>El recorrido y el vuelo; Ctrl+L o el menú contextual abre el registro de vuelo y, cuando el vuelo ha terminado, Ctrl+D muestra un vuelo rápido desde esta salida</translation>
    </message>
    <message>
        <source>Ctrl+H goes to the heading box from anywhere in the window</source>
        <translation>Ctrl+H lleva a la casilla de orientación desde cualquier parte de la ventana</translation>
    </message>
    <message>
        <source>Engine off for one second</source>
        <translation>Motor apagado un segundo</translation>
    </message>
    <message>
        <source>Engine on for one second</source>
        <translation>Motor encendido un segundo</translation>
    </message>
</context>
<context>
    <name>astrodrift::Languages</name>
    <message>
        <source>Speak &lt;language&gt; (de, es, fr or en) instead of the system&apos;s language.</source>
        <translation>Usar el idioma &lt;idioma&gt; (de, es, fr o en) en lugar del idioma del sistema.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>idioma</translation>
    </message>
</context>
<context>
    <name>astrodrift::LogTableModel</name>
    <message>
        <source>Time
(s)</source>
        <translation>Tiempo
(s)</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>Tiempo en segundos</translation>
    </message>
    <message>
        <source>x
(m)</source>
        <translation>x
(m)</translation>
    </message>
    <message>
        <source>Position x in metres</source>
        <translation>Posición x en metros</translation>
    </message>
    <message>
        <source>y
(m)</source>
        <translation>y
(m)</translation>
    </message>
    <message>
        <source>Position y in metres, downward</source>
        <translation>Posición y en metros, hacia abajo</translation>
    </message>
    <message>
        <source>vx
(m/s)</source>
        <translation>vx
(m/s)</translation>
    </message>
    <message>
        <source>Velocity x in metres per second</source>
        <translation>Velocidad x en metros por segundo</translation>
    </message>
    <message>
        <source>vy
(m/s)</source>
        <translation>vy
(m/s)</translation>
    </message>
    <message>
        <source>Velocity y in metres per second, downward</source>
        <translation>Velocidad y en metros por segundo, hacia abajo</translation>
    </message>
    <message>
        <source>Speed
(m/s)</source>
        <translation>Rapidez
(m/s)</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>Módulo de la velocidad en metros por segundo</translation>
    </message>
    <message>
        <source>Direction
(°)</source>
        <translation>Dirección
(°)</translation>
    </message>
    <message>
        <source>Direction of travel in degrees</source>
        <translation>Dirección del movimiento en grados</translation>
    </message>
    <message>
        <source>Heading
(°)</source>
        <translation>Orient.
(°)</translation>
    </message>
    <message>
        <source>Heading in degrees</source>
        <translation>Orientación en grados</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Engine on or off during this second</source>
        <translation>Motor encendido o apagado durante este segundo</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Combustible</translation>
    </message>
    <message>
        <source>Fuel left in units</source>
        <translation>Combustible restante en unidades</translation>
    </message>
    <message>
        <source>Beams
broken</source>
        <translation>Rayos
rotos</translation>
    </message>
    <message>
        <source>Beams broken so far</source>
        <translation>Rayos rotos hasta ahora</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Sucesos</translation>
    </message>
    <message>
        <source>What happened in this second</source>
        <translation>Qué pasó en este segundo</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A turn-based game about velocity and acceleration as vectors.</source>
        <translation>Un juego por turnos sobre la velocidad y la aceleración como vectores.</translation>
    </message>
    <message>
        <source>no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>no hay ninguna pantalla en la que abrir la ventana del juego (DISPLAY y WAYLAND_DISPLAY no están definidas)</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
</context>
</TS>
