<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcements</name>
    <message>
        <source>%1 metre</source>
        <translation>%1 mètre</translation>
    </message>
    <message>
        <source>%1 metres</source>
        <translation>%1 mètres</translation>
    </message>
    <message>
        <source>%1 degree</source>
        <translation>%1 degré</translation>
    </message>
    <message>
        <source>%1 degrees</source>
        <translation>%1 degrés</translation>
    </message>
    <message>
        <source>%1 second</source>
        <translation>%1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>%1 beam</source>
        <translation>%1 faisceau</translation>
    </message>
    <message>
        <source>%1 beams</source>
        <translation>%1 faisceaux</translation>
    </message>
    <message>
        <source>Velocity %1 per second at %2, time %3, fuel %4</source>
        <translation>Vitesse %1 par seconde à %2, temps %3, carburant %4</translation>
    </message>
    <message>
        <source>Heading %1</source>
        <translation>Orientation %1</translation>
    </message>
    <message>
        <source>Beam %1</source>
        <translation>faisceau %1</translation>
    </message>
    <message>
        <source>Beams %1</source>
        <translation>faisceaux %1</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>none left</source>
        <translation>il n’en reste aucun</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>il en reste %1</translation>
    </message>
    <message>
        <source>the left screen</source>
        <translation>l’écran de gauche</translation>
    </message>
    <message>
        <source>the right screen</source>
        <translation>l’écran de droite</translation>
    </message>
    <message>
        <source>pointing up</source>
        <translation>orienté vers le haut</translation>
    </message>
    <message>
        <source>pointing right</source>
        <translation>orienté vers la droite</translation>
    </message>
    <message>
        <source>pointing down</source>
        <translation>orienté vers le bas</translation>
    </message>
    <message>
        <source>pointing left</source>
        <translation>orienté vers la gauche</translation>
    </message>
    <message>
        <source>pointing at %1</source>
        <translation>orienté à %1</translation>
    </message>
    <message>
        <source>the top edge</source>
        <translation>le bord supérieur</translation>
    </message>
    <message>
        <source>the bottom edge</source>
        <translation>le bord inférieur</translation>
    </message>
    <message>
        <source>the left edge</source>
        <translation>le bord gauche</translation>
    </message>
    <message>
        <source>%1 broken, %2</source>
        <translation>Tu as brisé&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Hit a rock: the flight is over</source>
        <translation>Rocher touché&#xa0;: le vol est terminé</translation>
    </message>
    <message>
        <source>Out of fuel</source>
        <translation>Plus de carburant</translation>
    </message>
    <message>
        <source>Now on %1</source>
        <translation>Maintenant sur %1</translation>
    </message>
    <message>
        <source>Type your name in the name box and press Enter for your score code.</source>
        <translation>Tape ton nom dans la case du nom et appuie sur Entrée pour obtenir ton code de score.</translation>
    </message>
    <message>
        <source>No code: %1</source>
        <translation>Pas de code&#xa0;: %1</translation>
    </message>
    <message>
        <source>dash</source>
        <translation>tiret</translation>
    </message>
    <message>
        <source>Your code is %1</source>
        <translation>Ton code est %1</translation>
    </message>
    <message>
        <source>A name needs at least two characters</source>
        <translation>Un nom doit avoir au moins deux caractères</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>The ship starts on %1, %2</source>
        <translation>Le vaisseau démarre sur %1, %2</translation>
    </message>
    <message>
        <source>Press Enter to start</source>
        <translation>Appuie sur Entrée pour commencer</translation>
    </message>
    <message>
        <source>Flying from %1, %2</source>
        <translation>En vol depuis %1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 left, on %3</source>
        <translation>%1 sur %2 restants, sur %3</translation>
    </message>
    <message>
        <source>The ship hit a rock: the flight is over</source>
        <translation>Le vaisseau a touché un rocher&#xa0;: le vol est terminé</translation>
    </message>
    <message>
        <source>%1 at %2, %3</source>
        <translation>%1 à %2, %3</translation>
    </message>
    <message>
        <source>Off the screen across its top edge</source>
        <translation>Sorti de l’écran par le bord supérieur</translation>
    </message>
    <message>
        <source>Off the screen across its bottom edge</source>
        <translation>Sorti de l’écran par le bord inférieur</translation>
    </message>
    <message>
        <source>Back on the screen</source>
        <translation>De retour sur l’écran</translation>
    </message>
    <message>
        <source>Up arrow fires the engine for one second, Down arrow coasts, Left and Right arrows turn, Control R reads the state, Control E tells where things are</source>
        <translation>Flèche haut allume le moteur une seconde, flèche bas avance sur l’élan, flèches gauche et droite tournent, Contrôle R lit l’état, Contrôle E dit où sont les choses</translation>
    </message>
    <message>
        <source>If the arrow keys read the page, press Insert+A in Orca or Insert+Space in NVDA</source>
        <translation>Si les flèches lisent la page, appuie sur Insert+A dans Orca ou Insert+Espace dans NVDA</translation>
    </message>
    <message>
        <source>Nearest beam: beam %1, at %2, %3</source>
        <translation>Faisceau le plus proche&#xa0;: faisceau %1, à %2, %3</translation>
    </message>
    <message>
        <source>No beams left</source>
        <translation>Plus aucun faisceau</translation>
    </message>
    <message>
        <source>Standing still</source>
        <translation>À l’arrêt</translation>
    </message>
    <message>
        <source>No rock ahead</source>
        <translation>Aucun rocher devant</translation>
    </message>
    <message>
        <source>A rock ahead, less than a second away</source>
        <translation>Un rocher devant, à moins d’une seconde</translation>
    </message>
    <message>
        <source>A rock ahead in %1</source>
        <translation>Un rocher devant dans %1</translation>
    </message>
    <message>
        <source>On the left screen, %1</source>
        <translation>Sur l’écran de gauche, %1</translation>
    </message>
    <message>
        <source>On the right screen, %1</source>
        <translation>Sur l’écran de droite, %1</translation>
    </message>
    <message>
        <source>above its top edge</source>
        <translation>au-dessus du bord supérieur</translation>
    </message>
    <message>
        <source>below its bottom edge</source>
        <translation>sous le bord inférieur</translation>
    </message>
    <message>
        <source>beyond its left edge</source>
        <translation>au-delà du bord gauche</translation>
    </message>
    <message>
        <source>beyond its right edge</source>
        <translation>au-delà du bord droit</translation>
    </message>
    <message>
        <source>near the top left corner</source>
        <translation>près du coin supérieur gauche</translation>
    </message>
    <message>
        <source>near the top edge</source>
        <translation>près du bord supérieur</translation>
    </message>
    <message>
        <source>near the top right corner</source>
        <translation>près du coin supérieur droit</translation>
    </message>
    <message>
        <source>near the left edge</source>
        <translation>près du bord gauche</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>au milieu</translation>
    </message>
    <message>
        <source>near the right edge</source>
        <translation>près du bord droit</translation>
    </message>
    <message>
        <source>near the bottom left corner</source>
        <translation>près du coin inférieur gauche</translation>
    </message>
    <message>
        <source>near the bottom edge</source>
        <translation>près du bord inférieur</translation>
    </message>
    <message>
        <source>near the bottom right corner</source>
        <translation>près du coin inférieur droit</translation>
    </message>
</context>
<context>
    <name>Checker</name>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>cannot read the class sheet: %1</source>
        <translation>impossible de lire la feuille de classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 holds no names and codes</source>
        <translation>%1 ne contient aucun nom ni code</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--class reads the codes from its file; give no codes beside it</source>
        <translation>--class lit les codes dans son fichier&#xa0;; n’en donnez pas à côté</translation>
    </message>
    <message>
        <source>--class needs the path of a class sheet, or - for standard input</source>
        <translation>--class demande le chemin d’une feuille de classe, ou - pour l’entrée standard</translation>
    </message>
    <message>
        <source>--csv goes with --class</source>
        <translation>--csv s’emploie avec --class</translation>
    </message>
    <message>
        <source>no code given</source>
        <translation>aucun code donné</translation>
    </message>
    <message>
        <source>--key-file needs the path of a key file</source>
        <translation>--key-file demande le chemin d’un fichier de clé</translation>
    </message>
    <message>
        <source>cannot use the key file given with --key-file</source>
        <translation>impossible d’utiliser le fichier de clé donné avec --key-file</translation>
    </message>
    <message>
        <source> or give it with --key-file PATH</source>
        <translation> ou indiquez-la avec --key-file CHEMIN</translation>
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
        <translation>usage&#xa0;: astrodrift-check [--key-file CHEMIN] CODE...
        astrodrift-check [--key-file CHEMIN] [--csv] --class FICHIER
        astrodrift-check --help | --version

Lit chaque code de score avec la clé et affiche l’initiale et le temps de course qu’il
porte, et s’il a le marqueur de temps rapide des courses de moins de 100 secondes.
Un code se compose de quatre lettres, d’un trait d’union, de l’initiale, du marqueur de
temps rapide sous 100 secondes, d’au plus quatre lettres pour le temps, d’un trait d’union
et de quatre lettres&#xa0;: 13 à 15 caractères en tout. Un code dont le temps est impossible
pour une course (moins de %1 ou plus de %2 secondes) est signalé comme plus rapide que
toute course possible, ou comme ne venant pas d’une course.

--class FICHIER lit à la place une feuille de classe («&#xa0;-&#xa0;» pour l’entrée standard)&#xa0;: un
élève par ligne, un nom et un code séparés par une virgule, un point-virgule ou une
tabulation, en UTF-8 ou en UTF-16 avec indicateur d’ordre des octets, d’au plus %4 lignes
et %5&#xa0;Mio. Si une ligne d’en-tête nomme les colonnes du nom et du code, la feuille peut
avoir d’autres colonnes. Les codes peuvent être tapés en minuscules, sans traits d’union ou
avec des espaces. Affiche un tableau trié par temps avec l’initiale, le temps et
l’appréciation de chaque code, et une remarque lorsque l’initiale n’est pas celle du nom,
que le même code figure sous un autre nom ou avec une autre initiale, que le temps ne vient
pas d’une course, ou qu’un code ou une ligne est illisible. --csv écrit le tableau au
format CSV, avec une apostrophe devant toute cellule qu’un tableur prendrait pour une
formule.

La clé doit être celle qu’utilise le jeu. Elle est lue au premier de ces endroits&#xa0;: le
fichier donné par --key-file ou nommé par ASTRODRIFT_SCORE_KEY_FILE&#xa0;;
~/.config/astrodrift/score-key (ou sous $XDG_CONFIG_HOME)&#xa0;; astrodrift/score-key dans
chaque dossier de $XDG_CONFIG_DIRS (par défaut /etc/xdg)&#xa0;; %3 depuis le dossier du
programme&#xa0;; score-key dans le dossier du programme.

Code de sortie&#xa0;: 0 si chaque code est bien formé et vient d’une course (avec --class&#xa0;:
chaque ligne a un code lisible et aucune remarque)&#xa0;; 1 sinon (la raison est écrite sur la
sortie d’erreur, ou avec --class dans la remarque)&#xa0;; 2 pour une erreur d’utilisation, une
feuille de classe illisible, si aucune clé ne peut être lue, ou si la sortie ne peut pas
être écrite.

Les messages sont dans la langue du système&#xa0;; --lang LANGUE (de, es, fr ou en) en choisit
une autre. Le compte rendu de chaque code et le tableau de classe sont les mêmes dans
toutes les langues.
</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot read the class sheet: standard input is closed</source>
        <translation>impossible de lire la feuille de classe&#xa0;: l’entrée standard est fermée</translation>
    </message>
    <message>
        <source>not a class sheet: larger than %1 MiB, the most a class sheet may hold</source>
        <translation>pas une feuille de classe&#xa0;: plus de %1&#xa0;Mio, la taille maximale d’une feuille de classe</translation>
    </message>
    <message>
        <source>not a class sheet: more than %1 lines, the most a class sheet may hold</source>
        <translation>pas une feuille de classe&#xa0;: plus de %1 lignes, le maximum pour une feuille de classe</translation>
    </message>
    <message>
        <source>not enough memory to grade the class sheet</source>
        <translation>pas assez de mémoire pour évaluer la feuille de classe</translation>
    </message>
    <message>
        <source>not a class sheet: a spreadsheet file (.xlsx, .ods or .xls); save it as CSV (UTF-8) and grade that</source>
        <translation>pas une feuille de classe&#xa0;: un fichier de tableur (.xlsx, .ods ou .xls)&#xa0;; enregistrez-la en CSV (UTF-8) et évaluez ce fichier</translation>
    </message>
    <message>
        <source>not UTF-8, so read as Windows-1252; save it as CSV (UTF-8) to be sure every name reads as written</source>
        <translation>pas en UTF-8, donc lue en Windows-1252&#xa0;; enregistrez-la en CSV (UTF-8) pour que chaque nom soit lu tel qu’il est écrit</translation>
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
Avec une clé qui a une ligne de sceau, les quatre dernières lettres de chaque code
sont son sceau, et un code inventé ou modifié est refusé comme n’étant pas un
code fait par ce jeu&#xa0;; avec une clé sans elle, chaque code est lu avec la remarque
qu’il ne porte pas de sceau.

astrodrift-check --new-key écrit un nouveau fichier de clé, avec des lettres de
chiffres, un marqueur et un sceau tirés de la source aléatoire du système, pour la
clé propre d’une école.
</translation>
    </message>
    <message>
        <source>not a code this game made</source>
        <translation>pas un code fait par ce jeu</translation>
    </message>
    <message>
        <source>--new-key takes no codes or options beside it</source>
        <translation>--new-key ne prend ni code ni option à côté</translation>
    </message>
</context>
<context>
    <name>ClassTable</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Typed as</source>
        <translation>Saisi comme</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Initiale</translation>
    </message>
    <message>
        <source>Time (s)</source>
        <translation>Temps (s)</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Appréciation</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>the code&apos;s initial is %1, but the name has no visible character</source>
        <translation>l&apos;initiale du code est %1, mais le nom n&apos;a aucun caractère visible</translation>
    </message>
    <message>
        <source>the code&apos;s initial is %1, but the name&apos;s is %2</source>
        <translation>l&apos;initiale du code est %1, mais celle du nom est %2</translation>
    </message>
    <message>
        <source>same code as %1, line %2, with another initial, and %3 more</source>
        <translation>même code que %1, ligne %2, avec une autre initiale, et %3 de plus</translation>
    </message>
    <message>
        <source>same code as %1, line %2, with another initial</source>
        <translation>même code que %1, ligne %2, avec une autre initiale</translation>
    </message>
    <message>
        <source>same code as %1, line %2, and %3 more</source>
        <translation>même code que %1, ligne %2, et %3 de plus</translation>
    </message>
    <message>
        <source>same code as %1, line %2</source>
        <translation>même code que %1, ligne %2</translation>
    </message>
    <message>
        <source>cannot read the code, taken as %1: %2</source>
        <translation>code illisible, lu comme %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot read the code: %1</source>
        <translation>code illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not UTF-8 text: byte %1 does not begin a valid character</source>
        <translation>pas un texte UTF-8&#xa0;: l&apos;octet %1 ne commence pas un caractère valide</translation>
    </message>
    <message>
        <source>not UTF-16 text: character %1 is half of a pair of UTF-16 units</source>
        <translation>pas un texte UTF-16&#xa0;: le caractère %1 est la moitié d&apos;une paire d&apos;unités UTF-16</translation>
    </message>
    <message>
        <source>not UTF-16 text: the sheet ends in the middle of a character</source>
        <translation>pas un texte UTF-16&#xa0;: la liste se termine au milieu d&apos;un caractère</translation>
    </message>
    <message>
        <source>a quote opened on the line is not closed</source>
        <translation>un guillemet ouvert sur la ligne n&apos;est pas fermé</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>du texte suit un guillemet fermant</translation>
    </message>
    <message>
        <source>not a name and a code separated by a comma</source>
        <translation>pas un nom et un code séparés par une virgule</translation>
    </message>
    <message>
        <source>not a name and a code separated by a semicolon</source>
        <translation>pas un nom et un code séparés par un point-virgule</translation>
    </message>
    <message>
        <source>not a name and a code separated by a tab</source>
        <translation>pas un nom et un code séparés par une tabulation</translation>
    </message>
    <message>
        <source>not the sheet&apos;s %1 columns separated by commas, with the name in column %2 and the code in column %3</source>
        <translation>pas les %1 colonnes de la liste séparées par des virgules, avec le nom en colonne %2 et le code en colonne %3</translation>
    </message>
    <message>
        <source>not the sheet&apos;s %1 columns separated by semicolons, with the name in column %2 and the code in column %3</source>
        <translation>pas les %1 colonnes de la liste séparées par des points-virgules, avec le nom en colonne %2 et le code en colonne %3</translation>
    </message>
    <message>
        <source>not the sheet&apos;s %1 columns separated by tabs, with the name in column %2 and the code in column %3</source>
        <translation>pas les %1 colonnes de la liste séparées par des tabulations, avec le nom en colonne %2 et le code en colonne %3</translation>
    </message>
    <message>
        <source>not a code this game made</source>
        <translation>pas un code fait par ce jeu</translation>
    </message>
    <message>
        <source>the code carries no seal: the score key has none, so the code could be made up</source>
        <translation>le code ne porte pas de sceau : la clé des scores n&apos;en a pas, le code pourrait donc être inventé</translation>
    </message>
</context>
<context>
    <name>FlightLog</name>
    <message>
        <source>beam %1 broken</source>
        <translation>faisceau %1 brisé</translation>
    </message>
    <message>
        <source>rock hit</source>
        <translation>rocher touché</translation>
    </message>
    <message>
        <source>Speed and fuel against time: no flight yet.</source>
        <translation>Vitesse et carburant en fonction du temps&#xa0;: pas encore de vol.</translation>
    </message>
    <message>
        <source>Speed and fuel against time over %1: top speed %2 m/s at %3, %4 fuel left, %5 of %6 beams broken.</source>
        <translation>Vitesse et carburant en fonction du temps sur %1&#xa0;: vitesse maximale %2 m/s à %3, %4 de carburant restant, %5 faisceaux brisés sur %6.</translation>
    </message>
    <message>
        <source> The ship hit a rock between %1 and %2.</source>
        <translation> Le vaisseau a touché un rocher entre %1 et %2.</translation>
    </message>
    <message>
        <source>Velocity diagram: no flight yet.</source>
        <translation>Diagramme des vitesses&#xa0;: pas encore de vol.</translation>
    </message>
    <message>
        <source>Velocity diagram: the velocity of each second as a point, vx across and vy downward in m/s, with each of the %1 thrusts drawn head to tail as a 10 m/s arrow along its heading. The velocity now is %2 m/s at %3 degrees.</source>
        <translation>Diagramme des vitesses&#xa0;: le vecteur vitesse de chaque seconde comme un point, vx vers la droite et vy vers le bas en m/s, avec chacune des %1 poussées tracée bout à bout comme une flèche de 10 m/s selon son orientation. La vitesse actuelle est de %2 m/s à %3 degrés.</translation>
    </message>
    <message>
        <source>speed (m/s)</source>
        <translation>vitesse (m/s)</translation>
    </message>
    <message>
        <source>fuel (units)</source>
        <translation>carburant (unités)</translation>
    </message>
    <message>
        <source>engine on</source>
        <translation>poussée</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>temps (s)</translation>
    </message>
    <message>
        <source>vy (m/s), downward</source>
        <translation>vy (m/s), vers le bas</translation>
    </message>
    <message>
        <source>vx (m/s)</source>
        <translation>vx (m/s)</translation>
    </message>
    <message>
        <source>arrow: one thrust, 10 m/s</source>
        <translation>flèche&#xa0;: poussée, 10 m/s</translation>
    </message>
    <message>
        <source>now</source>
        <translation>actuel</translation>
    </message>
    <message>
        <source>beam broken (number)</source>
        <translation>faisceau brisé (n°)</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>Time limit of %1 s reached: no more moves</source>
        <translation>Limite de %1&#xa0;s atteinte&#xa0;: plus aucun coup</translation>
    </message>
    <message>
        <source>Heading: %1°</source>
        <translation>Orientation&#xa0;: %1°</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Astrodrift is a game for learning how velocity and acceleration add as vectors. You steer a small ship through a course of nine rocks and seven laser beams in deep space, where nothing slows you down.  Time stands still until you make a move, and every move lasts exactly one second, so you can think each one through.</source>
        <translation>Astrodrift est un jeu pour apprendre comment la vitesse et l’accélération s’additionnent en tant que vecteurs. Tu pilotes un petit vaisseau sur un parcours de neuf rochers et sept faisceaux laser, dans l’espace lointain où rien ne te ralentit.  Le temps reste figé jusqu’à ce que tu joues un coup, et chaque coup dure exactement une seconde&#xa0;: tu as donc le temps de réfléchir à chacun.</translation>
    </message>
    <message>
        <source>To begin, press &quot;Start Game&quot;.  Press &quot;Help&quot; first to read how the controls work, or &quot;Instructor info&quot; to see how teachers use the game in class.</source>
        <translation>Pour commencer, appuie sur «&#xa0;Commencer&#xa0;».  Appuie d’abord sur «&#xa0;Aide&#xa0;» pour lire comment fonctionnent les commandes, ou sur «&#xa0;Enseignants&#xa0;» pour voir comment les enseignants utilisent le jeu en classe.</translation>
    </message>
    <message>
        <source>Astrodrift Version 1.1 is made by the Astrodrift developers and released under the MIT licence: it is free to use, copy and share, in schools and anywhere else.  It comes with no warranty of any kind.</source>
        <translation>Astrodrift version 1.1 est réalisé par les développeurs d’Astrodrift et publié sous licence MIT&#xa0;: tu peux librement l’utiliser, le copier et le partager, à l’école comme ailleurs.  Il est fourni sans aucune garantie.</translation>
    </message>
    <message>
        <source>YOUR MISSION:</source>
        <translation>TA MISSION&#xa0;:</translation>
    </message>
    <message>
        <source>Break all seven green laser beams, in any order, in the shortest possible time.  NOTE: The first screen contains only FIVE of the beams - you need to FIND the other two!</source>
        <translation>Brise les sept faisceaux laser verts, dans l’ordre de ton choix, en un temps aussi court que possible.  ATTENTION&#xa0;: le premier écran ne montre que CINQ des faisceaux – à toi de TROUVER les deux autres&#xa0;!</translation>
    </message>
    <message>
        <source>THE CONTROLS:</source>
        <translation>LES COMMANDES&#xa0;:</translation>
    </message>
    <message>
        <source>10 m/s/s button - click to advance the game one second with your ship&apos;s engines ON.</source>
        <translation>Bouton «&#xa0;10 m/s²&#xa0;» – clique pour faire avancer le jeu d’une seconde avec le moteur du vaisseau ALLUMÉ.</translation>
    </message>
    <message>
        <source>Zero m/s/s button - click to advance the game one second with your ship&apos;s engines OFF.</source>
        <translation>Bouton «&#xa0;Zéro m/s²&#xa0;» – clique pour faire avancer le jeu d’une seconde avec le moteur du vaisseau ÉTEINT.</translation>
    </message>
    <message>
        <source>Left arrow button- click to rotate your ship COUNTER-CLOCKWISE.</source>
        <translation>Bouton flèche gauche – clique pour faire tourner ton vaisseau dans le sens ANTIHORAIRE.</translation>
    </message>
    <message>
        <source>Right arrow button - click to rotate your ship CLOCKWISE.</source>
        <translation>Bouton flèche droite – clique pour faire tourner ton vaisseau dans le sens HORAIRE.</translation>
    </message>
    <message>
        <source>Time passes only when you press one of the two acceleration buttons.</source>
        <translation>Le temps ne s’écoule que lorsque tu appuies sur l’un des deux boutons d’accélération.</translation>
    </message>
    <message>
        <source>Each move advances the game time by one second.</source>
        <translation>Chaque coup fait avancer le temps du jeu d’une seconde.</translation>
    </message>
    <message>
        <source>You are in deep space, with no gravity and no friction: once your ship is moving, it keeps moving until its engines (or a rock) act on it.</source>
        <translation>Tu es dans l’espace lointain, sans pesanteur et sans frottement&#xa0;: une fois ton vaisseau en mouvement, il continue en ligne droite à vitesse constante tant que son moteur (ou un rocher) n’agit pas sur lui.</translation>
    </message>
    <message>
        <source>For example: facing 180° and accelerating for five turns takes you to 50 m/s at 180°.  A Zero m/s/s move after that keeps you at 50 m/s at 180° and uses no fuel.</source>
        <translation>Par exemple&#xa0;: orienté à 180°, cinq coups d’accélération t’amènent à 50 m/s à 180°.  Un coup «&#xa0;Zéro m/s²&#xa0;» ensuite te laisse à 50 m/s à 180° et ne consomme pas de carburant.</translation>
    </message>
    <message>
        <source>CHANGING DIRECTION:</source>
        <translation>CHANGER DE DIRECTION&#xa0;:</translation>
    </message>
    <message>
        <source>There are two buttons for turning.  Turning has no effect on the direction your ship is moving; the way it faces sets the direction of its acceleration.</source>
        <translation>Deux boutons servent à tourner.  Tourner ne change pas la direction dans laquelle ton vaisseau se déplace&#xa0;; c’est son orientation qui fixe la direction de son accélération.</translation>
    </message>
    <message>
        <source>The only way to stop is to face against your velocity and accelerate: at 50 m/s at 180°, facing 0° and accelerating once leaves you at 40 m/s, still at 180°, and five such turns bring your ship to a stop.</source>
        <translation>La seule façon de t’arrêter est de t’orienter à l’opposé de ta vitesse et d’accélérer&#xa0;: à 50 m/s à 180°, un coup d’accélération orienté à 0° te laisse à 40 m/s, toujours à 180°, et cinq coups de ce genre arrêtent ton vaisseau.</translation>
    </message>
    <message>
        <source>Turning takes no simulation time and uses no fuel.</source>
        <translation>Tourner ne prend pas de temps de simulation et ne consomme pas de carburant.</translation>
    </message>
    <message>
        <source>HINT:  The course is easy if you stay below 25 m/s, but then your time will be long.</source>
        <translation>ASTUCE&#xa0;:  le parcours est facile si tu restes sous 25 m/s, mais ton temps sera alors long.</translation>
    </message>
    <message>
        <source>Moving fast is dangerous: you must turn around and start braking half-way to your goal.</source>
        <translation>Aller vite est dangereux&#xa0;: tu dois faire demi-tour et commencer à freiner à mi-chemin de ton objectif.</translation>
    </message>
    <message>
        <source>IMPORTANT NOTE:</source>
        <translation>REMARQUE IMPORTANTE&#xa0;:</translation>
    </message>
    <message>
        <source> If you are moving at 20 m/s at 180° and accelerate once while facing 90°, you are moving at 10 m/s at 90° and at 20 m/s at 180° at the same time; the vector sum of the two is 22 m/s at 153°.</source>
        <translation> Si tu te déplaces à 20 m/s à 180° et que tu accélères une fois orienté à 90°, tu te déplaces à la fois à 10 m/s à 90° et à 20 m/s à 180°&#xa0;; la somme vectorielle des deux vaut 22 m/s à 153°.</translation>
    </message>
    <message>
        <source>Accelerating on at 90° never removes the 20 m/s at 180°: to lose it you must point somewhat upward, and facing straight up (0°) it takes two seconds of acceleration to cancel it.</source>
        <translation>Continuer à accélérer à 90° n’enlève jamais les 20 m/s à 180°&#xa0;: pour les perdre, tu dois t’orienter un peu vers le haut, et orienté droit vers le haut (0°), il faut deux secondes d’accélération pour les annuler.</translation>
    </message>
    <message>
        <source>Thank you for flying Astrodrift, and thanks to the students and teachers whose flights, questions and ideas made the game what it is.</source>
        <translation>Merci de voler avec Astrodrift, et merci aux élèves et aux enseignants dont les vols, les questions et les idées ont fait du jeu ce qu’il est.</translation>
    </message>
    <message>
        <source>The record for the course is %1 seconds, breaking all seven beams without touching a rock.  Can you match it?</source>
        <translation>Le record du parcours est de %1 secondes, les sept faisceaux brisés sans toucher un seul rocher.  Sauras-tu l’égaler&#xa0;?</translation>
    </message>
    <message>
        <source>May the FORCE be with you.</source>
        <translation>Que la FORCE soit avec toi.</translation>
    </message>
    <message>
        <source>Astrodrift is not an arcade game: simulated time advances only when the user tells it to.  This has a number of desirable effects:</source>
        <translation>Astrodrift n’est pas un jeu d’arcade&#xa0;: le temps simulé n’avance que lorsque le joueur le décide.  Cela a plusieurs effets souhaitables&#xa0;:</translation>
    </message>
    <message>
        <source>(1) Hand-eye coordination and experience with arcade games give no advantage.</source>
        <translation>(1) La coordination œil-main et l’habitude des jeux d’arcade ne donnent aucun avantage.</translation>
    </message>
    <message>
        <source>(2) Arcade simulations can be mastered by reflex.  Here the stepwise flow of time defeats playing by reflex and leaves time for reasoning, so doing well requires an understanding of the physics.</source>
        <translation>(2) Les simulations d’arcade se maîtrisent par réflexe.  Ici, le temps qui avance pas à pas empêche de jouer par réflexe et laisse le temps de raisonner&#xa0;: pour réussir, il faut avoir compris la physique.</translation>
    </message>
    <message>
        <source>Classroom use: we use the game about half-way through two-dimensional kinematics, in one 50-minute computer-lab period.  By the end of the period about three quarters of a class has completed the 7 beams at least once.  Students then get a week or two to play outside class, and each student&apos;s best score is graded.</source>
        <translation>En classe&#xa0;: nous utilisons le jeu vers le milieu du chapitre de cinématique dans le plan, lors d’une séance de 50 minutes en salle informatique.  À la fin de la séance, environ les trois quarts de la classe ont brisé les 7 faisceaux au moins une fois.  Les élèves ont ensuite une ou deux semaines pour jouer en dehors des cours, et le meilleur score de chaque élève est noté.</translation>
    </message>
    <message>
        <source>The score code: whenever a user breaks all 7 beams, a code is shown that encrypts the student&apos;s name and score.  An instructor who knows how to decipher it can quickly verify a score.  The key is released to teachers only.</source>
        <translation>Le code de score&#xa0;: chaque fois qu’un joueur brise les 7 faisceaux, un code s’affiche qui chiffre le nom et le score de l’élève.  Un enseignant qui sait le déchiffrer peut vérifier rapidement un score.  La clé n’est communiquée qu’aux enseignants.</translation>
    </message>
</context>
<context>
    <name>Listening</name>
    <message>
        <source>Speak</source>
        <translation>Parler</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Beacon toward the nearest beam</source>
        <translation>Balise vers le faisceau le plus proche</translation>
    </message>
    <message>
        <source>Whole read-outs after every move</source>
        <translation>Affichages complets après chaque coup</translation>
    </message>
</context>
<context>
    <name>RaceRating</name>
    <message>
        <source>Sweet!! Under 100 Seconds!!!!  You are an ACE, STARHAND!  -- Oh Yea!</source>
        <translation>Génial&#xa0;!! Moins de 100&#xa0;secondes&#xa0;!!!!  Tu es un AS, STARHAND&#xa0;!  -- Oh yeah&#xa0;!</translation>
    </message>
    <message>
        <source>Beautful Flight!! You qualify as a Starhand.</source>
        <translation>Magnifique vol&#xa0;!! Tu obtiens le grade de Starhand.</translation>
    </message>
    <message>
        <source>Superior Flight!! You qualify as a Distinguished Expert Pilot.</source>
        <translation>Vol supérieur&#xa0;!! Tu obtiens le grade de pilote expert émérite.</translation>
    </message>
    <message>
        <source>Excellent Flight!! You qualify as an Expert Pilot.</source>
        <translation>Excellent vol&#xa0;!! Tu obtiens le grade de pilote expert.</translation>
    </message>
    <message>
        <source>Very Good Flight!! You qualify as a Pilot - First Class.</source>
        <translation>Très bon vol&#xa0;!! Tu obtiens le grade de pilote de première classe.</translation>
    </message>
    <message>
        <source>Good Flight!! You qualify as a Pilot.</source>
        <translation>Bon vol&#xa0;!! Tu obtiens le grade de pilote.</translation>
    </message>
    <message>
        <source>Nice Flight!! You qualify for Helms Crew.</source>
        <translation>Joli vol&#xa0;!! Tu obtiens le grade de timonier.</translation>
    </message>
    <message>
        <source>You are getting the hang-of-it!  You qualify as a Cadet.</source>
        <translation>Tu commences à prendre le coup de main&#xa0;!  Tu obtiens le grade de cadet.</translation>
    </message>
    <message>
        <source>Not a very fast flight, but you did complete the course. You show good potential.</source>
        <translation>Pas un vol très rapide, mais tu as terminé le parcours. Tu as du potentiel.</translation>
    </message>
    <message>
        <source>Congratulations, you have cleared all 7 beams.  Your time was %1 seconds.  %2</source>
        <translation>Félicitations, tu as brisé les 7&#xa0;faisceaux.  Ton temps&#xa0;: %1&#xa0;secondes.  %2</translation>
    </message>
</context>
<context>
    <name>RaceTime</name>
    <message>
        <source>%1 second</source>
        <translation>%1 seconde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>not from a race: the code carries %1, and no race lasts longer than %2</source>
        <translation>ne vient pas d’une course&#xa0;: le code porte %1, et aucune course ne dure plus de %2</translation>
    </message>
    <message>
        <source>not from a race: the code carries %1, and a race takes at least one move</source>
        <translation>ne vient pas d’une course&#xa0;: le code porte %1, et une course dure au moins un coup</translation>
    </message>
    <message>
        <source>faster than any race can be: the code carries %1, and no race from any start takes less than %2</source>
        <translation>plus rapide que toute course possible&#xa0;: le code porte %1, et aucune course, quel que soit le départ, ne dure moins de %2</translation>
    </message>
</context>
<context>
    <name>ScoreCode</name>
    <message>
        <source>the code is empty</source>
        <translation>le code est vide</translation>
    </message>
    <message>
        <source>not UTF-8 text: byte %1 does not begin a valid character</source>
        <translation>pas du texte UTF-8&#xa0;: l’octet %1 ne commence pas un caractère valide</translation>
    </message>
    <message>
        <source>no hyphens: a code has a hyphen after its first four letters and one before its last four</source>
        <translation>pas de trait d’union&#xa0;: un code a un trait d’union après ses quatre premières lettres et un avant ses quatre dernières</translation>
    </message>
    <message>
        <source>wrong length: a code has 13, 14 or 15 characters, this one has %1</source>
        <translation>longueur incorrecte&#xa0;: un code a 13, 14 ou 15 caractères, celui-ci en a %1</translation>
    </message>
    <message>
        <source>character %1 should be a hyphen, found %2</source>
        <translation>le caractère %1 devrait être un trait d’union, trouvé&#xa0;: %2</translation>
    </message>
    <message>
        <source>character %1 (%2) should be a random capital letter A to Z</source>
        <translation>le caractère %1 (%2) devrait être une majuscule aléatoire de A à Z</translation>
    </message>
    <message>
        <source>character 6, the initial, is %1, which the game never takes as an initial: it takes the first visible character of the name, upper-cased</source>
        <translation>le caractère 6, l’initiale, est %1, que le jeu ne prend jamais comme initiale&#xa0;: il prend le premier caractère visible du nom, en majuscule</translation>
    </message>
    <message>
        <source>character %1 is the fast-time marker, which may only come straight after the initial</source>
        <translation>le caractère %1 est le marqueur de temps rapide, qui ne peut venir que juste après l’initiale</translation>
    </message>
    <message>
        <source>character %1 (%2) is not a letter of the digit table</source>
        <translation>le caractère %1 (%2) n’est pas une lettre de la table des chiffres</translation>
    </message>
    <message>
        <source>the time letters read %1, with a leading zero that no race time has</source>
        <translation>les lettres du temps donnent %1, avec un zéro en tête qu’aucun temps de course n’a</translation>
    </message>
    <message>
        <source>the fast-time marker says under 100 seconds, but the time letters read %1 seconds</source>
        <translation>le marqueur de temps rapide indique moins de 100 secondes, mais les lettres du temps donnent %1 secondes</translation>
    </message>
    <message>
        <source>the time letters read %1 seconds, under 100, but the fast-time marker is missing</source>
        <translation>les lettres du temps donnent %1 secondes, moins de 100, mais le marqueur de temps rapide manque</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>une espace</translation>
    </message>
</context>
<context>
    <name>ScoreKeyFile</name>
    <message>
        <source>cannot read the score key: %1</source>
        <translation>impossible de lire la clé&#xa0;: %1</translation>
    </message>
    <message>
        <source>is not a file, so cannot hold the score key</source>
        <translation>n’est pas un fichier et ne peut donc pas contenir la clé</translation>
    </message>
    <message>
        <source>is too large for a score key file</source>
        <translation>est trop grand pour un fichier de clé</translation>
    </message>
    <message>
        <source>is not a score key: it needs one line of ten different capital letters, a blank and a marker capital that is not among them, and may have one line of &quot;seal&quot;, a blank and 64 hex digits; other lines must be blank or start with &apos;#&apos;</source>
        <translation>n’est pas une clé&#xa0;: il faut une ligne de dix majuscules différentes, un blanc et une majuscule de marqueur qui n’en fait pas partie, et il peut y avoir une ligne de «&#xa0;seal&#xa0;», un blanc et 64 chiffres hexadécimaux&#xa0;; les autres lignes doivent être vides ou commencer par «&#xa0;#&#xa0;»</translation>
    </message>
    <message>
        <source>no score key found (looked for %1); set %2 to the key file</source>
        <translation>aucune clé trouvée (cherchée dans %1)&#xa0;; donnez à %2 le chemin du fichier de clé</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>The code is copied.</source>
        <translation>Le code est copié.</translation>
    </message>
    <message>
        <source>The code could not be copied; select it and copy it by hand.</source>
        <translation>Le code n’a pas pu être copié&#xa0;; sélectionne-le et copie-le toi-même.</translation>
    </message>
    <message>
        <source>Ctrl+R or Alt+R reads out velocity, time, fuel, heading and beams left</source>
        <translation>Ctrl+R ou Alt+R lit la vitesse, le temps, le carburant, l’orientation et les faisceaux restants</translation>
    </message>
    <message>
        <source>The course and the flight; the flight log and a fast flight from this start are in the bar beside the game</source>
        <translation>Le parcours et le vol&#xa0;; le journal de vol et un vol rapide depuis ce départ sont dans la barre à côté du jeu</translation>
    </message>
    <message>
        <source>Astrodrift has ended. Close this tab, or reload the page to play again.</source>
        <translation>Astrodrift est terminé. Ferme cet onglet, ou recharge la page pour rejouer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The table is copied.</source>
        <translation>Le tableau est copié.</translation>
    </message>
    <message>
        <source>Astrodrift – class sheet</source>
        <translation>Astrodrift – feuille de classe</translation>
    </message>
    <message>
        <source>Open a class sheet…</source>
        <translation>Ouvrir une feuille de classe…</translation>
    </message>
    <message>
        <source>Or paste the sheet, one student a line: a name and a code, separated by a comma, a semicolon or a tab</source>
        <translation>Ou collez la feuille ici, un élève par ligne&#xa0;: un nom et un code, séparés par une virgule, un point-virgule ou une tabulation</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>Télécharger le CSV</translation>
    </message>
    <message>
        <source>The table as astrodrift-check --class prints it</source>
        <translation>Le tableau tel que l’affiche astrodrift-check --class</translation>
    </message>
    <message>
        <source>This page holds no score key to read codes with.</source>
        <translation>Cette page ne contient aucune clé pour lire les codes.</translation>
    </message>
    <message>
        <source>Flight controls</source>
        <translation>Commandes de vol</translation>
    </message>
    <message>
        <source>Beside the game</source>
        <translation>À côté du jeu</translation>
    </message>
    <message>
        <source>Copy table</source>
        <translation>Copier le tableau</translation>
    </message>
    <message>
        <source>The table could not be copied; download the CSV instead.</source>
        <translation>Le tableau n&apos;a pas pu être copié&#xa0;; téléchargez plutôt le CSV.</translation>
    </message>
    <message>
        <source>The graded class</source>
        <translation>La classe évaluée</translation>
    </message>
    <message>
        <source>The pasted sheet</source>
        <translation>La liste collée</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>no remarks</source>
        <translation>aucune remarque</translation>
    </message>
    <message>
        <source>1 remark</source>
        <translation>1 remarque</translation>
    </message>
    <message>
        <source>%1 remarks</source>
        <translation>%1 remarques</translation>
    </message>
    <message>
        <source>The sheet is graded as the file holds it; it has too many lines to edit here.</source>
        <translation>La liste est évaluée telle que le fichier la contient&#xa0;; elle a trop de lignes pour être modifiée ici.</translation>
    </message>
</context>
<context>
    <name>astrodrift::Demonstration</name>
    <message>
        <source>Speed and direction of travel</source>
        <translation>Norme et direction du vecteur vitesse</translation>
    </message>
    <message>
        <source>Seconds flown</source>
        <translation>Secondes de vol</translation>
    </message>
    <message>
        <source>Units of fuel left</source>
        <translation>Unités de carburant restantes</translation>
    </message>
    <message>
        <source>The ship&apos;s heading</source>
        <translation>Orientation du vaisseau</translation>
    </message>
    <message>
        <source>Whether the flight plays or waits</source>
        <translation>Si le vol se déroule ou attend</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Pause or continue (Space)</source>
        <translation>Pause ou reprise (Espace)</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>One move (Right arrow)</source>
        <translation>Un coup (flèche droite)</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Fly again from the start (Home)</source>
        <translation>Revoler depuis le départ (Origine)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>Flying</source>
        <translation>En vol</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Velocity: %1 m/s at %2°</source>
        <translation>Vitesse&#xa0;: %1 m/s à %2°</translation>
    </message>
    <message>
        <source>Time: %1s</source>
        <translation>Temps&#xa0;: %1 s</translation>
    </message>
    <message>
        <source>Fuel: %1</source>
        <translation>Carbur.&#xa0;: %1</translation>
    </message>
    <message>
        <source>Heading: %1°</source>
        <translation>Orientation&#xa0;: %1°</translation>
    </message>
    <message>
        <source>All seven beams in %1 s, %2 fuel left</source>
        <translation>Les sept faisceaux en %1 s, %2 de carburant restant</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>A fast flight from this start: planning…</source>
        <translation>Un vol rapide depuis ce départ&#xa0;: calcul en cours…</translation>
    </message>
    <message>
        <source>A fast flight from this start: %1 s (no race from here can take under %2 s)</source>
        <translation>Un vol rapide depuis ce départ&#xa0;: %1 s (aucune course partie d’ici ne peut durer moins de %2 s)</translation>
    </message>
    <message>
        <source>A fast flight from this start: none found</source>
        <translation>Un vol rapide depuis ce départ&#xa0;: aucun trouvé</translation>
    </message>
    <message>
        <source>Planning a fast flight…</source>
        <translation>Calcul d’un vol rapide…</translation>
    </message>
    <message>
        <source>No flight could be planned from this start.</source>
        <translation>Aucun vol n’a pu être calculé depuis ce départ.</translation>
    </message>
</context>
<context>
    <name>astrodrift::DemonstrationOffer</name>
    <message>
        <source>Show a fast flight from this start</source>
        <translation>Montrer un vol rapide depuis ce départ</translation>
    </message>
</context>
<context>
    <name>astrodrift::FlightLogWindow</name>
    <message>
        <source>Flight log – Astrodrift</source>
        <translation>Journal de vol – Astrodrift</translation>
    </message>
    <message>
        <source>Flight log</source>
        <translation>Journal de vol</translation>
    </message>
    <message>
        <source>Every second of the flight as data: the table, two plots, and the table saved as CSV or copied. Esc closes the window.</source>
        <translation>Chaque seconde du vol en données&#xa0;: le tableau, deux graphiques, et le tableau enregistré en CSV ou copié. Échap ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Flight log table</source>
        <translation>Tableau du journal de vol</translation>
    </message>
    <message>
        <source>One row per second of the flight, from 0 to now; the engine column and the events are for the second that starts in that row</source>
        <translation>Une ligne par seconde de vol, de 0 à maintenant&#xa0;; la colonne moteur et les événements portent sur la seconde qui commence à cette ligne</translation>
    </message>
    <message>
        <source>Speed and fuel against time</source>
        <translation>Vitesse et carburant en fonction du temps</translation>
    </message>
    <message>
        <source>Velocity diagram</source>
        <translation>Diagramme des vitesses</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the table, tab-separated, for pasting into a spreadsheet</source>
        <translation>Copie le tableau, séparé par des tabulations, pour le coller dans un tableur</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Saves the table as a file of comma-separated values</source>
        <translation>Enregistre le tableau dans un fichier de valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>that is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>The flight log was not saved to %1 (%2), and any file there before is unchanged.</source>
        <translation>Le journal de vol n’a pas été enregistré dans %1 (%2), et le fichier qui s’y trouvait est inchangé.</translation>
    </message>
    <message>
        <source>The flight log was not saved (%1), and any file there before is unchanged.</source>
        <translation>Le journal de vol n’a pas été enregistré (%1), et le fichier qui s’y trouvait est inchangé.</translation>
    </message>
    <message>
        <source>Save the flight log as CSV</source>
        <translation>Enregistrer le journal de vol en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Flight log not saved</source>
        <translation>Journal de vol non enregistré</translation>
    </message>
    <message>
        <source>that is not an ordinary file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>CSV for a spreadsheet with decimal commas, fields split by semicolons (*.csv)</source>
        <translation>CSV pour tableur avec virgule décimale, champs séparés par des points-virgules (*.csv)</translation>
    </message>
    <message>
        <source>Plain CSV with decimal points, fields split by commas (*.csv)</source>
        <translation>CSV simple avec point décimal, champs séparés par des virgules (*.csv)</translation>
    </message>
</context>
<context>
    <name>astrodrift::Form1</name>
    <message>
        <source>Velocity:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Fuel:</source>
        <translation>Carbur.&#xa0;:</translation>
    </message>
    <message>
        <source>Speed and direction of travel, updated after every move</source>
        <translation>Norme et direction du vecteur vitesse, mises à jour après chaque coup</translation>
    </message>
    <message>
        <source>Simulated seconds flown so far</source>
        <translation>Secondes simulées écoulées depuis le départ</translation>
    </message>
    <message>
        <source>Units of fuel left; each thrust move uses one</source>
        <translation>Unités de carburant restantes&#xa0;; chaque coup moteur allumé en consomme une</translation>
    </message>
    <message>
        <source>Turn counter-clockwise</source>
        <translation>Tourner dans le sens antihoraire</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Turn clockwise</source>
        <translation>Tourner dans le sens horaire</translation>
    </message>
    <message>
        <source>Zero m/s/s</source>
        <translation>Zéro m/s²</translation>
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
        <translation>Le vaisseau a touché un rocher&#xa0;; les boutons de vol sont désactivés</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>An Educational, Game Experience in Vector Addition of Velocity and Acceleration in a Frictionless, 2-D Space.</source>
        <translation>Un jeu éducatif sur l’addition vectorielle de la vitesse et de l’accélération, dans un espace 2D sans frottement.</translation>
    </message>
    <message>
        <source>Vector sum diagram</source>
        <translation>Schéma de la somme vectorielle</translation>
    </message>
    <message>
        <source>Diagram: two velocity arrows placed head to tail and their vector sum</source>
        <translation>Schéma&#xa0;: deux vecteurs vitesse mis bout à bout et leur somme vectorielle</translation>
    </message>
    <message>
        <source>Astrodrift Version 1.1</source>
        <translation>Astrodrift version 1.1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d’aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Instructor info</source>
        <translation>Enseignants</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Race complete</source>
        <translation>Course terminée</translation>
    </message>
    <message>
        <source>Race result</source>
        <translation>Résultat de la course</translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation>Ton nom&#xa0;:</translation>
    </message>
    <message>
        <source>Type your name and press Enter or OK to get your score code</source>
        <translation>Tape ton nom et appuie sur Entrée ou OK pour obtenir ton code de score</translation>
    </message>
    <message>
        <source>Your Code is: </source>
        <translation>Ton code&#xa0;: </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Velocity: %1 m/s at %2°</source>
        <translation>Vitesse&#xa0;: %1 m/s à %2°</translation>
    </message>
    <message>
        <source>Time: %1s</source>
        <translation>Temps&#xa0;: %1 s</translation>
    </message>
    <message>
        <source>Fuel: %1</source>
        <translation>Carbur.&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your Code is: (no score key is installed)</source>
        <translation>Ton code&#xa0;: (aucune clé n’est installée)</translation>
    </message>
    <message>
        <source>Down arrow or S</source>
        <translation>Flèche bas ou S</translation>
    </message>
    <message>
        <source>Up arrow or W</source>
        <translation>Flèche haut ou W</translation>
    </message>
    <message>
        <source>Right arrow or D</source>
        <translation>Flèche droite ou D</translation>
    </message>
    <message>
        <source>Left arrow or A</source>
        <translation>Flèche gauche ou A</translation>
    </message>
    <message>
        <source>Engine on for one second (%1)</source>
        <translation>Moteur allumé pendant une seconde (%1)</translation>
    </message>
    <message>
        <source>Engine off for one second (%1)</source>
        <translation>Moteur éteint pendant une seconde (%1)</translation>
    </message>
    <message>
        <source>Turn 15° clockwise (%1)</source>
        <translation>Tourner de 15° dans le sens horaire (%1)</translation>
    </message>
    <message>
        <source>Turn 15° counter-clockwise (%1)</source>
        <translation>Tourner de 15° dans le sens antihoraire (%1)</translation>
    </message>
    <message>
        <source>Type a heading from 0 to 359; Enter or Esc returns to the flight keys</source>
        <translation>Tape une orientation de 0 à 359&#xa0;; Entrée ou Échap ramène aux touches de vol</translation>
    </message>
    <message>
        <source>Start flying (Enter)</source>
        <translation>Décoller (Entrée)</translation>
    </message>
    <message>
        <source>Make your score code (Enter)</source>
        <translation>Obtenir ton code de score (Entrée)</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>End the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Turns the ship 15 degrees to the left; takes no time and no fuel</source>
        <translation>Fait tourner le vaisseau de 15 degrés vers la gauche&#xa0;; ne prend ni temps ni carburant</translation>
    </message>
    <message>
        <source>The ship&apos;s heading in degrees clockwise from up; type 0 to 359, then Enter or Esc to return to the flight keys</source>
        <translation>Orientation du vaisseau en degrés, comptés dans le sens horaire depuis le haut&#xa0;; tape une valeur de 0 à 359, puis Entrée ou Échap pour revenir aux touches de vol</translation>
    </message>
    <message>
        <source>Turns the ship 15 degrees to the right; takes no time and no fuel</source>
        <translation>Fait tourner le vaisseau de 15 degrés vers la droite&#xa0;; ne prend ni temps ni carburant</translation>
    </message>
    <message>
        <source>Ctrl+R reads out velocity, time, fuel, heading and beams left</source>
        <translation>Ctrl+R lit la vitesse, le temps, le carburant, l’orientation et les faisceaux restants</translation>
    </message>
    <message>
        <source>Flight log…</source>
        <translation>Journal de vol…</translation>
    </message>
    <message>
        <source>The course and the flight; Ctrl+L or the context menu opens the flight log, and once the flight has ended Ctrl+D shows a fast flight from this start</source>
        <translation>Le parcours et le vol&#xa0;; Ctrl+L ou le menu contextuel ouvre le journal de vol, et une fois le vol terminé, Ctrl+D montre un vol rapide depuis ce départ</translation>
    </message>
    <message>
        <source>Ctrl+H goes to the heading box from anywhere in the window</source>
        <translation>Ctrl+H mène au champ d’orientation depuis n’importe où dans la fenêtre</translation>
    </message>
    <message>
        <source>Engine off for one second</source>
        <translation>Moteur coupé une seconde</translation>
    </message>
    <message>
        <source>Engine on for one second</source>
        <translation>Moteur allumé une seconde</translation>
    </message>
</context>
<context>
    <name>astrodrift::Languages</name>
    <message>
        <source>Speak &lt;language&gt; (de, es, fr or en) instead of the system&apos;s language.</source>
        <translation>Utiliser la langue &lt;langue&gt; (de, es, fr ou en) au lieu de celle du système.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>langue</translation>
    </message>
</context>
<context>
    <name>astrodrift::LogTableModel</name>
    <message>
        <source>Time
(s)</source>
        <translation>Temps
(s)</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>Temps en secondes</translation>
    </message>
    <message>
        <source>x
(m)</source>
        <translation>x
(m)</translation>
    </message>
    <message>
        <source>Position x in metres</source>
        <translation>Position x en mètres</translation>
    </message>
    <message>
        <source>y
(m)</source>
        <translation>y
(m)</translation>
    </message>
    <message>
        <source>Position y in metres, downward</source>
        <translation>Position y en mètres, vers le bas</translation>
    </message>
    <message>
        <source>vx
(m/s)</source>
        <translation>vx
(m/s)</translation>
    </message>
    <message>
        <source>Velocity x in metres per second</source>
        <translation>Vitesse x en mètres par seconde</translation>
    </message>
    <message>
        <source>vy
(m/s)</source>
        <translation>vy
(m/s)</translation>
    </message>
    <message>
        <source>Velocity y in metres per second, downward</source>
        <translation>Vitesse y en mètres par seconde, vers le bas</translation>
    </message>
    <message>
        <source>Speed
(m/s)</source>
        <translation>Vitesse
(m/s)</translation>
    </message>
    <message>
        <source>Speed in metres per second</source>
        <translation>Norme de la vitesse en mètres par seconde</translation>
    </message>
    <message>
        <source>Direction
(°)</source>
        <translation>Direction
(°)</translation>
    </message>
    <message>
        <source>Direction of travel in degrees</source>
        <translation>Direction du mouvement en degrés</translation>
    </message>
    <message>
        <source>Heading
(°)</source>
        <translation>Orient.
(°)</translation>
    </message>
    <message>
        <source>Heading in degrees</source>
        <translation>Orientation en degrés</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Engine on or off during this second</source>
        <translation>Moteur allumé ou éteint pendant cette seconde</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Fuel left in units</source>
        <translation>Carburant restant en unités</translation>
    </message>
    <message>
        <source>Beams
broken</source>
        <translation>Faisceaux
brisés</translation>
    </message>
    <message>
        <source>Beams broken so far</source>
        <translation>Faisceaux brisés jusqu’ici</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>What happened in this second</source>
        <translation>Ce qui s’est passé pendant cette seconde</translation>
    </message>
    <message>
        <source>on</source>
        <translation>allumé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>éteint</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A turn-based game about velocity and acceleration as vectors.</source>
        <translation>Un jeu au tour par tour sur la vitesse et l’accélération en tant que vecteurs.</translation>
    </message>
    <message>
        <source>no display to open the game window on (DISPLAY and WAYLAND_DISPLAY are not set)</source>
        <translation>aucun écran où ouvrir la fenêtre du jeu (DISPLAY et WAYLAND_DISPLAY ne sont pas définies)</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
</context>
</TS>
