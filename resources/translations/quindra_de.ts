<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>Cartelle</name>
    <message>
        <source>Percorso della Cartella di Lavoro Precedentemente Memorizzata</source>
        <translation>Zuvor gespeicherter Arbeitsordner</translation>
    </message>
    <message>
        <source>Unità</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Cartelle</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>L&apos;unità %1 non è pronta</source>
        <translation>Das Laufwerk %1 ist nicht bereit</translation>
    </message>
    <message>
        <source>Impossibile aprire l&apos;unità %1</source>
        <translation>Das Laufwerk %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Il nome della cartella %1 contiene byte che non formano un testo UTF-8 valido: la cartella non può essere aperta</source>
        <translation>Der Name des Ordners %1 enthält Bytes, die keinen gültigen UTF-8-Text bilden: Der Ordner kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Inserire Nome della Cartella da Creare :</source>
        <translation>Name des anzulegenden Ordners eingeben:</translation>
    </message>
    <message>
        <source>Nome della Cartella non valido - Il nome non può contenere &quot;/&quot;, &quot;\&quot; o caratteri di controllo né essere &quot;.&quot; o &quot;..&quot;: la Cartella non è stata creata</source>
        <translation>Ungültiger Ordnername - der Name darf weder „/“, „\“ oder Steuerzeichen enthalten noch „.“ oder „..“ sein: Der Ordner wurde nicht angelegt</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Non è possibile Eliminare la Cartella di Defautl</source>
        <translation>Der Standardordner kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>La cartella selezionata contiene altre cartelle o file - Non è possibile eliminarla</source>
        <translation>Der gewählte Ordner enthält weitere Ordner oder Dateien - er kann nicht gelöscht werden</translation>
    </message>
</context>
<context>
    <name>Diagrammi</name>
    <message>
        <source>I diagrammi si calcolano solo per un numero intero di fessure: %1 non lo è</source>
        <translation>Die Diagramme brauchen eine ganze Zahl von Schlitzen: %1 ist keine</translation>
    </message>
    <message>
        <source>%1: -3 dB in %2°</source>
        <translation>%1: -3 dB bei %2°</translation>
    </message>
    <message>
        <source>, primo lobo laterale %1 dB</source>
        <translation>, erste Nebenkeule %1 dB</translation>
    </message>
    <message>
        <source>Lobo di radiazione</source>
        <translation>Strahlungsdiagramm</translation>
    </message>
    <message>
        <source>Angolo dalla normale alla faccia, in gradi</source>
        <translation>Winkel zur Flächennormalen, in Grad</translation>
    </message>
    <message>
        <source>dB, 0 al massimo</source>
        <translation>dB, 0 im Maximum</translation>
    </message>
    <message>
        <source>Piano dell&apos;asse della guida (verticale)</source>
        <translation>Ebene der Hohlleiterachse (vertikal)</translation>
    </message>
    <message>
        <source>Piano trasversale (orizzontale)</source>
        <translation>Querebene (horizontal)</translation>
    </message>
    <message>
        <source>Piano dell&apos;asse, %1</source>
        <translation>Achsebene, %1</translation>
    </message>
    <message>
        <source>Lobo in coordinate polari</source>
        <translation>Diagramm in Polarkoordinaten</translation>
    </message>
    <message>
        <source>: nessuna banda</source>
        <translation>: kein Band</translation>
    </message>
    <message>
        <source>Adattamento nella banda</source>
        <translation>Anpassung im Band</translation>
    </message>
    <message>
        <source>Frequenza in GHz</source>
        <translation>Frequenz in GHz</translation>
    </message>
    <message>
        <source>ROS</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>Perdita di ritorno, dB</source>
        <translation>Rückflussdämpfung, dB</translation>
    </message>
    <message>
        <source>ROS ≤ 2</source>
        <translation>SWR ≤ 2</translation>
    </message>
    <message>
        <source>ROS ≤ %1</source>
        <translation>SWR ≤ %1</translation>
    </message>
    <message>
        <source>ROS, %1</source>
        <translation>SWR, %1</translation>
    </message>
    <message>
        <source>Perdita di ritorno</source>
        <translation>Rückflussdämpfung</translation>
    </message>
    <message>
        <source>Frequenza di progetto %1 GHz</source>
        <translation>Entwurfsfrequenz %1 GHz</translation>
    </message>
    <message>
        <source>Banda della guida %1 - %2 GHz</source>
        <translation>Hohlleiterband %1 - %2 GHz</translation>
    </message>
    <message>
        <source>Sotto %1 GHz: vicino al taglio</source>
        <translation>Unter %1 GHz: nahe der Grenzfrequenz</translation>
    </message>
    <message>
        <source>Tolleranze di foratura: ±%1 mm, %2 prove</source>
        <translation>Bohrtoleranzen: ±%1 mm, %2 Versuche</translation>
    </message>
    <message>
        <source>ROS alla frequenza di progetto</source>
        <translation>SWR bei der Entwurfsfrequenz</translation>
    </message>
    <message>
        <source>Prove</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>ROS %1</source>
        <translation>SWR %1</translation>
    </message>
    <message>
        <source>%1 GHz - %2 fessure su una faccia</source>
        <translation>%1 GHz - %2 Schlitze auf einer Seite</translation>
    </message>
    <message>
        <source>%1 GHz - %2 fessure per faccia, sulle due facce</source>
        <translation>%1 GHz - %2 Schlitze je Seite, auf beiden Seiten</translation>
    </message>
    <message>
        <source>modello teorico</source>
        <translation>theoretisches Modell</translation>
    </message>
    <message>
        <source>simulazione openEMS</source>
        <translation>openEMS-Simulation</translation>
    </message>
    <message>
        <source>Lobo di radiazione in dB</source>
        <translation>Strahlungsdiagramm in dB</translation>
    </message>
    <message>
        <source>Tolleranze di foratura</source>
        <translation>Bohrtoleranzen</translation>
    </message>
    <message>
        <source>lobo</source>
        <translation>Strahlungsdiagramm</translation>
    </message>
    <message>
        <source>polare</source>
        <translation>Polardiagramm</translation>
    </message>
    <message>
        <source>adattamento</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>tolleranze</source>
        <translation>Toleranzen</translation>
    </message>
    <message>
        <source>Diagrammi</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Diagrammi - cosa farà l&apos;antenna, secondo il modello teorico</source>
        <translation>Diagramme - was die Antenne nach dem theoretischen Modell leistet</translation>
    </message>
    <message>
        <source>&amp;Disposizione delle fessure</source>
        <translation>&amp;Anordnung der Schlitze</translation>
    </message>
    <message>
        <source>&amp;Errore di foratura in mm (±)</source>
        <translation>Bohr&amp;fehler in mm (±)</translation>
    </message>
    <message>
        <source>&amp;Numero di prove</source>
        <translation>A&amp;nzahl der Versuche</translation>
    </message>
    <message>
        <source>Note dei diagrammi</source>
        <translation>Hinweise zu den Diagrammen</translation>
    </message>
    <message>
        <source>Diagramma da &amp;salvare</source>
        <translation>Zu &amp;speicherndes Diagramm</translation>
    </message>
    <message>
        <source>Salva PN&amp;G</source>
        <translation>PN&amp;G speichern</translation>
    </message>
    <message>
        <source>Salva S&amp;VG</source>
        <translation>S&amp;VG speichern</translation>
    </message>
    <message>
        <source>Salva &amp;PDF</source>
        <translation>&amp;PDF speichern</translation>
    </message>
    <message>
        <source>S&amp;tampa</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Alimentazione della simulazione</source>
        <translation>Sp&amp;eisung der Simulation</translation>
    </message>
    <message>
        <source>Si&amp;mula con openEMS</source>
        <translation>Si&amp;mulieren</translation>
    </message>
    <message>
        <source>&amp;Fine</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Carica simula&amp;zione</source>
        <translation>Simulation &amp;laden</translation>
    </message>
    <message>
        <source>Inte&amp;rrompi</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Avanzamento della simulazione</source>
        <translation>Fortschritt der Simulation</translation>
    </message>
    <message>
        <source>Porta TE10: le sole fessure</source>
        <translation>TE10-Port: nur die Schlitze</translation>
    </message>
    <message>
        <source>Sonda coassiale: tutta l&apos;antenna</source>
        <translation>Einkoppelstift: die ganze Antenne</translation>
    </message>
    <message>
        <source>Lobo nel piano verticale: -3 dB in %1° (la finestra principale: %2°)</source>
        <translation>Diagramm in der vertikalen Ebene: -3 dB bei %1° (Hauptfenster: %2°)</translation>
    </message>
    <message>
        <source>, primo lobo laterale %1 dB a %2°</source>
        <translation>, erste Nebenkeule %1 dB bei %2°</translation>
    </message>
    <message>
        <source>ROS ≤ %1: nessuna banda attorno alla frequenza di progetto.</source>
        <translation>SWR ≤ %1: kein Band um die Entwurfsfrequenz.</translation>
    </message>
    <message>
        <source>ROS ≤ %1 da %2 a %3 GHz (%4 MHz).</source>
        <translation>SWR ≤ %1 von %2 bis %3 GHz (%4 MHz).</translation>
    </message>
    <message>
        <source>; il primo lobo laterale resta sotto %1 dB nel 95% dei casi.</source>
        <translation>; die erste Nebenkeule bleibt in 95 % der Fälle unter %1 dB.</translation>
    </message>
    <message>
        <source>Un errore di ±%1 mm sulla lunghezza delle fessure sposta la loro risonanza di %2 MHz.</source>
        <translation>Ein Fehler von ±%1 mm in der Schlitzlänge verschiebt ihre Resonanz um %2 MHz.</translation>
    </message>
    <message>
        <source>Risultato sospetto: %1.</source>
        <translation>Verdächtiges Ergebnis: %1.</translation>
    </message>
    <message>
        <source>, pareti di %1 mm</source>
        <translation>, Wände von %1 mm</translation>
    </message>
    <message>
        <source>, viti affondate di %1 mm</source>
        <translation>, Schrauben %1 mm eingedreht</translation>
    </message>
    <message>
        <source>Simulazione openEMS (%1):</source>
        <translation>openEMS-Simulation (%1):</translation>
    </message>
    <message>
        <source>progr.</source>
        <translation>Progr.</translation>
    </message>
    <message>
        <source>diff.</source>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>-3 dB, °</source>
        <translation>-3 dB, °</translation>
    </message>
    <message>
        <source>Guadagno, dB</source>
        <translation>Gewinn, dB</translation>
    </message>
    <message>
        <source>Direttività, dBi</source>
        <translation>Richtwirkung, dBi</translation>
    </message>
    <message>
        <source>Lobo lat., dB</source>
        <translation>Nebenkeule, dB</translation>
    </message>
    <message>
        <source>Fascio, °</source>
        <translation>Keule, °</translation>
    </message>
    <message>
        <source>S11, dB</source>
        <translation>S11, dB</translation>
    </message>
    <message>
        <source>P irr./acc.</source>
        <translation>P abg./aufg.</translation>
    </message>
    <message>
        <source>Dati Errati per il campo Errore di foratura: serve un numero di 0 o più</source>
        <translation>Falsche Daten im Feld Bohrfehler: nötig ist eine Zahl ab 0</translation>
    </message>
    <message>
        <source>Dati Errati per il campo Numero di prove: serve un numero intero da 1 a %1</source>
        <translation>Falsche Daten im Feld Anzahl der Versuche: nötig ist eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>Nessun calcolo completo: i diagrammi si disegnano dopo un calcolo riuscito.</source>
        <translation>Keine vollständige Berechnung: Die Diagramme entstehen nach einer gelungenen Berechnung.</translation>
    </message>
    <message>
        <source>Il diagramma non si è potuto disegnare: il File %1 non è stato scritto</source>
        <translation>Das Diagramm konnte nicht gezeichnet werden: Die Datei %1 wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>Salva il diagramma in PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>Immagini PNG (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Salva il diagramma in SVG</source>
        <translation>Diagramm als SVG speichern</translation>
    </message>
    <message>
        <source>Disegni SVG (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Salva i diagrammi in PDF</source>
        <translation>Diagramme als PDF speichern</translation>
    </message>
    <message>
        <source>diagrammi</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Quindra - Diagrammi - </source>
        <translation>Quindra - Diagramme - </translation>
    </message>
    <message>
        <source>Quindra - Diagrammi</source>
        <translation>Quindra - Diagramme</translation>
    </message>
    <message>
        <source>La stampa dei diagrammi non è riuscita</source>
        <translation>Das Drucken der Diagramme ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cartella della simulazione</source>
        <translation>Ordner der Simulation</translation>
    </message>
    <message>
        <source> - sonda coassiale</source>
        <translation> - Einkoppelstift</translation>
    </message>
    <message>
        <source> - porta TE10</source>
        <translation> - TE10-Port</translation>
    </message>
    <message>
        <source>Simulazione interrotta: nessun risultato in %1</source>
        <translation>Simulation abgebrochen: keine Ergebnisse in %1</translation>
    </message>
    <message>
        <source>Cartella di una simulazione</source>
        <translation>Ordner einer Simulation</translation>
    </message>
    <message>
        <source>La cartella %1 contiene già i risultati di una simulazione. Sostituirli con una nuova?</source>
        <translation>Der Ordner %1 enthält schon die Ergebnisse einer Simulation. Durch eine neue ersetzen?</translation>
    </message>
    <message>
        <source>eccitazione in corso</source>
        <translation>Anregung läuft</translation>
    </message>
    <message>
        <source>La simulazione in %1 è di un altro progetto (%2 GHz, o altre fessure o facce): non è stata caricata</source>
        <translation>Die Simulation in %1 gehört zu einem anderen Entwurf (%2 GHz, oder andere Schlitze oder Seiten): Sie wurde nicht geladen</translation>
    </message>
    <message>
        <source>rada</source>
        <translation>grob</translation>
    </message>
    <message>
        <source>normale</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fine</source>
        <translation>fein</translation>
    </message>
    <message>
        <source>%1: %2 milioni di celle, %3 MB di memoria, %4</source>
        <translation>%1: %2 Millionen Zellen, %3 MB Speicher, %4</translation>
    </message>
    <message>
        <source> (più della memoria libera)</source>
        <translation> (mehr als der freie Speicher)</translation>
    </message>
    <message>
        <source>Maglia della simulazione</source>
        <translation>Gitter der Simulation</translation>
    </message>
    <message>
        <source>S11 arresto ±, dB</source>
        <translation>S11 Abbruch ±, dB</translation>
    </message>
    <message>
        <source>Tutti i diagrammi</source>
        <translation>Alle Diagramme</translation>
    </message>
    <message>
        <source>Salva il diagramma in PDF</source>
        <translation>Diagramm als PDF speichern</translation>
    </message>
    <message>
        <source>Dati Errati per il campo Errore di foratura: serve un numero da 0 a meno di %1 mm, metà della spaziatura delle fessure</source>
        <translation>Falsche Daten im Feld Bohrfehler: nötig ist eine Zahl von 0 bis unter %1 mm, dem halben Schlitzabstand</translation>
    </message>
    <message>
        <source>Direttività del diagramma del modello, su tutta la sfera e attraverso la sezione della guida: %1 dBi; guadagno realizzato con pareti di rame %2 dBi, di ottone %3 dBi, di alluminio %4 dBi. Il guadagno della finestra principale, %5 dB, è la formula del programma: una fila di sorgenti isotrope.</source>
        <translation>Richtwirkung des Modelldiagramms, über die ganze Kugel und durch den Querschnitt des Hohlleiters: %1 dBi; realisierter Gewinn mit Wänden aus Kupfer %2 dBi, Messing %3 dBi, Aluminium %4 dBi. Der Gewinn des Hauptfensters, %5 dB, ist die Formel des Programms: eine Reihe isotroper Strahler.</translation>
    </message>
    <message>
        <source>&lt;br&gt;fessure risonanti (metodo dei momenti), accoppiate tra loro; parete sottile</source>
        <translation>&lt;br&gt;resonante Schlitze (Momentenmethode), untereinander gekoppelt; dünne Wand</translation>
    </message>
    <message>
        <source>ROS al connettore coassiale</source>
        <translation>SWR am Koaxialstecker</translation>
    </message>
    <message>
        <source>Modello teorico: ogni fessura risuona come la risolve il metodo dei momenti (una fessura sottile in una parete sottile), accoppiata alle vicine fuori e dentro la guida.</source>
        <translation>Theoretisches Modell: jeder Schlitz schwingt, wie ihn die Momentenmethode löst (ein dünner Schlitz in einer dünnen Wand), mit seinen Nachbarn außen und innen im Hohlleiter gekoppelt.</translation>
    </message>
    <message>
        <source>Le fessure, lunghe %1 mm, risuonano a %2 GHz (%3% dalla frequenza di progetto), con Q %4</source>
        <translation>Die Schlitze, %1 mm lang, schwingen bei %2 GHz (%3% von der Entwurfsfrequenz), mit der Güte %4</translation>
    </message>
    <message>
        <source>; a %1 GHz risuona una fessura lunga %2 mm</source>
        <translation>; bei %1 GHz schwingt ein Schlitz von %2 mm Länge</translation>
    </message>
    <message>
        <source>Il modello della fessura non trova la sua risonanza nella banda della guida: le fessure sono prese risonanti alla frequenza di progetto.</source>
        <translation>Das Schlitzmodell findet im Band des Hohlleiters keine Resonanz: die Schlitze werden als bei der Entwurfsfrequenz resonant angenommen.</translation>
    </message>
    <message>
        <source>Conduttanze delle fessure sommate alla loro risonanza: %1 (il progetto le vuole pari a 1).</source>
        <translation>Die Leitwerte der Schlitze in ihrer Resonanz ergeben zusammen %1 (der Entwurf will 1).</translation>
    </message>
    <message>
        <source>Sulle due facce le fessure sono il doppio: il fattore 3.5 del progetto ne fa %1 volte le conduttanze di una faccia sola.</source>
        <translation>Auf beiden Seiten sind es doppelt so viele Schlitze: der Faktor 3.5 des Entwurfs macht ihre Leitwerte %1-mal so groß wie die einer Seite.</translation>
    </message>
    <message>
        <source>Al connettore coassiale (la sonda del progetto, %1 mm nella guida, in %2 mm di guida chiusa): ROS %3 a %4 GHz; il migliore entro il 5%, %5 a %6 GHz.</source>
        <translation>Am Koaxialstecker (die Sonde des Entwurfs, %1 mm im Hohlleiter, in %2 mm geschlossenem Hohlleiter): SWR %3 bei %4 GHz; das beste innerhalb 5%, %5 bei %6 GHz.</translation>
    </message>
    <message>
        <source>ROS sotto %1 nel 95% dei casi (progetto: %2)</source>
        <translation>SWR in 95 % der Fälle unter %1 (Entwurf: %2)</translation>
    </message>
    <message>
        <source>Con %1: ROS %2, fascio a %3°, primo lobo laterale %4 dB.</source>
        <translation>Mit %1: SWR %2, Keule bei %3°, erste Nebenkeule %4 dB.</translation>
    </message>
    <message>
        <source>il progetto ha ROS %1 alla frequenza di progetto; con ±%2 mm (posizioni), ±%3 mm (lunghezze), ±%4 mm (larghezze) il ROS resta sotto %5 nel 95% dei casi (%6)</source>
        <translation>der Entwurf hat bei der Entwurfsfrequenz ein SWR von %1; bei ±%2 mm (Lagen), ±%3 mm (Längen), ±%4 mm (Breiten) bleibt das SWR in 95 % der Fälle unter %5 (%6)</translation>
    </message>
    <message>
        <source>Nel 95% dei casi il fascio resta entro %1° dalla direzione del progetto: le fessure fuori posto o tagliate male prendono dalla linea fasi diverse.</source>
        <translation>In 95 % der Fälle bleibt der Strahl innerhalb von %1° um die Richtung des Entwurfs: verschobene oder schlecht geschnittene Schlitze erhalten von der Leitung andere Phasen.</translation>
    </message>
    <message>
        <source>ROS misurato, %1</source>
        <translation>Gemessenes SWR, %1</translation>
    </message>
    <message>
        <source>Perdita di ritorno misurata</source>
        <translation>Gemessene Rückflussdämpfung</translation>
    </message>
    <message>
        <source>Carica mis&amp;ura…</source>
        <translation>Mess&amp;ung laden…</translation>
    </message>
    <message>
        <source>Misura %1: %2 punti da %3 a %4 GHz</source>
        <translation>Messung %1: %2 Punkte von %3 bis %4 GHz</translation>
    </message>
    <message>
        <source>, riportata a 50 ohm da %1 ohm</source>
        <translation>, von %1 Ohm auf 50 Ohm umgerechnet</translation>
    </message>
    <message>
        <source>Miglior adattamento misurato: S11 %1 dB a %2 GHz (ROS %3)</source>
        <translation>Beste gemessene Anpassung: S11 %1 dB bei %2 GHz (SWR %3)</translation>
    </message>
    <message>
        <source>; del modello al connettore %1 dB a %2 GHz (%3 MHz di differenza)</source>
        <translation>; die des Modells am Anschluss %1 dB bei %2 GHz (%3 MHz Unterschied)</translation>
    </message>
    <message>
        <source>; della simulazione %1 dB a %2 GHz (%3 MHz di differenza)</source>
        <translation>; die der Simulation %1 dB bei %2 GHz (%3 MHz Unterschied)</translation>
    </message>
    <message>
        <source>da %1 a %2 GHz (%3 MHz)</source>
        <translation>von %1 bis %2 GHz (%3 MHz)</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>ROS ≤ 2 misurato %1; del modello al connettore %2</source>
        <translation>SWR ≤ 2 gemessen %1; das des Modells am Anschluss %2</translation>
    </message>
    <message>
        <source>; della simulazione %1</source>
        <translation>; das der Simulation %1</translation>
    </message>
    <message>
        <source>Alla frequenza di progetto ROS misurato %1, del modello %2</source>
        <translation>Bei der Entwurfsfrequenz gemessenes SWR %1, das des Modells %2</translation>
    </message>
    <message>
        <source>, della simulazione %1</source>
        <translation>, das der Simulation %1</translation>
    </message>
    <message>
        <source>Carica una misura dell&apos;antenna</source>
        <translation>Eine Messung der Antenne laden</translation>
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
        <translation>Einkoppelstift</translation>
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
        <translation>Schlitze und Einkoppelstift passen nicht in %1 mm Hohlleiter: sie würden sich überlappen; nötig sind mindestens %2 mm</translation>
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
        <source>La dima va allineata sull&apos;asse della guida: la linea centrale sull&apos;asse della faccia</source>
        <translation>Die Schablone auf die Hohlleiterachse ausrichten: die Mittellinie auf die Achse der Seite</translation>
    </message>
    <message>
        <source>La Fessura 1 è la più vicina al bordo superiore: è la fessura che la finestra principale misura come &quot;ultima fessura&quot; (Distanza asse ultima fessura/bordo superiore guida).</source>
        <translation>Schlitz 1 liegt der Oberkante am nächsten: das Hauptfenster misst ihn als „letzten Schlitz“ (Achse letzter Schlitz bis Oberkante Hohlleiter).</translation>
    </message>
    <message>
        <source>Fessure sulle due facce: %1; la faccia posteriore si fora negli stessi punti e la sua dima è speculare.</source>
        <translation>Schlitze auf beiden Seiten: %1; die Rückseite wird an denselben Stellen gebohrt, ihre Schablone ist gespiegelt.</translation>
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
        <translation>Einkoppelstift und Abstimmschrauben</translation>
    </message>
    <message>
        <source>bordo superiore</source>
        <translation>Oberkante</translation>
    </message>
    <message>
        <source>bordo inferiore</source>
        <translation>Unterkante</translation>
    </message>
    <message>
        <source>L</source>
        <translation>E</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <source>100 mm - stampare al 100%, senza adattare alla pagina</source>
        <translation>100 mm - mit 100 % drucken, ohne Anpassung an die Seite</translation>
    </message>
    <message>
        <source>Guida </source>
        <translation>Hohlleiter </translation>
    </message>
    <message>
        <source>%1 fessure su una faccia</source>
        <translation>%1 Schlitze auf einer Seite</translation>
    </message>
    <message>
        <source>%1 fessure per faccia, %2 in tutto - fessure sulle due facce</source>
        <translation>%1 Schlitze je Seite, %2 insgesamt - Schlitze auf beiden Seiten</translation>
    </message>
    <message>
        <source>Tabella delle misure</source>
        <translation>Maßtabelle</translation>
    </message>
    <message>
        <source>Quindra - Dima di Foratura - </source>
        <translation>Quindra - Bohrschablone - </translation>
    </message>
    <message>
        <source>pagina %1 di %2 - </source>
        <translation>Seite %1 von %2 - </translation>
    </message>
    <message>
        <source>tagliare qui e posare sulla pagina %1, linea su linea</source>
        <translation>hier schneiden und auf Seite %1 legen, Linie auf Linie</translation>
    </message>
    <message>
        <source>qui il bordo tagliato della pagina %1, sopra questa</source>
        <translation>hier liegt die Schnittkante von Seite %1, über dieser</translation>
    </message>
    <message>
        <source>Quindra - Dima di Foratura</source>
        <translation>Quindra - Bohrschablone</translation>
    </message>
    <message>
        <source>Impossibile disegnare la dima nel file %1</source>
        <translation>Die Schablone kann nicht in die Datei %1 gezeichnet werden</translation>
    </message>
    <message>
        <source>Fessura</source>
        <translation>Schlitz</translation>
    </message>
    <message>
        <source>Asse</source>
        <translation>Achse</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Distanza dall&apos;asse</source>
        <translation>Abstand zur Achse</translation>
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
        <source>Foro</source>
        <translation>Loch</translation>
    </message>
    <message>
        <source>Asse dal bordo inferiore</source>
        <translation>Achse ab Unterkante</translation>
    </message>
    <message>
        <source>Diametro</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>non dato dal progetto</source>
        <translation>vom Entwurf nicht angegeben</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Maß</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Larghezza della fessura (Diametro fessura)</source>
        <translation>Schlitzbreite (Schlitzdurchmesser)</translation>
    </message>
    <message>
        <source>Lunghezza della fessura (Altezza fessura), estremi tondi compresi</source>
        <translation>Schlitzlänge (Schlitzhöhe), runde Enden eingeschlossen</translation>
    </message>
    <message>
        <source>Diametro del lanciatore</source>
        <translation>Durchmesser des Einkoppelstifts</translation>
    </message>
    <message>
        <source>Lunghezza del lanciatore</source>
        <translation>Länge des Einkoppelstifts</translation>
    </message>
    <message>
        <source>Fessure, dal bordo superiore della guida - </source>
        <translation>Schlitze, ab Oberkante des Hohlleiters - </translation>
    </message>
    <message>
        <source>Lanciatore e viti di taratura, dal bordo inferiore della guida</source>
        <translation>Einkoppelstift und Abstimmschrauben, ab Unterkante des Hohlleiters</translation>
    </message>
    <message>
        <source>Misure dei fori</source>
        <translation>Lochmaße</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Allineamento: </source>
        <translation>Ausrichtung: </translation>
    </message>
    <message>
        <source>Le fessure dispari stanno a destra dell&apos;asse, le pari a sinistra, guardando la faccia dall&apos;esterno; la faccia posteriore è speculare.</source>
        <translation>Ungerade Schlitze liegen rechts der Achse, gerade links, von außen auf die Seite gesehen; die Rückseite ist gespiegelt.</translation>
    </message>
    <message>
        <source>Avviso: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>Dima di Foratura</source>
        <translation>Bohrschablone</translation>
    </message>
    <message>
        <source>Dima di Foratura - le misure al vero da riportare sulla guida</source>
        <translation>Bohrschablone - die Maße in wahrer Größe zum Übertragen auf den Hohlleiter</translation>
    </message>
    <message>
        <source>&amp;Disposizione delle fessure</source>
        <translation>&amp;Anordnung der Schlitze</translation>
    </message>
    <message>
        <source>&amp;Lunghezza della guida in mm (facoltativa)</source>
        <translation>Hohlleiter&amp;länge in mm (optional)</translation>
    </message>
    <message>
        <source>Spess&amp;ore della parete in mm (facoltativo)</source>
        <translation>Wand&amp;stärke in mm (optional)</translation>
    </message>
    <message>
        <source>&amp;Carta</source>
        <translation>&amp;Papier</translation>
    </message>
    <message>
        <source>Note della dima</source>
        <translation>Hinweise zur Schablone</translation>
    </message>
    <message>
        <source>&amp;Salva PDF</source>
        <translation>PD&amp;F speichern</translation>
    </message>
    <message>
        <source>Salva S&amp;VG</source>
        <translation>S&amp;VG speichern</translation>
    </message>
    <message>
        <source>S&amp;tampa</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Fine</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Disegno della dima</source>
        <translation>Zeichnung der Schablone</translation>
    </message>
    <message>
        <source>Zoom &amp;+</source>
        <translation>Zoom &amp;+</translation>
    </message>
    <message>
        <source>Zoom &amp;-</source>
        <translation>Zoom &amp;-</translation>
    </message>
    <message>
        <source>Tabella delle fessure</source>
        <translation>Schlitztabelle</translation>
    </message>
    <message>
        <source>Dati Errati per il campo %1: serve un numero maggiore di 0</source>
        <translation>Falsche Daten im Feld %1: nötig ist eine Zahl über 0</translation>
    </message>
    <message>
        <source>Lunghezza della guida</source>
        <translation>Hohlleiterlänge</translation>
    </message>
    <message>
        <source>Spessore della parete</source>
        <translation>Wandstärke</translation>
    </message>
    <message>
        <source>Nessun calcolo completo: la dima si disegna dopo un calcolo riuscito.</source>
        <translation>Keine vollständige Berechnung: Die Schablone entsteht nach einer gelungenen Berechnung.</translation>
    </message>
    <message>
        <source>Lato, distanza
dall&apos;asse</source>
        <translation>Seite, Abstand
zur Achse</translation>
    </message>
    <message>
        <source>Dal bordo superiore</source>
        <translation>Ab Oberkante</translation>
    </message>
    <message>
        <source>Fessura %1</source>
        <translation>Schlitz %1</translation>
    </message>
    <message>
        <source>Dal bordo inferiore</source>
        <translation>Ab Unterkante</translation>
    </message>
    <message>
        <source>dima</source>
        <translation>Schablone</translation>
    </message>
    <message>
        <source>Salva la dima in PDF</source>
        <translation>Schablone als PDF speichern</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Salva la dima in SVG</source>
        <translation>Schablone als SVG speichern</translation>
    </message>
    <message>
        <source>Disegni SVG (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>La stampa della dima non è riuscita</source>
        <translation>Das Drucken der Schablone ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Estremo esterno superiore</source>
        <translation>Oberes Ende außen</translation>
    </message>
    <message>
        <source>Estremo esterno inferiore</source>
        <translation>Unteres Ende außen</translation>
    </message>
    <message>
        <source>Centro estremo superiore (croce)</source>
        <translation>Mitte oberes Ende (Kreuz)</translation>
    </message>
    <message>
        <source>Centro estremo inferiore (croce)</source>
        <translation>Mitte unteres Ende (Kreuz)</translation>
    </message>
    <message>
        <source>Estremo esterno: dove finisce la fessura. Centro estremo: il centro del suo estremo tondo, mezza larghezza della fessura più all&apos;interno; lì stanno le croci da bulinare e lì si ferma l&apos;asse di una fresa larga quanto la fessura.</source>
        <translation>Ende außen: wo der Schlitz aufhört. Mitte Ende: der Mittelpunkt seines runden Endes, eine halbe Schlitzbreite weiter innen; dort sitzen die Körnerkreuze, und dort hält die Achse eines Fräsers von Schlitzbreite an.</translation>
    </message>
    <message>
        <source>Estremi
esterni</source>
        <translation>Enden
außen</translation>
    </message>
    <message>
        <source>Centri
(croci)</source>
        <translation>Mitten
(Kreuze)</translation>
    </message>
    <message>
        <source>Salva D&amp;XF</source>
        <translation>D&amp;XF speichern</translation>
    </message>
    <message>
        <source>Salva la dima in DXF</source>
        <translation>Schablone als DXF speichern</translation>
    </message>
    <message>
        <source>Disegni DXF (*.dxf)</source>
        <translation>DXF-Zeichnungen (*.dxf)</translation>
    </message>
    <message>
        <source>La fresa è più larga delle fessure: serve una fresa di %1 mm al più</source>
        <translation>Der Fräser ist breiter als die Schlitze: nötig ist ein Fräser von höchstens %1 mm</translation>
    </message>
    <message>
        <source>Il diametro della fresa deve superare 0 mm</source>
        <translation>Der Durchmesser des Fräsers muss über 0 mm liegen</translation>
    </message>
    <message>
        <source>La profondità di taglio deve superare 0 mm</source>
        <translation>Die Schnitttiefe muss über 0 mm liegen</translation>
    </message>
    <message>
        <source>Il programma si fa per una striscia sola: serve la lunghezza della guida</source>
        <translation>Das Programm entsteht für einen einzigen Streifen: die Hohlleiterlänge wird gebraucht</translation>
    </message>
    <message>
        <source>Salva fo&amp;ri CSV</source>
        <translation>&amp;Bohrliste speichern</translation>
    </message>
    <message>
        <source>Salva &amp;G-code</source>
        <translation>&amp;G-Code speichern</translation>
    </message>
    <message>
        <source>Salva l&apos;elenco dei fori in CSV</source>
        <translation>Bohrliste als CSV speichern</translation>
    </message>
    <message>
        <source>Elenchi CSV (*.csv)</source>
        <translation>CSV-Listen (*.csv)</translation>
    </message>
    <message>
        <source>Per il G-code serve lo spessore della parete: è la profondità del taglio</source>
        <translation>Für den G-Code wird die Wandstärke gebraucht: sie ist die Schnitttiefe</translation>
    </message>
    <message>
        <source>Salva il G-code della faccia anteriore</source>
        <translation>G-Code der Vorderseite speichern</translation>
    </message>
    <message>
        <source>Programmi G-code (*.ngc)</source>
        <translation>G-Code-Programme (*.ngc)</translation>
    </message>
    <message>
        <source>&amp;Unità</source>
        <translation>&amp;Einheit</translation>
    </message>
    <message>
        <source>Una sola striscia lunga quanto la guida, %1: il bordo superiore e il bordo inferiore della dima vanno sulle estremità della guida.</source>
        <translation>Ein Streifen so lang wie der Hohlleiter, %1: Ober- und Unterkante der Schablone liegen auf den Enden des Hohlleiters.</translation>
    </message>
    <message>
        <source>Senza la lunghezza della guida le dime sono due: quella delle fessure si allinea dal bordo superiore della guida, quella del lanciatore e delle viti dal bordo inferiore. Il pezzo di guida più corto che le contiene è di %1.</source>
        <translation>Ohne Hohlleiterlänge gibt es zwei Schablonen: die der Schlitze wird von der Oberkante des Hohlleiters ausgerichtet, die des Einkoppelstifts und der Schrauben von der Unterkante. Das kürzeste Stück Hohlleiter, das beide aufnimmt, ist %1 lang.</translation>
    </message>
    <message>
        <source>Il progetto non dà il diametro delle viti di taratura: la dima ne segna solo l&apos;asse, con una croce in un cerchio di %1.</source>
        <translation>Der Entwurf nennt keinen Durchmesser der Abstimmschrauben: die Schablone markiert nur ihre Achse, mit einem Kreuz in einem Kreis von %1.</translation>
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
        <source>la posizione &quot;%1&quot; non è nella lista</source>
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
    <message>
        <source>Nessuna cartella home: la variabile HOME non è impostata o non è un percorso completo</source>
        <translation>Kein Home-Ordner: die Variable HOME ist nicht gesetzt oder kein vollständiger Pfad</translation>
    </message>
</context>
<context>
    <name>Finestre</name>
    <message>
        <source>Fessure su una faccia</source>
        <translation>Schlitze auf einer Seite</translation>
    </message>
    <message>
        <source>Fessure sulle due facce</source>
        <translation>Schlitze auf beiden Seiten</translation>
    </message>
    <message>
        <source>I dati sono cambiati dopo l&apos;ultimo calcolo: premere Esegui Calcolo </source>
        <translation>Die Eingaben haben sich seit der letzten Berechnung geändert: Berechnen drücken</translation>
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
        <source>Inserire la Frequenza in &quot;GHz&quot; </source>
        <translation>Frequenz in „GHz“ eingeben</translation>
    </message>
    <message>
        <source>Larghezza Guida</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Inserire Larghezza della guida in &quot;mm&quot; </source>
        <translation>Innere Breite des Hohlleiters in „mm“ eingeben</translation>
    </message>
    <message>
        <source>Altezza Guida</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Inserire Altezza della guida in &quot;mm&quot; </source>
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
        <source>Nome del File non valido - Il nome non può contenere &quot;/&quot;, &quot;\&quot; o caratteri di controllo né cominciare con &quot;.&quot; (un File nascosto, che Apri File non mostra): il File non è stato salvato</source>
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
        <translation>Entwurf &amp;speichern</translation>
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
        <translation>&amp;Diagramme</translation>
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
        <source>La Cartella di Lavoro registrata &quot;%1&quot; non è un percorso completo</source>
        <translation>Der gespeicherte Arbeitsordner „%1“ ist kein vollständiger Pfad</translation>
    </message>
    <message>
        <source>Attenzione: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>Avviso</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>%1  %2 - %3 GHz  %4 x %5 mm</source>
        <translation>%1  %2 - %3 GHz  %4 x %5 mm</translation>
    </message>
    <message>
        <source>Impossibile stampare nel file %1</source>
        <translation>In die Datei %1 kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Impossibile stampare sulla stampante %1</source>
        <translation>Auf dem Drucker %1 kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>La stampa nel file %1 non è riuscita</source>
        <translation>Das Drucken in die Datei %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>La stampa sulla stampante %1 non è riuscita</source>
        <translation>Das Drucken auf dem Drucker %1 ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>La Dima di Foratura si disegna dopo un calcolo riuscito: premere Esegui Calcolo </source>
        <translation>Die Bohrschablone wird nach einer erfolgreichen Berechnung gezeichnet: Berechnen drücken</translation>
    </message>
    <message>
        <source>I Diagrammi si disegnano dopo un calcolo riuscito: premere Esegui Calcolo </source>
        <translation>Die Diagramme werden nach einer erfolgreichen Berechnung gezeichnet: Berechnen drücken</translation>
    </message>
    <message>
        <source>il file non c&apos;è</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>Il modulo dei diagrammi %1 non si è potuto caricare (%2): reinstallare Quindra</source>
        <translation>Das Diagrammmodul %1 konnte nicht geladen werden (%2): Quindra neu installieren</translation>
    </message>
    <message>
        <source> - La Cartella di Lavoro non è disponibile: i File non possono essere salvati</source>
        <translation> - Der Arbeitsordner ist nicht verfügbar: Dateien können nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Gestione  FILE Salvati</source>
        <translation>Gespeicherte Dateien</translation>
    </message>
    <message>
        <source>Seleziona il FILE  con un Doppio Click</source>
        <translation>Datei mit Doppelklick wählen</translation>
    </message>
    <message>
        <source>File Selezionato</source>
        <translation>Gewählte Datei</translation>
    </message>
    <message>
        <source>Carica File Selezionato</source>
        <translation>Gewählte Datei laden</translation>
    </message>
    <message>
        <source>Elimina File Selezionato</source>
        <translation>Gewählte Datei löschen</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Il file %1 è di sola lettura e non è stato eliminato</source>
        <translation>Die Datei %1 ist schreibgeschützt und wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>Il nome del file %1 contiene byte che non formano un testo UTF-8 valido: il file non può essere aperto</source>
        <translation>Der Name der Datei %1 enthält Bytes, die keinen gültigen UTF-8-Text bilden: Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Il nome del file %1 contiene byte che non formano un testo UTF-8 valido: il file non può essere eliminato</source>
        <translation>Der Name der Datei %1 enthält Bytes, die keinen gültigen UTF-8-Text bilden: Die Datei kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Impossibile eliminare il file %1: %2</source>
        <translation>Die Datei %1 kann nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>I Dati Attulamente Impostati Provengono dal File : </source>
        <translation>Die eingestellten Daten stammen aus der Datei: </translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Path Cartella di Lavoro</source>
        <translation>Arbeitsordner</translation>
    </message>
    <message>
        <source>Seleziona la Cartella di Lavoro con un Doppio Click</source>
        <translation>Arbeitsordner mit Doppelklick wählen</translation>
    </message>
    <message>
        <source>Percorso di Selezione, Creazione o Cancellazione Cartella</source>
        <translation>Ordner zum Wählen, Anlegen oder Löschen</translation>
    </message>
    <message>
        <source>Seleziona Cartella Evidenziata</source>
        <translation>Markierten Ordner wählen</translation>
    </message>
    <message>
        <source>Crea Nuova Cartella</source>
        <translation>Neuen Ordner anlegen</translation>
    </message>
    <message>
        <source>Elimina Cartella Evidenziata</source>
        <translation>Markierten Ordner löschen</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Gestione Visualizzazione FILE Salvati</source>
        <translation>Gespeicherte Dateien ansehen</translation>
    </message>
    <message>
        <source>Visualizza i FILE Salvati su disco</source>
        <translation>Die auf dem Datenträger gespeicherten Dateien</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Informazioni su Prodotto</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>QUINDRA // Antenna a fessure calcolo e dimensionamento per Guida rettangolare</source>
        <translation>QUINDRA // Schlitzantenne: Berechnung und Maße für Rechteckhohlleiter</translation>
    </message>
    <message>
        <source>Per sitemi Windows  a 32 bit</source>
        <translation>Für 32-Bit-Windows-Systeme</translation>
    </message>
    <message>
        <source>Le misure calcolate sono un punto di partenza: verificare sempre l&apos;antenna realizzata con gli strumenti prima di collegarla al trasmettitore.</source>
        <translation>Die berechneten Maße sind ein Ausgangspunkt: Die fertige Antenne immer mit Messgeräten prüfen, bevor sie an den Sender angeschlossen wird.</translation>
    </message>
    <message>
        <source>Versione  : </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Del </source>
        <translation>vom </translation>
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
    <name>Misura</name>
    <message>
        <source>La misura %1 va da %2 a %3 GHz, fuori dalla banda della guida (%4 - %5 GHz): non è di questa antenna</source>
        <translation>Die Messung %1 reicht von %2 bis %3 GHz, außerhalb des Bands des Hohlleiters (%4 - %5 GHz): sie ist nicht von dieser Antenne</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Da GHz</source>
        <translation>Von GHz</translation>
    </message>
    <message>
        <source>A GHz</source>
        <translation>Bis GHz</translation>
    </message>
    <message>
        <source>Riportata a 50 ohm da ohm</source>
        <translation>Auf 50 Ohm umgerechnet von Ohm</translation>
    </message>
    <message>
        <source>Miglior adattamento misurato in GHz</source>
        <translation>Beste gemessene Anpassung in GHz</translation>
    </message>
    <message>
        <source>S11 misurato al miglior adattamento in dB</source>
        <translation>Gemessenes S11 bei der besten Anpassung in dB</translation>
    </message>
    <message>
        <source>ROS misurato alla frequenza di progetto</source>
        <translation>Gemessenes SWR bei der Entwurfsfrequenz</translation>
    </message>
    <message>
        <source>Banda misurata con ROS fino a 2 in GHz</source>
        <translation>Gemessenes Band mit SWR bis 2 in GHz</translation>
    </message>
    <message>
        <source>Miglior adattamento del modello in GHz</source>
        <translation>Beste Anpassung des Modells in GHz</translation>
    </message>
    <message>
        <source>S11 del modello al miglior adattamento in dB</source>
        <translation>S11 des Modells bei der besten Anpassung in dB</translation>
    </message>
    <message>
        <source>ROS del modello alla frequenza di progetto</source>
        <translation>SWR des Modells bei der Entwurfsfrequenz</translation>
    </message>
    <message>
        <source>Banda del modello con ROS fino a 2 in GHz</source>
        <translation>Band des Modells mit SWR bis 2 in GHz</translation>
    </message>
    <message>
        <source>Differenza del miglior adattamento in MHz</source>
        <translation>Unterschied der besten Anpassung in MHz</translation>
    </message>
    <message>
        <source>Taglio delle fessure stimato in mm</source>
        <translation>Geschätzter Fehler des Schlitzschnitts in mm</translation>
    </message>
    <message>
        <source>Il file %1 non si è potuto leggere</source>
        <translation>Die Datei %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Il file %1 non è una misura Touchstone o CSV: la riga %2 non è di nessuno dei due formati</source>
        <translation>Die Datei %1 ist keine Touchstone- oder CSV-Messung: Zeile %2 gehört zu keinem der beiden Formate</translation>
    </message>
    <message>
        <source>Il file %1 contiene parametri Y, Z, H o G (riga %2): serve S11</source>
        <translation>Die Datei %1 enthält Y-, Z-, H- oder G-Parameter (Zeile %2): S11 wird gebraucht</translation>
    </message>
    <message>
        <source>Il file %1 è di tre porte o più (riga %2): serve una misura a una porta, o S11 di due</source>
        <translation>Die Datei %1 hat drei oder mehr Tore (Zeile %2): gebraucht wird eine Eintormessung oder S11 von zwei Toren</translation>
    </message>
    <message>
        <source>Il file %1: alla riga %2 manca un numero</source>
        <translation>Die Datei %1: in Zeile %2 fehlt eine Zahl</translation>
    </message>
    <message>
        <source>Il file %1: la riga %2 ha numeri in più</source>
        <translation>Die Datei %1: Zeile %2 hat Zahlen zu viel</translation>
    </message>
    <message>
        <source>Il file %1: alla riga %2 c&apos;è un valore che non è un numero</source>
        <translation>Die Datei %1: in Zeile %2 steht ein Wert, der keine Zahl ist</translation>
    </message>
    <message>
        <source>Il file %1: alla riga %2 la frequenza non cresce</source>
        <translation>Die Datei %1: in Zeile %2 steigt die Frequenz nicht</translation>
    </message>
    <message>
        <source>Il file %1: la riga %2 è più lunga di 64 KiB</source>
        <translation>Die Datei %1: Zeile %2 ist länger als 64 KiB</translation>
    </message>
    <message>
        <source>Il file %1 ha più di %2 punti (riga %3)</source>
        <translation>Die Datei %1 hat mehr als %2 Punkte (Zeile %3)</translation>
    </message>
    <message>
        <source>Il file %1 non contiene punti di misura</source>
        <translation>Die Datei %1 enthält keine Messpunkte</translation>
    </message>
    <message>
        <source>Il file %1: i punti letti non sono quanti ne dice [Number of Frequencies]</source>
        <translation>Die Datei %1: die gelesenen Punkte sind nicht so viele, wie [Number of Frequencies] sagt</translation>
    </message>
    <message>
        <source>Il file %1: l&apos;impedenza di riferimento alla riga %2 non è un numero positivo</source>
        <translation>Die Datei %1: die Bezugsimpedanz in Zeile %2 ist keine positive Zahl</translation>
    </message>
    <message>
        <source>Avvitare la vite %1 finché entra %2 mm nella guida (l&apos;altra a filo): il modello dà ROS %3 a %4 GHz.</source>
        <translation>Schraube %1 eindrehen, bis sie %2 mm in den Hohlleiter ragt (die andere bündig): das Modell gibt SWR %3 bei %4 GHz.</translation>
    </message>
    <message>
        <source>Allungare la sonda di %1 mm: il modello dà ROS %2 a %3 GHz.</source>
        <translation>Die Sonde um %1 mm verlängern: das Modell gibt SWR %2 bei %3 GHz.</translation>
    </message>
    <message>
        <source>Accorciare la sonda di %1 mm: il modello dà ROS %2 a %3 GHz.</source>
        <translation>Die Sonde um %1 mm kürzen: das Modell gibt SWR %2 bei %3 GHz.</translation>
    </message>
    <message>
        <source>rispetto alla simulazione openEMS del progetto</source>
        <translation>gegenüber der openEMS-Simulation des Entwurfs</translation>
    </message>
    <message>
        <source>secondo il modello teorico</source>
        <translation>nach dem theoretischen Modell</translation>
    </message>
    <message>
        <source>La misura non ha punti entro il 5% della frequenza di progetto: nessuna diagnosi.</source>
        <translation>Die Messung hat keine Punkte innerhalb von 5% der Entwurfsfrequenz: keine Diagnose.</translation>
    </message>
    <message>
        <source>Le fessure risultano corte di circa %1 mm (%2% dei loro %3 mm, %4): risuonano più in alto del progetto. Allungarle di %5 mm a ogni estremità, con la lima, poi misurare di nuovo.</source>
        <translation>Die Schlitze sind etwa %1 mm zu kurz (%2% ihrer %3 mm, %4): sie schwingen oberhalb des Entwurfs. Sie an jedem Ende um %5 mm länger feilen, dann neu messen.</translation>
    </message>
    <message>
        <source>Le fessure risultano lunghe di circa %1 mm (%2% dei loro %3 mm, %4): risuonano più in basso del progetto. Una fessura non si accorcia con la lima: chiuderne ogni estremità di %5 mm con nastro di rame o stagno, oppure usare l&apos;antenna a %6 GHz.</source>
        <translation>Die Schlitze sind etwa %1 mm zu lang (%2% ihrer %3 mm, %4): sie schwingen unterhalb des Entwurfs. Eine Feile kürzt keinen Schlitz: jedes Ende um %5 mm mit Kupferband oder Lötzinn schließen, oder die Antenne bei %6 GHz betreiben.</translation>
    </message>
    <message>
        <source>Le fessure sono tagliate come da progetto (%1) e alla frequenza di progetto il ROS è %2: non c&apos;è nulla da correggere.</source>
        <translation>Die Schlitze sind wie entworfen geschnitten (%1), und bei der Entwurfsfrequenz ist das SWR %2: es gibt nichts zu korrigieren.</translation>
    </message>
    <message>
        <source>Il modello del lanciatore non trova una vite né una lunghezza della sonda che migliorino l&apos;adattamento: controllare il connettore e la sonda.</source>
        <translation>Das Modell des Einkoppelstifts findet weder eine Schraube noch eine Sondenlänge, die die Anpassung verbessern: Anschluss und Sonde prüfen.</translation>
    </message>
    <message>
        <source>Le fessure sono tagliate come da progetto (%1), ma alla frequenza di progetto il ROS è %2: è il lanciatore.</source>
        <translation>Die Schlitze sind wie entworfen geschnitten (%1), aber bei der Entwurfsfrequenz ist das SWR %2: es ist der Einkoppelstift.</translation>
    </message>
    <message>
        <source>Il modello lo vede come una sonda di %1 mm (progetto %2 mm) con il fondo della guida a %3 mm dalla sonda (progetto %4 mm).</source>
        <translation>Das Modell sieht ihn als Sonde von %1 mm (Entwurf %2 mm) mit dem Boden des Hohlleiters %3 mm von der Sonde (Entwurf %4 mm).</translation>
    </message>
    <message>
        <source>La simulazione in %1 non è di questo progetto alimentato dalla sonda coassiale: la misura si legge accanto a una simulazione della stessa antenna, dal suo connettore</source>
        <translation>Die Simulation in %1 ist nicht von diesem Entwurf mit dem Einkoppelstift: eine Messung wird neben einer Simulation derselben Antenne gelesen, von ihrem Anschluss aus</translation>
    </message>
    <message>
        <source>Miglior adattamento della simulazione in GHz</source>
        <translation>Beste Anpassung der Simulation in GHz</translation>
    </message>
    <message>
        <source>S11 della simulazione al miglior adattamento in dB</source>
        <translation>S11 der Simulation bei der besten Anpassung in dB</translation>
    </message>
    <message>
        <source>ROS della simulazione alla frequenza di progetto</source>
        <translation>SWR der Simulation bei der Entwurfsfrequenz</translation>
    </message>
    <message>
        <source>Banda della simulazione con ROS fino a 2 in GHz</source>
        <translation>Band der Simulation mit SWR bis 2 in GHz</translation>
    </message>
    <message>
        <source>Differenza dal miglior adattamento della simulazione in MHz</source>
        <translation>Unterschied zur besten Anpassung der Simulation in MHz</translation>
    </message>
    <message>
        <source>Il modello non spiega questa misura da vicino (scarto medio %1 in S11): non sa dire se siano le fessure o il lanciatore. Confrontare la misura con la simulazione openEMS del progetto e girare le viti una alla volta, poco per volta, guardando il ROS alla frequenza di progetto.</source>
        <translation>Das Modell erklärt diese Messung nicht genau (mittlere Abweichung %1 in S11): es kann nicht sagen, ob die Schlitze oder der Einkoppelstift schuld sind. Die Messung mit der openEMS-Simulation des Entwurfs vergleichen und die Schrauben eine nach der anderen drehen, jeweils ein wenig, und dabei das SWR bei der Entwurfsfrequenz beobachten.</translation>
    </message>
</context>
<context>
    <name>Modelli</name>
    <message>
        <source>FROM di --match (%1 GHz) deve superare la frequenza di taglio della Guida (%2 GHz): sotto di essa la guida non porta nulla</source>
        <translation>VON von --match (%1 GHz) muss über der Grenzfrequenz des Hohlleiters liegen (%2 GHz): darunter führt der Hohlleiter nichts</translation>
    </message>
    <message>
        <source>Fessure corrette dal modello: lunghezza %1 mm, distanza dall&apos;asse %2 mm (del programma %3 mm, %4 mm)</source>
        <translation>Vom Modell korrigierte Schlitze: Länge %1 mm, Abstand von der Achse %2 mm (die des Programms %3 mm, %4 mm)</translation>
    </message>
    <message>
        <source>Il modello non trova fessure corrette per questo progetto: nessuna lunghezza risuona alla frequenza di progetto, o la distanza dall&apos;asse che la adatterebbe esce dalla guida</source>
        <translation>Das Modell findet keine korrigierten Schlitze für diesen Entwurf: keine Länge ist bei der Entwurfsfrequenz resonant, oder der Abstand von der Achse, der ihn anpassen würde, liegt außerhalb des Hohlleiters</translation>
    </message>
</context>
<context>
    <name>Progetto</name>
    <message>
        <source>a %1 GHz la guida non è più monomodo: sopra %2 GHz si propaga anche il modo %3, e il progetto non vale più</source>
        <translation>bei %1 GHz ist der Hohlleiter nicht mehr einmodig: über %2 GHz breitet sich auch der Mode %3 aus, und der Entwurf gilt nicht mehr</translation>
    </message>
    <message>
        <source>a %1 GHz la guida lavora vicino al taglio (%2 GHz): sotto %3 GHz la lunghezza d&apos;onda in guida cresce rapidamente e le perdite sono alte</source>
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
        <source>Lunghezza d&apos;onda nel vuoto </source>
        <translation>Freiraumwellenlänge</translation>
    </message>
    <message>
        <source>Lunghezza d&apos;onda in guida</source>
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
        <source>Guadagno dell&apos;antenna</source>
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
        <translation>Achse Einkoppelstift bis Unterkante in mm</translation>
    </message>
    <message>
        <source>Distanza asse lanciatore/asse prima vite taratura in  mm</source>
        <translation>Achse Einkoppelstift bis 1. Abstimmschraube in mm</translation>
    </message>
    <message>
        <source>Distanza asse/asse viti taratura in mm</source>
        <translation>Abstand der Abstimmschrauben in mm</translation>
    </message>
    <message>
        <source>Lunghezza Lanciatore in   mm</source>
        <translation>Länge des Einkoppelstifts in mm</translation>
    </message>
    <message>
        <source>Diametro Lanciatore in  mm</source>
        <translation>Durchmesser des Einkoppelstifts in mm</translation>
    </message>
</context>
<context>
    <name>Simulazione</name>
    <message>
        <source>La profondità delle viti di taratura deve essere un numero da 0 a meno dell&apos;altezza della guida (%1 mm)</source>
        <translation>Die Tiefe der Abstimmschrauben muss eine Zahl von 0 bis unter der Hohlleiterhöhe (%1 mm) sein</translation>
    </message>
    <message>
        <source>il fascio punta a %1° dalla normale (oltre 10°)</source>
        <translation>die Keule zeigt %1° von der Normalen weg (mehr als 10°)</translation>
    </message>
    <message>
        <source>l&apos;energia del campo si è fermata a %1 dB, senza scendere a -40 dB</source>
        <translation>die Feldenergie blieb bei %1 dB stehen, ohne auf -40 dB zu fallen</translation>
    </message>
    <message>
        <source>la simulazione non ha detto a che energia si è fermata</source>
        <translation>die Simulation hat nicht gemeldet, bei welcher Energie sie aufhörte</translation>
    </message>
    <message>
        <source>sonda coassiale in %1 mm di guida chiusa</source>
        <translation>Einkoppelstift in %1 mm geschlossenem Hohlleiter</translation>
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
    <message>
        <source>la direttività, %1 dBi, è sotto i %2 dBi di una schiera di queste fessure: il fascio non si è formato (manca una parete o il corto nel modello?)</source>
        <translation>die Richtwirkung, %1 dBi, liegt unter den %2 dBi einer Gruppe dieser Schlitze: Die Keule hat sich nicht gebildet (fehlt eine Wand oder der Kurzschluss im Modell?)</translation>
    </message>
    <message>
        <source>dietro la guida il campo è solo %1 dB sotto quello davanti: la parete di fondo lascia passare il campo (manca nel modello?)</source>
        <translation>hinter dem Hohlleiter ist das Feld nur %1 dB schwächer als vorn: Die hintere Wand lässt das Feld durch (fehlt sie im Modell?)</translation>
    </message>
    <message>
        <source>il simulatore ha avvertito: %1</source>
        <translation>Warnung des Lösers: %1</translation>
    </message>
    <message>
        <source>Rapporto fronte/retro in dB</source>
        <translation>Vor-Rück-Verhältnis in dB</translation>
    </message>
    <message>
        <source>(--replace li sostituisce)</source>
        <translation>(--replace ersetzt sie)</translation>
    </message>
    <message>
        <source>energia: eccitazione in corso, passo %1, %2 milioni di celle al secondo</source>
        <translation>Energie: Anregung läuft, Schritt %1, %2 Millionen Zellen pro Sekunde</translation>
    </message>
    <message>
        <source>Nessun modello della simulazione in %1</source>
        <translation>Kein Simulationsmodell in %1</translation>
    </message>
    <message>
        <source>Il File %1 non contiene un modello leggibile</source>
        <translation>Die Datei %1 enthält kein lesbares Modell</translation>
    </message>
    <message>
        <source>La cartella %1 non è stata preparata per la simulazione</source>
        <translation>Der Ordner %1 wurde nicht für die Simulation vorbereitet</translation>
    </message>
    <message>
        <source>Il modello ha %1 milioni di celle e chiede circa %2 GB di memoria; questa macchina ne ha %3 GB liberi: la simulazione non è partita. Scegliere una maglia più rada o meno fessure</source>
        <translation>Das Modell hat %1 Millionen Zellen und braucht etwa %2 GB Speicher; diese Maschine hat %3 GB frei: Die Simulation wurde nicht gestartet. Ein gröberes Gitter oder weniger Schlitze wählen</translation>
    </message>
    <message>
        <source>La memoria non è bastata per il modello (%1 GB liberi)</source>
        <translation>Der Speicher reichte für das Modell nicht (%1 GB frei)</translation>
    </message>
    <message>
        <source>La simulazione non è riuscita: %1</source>
        <translation>Die Simulation ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>La simulazione non ha potuto scrivere o leggere %1: %2</source>
        <translation>Die Simulation konnte %1 nicht schreiben oder lesen: %2</translation>
    </message>
    <message>
        <source>Il simulatore ha scartato una parte del modello (%1): il risultato non sarebbe dell&apos;antenna disegnata, e la simulazione è stata fermata</source>
        <translation>Der Löser hat einen Teil des Modells verworfen (%1): Das Ergebnis wäre nicht das der gezeichneten Antenne, und die Simulation wurde angehalten</translation>
    </message>
    <message>
        <source>%1 non è una cartella: la simulazione va in una cartella</source>
        <translation>%1 ist kein Ordner: Eine Simulation gehört in einen Ordner</translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella %1</source>
        <translation>Der Ordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Nella cartella %1 sono collegamenti ad altri file o cartelle (%2): la simulazione non scrive attraverso un collegamento</source>
        <translation>Im Ordner %1 liegen Links auf andere Dateien oder Ordner (%2): Eine Simulation schreibt nie durch einen Link</translation>
    </message>
    <message>
        <source>La cartella %1 contiene file che non sono di una simulazione (%2): scegliere una cartella nuova o vuota</source>
        <translation>Der Ordner %1 enthält Dateien, die nicht zu einer Simulation gehören (%2): einen neuen oder leeren Ordner wählen</translation>
    </message>
    <message>
        <source>La cartella %1 contiene già i risultati di una simulazione: scegliere un&apos;altra cartella, o sostituirli</source>
        <translation>Der Ordner %1 enthält schon die Ergebnisse einer Simulation: einen anderen Ordner wählen oder sie ersetzen</translation>
    </message>
    <message>
        <source>Impossibile scrivere nella cartella %1: %2</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>La cartella %1 è già in uso da un&apos;altra simulazione</source>
        <translation>Der Ordner %1 wird schon von einer anderen Simulation benutzt</translation>
    </message>
    <message>
        <source>Impossibile togliere dalla cartella %1 i risultati precedenti (%2)</source>
        <translation>Die früheren Ergebnisse können nicht aus dem Ordner %1 entfernt werden (%2)</translation>
    </message>
    <message>
        <source>modello di %1 milioni di celle, circa %2 MB di memoria, %3 passi: %4</source>
        <translation>Modell mit %1 Millionen Zellen, etwa %2 MB Speicher, %3 Schritte: %4</translation>
    </message>
    <message>
        <source>la potenza irradiata è %1 volte quella accettata (fuori da 0.95 - 1.05)</source>
        <translation>die abgestrahlte Leistung ist das %1-Fache der aufgenommenen (außerhalb 0.95 - 1.05)</translation>
    </message>
    <message>
        <source>S11 se la simulazione si fermasse il 5% dei passi prima, scarto in dB</source>
        <translation>S11, hätte der Lauf 5 % seiner Schritte früher angehalten, Abweichung in dB</translation>
    </message>
    <message>
        <source>Direttività del modello in dBi</source>
        <translation>Richtwirkung des Modells in dBi</translation>
    </message>
</context>
<context>
    <name>Tabella</name>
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
        <translation>Einkoppelstift und Schrauben, ab der Unterkante des Hohlleiters
Bohrung	Achse mm	Achse Zoll</translation>
    </message>
    <message>
        <source>Fessure, dal bordo superiore della guida
n.	asse mm	asse in	estremo esterno superiore mm	estremo esterno superiore in	estremo esterno inferiore mm	estremo esterno inferiore in	lato	distanza dall&apos;asse mm	distanza dall&apos;asse in	centro estremo superiore mm	centro estremo superiore in	centro estremo inferiore mm	centro estremo inferiore in</source>
        <translation>Schlitze, ab der Oberkante des Hohlleiters
Nr.	Achse mm	Achse Zoll	oberes Ende außen mm	oberes Ende außen Zoll	unteres Ende außen mm	unteres Ende außen Zoll	Seite	Abstand zur Achse mm	Abstand zur Achse Zoll	Mitte oberes Ende mm	Mitte oberes Ende Zoll	Mitte unteres Ende mm	Mitte unteres Ende Zoll</translation>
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
        <source>Spostamento della risonanza per l&apos;errore sulla lunghezza delle fessure in MHz</source>
        <translation>Resonanzverschiebung durch den Schlitzlängenfehler in MHz</translation>
    </message>
    <message>
        <source>L&apos;errore di --tolerance deve essere un numero da 0 a meno di metà della spaziatura delle fessure (%1 mm): un errore più grande non è un errore di foratura ma un&apos;altra antenna</source>
        <translation>Der Fehler von --tolerance muss eine Zahl von 0 bis unter dem halben Schlitzabstand (%1 mm) sein: ein größerer Fehler ist kein Bohrfehler, sondern eine andere Antenne</translation>
    </message>
    <message>
        <source>Errore di lunghezza delle fessure in mm</source>
        <translation>Fehler der Schlitzlänge in mm</translation>
    </message>
    <message>
        <source>Errore di larghezza delle fessure in mm</source>
        <translation>Fehler der Schlitzbreite in mm</translation>
    </message>
    <message>
        <source>ROS del progetto alla frequenza di progetto</source>
        <translation>SWR des Entwurfs bei der Entwurfsfrequenz</translation>
    </message>
    <message>
        <source>ROS con %1</source>
        <translation>SWR mit %1</translation>
    </message>
    <message>
        <source>Direzione del fascio in gradi con %1</source>
        <translation>Richtung der Keule in Grad mit %1</translation>
    </message>
    <message>
        <source>Primo lobo laterale in dB con %1</source>
        <translation>Erste Nebenkeule in dB mit %1</translation>
    </message>
    <message>
        <source>fessure tutte %1 mm più lunghe</source>
        <translation>alle Schlitze %1 mm länger</translation>
    </message>
    <message>
        <source>fessure tutte %1 mm più corte</source>
        <translation>alle Schlitze %1 mm kürzer</translation>
    </message>
    <message>
        <source>dima stampata %1% più grande</source>
        <translation>Schablone %1 % größer gedruckt</translation>
    </message>
    <message>
        <source>dima stampata %1% più piccola</source>
        <translation>Schablone %1 % kleiner gedruckt</translation>
    </message>
</context>
<context>
    <name>Uso</name>
    <message>
        <source>cannot write the output</source>
        <translation>die Ausgabe kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot read the designs: %1</source>
        <translation>die Entwürfe können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>--sweep FROM TO STEP needs FROM &lt;= TO, a STEP above 0 and at most a million rows</source>
        <translation>--sweep VON BIS SCHRITT braucht VON &lt;= BIS, einen SCHRITT über 0 und höchstens eine Million Zeilen</translation>
    </message>
    <message>
        <source>--sweep FROM TO STEP takes WIDTH HEIGHT SLOTS or --guide NAME SLOTS</source>
        <translation>--sweep VON BIS SCHRITT nimmt BREITE HÖHE SCHLITZE oder --guide NAME SCHLITZE</translation>
    </message>
    <message>
        <source>the drilling template is drawn by quindra-calc-template, which this run has not found</source>
        <translation>die Bohrschablone zeichnet quindra-calc-template, das dieser Lauf nicht gefunden hat</translation>
    </message>
    <message>
        <source>cannot run the drawing helper %1: %2</source>
        <translation>der Zeichenhelfer %1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>--template needs the drawing helper %1, which is not installed</source>
        <translation>--template braucht den Zeichenhelfer %1, der nicht installiert ist</translation>
    </message>
    <message>
        <source> (looked in %1 and %2)</source>
        <translation> (gesucht in %1 und %2)</translation>
    </message>
    <message>
        <source>Dimensions a slotted-waveguide antenna, as the Quindra window does.</source>
        <translation>Bemisst eine Schlitzantenne im Hohlleiter, wie es das Quindra-Fenster tut.</translation>
    </message>
    <message>
        <source>FREQUENCY is in GHz, WIDTH and HEIGHT are the guide&apos;s inner dimensions in mm,
SLOTS is the number of slots. The texts are read as the window reads them:
the first comma of FREQUENCY, WIDTH and HEIGHT counts as a decimal point.
--guide takes WIDTH and HEIGHT from the catalogue row of that waveguide.</source>
        <translation>FREQUENZ ist in GHz, BREITE und HÖHE sind die Innenmaße des Hohlleiters in
mm, SCHLITZE ist die Zahl der Schlitze. Die Texte werden gelesen, wie das
Fenster sie liest: Das erste Komma von FREQUENZ, BREITE und HÖHE gilt als
Dezimalpunkt. --guide nimmt BREITE und HÖHE aus der Katalogzeile dieses
Hohlleiters.</translation>
    </message>
    <message>
        <source>--file runs the design saved in a design file (.dat), as the window runs it
after loading the file. --save writes the design file that the window would
save for those inputs and runs nothing; it never follows a link out of the
file&apos;s folder, and writes over a file that holds no design only with
--overwrite.</source>
        <translation>--file führt den in einer Entwurfsdatei (.dat) gespeicherten Entwurf aus, wie
das Fenster ihn nach dem Laden der Datei ausführt. --save schreibt die
Entwurfsdatei, die das Fenster für diese Eingaben speichern würde, und
berechnet nichts; es folgt nie einem Verweis aus dem Ordner der Datei hinaus
und schreibt über eine Datei ohne Entwurf nur mit --overwrite.</translation>
    </message>
    <message>
        <source>--batch reads one design a line from standard input (FREQUENCY WIDTH HEIGHT
SLOTS or --guide NAME FREQUENCY SLOTS, fields separated by blanks, tabs or
commas, in double quotes as CSV has them where they hold a comma; a first
line that names the columns, such as frequency,width,height,slots, is a
header) and writes one row a design, as soon as it is computed: CSV with a
header (--csv, the default) or JSON Lines (--json). A refused line, or one
longer than 65536 bytes, gives its message in its row and the batch goes
on; the exit status is 1 when any line was refused, when standard input
cannot be read, or when the output cannot be written (the batch stops
there). --sweep runs the frequencies FROM + k x STEP up to TO, the other
inputs as given, and writes the same rows. Each row also carries what the
theoretical models say (slots on one face): patternWidth (degrees, -3 dB),
sideLobe (dB) and vswr2Bandwidth (GHz).</source>
        <translation>--batch liest einen Entwurf je Zeile von der Standardeingabe (FREQUENZ BREITE
HÖHE SCHLITZE oder --guide NAME FREQUENZ SCHLITZE, Felder getrennt durch
Leerzeichen, Tabulatoren oder Kommas, in doppelten Anführungszeichen, wie CSV
sie setzt, wo sie ein Komma enthalten; eine erste Zeile, die die Spalten
benennt, etwa frequency,width,height,slots, ist eine Kopfzeile) und schreibt
eine Zeile je Entwurf, sobald er berechnet ist: CSV mit Kopfzeile (--csv,
vorgegeben) oder JSON Lines (--json). Eine abgelehnte Zeile, oder eine längere
als 65536 Bytes, gibt ihre Meldung in ihrer Zeile aus, und der Stapel läuft
weiter; der Rückgabewert ist 1, wenn eine Zeile abgelehnt wurde, wenn die
Standardeingabe nicht gelesen werden kann oder wenn die Ausgabe nicht
geschrieben werden kann (dort endet der Stapel). --sweep berechnet die
Frequenzen VON + k x SCHRITT bis BIS, die übrigen Eingaben wie angegeben, und
schreibt dieselben Zeilen. Jede Zeile trägt auch, was die theoretischen
Modelle sagen (Schlitze auf einer Seite): patternWidth (Grad, -3 dB), sideLobe
(dB) und vswr2Bandwidth (GHz).</translation>
    </message>
    <message>
        <source>Exit status: 0 completed (notices, if any, on standard error) or file
written, 1 the inputs were refused or the file could not be read or written
(the reason on standard error), 2 a usage error.
</source>
        <translation>Rückgabewert: 0 abgeschlossen (Hinweise, falls vorhanden, auf der
Standardfehlerausgabe) oder Datei geschrieben, 1 die Eingaben wurden abgelehnt
oder die Datei ließ sich nicht lesen oder schreiben (der Grund auf der
Standardfehlerausgabe), 2 ein Fehler in der Verwendung.
</translation>
    </message>
    <message>
        <source>--step takes degrees above 0 and up to 90, at most a million points</source>
        <translation>--step nimmt Grad über 0 und bis 90, höchstens eine Million Punkte</translation>
    </message>
    <message>
        <source>--match FROM TO STEP needs 0 &lt; FROM &lt;= TO, a STEP above 0 and at most a million rows</source>
        <translation>--match VON BIS SCHRITT braucht 0 &lt; VON &lt;= BIS, einen SCHRITT über 0 und höchstens eine Million Zeilen</translation>
    </message>
    <message>
        <source>--tolerance takes millimetres, 0 or more</source>
        <translation>--tolerance nimmt Millimeter, 0 oder mehr</translation>
    </message>
    <message>
        <source>--trials takes a whole number from 1 to %1</source>
        <translation>--trials nimmt eine ganze Zahl von 1 bis %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed nimmt eine ganze Zahl von 0 bis 18446744073709551615</translation>
    </message>
    <message>
        <source>--threads takes a whole number from 1 to 64</source>
        <translation>--threads nimmt eine ganze Zahl von 1 bis 64</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 needs FROM TO STEP</source>
        <translation>%1 braucht VON BIS SCHRITT</translation>
    </message>
    <message>
        <source>%1 needs a waveguide name</source>
        <translation>%1 braucht den Namen eines Hohlleiters</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>--lang takes it, en or de</source>
        <translation>--lang nimmt it, en oder de</translation>
    </message>
    <message>
        <source>--file PATH takes nothing else</source>
        <translation>--file PFAD nimmt nichts weiter</translation>
    </message>
    <message>
        <source>--overwrite goes with --save</source>
        <translation>--overwrite gehört zu --save</translation>
    </message>
    <message>
        <source>--save writes a file and prints nothing: no --json</source>
        <translation>--save schreibt eine Datei und gibt nichts aus: kein --json</translation>
    </message>
    <message>
        <source>--template writes a file and prints nothing: no --save, --json or --table</source>
        <translation>--template schreibt eine Datei und gibt nichts aus: kein --save, --json oder --table</translation>
    </message>
    <message>
        <source>--paper goes with --template</source>
        <translation>--paper gehört zu --template</translation>
    </message>
    <message>
        <source>--length and --wall go with --template or --simulate</source>
        <translation>--length und --wall gehören zu --template oder --simulate</translation>
    </message>
    <message>
        <source>--screw-depth goes with --simulate --feed probe</source>
        <translation>--screw-depth gehört zu --simulate --feed probe</translation>
    </message>
    <message>
        <source>--length goes with --simulate --feed probe: the port&apos;s guide runs on into the absorber</source>
        <translation>--length gehört zu --simulate --feed probe: der Hohlleiter des Ports läuft in den Absorber weiter</translation>
    </message>
    <message>
        <source>--faces goes with --template, --table, --pattern, --match or --tolerance</source>
        <translation>--faces gehört zu --template, --table, --pattern, --match oder --tolerance</translation>
    </message>
    <message>
        <source>--pattern, --match or --tolerance: one at a time</source>
        <translation>--pattern, --match oder --tolerance: nur eines auf einmal</translation>
    </message>
    <message>
        <source>--pattern, --match and --tolerance take one design: no --save, --template, --table, --batch or --sweep</source>
        <translation>--pattern, --match und --tolerance nehmen einen Entwurf: kein --save, --template, --table, --batch oder --sweep</translation>
    </message>
    <message>
        <source>--plane and --step go with --pattern</source>
        <translation>--plane und --step gehören zu --pattern</translation>
    </message>
    <message>
        <source>--plane takes axis or transverse</source>
        <translation>--plane nimmt axis oder transverse</translation>
    </message>
    <message>
        <source>--at goes with --match</source>
        <translation>--at gehört zu --match</translation>
    </message>
    <message>
        <source>--at takes slots or connector</source>
        <translation>--at nimmt slots oder connector</translation>
    </message>
    <message>
        <source>--trials and --seed go with --tolerance</source>
        <translation>--trials und --seed gehören zu --tolerance</translation>
    </message>
    <message>
        <source>--threads goes with --simulate, --batch or --sweep</source>
        <translation>--threads gehört zu --simulate, --batch oder --sweep</translation>
    </message>
    <message>
        <source>--feed takes port or probe</source>
        <translation>--feed nimmt port oder probe</translation>
    </message>
    <message>
        <source>--simulate takes one design: no --pattern, --match, --tolerance, --save, --template, --table, --batch or --sweep</source>
        <translation>--simulate nimmt einen Entwurf: kein --pattern, --match, --tolerance, --save, --template, --table, --batch oder --sweep</translation>
    </message>
    <message>
        <source>--mesh takes coarse, normal or fine</source>
        <translation>--mesh nimmt coarse, normal oder fine</translation>
    </message>
    <message>
        <source>--faces takes one or both</source>
        <translation>--faces nimmt one oder both</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter</source>
        <translation>--paper nimmt a4 oder letter</translation>
    </message>
    <message>
        <source>--batch and --sweep take designs and write one row each: no --file, --save, --template, --table</source>
        <translation>--batch und --sweep nehmen Entwürfe und schreiben je eine Zeile: kein --file, --save, --template, --table</translation>
    </message>
    <message>
        <source>--batch reads its designs from standard input</source>
        <translation>--batch liest seine Entwürfe von der Standardeingabe</translation>
    </message>
    <message>
        <source>--csv goes with --batch, --sweep, --pattern or --match</source>
        <translation>--csv gehört zu --batch, --sweep, --pattern oder --match</translation>
    </message>
    <message>
        <source>--csv or --json, not both</source>
        <translation>--csv oder --json, nicht beide</translation>
    </message>
    <message>
        <source>--guide NAME takes FREQUENCY and SLOTS</source>
        <translation>--guide NAME nimmt FREQUENZ und SCHLITZE</translation>
    </message>
    <message>
        <source>expected FREQUENCY WIDTH HEIGHT SLOTS</source>
        <translation>erwartet: FREQUENZ BREITE HÖHE SCHLITZE</translation>
    </message>
    <message>
        <source>--simulate checks the design in openEMS, a field solver (apt install openems
python3-openems), run as a process of its own: it writes the model into the
folder DIR, runs it (--threads, 4 by default; --mesh, normal by default; the
model&apos;s size, then the progress, on standard error) and prints the simulated
figures beside the program&apos;s. --feed port (the default) feeds the slots from
a TE10 port in the guide; --feed probe from the design&apos;s coaxial launcher, in
a piece of guide closed at both ends (--length, else the shortest that holds
slots, launcher and screws; the screws flush, or --screw-depth MM in).
--wall gives the walls their thickness.
--no-run writes the model only. The status is 1
when the design is refused, the solver is missing, the run fails or its
result is suspect (the reason on standard error).</source>
        <translation>--simulate prüft den Entwurf in openEMS, einem Feldlöser (apt install openems
python3-openems), der als eigener Prozess läuft: Es schreibt das Modell in den
Ordner ORDNER, rechnet es (--threads, vorgegeben 4; --mesh, vorgegeben normal;
die Größe des Modells, dann der Fortschritt, auf der Standardfehlerausgabe) und
gibt die simulierten Werte neben denen des Programms aus. --feed port
(vorgegeben) speist die Schlitze aus einem TE10-Port im Hohlleiter; --feed
probe aus dem koaxialen Einkoppelstift des Entwurfs, in einem an beiden Enden
geschlossenen Hohlleiterstück (--length, sonst das kürzeste, das Schlitze,
Einkoppelstift und Schrauben aufnimmt; die Schrauben bündig, oder --screw-depth
MM eingedreht). --wall gibt den Wänden ihre Stärke. --no-run schreibt nur das
Modell. Der Rückgabewert ist 1, wenn der Entwurf abgelehnt wird, der Löser
fehlt, der Lauf fehlschlägt oder sein Ergebnis verdächtig ist (der Grund auf
der Standardfehlerausgabe).</translation>
    </message>
    <message>
        <source>--mesh, --feed, --no-run and --replace go with --simulate</source>
        <translation>--mesh, --feed, --no-run und --replace gehören zu --simulate</translation>
    </message>
    <message>
        <source>--screw-depth takes millimetres, 0 or more</source>
        <translation>--screw-depth nimmt Millimeter, 0 oder mehr</translation>
    </message>
    <message>
        <source>unknown waveguide %1 (the catalogue&apos;s: %2)</source>
        <translation>unbekannter Hohlleiter %1 (die des Katalogs: %2)</translation>
    </message>
    <message>
        <source>Usage:
  quindra [--lang it|en|de] [FILE.dat]
  quindra -h | --help
</source>
        <translation>Verwendung:
  quindra [--lang it|en|de] [DATEI.dat]
  quindra -h | --help
</translation>
    </message>
    <message>
        <source>Opens the Quindra window, which dimensions a slotted-waveguide antenna; with
FILE.dat it loads that design file into the window.

Options:
  --lang it|en|de   the language of this run: Italian, English or German;
                    without it the language last chosen in the window, Italian
                    at first
  -h, --help        this text
The toolkit&apos;s own options (-platform, -style ...) are taken too.

Exit status: 0 the window was closed, or this text; 2 a usage error.
</source>
        <translation>Öffnet das Fenster von Quindra, das eine Schlitzhohlleiterantenne bemisst; mit
DATEI.dat lädt es diese Entwurfsdatei in das Fenster.

Optionen:
  --lang it|en|de   die Sprache dieses Laufs: Italienisch, Englisch oder
                    Deutsch; ohne sie die zuletzt im Fenster gewählte Sprache,
                    anfangs Italienisch
  -h, --help        dieser Text
Die eigenen Optionen des Toolkits (-platform, -style ...) gelten auch.

Rückgabewert: 0 das Fenster wurde geschlossen, oder dieser Text; 2 ein Fehler
in der Verwendung.
</translation>
    </message>
    <message>
        <source>one design file at a time</source>
        <translation>eine Entwurfsdatei auf einmal</translation>
    </message>
    <message>
        <source>--table adds the slot table of the drilling template: every slot&apos;s axis,
outer ends and the centres of its round ends (where the drilling crosses
are) from the top edge of the guide, its side and offset, then the
launcher and the tuning screws from the bottom edge (mm). --template writes
the drilling template at true scale: a PDF of pages to print at 100 %, or
an SVG drawing; --length gives the piece of guide (one strip instead of two
templates), --wall its wall thickness (the outer edges are drawn too).
Every run checks the band: warnings go to standard error as lines starting
with &quot;avviso:&quot;, and into the JSON as &quot;checks&quot;.</source>
        <translation>--table fügt die Schlitztabelle der Bohrschablone hinzu: Achse, äußere Enden
und Mittelpunkte der runden Enden (dort sitzen die Bohrkreuze) jedes Schlitzes
ab der Oberkante des Hohlleiters, seine Seite und sein Versatz, dann der
Einkoppelstift und die Abstimmschrauben ab der Unterkante (mm). --template
schreibt die Bohrschablone in wahrer Größe: ein PDF mit Seiten zum Druck mit
100 % oder eine SVG-Zeichnung; --length gibt das Hohlleiterstück an (ein
Streifen statt zweier Schablonen), --wall seine Wandstärke (die Außenkanten
werden mitgezeichnet). Jeder Lauf prüft das Band: Warnungen gehen auf die
Standardfehlerausgabe als Zeilen, die mit &quot;avviso:&quot; beginnen, und ins JSON als
&quot;checks&quot;.</translation>
    </message>
    <message>
        <source>--figures goes with --batch or --sweep</source>
        <translation>--figures gehört zu --batch oder --sweep</translation>
    </message>
    <message>
        <source>--figures takes none or all</source>
        <translation>--figures nimmt none oder all</translation>
    </message>
    <message>
        <source>--length-error and --width-error go with --tolerance</source>
        <translation>--length-error und --width-error gehören zu --tolerance</translation>
    </message>
    <message>
        <source>--length-error takes millimetres, 0 or more</source>
        <translation>--length-error nimmt Millimeter, 0 oder mehr</translation>
    </message>
    <message>
        <source>--width-error takes millimetres, 0 or more</source>
        <translation>--width-error nimmt Millimeter, 0 oder mehr</translation>
    </message>
    <message>
        <source>The theoretical models (each slot as it resonates, coupled to its neighbours,
in a thin wall): --pattern writes the radiation pattern as CSV (angle in degrees, level
in dB to the peak), in the plane of the guide axis (-90 .. 90, the default)
or across it (-180 .. 180), every --step degrees (1 by default); --match
writes the reflection, the return loss (dB) and the VSWR from FROM to TO GHz
every STEP; --tolerance moves every slot&apos;s axis and offset by up to MM mm
(from 0 to under half the slot spacing, a quarter of the guide wavelength:
a larger error is another antenna, not a drilling error), cuts its length
longer or shorter by up to --length-error mm (MM by default) and its width
by up to --width-error mm (a quarter of MM), in --trials runs (2000; --seed
makes them another reproducible set), and says the design&apos;s own VSWR and
how the VSWR, the beam and the side lobes spread; then the errors made on
every slot alike: all slots cut --length-error mm long or short, the
template printed 0.5 % too large or too small. With --json each writes one
object with its figures.</source>
        <translation>Die theoretischen Modelle (jeder Schlitz, wie er schwingt, mit seinen
Nachbarn gekoppelt, in einer dünnen Wand): --pattern schreibt das
Strahlungsdiagramm als CSV (Winkel in Grad, Pegel in dB zum Maximum), in
der Ebene der Hohlleiterachse (-90 .. 90, vorgegeben) oder quer dazu
(-180 .. 180), alle --step Grad (vorgegeben 1); --match schreibt die
Reflexion, die Rückflussdämpfung (dB) und das SWR von VON bis BIS GHz alle
SCHRITT; --tolerance verschiebt Achse und
Versatz jedes Schlitzes um bis zu MM mm (von 0 bis unter dem halben
Schlitzabstand, einem Viertel der Hohlleiterwellenlänge: ein größerer Fehler
ist eine andere Antenne, kein Bohrfehler), schneidet seine Länge um bis zu
--length-error mm (vorgegeben MM) länger oder kürzer und seine Breite um bis
zu --width-error mm (ein Viertel von MM), in --trials Läufen (2000; --seed
macht daraus eine andere wiederholbare Reihe), und sagt das SWR des Entwurfs
selbst und wie weit SWR, Keule und Nebenkeulen streuen; dann die Fehler, die
an allen Schlitzen gleich geschehen: alle Schlitze --length-error mm zu lang
oder zu kurz, die Schablone 0,5 % zu groß oder zu klein gedruckt. Mit --json
schreibt jede ein Objekt mit ihren Werten.</translation>
    </message>
    <message>
        <source>--wall goes with --template, --simulate or --pattern</source>
        <translation>--wall gehört zu --template, --simulate oder --pattern</translation>
    </message>
    <message>
        <source>A run writes these in DIR, and nothing else: model.json (the model), model.xml
and openems.xml (the solver&apos;s input; openems.xml is the openEMS program&apos;s
own), sim/ (the engine&apos;s fields), results.json (the results, whole or not at
all), run.json (what its progress said), s11.csv, s11.s1p and pattern.csv (the
curves), and .quindra-lock while it runs. DIR must be new, empty or an earlier
run&apos;s folder: a folder with other files, or with a link, is refused (they are
named), as is one another run is using; an earlier run&apos;s files go before the
new run starts, but a finished run&apos;s results stay unless --replace is given. A
model that needs more memory than the machine has free is refused before it
runs, with its size.</source>
        <translation>Ein Lauf schreibt diese Dateien in ORDNER, und keine anderen: model.json (das
Modell), model.xml und openems.xml (die Eingabe des Lösers; openems.xml ist die
des openEMS-Programms selbst), sim/ (die Felder der Engine), results.json (die
Ergebnisse, ganz oder gar nicht), run.json (was sein Fortschritt sagte),
s11.csv, s11.s1p und pattern.csv (die Kurven) und .quindra-lock, solange er
läuft. ORDNER muss neu, leer oder der Ordner eines früheren Laufs sein: ein
Ordner mit anderen Dateien oder mit einem Link wird abgelehnt (sie werden
genannt), ebenso einer, den ein anderer Lauf benutzt; die Dateien eines früheren
Laufs gehen, bevor der neue beginnt, aber die Ergebnisse eines beendeten Laufs
bleiben, außer mit --replace. Ein Modell, das mehr Speicher braucht, als die
Maschine frei hat, wird vor dem Lauf abgelehnt, mit seiner Größe.</translation>
    </message>
    <message>
        <source>--measured takes one design: no --pattern, --tolerance, --save, --template, --table, --batch, --sweep or --simulate</source>
        <translation>--measured nimmt einen Entwurf: kein --pattern, --tolerance, --save, --template, --table, --batch, --sweep oder --simulate</translation>
    </message>
    <message>
        <source>--touchstone goes with --match or --measured</source>
        <translation>--touchstone gehört zu --match oder --measured</translation>
    </message>
    <message>
        <source>--touchstone PATH ends in .s1p</source>
        <translation>--touchstone PFAD endet auf .s1p</translation>
    </message>
    <message>
        <source>--touchstone writes a file and prints nothing: no --json or --csv</source>
        <translation>--touchstone schreibt eine Datei und gibt nichts aus: kein --json oder --csv</translation>
    </message>
    <message>
        <source>--touchstone writes the curve of --match or the measurement of --measured, one of them</source>
        <translation>--touchstone schreibt die Kurve von --match oder die Messung von --measured, eines von beiden</translation>
    </message>
    <message>
        <source>--measured reads S11 as a network analyser saved it (Touchstone .s1p or .s2p,
version 1 or 2, or the CSV of NanoVNA programs; any reference impedance,
taken to 50 ohm) and lays it beside the model of the whole antenna at its
coaxial connector: the best match, the VSWR &lt;= 2 band, their differences,
then what they say (the slots cut short or long, by how much, or the
launcher, and which screw to turn or how to change the probe); --run DIR
adds a probe-fed solver run of the design (--simulate DIR --feed probe): its
figures too, and the measurement read against it. With --match
the measurement is one more column, measuredReflection, at the curve&apos;s
frequencies. --touchstone FILE.s1p writes the curve of --match (S11 with
its phase) or the measurement of --measured (at 50 ohm) as Touchstone, and
prints nothing; a solver run writes its S11 as s11.s1p too.</source>
        <translation>--measured liest S11, wie ein Netzwerkanalysator es gespeichert hat (Touchstone
.s1p oder .s2p, Version 1 oder 2, oder das CSV der NanoVNA-Programme; jede
Bezugsimpedanz, auf 50 Ohm umgerechnet), und legt es neben das Modell der
ganzen Antenne an ihrem Koaxialanschluss: die beste Anpassung, das Band mit
SWR &lt;= 2, ihre Unterschiede, dann was sie sagen (die Schlitze zu kurz oder zu
lang geschnitten, um wie viel, oder der Einkoppelstift, und welche Schraube zu
drehen oder wie die Sonde zu ändern ist); --run ORDNER fügt einen Lauf des
Lösers mit dem Einkoppelstift hinzu (--simulate ORDNER --feed probe): auch
seine Werte, und die Messung gegen ihn gelesen. Mit --match ist die Messung
eine Spalte mehr, measuredReflection, bei den Frequenzen der Kurve. --touchstone
DATEI.s1p schreibt die Kurve von --match (S11 mit seiner Phase) oder die Messung
von --measured (bei 50 Ohm) als Touchstone und gibt nichts aus; ein Lauf des
Lösers schreibt sein S11 auch als s11.s1p.</translation>
    </message>
    <message>
        <source>--run goes with --measured</source>
        <translation>--run gehört zu --measured</translation>
    </message>
    <message>
        <source>--run reads a measurement beside a solver&apos;s run: no --match or --touchstone</source>
        <translation>--run liest eine Messung neben einem Lauf des Lösers: kein --match oder --touchstone</translation>
    </message>
    <message>
        <source>--template PATH ends in .pdf, .svg or .dxf</source>
        <translation>--template PFAD endet auf .pdf, .svg oder .dxf</translation>
    </message>
    <message>
        <source>--holes writes a file and prints nothing: no --json, --csv, --save, --template, --table, --batch, --sweep, --pattern, --match, --tolerance, --simulate or --measured</source>
        <translation>--holes schreibt eine Datei und gibt nichts aus: kein --json, --csv, --save, --template, --table, --batch, --sweep, --pattern, --match, --tolerance, --simulate oder --measured</translation>
    </message>
    <message>
        <source>--holes PATH ends in .csv</source>
        <translation>--holes PFAD endet auf .csv</translation>
    </message>
    <message>
        <source>--inches goes with --holes</source>
        <translation>--inches gehört zu --holes</translation>
    </message>
    <message>
        <source>Usage:
  quindra-calc [--json] FREQUENCY WIDTH HEIGHT SLOTS
  quindra-calc [--json] --guide NAME FREQUENCY SLOTS     (NAME: WR650 .. WR42, any letter case)
  quindra-calc [--json] --file PATH
  quindra-calc --save PATH [--overwrite] FREQUENCY WIDTH HEIGHT SLOTS
  quindra-calc --save PATH [--overwrite] --guide NAME FREQUENCY SLOTS
  quindra-calc [--json] --table [--faces one|both] DESIGN
  quindra-calc --template FILE.pdf|FILE.svg|FILE.dxf [--faces one|both] [--paper a4|letter]
               [--length MM] [--wall MM] DESIGN
  quindra-calc --holes FILE.csv [--inches] [--faces one|both] [--length MM] [--wall MM] DESIGN
  quindra-calc --gcode FILE.ngc --length MM [--wall MM] [--depth MM] [--cutter MM] [--feed-rate MM/MIN]
               [--rpm N] [--faces one|both] DESIGN
  quindra-calc --batch [--csv | --json] [--threads N] [--figures none|all]
               (designs from standard input, one a line)
  quindra-calc --sweep FROM TO STEP [--csv | --json] [--threads N] [--figures none|all]
               WIDTH HEIGHT SLOTS | --guide NAME SLOTS
  quindra-calc --pattern [--plane axis|transverse] [--step DEG] [--faces one|both] [--wall MM]
               [--json] DESIGN
  quindra-calc --match FROM TO STEP [--at slots|connector] [--faces one|both] [--measured FILE]
               [--json | --touchstone FILE.s1p] DESIGN
  quindra-calc --measured FILE [--run DIR] [--faces one|both] [--json | --touchstone FILE.s1p] DESIGN
  quindra-calc --tolerance MM [--length-error MM] [--width-error MM] [--trials N] [--seed S]
               [--faces one|both] [--json] DESIGN
  quindra-calc --simulate DIR [--feed port|probe] [--mesh coarse|normal|fine] [--threads N] [--no-run]
               [--replace] [--faces one|both] [--length MM] [--wall MM] [--screw-depth MM] [--json] DESIGN
  quindra-calc -h | --help | --version
Every form also takes --lang it|en|de: the language of the captions, messages and warnings.
DESIGN is FREQUENCY WIDTH HEIGHT SLOTS, --guide NAME FREQUENCY SLOTS or --file PATH.
An option&apos;s value may also follow it after &quot;=&quot; (--guide=WR90).
</source>
        <translation>Verwendung:
  quindra-calc [--json] FREQUENZ BREITE HÖHE SCHLITZE
  quindra-calc [--json] --guide NAME FREQUENZ SCHLITZE     (NAME: WR650 .. WR42, beliebige Schreibung)
  quindra-calc [--json] --file PFAD
  quindra-calc --save PFAD [--overwrite] FREQUENZ BREITE HÖHE SCHLITZE
  quindra-calc --save PFAD [--overwrite] --guide NAME FREQUENZ SCHLITZE
  quindra-calc [--json] --table [--faces one|both] ENTWURF
  quindra-calc --template DATEI.pdf|DATEI.svg|DATEI.dxf [--faces one|both] [--paper a4|letter]
               [--length MM] [--wall MM] ENTWURF
  quindra-calc --holes DATEI.csv [--inches] [--faces one|both] [--length MM] [--wall MM] ENTWURF
  quindra-calc --gcode DATEI.ngc --length MM [--wall MM] [--depth MM] [--cutter MM] [--feed-rate MM/MIN]
               [--rpm N] [--faces one|both] ENTWURF
  quindra-calc --batch [--csv | --json] [--threads N] [--figures none|all]
               (Entwürfe von der Standardeingabe, einer je Zeile)
  quindra-calc --sweep VON BIS SCHRITT [--csv | --json] [--threads N] [--figures none|all]
               BREITE HÖHE SCHLITZE | --guide NAME SCHLITZE
  quindra-calc --pattern [--plane axis|transverse] [--step GRAD] [--faces one|both] [--wall MM]
               [--json] ENTWURF
  quindra-calc --match VON BIS SCHRITT [--at slots|connector] [--faces one|both] [--measured DATEI]
               [--json | --touchstone DATEI.s1p] ENTWURF
  quindra-calc --measured DATEI [--run ORDNER] [--faces one|both] [--json | --touchstone DATEI.s1p] ENTWURF
  quindra-calc --tolerance MM [--length-error MM] [--width-error MM] [--trials N] [--seed S]
               [--faces one|both] [--json] ENTWURF
  quindra-calc --simulate ORDNER [--feed port|probe] [--mesh coarse|normal|fine] [--threads N] [--no-run]
               [--replace] [--faces one|both] [--length MM] [--wall MM] [--screw-depth MM] [--json] ENTWURF
  quindra-calc -h | --help | --version
Jede Form nimmt auch --lang it|en|de: die Sprache der Beschriftungen, Meldungen und Warnungen.
ENTWURF ist FREQUENZ BREITE HÖHE SCHLITZE, --guide NAME FREQUENZ SCHLITZE oder --file PFAD.
Der Wert einer Option darf ihr auch nach &quot;=&quot; folgen (--guide=WR90).
</translation>
    </message>
    <message>
        <source>--gcode writes a file and prints nothing: no --json, --csv, --save, --template, --table, --batch, --sweep, --pattern, --match, --tolerance, --simulate, --measured or --holes</source>
        <translation>--gcode schreibt eine Datei und gibt nichts aus: kein --json, --csv, --save, --template, --table, --batch, --sweep, --pattern, --match, --tolerance, --simulate, --measured oder --holes</translation>
    </message>
    <message>
        <source>--gcode PATH ends in .ngc</source>
        <translation>--gcode PFAD endet auf .ngc</translation>
    </message>
    <message>
        <source>--gcode needs --length MM: the program mills one strip, from the top edge of that piece of guide</source>
        <translation>--gcode braucht --length MM: das Programm fräst einen Streifen, von der Oberkante dieses Stücks Hohlleiter aus</translation>
    </message>
    <message>
        <source>--gcode needs --depth MM or --wall MM: how deep to cut</source>
        <translation>--gcode braucht --depth MM oder --wall MM: wie tief zu schneiden ist</translation>
    </message>
    <message>
        <source>--cutter, --depth, --feed-rate and --rpm go with --gcode</source>
        <translation>--cutter, --depth, --feed-rate und --rpm gehören zu --gcode</translation>
    </message>
    <message>
        <source>--cutter takes millimetres above 0</source>
        <translation>--cutter nimmt Millimeter über 0</translation>
    </message>
    <message>
        <source>--depth takes millimetres above 0</source>
        <translation>--depth nimmt Millimeter über 0</translation>
    </message>
    <message>
        <source>--feed-rate takes millimetres a minute above 0</source>
        <translation>--feed-rate nimmt Millimeter pro Minute über 0</translation>
    </message>
    <message>
        <source>--rpm takes turns a minute above 0</source>
        <translation>--rpm nimmt Umdrehungen pro Minute über 0</translation>
    </message>
    <message>
        <source>Options:
  --json            one JSON object on standard output instead of one line
                    per value; with --batch or --sweep, JSON Lines
  --guide NAME      choose a catalogue waveguide by its name
  --file PATH       run the design of a design file
  --save PATH       write a design file
  --overwrite       let --save write over a file that holds no design
  --table           the slot table, in mm and inches
  --template FILE   write the drilling template (.pdf, .svg or .dxf)
  --faces one|both  slots on one broad face (the default) or on both
  --paper a4|letter the template&apos;s paper (the default follows the regional
                    settings)
  --length MM       the piece of guide: the template is one strip
  --wall MM         the guide&apos;s wall thickness: the outer edges are drawn
                    (--pattern: the slots radiate from the outer faces)
  --batch           designs from standard input, one row each
  --sweep FROM TO STEP  the frequencies FROM, FROM + STEP, ... up to TO
  --csv             rows as CSV with a header (the default of --batch and
                    --sweep; --pattern and --match write CSV too)
  --pattern         the radiation pattern (--plane axis|transverse, --step DEG)
  --match FROM TO STEP  the match from FROM to TO GHz
  --at slots|connector  where --match reads it: below the last slot (the
                    default) or at the launcher&apos;s 50 ohm connector
  --measured FILE   a network analyser&apos;s S11 (.s1p, .s2p, .csv) beside the
                    model
  --touchstone FILE.s1p  the curve of --match or --measured as Touchstone
  --run DIR         a probe-fed solver run of the design, for --measured
  --holes FILE.csv  the template&apos;s hole list (--inches: in inches)
  --gcode FILE.ngc  the front face as G-code for LinuxCNC or GRBL: the holes
                    spotted and drilled, the slots milled (--cutter MM, the
                    slot&apos;s width; --depth MM, the wall&apos;s; --feed-rate MM/MIN,
                    60; --rpm N, 12000)
  --tolerance MM    the bench tolerances, under half the slot spacing
                    (--trials N, --seed S)
  --length-error MM the largest error of a slot&apos;s length (--tolerance)
  --width-error MM  the largest error of a slot&apos;s width (--tolerance)
  --corrected       the slots as the model corrects them, resonant and matched
                    at the design frequency (--pattern, --match, --tolerance,
                    --measured, --simulate)
  --simulate DIR    the design in openEMS (--feed, --mesh, --threads N, --no-run)
  --feed port|probe the solver&apos;s feed: a TE10 port or the coaxial launcher
  --screw-depth MM  the tuning screws&apos; depth in the guide (--feed probe)
  --mesh coarse|normal|fine  the solver&apos;s mesh
  --threads N       the solver&apos;s threads (4), or the rows&apos; of --batch and
                    --sweep (every CPU the run may use)
  --figures none|all  the models&apos; figures of --batch and --sweep rows (all,
                    the default; none leaves their columns empty)
  --no-run          write the solver&apos;s model only
  --replace         let --simulate replace a finished run&apos;s results in DIR
  --lang it|en|de   the language of the captions, messages and warnings:
                    Italian (the default), English or German; the JSON keys
                    and the CSV header stay as they are
  -h, --help        this text
  --version         the program&apos;s version</source>
        <translation>Optionen:
  --json            ein JSON-Objekt auf der Standardausgabe statt einer Zeile
                    je Wert; mit --batch oder --sweep JSON Lines
  --guide NAME      einen Hohlleiter des Katalogs nach seinem Namen wählen
  --file PFAD       den Entwurf einer Entwurfsdatei ausführen
  --save PFAD       eine Entwurfsdatei schreiben
  --overwrite       --save über eine Datei ohne Entwurf schreiben lassen
  --table           die Schlitztabelle, in mm und Zoll
  --template DATEI  die Bohrschablone schreiben (.pdf, .svg oder .dxf)
  --faces one|both  Schlitze auf einer Breitseite (vorgegeben) oder auf beiden
  --paper a4|letter das Papier der Schablone (vorgegeben nach den
                    Regionaleinstellungen)
  --length MM       das Hohlleiterstück: die Schablone ist ein Streifen
  --wall MM         die Wandstärke des Hohlleiters: die Außenkanten werden
                    mitgezeichnet (--pattern: die Schlitze strahlen von den
                    Außenseiten ab)
  --batch           Entwürfe von der Standardeingabe, je eine Zeile
  --sweep VON BIS SCHRITT  die Frequenzen VON, VON + SCHRITT, ... bis BIS
  --csv             Zeilen als CSV mit Kopfzeile (vorgegeben bei --batch und
                    --sweep; --pattern und --match schreiben auch CSV)
  --pattern         das Strahlungsdiagramm (--plane axis|transverse, --step
                    GRAD)
  --match VON BIS SCHRITT  die Anpassung von VON bis BIS GHz
  --at slots|connector  wo --match sie liest: unter dem letzten Schlitz
                    (vorgegeben) oder am 50-Ohm-Stecker des Einkoppelstifts
  --measured DATEI  das S11 eines Netzwerkanalysators (.s1p, .s2p, .csv) neben
                    dem Modell
  --touchstone DATEI.s1p  die Kurve von --match oder --measured als Touchstone
  --run ORDNER      ein Lauf des Lösers mit dem Einkoppelstift, für --measured
  --holes DATEI.csv die Bohrliste der Schablone (--inches: in Zoll)
  --gcode DATEI.ngc die Vorderseite als G-Code für LinuxCNC oder GRBL: die
                    Löcher angekörnt und gebohrt, die Schlitze gefräst (--cutter
                    MM, die Schlitzbreite; --depth MM, die Wandstärke;
                    --feed-rate MM/MIN, 60; --rpm N, 12000)
  --tolerance MM    die Toleranzen der Werkbank, unter dem halben
                    Schlitzabstand (--trials N, --seed S)
  --length-error MM der größte Fehler der Länge eines Schlitzes (--tolerance)
  --width-error MM  der größte Fehler der Breite eines Schlitzes (--tolerance)
  --corrected       die Schlitze, wie das Modell sie korrigiert, resonant und
                    angepasst bei der Entwurfsfrequenz (--pattern, --match,
                    --tolerance, --measured, --simulate)
  --simulate ORDNER der Entwurf in openEMS (--feed, --mesh, --threads N,
                    --no-run)
  --feed port|probe die Speisung des Lösers: ein TE10-Port oder der koaxiale
                    Einkoppelstift
  --screw-depth MM  die Tiefe der Abstimmschrauben im Hohlleiter (--feed
                    probe)
  --mesh coarse|normal|fine  das Gitter des Lösers
  --threads N       die Threads des Lösers (4), oder die der Zeilen von --batch
                    und --sweep (jede CPU, die der Lauf nutzen darf)
  --figures none|all  die Werte der Modelle in den Zeilen von --batch und
                    --sweep (all, vorgegeben; none lässt ihre Spalten leer)
  --no-run          nur das Modell des Lösers schreiben
  --replace         --simulate die Ergebnisse eines beendeten Laufs in ORDNER
                    ersetzen lassen
  --lang it|en|de   die Sprache der Beschriftungen, Meldungen und Warnungen:
                    Italienisch (vorgegeben), Englisch oder Deutsch; die
                    JSON-Schlüssel und die CSV-Kopfzeile bleiben, wie sie sind
  -h, --help        dieser Text
  --version         die Version des Programms</translation>
    </message>
    <message>
        <source>--corrected goes with --pattern, --match, --tolerance, --measured or --simulate</source>
        <translation>--corrected gehört zu --pattern, --match, --tolerance, --measured oder --simulate</translation>
    </message>
</context>
</TS>
