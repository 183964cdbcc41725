#pragma once
// Qt's own texts (the buttons of message boxes) in Japanese, whatever the
// desktop's language: the children read はい/いいえ, not Yes/No.

// Loads Qt's Japanese translation from Qt's translations folder and installs
// it in the running application. Without the file nothing changes and false
// is returned. Call after the application object exists.
bool InstallQtJapanese();
