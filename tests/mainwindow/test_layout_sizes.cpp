// The main window's places at the client sizes users meet.
