<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Cartelle</name>
    <message>
        <source>Percorso della Cartella di Lavoro Precedentemente Memorizzata</source>
        <translation>Working folder stored earlier</translation>
    </message>
    <message>
        <source>Unità</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>Cartelle</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>L&apos;unità %1 non è pronta</source>
        <translation>The drive %1 is not ready</translation>
    </message>
    <message>
        <source>Impossibile aprire l&apos;unità %1</source>
        <translation>Cannot open the drive %1</translation>
    </message>
    <message>
        <source>Impossibile aprire la cartella %1</source>
        <translation>Cannot open the folder %1</translation>
    </message>
    <message>
        <source>Il nome della cartella %1 contiene byte che non formano un testo UTF-8 valido: la cartella non può essere aperta</source>
        <translation>The name of the folder %1 holds bytes that are not valid UTF-8 text: the folder cannot be opened</translation>
    </message>
    <message>
        <source>Inserire Nome della Cartella da Creare :</source>
        <translation>Enter the name of the folder to create:</translation>
    </message>
    <message>
        <source>Nome della Cartella non valido - Il nome non può contenere &quot;/&quot;, &quot;\&quot; o caratteri di controllo né essere &quot;.&quot; o &quot;..&quot;: la Cartella non è stata creata</source>
        <translation>Invalid folder name - the name cannot hold &quot;/&quot;, &quot;\&quot; or control characters, nor be &quot;.&quot; or &quot;..&quot;: the folder was not created</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Non è possibile Eliminare la Cartella di Defautl</source>
        <translation>The default folder cannot be deleted</translation>
    </message>
    <message>
        <source>La cartella selezionata contiene altre cartelle o file - Non è possibile eliminarla</source>
        <translation>The selected folder holds other folders or files - it cannot be deleted</translation>
    </message>
</context>
<context>
    <name>Diagrammi</name>
    <message>
        <source>I diagrammi si calcolano solo per un numero intero di fessure: %1 non lo è</source>
        <translation>The plots need a whole number of slots: %1 is not one</translation>
    </message>
    <message>
        <source>%1: -3 dB in %2°</source>
        <translation>%1: -3 dB over %2°</translation>
    </message>
    <message>
        <source>, primo lobo laterale %1 dB</source>
        <translation>, first side lobe %1 dB</translation>
    </message>
    <message>
        <source>Lobo di radiazione</source>
        <translation>Radiation pattern</translation>
    </message>
    <message>
        <source>Angolo dalla normale alla faccia, in gradi</source>
        <translation>Angle from broadside, in degrees</translation>
    </message>
    <message>
        <source>dB, 0 al massimo</source>
        <translation>dB, 0 at the peak</translation>
    </message>
    <message>
        <source>Piano dell&apos;asse della guida (verticale)</source>
        <translation>Plane of the guide axis (vertical)</translation>
    </message>
    <message>
        <source>Piano trasversale (orizzontale)</source>
        <translation>Transverse plane (horizontal)</translation>
    </message>
    <message>
        <source>Piano dell&apos;asse, %1</source>
        <translation>Axis plane, %1</translation>
    </message>
    <message>
        <source>Lobo in coordinate polari</source>
        <translation>Pattern in polar coordinates</translation>
    </message>
    <message>
        <source>: nessuna banda</source>
        <translation>: no band</translation>
    </message>
    <message>
        <source>Adattamento nella banda</source>
        <translation>Match across the band</translation>
    </message>
    <message>
        <source>Frequenza in GHz</source>
        <translation>Frequency in GHz</translation>
    </message>
    <message>
        <source>ROS</source>
        <translation>VSWR</translation>
    </message>
    <message>
        <source>Perdita di ritorno, dB</source>
        <translation>Return loss, dB</translation>
    </message>
    <message>
        <source>ROS ≤ 2</source>
        <translation>VSWR ≤ 2</translation>
    </message>
    <message>
        <source>ROS ≤ %1</source>
        <translation>VSWR ≤ %1</translation>
    </message>
    <message>
        <source>ROS, %1</source>
        <translation>VSWR, %1</translation>
    </message>
    <message>
        <source>Perdita di ritorno</source>
        <translation>Return loss</translation>
    </message>
    <message>
        <source>Frequenza di progetto %1 GHz</source>
        <translation>Design frequency %1 GHz</translation>
    </message>
    <message>
        <source>Banda della guida %1 - %2 GHz</source>
        <translation>Guide band %1 - %2 GHz</translation>
    </message>
    <message>
        <source>Sotto %1 GHz: vicino al taglio</source>
        <translation>Below %1 GHz: near cut-off</translation>
    </message>
    <message>
        <source>Tolleranze di foratura: ±%1 mm, %2 prove</source>
        <translation>Drilling tolerances: ±%1 mm, %2 trials</translation>
    </message>
    <message>
        <source>ROS alla frequenza di progetto</source>
        <translation>VSWR at the design frequency</translation>
    </message>
    <message>
        <source>Prove</source>
        <translation>Trials</translation>
    </message>
    <message>
        <source>ROS %1</source>
        <translation>VSWR %1</translation>
    </message>
    <message>
        <source>%1 GHz - %2 fessure su una faccia</source>
        <translation>%1 GHz - %2 slots on one face</translation>
    </message>
    <message>
        <source>%1 GHz - %2 fessure per faccia, sulle due facce</source>
        <translation>%1 GHz - %2 slots a face, on both faces</translation>
    </message>
    <message>
        <source>modello teorico</source>
        <translation>theoretical model</translation>
    </message>
    <message>
        <source>simulazione openEMS</source>
        <translation>openEMS simulation</translation>
    </message>
    <message>
        <source>Lobo di radiazione in dB</source>
        <translation>Radiation pattern in dB</translation>
    </message>
    <message>
        <source>Tolleranze di foratura</source>
        <translation>Drilling tolerances</translation>
    </message>
    <message>
        <source>lobo</source>
        <translation>pattern</translation>
    </message>
    <message>
        <source>polare</source>
        <translation>polar</translation>
    </message>
    <message>
        <source>adattamento</source>
        <translation>match</translation>
    </message>
    <message>
        <source>tolleranze</source>
        <translation>tolerances</translation>
    </message>
    <message>
        <source>Diagrammi</source>
        <translation>Plots</translation>
    </message>
    <message>
        <source>Diagrammi - cosa farà l&apos;antenna, secondo il modello teorico</source>
        <translation>Plots - what the antenna will do, by the theoretical model</translation>
    </message>
    <message>
        <source>&amp;Disposizione delle fessure</source>
        <translation>&amp;Slot layout</translation>
    </message>
    <message>
        <source>&amp;Errore di foratura in mm (±)</source>
        <translation>Drilling &amp;error in mm (±)</translation>
    </message>
    <message>
        <source>&amp;Numero di prove</source>
        <translation>&amp;Number of trials</translation>
    </message>
    <message>
        <source>Note dei diagrammi</source>
        <translation>Notes on the plots</translation>
    </message>
    <message>
        <source>Diagramma da &amp;salvare</source>
        <translation>Plot to s&amp;ave</translation>
    </message>
    <message>
        <source>Salva PN&amp;G</source>
        <translation>Save PN&amp;G</translation>
    </message>
    <message>
        <source>Salva S&amp;VG</source>
        <translation>Save S&amp;VG</translation>
    </message>
    <message>
        <source>Salva &amp;PDF</source>
        <translation>Save &amp;PDF</translation>
    </message>
    <message>
        <source>S&amp;tampa</source>
        <translation>P&amp;rint</translation>
    </message>
    <message>
        <source>&amp;Alimentazione della simulazione</source>
        <translation>Simulation &amp;feed</translation>
    </message>
    <message>
        <source>Si&amp;mula con openEMS</source>
        <translation>Si&amp;mulate (openEMS)</translation>
    </message>
    <message>
        <source>&amp;Fine</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Carica simula&amp;zione</source>
        <translation>&amp;Load simulation</translation>
    </message>
    <message>
        <source>Inte&amp;rrompi</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Avanzamento della simulazione</source>
        <translation>Simulation progress</translation>
    </message>
    <message>
        <source>Porta TE10: le sole fessure</source>
        <translation>TE10 port: the slots alone</translation>
    </message>
    <message>
        <source>Sonda coassiale: tutta l&apos;antenna</source>
        <translation>Coaxial probe: the whole antenna</translation>
    </message>
    <message>
        <source>Lobo nel piano verticale: -3 dB in %1° (la finestra principale: %2°)</source>
        <translation>Pattern in the vertical plane: -3 dB over %1° (main window: %2°)</translation>
    </message>
    <message>
        <source>, primo lobo laterale %1 dB a %2°</source>
        <translation>, first side lobe %1 dB at %2°</translation>
    </message>
    <message>
        <source>ROS ≤ %1: nessuna banda attorno alla frequenza di progetto.</source>
        <translation>VSWR ≤ %1: no band around the design frequency.</translation>
    </message>
    <message>
        <source>ROS ≤ %1 da %2 a %3 GHz (%4 MHz).</source>
        <translation>VSWR ≤ %1 from %2 to %3 GHz (%4 MHz).</translation>
    </message>
    <message>
        <source>; il primo lobo laterale resta sotto %1 dB nel 95% dei casi.</source>
        <translation>; the first side lobe stays below %1 dB in 95% of cases.</translation>
    </message>
    <message>
        <source>Un errore di ±%1 mm sulla lunghezza delle fessure sposta la loro risonanza di %2 MHz.</source>
        <translation>An error of ±%1 mm in the slot length moves their resonance by %2 MHz.</translation>
    </message>
    <message>
        <source>Risultato sospetto: %1.</source>
        <translation>Suspect result: %1.</translation>
    </message>
    <message>
        <source>, pareti di %1 mm</source>
        <translation>, walls of %1 mm</translation>
    </message>
    <message>
        <source>, viti affondate di %1 mm</source>
        <translation>, screws in by %1 mm</translation>
    </message>
    <message>
        <source>Simulazione openEMS (%1):</source>
        <translation>openEMS simulation (%1):</translation>
    </message>
    <message>
        <source>progr.</source>
        <translation>progr.</translation>
    </message>
    <message>
        <source>diff.</source>
        <translation>diff.</translation>
    </message>
    <message>
        <source>-3 dB, °</source>
        <translation>-3 dB, °</translation>
    </message>
    <message>
        <source>Guadagno, dB</source>
        <translation>Gain, dB</translation>
    </message>
    <message>
        <source>Direttività, dBi</source>
        <translation>Directivity, dBi</translation>
    </message>
    <message>
        <source>Lobo lat., dB</source>
        <translation>Side lobe, dB</translation>
    </message>
    <message>
        <source>Fascio, °</source>
        <translation>Beam, °</translation>
    </message>
    <message>
        <source>S11, dB</source>
        <translation>S11, dB</translation>
    </message>
    <message>
        <source>P irr./acc.</source>
        <translation>P rad./acc.</translation>
    </message>
    <message>
        <source>Dati Errati per il campo Errore di foratura: serve un numero di 0 o più</source>
        <translation>Wrong data in the field Drilling error: a number of 0 or more is needed</translation>
    </message>
    <message>
        <source>Dati Errati per il campo Numero di prove: serve un numero intero da 1 a %1</source>
        <translation>Wrong data in the field Number of trials: a whole number from 1 to %1 is needed</translation>
    </message>
    <message>
        <source>Nessun calcolo completo: i diagrammi si disegnano dopo un calcolo riuscito.</source>
        <translation>No completed calculation: the plots are drawn after a successful calculation.</translation>
    </message>
    <message>
        <source>Il diagramma non si è potuto disegnare: il File %1 non è stato scritto</source>
        <translation>The plot could not be drawn: the file %1 was not written</translation>
    </message>
    <message>
        <source>Salva il diagramma in PNG</source>
        <translation>Save the plot as PNG</translation>
    </message>
    <message>
        <source>Immagini PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Salva il diagramma in SVG</source>
        <translation>Save the plot as SVG</translation>
    </message>
    <message>
        <source>Disegni SVG (*.svg)</source>
        <translation>SVG drawings (*.svg)</translation>
    </message>
    <message>
        <source>Salva i diagrammi in PDF</source>
        <translation>Save the plots as PDF</translation>
    </message>
    <message>
        <source>diagrammi</source>
        <translation>plots</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Quindra - Diagrammi - </source>
        <translation>Quindra - Plots - </translation>
    </message>
    <message>
        <source>Quindra - Diagrammi</source>
        <translation>Quindra - Plots</translation>
    </message>
    <message>
        <source>La stampa dei diagrammi non è riuscita</source>
        <translation>Printing the plots failed</translation>
    </message>
    <message>
        <source>Cartella della simulazione</source>
        <translation>Folder of the simulation</translation>
    </message>
    <message>
        <source> - sonda coassiale</source>
        <translation> - coaxial probe</translation>
    </message>
    <message>
        <source> - porta TE10</source>
        <translation> - TE10 port</translation>
    </message>
    <message>
        <source>Simulazione interrotta: nessun risultato in %1</source>
        <translation>Simulation stopped: no results in %1</translation>
    </message>
    <message>
        <source>Cartella di una simulazione</source>
        <translation>Folder of a simulation</translation>
    </message>
    <message>
        <source>La cartella %1 contiene già i risultati di una simulazione. Sostituirli con una nuova?</source>
        <translation>The folder %1 already holds the results of a simulation. Replace them with a new one?</translation>
    </message>
    <message>
        <source>eccitazione in corso</source>
        <translation>excitation under way</translation>
    </message>
    <message>
        <source>La simulazione in %1 è di un altro progetto (%2 GHz, o altre fessure o facce): non è stata caricata</source>
        <translation>The simulation in %1 is of another design (%2 GHz, or other slots or faces): it was not loaded</translation>
    </message>
    <message>
        <source>rada</source>
        <translation>coarse</translation>
    </message>
    <message>
        <source>normale</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>fine</source>
        <translation>fine</translation>
    </message>
    <message>
        <source>%1: %2 milioni di celle, %3 MB di memoria, %4</source>
        <translation>%1: %2 million cells, %3 MB of memory, %4</translation>
    </message>
    <message>
        <source> (più della memoria libera)</source>
        <translation> (more than the free memory)</translation>
    </message>
    <message>
        <source>Maglia della simulazione</source>
        <translation>Mesh of the simulation</translation>
    </message>
    <message>
        <source>S11 arresto ±, dB</source>
        <translation>S11 stop ±, dB</translation>
    </message>
    <message>
        <source>Tutti i diagrammi</source>
        <translation>All the plots</translation>
    </message>
    <message>
        <source>Salva il diagramma in PDF</source>
        <translation>Save the plot as PDF</translation>
    </message>
    <message>
        <source>Dati Errati per il campo Errore di foratura: serve un numero da 0 a meno di %1 mm, metà della spaziatura delle fessure</source>
        <translation>Wrong data in the field Drilling error: it takes a number from 0 to under %1 mm, half the slot spacing</translation>
    </message>
    <message>
        <source>Direttività del diagramma del modello, su tutta la sfera e attraverso la sezione della guida: %1 dBi; guadagno realizzato con pareti di rame %2 dBi, di ottone %3 dBi, di alluminio %4 dBi. Il guadagno della finestra principale, %5 dB, è la formula del programma: una fila di sorgenti isotrope.</source>
        <translation>Directivity of the model&apos;s pattern, over the whole sphere and through the guide&apos;s cross-section: %1 dBi; realised gain with copper walls %2 dBi, brass %3 dBi, aluminium %4 dBi. The main window&apos;s gain, %5 dB, is the program&apos;s formula: a line of isotropic sources.</translation>
    </message>
    <message>
        <source>&lt;br&gt;fessure risonanti (metodo dei momenti), accoppiate tra loro; parete sottile</source>
        <translation>&lt;br&gt;resonant slots (method of moments), coupled to each other; thin wall</translation>
    </message>
    <message>
        <source>ROS al connettore coassiale</source>
        <translation>VSWR at the coaxial connector</translation>
    </message>
    <message>
        <source>Modello teorico: ogni fessura risuona come la risolve il metodo dei momenti (una fessura sottile in una parete sottile), accoppiata alle vicine fuori e dentro la guida.</source>
        <translation>Theoretical model: every slot resonates as the method of moments solves it (a thin slot in a thin wall), coupled to its neighbours outside and inside the guide.</translation>
    </message>
    <message>
        <source>Le fessure, lunghe %1 mm, risuonano a %2 GHz (%3% dalla frequenza di progetto), con Q %4</source>
        <translation>The slots, %1 mm long, resonate at %2 GHz (%3% from the design frequency), with a Q of %4</translation>
    </message>
    <message>
        <source>; a %1 GHz risuona una fessura lunga %2 mm</source>
        <translation>; a slot %2 mm long resonates at %1 GHz</translation>
    </message>
    <message>
        <source>Il modello della fessura non trova la sua risonanza nella banda della guida: le fessure sono prese risonanti alla frequenza di progetto.</source>
        <translation>The slot model finds no resonance in the guide&apos;s band: the slots are taken as resonant at the design frequency.</translation>
    </message>
    <message>
        <source>Conduttanze delle fessure sommate alla loro risonanza: %1 (il progetto le vuole pari a 1).</source>
        <translation>The slots&apos; conductances at their resonance add up to %1 (the design wants 1).</translation>
    </message>
    <message>
        <source>Sulle due facce le fessure sono il doppio: il fattore 3.5 del progetto ne fa %1 volte le conduttanze di una faccia sola.</source>
        <translation>On both faces there are twice the slots: the design&apos;s factor 3.5 makes their conductances %1 times those of one face.</translation>
    </message>
    <message>
        <source>Al connettore coassiale (la sonda del progetto, %1 mm nella guida, in %2 mm di guida chiusa): ROS %3 a %4 GHz; il migliore entro il 5%, %5 a %6 GHz.</source>
        <translation>At the coaxial connector (the design&apos;s probe, %1 mm into the guide, in %2 mm of closed guide): VSWR %3 at %4 GHz; the best within 5%, %5 at %6 GHz.</translation>
    </message>
    <message>
        <source>ROS sotto %1 nel 95% dei casi (progetto: %2)</source>
        <translation>VSWR below %1 in 95% of cases (design: %2)</translation>
    </message>
    <message>
        <source>Con %1: ROS %2, fascio a %3°, primo lobo laterale %4 dB.</source>
        <translation>With %1: VSWR %2, beam at %3°, first side lobe %4 dB.</translation>
    </message>
    <message>
        <source>il progetto ha ROS %1 alla frequenza di progetto; con ±%2 mm (posizioni), ±%3 mm (lunghezze), ±%4 mm (larghezze) il ROS resta sotto %5 nel 95% dei casi (%6)</source>
        <translation>the design has a VSWR of %1 at the design frequency; with ±%2 mm (positions), ±%3 mm (lengths), ±%4 mm (widths) the VSWR stays below %5 in 95% of cases (%6)</translation>
    </message>
    <message>
        <source>Nel 95% dei casi il fascio resta entro %1° dalla direzione del progetto: le fessure fuori posto o tagliate male prendono dalla linea fasi diverse.</source>
        <translation>In 95% of the trials the beam stays within %1° of the design&apos;s direction: slots out of place or badly cut take other phases from the line.</translation>
    </message>
    <message>
        <source>ROS misurato, %1</source>
        <translation>Measured VSWR, %1</translation>
    </message>
    <message>
        <source>Perdita di ritorno misurata</source>
        <translation>Measured return loss</translation>
    </message>
    <message>
        <source>Carica mis&amp;ura…</source>
        <translation>Load meas&amp;urement…</translation>
    </message>
    <message>
        <source>Misura %1: %2 punti da %3 a %4 GHz</source>
        <translation>Measurement %1: %2 points from %3 to %4 GHz</translation>
    </message>
    <message>
        <source>, riportata a 50 ohm da %1 ohm</source>
        <translation>, referred to 50 ohm from %1 ohm</translation>
    </message>
    <message>
        <source>Miglior adattamento misurato: S11 %1 dB a %2 GHz (ROS %3)</source>
        <translation>Best measured match: S11 %1 dB at %2 GHz (VSWR %3)</translation>
    </message>
    <message>
        <source>; del modello al connettore %1 dB a %2 GHz (%3 MHz di differenza)</source>
        <translation>; the model&apos;s at the connector %1 dB at %2 GHz (%3 MHz apart)</translation>
    </message>
    <message>
        <source>; della simulazione %1 dB a %2 GHz (%3 MHz di differenza)</source>
        <translation>; the simulation&apos;s %1 dB at %2 GHz (%3 MHz apart)</translation>
    </message>
    <message>
        <source>da %1 a %2 GHz (%3 MHz)</source>
        <translation>from %1 to %2 GHz (%3 MHz)</translation>
    </message>
    <message>
        <source>nessuna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>ROS ≤ 2 misurato %1; del modello al connettore %2</source>
        <translation>VSWR ≤ 2 measured %1; the model&apos;s at the connector %2</translation>
    </message>
    <message>
        <source>; della simulazione %1</source>
        <translation>; the simulation&apos;s %1</translation>
    </message>
    <message>
        <source>Alla frequenza di progetto ROS misurato %1, del modello %2</source>
        <translation>At the design frequency the measured VSWR is %1, the model&apos;s %2</translation>
    </message>
    <message>
        <source>, della simulazione %1</source>
        <translation>, the simulation&apos;s %1</translation>
    </message>
    <message>
        <source>Carica una misura dell&apos;antenna</source>
        <translation>Load a measurement of the antenna</translation>
    </message>
</context>
<context>
    <name>Dima</name>
    <message>
        <source>Nessuna posizione delle fessure fino a 70 mm dà 50 ohm per questa disposizione: %1</source>
        <translation>No slot position up to 70 mm gives 50 ohms for this layout: %1</translation>
    </message>
    <message>
        <source>lanciatore</source>
        <translation>launcher</translation>
    </message>
    <message>
        <source>vite 1</source>
        <translation>screw 1</translation>
    </message>
    <message>
        <source>vite 2</source>
        <translation>screw 2</translation>
    </message>
    <message>
        <source>fessura %1</source>
        <translation>slot %1</translation>
    </message>
    <message>
        <source>La dima si disegna solo per un numero intero di fessure: %1 non lo è</source>
        <translation>The template needs a whole number of slots: %1 is not one</translation>
    </message>
    <message>
        <source>La lunghezza della guida deve essere un numero maggiore di 0 e fino a %1 mm (20 m)</source>
        <translation>The guide length must be a number above 0 and up to %1 mm (20 m)</translation>
    </message>
    <message>
        <source>Lo spessore della parete deve essere un numero maggiore di 0 e non oltre la larghezza della guida (%1 mm)</source>
        <translation>The wall thickness must be a number above 0 and no more than the guide width (%1 mm)</translation>
    </message>
    <message>
        <source>La dima si disegna per guide fino a 20 m: queste %1 fessure ne chiedono %2 m</source>
        <translation>The template is drawn for guides up to 20 m: these %1 slots need %2 m</translation>
    </message>
    <message>
        <source>Le fessure e il lanciatore non entrano in %1 mm di guida: si sovrapporrebbero; servono almeno %2 mm</source>
        <translation>The slots and the launcher do not fit in %1 mm of guide: they would overlap; at least %2 mm are needed</translation>
    </message>
    <message>
        <source>%1 fessure per faccia, %2 in tutto</source>
        <translation>%1 slots per face, %2 in all</translation>
    </message>
    <message>
        <source>%1 fessure</source>
        <translation>%1 slots</translation>
    </message>
    <message>
        <source>I bordi esterni della dima vanno sui bordi esterni della guida</source>
        <translation>The template&apos;s outer edges go on the guide&apos;s outer edges</translation>
    </message>
    <message>
        <source>La dima va allineata sull&apos;asse della guida: la linea centrale sull&apos;asse della faccia</source>
        <translation>Align the template on the guide&apos;s axis: the centre line on the axis of the face</translation>
    </message>
    <message>
        <source>La Fessura 1 è la più vicina al bordo superiore: è la fessura che la finestra principale misura come &quot;ultima fessura&quot; (Distanza asse ultima fessura/bordo superiore guida).</source>
        <translation>Slot 1 is the one nearest the top edge: the main window measures it as the &quot;last slot&quot; (last slot axis to top edge of guide).</translation>
    </message>
    <message>
        <source>Fessure sulle due facce: %1; la faccia posteriore si fora negli stessi punti e la sua dima è speculare.</source>
        <translation>Slots on both faces: %1; the back face is drilled at the same points and its template is mirrored.</translation>
    </message>
    <message>
        <source>Striscia, faccia anteriore</source>
        <translation>Strip, front face</translation>
    </message>
    <message>
        <source>Striscia</source>
        <translation>Strip</translation>
    </message>
    <message>
        <source>Striscia, faccia posteriore (speculare)</source>
        <translation>Strip, back face (mirrored)</translation>
    </message>
    <message>
        <source>Fessure, faccia anteriore</source>
        <translation>Slots, front face</translation>
    </message>
    <message>
        <source>Fessure</source>
        <translation>Slots</translation>
    </message>
    <message>
        <source>Fessure, faccia posteriore (speculare)</source>
        <translation>Slots, back face (mirrored)</translation>
    </message>
    <message>
        <source>Lanciatore e viti di taratura</source>
        <translation>Launcher and tuning screws</translation>
    </message>
    <message>
        <source>bordo superiore</source>
        <translation>top edge</translation>
    </message>
    <message>
        <source>bordo inferiore</source>
        <translation>bottom edge</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>S%1</translation>
    </message>
    <message>
        <source>100 mm - stampare al 100%, senza adattare alla pagina</source>
        <translation>100 mm - print at 100%, without fitting to the page</translation>
    </message>
    <message>
        <source>Guida </source>
        <translation>Guide </translation>
    </message>
    <message>
        <source>%1 fessure su una faccia</source>
        <translation>%1 slots on one face</translation>
    </message>
    <message>
        <source>%1 fessure per faccia, %2 in tutto - fessure sulle due facce</source>
        <translation>%1 slots a face, %2 in all - slots on both faces</translation>
    </message>
    <message>
        <source>Tabella delle misure</source>
        <translation>Table of dimensions</translation>
    </message>
    <message>
        <source>Quindra - Dima di Foratura - </source>
        <translation>Quindra - Drilling Template - </translation>
    </message>
    <message>
        <source>pagina %1 di %2 - </source>
        <translation>page %1 of %2 - </translation>
    </message>
    <message>
        <source>tagliare qui e posare sulla pagina %1, linea su linea</source>
        <translation>cut here and lay on page %1, line on line</translation>
    </message>
    <message>
        <source>qui il bordo tagliato della pagina %1, sopra questa</source>
        <translation>the cut edge of page %1 goes here, on top of this one</translation>
    </message>
    <message>
        <source>Quindra - Dima di Foratura</source>
        <translation>Quindra - Drilling Template</translation>
    </message>
    <message>
        <source>Impossibile disegnare la dima nel file %1</source>
        <translation>Cannot draw the template into the file %1</translation>
    </message>
    <message>
        <source>Fessura</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Asse</source>
        <translation>Axis</translation>
    </message>
    <message>
        <source>Lato</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Distanza dall&apos;asse</source>
        <translation>Offset from axis</translation>
    </message>
    <message>
        <source>destra</source>
        <translation>right</translation>
    </message>
    <message>
        <source>sinistra</source>
        <translation>left</translation>
    </message>
    <message>
        <source>Foro</source>
        <translation>Hole</translation>
    </message>
    <message>
        <source>Asse dal bordo inferiore</source>
        <translation>Axis from the bottom edge</translation>
    </message>
    <message>
        <source>Diametro</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>non dato dal progetto</source>
        <translation>not given by the design</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>Valore</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Larghezza della fessura (Diametro fessura)</source>
        <translation>Slot width (slot diameter)</translation>
    </message>
    <message>
        <source>Lunghezza della fessura (Altezza fessura), estremi tondi compresi</source>
        <translation>Slot length (slot height), round ends included</translation>
    </message>
    <message>
        <source>Diametro del lanciatore</source>
        <translation>Launcher diameter</translation>
    </message>
    <message>
        <source>Lunghezza del lanciatore</source>
        <translation>Launcher length</translation>
    </message>
    <message>
        <source>Fessure, dal bordo superiore della guida - </source>
        <translation>Slots, from the top edge of the guide - </translation>
    </message>
    <message>
        <source>Lanciatore e viti di taratura, dal bordo inferiore della guida</source>
        <translation>Launcher and tuning screws, from the bottom edge of the guide</translation>
    </message>
    <message>
        <source>Misure dei fori</source>
        <translation>Hole sizes</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Allineamento: </source>
        <translation>Alignment: </translation>
    </message>
    <message>
        <source>Le fessure dispari stanno a destra dell&apos;asse, le pari a sinistra, guardando la faccia dall&apos;esterno; la faccia posteriore è speculare.</source>
        <translation>Odd slots lie right of the axis, even ones left, looking at the face from outside; the back face is mirrored.</translation>
    </message>
    <message>
        <source>Avviso: </source>
        <translation>Warning: </translation>
    </message>
    <message>
        <source>Dima di Foratura</source>
        <translation>Drilling Template</translation>
    </message>
    <message>
        <source>Dima di Foratura - le misure al vero da riportare sulla guida</source>
        <translation>Drilling template - the true-size marks to transfer to the guide</translation>
    </message>
    <message>
        <source>&amp;Disposizione delle fessure</source>
        <translation>&amp;Slot layout</translation>
    </message>
    <message>
        <source>&amp;Lunghezza della guida in mm (facoltativa)</source>
        <translation>Guide &amp;length in mm (optional)</translation>
    </message>
    <message>
        <source>Spess&amp;ore della parete in mm (facoltativo)</source>
        <translation>Wall &amp;thickness in mm (optional)</translation>
    </message>
    <message>
        <source>&amp;Carta</source>
        <translation>&amp;Paper</translation>
    </message>
    <message>
        <source>Note della dima</source>
        <translation>Notes on the template</translation>
    </message>
    <message>
        <source>&amp;Salva PDF</source>
        <translation>Save P&amp;DF</translation>
    </message>
    <message>
        <source>Salva S&amp;VG</source>
        <translation>Save S&amp;VG</translation>
    </message>
    <message>
        <source>S&amp;tampa</source>
        <translation>P&amp;rint</translation>
    </message>
    <message>
        <source>&amp;Fine</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Disegno della dima</source>
        <translation>Template drawing</translation>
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
        <translation>Table of slots</translation>
    </message>
    <message>
        <source>Dati Errati per il campo %1: serve un numero maggiore di 0</source>
        <translation>Wrong data in the field %1: a number above 0 is needed</translation>
    </message>
    <message>
        <source>Lunghezza della guida</source>
        <translation>Guide length</translation>
    </message>
    <message>
        <source>Spessore della parete</source>
        <translation>Wall thickness</translation>
    </message>
    <message>
        <source>Nessun calcolo completo: la dima si disegna dopo un calcolo riuscito.</source>
        <translation>No completed calculation: the template is drawn after a successful calculation.</translation>
    </message>
    <message>
        <source>Lato, distanza
dall&apos;asse</source>
        <translation>Side, offset
from axis</translation>
    </message>
    <message>
        <source>Dal bordo superiore</source>
        <translation>From the top edge</translation>
    </message>
    <message>
        <source>Fessura %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>Dal bordo inferiore</source>
        <translation>From the bottom edge</translation>
    </message>
    <message>
        <source>dima</source>
        <translation>template</translation>
    </message>
    <message>
        <source>Salva la dima in PDF</source>
        <translation>Save the template as PDF</translation>
    </message>
    <message>
        <source>Documenti PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>Salva la dima in SVG</source>
        <translation>Save the template as SVG</translation>
    </message>
    <message>
        <source>Disegni SVG (*.svg)</source>
        <translation>SVG drawings (*.svg)</translation>
    </message>
    <message>
        <source>La stampa della dima non è riuscita</source>
        <translation>Printing the template failed</translation>
    </message>
    <message>
        <source>Estremo esterno superiore</source>
        <translation>Outer upper end</translation>
    </message>
    <message>
        <source>Estremo esterno inferiore</source>
        <translation>Outer lower end</translation>
    </message>
    <message>
        <source>Centro estremo superiore (croce)</source>
        <translation>Upper end centre (cross)</translation>
    </message>
    <message>
        <source>Centro estremo inferiore (croce)</source>
        <translation>Lower end centre (cross)</translation>
    </message>
    <message>
        <source>Estremo esterno: dove finisce la fessura. Centro estremo: il centro del suo estremo tondo, mezza larghezza della fessura più all&apos;interno; lì stanno le croci da bulinare e lì si ferma l&apos;asse di una fresa larga quanto la fessura.</source>
        <translation>Outer end: where the slot ends. End centre: the centre of its round end, half the slot&apos;s width further in; the crosses to centre-punch are there, and there the axis of a cutter as wide as the slot stops.</translation>
    </message>
    <message>
        <source>Estremi
esterni</source>
        <translation>Outer
ends</translation>
    </message>
    <message>
        <source>Centri
(croci)</source>
        <translation>Centres
(crosses)</translation>
    </message>
    <message>
        <source>Salva D&amp;XF</source>
        <translation>Save D&amp;XF</translation>
    </message>
    <message>
        <source>Salva la dima in DXF</source>
        <translation>Save the template as DXF</translation>
    </message>
    <message>
        <source>Disegni DXF (*.dxf)</source>
        <translation>DXF drawings (*.dxf)</translation>
    </message>
    <message>
        <source>La fresa è più larga delle fessure: serve una fresa di %1 mm al più</source>
        <translation>The cutter is wider than the slots: a cutter of %1 mm at most is needed</translation>
    </message>
    <message>
        <source>Il diametro della fresa deve superare 0 mm</source>
        <translation>The cutter&apos;s diameter must be above 0 mm</translation>
    </message>
    <message>
        <source>La profondità di taglio deve superare 0 mm</source>
        <translation>The cutting depth must be above 0 mm</translation>
    </message>
    <message>
        <source>Il programma si fa per una striscia sola: serve la lunghezza della guida</source>
        <translation>The program is made for one strip: the guide&apos;s length is needed</translation>
    </message>
    <message>
        <source>Salva fo&amp;ri CSV</source>
        <translation>Save h&amp;oles CSV</translation>
    </message>
    <message>
        <source>Salva &amp;G-code</source>
        <translation>Save &amp;G-code</translation>
    </message>
    <message>
        <source>Salva l&apos;elenco dei fori in CSV</source>
        <translation>Save the hole list as CSV</translation>
    </message>
    <message>
        <source>Elenchi CSV (*.csv)</source>
        <translation>CSV lists (*.csv)</translation>
    </message>
    <message>
        <source>Per il G-code serve lo spessore della parete: è la profondità del taglio</source>
        <translation>The G-code needs the wall&apos;s thickness: it is the depth of the cut</translation>
    </message>
    <message>
        <source>Salva il G-code della faccia anteriore</source>
        <translation>Save the front face&apos;s G-code</translation>
    </message>
    <message>
        <source>Programmi G-code (*.ngc)</source>
        <translation>G-code programs (*.ngc)</translation>
    </message>
    <message>
        <source>&amp;Unità</source>
        <translation>&amp;Unit</translation>
    </message>
    <message>
        <source>Una sola striscia lunga quanto la guida, %1: il bordo superiore e il bordo inferiore della dima vanno sulle estremità della guida.</source>
        <translation>One strip as long as the guide, %1: the template&apos;s top and bottom edges go on the ends of the guide.</translation>
    </message>
    <message>
        <source>Senza la lunghezza della guida le dime sono due: quella delle fessure si allinea dal bordo superiore della guida, quella del lanciatore e delle viti dal bordo inferiore. Il pezzo di guida più corto che le contiene è di %1.</source>
        <translation>Without the guide length there are two templates: the slots&apos; one is aligned from the top edge of the guide, the launcher and screws&apos; one from the bottom edge. The shortest piece of guide that holds them is %1.</translation>
    </message>
    <message>
        <source>Il progetto non dà il diametro delle viti di taratura: la dima ne segna solo l&apos;asse, con una croce in un cerchio di %1.</source>
        <translation>The design does not give the tuning screws&apos; diameter: the template marks only their axis, with a cross in a circle of %1.</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>Il File %1 esiste e non contiene un progetto: il File non è stato salvato (--overwrite lo scrive comunque sui suoi primi 100 byte)</source>
        <translation>The file %1 exists and holds no design: the file was not saved (--overwrite writes it over its first 100 bytes anyway)</translation>
    </message>
    <message>
        <source>Il percorso %1 contiene byte che non formano un testo UTF-8 valido: il file non è stato usato</source>
        <translation>The path %1 holds bytes that are not valid UTF-8 text: the file was not used</translation>
    </message>
    <message>
        <source>il file è lungo %1 byte, meno dei %2 di un file di dati</source>
        <translation>the file is %1 bytes long, less than the %2 of a data file</translation>
    </message>
    <message>
        <source>Impossibile salvare il file %1: %2</source>
        <translation>Cannot save the file %1: %2</translation>
    </message>
    <message>
        <source>Il file %1 non è un file di dati valido: %2</source>
        <translation>The file %1 is not a valid data file: %2</translation>
    </message>
    <message>
        <source>la posizione &quot;%1&quot; non è nella lista</source>
        <translation>the position &quot;%1&quot; is not in the list</translation>
    </message>
    <message>
        <source>Il File %1 è un collegamento a %2, fuori dalla cartella %3: il File non è stato salvato</source>
        <translation>The file %1 is a link to %2, outside the folder %3: the file was not saved</translation>
    </message>
    <message>
        <source>Il File %1 esiste e non contiene un progetto: scrivere il progetto sui suoi primi 100 byte?</source>
        <translation>The file %1 exists and holds no design: write the design over its first 100 bytes?</translation>
    </message>
    <message>
        <source>Il file %1 non esiste</source>
        <translation>The file %1 does not exist</translation>
    </message>
    <message>
        <source>%1 è una cartella, non un file</source>
        <translation>%1 is a folder, not a file</translation>
    </message>
    <message>
        <source>%1 è un file di sistema (una pipe, un dispositivo o un socket), non un file di dati</source>
        <translation>%1 is a system file (a pipe, a device or a socket), not a data file</translation>
    </message>
    <message>
        <source>%1 è un collegamento che rimanda a se stesso</source>
        <translation>%1 is a link that points to itself</translation>
    </message>
    <message>
        <source>%1 è un collegamento a un file che non esiste</source>
        <translation>%1 is a link to a file that does not exist</translation>
    </message>
    <message>
        <source>Impossibile raggiungere il file %1</source>
        <translation>Cannot reach the file %1</translation>
    </message>
    <message>
        <source>Il nome del file %1 è troppo lungo per il file system (%2 caratteri)</source>
        <translation>The file name %1 is too long for the file system (%2 characters)</translation>
    </message>
    <message>
        <source>Impossibile leggere il file %1: %2</source>
        <translation>Cannot read the file %1: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: il file è stato cambiato da un altro programma durante il salvataggio</source>
        <translation>Cannot write the file %1: another program changed the file while it was being saved</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>Impossibile scrivere il file %1: la cartella %2 non esiste</source>
        <translation>Cannot write the file %1: the folder %2 does not exist</translation>
    </message>
    <message>
        <source>Il file %1 è di sola lettura</source>
        <translation>The file %1 is read-only</translation>
    </message>
    <message>
        <source>il carattere %1 non esiste nel set di caratteri Windows-1252</source>
        <translation>the character %1 does not exist in the Windows-1252 character set</translation>
    </message>
    <message>
        <source>i testi occupano %1 byte, oltre il limite di %2</source>
        <translation>the texts take %1 bytes, beyond the limit of %2</translation>
    </message>
    <message>
        <source>la lunghezza del campo %1 supera la fine del record</source>
        <translation>the length of field %1 runs past the end of the record</translation>
    </message>
    <message>
        <source>il campo %1 (%2 byte) supera la fine del record</source>
        <translation>field %1 (%2 bytes) runs past the end of the record</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Il file di configurazione %1 non è valido: %2</source>
        <translation>The configuration file %1 is not valid: %2</translation>
    </message>
    <message>
        <source>Impossibile salvare la cartella di lavoro nel file %1: %2</source>
        <translation>Cannot save the working folder in the file %1: %2</translation>
    </message>
    <message>
        <source>Nessuna cartella home: la variabile HOME non è impostata o non è un percorso completo</source>
        <translation>No home folder: the variable HOME is not set or is not a full path</translation>
    </message>
</context>
<context>
    <name>Finestre</name>
    <message>
        <source>Fessure su una faccia</source>
        <translation>Slots on one face</translation>
    </message>
    <message>
        <source>Fessure sulle due facce</source>
        <translation>Slots on both faces</translation>
    </message>
    <message>
        <source>I dati sono cambiati dopo l&apos;ultimo calcolo: premere Esegui Calcolo </source>
        <translation>The inputs have changed since the last calculation: press Calculate</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>mm (Per adattare impedenza a 50 om)</source>
        <translation>mm (to match the impedance to 50 ohms)</translation>
    </message>
    <message>
        <source>QUINDRA // Antenna a fessure calcolo e dimensionamento per Guida rettangolare</source>
        <translation>QUINDRA // Slotted antenna design and dimensions for rectangular waveguide</translation>
    </message>
    <message>
        <source>Versione del Software non definitiva e in fase di perfezionamento  -  Vers.</source>
        <translation>Preliminary version of the software, still being refined  -  Ver.</translation>
    </message>
    <message>
        <source>Inserimento Dati</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Seleziona Tipo Guida Rettangolare</source>
        <translation>Choose the rectangular waveguide</translation>
    </message>
    <message>
        <source>Selezionare il tipo di Guida Rettangolare - Verranno preimpostate le misure della Guida</source>
        <translation>Choose the type of rectangular waveguide - its dimensions are filled in</translation>
    </message>
    <message>
        <source>Frequenza</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Inserire la Frequenza in &quot;GHz&quot; </source>
        <translation>Enter the frequency in &quot;GHz&quot;</translation>
    </message>
    <message>
        <source>Larghezza Guida</source>
        <translation>Guide width</translation>
    </message>
    <message>
        <source>Inserire Larghezza della guida in &quot;mm&quot; </source>
        <translation>Enter the guide width in &quot;mm&quot;</translation>
    </message>
    <message>
        <source>Altezza Guida</source>
        <translation>Guide height</translation>
    </message>
    <message>
        <source>Inserire Altezza della guida in &quot;mm&quot; </source>
        <translation>Enter the guide height in &quot;mm&quot;</translation>
    </message>
    <message>
        <source>N° Fessure</source>
        <translation>No. of slots</translation>
    </message>
    <message>
        <source>Selezionare o impostare il numero di fessure</source>
        <translation>Choose or type the number of slots</translation>
    </message>
    <message>
        <source>Area Pulsanti di Comando</source>
        <translation>Command buttons</translation>
    </message>
    <message>
        <source>Esegui Calcolo </source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Premere per Eseguire il Calcolo</source>
        <translation>Press to calculate</translation>
    </message>
    <message>
        <source>Stampa</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Premere per eseguire la Stampa Immagine della Finestra Attiva</source>
        <translation>Press to print a picture of the active window</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Premere per chiudere applicazione</source>
        <translation>Press to close the program</translation>
    </message>
    <message>
        <source>Distanza asse fessura/guida in mm</source>
        <translation>Slot offset from guide axis in mm</translation>
    </message>
    <message>
        <source>mm Diametro Fessura</source>
        <translation>mm slot width</translation>
    </message>
    <message>
        <source>mm (Dato puramente teorico per adattare impedenza a 50 om)</source>
        <translation>mm (a purely theoretical figure, to match the impedance to 50 ohms)</translation>
    </message>
    <message>
        <source>QUINDRA - Software di Zorvak  su formule di Melquin - Ver.  </source>
        <translation>QUINDRA - Software by Zorvak on Melquin&apos;s formulas - Ver. </translation>
    </message>
    <message>
        <source>Inserire Nome del File da Salvare :</source>
        <translation>Enter the name of the file to save:</translation>
    </message>
    <message>
        <source>Nome del File non valido - Il nome non può contenere &quot;/&quot;, &quot;\&quot; o caratteri di controllo né cominciare con &quot;.&quot; (un File nascosto, che Apri File non mostra): il File non è stato salvato</source>
        <translation>Invalid file name - the name cannot hold &quot;/&quot;, &quot;\&quot; or control characters, nor start with &quot;.&quot; (a hidden file, which Open File does not show): the file was not saved</translation>
    </message>
    <message>
        <source>Il numero di fessure %1 non è tra quelli della lista N° Fessure (da 2 a 24, di 2 in 2): il File conserva solo una voce della lista e verrà salvato senza il numero di fessure</source>
        <translation>The slot count %1 is not one of the No. of slots list (2 to 24, in steps of 2): the file keeps only an entry of the list and will be saved without the slot count</translation>
    </message>
    <message>
        <source> - La Cartella di Lavoro non è disponibile: i File verranno salvati nella cartella %1</source>
        <translation> - The working folder is not available: files will be saved in the folder %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Visualizza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Strumenti</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Personalizza</source>
        <translation>&amp;Customize</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Apri File</source>
        <translation>&amp;Open File</translation>
    </message>
    <message>
        <source>&amp;Elimina File</source>
        <translation>&amp;Delete File</translation>
    </message>
    <message>
        <source>&amp;Salva Impostazioni</source>
        <translation>&amp;Save Settings</translation>
    </message>
    <message>
        <source>&amp;Fine</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;File Dati Salvati</source>
        <translation>Saved &amp;Data Files</translation>
    </message>
    <message>
        <source>&amp;Dima di Foratura</source>
        <translation>Drilling &amp;Template</translation>
    </message>
    <message>
        <source>Dia&amp;grammi</source>
        <translation>&amp;Plots</translation>
    </message>
    <message>
        <source>&amp;Cartella di Lavoro</source>
        <translation>&amp;Working Folder</translation>
    </message>
    <message>
        <source>&amp;Informazioni su Prodotto</source>
        <translation>&amp;About the Program</translation>
    </message>
    <message>
        <source>Apri File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Premere per Aprire un File</source>
        <translation>Press to open a file</translation>
    </message>
    <message>
        <source>Salva Impostazioni</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Calcolo Slot</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Premere il Bottone per Calcolo e Dimensionamento SLOT</source>
        <translation>Press the button to calculate and dimension the slots</translation>
    </message>
    <message>
        <source>La Cartella di Lavoro registrata &quot;%1&quot; non è un percorso completo</source>
        <translation>The stored working folder &quot;%1&quot; is not a full path</translation>
    </message>
    <message>
        <source>Attenzione: </source>
        <translation>Warning: </translation>
    </message>
    <message>
        <source>Avviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>%1  %2 - %3 GHz  %4 x %5 mm</source>
        <translation>%1  %2 - %3 GHz  %4 x %5 mm</translation>
    </message>
    <message>
        <source>Impossibile stampare nel file %1</source>
        <translation>Cannot print to the file %1</translation>
    </message>
    <message>
        <source>Impossibile stampare sulla stampante %1</source>
        <translation>Cannot print on the printer %1</translation>
    </message>
    <message>
        <source>La stampa nel file %1 non è riuscita</source>
        <translation>Printing to the file %1 failed</translation>
    </message>
    <message>
        <source>La stampa sulla stampante %1 non è riuscita</source>
        <translation>Printing on the printer %1 failed</translation>
    </message>
    <message>
        <source>La Dima di Foratura si disegna dopo un calcolo riuscito: premere Esegui Calcolo </source>
        <translation>The Drilling Template is drawn after a successful calculation: press Calculate</translation>
    </message>
    <message>
        <source>I Diagrammi si disegnano dopo un calcolo riuscito: premere Esegui Calcolo </source>
        <translation>The Plots are drawn after a successful calculation: press Calculate</translation>
    </message>
    <message>
        <source>il file non c&apos;è</source>
        <translation>the file is not there</translation>
    </message>
    <message>
        <source>Il modulo dei diagrammi %1 non si è potuto caricare (%2): reinstallare Quindra</source>
        <translation>The plots module %1 could not be loaded (%2): reinstall Quindra</translation>
    </message>
    <message>
        <source> - La Cartella di Lavoro non è disponibile: i File non possono essere salvati</source>
        <translation> - The working folder is not available: files cannot be saved</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Gestione  FILE Salvati</source>
        <translation>Saved Files</translation>
    </message>
    <message>
        <source>Seleziona il FILE  con un Doppio Click</source>
        <translation>Choose the file with a double click</translation>
    </message>
    <message>
        <source>File Selezionato</source>
        <translation>Selected file</translation>
    </message>
    <message>
        <source>Carica File Selezionato</source>
        <translation>Load Selected File</translation>
    </message>
    <message>
        <source>Elimina File Selezionato</source>
        <translation>Delete Selected File</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Il file %1 è di sola lettura e non è stato eliminato</source>
        <translation>The file %1 is read-only and was not deleted</translation>
    </message>
    <message>
        <source>Il nome del file %1 contiene byte che non formano un testo UTF-8 valido: il file non può essere aperto</source>
        <translation>The name of the file %1 holds bytes that are not valid UTF-8 text: the file cannot be opened</translation>
    </message>
    <message>
        <source>Il nome del file %1 contiene byte che non formano un testo UTF-8 valido: il file non può essere eliminato</source>
        <translation>The name of the file %1 holds bytes that are not valid UTF-8 text: the file cannot be deleted</translation>
    </message>
    <message>
        <source>Impossibile eliminare il file %1: %2</source>
        <translation>Cannot delete the file %1: %2</translation>
    </message>
    <message>
        <source>I Dati Attulamente Impostati Provengono dal File : </source>
        <translation>The data now set come from the file: </translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Path Cartella di Lavoro</source>
        <translation>Working Folder</translation>
    </message>
    <message>
        <source>Seleziona la Cartella di Lavoro con un Doppio Click</source>
        <translation>Choose the working folder with a double click</translation>
    </message>
    <message>
        <source>Percorso di Selezione, Creazione o Cancellazione Cartella</source>
        <translation>Folder to choose, create or delete</translation>
    </message>
    <message>
        <source>Seleziona Cartella Evidenziata</source>
        <translation>Choose Highlighted Folder</translation>
    </message>
    <message>
        <source>Crea Nuova Cartella</source>
        <translation>Create New Folder</translation>
    </message>
    <message>
        <source>Elimina Cartella Evidenziata</source>
        <translation>Delete Highlighted Folder</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Gestione Visualizzazione FILE Salvati</source>
        <translation>View Saved Files</translation>
    </message>
    <message>
        <source>Visualizza i FILE Salvati su disco</source>
        <translation>The files saved on disk</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Informazioni su Prodotto</source>
        <translation>About the Program</translation>
    </message>
    <message>
        <source>QUINDRA // Antenna a fessure calcolo e dimensionamento per Guida rettangolare</source>
        <translation>QUINDRA // Slotted antenna design and dimensions for rectangular waveguide</translation>
    </message>
    <message>
        <source>Per sitemi Windows  a 32 bit</source>
        <translation>For 32-bit Windows systems</translation>
    </message>
    <message>
        <source>Le misure calcolate sono un punto di partenza: verificare sempre l&apos;antenna realizzata con gli strumenti prima di collegarla al trasmettitore.</source>
        <translation>The calculated dimensions are a starting point: always check the finished antenna with instruments before connecting it to the transmitter.</translation>
    </message>
    <message>
        <source>Versione  : </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Del </source>
        <translation>dated </translation>
    </message>
</context>
<context>
    <name>Lingua</name>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Impossibile leggere le traduzioni %1</source>
        <translation>Cannot read the translations %1</translation>
    </message>
    <message>
        <source>Impossibile leggere le traduzioni di Qt %1 in %2</source>
        <translation>Cannot read Qt&apos;s translations %1 in %2</translation>
    </message>
</context>
<context>
    <name>Misura</name>
    <message>
        <source>La misura %1 va da %2 a %3 GHz, fuori dalla banda della guida (%4 - %5 GHz): non è di questa antenna</source>
        <translation>The measurement %1 runs from %2 to %3 GHz, outside the guide&apos;s band (%4 - %5 GHz): it is not of this antenna</translation>
    </message>
    <message>
        <source>Misura</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Punti</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Da GHz</source>
        <translation>From GHz</translation>
    </message>
    <message>
        <source>A GHz</source>
        <translation>To GHz</translation>
    </message>
    <message>
        <source>Riportata a 50 ohm da ohm</source>
        <translation>Referred to 50 ohm from ohm</translation>
    </message>
    <message>
        <source>Miglior adattamento misurato in GHz</source>
        <translation>Best measured match in GHz</translation>
    </message>
    <message>
        <source>S11 misurato al miglior adattamento in dB</source>
        <translation>Measured S11 at the best match in dB</translation>
    </message>
    <message>
        <source>ROS misurato alla frequenza di progetto</source>
        <translation>Measured VSWR at the design frequency</translation>
    </message>
    <message>
        <source>Banda misurata con ROS fino a 2 in GHz</source>
        <translation>Measured band with VSWR up to 2 in GHz</translation>
    </message>
    <message>
        <source>Miglior adattamento del modello in GHz</source>
        <translation>Model&apos;s best match in GHz</translation>
    </message>
    <message>
        <source>S11 del modello al miglior adattamento in dB</source>
        <translation>Model&apos;s S11 at the best match in dB</translation>
    </message>
    <message>
        <source>ROS del modello alla frequenza di progetto</source>
        <translation>Model&apos;s VSWR at the design frequency</translation>
    </message>
    <message>
        <source>Banda del modello con ROS fino a 2 in GHz</source>
        <translation>Model&apos;s band with VSWR up to 2 in GHz</translation>
    </message>
    <message>
        <source>Differenza del miglior adattamento in MHz</source>
        <translation>Difference of the best match in MHz</translation>
    </message>
    <message>
        <source>Taglio delle fessure stimato in mm</source>
        <translation>Estimated error of the slots&apos; cut in mm</translation>
    </message>
    <message>
        <source>Il file %1 non si è potuto leggere</source>
        <translation>The file %1 could not be read</translation>
    </message>
    <message>
        <source>Il file %1 non è una misura Touchstone o CSV: la riga %2 non è di nessuno dei due formati</source>
        <translation>The file %1 is not a Touchstone or CSV measurement: line %2 is of neither format</translation>
    </message>
    <message>
        <source>Il file %1 contiene parametri Y, Z, H o G (riga %2): serve S11</source>
        <translation>The file %1 holds Y, Z, H or G parameters (line %2): S11 is needed</translation>
    </message>
    <message>
        <source>Il file %1 è di tre porte o più (riga %2): serve una misura a una porta, o S11 di due</source>
        <translation>The file %1 has three ports or more (line %2): a one-port measurement is needed, or S11 of two</translation>
    </message>
    <message>
        <source>Il file %1: alla riga %2 manca un numero</source>
        <translation>The file %1: line %2 lacks a number</translation>
    </message>
    <message>
        <source>Il file %1: la riga %2 ha numeri in più</source>
        <translation>The file %1: line %2 has numbers too many</translation>
    </message>
    <message>
        <source>Il file %1: alla riga %2 c&apos;è un valore che non è un numero</source>
        <translation>The file %1: line %2 holds a value that is not a number</translation>
    </message>
    <message>
        <source>Il file %1: alla riga %2 la frequenza non cresce</source>
        <translation>The file %1: at line %2 the frequency does not rise</translation>
    </message>
    <message>
        <source>Il file %1: la riga %2 è più lunga di 64 KiB</source>
        <translation>The file %1: line %2 is longer than 64 KiB</translation>
    </message>
    <message>
        <source>Il file %1 ha più di %2 punti (riga %3)</source>
        <translation>The file %1 has more than %2 points (line %3)</translation>
    </message>
    <message>
        <source>Il file %1 non contiene punti di misura</source>
        <translation>The file %1 holds no measured points</translation>
    </message>
    <message>
        <source>Il file %1: i punti letti non sono quanti ne dice [Number of Frequencies]</source>
        <translation>The file %1: the points read are not as many as [Number of Frequencies] says</translation>
    </message>
    <message>
        <source>Il file %1: l&apos;impedenza di riferimento alla riga %2 non è un numero positivo</source>
        <translation>The file %1: the reference impedance at line %2 is not a positive number</translation>
    </message>
    <message>
        <source>Avvitare la vite %1 finché entra %2 mm nella guida (l&apos;altra a filo): il modello dà ROS %3 a %4 GHz.</source>
        <translation>Turn screw %1 in until it stands %2 mm into the guide (the other flush): the model gives VSWR %3 at %4 GHz.</translation>
    </message>
    <message>
        <source>Allungare la sonda di %1 mm: il modello dà ROS %2 a %3 GHz.</source>
        <translation>Lengthen the probe by %1 mm: the model gives VSWR %2 at %3 GHz.</translation>
    </message>
    <message>
        <source>Accorciare la sonda di %1 mm: il modello dà ROS %2 a %3 GHz.</source>
        <translation>Shorten the probe by %1 mm: the model gives VSWR %2 at %3 GHz.</translation>
    </message>
    <message>
        <source>rispetto alla simulazione openEMS del progetto</source>
        <translation>against the design&apos;s openEMS simulation</translation>
    </message>
    <message>
        <source>secondo il modello teorico</source>
        <translation>by the theoretical model</translation>
    </message>
    <message>
        <source>La misura non ha punti entro il 5% della frequenza di progetto: nessuna diagnosi.</source>
        <translation>The measurement has no points within 5% of the design frequency: no diagnosis.</translation>
    </message>
    <message>
        <source>Le fessure risultano corte di circa %1 mm (%2% dei loro %3 mm, %4): risuonano più in alto del progetto. Allungarle di %5 mm a ogni estremità, con la lima, poi misurare di nuovo.</source>
        <translation>The slots come out about %1 mm short (%2% of their %3 mm, %4): they resonate above the design. File them %5 mm longer at each end, then measure again.</translation>
    </message>
    <message>
        <source>Le fessure risultano lunghe di circa %1 mm (%2% dei loro %3 mm, %4): risuonano più in basso del progetto. Una fessura non si accorcia con la lima: chiuderne ogni estremità di %5 mm con nastro di rame o stagno, oppure usare l&apos;antenna a %6 GHz.</source>
        <translation>The slots come out about %1 mm long (%2% of their %3 mm, %4): they resonate below the design. A file does not shorten a slot: close each end by %5 mm with copper tape or solder, or use the antenna at %6 GHz.</translation>
    </message>
    <message>
        <source>Le fessure sono tagliate come da progetto (%1) e alla frequenza di progetto il ROS è %2: non c&apos;è nulla da correggere.</source>
        <translation>The slots are cut as designed (%1) and at the design frequency the VSWR is %2: there is nothing to correct.</translation>
    </message>
    <message>
        <source>Il modello del lanciatore non trova una vite né una lunghezza della sonda che migliorino l&apos;adattamento: controllare il connettore e la sonda.</source>
        <translation>The launcher&apos;s model finds no screw and no probe length that improve the match: check the connector and the probe.</translation>
    </message>
    <message>
        <source>Le fessure sono tagliate come da progetto (%1), ma alla frequenza di progetto il ROS è %2: è il lanciatore.</source>
        <translation>The slots are cut as designed (%1), but at the design frequency the VSWR is %2: it is the launcher.</translation>
    </message>
    <message>
        <source>Il modello lo vede come una sonda di %1 mm (progetto %2 mm) con il fondo della guida a %3 mm dalla sonda (progetto %4 mm).</source>
        <translation>The model sees it as a probe of %1 mm (designed %2 mm) with the guide&apos;s bottom end %3 mm from the probe (designed %4 mm).</translation>
    </message>
    <message>
        <source>La simulazione in %1 non è di questo progetto alimentato dalla sonda coassiale: la misura si legge accanto a una simulazione della stessa antenna, dal suo connettore</source>
        <translation>The simulation in %1 is not of this design fed by its coaxial probe: a measurement is read beside a simulation of the same antenna, from its connector</translation>
    </message>
    <message>
        <source>Miglior adattamento della simulazione in GHz</source>
        <translation>Simulation&apos;s best match in GHz</translation>
    </message>
    <message>
        <source>S11 della simulazione al miglior adattamento in dB</source>
        <translation>Simulation&apos;s S11 at the best match in dB</translation>
    </message>
    <message>
        <source>ROS della simulazione alla frequenza di progetto</source>
        <translation>Simulation&apos;s VSWR at the design frequency</translation>
    </message>
    <message>
        <source>Banda della simulazione con ROS fino a 2 in GHz</source>
        <translation>Simulation&apos;s band with VSWR up to 2 in GHz</translation>
    </message>
    <message>
        <source>Differenza dal miglior adattamento della simulazione in MHz</source>
        <translation>Difference from the simulation&apos;s best match in MHz</translation>
    </message>
    <message>
        <source>Il modello non spiega questa misura da vicino (scarto medio %1 in S11): non sa dire se siano le fessure o il lanciatore. Confrontare la misura con la simulazione openEMS del progetto e girare le viti una alla volta, poco per volta, guardando il ROS alla frequenza di progetto.</source>
        <translation>The model does not explain this measurement closely (mean difference %1 in S11): it cannot tell whether the slots or the launcher are at fault. Compare the measurement with the design&apos;s openEMS simulation and turn the screws one at a time, a little at a time, watching the VSWR at the design frequency.</translation>
    </message>
</context>
<context>
    <name>Modelli</name>
    <message>
        <source>FROM di --match (%1 GHz) deve superare la frequenza di taglio della Guida (%2 GHz): sotto di essa la guida non porta nulla</source>
        <translation>--match FROM (%1 GHz) must be above the guide&apos;s cut-off frequency (%2 GHz): below it the guide carries nothing</translation>
    </message>
    <message>
        <source>Fessure corrette dal modello: lunghezza %1 mm, distanza dall&apos;asse %2 mm (del programma %3 mm, %4 mm)</source>
        <translation>Slots corrected by the model: length %1 mm, offset from the axis %2 mm (the program&apos;s %3 mm, %4 mm)</translation>
    </message>
    <message>
        <source>Il modello non trova fessure corrette per questo progetto: nessuna lunghezza risuona alla frequenza di progetto, o la distanza dall&apos;asse che la adatterebbe esce dalla guida</source>
        <translation>The model finds no corrected slots for this design: no length resonates at the design frequency, or the offset that would match it lies outside the guide</translation>
    </message>
</context>
<context>
    <name>Progetto</name>
    <message>
        <source>a %1 GHz la guida non è più monomodo: sopra %2 GHz si propaga anche il modo %3, e il progetto non vale più</source>
        <translation>at %1 GHz the guide is no longer single-mode: above %2 GHz the %3 mode propagates too, and the design no longer holds</translation>
    </message>
    <message>
        <source>a %1 GHz la guida lavora vicino al taglio (%2 GHz): sotto %3 GHz la lunghezza d&apos;onda in guida cresce rapidamente e le perdite sono alte</source>
        <translation>at %1 GHz the guide works near cut-off (%2 GHz): below %3 GHz the guide wavelength grows fast and the losses are high</translation>
    </message>
    <message>
        <source>%1 GHz è fuori dalla banda della guida %2 (%3 GHz)</source>
        <translation>%1 GHz is outside the band of the %2 guide (%3 GHz)</translation>
    </message>
    <message>
        <source>%1 GHz è nella banda della guida %2 (%3 GHz)</source>
        <translation>%1 GHz is inside the band of the %2 guide (%3 GHz)</translation>
    </message>
    <message>
        <source>Dati Errati Fessure da un solo lato - Calcolato %1 Impostato %2</source>
        <translation>Wrong data, slots on one side - calculated %1, set %2</translation>
    </message>
    <message>
        <source>Dati Errati Fessure su due lati - Calcolato %1 Impostato %2</source>
        <translation>Wrong data, slots on both sides - calculated %1, set %2</translation>
    </message>
    <message>
        <source>Dati Errati o Mancanti per il campo Frequenza</source>
        <translation>Wrong or missing data in the Frequency box</translation>
    </message>
    <message>
        <source>Dati Errati o Mancanti per il campo Larghezza Guida</source>
        <translation>Wrong or missing data in the Guide width box</translation>
    </message>
    <message>
        <source>Dati Errati o Mancanti per il campo Altezza Guida</source>
        <translation>Wrong or missing data in the Guide height box</translation>
    </message>
    <message>
        <source>Dati Errati o Mancanti per il campo N° Fessure</source>
        <translation>Wrong or missing data in the No. of slots box</translation>
    </message>
    <message>
        <source>Dati Errati per il campo Frequenza - La Frequenza deve superare la frequenza di taglio della Guida (%1 GHz)</source>
        <translation>Wrong data in the Frequency box - the frequency must be above the guide&apos;s cut-off frequency (%1 GHz)</translation>
    </message>
    <message>
        <source>Dati Errati - I dati inseriti portano a valori fuori dai limiti di calcolo</source>
        <translation>Wrong data - the values entered lead to results beyond the limits of the calculation</translation>
    </message>
</context>
<context>
    <name>Risultati</name>
    <message>
        <source>Lunghezza d&apos;onda nel vuoto </source>
        <translation>Free-space wavelength</translation>
    </message>
    <message>
        <source>Lunghezza d&apos;onda in guida</source>
        <translation>Guide wavelength</translation>
    </message>
    <message>
        <source>Ampiezza del lobo nel piano verticale</source>
        <translation>Beam width in the vertical plane</translation>
    </message>
    <message>
        <source>gradi</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Guadagno dell&apos;antenna</source>
        <translation>Antenna gain</translation>
    </message>
    <message>
        <source>Se le fessure stanno da una parte soltanto</source>
        <translation>Slots on one side only</translation>
    </message>
    <message>
        <source>Se le fessure stanno dalle due parti della guida</source>
        <translation>Slots on both sides of the guide</translation>
    </message>
    <message>
        <source>Diametro fessura in -  mm    </source>
        <translation>Slot width in mm</translation>
    </message>
    <message>
        <source>Altezza fessura in  -  mm</source>
        <translation>Slot length in mm</translation>
    </message>
    <message>
        <source>Interasse fra fessure in  -  mm</source>
        <translation>Slot spacing in mm</translation>
    </message>
    <message>
        <source>Con una fessura</source>
        <translation>With one slot</translation>
    </message>
    <message>
        <source>Distanza asse ultima fessura/bordo superiore guida</source>
        <translation>Last slot axis to top edge of guide</translation>
    </message>
    <message>
        <source>Distanza asse lanciatore/bordo inferiore guida in  mm</source>
        <translation>Launcher axis to bottom edge of guide in mm</translation>
    </message>
    <message>
        <source>Distanza asse lanciatore/asse prima vite taratura in  mm</source>
        <translation>Launcher axis to first tuning screw axis in mm</translation>
    </message>
    <message>
        <source>Distanza asse/asse viti taratura in mm</source>
        <translation>Tuning screw spacing, axis to axis, in mm</translation>
    </message>
    <message>
        <source>Lunghezza Lanciatore in   mm</source>
        <translation>Launcher length in mm</translation>
    </message>
    <message>
        <source>Diametro Lanciatore in  mm</source>
        <translation>Launcher diameter in mm</translation>
    </message>
</context>
<context>
    <name>Simulazione</name>
    <message>
        <source>La profondità delle viti di taratura deve essere un numero da 0 a meno dell&apos;altezza della guida (%1 mm)</source>
        <translation>The tuning screws&apos; depth must be a number from 0 to less than the guide height (%1 mm)</translation>
    </message>
    <message>
        <source>il fascio punta a %1° dalla normale (oltre 10°)</source>
        <translation>the beam points %1° from broadside (beyond 10°)</translation>
    </message>
    <message>
        <source>l&apos;energia del campo si è fermata a %1 dB, senza scendere a -40 dB</source>
        <translation>the field energy stopped at %1 dB without falling to -40 dB</translation>
    </message>
    <message>
        <source>la simulazione non ha detto a che energia si è fermata</source>
        <translation>the simulation did not say at what energy it stopped</translation>
    </message>
    <message>
        <source>sonda coassiale in %1 mm di guida chiusa</source>
        <translation>coaxial probe in %1 mm of closed guide</translation>
    </message>
    <message>
        <source>porta TE10 nella guida</source>
        <translation>TE10 port in the guide</translation>
    </message>
    <message>
        <source>circa %1 s</source>
        <translation>about %1 s</translation>
    </message>
    <message>
        <source>circa %1 min %2 s</source>
        <translation>about %1 min %2 s</translation>
    </message>
    <message>
        <source>circa %1 min</source>
        <translation>about %1 min</translation>
    </message>
    <message>
        <source>(differenza %1 dB dalla direttività)</source>
        <translation>(%1 dB from the directivity)</translation>
    </message>
    <message>
        <source>(differenza %1°)</source>
        <translation>(difference %1°)</translation>
    </message>
    <message>
        <source>energia %1 dB (si ferma a %2 dB), passo %3, %4 milioni di celle al secondo</source>
        <translation>energy %1 dB (stops at %2 dB), step %3, %4 million cells a second</translation>
    </message>
    <message>
        <source>, %1 alla fine</source>
        <translation>, %1 to go</translation>
    </message>
    <message>
        <source>Simulazione interrotta: nessun risultato in %1</source>
        <translation>Simulation stopped: no results in %1</translation>
    </message>
    <message>
        <source>Modello scritto in %1</source>
        <translation>Model written to %1</translation>
    </message>
    <message>
        <source>risultato sospetto: %1</source>
        <translation>suspect result: %1</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella %1</source>
        <translation>Cannot create the folder %1</translation>
    </message>
    <message>
        <source>Nessun risultato della simulazione in %1</source>
        <translation>No simulation results in %1</translation>
    </message>
    <message>
        <source>Il File %1 non contiene risultati leggibili</source>
        <translation>The file %1 holds no readable results</translation>
    </message>
    <message>
        <source>Il simulatore openEMS non è installato: %1</source>
        <translation>The openEMS simulator is not installed: %1</translation>
    </message>
    <message>
        <source>La simulazione non è riuscita:</source>
        <translation>The simulation failed:</translation>
    </message>
    <message>
        <source>La simulazione è finita senza scrivere i suoi risultati:</source>
        <translation>The simulation ended without writing its results:</translation>
    </message>
    <message>
        <source>Alimentazione</source>
        <translation>Feed</translation>
    </message>
    <message>
        <source>Spessore delle pareti in mm</source>
        <translation>Wall thickness in mm</translation>
    </message>
    <message>
        <source>Viti di taratura affondate in mm</source>
        <translation>Tuning screws in by mm</translation>
    </message>
    <message>
        <source>S11 alla frequenza di progetto in dB</source>
        <translation>S11 at the design frequency in dB</translation>
    </message>
    <message>
        <source>ROS alla frequenza di progetto</source>
        <translation>VSWR at the design frequency</translation>
    </message>
    <message>
        <source>Direttività in dBi</source>
        <translation>Directivity in dBi</translation>
    </message>
    <message>
        <source>Guadagno realizzato in dBi</source>
        <translation>Realised gain in dBi</translation>
    </message>
    <message>
        <source>Guadagno del programma in dB</source>
        <translation>Program&apos;s gain in dB</translation>
    </message>
    <message>
        <source>Ampiezza del lobo -3 dB in gradi</source>
        <translation>Beam width at -3 dB in degrees</translation>
    </message>
    <message>
        <source>Ampiezza del lobo del programma in gradi</source>
        <translation>Program&apos;s beam width in degrees</translation>
    </message>
    <message>
        <source>Primo lobo laterale in dB</source>
        <translation>First side lobe in dB</translation>
    </message>
    <message>
        <source>Direzione del fascio in gradi</source>
        <translation>Beam direction in degrees</translation>
    </message>
    <message>
        <source>Potenza irradiata su potenza accettata</source>
        <translation>Radiated over accepted power</translation>
    </message>
    <message>
        <source>Controlli	superati</source>
        <translation>Checks	passed</translation>
    </message>
    <message>
        <source>risultato sospetto</source>
        <translation>suspect result</translation>
    </message>
    <message>
        <source>la direttività, %1 dBi, è sotto i %2 dBi di una schiera di queste fessure: il fascio non si è formato (manca una parete o il corto nel modello?)</source>
        <translation>the directivity, %1 dBi, is below the %2 dBi of an array of these slots: the beam did not form (is a wall or the short missing from the model?)</translation>
    </message>
    <message>
        <source>dietro la guida il campo è solo %1 dB sotto quello davanti: la parete di fondo lascia passare il campo (manca nel modello?)</source>
        <translation>behind the guide the field is only %1 dB below the front: the back wall lets the field through (is it missing from the model?)</translation>
    </message>
    <message>
        <source>il simulatore ha avvertito: %1</source>
        <translation>the solver warned: %1</translation>
    </message>
    <message>
        <source>Rapporto fronte/retro in dB</source>
        <translation>Front-to-back ratio in dB</translation>
    </message>
    <message>
        <source>(--replace li sostituisce)</source>
        <translation>(--replace replaces them)</translation>
    </message>
    <message>
        <source>energia: eccitazione in corso, passo %1, %2 milioni di celle al secondo</source>
        <translation>energy: excitation under way, step %1, %2 million cells a second</translation>
    </message>
    <message>
        <source>Nessun modello della simulazione in %1</source>
        <translation>No simulation model in %1</translation>
    </message>
    <message>
        <source>Il File %1 non contiene un modello leggibile</source>
        <translation>The file %1 holds no readable model</translation>
    </message>
    <message>
        <source>La cartella %1 non è stata preparata per la simulazione</source>
        <translation>The folder %1 was not prepared for the simulation</translation>
    </message>
    <message>
        <source>Il modello ha %1 milioni di celle e chiede circa %2 GB di memoria; questa macchina ne ha %3 GB liberi: la simulazione non è partita. Scegliere una maglia più rada o meno fessure</source>
        <translation>The model has %1 million cells and needs about %2 GB of memory; this machine has %3 GB free: the simulation did not start. Choose a coarser mesh or fewer slots</translation>
    </message>
    <message>
        <source>La memoria non è bastata per il modello (%1 GB liberi)</source>
        <translation>The memory was not enough for the model (%1 GB free)</translation>
    </message>
    <message>
        <source>La simulazione non è riuscita: %1</source>
        <translation>The simulation failed: %1</translation>
    </message>
    <message>
        <source>La simulazione non ha potuto scrivere o leggere %1: %2</source>
        <translation>The simulation could not write or read %1: %2</translation>
    </message>
    <message>
        <source>Il simulatore ha scartato una parte del modello (%1): il risultato non sarebbe dell&apos;antenna disegnata, e la simulazione è stata fermata</source>
        <translation>The solver dropped a part of the model (%1): the result would not be of the antenna drawn, and the simulation was stopped</translation>
    </message>
    <message>
        <source>%1 non è una cartella: la simulazione va in una cartella</source>
        <translation>%1 is not a folder: a simulation goes into a folder</translation>
    </message>
    <message>
        <source>Impossibile leggere la cartella %1</source>
        <translation>Cannot read the folder %1</translation>
    </message>
    <message>
        <source>Nella cartella %1 sono collegamenti ad altri file o cartelle (%2): la simulazione non scrive attraverso un collegamento</source>
        <translation>The folder %1 holds links to other files or folders (%2): a simulation never writes through a link</translation>
    </message>
    <message>
        <source>La cartella %1 contiene file che non sono di una simulazione (%2): scegliere una cartella nuova o vuota</source>
        <translation>The folder %1 holds files that are not a simulation&apos;s (%2): choose a new or empty folder</translation>
    </message>
    <message>
        <source>La cartella %1 contiene già i risultati di una simulazione: scegliere un&apos;altra cartella, o sostituirli</source>
        <translation>The folder %1 already holds the results of a simulation: choose another folder, or replace them</translation>
    </message>
    <message>
        <source>Impossibile scrivere nella cartella %1: %2</source>
        <translation>Cannot write in the folder %1: %2</translation>
    </message>
    <message>
        <source>La cartella %1 è già in uso da un&apos;altra simulazione</source>
        <translation>The folder %1 is already in use by another simulation</translation>
    </message>
    <message>
        <source>Impossibile togliere dalla cartella %1 i risultati precedenti (%2)</source>
        <translation>Cannot remove the earlier results from the folder %1 (%2)</translation>
    </message>
    <message>
        <source>modello di %1 milioni di celle, circa %2 MB di memoria, %3 passi: %4</source>
        <translation>model of %1 million cells, about %2 MB of memory, %3 steps: %4</translation>
    </message>
    <message>
        <source>la potenza irradiata è %1 volte quella accettata (fuori da 0.95 - 1.05)</source>
        <translation>the radiated power is %1 times the accepted power (outside 0.95 - 1.05)</translation>
    </message>
    <message>
        <source>S11 se la simulazione si fermasse il 5% dei passi prima, scarto in dB</source>
        <translation>S11 had the run stopped 5% of its steps earlier, difference in dB</translation>
    </message>
    <message>
        <source>Direttività del modello in dBi</source>
        <translation>Directivity of the model in dBi</translation>
    </message>
</context>
<context>
    <name>Tabella</name>
    <message>
        <source>destra</source>
        <translation>right</translation>
    </message>
    <message>
        <source>sinistra</source>
        <translation>left</translation>
    </message>
    <message>
        <source>Lanciatore e viti, dal bordo inferiore della guida
foro	asse mm	asse in</source>
        <translation>Launcher and screws, from the bottom edge of the guide
hole	axis mm	axis in</translation>
    </message>
    <message>
        <source>Fessure, dal bordo superiore della guida
n.	asse mm	asse in	estremo esterno superiore mm	estremo esterno superiore in	estremo esterno inferiore mm	estremo esterno inferiore in	lato	distanza dall&apos;asse mm	distanza dall&apos;asse in	centro estremo superiore mm	centro estremo superiore in	centro estremo inferiore mm	centro estremo inferiore in</source>
        <translation>Slots, from the top edge of the guide
no.	axis mm	axis in	outer upper end mm	outer upper end in	outer lower end mm	outer lower end in	side	offset from axis mm	offset from axis in	upper end centre mm	upper end centre in	lower end centre mm	lower end centre in</translation>
    </message>
</context>
<context>
    <name>Tolleranze</name>
    <message>
        <source>Errore di posizione in mm</source>
        <translation>Position error in mm</translation>
    </message>
    <message>
        <source>Prove</source>
        <translation>Trials</translation>
    </message>
    <message>
        <source>Seme</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>ROS al 95% delle prove</source>
        <translation>VSWR in 95% of trials</translation>
    </message>
    <message>
        <source>Prove con ROS sotto 1.5 in %</source>
        <translation>Trials with VSWR below 1.5 in %</translation>
    </message>
    <message>
        <source>Scostamento del fascio al 95% delle prove in gradi</source>
        <translation>Beam shift in 95% of trials in degrees</translation>
    </message>
    <message>
        <source>Primo lobo laterale al 95% delle prove in dB</source>
        <translation>First side lobe in 95% of trials in dB</translation>
    </message>
    <message>
        <source>Spostamento della risonanza per l&apos;errore sulla lunghezza delle fessure in MHz</source>
        <translation>Resonance shift from the slot length error in MHz</translation>
    </message>
    <message>
        <source>L&apos;errore di --tolerance deve essere un numero da 0 a meno di metà della spaziatura delle fessure (%1 mm): un errore più grande non è un errore di foratura ma un&apos;altra antenna</source>
        <translation>The error of --tolerance must be a number from 0 to less than half the slot spacing (%1 mm): a larger error is not a drilling error but another antenna</translation>
    </message>
    <message>
        <source>Errore di lunghezza delle fessure in mm</source>
        <translation>Slot length error in mm</translation>
    </message>
    <message>
        <source>Errore di larghezza delle fessure in mm</source>
        <translation>Slot width error in mm</translation>
    </message>
    <message>
        <source>ROS del progetto alla frequenza di progetto</source>
        <translation>Design VSWR at the design frequency</translation>
    </message>
    <message>
        <source>ROS con %1</source>
        <translation>VSWR with %1</translation>
    </message>
    <message>
        <source>Direzione del fascio in gradi con %1</source>
        <translation>Beam direction in degrees with %1</translation>
    </message>
    <message>
        <source>Primo lobo laterale in dB con %1</source>
        <translation>First side lobe in dB with %1</translation>
    </message>
    <message>
        <source>fessure tutte %1 mm più lunghe</source>
        <translation>every slot %1 mm longer</translation>
    </message>
    <message>
        <source>fessure tutte %1 mm più corte</source>
        <translation>every slot %1 mm shorter</translation>
    </message>
    <message>
        <source>dima stampata %1% più grande</source>
        <translation>template printed %1% larger</translation>
    </message>
    <message>
        <source>dima stampata %1% più piccola</source>
        <translation>template printed %1% smaller</translation>
    </message>
</context>
<context>
    <name>Uso</name>
    <message>
        <source>cannot write the output</source>
        <translation>cannot write the output</translation>
    </message>
    <message>
        <source>cannot read the designs: %1</source>
        <translation>cannot read the designs: %1</translation>
    </message>
    <message>
        <source>--sweep FROM TO STEP needs FROM &lt;= TO, a STEP above 0 and at most a million rows</source>
        <translation>--sweep FROM TO STEP needs FROM &lt;= TO, a STEP above 0 and at most a million rows</translation>
    </message>
    <message>
        <source>--sweep FROM TO STEP takes WIDTH HEIGHT SLOTS or --guide NAME SLOTS</source>
        <translation>--sweep FROM TO STEP takes WIDTH HEIGHT SLOTS or --guide NAME SLOTS</translation>
    </message>
    <message>
        <source>the drilling template is drawn by quindra-calc-template, which this run has not found</source>
        <translation>the drilling template is drawn by quindra-calc-template, which this run has not found</translation>
    </message>
    <message>
        <source>cannot run the drawing helper %1: %2</source>
        <translation>cannot run the drawing helper %1: %2</translation>
    </message>
    <message>
        <source>--template needs the drawing helper %1, which is not installed</source>
        <translation>--template needs the drawing helper %1, which is not installed</translation>
    </message>
    <message>
        <source> (looked in %1 and %2)</source>
        <translation> (looked in %1 and %2)</translation>
    </message>
    <message>
        <source>Dimensions a slotted-waveguide antenna, as the Quindra window does.</source>
        <translation>Dimensions a slotted-waveguide antenna, as the Quindra window does.</translation>
    </message>
    <message>
        <source>FREQUENCY is in GHz, WIDTH and HEIGHT are the guide&apos;s inner dimensions in mm,
SLOTS is the number of slots. The texts are read as the window reads them:
the first comma of FREQUENCY, WIDTH and HEIGHT counts as a decimal point.
--guide takes WIDTH and HEIGHT from the catalogue row of that waveguide.</source>
        <translation>FREQUENCY is in GHz, WIDTH and HEIGHT are the guide&apos;s inner dimensions in mm,
SLOTS is the number of slots. The texts are read as the window reads them:
the first comma of FREQUENCY, WIDTH and HEIGHT counts as a decimal point.
--guide takes WIDTH and HEIGHT from the catalogue row of that waveguide.</translation>
    </message>
    <message>
        <source>--file runs the design saved in a design file (.dat), as the window runs it
after loading the file. --save writes the design file that the window would
save for those inputs and runs nothing; it never follows a link out of the
file&apos;s folder, and writes over a file that holds no design only with
--overwrite.</source>
        <translation>--file runs the design saved in a design file (.dat), as the window runs it
after loading the file. --save writes the design file that the window would
save for those inputs and runs nothing; it never follows a link out of the
file&apos;s folder, and writes over a file that holds no design only with
--overwrite.</translation>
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
        <translation>--batch reads one design a line from standard input (FREQUENCY WIDTH HEIGHT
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
sideLobe (dB) and vswr2Bandwidth (GHz).</translation>
    </message>
    <message>
        <source>Exit status: 0 completed (notices, if any, on standard error) or file
written, 1 the inputs were refused or the file could not be read or written
(the reason on standard error), 2 a usage error.
</source>
        <translation>Exit status: 0 completed (notices, if any, on standard error) or file
written, 1 the inputs were refused or the file could not be read or written
(the reason on standard error), 2 a usage error.
</translation>
    </message>
    <message>
        <source>--step takes degrees above 0 and up to 90, at most a million points</source>
        <translation>--step takes degrees above 0 and up to 90, at most a million points</translation>
    </message>
    <message>
        <source>--match FROM TO STEP needs 0 &lt; FROM &lt;= TO, a STEP above 0 and at most a million rows</source>
        <translation>--match FROM TO STEP needs 0 &lt; FROM &lt;= TO, a STEP above 0 and at most a million rows</translation>
    </message>
    <message>
        <source>--tolerance takes millimetres, 0 or more</source>
        <translation>--tolerance takes millimetres, 0 or more</translation>
    </message>
    <message>
        <source>--trials takes a whole number from 1 to %1</source>
        <translation>--trials takes a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 18446744073709551615</source>
        <translation>--seed takes a whole number from 0 to 18446744073709551615</translation>
    </message>
    <message>
        <source>--threads takes a whole number from 1 to 64</source>
        <translation>--threads takes a whole number from 1 to 64</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 given twice</translation>
    </message>
    <message>
        <source>%1 needs FROM TO STEP</source>
        <translation>%1 needs FROM TO STEP</translation>
    </message>
    <message>
        <source>%1 needs a waveguide name</source>
        <translation>%1 needs a waveguide name</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>--lang takes it, en or de</source>
        <translation>--lang takes it, en or de</translation>
    </message>
    <message>
        <source>--file PATH takes nothing else</source>
        <translation>--file PATH takes nothing else</translation>
    </message>
    <message>
        <source>--overwrite goes with --save</source>
        <translation>--overwrite goes with --save</translation>
    </message>
    <message>
        <source>--save writes a file and prints nothing: no --json</source>
        <translation>--save writes a file and prints nothing: no --json</translation>
    </message>
    <message>
        <source>--template writes a file and prints nothing: no --save, --json or --table</source>
        <translation>--template writes a file and prints nothing: no --save, --json or --table</translation>
    </message>
    <message>
        <source>--paper goes with --template</source>
        <translation>--paper goes with --template</translation>
    </message>
    <message>
        <source>--length and --wall go with --template or --simulate</source>
        <translation>--length and --wall go with --template or --simulate</translation>
    </message>
    <message>
        <source>--screw-depth goes with --simulate --feed probe</source>
        <translation>--screw-depth goes with --simulate --feed probe</translation>
    </message>
    <message>
        <source>--length goes with --simulate --feed probe: the port&apos;s guide runs on into the absorber</source>
        <translation>--length goes with --simulate --feed probe: the port&apos;s guide runs on into the absorber</translation>
    </message>
    <message>
        <source>--faces goes with --template, --table, --pattern, --match or --tolerance</source>
        <translation>--faces goes with --template, --table, --pattern, --match or --tolerance</translation>
    </message>
    <message>
        <source>--pattern, --match or --tolerance: one at a time</source>
        <translation>--pattern, --match or --tolerance: one at a time</translation>
    </message>
    <message>
        <source>--pattern, --match and --tolerance take one design: no --save, --template, --table, --batch or --sweep</source>
        <translation>--pattern, --match and --tolerance take one design: no --save, --template, --table, --batch or --sweep</translation>
    </message>
    <message>
        <source>--plane and --step go with --pattern</source>
        <translation>--plane and --step go with --pattern</translation>
    </message>
    <message>
        <source>--plane takes axis or transverse</source>
        <translation>--plane takes axis or transverse</translation>
    </message>
    <message>
        <source>--at goes with --match</source>
        <translation>--at goes with --match</translation>
    </message>
    <message>
        <source>--at takes slots or connector</source>
        <translation>--at takes slots or connector</translation>
    </message>
    <message>
        <source>--trials and --seed go with --tolerance</source>
        <translation>--trials and --seed go with --tolerance</translation>
    </message>
    <message>
        <source>--threads goes with --simulate, --batch or --sweep</source>
        <translation>--threads goes with --simulate, --batch or --sweep</translation>
    </message>
    <message>
        <source>--feed takes port or probe</source>
        <translation>--feed takes port or probe</translation>
    </message>
    <message>
        <source>--simulate takes one design: no --pattern, --match, --tolerance, --save, --template, --table, --batch or --sweep</source>
        <translation>--simulate takes one design: no --pattern, --match, --tolerance, --save, --template, --table, --batch or --sweep</translation>
    </message>
    <message>
        <source>--mesh takes coarse, normal or fine</source>
        <translation>--mesh takes coarse, normal or fine</translation>
    </message>
    <message>
        <source>--faces takes one or both</source>
        <translation>--faces takes one or both</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter</source>
        <translation>--paper takes a4 or letter</translation>
    </message>
    <message>
        <source>--batch and --sweep take designs and write one row each: no --file, --save, --template, --table</source>
        <translation>--batch and --sweep take designs and write one row each: no --file, --save, --template, --table</translation>
    </message>
    <message>
        <source>--batch reads its designs from standard input</source>
        <translation>--batch reads its designs from standard input</translation>
    </message>
    <message>
        <source>--csv goes with --batch, --sweep, --pattern or --match</source>
        <translation>--csv goes with --batch, --sweep, --pattern or --match</translation>
    </message>
    <message>
        <source>--csv or --json, not both</source>
        <translation>--csv or --json, not both</translation>
    </message>
    <message>
        <source>--guide NAME takes FREQUENCY and SLOTS</source>
        <translation>--guide NAME takes FREQUENCY and SLOTS</translation>
    </message>
    <message>
        <source>expected FREQUENCY WIDTH HEIGHT SLOTS</source>
        <translation>expected FREQUENCY WIDTH HEIGHT SLOTS</translation>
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
        <translation>--simulate checks the design in openEMS, a field solver (apt install openems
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
result is suspect (the reason on standard error).</translation>
    </message>
    <message>
        <source>--mesh, --feed, --no-run and --replace go with --simulate</source>
        <translation>--mesh, --feed, --no-run and --replace go with --simulate</translation>
    </message>
    <message>
        <source>--screw-depth takes millimetres, 0 or more</source>
        <translation>--screw-depth takes millimetres, 0 or more</translation>
    </message>
    <message>
        <source>unknown waveguide %1 (the catalogue&apos;s: %2)</source>
        <translation>unknown waveguide %1 (the catalogue&apos;s: %2)</translation>
    </message>
    <message>
        <source>Usage:
  quindra [--lang it|en|de] [FILE.dat]
  quindra -h | --help
</source>
        <translation>Usage:
  quindra [--lang it|en|de] [FILE.dat]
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
        <translation>Opens the Quindra window, which dimensions a slotted-waveguide antenna; with
FILE.dat it loads that design file into the window.

Options:
  --lang it|en|de   the language of this run: Italian, English or German;
                    without it the language last chosen in the window, Italian
                    at first
  -h, --help        this text
The toolkit&apos;s own options (-platform, -style ...) are taken too.

Exit status: 0 the window was closed, or this text; 2 a usage error.
</translation>
    </message>
    <message>
        <source>one design file at a time</source>
        <translation>one design file at a time</translation>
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
        <translation>--table adds the slot table of the drilling template: every slot&apos;s axis,
outer ends and the centres of its round ends (where the drilling crosses
are) from the top edge of the guide, its side and offset, then the
launcher and the tuning screws from the bottom edge (mm). --template writes
the drilling template at true scale: a PDF of pages to print at 100 %, or
an SVG drawing; --length gives the piece of guide (one strip instead of two
templates), --wall its wall thickness (the outer edges are drawn too).
Every run checks the band: warnings go to standard error as lines starting
with &quot;avviso:&quot;, and into the JSON as &quot;checks&quot;.</translation>
    </message>
    <message>
        <source>--figures goes with --batch or --sweep</source>
        <translation>--figures goes with --batch or --sweep</translation>
    </message>
    <message>
        <source>--figures takes none or all</source>
        <translation>--figures takes none or all</translation>
    </message>
    <message>
        <source>--length-error and --width-error go with --tolerance</source>
        <translation>--length-error and --width-error go with --tolerance</translation>
    </message>
    <message>
        <source>--length-error takes millimetres, 0 or more</source>
        <translation>--length-error takes millimetres, 0 or more</translation>
    </message>
    <message>
        <source>--width-error takes millimetres, 0 or more</source>
        <translation>--width-error takes millimetres, 0 or more</translation>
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
        <translation>The theoretical models (each slot as it resonates, coupled to its neighbours,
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
object with its figures.</translation>
    </message>
    <message>
        <source>--wall goes with --template, --simulate or --pattern</source>
        <translation>--wall goes with --template, --simulate or --pattern</translation>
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
        <translation>A run writes these in DIR, and nothing else: model.json (the model), model.xml
and openems.xml (the solver&apos;s input; openems.xml is the openEMS program&apos;s
own), sim/ (the engine&apos;s fields), results.json (the results, whole or not at
all), run.json (what its progress said), s11.csv, s11.s1p and pattern.csv (the
curves), and .quindra-lock while it runs. DIR must be new, empty or an earlier
run&apos;s folder: a folder with other files, or with a link, is refused (they are
named), as is one another run is using; an earlier run&apos;s files go before the
new run starts, but a finished run&apos;s results stay unless --replace is given. A
model that needs more memory than the machine has free is refused before it
runs, with its size.</translation>
    </message>
    <message>
        <source>--measured takes one design: no --pattern, --tolerance, --save, --template, --table, --batch, --sweep or --simulate</source>
        <translation>--measured takes one design: no --pattern, --tolerance, --save, --template, --table, --batch, --sweep or --simulate</translation>
    </message>
    <message>
        <source>--touchstone goes with --match or --measured</source>
        <translation>--touchstone goes with --match or --measured</translation>
    </message>
    <message>
        <source>--touchstone PATH ends in .s1p</source>
        <translation>--touchstone PATH ends in .s1p</translation>
    </message>
    <message>
        <source>--touchstone writes a file and prints nothing: no --json or --csv</source>
        <translation>--touchstone writes a file and prints nothing: no --json or --csv</translation>
    </message>
    <message>
        <source>--touchstone writes the curve of --match or the measurement of --measured, one of them</source>
        <translation>--touchstone writes the curve of --match or the measurement of --measured, one of them</translation>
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
        <translation>--measured reads S11 as a network analyser saved it (Touchstone .s1p or .s2p,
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
prints nothing; a solver run writes its S11 as s11.s1p too.</translation>
    </message>
    <message>
        <source>--run goes with --measured</source>
        <translation>--run goes with --measured</translation>
    </message>
    <message>
        <source>--run reads a measurement beside a solver&apos;s run: no --match or --touchstone</source>
        <translation>--run reads a measurement beside a solver&apos;s run: no --match or --touchstone</translation>
    </message>
    <message>
        <source>--template PATH ends in .pdf, .svg or .dxf</source>
        <translation>--template PATH ends in .pdf, .svg or .dxf</translation>
    </message>
    <message>
        <source>--holes writes a file and prints nothing: no --json, --csv, --save, --template, --table, --batch, --sweep, --pattern, --match, --tolerance, --simulate or --measured</source>
        <translation>--holes writes a file and prints nothing: no --json, --csv, --save, --template, --table, --batch, --sweep, --pattern, --match, --tolerance, --simulate or --measured</translation>
    </message>
    <message>
        <source>--holes PATH ends in .csv</source>
        <translation>--holes PATH ends in .csv</translation>
    </message>
    <message>
        <source>--inches goes with --holes</source>
        <translation>--inches goes with --holes</translation>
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
        <translation>Usage:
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
</translation>
    </message>
    <message>
        <source>--gcode writes a file and prints nothing: no --json, --csv, --save, --template, --table, --batch, --sweep, --pattern, --match, --tolerance, --simulate, --measured or --holes</source>
        <translation>--gcode writes a file and prints nothing: no --json, --csv, --save, --template, --table, --batch, --sweep, --pattern, --match, --tolerance, --simulate, --measured or --holes</translation>
    </message>
    <message>
        <source>--gcode PATH ends in .ngc</source>
        <translation>--gcode PATH ends in .ngc</translation>
    </message>
    <message>
        <source>--gcode needs --length MM: the program mills one strip, from the top edge of that piece of guide</source>
        <translation>--gcode needs --length MM: the program mills one strip, from the top edge of that piece of guide</translation>
    </message>
    <message>
        <source>--gcode needs --depth MM or --wall MM: how deep to cut</source>
        <translation>--gcode needs --depth MM or --wall MM: how deep to cut</translation>
    </message>
    <message>
        <source>--cutter, --depth, --feed-rate and --rpm go with --gcode</source>
        <translation>--cutter, --depth, --feed-rate and --rpm go with --gcode</translation>
    </message>
    <message>
        <source>--cutter takes millimetres above 0</source>
        <translation>--cutter takes millimetres above 0</translation>
    </message>
    <message>
        <source>--depth takes millimetres above 0</source>
        <translation>--depth takes millimetres above 0</translation>
    </message>
    <message>
        <source>--feed-rate takes millimetres a minute above 0</source>
        <translation>--feed-rate takes millimetres a minute above 0</translation>
    </message>
    <message>
        <source>--rpm takes turns a minute above 0</source>
        <translation>--rpm takes turns a minute above 0</translation>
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
        <translation>Options:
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
  --version         the program&apos;s version</translation>
    </message>
    <message>
        <source>--corrected goes with --pattern, --match, --tolerance, --measured or --simulate</source>
        <translation>--corrected goes with --pattern, --match, --tolerance, --measured or --simulate</translation>
    </message>
</context>
</TS>
