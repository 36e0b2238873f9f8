<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Announcements</name>
    <message>
        <source>%1 metre</source>
        <translation>%1 Meter</translation>
    </message>
    <message>
        <source>%1 metres</source>
        <translation>%1 Meter</translation>
    </message>
    <message>
        <source>%1 degree</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>%1 beam</source>
        <translation>%1 Strahl</translation>
    </message>
    <message>
        <source>%1 beams</source>
        <translation>%1 Strahlen</translation>
    </message>
    <message>
        <source>Velocity %1 per second at %2, time %3, fuel %4</source>
        <translation>Geschwindigkeit %1 pro Sekunde in Richtung %2, Zeit %3, Treibstoff %4</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>Ausrichtung %1</translation>
    </message>
    <message>
        <source>Beam %1</source>
        <translation>Strahl %1</translation>
    </message>
    <message>
        <source>Beams %1</source>
        <translation>Strahlen %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>none left</source>
        <translation>keiner mehr übrig</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>noch %1 übrig</translation>
    </message>
    <message>
        <source>the left screen</source>
        <translation>dem linken Bildschirm</translation>
    </message>
    <message>
        <source>the right screen</source>
        <translation>dem rechten Bildschirm</translation>
    </message>
    <message>
        <source>pointing up</source>
        <translation>nach oben ausgerichtet</translation>
    </message>
    <message>
        <source>pointing right</source>
        <translation>nach rechts ausgerichtet</translation>
    </message>
    <message>
        <source>pointing down</source>
        <translation>nach unten ausgerichtet</translation>
    </message>
    <message>
        <source>pointing left</source>
        <translation>nach links ausgerichtet</translation>
    </message>
    <message>
        <source>pointing at %1</source>
        <translation>auf %1 ausgerichtet</translation>
    </message>
    <message>
        <source>the top edge</source>
        <translation>oberen Rand</translation>
    </message>
    <message>
        <source>the bottom edge</source>
        <translation>unteren Rand</translation>
    </message>
    <message>
        <source>the left edge</source>
        <translation>linken Rand</translation>
    </message>
    <message>
        <source>%1 broken, %2</source>
        <translation>%1 durchbrochen, %2</translation>
    </message>
    <message>
        <source>Hit a rock: the flight is over</source>
        <translation>Felsbrocken getroffen: Der Flug ist vorbei</translation>
    </message>
    <message>
        <source>Out of fuel</source>
        <translation>Kein Treibstoff mehr</translation>
    </message>
    <message>
        <source>Now on %1</source>
        <translation>Jetzt auf %1</translation>
    </message>
    <message>
        <source>Type your name in the name box and press Enter for your score code.</source>
        <translation>Gib deinen Namen in das Namensfeld ein und drücke die Eingabetaste für deinen Ergebniscode.</translation>
    </message>
    <message>
        <source>No code: %1</source>
        <translation>Kein Code: %1</translation>
    </message>
    <message>
        <source>dash</source>
        <translation>Strich</translation>
    </message>
    <message>
        <source>Your code is %1</source>
        <translation>Dein Code ist %1</translation>
    </message>
    <message>
        <source>A name needs at least two characters</source>
        <translation>Ein Name braucht mindestens zwei Zeichen</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>The ship starts on %1, %2</source>
        <translation>Das Schiff startet am %1, %2</translation>
    </message>
    <message>
        <source>Press Enter to start</source>
        <translation>Drücke die Eingabetaste zum Starten</translation>
    </message>
    <message>
        <source>Flying from %1, %2</source>
        <translation>Flug vom %1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 left, on %3</source>
        <translation>%1 von %2 übrig, auf %3</translation>
    </message>
    <message>
        <source>The ship hit a rock: the flight is over</source>
        <translation>Das Schiff hat einen Felsbrocken getroffen: Der Flug ist vorbei</translation>
    </message>
    <message>
        <source>%1 at %2, %3</source>
        <translation>%1 bei %2, %3</translation>
    </message>
    <message>
        <source>Off the screen across its top edge</source>
        <translation>Über den oberen Rand aus dem Bildschirm</translation>
    </message>
    <message>
        <source>Off the screen across its bottom edge</source>
        <translation>Über den unteren Rand aus dem Bildschirm</translation>
    </message>
    <message>
        <source>Back on the screen</source>
        <translation>Wieder auf dem Bildschirm</translation>
    </message>
    <message>
        <source>Up arrow fires the engine for one second, Down arrow coasts, Left and Right arrows turn, Control R reads the state, Control E tells where things are</source>
        <translation>Pfeil nach oben zündet das Triebwerk für eine Sekunde, Pfeil nach unten fliegt ohne Antrieb weiter, Pfeil nach links und rechts drehen, Steuerung R liest den Stand vor, Steuerung E sagt, wo was liegt</translation>
    </message>
    <message>
        <source>If the arrow keys read the page, press Insert+A in Orca or Insert+Space in NVDA</source>
        <translation>Wenn die Pfeiltasten die Seite vorlesen, drücke Einfg+A in Orca oder Einfg+Leertaste in NVDA</translation>
    </message>
    <message>
        <source>Nearest beam: beam %1, at %2, %3</source>
        <translation>Nächster Strahl: Strahl %1, bei %2, %3</translation>
    </message>
    <message>
        <source>No beams left</source>
        <translation>Keine Strahlen mehr</translation>
    </message>
    <message>
        <source>Standing still</source>
        <translation>Stillstand</translation>
    </message>
    <message>
        <source>No rock ahead</source>
        <translation>Kein Fels voraus</translation>
    </message>
    <message>
        <source>A rock ahead, less than a second away</source>
        <translation>Ein Fels voraus, weniger als eine Sekunde entfernt</translation>
    </message>
    <message>
        <source>A rock ahead in %1</source>
        <translation>Ein Fels voraus in %1</translation>
    </message>
    <message>
        <source>On the left screen, %1</source>
        <translation>Auf dem linken Bildschirm, %1</translation>
    </message>
    <message>
        <source>On the right screen, %1</source>
        <translation>Auf dem rechten Bildschirm, %1</translation>
    </message>
    <message>
        <source>above its top edge</source>
        <translation>über dem oberen Rand</translation>
    </message>
    <message>
        <source>below its bottom edge</source>
        <translation>unter dem unteren Rand</translation>
    </message>
    <message>
        <source>beyond its left edge</source>
        <translation>jenseits des linken Rands</translation>
    </message>
    <message>
        <source>beyond its right edge</source>
        <translation>jenseits des rechten Rands</translation>
    </message>
    <message>
        <source>near the top left corner</source>
        <translation>nahe der oberen linken Ecke</translation>
    </message>
    <message>
        <source>near the top edge</source>
        <translation>nahe dem oberen Rand</translation>
    </message>
    <message>
        <source>near the top right corner</source>
        <translation>nahe der oberen rechten Ecke</translation>
    </message>
    <message>
        <source>near the left edge</source>
        <translation>nahe dem linken Rand</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>in der Mitte</translation>
    </message>
    <message>
        <source>near the right edge</source>
        <translation>nahe dem rechten Rand</translation>
    </message>
    <message>
        <source>near the bottom left corner</source>
        <translation>nahe der unteren linken Ecke</translation>
    </message>
    <message>
        <source>near the bottom edge</source>
        <translation>nahe dem unteren Rand</translation>
    </message>
    <message>
        <source>near the bottom right corner</source>
        <translation>nahe der unteren rechten Ecke</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>cannot read the class sheet: %1</source>
        <translation>Klassenliste nicht lesbar: %1</translation>
    </message>
    <message>
        <source>%1 holds no names and codes</source>
        <translation>%1 enthält keine Namen und Codes</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--class reads the codes from its file; give no codes beside it</source>
        <translation>--class liest die Codes aus der Datei; daneben keine Codes angeben</translation>
    </message>
    <message>
        <source>--class needs the path of a class sheet, or - for standard input</source>
        <translation>--class braucht den Pfad einer Klassenliste oder - für die Standardeingabe</translation>
    </message>
    <message>
        <source>--csv goes with --class</source>
        <translation>--csv gehört zu --class</translation>
    </message>
    <message>
        <source>no code given</source>
        <translation>kein Code angegeben</translation>
    </message>
    <message>
        <source>--key-file needs the path of a key file</source>
        <translation>--key-file braucht den Pfad einer Schlüsseldatei</translation>
    </message>
    <message>
        <source>cannot use the key file given with --key-file</source>
        <translation>die mit --key-file angegebene Schlüsseldatei ist nicht verwendbar</translation>
    </message>
    <message>
        <source> or give it with --key-file PATH</source>
        <translation> oder geben Sie ihn mit --key-file PFAD an</translation>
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
        <translation>Aufruf: astrodrift-check [--key-file PFAD] CODE...
        astrodrift-check [--key-file PFAD] [--csv] --class DATEI
        astrodrift-check --help | --version

Liest jeden Ergebniscode mit dem Schlüssel und gibt die Initiale und die Rennzeit aus, die
er trägt, und ob er die Schnellzeit-Marke der Rennen unter 100 Sekunden hat.
Ein Code besteht aus vier Buchstaben, einem Bindestrich, der Initiale, der Schnellzeit-Marke
unter 100 Sekunden, bis zu vier Buchstaben für die Zeit, einem Bindestrich und vier
Buchstaben: 13 bis 15 Zeichen insgesamt. Ein Code mit einer Zeit, die kein Rennen haben
kann (unter %1 oder über %2 Sekunden), wird als schneller als jedes mögliche Rennen oder
als nicht aus einem Rennen gemeldet.

--class DATEI liest stattdessen eine Klassenliste (&quot;-&quot; für die Standardeingabe): je Zeile
eine Schülerin oder ein Schüler, Name und Code durch Komma, Semikolon oder Tabulator
getrennt, in UTF-8 oder in UTF-16 mit Byte-Order-Mark, höchstens %4 Zeilen und %5 MiB.
Nennt eine Kopfzeile die Spalten für Name und Code, darf die Liste weitere Spalten haben.
Codes dürfen in Kleinbuchstaben, ohne Bindestriche oder mit Leerzeichen getippt sein. Es
wird eine nach Zeit sortierte Tabelle mit Initiale, Zeit und Bewertung jedes Codes
ausgegeben, mit einer Bemerkung, wo die Initiale nicht die des Namens ist, derselbe Code
unter einem anderen Namen oder mit einer anderen Initiale steht, die Zeit nicht aus einem
Rennen stammt oder ein Code oder eine Zeile nicht lesbar ist. --csv schreibt die Tabelle
als CSV, mit einem Apostroph vor jeder Zelle, die eine Tabellenkalkulation sonst für eine
Formel hielte.

Der Schlüssel muss derselbe sein, den das Spiel verwendet. Er wird von der ersten dieser
Stellen gelesen: der mit --key-file angegebenen oder von ASTRODRIFT_SCORE_KEY_FILE
genannten Datei; ~/.config/astrodrift/score-key (oder unter $XDG_CONFIG_HOME);
astrodrift/score-key in jedem Ordner von $XDG_CONFIG_DIRS (standardmäßig /etc/xdg);
%3 vom Ordner des Programms aus; score-key im Ordner des Programms.

Exit-Status: 0, wenn jeder Code wohlgeformt ist und aus einem Rennen stammt (mit --class:
jede Zeile hat einen lesbaren Code und keine Bemerkung); 1, wenn einer es nicht ist (der
Grund steht in der Standardfehlerausgabe, mit --class in der Bemerkung); 2 bei einem
Aufruffehler, einer nicht lesbaren Klassenliste, wenn kein Schlüssel lesbar ist oder
wenn die Ausgabe nicht geschrieben werden kann.

Meldungen erscheinen in der Sprache des Systems; --lang SPRACHE (de, es, fr oder en) wählt
eine andere. Die Ausgabe zu jedem Code und die Klassentabelle sind in jeder Sprache gleich.
</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>Standardausgabe nicht schreibbar: %1</translation>
    </message>
    <message>
        <source>cannot read the class sheet: standard input is closed</source>
        <translation>Klassenliste nicht lesbar: die Standardeingabe ist geschlossen</translation>
    </message>
    <message>
        <source>not a class sheet: larger than %1 MiB, the most a class sheet may hold</source>
        <translation>keine Klassenliste: größer als %1 MiB, das Höchstmaß einer Klassenliste</translation>
    </message>
    <message>
        <source>not a class sheet: more than %1 lines, the most a class sheet may hold</source>
        <translation>keine Klassenliste: mehr als %1 Zeilen, das Höchstmaß einer Klassenliste</translation>
    </message>
    <message>
        <source>not enough memory to grade the class sheet</source>
        <translation>nicht genug Speicher, um die Klassenliste auszuwerten</translation>
    </message>
    <message>
        <source>not a class sheet: a spreadsheet file (.xlsx, .ods or .xls); save it as CSV (UTF-8) and grade that</source>
        <translation>keine Klassenliste: eine Tabellendatei (.xlsx, .ods oder .xls); speichern Sie sie als CSV (UTF-8) und werten Sie diese aus</translation>
    </message>
    <message>
        <source>not UTF-8, so read as Windows-1252; save it as CSV (UTF-8) to be sure every name reads as written</source>
        <translation>kein UTF-8, daher als Windows-1252 gelesen; speichern Sie sie als CSV (UTF-8), damit jeder Name sicher so gelesen wird, wie er geschrieben ist</translation>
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
Bei einem Schlüssel mit einer Siegelzeile sind die letzten vier Buchstaben jedes
Codes sein Siegel, und ein erfundener oder veränderter Code wird als kein Code
dieses Spiels abgewiesen; bei einem Schlüssel ohne Siegelzeile wird jeder Code mit
dem Hinweis gelesen, dass er kein Siegel trägt.

astrodrift-check --new-key gibt eine neue Schlüsseldatei aus, mit zufälligen
Ziffernbuchstaben, Marke und Siegel aus der Zufallsquelle des Systems, für den
eigenen Schlüssel einer Schule.
</translation>
    </message>
    <message>
        <source>not a code this game made</source>
        <translation>kein Code, den dieses Spiel gemacht hat</translation>
    </message>
    <message>
        <source>--new-key takes no codes or options beside it</source>
        <translation>--new-key nimmt keine Codes oder Optionen neben sich</translation>
    </message>
</context>
<context>
    <name>ClassTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Typed as</source>
        <translation>Getippt als</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initiale</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>the code&apos;s initial is %1, but the name has no visible character</source>
        <translation>die Initiale des Codes ist %1, aber der Name hat kein sichtbares Zeichen</translation>
    </message>
    <message>
        <source>the code&apos;s initial is %1, but the name&apos;s is %2</source>
        <translation>die Initiale des Codes ist %1, die des Namens aber %2</translation>
    </message>
    <message>
        <source>same code as %1, line %2, with another initial, and %3 more</source>
        <translation>derselbe Code wie %1, Zeile %2, mit einer anderen Initiale, und %3 weitere</translation>
    </message>
    <message>
        <source>same code as %1, line %2, with another initial</source>
        <translation>derselbe Code wie %1, Zeile %2, mit einer anderen Initiale</translation>
    </message>
    <message>
        <source>same code as %1, line %2, and %3 more</source>
        <translation>derselbe Code wie %1, Zeile %2, und %3 weitere</translation>
    </message>
    <message>
        <source>same code as %1, line %2</source>
        <translation>derselbe Code wie %1, Zeile %2</translation>
    </message>
    <message>
        <source>cannot read the code, taken as %1: %2</source>
        <translation>Code nicht lesbar, gelesen als %1: %2</translation>
    </message>
    <message>
        <source>cannot read the code: %1</source>
        <translation>Code nicht lesbar: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>not UTF-8 text: byte %1 does not begin a valid character</source>
        <translation>kein UTF-8-Text: Byte %1 beginnt kein gültiges Zeichen</translation>
    </message>
    <message>
        <source>not UTF-16 text: character %1 is half of a pair of UTF-16 units</source>
        <translation>kein UTF-16-Text: Zeichen %1 ist die Hälfte eines Paars von UTF-16-Einheiten</translation>
    </message>
    <message>
        <source>not UTF-16 text: the sheet ends in the middle of a character</source>
        <translation>kein UTF-16-Text: die Liste endet mitten in einem Zeichen</translation>
    </message>
    <message>
        <source>a quote opened on the line is not closed</source>
        <translation>ein in der Zeile geöffnetes Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>auf ein schließendes Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <source>not a name and a code separated by a comma</source>
        <translation>kein Name und Code, getrennt durch ein Komma</translation>
    </message>
    <message>
        <source>not a name and a code separated by a semicolon</source>
        <translation>kein Name und Code, getrennt durch ein Semikolon</translation>
    </message>
    <message>
        <source>not a name and a code separated by a tab</source>
        <translation>kein Name und Code, getrennt durch einen Tabulator</translation>
    </message>
    <message>
        <source>not the sheet&apos;s %1 columns separated by commas, with the name in column %2 and the code in column %3</source>
        <translation>nicht die %1 Spalten der Liste, getrennt durch Kommas, mit dem Namen in Spalte %2 und dem Code in Spalte %3</translation>
    </message>
    <message>
        <source>not the sheet&apos;s %1 columns separated by semicolons, with the name in column %2 and the code in column %3</source>
        <translation>nicht die %1 Spalten der Liste, getrennt durch Semikolons, mit dem Namen in Spalte %2 und dem Code in Spalte %3</translation>
    </message>
    <message>
        <source>not the sheet&apos;s %1 columns separated by tabs, with the name in column %2 and the code in column %3</source>
        <translation>nicht die %1 Spalten der Liste, getrennt durch Tabulatoren, mit dem Namen in Spalte %2 und dem Code in Spalte %3</translation>
    </message>
    <message>
        <source>not a code this game made</source>
        <translation>kein Code, den dieses Spiel gemacht hat</translation>
    </message>
    <message>
        <source>the code carries no seal: the score key has none, so the code could be made up</source>
        <translation>der Code trägt kein Siegel: der Punkteschlüssel hat keines, also könnte der Code erfunden sein</translation>
    </message>
</context>
<context>
    <name>FlightLog</name>
    <message>
        <source>beam %1 broken</source>
        <translation>Strahl %1 durchbrochen</translation>
    </message>
    <message>
        <source>rock hit</source>
        <translation>Fels getroffen</translation>
    </message>
    <message>
        <source>Speed and fuel against time: no flight yet.</source>
        <translation>Geschwindigkeit und Treibstoff über der Zeit: noch kein Flug.</translation>
    </message>
    <message>
        <source>Speed and fuel against time over %1: top speed %2 m/s at %3, %4 fuel left, %5 of %6 beams broken.</source>
        <translation>Geschwindigkeit und Treibstoff über der Zeit für %1: Höchstgeschwindigkeit %2 m/s bei %3, %4 Treibstoff übrig, %5 von %6 Strahlen durchbrochen.</translation>
    </message>
    <message>
        <source> The ship hit a rock between %1 and %2.</source>
        <translation> Das Schiff traf zwischen %1 und %2 einen Felsbrocken.</translation>
    </message>
    <message>
        <source>Velocity diagram: no flight yet.</source>
        <translation>Geschwindigkeitsdiagramm: noch kein Flug.</translation>
    </message>
    <message>
        <source>Velocity diagram: the velocity of each second as a point, vx across and vy downward in m/s, with each of the %1 thrusts drawn head to tail as a 10 m/s arrow along its heading. The velocity now is %2 m/s at %3 degrees.</source>
        <translation>Geschwindigkeitsdiagramm: die Geschwindigkeit jeder Sekunde als Punkt, vx nach rechts und vy nach unten in m/s, dazu jeder der %1 Schübe als Pfeil von 10 m/s in seiner Ausrichtung, Fuß an Spitze gesetzt. Die Geschwindigkeit ist jetzt %2 m/s in Richtung %3 Grad.</translation>
    </message>
    <message>
        <source>speed (m/s)</source>
        <translation>Geschw. (m/s)</translation>
    </message>
    <message>
        <source>fuel (units)</source>
        <translation>Treibstoff (Einheiten)</translation>
    </message>
    <message>
        <source>engine on</source>
        <translation>Schub an</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>Zeit (s)</translation>
    </message>
    <message>
        <source>vy (m/s), downward</source>
        <translation>vy (m/s), nach unten</translation>
    </message>
    <message>
        <source>vx (m/s)</source>
        <translation>vx (m/s)</translation>
    </message>
    <message>
        <source>arrow: one thrust, 10 m/s</source>
        <translation>Pfeil: ein Schub, 10 m/s</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>beam broken (number)</source>
        <translation>Strahl durchbrochen (Nr.)</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Time limit of %1 s reached: no more moves</source>
        <translation>Zeitgrenze von %1 s erreicht: keine Züge mehr</translation>
    </message>
    <message>
        <source>Heading: %1°</source>
        <translation>Ausrichtung: %1°</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Astrodrift is a game for learning how velocity and acceleration add as vectors. You steer a small ship through a course of nine rocks and seven laser beams in deep space, where nothing slows you down.  Time stands still until you make a move, and every move lasts exactly one second, so you can think each one through.</source>
        <translation>Astrodrift ist ein Spiel, mit dem du lernst, wie sich Geschwindigkeit und Beschleunigung als Vektoren addieren. Du steuerst ein kleines Raumschiff durch eine Strecke mit neun Felsbrocken und sieben Laserstrahlen im tiefen Weltraum, wo dich nichts abbremst.  Die Zeit steht still, bis du einen Zug machst, und jeder Zug dauert genau eine Sekunde, so dass du jeden in Ruhe durchdenken kannst.</translation>
    </message>
    <message>
        <source>To begin, press &quot;Start Game&quot;.  Press &quot;Help&quot; first to read how the controls work, or &quot;Instructor info&quot; to see how teachers use the game in class.</source>
        <translation>Zum Beginnen drücke „Spiel starten“.  Drücke vorher „Hilfe“, um zu lesen, wie die Steuerung funktioniert, oder „Für Lehrkräfte“, um zu sehen, wie Lehrkräfte das Spiel im Unterricht einsetzen.</translation>
    </message>
    <message>
        <source>Astrodrift Version 1.1 is made by the Astrodrift developers and released under the MIT licence: it is free to use, copy and share, in schools and anywhere else.  It comes with no warranty of any kind.</source>
        <translation>Astrodrift Version 1.1 wird von den Astrodrift-Entwicklern erstellt und steht unter der MIT-Lizenz: Es darf frei benutzt, kopiert und weitergegeben werden, in der Schule und überall sonst.  Es wird ohne jede Gewährleistung bereitgestellt.</translation>
    </message>
    <message>
        <source>YOUR MISSION:</source>
        <translation>DEINE MISSION:</translation>
    </message>
    <message>
        <source>Break all seven green laser beams, in any order, in the shortest possible time.  NOTE: The first screen contains only FIVE of the beams - you need to FIND the other two!</source>
        <translation>Durchbrich alle sieben grünen Laserstrahlen in beliebiger Reihenfolge in möglichst kurzer Zeit.  ACHTUNG: Auf dem ersten Bildschirm sind nur FÜNF der Strahlen zu sehen – die anderen zwei musst du erst FINDEN!</translation>
    </message>
    <message>
        <source>THE CONTROLS:</source>
        <translation>DIE STEUERUNG:</translation>
    </message>
    <message>
        <source>10 m/s/s button - click to advance the game one second with your ship&apos;s engines ON.</source>
        <translation>Schaltfläche „10 m/s²“ – klicke darauf, und das Spiel läuft eine Sekunde mit EINGESCHALTETEM Triebwerk weiter.</translation>
    </message>
    <message>
        <source>Zero m/s/s button - click to advance the game one second with your ship&apos;s engines OFF.</source>
        <translation>Schaltfläche „Null m/s²“ – klicke darauf, und das Spiel läuft eine Sekunde mit AUSGESCHALTETEM Triebwerk weiter.</translation>
    </message>
    <message>
        <source>Left arrow button- click to rotate your ship COUNTER-CLOCKWISE.</source>
        <translation>Schaltfläche mit dem Pfeil nach links – klicke darauf, um dein Schiff GEGEN DEN UHRZEIGERSINN zu drehen.</translation>
    </message>
    <message>
        <source>Right arrow button - click to rotate your ship CLOCKWISE.</source>
        <translation>Schaltfläche mit dem Pfeil nach rechts – klicke darauf, um dein Schiff IM UHRZEIGERSINN zu drehen.</translation>
    </message>
    <message>
        <source>Time passes only when you press one of the two acceleration buttons.</source>
        <translation>Die Zeit läuft nur weiter, wenn du eine der beiden Beschleunigungsschaltflächen drückst.</translation>
    </message>
    <message>
        <source>Each move advances the game time by one second.</source>
        <translation>Jeder Zug lässt die Spielzeit um eine Sekunde weiterlaufen.</translation>
    </message>
    <message>
        <source>You are in deep space, with no gravity and no friction: once your ship is moving, it keeps moving until its engines (or a rock) act on it.</source>
        <translation>Du bist im tiefen Weltraum, ohne Schwerkraft und ohne Reibung: Ist dein Schiff einmal in Bewegung, bewegt es sich geradlinig und gleichförmig weiter, bis sein Triebwerk (oder ein Felsbrocken) auf es einwirkt.</translation>
    </message>
    <message>
        <source>For example: facing 180° and accelerating for five turns takes you to 50 m/s at 180°.  A Zero m/s/s move after that keeps you at 50 m/s at 180° and uses no fuel.</source>
        <translation>Ein Beispiel: Zeigt dein Schiff nach 180° und beschleunigst du fünf Züge lang, fliegst du danach mit 50 m/s in Richtung 180°.  Ein Zug mit „Null m/s²“ lässt dich danach weiter mit 50 m/s in Richtung 180° fliegen und verbraucht keinen Treibstoff.</translation>
    </message>
    <message>
        <source>CHANGING DIRECTION:</source>
        <translation>RICHTUNG ÄNDERN:</translation>
    </message>
    <message>
        <source>There are two buttons for turning.  Turning has no effect on the direction your ship is moving; the way it faces sets the direction of its acceleration.</source>
        <translation>Zum Drehen gibt es zwei Schaltflächen.  Das Drehen ändert nichts an der Richtung, in die sich dein Schiff bewegt; wohin es zeigt, legt die Richtung seiner Beschleunigung fest.</translation>
    </message>
    <message>
        <source>The only way to stop is to face against your velocity and accelerate: at 50 m/s at 180°, facing 0° and accelerating once leaves you at 40 m/s, still at 180°, and five such turns bring your ship to a stop.</source>
        <translation>Anhalten kannst du nur, indem du dein Schiff gegen die Geschwindigkeit ausrichtest und beschleunigst: Bei 50 m/s in Richtung 180° bleiben nach einmaligem Beschleunigen mit Ausrichtung 0° noch 40 m/s, weiterhin in Richtung 180°, und fünf solche Züge bringen dein Schiff zum Stillstand.</translation>
    </message>
    <message>
        <source>Turning takes no simulation time and uses no fuel.</source>
        <translation>Drehen kostet keine Simulationszeit und keinen Treibstoff.</translation>
    </message>
    <message>
        <source>HINT:  The course is easy if you stay below 25 m/s, but then your time will be long.</source>
        <translation>TIPP:  Die Strecke ist leicht, wenn du unter 25 m/s bleibst, aber dann wird deine Zeit lang.</translation>
    </message>
    <message>
        <source>Moving fast is dangerous: you must turn around and start braking half-way to your goal.</source>
        <translation>Schnell fliegen ist gefährlich: Auf halbem Weg zum Ziel musst du umdrehen und mit dem Bremsen beginnen.</translation>
    </message>
    <message>
        <source>IMPORTANT NOTE:</source>
        <translation>WICHTIGER HINWEIS:</translation>
    </message>
    <message>
        <source> If you are moving at 20 m/s at 180° and accelerate once while facing 90°, you are moving at 10 m/s at 90° and at 20 m/s at 180° at the same time; the vector sum of the two is 22 m/s at 153°.</source>
        <translation> Fliegst du mit 20 m/s in Richtung 180° und beschleunigst einmal mit Ausrichtung 90°, bewegst du dich gleichzeitig mit 10 m/s in Richtung 90° und mit 20 m/s in Richtung 180°; die Vektorsumme der beiden ist 22 m/s in Richtung 153°.</translation>
    </message>
    <message>
        <source>Accelerating on at 90° never removes the 20 m/s at 180°: to lose it you must point somewhat upward, and facing straight up (0°) it takes two seconds of acceleration to cancel it.</source>
        <translation>Weiteres Beschleunigen in Richtung 90° nimmt dir die 20 m/s in Richtung 180° nie weg: Um sie loszuwerden, musst du etwas nach oben zeigen, und genau nach oben (0°) ausgerichtet brauchst du zwei Sekunden Beschleunigung, um sie aufzuheben.</translation>
    </message>
    <message>
        <source>Thank you for flying Astrodrift, and thanks to the students and teachers whose flights, questions and ideas made the game what it is.</source>
        <translation>Danke, dass du mit Astrodrift fliegst, und danke an die Schülerinnen, Schüler und Lehrkräfte, deren Flüge, Fragen und Ideen das Spiel zu dem gemacht haben, was es ist.</translation>
    </message>
    <message>
        <source>The record for the course is %1 seconds, breaking all seven beams without touching a rock.  Can you match it?</source>
        <translation>Der Rekord für diese Strecke liegt bei %1 Sekunden: alle sieben Strahlen durchbrochen, ohne einen Felsbrocken zu berühren.  Schaffst du das auch?</translation>
    </message>
    <message>
        <source>May the FORCE be with you.</source>
        <translation>Möge die KRAFT mit dir sein.</translation>
    </message>
    <message>
        <source>Astrodrift is not an arcade game: simulated time advances only when the user tells it to.  This has a number of desirable effects:</source>
        <translation>Astrodrift ist kein Arcade-Spiel: Die simulierte Zeit läuft nur weiter, wenn die Spielerin oder der Spieler es will.  Das hat eine Reihe erwünschter Wirkungen:</translation>
    </message>
    <message>
        <source>(1) Hand-eye coordination and experience with arcade games give no advantage.</source>
        <translation>(1) Hand-Auge-Koordination und Erfahrung mit Arcade-Spielen bringen keinen Vorteil.</translation>
    </message>
    <message>
        <source>(2) Arcade simulations can be mastered by reflex.  Here the stepwise flow of time defeats playing by reflex and leaves time for reasoning, so doing well requires an understanding of the physics.</source>
        <translation>(2) Arcade-Simulationen lassen sich mit Reflexen meistern.  Hier verhindert der schrittweise Ablauf der Zeit das Spielen nach Reflex und lässt Zeit zum Nachdenken; wer gut abschneiden will, muss die Physik verstanden haben.</translation>
    </message>
    <message>
        <source>Classroom use: we use the game about half-way through two-dimensional kinematics, in one 50-minute computer-lab period.  By the end of the period about three quarters of a class has completed the 7 beams at least once.  Students then get a week or two to play outside class, and each student&apos;s best score is graded.</source>
        <translation>Einsatz im Unterricht: Wir setzen das Spiel etwa in der Mitte der Unterrichtseinheit zur Kinematik in zwei Dimensionen ein, in einer 50-minütigen Stunde im Computerraum.  Am Ende der Stunde hat etwa drei Viertel einer Klasse die 7 Strahlen mindestens einmal geschafft.  Danach haben die Schülerinnen und Schüler ein bis zwei Wochen Zeit, außerhalb des Unterrichts zu spielen, und das beste Ergebnis jedes Einzelnen wird bewertet.</translation>
    </message>
    <message>
        <source>The score code: whenever a user breaks all 7 beams, a code is shown that encrypts the student&apos;s name and score.  An instructor who knows how to decipher it can quickly verify a score.  The key is released to teachers only.</source>
        <translation>Der Ergebniscode: Wann immer jemand alle 7 Strahlen durchbricht, wird ein Code angezeigt, der Namen und Ergebnis verschlüsselt enthält.  Eine Lehrkraft, die ihn entschlüsseln kann, prüft ein Ergebnis damit schnell nach.  Den Schlüssel erhalten nur Lehrkräfte.</translation>
    </message>
</context>
<context>
    <name>Listening</name>
    <message>
        <source>Speak</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Beacon toward the nearest beam</source>
        <translation>Peilton zum nächsten Strahl</translation>
    </message>
    <message>
        <source>Whole read-outs after every move</source>
        <translation>Ganze Anzeigen nach jedem Zug</translation>
    </message>
</context>
<context>
    <name>RaceRating</name>
    <message>
        <source>Sweet!! Under 100 Seconds!!!!  You are an ACE, STARHAND!  -- Oh Yea!</source>
        <translation>Wahnsinn!! Unter 100 Sekunden!!!!  Du bist ein ASS, STARHAND!  -- Oh yeah!</translation>
    </message>
    <message>
        <source>Beautful Flight!! You qualify as a Starhand.</source>
        <translation>Wunderschöner Flug!! Du erreichst den Rang Starhand.</translation>
    </message>
    <message>
        <source>Superior Flight!! You qualify as a Distinguished Expert Pilot.</source>
        <translation>Überragender Flug!! Du erreichst den Rang Meisterpilot mit Auszeichnung.</translation>
    </message>
    <message>
        <source>Excellent Flight!! You qualify as an Expert Pilot.</source>
        <translation>Exzellenter Flug!! Du erreichst den Rang Meisterpilot.</translation>
    </message>
    <message>
        <source>Very Good Flight!! You qualify as a Pilot - First Class.</source>
        <translation>Sehr guter Flug!! Du erreichst den Rang Pilot erster Klasse.</translation>
    </message>
    <message>
        <source>Good Flight!! You qualify as a Pilot.</source>
        <translation>Guter Flug!! Du erreichst den Rang Pilot.</translation>
    </message>
    <message>
        <source>Nice Flight!! You qualify for Helms Crew.</source>
        <translation>Schöner Flug!! Du gehörst jetzt zur Brückenbesatzung.</translation>
    </message>
    <message>
        <source>You are getting the hang-of-it!  You qualify as a Cadet.</source>
        <translation>Du hast den Dreh bald raus!  Du erreichst den Rang Kadett.</translation>
    </message>
    <message>
        <source>Not a very fast flight, but you did complete the course. You show good potential.</source>
        <translation>Kein sehr schneller Flug, aber du hast die Strecke geschafft. Du hast gutes Potenzial.</translation>
    </message>
    <message>
        <source>Congratulations, you have cleared all 7 beams.  Your time was %1 seconds.  %2</source>
        <translation>Glückwunsch, du hast alle 7 Strahlen durchbrochen.  Deine Zeit: %1 Sekunden.  %2</translation>
    </message>
</context>
<context>
    <name>RaceTime</name>
    <message>
        <source>%1 second</source>
        <translation>%1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>not from a race: the code carries %1, and no race lasts longer than %2</source>
        <translation>nicht aus einem Rennen: Der Code trägt %1, und kein Rennen dauert länger als %2</translation>
    </message>
    <message>
        <source>not from a race: the code carries %1, and a race takes at least one move</source>
        <translation>nicht aus einem Rennen: Der Code trägt %1, und ein Rennen dauert mindestens einen Zug</translation>
    </message>
    <message>
        <source>faster than any race can be: the code carries %1, and no race from any start takes less than %2</source>
        <translation>schneller als jedes mögliche Rennen: Der Code trägt %1, und kein Rennen dauert von irgendeinem Start aus weniger als %2</translation>
    </message>
</context>
<context>
    <name>ScoreCode</name>
    <message>
        <source>the code is empty</source>
        <translation>der Code ist leer</translation>
    </message>
    <message>
        <source>not UTF-8 text: byte %1 does not begin a valid character</source>
        <translation>kein UTF-8-Text: Byte %1 beginnt kein gültiges Zeichen</translation>
    </message>
    <message>
        <source>no hyphens: a code has a hyphen after its first four letters and one before its last four</source>
        <translation>keine Bindestriche: Ein Code hat einen Bindestrich nach seinen ersten vier Buchstaben und einen vor seinen letzten vier</translation>
    </message>
    <message>
        <source>wrong length: a code has 13, 14 or 15 characters, this one has %1</source>
        <translation>falsche Länge: Ein Code hat 13, 14 oder 15 Zeichen, dieser hat %1</translation>
    </message>
    <message>
        <source>character %1 should be a hyphen, found %2</source>
        <translation>Zeichen %1 sollte ein Bindestrich sein, ist aber %2</translation>
    </message>
    <message>
        <source>character %1 (%2) should be a random capital letter A to Z</source>
        <translation>Zeichen %1 (%2) sollte ein zufälliger Großbuchstabe von A bis Z sein</translation>
    </message>
    <message>
        <source>character 6, the initial, is %1, which the game never takes as an initial: it takes the first visible character of the name, upper-cased</source>
        <translation>Zeichen 6, die Initiale, ist %1, was das Spiel nie als Initiale nimmt: Es nimmt das erste sichtbare Zeichen des Namens, großgeschrieben</translation>
    </message>
    <message>
        <source>character %1 is the fast-time marker, which may only come straight after the initial</source>
        <translation>Zeichen %1 ist die Schnellzeit-Marke, die nur direkt nach der Initiale stehen darf</translation>
    </message>
    <message>
        <source>character %1 (%2) is not a letter of the digit table</source>
        <translation>Zeichen %1 (%2) ist kein Buchstabe der Zifferntabelle</translation>
    </message>
    <message>
        <source>the time letters read %1, with a leading zero that no race time has</source>
        <translation>die Zeitbuchstaben ergeben %1, mit einer führenden Null, die keine Rennzeit hat</translation>
    </message>
    <message>
        <source>the fast-time marker says under 100 seconds, but the time letters read %1 seconds</source>
        <translation>die Schnellzeit-Marke sagt unter 100 Sekunden, aber die Zeitbuchstaben ergeben %1 Sekunden</translation>
    </message>
    <message>
        <source>the time letters read %1 seconds, under 100, but the fast-time marker is missing</source>
        <translation>die Zeitbuchstaben ergeben %1 Sekunden, unter 100, aber die Schnellzeit-Marke fehlt</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>ein Leerzeichen</translation>
    </message>
</context>
<context>
    <name>ScoreKeyFile</name>
    <message>
        <source>cannot read the score key: %1</source>
        <translation>Schlüssel nicht lesbar: %1</translation>
    </message>
    <message>
        <source>is not a file, so cannot hold the score key</source>
        <translation>ist keine Datei und kann daher keinen Schlüssel enthalten</translation>
    </message>
    <message>
        <source>is too large for a score key file</source>
        <translation>ist zu groß für eine Schlüsseldatei</translation>
    </message>
    <message>
        <source>is not a score key: it needs one line of ten different capital letters, a blank and a marker capital that is not among them, and may have one line of &quot;seal&quot;, a blank and 64 hex digits; other lines must be blank or start with &apos;#&apos;</source>
        <translation>ist kein Schlüssel: Nötig ist eine Zeile mit zehn verschiedenen Großbuchstaben, einem Leerzeichen und einem Marken-Großbuchstaben, der nicht darunter ist, und erlaubt ist eine Zeile aus &quot;seal&quot;, einem Leerzeichen und 64 Hexadezimalziffern; andere Zeilen müssen leer sein oder mit &apos;#&apos; beginnen</translation>
    </message>
    <message>
        <source>no score key found (looked for %1); set %2 to the key file</source>
        <translation>kein Schlüssel gefunden (gesucht in %1); setzen Sie %2 auf die Schlüsseldatei</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Code kopieren</translation>
    </message>
    <message>
        <source>The code is copied.</source>
        <translation>Der Code ist kopiert.</translation>
    </message>
    <message>
        <source>The code could not be copied; select it and copy it by hand.</source>
        <translation>Der Code ließ sich nicht kopieren; markiere ihn und kopiere ihn selbst.</translation>
    </message>
    <message>
        <source>Ctrl+R or Alt+R reads out velocity, time, fuel, heading and beams left</source>
        <translation>Strg+R oder Alt+R liest Geschwindigkeit, Zeit, Treibstoff, Ausrichtung und verbleibende Strahlen vor</translation>
    </message>
    <message>
        <source>The course and the flight; the flight log and a fast flight from this start are in the bar beside the game</source>
        <translation>Die Strecke und der Flug; das Flugprotokoll und ein schneller Flug von diesem Start aus sind in der Leiste neben dem Spiel</translation>
    </message>
    <message>
        <source>Astrodrift has ended. Close this tab, or reload the page to play again.</source>
        <translation>Astrodrift ist beendet. Schließe diesen Tab oder lade die Seite neu, um wieder zu spielen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The table is copied.</source>
        <translation>Die Tabelle ist kopiert.</translation>
    </message>
    <message>
        <source>Astrodrift – class sheet</source>
        <translation>Astrodrift – Klassenliste</translation>
    </message>
    <message>
        <source>Open a class sheet…</source>
        <translation>Klassenliste öffnen…</translation>
    </message>
    <message>
        <source>Or paste the sheet, one student a line: a name and a code, separated by a comma, a semicolon or a tab</source>
        <translation>Oder die Liste hier einfügen, eine Zeile pro Schülerin oder Schüler: ein Name und ein Code, getrennt durch ein Komma, ein Semikolon oder einen Tabulator</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>CSV herunterladen</translation>
    </message>
    <message>
        <source>The table as astrodrift-check --class prints it</source>
        <translation>Die Tabelle, wie astrodrift-check --class sie ausgibt</translation>
    </message>
    <message>
        <source>This page holds no score key to read codes with.</source>
        <translation>Diese Seite enthält keinen Schlüssel, mit dem sich Codes lesen lassen.</translation>
    </message>
    <message>
        <source>Flight controls</source>
        <translation>Flugsteuerung</translation>
    </message>
    <message>
        <source>Beside the game</source>
        <translation>Neben dem Spiel</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>The table could not be copied; download the CSV instead.</source>
        <translation>Die Tabelle ließ sich nicht kopieren; laden Sie stattdessen die CSV herunter.</translation>
    </message>
    <message>
        <source>The graded class</source>
        <translation>Die ausgewertete Klasse</translation>
    </message>
    <message>
        <source>The pasted sheet</source>
        <translation>Die eingefügte Liste</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>no remarks</source>
        <translation>keine Bemerkungen</translation>
    </message>
    <message>
        <source>1 remark</source>
        <translation>1 Bemerkung</translation>
    </message>
    <message>
        <source>%1 remarks</source>
        <translation>%1 Bemerkungen</translation>
    </message>
    <message>
        <source>The sheet is graded as the file holds it; it has too many lines to edit here.</source>
        <translation>Die Liste wird ausgewertet, wie die Datei sie enthält; sie hat zu viele Zeilen, um sie hier zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>astrodrift::Demonstration</name>
    <message>
        <source>Speed and direction of travel</source>
        <translation>Betrag und Richtung der Geschwindigkeit</translation>
    </message>
    <message>
        <source>Seconds flown</source>
        <translation>Geflogene Sekunden</translation>
    </message>
    <message>
        <source>Units of fuel left</source>
        <translation>Verbleibende Einheiten Treibstoff</translation>
    </message>
    <message>
        <source>The ship&apos;s heading</source>
        <translation>Ausrichtung des Schiffs</translation>
    </message>
    <message>
        <source>Whether the flight plays or waits</source>
        <translation>Ob der Flug läuft oder wartet</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause or continue (Space)</source>
        <translation>Anhalten oder weiter (Leertaste)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>One move (Right arrow)</source>
        <translation>Ein Zug (Pfeil nach rechts)</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>Fly again from the start (Home)</source>
        <translation>Noch einmal vom Start an fliegen (Pos1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Flying</source>
        <translation>Im Flug</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Velocity: %1 m/s at %2°</source>
        <translation>Geschw.: %1 m/s, Kurs %2°</translation>
    </message>
    <message>
        <source>Time: %1s</source>
        <translation>Zeit: %1 s</translation>
    </message>
    <message>
        <source>Fuel: %1</source>
        <translation>Treibstoff: %1</translation>
    </message>
    <message>
        <source>Heading: %1°</source>
        <translation>Ausrichtung: %1°</translation>
    </message>
    <message>
        <source>All seven beams in %1 s, %2 fuel left</source>
        <translation>Alle sieben Strahlen in %1 s, %2 Treibstoff übrig</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>A fast flight from this start: planning…</source>
        <translation>Ein schneller Flug von diesem Start aus: wird geplant…</translation>
    </message>
    <message>
        <source>A fast flight from this start: %1 s (no race from here can take under %2 s)</source>
        <translation>Ein schneller Flug von diesem Start aus: %1 s (kein Rennen von hier aus dauert weniger als %2 s)</translation>
    </message>
    <message>
        <source>A fast flight from this start: none found</source>
        <translation>Ein schneller Flug von diesem Start aus: keiner gefunden</translation>
    </message>
    <message>
        <source>Planning a fast flight…</source>
        <translation>Ein schneller Flug wird geplant…</translation>
    </message>
    <message>
        <source>No flight could be planned from this start.</source>
        <translation>Von diesem Start aus ließ sich kein Flug planen.</translation>
    </message>
</context>
<context>
    <name>astrodrift::DemonstrationOffer</name>
    <message>
        <source>Show a fast flight from this start</source>
        <translation>Einen schnellen Flug von diesem Start aus zeigen</translation>
    </message>
</context>
<context>
    <name>astrodrift::FlightLogWindow</name>
    <message>
        <source>Flight log – Astrodrift</source>
        <translation>Flugprotokoll – Astrodrift</translation>
    </message>
    <message>
        <source>Flight log</source>
        <translation>Flugprotokoll</translation>
    </message>
    <message>
        <source>Every second of the flight as data: the table, two plots, and the table saved as CSV or copied. Esc closes the window.</source>
        <translation>Jede Sekunde des Flugs als Daten: die Tabelle, zwei Diagramme und die Tabelle als CSV gespeichert oder kopiert. Esc schließt das Fenster.</translation>
    </message>
    <message>
        <source>Flight log table</source>
        <translation>Tabelle des Flugprotokolls</translation>
    </message>
    <message>
        <source>One row per second of the flight, from 0 to now; the engine column and the events are for the second that starts in that row</source>
        <translation>Eine Zeile pro Sekunde des Flugs, von 0 bis jetzt; die Spalte Triebwerk und die Ereignisse gelten für die Sekunde, die in dieser Zeile beginnt</translation>
    </message>
    <message>
        <source>Speed and fuel against time</source>
        <translation>Geschwindigkeit und Treibstoff über der Zeit</translation>
    </message>
    <message>
        <source>Velocity diagram</source>
        <translation>Geschwindigkeitsdiagramm</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the table, tab-separated, for pasting into a spreadsheet</source>
        <translation>Kopiert die Tabelle, durch Tabulatoren getrennt, zum Einfügen in eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Als CSV speichern…</translation>
    </message>
    <message>
        <source>Saves the table as a file of comma-separated values</source>
        <translation>Speichert die Tabelle als Datei mit kommagetrennten Werten</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>The flight log was not saved to %1 (%2), and any file there before is unchanged.</source>
        <translation>Das Flugprotokoll wurde nicht unter %1 gespeichert (%2); eine Datei, die dort schon war, ist unverändert.</translation>
    </message>
    <message>
        <source>The flight log was not saved (%1), and any file there before is unchanged.</source>
        <translation>Das Flugprotokoll wurde nicht gespeichert (%1); eine Datei, die dort schon war, ist unverändert.</translation>
    </message>
    <message>
        <source>Save the flight log as CSV</source>
        <translation>Flugprotokoll als CSV speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Flight log not saved</source>
        <translation>Flugprotokoll nicht gespeichert</translation>
    </message>
    <message>
        <source>that is not an ordinary file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet with decimal commas, fields split by semicolons (*.csv)</source>
        <translation>CSV für die Tabellenkalkulation mit Dezimalkomma, Felder durch Semikolon getrennt (*.csv)</translation>
    </message>
    <message>
        <source>Plain CSV with decimal points, fields split by commas (*.csv)</source>
        <translation>Einfaches CSV mit Dezimalpunkt, Felder durch Komma getrennt (*.csv)</translation>
    </message>
</context>
<context>
    <name>astrodrift::Form1</name>
    <message>
        <source>Velocity:</source>
        <translation>Geschw.:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Treibst.:</translation>
    </message>
    <message>
        <source>Speed and direction of travel, updated after every move</source>
        <translation>Betrag und Richtung der Geschwindigkeit, nach jedem Zug aktualisiert</translation>
    </message>
    <message>
        <source>Simulated seconds flown so far</source>
        <translation>Bisher geflogene simulierte Sekunden</translation>
    </message>
    <message>
        <source>Units of fuel left; each thrust move uses one</source>
        <translation>Verbleibende Einheiten Treibstoff; jeder Zug mit Schub verbraucht eine</translation>
    </message>
    <message>
        <source>Turn counter-clockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Turn clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Zero m/s/s</source>
        <translation>Null m/s²</translation>
    </message>
    <message>
        <source>10 m/s/s</source>
        <translation>10 m/s²</translation>
    </message>
    <message>
        <source>Explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <source>The ship touched a rock; the flight buttons are disabled</source>
        <translation>Das Schiff hat einen Felsbrocken berührt; die Flugschaltflächen sind gesperrt</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>An Educational, Game Experience in Vector Addition of Velocity and Acceleration in a Frictionless, 2-D Space.</source>
        <translation>Ein Lernspiel zur Vektoraddition von Geschwindigkeit und Beschleunigung im reibungsfreien 2D-Raum.</translation>
    </message>
    <message>
        <source>Vector sum diagram</source>
        <translation>Diagramm zur Vektorsumme</translation>
    </message>
    <message>
        <source>Diagram: two velocity arrows placed head to tail and their vector sum</source>
        <translation>Diagramm: zwei Geschwindigkeitspfeile, Fuß an Spitze gesetzt, und ihre Vektorsumme</translation>
    </message>
    <message>
        <source>Astrodrift Version 1.1</source>
        <translation>Astrodrift Version 1.1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Instructor info</source>
        <translation>Für Lehrkräfte</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>Race complete</source>
        <translation>Rennen geschafft</translation>
    </message>
    <message>
        <source>Race result</source>
        <translation>Ergebnis des Rennens</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Type your name and press Enter or OK to get your score code</source>
        <translation>Gib deinen Namen ein und drücke die Eingabetaste oder OK, um deinen Ergebniscode zu erhalten</translation>
    </message>
    <message>
        <source>Your Code is: </source>
        <translation>Dein Code: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Velocity: %1 m/s at %2°</source>
        <translation>Geschw.: %1 m/s, Kurs %2°</translation>
    </message>
    <message>
        <source>Time: %1s</source>
        <translation>Zeit: %1 s</translation>
    </message>
    <message>
        <source>Fuel: %1</source>
        <translation>Treibst.: %1</translation>
    </message>
    <message>
        <source>Your Code is: (no score key is installed)</source>
        <translation>Dein Code: (kein Schlüssel installiert)</translation>
    </message>
    <message>
        <source>Down arrow or S</source>
        <translation>Pfeil nach unten oder S</translation>
    </message>
    <message>
        <source>Up arrow or W</source>
        <translation>Pfeil nach oben oder W</translation>
    </message>
    <message>
        <source>Right arrow or D</source>
        <translation>Pfeil nach rechts oder D</translation>
    </message>
    <message>
        <source>Left arrow or A</source>
        <translation>Pfeil nach links oder A</translation>
    </message>
    <message>
        <source>Engine on for one second (%1)</source>
        <translation>Triebwerk eine Sekunde lang an (%1)</translation>
    </message>
    <message>
        <source>Engine off for one second (%1)</source>
        <translation>Triebwerk eine Sekunde lang aus (%1)</translation>
    </message>
    <message>
        <source>Turn 15° clockwise (%1)</source>
        <translation>Um 15° im Uhrzeigersinn drehen (%1)</translation>
    </message>
    <message>
        <source>Turn 15° counter-clockwise (%1)</source>
        <translation>Um 15° gegen den Uhrzeigersinn drehen (%1)</translation>
    </message>
    <message>
        <source>Type a heading from 0 to 359; Enter or Esc returns to the flight keys</source>
        <translation>Gib eine Ausrichtung von 0 bis 359 ein; Eingabe oder Esc führt zurück zu den Flugtasten</translation>
    </message>
    <message>
        <source>Start flying (Enter)</source>
        <translation>Losfliegen (Eingabetaste)</translation>
    </message>
    <message>
        <source>Make your score code (Enter)</source>
        <translation>Deinen Ergebniscode erzeugen (Eingabetaste)</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>Turns the ship 15 degrees to the left; takes no time and no fuel</source>
        <translation>Dreht das Schiff um 15 Grad nach links; kostet keine Zeit und keinen Treibstoff</translation>
    </message>
    <message>
        <source>The ship&apos;s heading in degrees clockwise from up; type 0 to 359, then Enter or Esc to return to the flight keys</source>
        <translation>Ausrichtung des Schiffs in Grad, von oben im Uhrzeigersinn gezählt; gib 0 bis 359 ein, dann führt Eingabe oder Esc zurück zu den Flugtasten</translation>
    </message>
    <message>
        <source>Turns the ship 15 degrees to the right; takes no time and no fuel</source>
        <translation>Dreht das Schiff um 15 Grad nach rechts; kostet keine Zeit und keinen Treibstoff</translation>
    </message>
    <message>
        <source>Ctrl+R reads out velocity, time, fuel, heading and beams left</source>
        <translation>Strg+R liest Geschwindigkeit, Zeit, Treibstoff, Ausrichtung und verbleibende Strahlen vor</translation>
    </message>
    <message>
        <source>Flight log…</source>
        <translation>Flugprotokoll…</translation>
    </message>
    <message>
        <source>The course and the flight; Ctrl+L or the context menu opens the flight log, and once the flight has ended Ctrl+D shows a fast flight from this start</source>
        <translation>Die Strecke und der Flug; Strg+L oder das Kontextmenü öffnet das Flugprotokoll, und wenn der Flug zu Ende ist, zeigt Strg+D einen schnellen Flug von diesem Start aus</translation>
    </message>
    <message>
        <source>Ctrl+H goes to the heading box from anywhere in the window</source>
        <translation>Strg+H springt von überall im Fenster in das Feld für die Ausrichtung</translation>
    </message>
    <message>
        <source>Engine off for one second</source>
        <translation>Triebwerk eine Sekunde aus</translation>
    </message>
    <message>
        <source>Engine on for one second</source>
        <translation>Triebwerk eine Sekunde an</translation>
    </message>
</context>
<context>
    <name>astrodrift::Languages</name>
    <message>
        <source>Speak &lt;language&gt; (de, es, fr or en) instead of the system&apos;s language.</source>
        <translation>Die Sprache &lt;Sprache&gt; (de, es, fr oder en) statt der des Systems verwenden.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>astrodrift::LogTableModel</name>
    <message>
        <source>Time
(s)</source>
        <translation>Zeit
(s)</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>Zeit in Sekunden</translation>
    </message>
    <message>
        <source>x
(m)</source>
        <translation>x
(m)</translation>
    </message>
    <message>
        <source>Position x in metres</source>
        <translation>Position x in Metern</translation>
    </message>
    <message>
        <source>y
(m)</source>
        <translation>y
(m)</translation>
    </message>
    <message>
        <source>Position y in metres, downward</source>
        <translation>Position y in Metern, nach unten</translation>
    </message>
    <message>
        <source>vx
(m/s)</source>
        <translation>vx
(m/s)</translation>
    </message>
    <message>
        <source>Velocity x in metres per second</source>
        <translation>Geschwindigkeit x in Metern pro Sekunde</translation>
    </message>
    <message>
        <source>vy
(m/s)</source>
        <translation>vy
(m/s)</translation>
    </message>
    <message>
        <source>Velocity y in metres per second, downward</source>
        <translation>Geschwindigkeit y in Metern pro Sekunde, nach unten</translation>
    </message>
    <message>
        <source>Speed
(m/s)</source>
        <translation>|v|
(m/s)</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>Betrag der Geschwindigkeit in Metern pro Sekunde</translation>
    </message>
    <message>
        <source>Direction
(°)</source>
        <translation>Richtung
(°)</translation>
    </message>
    <message>
        <source>Direction of travel in degrees</source>
        <translation>Bewegungsrichtung in Grad</translation>
    </message>
    <message>
        <source>Heading
(°)</source>
        <translation>Ausrichtung
(°)</translation>
    </message>
    <message>
        <source>Heading in degrees</source>
        <translation>Ausrichtung in Grad</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Triebwerk</translation>
    </message>
    <message>
        <source>Engine on or off during this second</source>
        <translation>Triebwerk in dieser Sekunde an oder aus</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Treibstoff</translation>
    </message>
    <message>
        <source>Fuel left in units</source>
        <translation>Verbleibender Treibstoff in Einheiten</translation>
    </message>
    <message>
        <source>Beams
broken</source>
        <translation>Strahlen
durch</translation>
    </message>
    <message>
        <source>Beams broken so far</source>
        <translation>Bisher durchbrochene Strahlen</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>What happened in this second</source>
        <translation>Was in dieser Sekunde geschah</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A turn-based game about velocity and acceleration as vectors.</source>
        <translation>Ein rundenbasiertes Spiel über Geschwindigkeit und Beschleunigung als Vektoren.</translation>
    </message>
    <message>
        <source>no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>kein Bildschirm, auf dem das Spielfenster aufgehen kann (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt)</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>Standardausgabe nicht schreibbar: %1</translation>
    </message>
</context>
</TS>
