<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>Diagrammi</name>
    <message>
        <source>I diagrammi si calcolano solo per un numero intero di fessure: %1 non lo è</source>
        <translation>Die Diagramme brauchen eine ganze Zahl von Schlitzen: %1 ist keine</translation>
    </message>
    <message>
        <source>con ±%1 mm il ROS resta sotto %2 nel 95% dei casi</source>
        <translation>bei ±%1 mm bleibt das SWR in 95 % der Fälle unter %2</translation>
    </message>
</context>
<context>
    <name>Dima</name>
    <message>
        <source>Nessuna posizione delle fessure fino a 70 mm dà 50 ohm per questa disposizione: %1</source>
        <translation>Keine Schlitzlage bis 70 mm ergibt 50 Ohm für diese Anordnung: %1</translation>
    </message>
    <message>
        <source>lanciatore</source>
        <translation>Einkopplung</translation>
    </message>
    <message>
        <source>vite 1</source>
        <translation>Schraube 1</translation>
    </message>
    <message>
        <source>vite 2</source>
        <translation>Schraube 2</translation>
    </message>
    <message>
        <source>fessura %1</source>
        <translation>Schlitz %1</translation>
    </message>
    <message>
        <source>La dima si disegna solo per un numero intero di fessure: %1 non lo è</source>
        <translation>Die Schablone braucht eine ganze Zahl von Schlitzen: %1 ist keine</translation>
    </message>
    <message>
        <source>La lunghezza della guida deve essere un numero maggiore di 0 e fino a %1 mm (20 m)</source>
        <translation>Die Hohlleiterlänge muss eine Zahl über 0 und bis %1 mm (20 m) sein</translation>
    </message>
    <message>
        <source>Lo spessore della parete deve essere un numero maggiore di 0 e non oltre la larghezza della guida (%1 mm)</source>
        <translation>Die Wandstärke muss eine Zahl über 0 und höchstens die Hohlleiterbreite (%1 mm) sein</translation>
    </message>
    <message>
        <source>La dima si disegna per guide fino a 20 m: queste %1 fessure ne chiedono %2 m</source>
        <translation>Die Schablone gilt für Hohlleiter bis 20 m: diese %1 Schlitze brauchen %2 m</translation>
    </message>
    <message>
        <source>Le fessure e il lanciatore non entrano in %1 mm di guida: si sovrapporrebbero; servono almeno %2 mm</source>
        <translation>Schlitze und Einkopplung passen nicht in %1 mm Hohlleiter: sie würden sich überlappen; nötig sind mindestens %2 mm</translation>
    </message>
    <message>
        <source>%1 fessure per faccia, %2 in tutto</source>
        <translation>%1 Schlitze je Seite, %2 insgesamt</translation>
    </message>
    <message>
        <source>%1 fessure</source>
        <translation>%1 Schlitze</translation>
    </message>
    <message>
        <source>I bordi esterni della dima vanno sui bordi esterni della guida</source>
        <translation>Die Außenkanten der Schablone liegen auf den Außenkanten des Hohlleiters</translation>
    </message>
    <message>
        <source>La dima va allineata sull'asse della guida: la linea centrale sull'asse della faccia</source>
        <translation>Die Schablone auf die Hohlleiterachse ausrichten: die Mittellinie auf die Achse der Seite</translation>
    </message>
    <message>
        <source>La Fessura 1 è la più vicina al bordo superiore: è la fessura che la finestra principale misura come "ultima fessura" (Distanza asse ultima fessura/bordo superiore guida).</source>
        <translation>Schlitz 1 liegt der Oberkante am nächsten: das Hauptfenster misst ihn als „letzten Schlitz“ (Achse letzter Schlitz bis Oberkante Hohlleiter).</translation>
    </message>
    <message>
        <source>Fessure sulle due facce: %1; la faccia posteriore si fora negli stessi punti e la sua dima è speculare.</source>
        <translation>Schlitze auf beiden Seiten: %1; die Rückseite wird an denselben Stellen gebohrt, ihre Schablone ist gespiegelt.</translation>
    </message>
    <message>
        <source>Una sola striscia lunga quanto la guida, %1 mm: il bordo superiore e il bordo inferiore della dima vanno sulle estremità della guida.</source>
        <translation>Ein Streifen so lang wie der Hohlleiter, %1 mm: Ober- und Unterkante der Schablone liegen auf den Enden des Hohlleiters.</translation>
    </message>
    <message>
        <source>Senza la lunghezza della guida le dime sono due: quella delle fessure si allinea dal bordo superiore della guida, quella del lanciatore e delle viti dal bordo inferiore. Il pezzo di guida più corto che le contiene è di %1 mm.</source>
        <translation>Ohne Hohlleiterlänge gibt es zwei Schablonen: die der Schlitze wird von der Oberkante des Hohlleiters ausgerichtet, die der Einkopplung und der Schrauben von der Unterkante. Das kürzeste Stück Hohlleiter, das beide aufnimmt, ist %1 mm lang.</translation>
    </message>
    <message>
        <source>Il progetto non dà il diametro delle viti di taratura: la dima ne segna solo l'asse, con una croce in un cerchio di %1 mm.</source>
        <translation>Der Entwurf nennt keinen Durchmesser der Abstimmschrauben: die Schablone markiert nur ihre Achse, mit einem Kreuz in einem Kreis von %1 mm.</translation>
    </message>
    <message>
        <source>Striscia, faccia anteriore</source>
        <translation>Streifen, Vorderseite</translation>
    </message>
    <message>
        <source>Striscia</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Striscia, faccia posteriore (speculare)</source>
        <translation>Streifen, Rückseite (gespiegelt)</translation>
    </message>
    <message>
        <source>Fessure, faccia anteriore</source>
        <translation>Schlitze, Vorderseite</translation>
    </message>
    <message>
        <source>Fessure</source>
        <translation>Schlitze</translation>
    </message>
    <message>
        <source>Fessure, faccia posteriore (speculare)</source>
        <translation>Schlitze, Rückseite (gespiegelt)</translation>
    </message>
    <message>
        <source>Lanciatore e viti di taratura</source>
        <translation>Einkopplung und Abstimmschrauben</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Il File %1 esiste e non contiene un progetto: il File non è stato salvato (--overwrite lo scrive comunque sui suoi primi 100 byte)</source>
        <translation>Die Datei %1 existiert und enthält keinen Entwurf: die Datei wurde nicht gespeichert (--overwrite schreibt trotzdem über ihre ersten 100 Byte)</translation>
    </message>
    <message>
        <source>Il percorso %1 contiene byte che non formano un testo UTF-8 valido: il file non è stato usato</source>
        <translation>Der Pfad %1 enthält Bytes, die keinen gültigen UTF-8-Text bilden: die Datei wurde nicht verwendet</translation>
    </message>
    <message>
        <source>il file è lungo %1 byte, meno dei %2 di un file di dati</source>
        <translation>die Datei ist %1 Byte lang, weniger als die %2 einer Datendatei</translation>
    </message>
    <message>
        <source>Impossibile salvare il file %1: %2</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Il file %1 non è un file di dati valido: %2</source>
        <translation>Die Datei %1 ist keine gültige Datendatei: %2</translation>
    </message>
    <message>
        <source>la posizione "%1" non è nella lista</source>
        <translation>die Position „%1“ steht nicht in der Liste</translation>
    </message>
    <message>
        <source>Il File %1 è un collegamento a %2, fuori dalla cartella %3: il File non è stato salvato</source>
        <translation>Die Datei %1 ist eine Verknüpfung auf %2, außerhalb des Ordners %3: die Datei wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Il File %1 esiste e non contiene un progetto: scrivere il progetto sui suoi primi 100 byte?</source>
        <translation>Die Datei %1 existiert und enthält keinen Entwurf: den Entwurf über ihre ersten 100 Byte schreiben?</translation>
    </message>
    <message>
        <source>Il file %1 non esiste</source>
        <translation>Die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 è una cartella, non un file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 è un file di sistema (una pipe, un dispositivo o un socket), non un file di dati</source>
        <translation>%1 ist eine Systemdatei (eine Pipe, ein Gerät oder ein Socket), keine Datendatei</translation>
    </message>
    <message>
        <source>%1 è un collegamento che rimanda a se stesso</source>
        <translation>%1 ist eine Verknüpfung, die auf sich selbst zeigt</translation>
    </message>
    <message>
        <source>%1 è un collegamento a un file che non esiste</source>
        <translation>%1 ist eine Verknüpfung auf eine Datei, die nicht existiert</translation>
    </message>
    <message>
        <source>Impossibile raggiungere il file %1</source>
        <translation>Die Datei %1 ist nicht erreichbar</translation>
    </message>
    <message>
        <source>Il nome del file %1 è troppo lungo per il file system (%2 caratteri)</source>
        <translation>Der Dateiname %1 ist zu lang für das Dateisystem (%2 Zeichen)</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: il file è stato cambiato da un altro programma durante il salvataggio</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: ein anderes Programm hat sie während des Speicherns geändert</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: la cartella %2 non esiste</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: der Ordner %2 existiert nicht</translation>
    </message>
    <message>
        <source>Il file %1 è di sola lettura</source>
        <translation>Die Datei %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>il carattere %1 non esiste nel set di caratteri Windows-1252</source>
        <translation>das Zeichen %1 gibt es im Zeichensatz Windows-1252 nicht</translation>
    </message>
    <message>
        <source>i testi occupano %1 byte, oltre il limite di %2</source>
        <translation>die Texte belegen %1 Byte, über der Grenze von %2</translation>
    </message>
    <message>
        <source>la lunghezza del campo %1 supera la fine del record</source>
        <translation>die Länge des Feldes %1 reicht über das Ende des Datensatzes</translation>
    </message>
    <message>
        <source>il campo %1 (%2 byte) supera la fine del record</source>
        <translation>das Feld %1 (%2 Byte) reicht über das Ende des Datensatzes</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Il file di configurazione %1 non è valido: %2</source>
        <translation>Die Konfigurationsdatei %1 ist ungültig: %2</translation>
    </message>
    <message>
        <source>Impossibile salvare la cartella di lavoro nel file %1: %2</source>
        <translation>Der Arbeitsordner kann nicht in der Datei %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>mm (Per adattare impedenza a 50 om)</source>
        <translation>mm (zur Anpassung an 50 Ohm)</translation>
    </message>
    <message>
        <source>QUINDRA // Antenna a fessure calcolo e dimensionamento per Guida rettangolare</source>
        <translation>QUINDRA // Schlitzantenne: Berechnung und Maße für Rechteckhohlleiter</translation>
    </message>
    <message>
        <source>Versione del Software non definitiva e in fase di perfezionamento  -  Vers.</source>
        <translation>Vorläufige Version der Software, wird noch verbessert  -  Vers.</translation>
    </message>
    <message>
        <source>Inserimento Dati</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Seleziona Tipo Guida Rettangolare</source>
        <translation>Rechteckhohlleiter wählen</translation>
    </message>
    <message>
        <source>Selezionare il tipo di Guida Rettangolare - Verranno preimpostate le misure della Guida</source>
        <translation>Typ des Rechteckhohlleiters wählen - seine Maße werden eingetragen</translation>
    </message>
    <message>
        <source>Frequenza</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Inserire la Frequenza in "GHz" </source>
        <translation>Frequenz in „GHz“ eingeben</translation>
    </message>
    <message>
        <source>Larghezza Guida</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Inserire Larghezza della guida in "mm" </source>
        <translation>Innere Breite des Hohlleiters in „mm“ eingeben</translation>
    </message>
    <message>
        <source>Altezza Guida</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Inserire Altezza della guida in "mm" </source>
        <translation>Innere Höhe des Hohlleiters in „mm“ eingeben</translation>
    </message>
    <message>
        <source>N° Fessure</source>
        <translation>Schlitze</translation>
    </message>
    <message>
        <source>Selezionare o impostare il numero di fessure</source>
        <translation>Anzahl der Schlitze wählen oder eingeben</translation>
    </message>
    <message>
        <source>Area Pulsanti di Comando</source>
        <translation>Befehlsschaltflächen</translation>
    </message>
    <message>
        <source>Esegui Calcolo </source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Premere per Eseguire il Calcolo</source>
        <translation>Drücken, um zu berechnen</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Premere per eseguire la Stampa Immagine della Finestra Attiva</source>
        <translation>Drücken, um ein Bild des aktiven Fensters zu drucken</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Premere per chiudere applicazione</source>
        <translation>Drücken, um das Programm zu schließen</translation>
    </message>
    <message>
        <source>Distanza asse fessura/guida in mm</source>
        <translation>Schlitzversatz zur Achse in mm</translation>
    </message>
    <message>
        <source>mm Diametro Fessura</source>
        <translation>mm Schlitzbreite</translation>
    </message>
    <message>
        <source>mm (Dato puramente teorico per adattare impedenza a 50 om)</source>
        <translation>mm (rein theoretischer Wert zur Anpassung an 50 Ohm)</translation>
    </message>
    <message>
        <source>QUINDRA - Software di Zorvak  su formule di Melquin - Ver.  </source>
        <translation>QUINDRA - Software von Zorvak nach Formeln von Melquin - Ver. </translation>
    </message>
    <message>
        <source>Inserire Nome del File da Salvare :</source>
        <translation>Name der zu speichernden Datei eingeben:</translation>
    </message>
    <message>
        <source>Nome del File non valido - Il nome non può contenere "/", "\" o caratteri di controllo né cominciare con "." (un File nascosto, che Apri File non mostra): il File non è stato salvato</source>
        <translation>Ungültiger Dateiname - der Name darf weder „/“, „\“ oder Steuerzeichen enthalten noch mit „.“ beginnen (eine versteckte Datei, die Datei öffnen nicht zeigt): die Datei wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Il numero di fessure %1 non è tra quelli della lista N° Fessure (da 2 a 24, di 2 in 2): il File conserva solo una voce della lista e verrà salvato senza il numero di fessure</source>
        <translation>Die Schlitzzahl %1 steht nicht in der Liste Schlitze (2 bis 24, in Zweierschritten): die Datei speichert nur einen Listeneintrag und wird ohne die Schlitzzahl gespeichert</translation>
    </message>
    <message>
        <source> - La Cartella di Lavoro non è disponibile: i File verranno salvati nella cartella %1</source>
        <translation> - Der Arbeitsordner ist nicht verfügbar: Dateien werden im Ordner %1 gespeichert</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Strumenti</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Personalizza</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Apri File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Elimina File</source>
        <translation>Datei &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Salva Impostazioni</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Fine</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;File Dati Salvati</source>
        <translation>&amp;Gespeicherte Dateien</translation>
    </message>
    <message>
        <source>&amp;Dima di Foratura</source>
        <translation>&amp;Bohrschablone</translation>
    </message>
    <message>
        <source>Dia&amp;grammi</source>
        <translation>Dia&amp;gramme</translation>
    </message>
    <message>
        <source>&amp;Cartella di Lavoro</source>
        <translation>&amp;Arbeitsordner</translation>
    </message>
    <message>
        <source>&amp;Informazioni su Prodotto</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Premere per Aprire un File</source>
        <translation>Drücken, um eine Datei zu öffnen</translation>
    </message>
    <message>
        <source>Salva Impostazioni</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Calcolo Slot</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Premere il Bottone per Calcolo e Dimensionamento SLOT</source>
        <translation>Schaltfläche drücken, um die Schlitze zu berechnen und zu bemessen</translation>
    </message>
    <message>
        <source>La Cartella di Lavoro registrata "%1" non è un percorso completo</source>
        <translation>Der gespeicherte Arbeitsordner „%1“ ist kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>Attenzione: </source>
        <translation>Achtung: </translation>
    </message>
    <message>
        <source>Avviso</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>Lingua</name>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Impossibile leggere le traduzioni %1</source>
        <translation>Die Übersetzungen %1 können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Impossibile leggere le traduzioni di Qt %1 in %2</source>
        <translation>Die Qt-Übersetzungen %1 in %2 können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>Progetto</name>
    <message>
        <source>a %1 GHz la guida non è più monomodo: sopra %2 GHz si propaga anche il modo %3, e il progetto non vale più</source>
        <translation>bei %1 GHz ist der Hohlleiter nicht mehr einmodig: über %2 GHz breitet sich auch der Mode %3 aus, und der Entwurf gilt nicht mehr</translation>
    </message>
    <message>
        <source>a %1 GHz la guida lavora vicino al taglio (%2 GHz): sotto %3 GHz la lunghezza d'onda in guida cresce rapidamente e le perdite sono alte</source>
        <translation>bei %1 GHz arbeitet der Hohlleiter nahe der Grenzfrequenz (%2 GHz): unter %3 GHz wächst die Hohlleiterwellenlänge rasch und die Verluste sind hoch</translation>
    </message>
    <message>
        <source>%1 GHz è fuori dalla banda della guida %2 (%3 GHz)</source>
        <translation>%1 GHz liegt außerhalb des Bandes des Hohlleiters %2 (%3 GHz)</translation>
    </message>
    <message>
        <source>%1 GHz è nella banda della guida %2 (%3 GHz)</source>
        <translation>%1 GHz liegt im Band des Hohlleiters %2 (%3 GHz)</translation>
    </message>
    <message>
        <source>Dati Errati Fessure da un solo lato - Calcolato %1 Impostato %2</source>
        <translation>Falsche Daten, Schlitze auf einer Seite - berechnet %1, eingestellt %2</translation>
    </message>
    <message>
        <source>Dati Errati Fessure su due lati - Calcolato %1 Impostato %2</source>
        <translation>Falsche Daten, Schlitze auf beiden Seiten - berechnet %1, eingestellt %2</translation>
    </message>
    <message>
        <source>Dati Errati o Mancanti per il campo Frequenza</source>
        <translation>Falsche oder fehlende Angabe im Feld Frequenz</translation>
    </message>
    <message>
        <source>Dati Errati o Mancanti per il campo Larghezza Guida</source>
        <translation>Falsche oder fehlende Angabe im Feld Hohlleiterbreite</translation>
    </message>
    <message>
        <source>Dati Errati o Mancanti per il campo Altezza Guida</source>
        <translation>Falsche oder fehlende Angabe im Feld Hohlleiterhöhe</translation>
    </message>
    <message>
        <source>Dati Errati o Mancanti per il campo N° Fessure</source>
        <translation>Falsche oder fehlende Angabe im Feld Anzahl Schlitze</translation>
    </message>
    <message>
        <source>Dati Errati per il campo Frequenza - La Frequenza deve superare la frequenza di taglio della Guida (%1 GHz)</source>
        <translation>Falsche Angabe im Feld Frequenz - die Frequenz muss über der Grenzfrequenz des Hohlleiters liegen (%1 GHz)</translation>
    </message>
    <message>
        <source>Dati Errati - I dati inseriti portano a valori fuori dai limiti di calcolo</source>
        <translation>Falsche Daten - die eingegebenen Werte führen zu Ergebnissen außerhalb der Rechengrenzen</translation>
    </message>
</context>
<context>
    <name>Risultati</name>
    <message>
        <source>Lunghezza d'onda nel vuoto </source>
        <translation>Freiraumwellenlänge</translation>
    </message>
    <message>
        <source>Lunghezza d'onda in guida</source>
        <translation>Hohlleiterwellenlänge</translation>
    </message>
    <message>
        <source>Ampiezza del lobo nel piano verticale</source>
        <translation>Keulenbreite in der Vertikalebene</translation>
    </message>
    <message>
        <source>gradi</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Guadagno dell'antenna</source>
        <translation>Antennengewinn</translation>
    </message>
    <message>
        <source>Se le fessure stanno da una parte soltanto</source>
        <translation>Schlitze nur auf einer Seite</translation>
    </message>
    <message>
        <source>Se le fessure stanno dalle due parti della guida</source>
        <translation>Schlitze auf beiden Seiten</translation>
    </message>
    <message>
        <source>Diametro fessura in -  mm    </source>
        <translation>Schlitzbreite in mm</translation>
    </message>
    <message>
        <source>Altezza fessura in  -  mm</source>
        <translation>Schlitzlänge in mm</translation>
    </message>
    <message>
        <source>Interasse fra fessure in  -  mm</source>
        <translation>Schlitzabstand in mm</translation>
    </message>
    <message>
        <source>Con una fessura</source>
        <translation>Mit einem Schlitz</translation>
    </message>
    <message>
        <source>Distanza asse ultima fessura/bordo superiore guida</source>
        <translation>Achse letzter Schlitz bis Oberkante</translation>
    </message>
    <message>
        <source>Distanza asse lanciatore/bordo inferiore guida in  mm</source>
        <translation>Achse Einkopplung bis Unterkante in mm</translation>
    </message>
    <message>
        <source>Distanza asse lanciatore/asse prima vite taratura in  mm</source>
        <translation>Achse Einkopplung bis 1. Abstimmschraube in mm</translation>
    </message>
    <message>
        <source>Distanza asse/asse viti taratura in mm</source>
        <translation>Abstand der Abstimmschrauben in mm</translation>
    </message>
    <message>
        <source>Lunghezza Lanciatore in   mm</source>
        <translation>Länge der Einkopplung in mm</translation>
    </message>
    <message>
        <source>Diametro Lanciatore in  mm</source>
        <translation>Durchmesser der Einkopplung in mm</translation>
    </message>
</context>
<context>
    <name>Simulazione</name>
    <message>
        <source>La profondità delle viti di taratura deve essere un numero da 0 a meno dell'altezza della guida (%1 mm)</source>
        <translation>Die Tiefe der Abstimmschrauben muss eine Zahl von 0 bis unter der Hohlleiterhöhe (%1 mm) sein</translation>
    </message>
    <message>
        <source>la potenza irradiata è %1 volte quella accettata (fuori da 0.85 - 1.2)</source>
        <translation>die abgestrahlte Leistung ist das %1-Fache der aufgenommenen (außerhalb 0.85 - 1.2)</translation>
    </message>
    <message>
        <source>il fascio punta a %1° dalla normale (oltre 10°)</source>
        <translation>die Keule zeigt %1° von der Normalen weg (mehr als 10°)</translation>
    </message>
    <message>
        <source>la direttività, %1 dBi, è più di 3 dB sotto il guadagno del programma (%2 dB): il fascio non si è formato</source>
        <translation>die Richtwirkung, %1 dBi, liegt mehr als 3 dB unter dem Gewinn des Programms (%2 dB): die Keule hat sich nicht gebildet</translation>
    </message>
    <message>
        <source>l'energia del campo si è fermata a %1 dB, senza scendere a -40 dB</source>
        <translation>die Feldenergie blieb bei %1 dB stehen, ohne auf -40 dB zu fallen</translation>
    </message>
    <message>
        <source>la simulazione non ha detto a che energia si è fermata</source>
        <translation>die Simulation hat nicht gemeldet, bei welcher Energie sie aufhörte</translation>
    </message>
    <message>
        <source>sonda coassiale in %1 mm di guida chiusa</source>
        <translation>Koaxialsonde in %1 mm geschlossenem Hohlleiter</translation>
    </message>
    <message>
        <source>porta TE10 nella guida</source>
        <translation>TE10-Port im Hohlleiter</translation>
    </message>
    <message>
        <source>circa %1 s</source>
        <translation>etwa %1 s</translation>
    </message>
    <message>
        <source>circa %1 min %2 s</source>
        <translation>etwa %1 min %2 s</translation>
    </message>
    <message>
        <source>circa %1 min</source>
        <translation>etwa %1 min</translation>
    </message>
    <message>
        <source>(differenza %1 dB dalla direttività)</source>
        <translation>(%1 dB Abstand zur Richtwirkung)</translation>
    </message>
    <message>
        <source>(differenza %1°)</source>
        <translation>(Differenz %1°)</translation>
    </message>
    <message>
        <source>energia %1 dB (si ferma a %2 dB), passo %3, %4 milioni di celle al secondo</source>
        <translation>Energie %1 dB (Ende bei %2 dB), Schritt %3, %4 Millionen Zellen pro Sekunde</translation>
    </message>
    <message>
        <source>, %1 alla fine</source>
        <translation>, noch %1</translation>
    </message>
    <message>
        <source>Simulazione interrotta: nessun risultato in %1</source>
        <translation>Simulation abgebrochen: keine Ergebnisse in %1</translation>
    </message>
    <message>
        <source>Modello scritto in %1</source>
        <translation>Modell geschrieben nach %1</translation>
    </message>
    <message>
        <source>risultato sospetto: %1</source>
        <translation>verdächtiges Ergebnis: %1</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Nessun risultato della simulazione in %1</source>
        <translation>Keine Simulationsergebnisse in %1</translation>
    </message>
    <message>
        <source>Il File %1 non contiene risultati leggibili</source>
        <translation>Die Datei %1 enthält keine lesbaren Ergebnisse</translation>
    </message>
    <message>
        <source>Il simulatore openEMS non è installato: %1</source>
        <translation>Der Simulator openEMS ist nicht installiert: %1</translation>
    </message>
    <message>
        <source>La simulazione non è riuscita:</source>
        <translation>Die Simulation ist fehlgeschlagen:</translation>
    </message>
    <message>
        <source>La simulazione è finita senza scrivere i suoi risultati:</source>
        <translation>Die Simulation endete, ohne ihre Ergebnisse zu schreiben:</translation>
    </message>
    <message>
        <source>Alimentazione</source>
        <translation>Speisung</translation>
    </message>
    <message>
        <source>Spessore delle pareti in mm</source>
        <translation>Wandstärke in mm</translation>
    </message>
    <message>
        <source>Viti di taratura affondate in mm</source>
        <translation>Abstimmschrauben eingedreht in mm</translation>
    </message>
    <message>
        <source>S11 alla frequenza di progetto in dB</source>
        <translation>S11 bei der Entwurfsfrequenz in dB</translation>
    </message>
    <message>
        <source>ROS alla frequenza di progetto</source>
        <translation>SWR bei der Entwurfsfrequenz</translation>
    </message>
    <message>
        <source>Direttività in dBi</source>
        <translation>Richtwirkung in dBi</translation>
    </message>
    <message>
        <source>Guadagno realizzato in dBi</source>
        <translation>Realisierter Gewinn in dBi</translation>
    </message>
    <message>
        <source>Guadagno del programma in dB</source>
        <translation>Gewinn des Programms in dB</translation>
    </message>
    <message>
        <source>Ampiezza del lobo -3 dB in gradi</source>
        <translation>Keulenbreite bei -3 dB in Grad</translation>
    </message>
    <message>
        <source>Ampiezza del lobo del programma in gradi</source>
        <translation>Keulenbreite des Programms in Grad</translation>
    </message>
    <message>
        <source>Primo lobo laterale in dB</source>
        <translation>Erste Nebenkeule in dB</translation>
    </message>
    <message>
        <source>Direzione del fascio in gradi</source>
        <translation>Keulenrichtung in Grad</translation>
    </message>
    <message>
        <source>Potenza irradiata su potenza accettata</source>
        <translation>Abgestrahlte durch aufgenommene Leistung</translation>
    </message>
    <message>
        <source>Controlli	superati</source>
        <translation>Prüfungen	bestanden</translation>
    </message>
    <message>
        <source>risultato sospetto</source>
        <translation>verdächtiges Ergebnis</translation>
    </message>
</context>
<context>
    <name>Tabella</name>
    <message>
        <source>Fessure, dal bordo superiore della guida
n.	asse mm	asse in	estremo superiore mm	estremo superiore in	estremo inferiore mm	estremo inferiore in	lato	distanza dall'asse mm	distanza dall'asse in</source>
        <translation>Schlitze, ab der Oberkante des Hohlleiters
Nr.	Achse mm	Achse in	oberes Ende mm	oberes Ende in	unteres Ende mm	unteres Ende in	Seite	Abstand zur Achse mm	Abstand zur Achse in</translation>
    </message>
    <message>
        <source>destra</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>sinistra</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Lanciatore e viti, dal bordo inferiore della guida
foro	asse mm	asse in</source>
        <translation>Einkopplung und Schrauben, ab der Unterkante des Hohlleiters
Bohrung	Achse mm	Achse in</translation>
    </message>
</context>
<context>
    <name>Tolleranze</name>
    <message>
        <source>Errore di posizione in mm</source>
        <translation>Lagefehler in mm</translation>
    </message>
    <message>
        <source>Prove</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>ROS al 95% delle prove</source>
        <translation>SWR in 95 % der Versuche</translation>
    </message>
    <message>
        <source>Prove con ROS sotto 1.5 in %</source>
        <translation>Versuche mit SWR unter 1.5 in %</translation>
    </message>
    <message>
        <source>Scostamento del fascio al 95% delle prove in gradi</source>
        <translation>Keulenverschiebung in 95 % der Versuche in Grad</translation>
    </message>
    <message>
        <source>Primo lobo laterale al 95% delle prove in dB</source>
        <translation>Erste Nebenkeule in 95 % der Versuche in dB</translation>
    </message>
    <message>
        <source>Spostamento della risonanza per l'errore sulla lunghezza delle fessure in MHz</source>
        <translation>Resonanzverschiebung durch den Schlitzlängenfehler in MHz</translation>
    </message>
</context>
</TS>
