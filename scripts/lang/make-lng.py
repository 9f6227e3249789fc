#!/usr/bin/env python3
"""Writes the language files data/English.lng and data/Italiano.lng and data/LangSetting.ini.

One table holds every text in both languages, so the two files always carry the same keys. Each entry is
written key="value" with nothing around the "=" and nothing after the closing quote, the one form that both
the profile-string reader and the line scan read alike; lines end in CR LF; the bytes are Windows-1252.
Run from anywhere: python3 scripts/lang/make-lng.py
"""

from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data"

# (section, key, English, Italian). The Italian texts are the windows' design texts where those are Italian.
TABLE = [
    # Main window.
    ("frmMain", "frmMain.Caption",
     "Veltrano - PROCEDURE CHARTS ALWAYS AT HAND",
     "Veltrano - LE CARTINE PROCEDURALI SEMPRE A PORTATA DI MANO"),
    ("frmMain", "mnuLanguages.Caption", "Language", "Lingua"),
    ("frmMain", "Frame1.Caption", "AIRPORT DATABASE", "DATABASE AEROPORTI"),
    ("frmMain", "Label1.Caption", "CHOOSE AIRPORT", "SCELTA AEROPORTO"),
    ("frmMain", "cmdElabora.Caption", "&NEW", "&CREA"),
    ("frmMain", "cmdElabora.ToolTipText", "Find the procedures", "Cerca le Procedure"),
    ("frmMain", "Label2.Caption", "ICAO CODE", "COD. ICAO"),
    ("frmMain", "Label11.Caption", "TRANS. ALT", "TRANS. ALT"),
    ("frmMain", "Label3.Caption", "LONG", "LONG"),
    ("frmMain", "Label4.Caption", "LAT", "LAT"),
    ("frmMain", "Label5.Caption", "ELEV", "QUOTA"),
    ("frmMain", "Frame4.Caption", "AIRPORT DATA", "DATI DELL'AEROPORTO"),
    ("frmMain", "Label9.Caption", "VOR ID", "ID VOR"),
    ("frmMain", "Label13.Caption", "VOR FREQ", "FREQ VOR"),
    ("frmMain", "Label10.Caption", "NDB ID", "ID NDB"),
    ("frmMain", "Label12.Caption", "NDB FREQ", "FREQ NDB"),
    ("frmMain", "Label8.Caption", "RWY", "RWY"),
    ("frmMain", "Label7.Caption", "LENGTH", "LUNGH."),
    ("frmMain", "Label6(0).Caption", "ILS ID", "ID ILS"),
    ("frmMain", "Label6(1).Caption", "ILS MHZ", "FREQ ILS"),
    ("frmMain", "Label6(2).Caption", "ILS CRS", "PRUA ILS"),
    ("frmMain", "Frame3.Caption", "NEW AIRPORT", "GESTIONE NUOVO AEROPORTO"),
    ("frmMain", "cmdSave.Caption", "&Save Data", "&Salva Dati"),
    ("frmMain", "cmdSave.ToolTipText", "Save the data entered", "Salva i dati introdotti"),
    ("frmMain", "Label14.Caption", "ENTER THE AIRPORT DATA, THEN SAVE",
     "INSERISCI I DATI DELL'AEROPORTO E POI SALVA"),
    ("frmMain", "cmdReset.Caption", "C&lear Data", "&Azzera Dati"),
    ("frmMain", "cmdReset.ToolTipText", "Clear all fields", "Azzera tutti i campi"),
    ("frmMain", "Frame5.Caption", "ACTIVITIES", "GESTIONE ATTIVITA'"),
    ("frmMain", "cmdGrafica.Caption", "&Procedures", "&Procedure"),
    ("frmMain", "cmdGrafica.ToolTipText", "Go to the procedure charts", "Vai alla procedura grafica"),
    ("frmMain", "cmdStampa.Caption", "P&rint", "&Stampa"),
    ("frmMain", "cmdStampa.ToolTipText", "Print the sheet ", "Stampa il prospetto "),
    ("frmMain", "cmdAzzera.Caption", "C&lear", "&Azzera"),
    ("frmMain", "cmdAzzera.ToolTipText", "Clear all fields", "Azzera tutti i campi"),
    ("frmMain", "cmdInfo.Caption", "&Info", "&Info"),
    ("frmMain", "cmdInfo.ToolTipText", "Information", "Informazioni"),
    ("frmMain", "cmdEsci.Caption", "E&xit", "&Uscita"),
    ("frmMain", "cmdEsci.ToolTipText", "Exit the application", "Uscita dall'applicazione"),
    ("frmMain", "Label16.Caption", "AIRPORTS ON FILE", "AEROPORTI IN ARCHIVIO"),
    ("frmMain", "Frame2.Caption", "LANGUAGE", "SCELTA LINGUA"),
    ("frmMain", "ImgLingua(1).ToolTipText", "Click for Italian", "Clicca per la lingua Italiana"),
    ("frmMain", "ImgLingua(0).ToolTipText", "Click for English", "Clicca per la lingua Inglese"),
    # The info panel; a value holds no line break, so the notice's paragraphs run on after a blank.
    ("frmMain", "Label6(3).Caption",
     "For questions, suggestions or to report a problem, write to the e-mail address below.",
     "Per domande, suggerimenti o per segnalare un problema scrivete all'indirizzo di posta "
     "elettronica qui sotto."),
    ("frmMain", "Label6(4).Caption",
     "WARNING: this program is made for flight simulation and must never be used for real navigation. "
     "Charts and airport data may be incomplete or out of date. "
     "Veltrano is distributed free of charge, as it is, without any warranty.",
     "ATTENZIONE: questo programma è fatto per la simulazione di volo e non va mai usato per la "
     "navigazione reale. Le cartine e i dati degli aeroporti possono essere incompleti o superati. "
     "Veltrano è distribuito gratuitamente, così com'è, senza alcuna garanzia."),
    ("frmMain", "cmdEsciMail.Caption", "Cl&ose", "&Chiudi"),
    ("frmMain", "cmdEsciMail.ToolTipText", "Close the window", "Chiudi la finestra"),
    ("frmMain", "Command2.ToolTipText", "Back to the UTILITY menu", "Ritorna al menù UTILITY"),
    # Chart browser.
    ("frmView", "frmView.Caption",
     "Veltrano - PROCEDURE CHARTS ALWAYS AT HAND           LEFT CLICK ZOOM IN - RIGHT CLICK ZOOM OUT",
     "Veltrano - LE CARTINE PROCEDURALI SEMPRE A PORTATA DI MANO           "
     "TASTO SX ZOOM IN - TASTO DX ZOOM OUT"),
    ("frmView", "Frame2.Caption", "CHOOSE PROCEDURE", "SCELTA PROCEDURE"),
    ("frmView", "Option1(0).Caption", "SID", "SID"),
    ("frmView", "Option1(1).Caption", "STAR", "STAR"),
    ("frmView", "Option1(2).Caption", "APPROACH", "APPROACH"),
    ("frmView", "frame6.Caption", "ACTIVITIES", "GESTIONE ATTIVITA'"),
    ("frmView", "Command2.Caption", "Zoom Out", "Zoom Out"),
    ("frmView", "Command2.ToolTipText", "Zoom Out", "Zoom Out"),
    ("frmView", "Command1.Caption", "Zoom IN", "Zoom IN"),
    ("frmView", "Command1.ToolTipText", "Zoom In", "Zoom In"),
    ("frmView", "cmdStampa.Caption", "P&rint", "&Stampa"),
    ("frmView", "cmdStampa.ToolTipText", "Print the sheet ", "Stampa il prospetto "),
    ("frmView", "cmdSave.Caption", "&Save Data", "&Salva Dati"),
    ("frmView", "cmdSave.ToolTipText", "Save the procedure data you entered above",
     "Salva i dati della procedura che hai inserito sopra"),
    ("frmView", "Command3.Caption", "E&xit", "&Uscita"),
    ("frmView", "Command3.ToolTipText", "Back to the main window", "Ritorno al form principale"),
    ("frmView", "Command4.Caption", "&Link FS", "&Link FS"),
    ("frmView", "Command4.ToolTipText", "Link to Flight Simulator", "Link a Flight Simulator"),
    # Compact chart window.
    ("frmFS9", "frmFS9.Caption", "LEFT CLICK ZOOM IN - RIGHT CLICK ZOOM OUT",
     "TASTO SX ZOOM IN - TASTO DX ZOOM OUT"),
    ("frmFS9", "mApps.Caption", "&Applications", "&Applicazioni"),
    ("frmFS9", "mnuAeroporto.Caption", "Chosen &Airport", "&Aeroporto Scelto"),
    ("frmFS9", "mnuNuovaproc.Caption", "&New Procedure", "&Nuova Procedura"),
    ("frmFS9", "mnuProcScelta.Caption", "Chosen &Procedure", "&Procedura Scelta"),
    ("frmFS9", "mnuRipris.Caption", "&Restore", "&Ripristina"),
    ("frmFS9", "mPopExit.Caption", "E&xit", "&Esci"),
    ("frmFS9", "mPopupSys.Caption", "&SysTray", "&SysTray"),
    # Message texts: an odd id is a prompt, the next id its title.
    ("Strings", "0001", "Veltrano - CHARTS OF AIRPORT", "Veltrano - CARTINE DELL'AEROPORTO"),
    ("Strings", "0002", "   -   LEFT CLICK ZOOM IN - RIGHT CLICK ZOOM OUT",
     "   -   TASTO SX ZOOM IN - TASTO DX ZOOM OUT"),
    ("Strings", "0003", "TAKE-OFF NOTES", "NOTE PER IL DECOLLO"),
    ("Strings", "0004", "SID charts found:", "Cartine SID trovate:"),
    ("Strings", "0005", "ROUTE", "ROTTA"),
    ("Strings", "0006", "ALTITUDES", "ALTITUDINI"),
    ("Strings", "0007", "STANDARD ARRIVAL (STAR)", "ARRIVO STANDARD (STAR)"),
    ("Strings", "0008", "STAR charts found:", "Cartine STAR trovate:"),
    ("Strings", "0009", "MISSED APPROACH", "MANCATO AVVICINAMENTO"),
    ("Strings", "0010", "Approach charts found:", "Cartine di avvicinamento trovate:"),
    ("Strings", "0011", "Do you want to quit Veltrano?", "Vuoi uscire da Veltrano?"),
    ("Strings", "0012", "Exit", "Uscita"),
    ("Strings", "0013", "There is no record for this airport. Do you want to create the airport?",
     "Non esiste alcun dato per questo aeroporto. Vuoi creare l'aeroporto?"),
    ("Strings", "0014", "Airport not found", "Aeroporto non trovato"),
    ("Strings", "0015",
     "This code cannot name an airport folder. Type a code without slashes, wildcards or control "
     "characters that does not begin with a dot.",
     "Questo codice non può dare il nome alla cartella di un aeroporto. Scrivi un codice senza barre, "
     "caratteri jolly o caratteri di controllo, che non inizi con un punto."),
    ("Strings", "0016", "Invalid airport code", "Codice aeroporto non valido"),
    # A failed write shows the folder that could not be written after the text, apart by a blank line.
    ("Strings", "0017",
     "The data could not be saved: a file could not be written or cannot hold the text. "
     "Nothing was changed: every file keeps what it held before.",
     "Non è stato possibile salvare i dati: un file non può essere scritto o non può contenere il testo. "
     "Non è cambiato nulla: ogni file conserva ciò che conteneva prima."),
    ("Strings", "0018", "Write error", "Errore di scrittura"),
    ("Strings", "0019", "The file could not be read.", "Non è stato possibile leggere il file."),
    ("Strings", "0020", "Read error", "Errore di lettura"),
    ("Strings", "0021", "Printing failed.", "La stampa non è riuscita."),
    ("Strings", "0022", "Print error", "Errore di stampa"),
    ("Strings", "0023", "Veltrano - procedure charts", "Veltrano - cartine procedurali"),
    ("Strings", "0025", "Do you want to quit Veltrano?", "Vuoi uscire da Veltrano?"),
    ("Strings", "0026", "Exit", "Uscita"),
    ("Strings", "0027", "Do you want to save the data?", "Vuoi salvare i dati?"),
    ("Strings", "0028", "Save", "Salvataggio"),
    ("Strings", "0029", "The airport data have been saved. Veltrano will now close.",
     "I dati dell'aeroporto sono stati salvati. Veltrano ora si chiude."),
    ("Strings", "0030", "Data saved", "Dati salvati"),
    ("Strings", "0031", "The airport picture was not found. Veltrano will now close.",
     "L'immagine dell'aeroporto non è stata trovata. Veltrano ora si chiude."),
    ("Strings", "0032", "Picture missing", "Immagine mancante"),
    ("Strings", "0033", "A runway number cannot be higher than 18.",
     "Il numero di pista non può essere superiore a 18."),
    ("Strings", "0034", "Invalid runway", "Pista non valida"),
    ("Strings", "0035", "Please enter the airport's ICAO code.", "Inserisci il codice ICAO dell'aeroporto."),
    ("Strings", "0036", "ICAO code missing", "Codice ICAO mancante"),
    # Followed, after a blank line, by the folder that could not be created.
    ("Strings", "0037",
     "A folder of the new airport could not be created, so its data cannot be saved until the folder exists.",
     "Non è stato possibile creare una cartella del nuovo aeroporto: i suoi dati non possono essere salvati "
     "finché la cartella non esiste."),
    ("Strings", "0038", "Folder not created", "Cartella non creata"),
]

SECTIONS = ["frmMain", "frmView", "frmFS9", "Strings"]


def check(key, value):
    if '"' in value or "\r" in value or "\n" in value:
        raise SystemExit(f"{key}: a value holds no quote and no line end")
    if len(value) > 511:
        raise SystemExit(f"{key}: longer than the 511 characters the reader returns")
    value.encode("cp1252")  # raises for characters Windows-1252 cannot hold


def language_file(column):
    lines = []
    for section in SECTIONS:
        lines.append(f"[{section}]")
        for entry_section, key, *texts in TABLE:
            if entry_section == section:
                check(key, texts[column])
                lines.append(f'{key}="{texts[column]}"')
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def main():
    keys = [(section, key) for section, key, *_ in TABLE]
    if len(keys) != len(set(keys)):
        raise SystemExit("a key stands twice in one section")
    DATA.mkdir(exist_ok=True)
    (DATA / "English.lng").write_bytes(language_file(0))
    (DATA / "Italiano.lng").write_bytes(language_file(1))
    (DATA / "LangSetting.ini").write_bytes(b"[Language]\r\nCurrentLanguage=Italiano\r\n")


if __name__ == "__main__":
    main()
